/*
 * Builds the avatar template on a small stage, gives it users, and reads back which of its parts
 * show: the guide's picture, a built-in picture, or a coloured initial. The tests reuse one avatar
 * for several users, so they also check that each call undoes what the previous one showed.
 */
#include "social/avatar/Avatar.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "playerstate/profile/DisplayUser.h"
#include "support/Testing.h"

namespace {

struct Widget {
    Avatar* avatar;

    Widget()
    {
        // The stage must be open first, because the avatar is created under its scene layer.
        Stage::Open(QSize(375, 667));
        avatar = Templates::Create<Avatar>("OtherPlayerAvatar", Stage::At(Layer::Scene));
    }
    // The name must be that of a property holding an item, since the other helpers use the result
    // without a null check.
    QQuickItem* Part(const char* name) { return avatar->property(name).value<QQuickItem*>(); }
    QString Letter() { return Part("avatarLetterText")->property("text").toString(); }
    QColor Colour() { return Part("backgroundImage")->property("color").value<QColor>(); }
    bool Shows(const char* part) { return Part(part)->isVisible(); }
};

// The default id is non-zero, which makes an ordinary player. The guide is given 0 explicitly.
DisplayUser Named(const QString& name, qint64 id = 7)
{
    DisplayUser user;
    user.displayName = name;
    user.ID = id;
    return user;
}

} // namespace

TEST(Avatar, TheGuideShowsHisOwnPictureAndAnyoneElseTheirInitial)
{
    Widget widget;
    DisplayUser guide = Named("Tavik", 0);
    guide.imageSprite = "🦉";
    widget.avatar->TrySetProfileImageFromDisplayUser(guide);
    EXPECT_TRUE(widget.Shows("tavikAvatar"));
    EXPECT_FALSE(widget.Shows("playerAvatar"));
    EXPECT_FALSE(widget.avatar->IsNameSetExternally());

    // The same name with an id is an ordinary player.
    widget.avatar->TrySetProfileImageFromDisplayUser(Named("Tavik"));
    EXPECT_FALSE(widget.Shows("tavikAvatar"));
    EXPECT_TRUE(widget.Shows("avatarLetterObj"));
    EXPECT_FALSE(widget.Shows("avatarImage"));
    EXPECT_EQ(widget.Letter(), "T");
    EXPECT_TRUE(widget.avatar->IsNameSetExternally());
}

TEST(Avatar, TheInitialsColourFollowsTheFirstCharacterBeforeUpperCasing)
{
    Widget widget;
    // Six colours: "T" is 84, so colour 0; "t" is 116, so colour 2.
    widget.avatar->TrySetProfileImageFromDisplayUser(Named("Tom"));
    // Kept for comparison: "Tom" and "tom" both show "T", but 84 % 6 is 0 and 116 % 6 is 2.
    // Upper-casing before choosing would give both the first colour.
    const QColor upper = widget.Colour();
    widget.avatar->TrySetProfileImageFromDisplayUser(Named("tom"));
    EXPECT_EQ(widget.Letter(), "T");
    EXPECT_EQ(upper, QColor("#F08A24"));
    EXPECT_EQ(widget.Colour(), QColor("#F25C8E"));

    // An empty name keeps the letter and its colour.
    widget.avatar->TrySetProfileImageFromDisplayUser(Named(""));
    EXPECT_EQ(widget.Letter(), "T");
    EXPECT_EQ(widget.Colour(), QColor("#F25C8E"));
    EXPECT_TRUE(widget.Shows("avatarLetterObj"));
}

TEST(Avatar, ABuiltInPictureShowsUnlessAnAddressIsGivenAndAnUnknownBotIsBlank)
{
    Widget widget;
    DisplayUser bot = Named("Pip");
    bot.imageSprite = "🦊";
    widget.avatar->TrySetProfileImageFromDisplayUser(bot);
    EXPECT_TRUE(widget.Shows("avatarImage"));
    EXPECT_FALSE(widget.Shows("avatarLetterObj"));
    // The picture's source is the fixed prefix followed by the user's imageSprite.
    EXPECT_EQ(widget.Part("avatarImage")->property("source").toString(), QString("image://picture/🦊"));

    // With an address the picture waits for the download, and the letter shows meanwhile.
    bot.imageURL = "https://pictures.example/pip.jpg";
    widget.avatar->TrySetProfileImageFromDisplayUser(bot);
    EXPECT_TRUE(widget.Shows("avatarLetterObj"));
    EXPECT_EQ(widget.Letter(), "P");

    // A user name that matches no bot gives the neutral picture, not the initial "N".
    widget.avatar->SetProfileImageFromUsername("Nobody Atall");
    EXPECT_TRUE(widget.Shows("avatarImage"));
    EXPECT_EQ(widget.Part("avatarImage")->property("source").toString(), QString("image://picture/👤"));
}
