#include "drive/Driver.h"
#include "engine/core/Services.h"
#include "engine/scene/Items.h"
#include "engine/scene/Scenes.h"
#include "platform/Desktop.h"
#include "scenarios/AtHome.h"
#include "shell/home/DefaultModel.h"
#include "shell/popups/PopupManager.h"
#include "support/RecordingDesktop.h"

#include <QQuickItemGrabResult>

// Beside the events, the home carousel carries the banner that invites friends; the cross-promotion banners wait for a
// campaign that is ready, and none ships. The group pages and the pledge have no page that the game can open, so
// their banners are not in the carousel.

namespace {

/// The item of that name in the home scene, shown or scrolled away.
QQuickItem* Named(const char* name)
{
    QQuickItem* scene = Scenes::Active();
    return scene ? scene->findChild<QQuickItem*>(name) : nullptr;
}

/// Taps a banner's area as its own press would, wherever the carousel has scrolled it.
void TapArea(const char* name)
{
    QQuickItem* area = Named(name);
    Require(area, "The banner's area is missing");
    QMetaObject::invokeMethod(area, "tapped", Q_ARG(QPointF, QPointF()));
    RunSeconds(1);
}

} // namespace

TEST(HomeBanners, TheInviteBannerIsInTheCarouselAndNoBannerLeadsToAPageThatCannotOpen)
{
    ASSERT_TRUE(StartAtHome());
    const auto desktop = std::make_shared<RecordingDesktop>();
    Services::Provide<Desktop>(desktop);
    Driver driver;
    RunSeconds(3);
    EXPECT_NE(Named("InviteFriendsBanner"), nullptr);
    for (const char* banner :
         {"SocialGroupBanner", "SocialGroupBannerGA", "ZUNOPledgeBanner", "TenYrBanner", "ZUNOCrossPromoBanner"})
        EXPECT_EQ(Named(banner), nullptr) << banner;
    if (!Shots().isEmpty()) {
        driver.Shot(Shots() + "/home-banners.png");
        if (const auto grab = Named("InviteFriendsBanner")->grabToImage()) {
            RunFrames(3);
            grab->saveToFile(Shots() + "/InviteFriendsBanner.png");
        }
    }

    // The invite banner shares an invite link with the player's name, as the friends tab's invite does.
    TapArea("inviteFriendsBannerTap");
    ASSERT_EQ(desktop->copied.size(), 1);
    EXPECT_TRUE(desktop->copied.first().contains("lettaro.example")) << desktop->copied.first();
    DismissPopups();
    EXPECT_TRUE(desktop->opened.isEmpty()) << desktop->opened.join(", ").toStdString();
}

// The banners stand on the carousel's own line, between the chapter bar and the tiles, whatever came in before the
// carousel had its height: none hangs down over the daily challenge, events and tiles buttons.
TEST(HomeBanners, EachBannerStandsInTheCarouselAboveTheTiles)
{
    ASSERT_TRUE(StartAtHome());
    RunSeconds(8);
    QQuickItem* carousel = Named("bannerCarousel");
    QQuickItem* tiles = Named("homeTiles");
    ASSERT_TRUE(carousel && tiles);
    const QRectF line = ScreenRect(carousel);
    ASSERT_GT(line.height(), 0);
    EXPECT_LE(line.bottom(), ScreenRect(tiles).top() + 1);
    QList<QQuickItem*> banners;
    for (QQuickItem* item : carousel->findChildren<QQuickItem*>())
        if (item->inherits("BaseBanner"))
            banners.append(item);
    ASSERT_GE(banners.size(), 2) << "the carousel holds the invite and the month without ads";
    for (QQuickItem* banner : banners) {
        const QRectF drawn = ScreenRect(banner);
        EXPECT_NEAR(drawn.center().y(), line.center().y(), 2) << banner->objectName().toStdString();
        EXPECT_LE(drawn.bottom(), ScreenRect(tiles).top() + 1) << banner->objectName().toStdString();
    }

    // A sideways drag begun on a banner turns the carousel under the finger and leaves home where it is.
    Driver driver;
    const QPointF before = ScreenRect(Named("InviteFriendsBanner")).center();
    driver.Drag(line.center(), line.center() - QPointF(300, 0));
    RunSeconds(0.2);
    EXPECT_EQ(Default::Model::getInstance().currentView(), Default::Model::View::home);
    EXPECT_GT(QLineF(before, ScreenRect(Named("InviteFriendsBanner")).center()).length(), 50);
}
