#include "drive/Road.h"
#include "engine/core/Texts.h"
#include "engine/scene/Items.h"
#include "engine/scene/Stage.h"
#include "scenarios/AtHome.h"

// One picture for one thing: a button that does two things wears the picture of the one it does now.

TEST(OnePicture, TheClearButtonWearsTheClearPictureOnceATileIsOnTheRack)
{
    ASSERT_TRUE(StartAtHome());
    Driver driver;
    ASSERT_TRUE(TheBackdropOfABotMatch());
    ASSERT_TRUE(RunUntil(&Road::OurHandIsReady, 30));
    RunSeconds(1);
    driver.CloseWhatCovers();
    QQuickItem* button = FindNamed(Stage::Root(), "ClearButton");
    ASSERT_TRUE(button);
    QQuickItem* icon = FindNamed(button, "Icon");
    ASSERT_TRUE(icon);
    QQuickItem* owner = button->parentItem();
    const QString shuffle = owner->property("shuffleSprite").toString();
    const QString clear = owner->property("clearSprite").toString();
    ASSERT_NE(shuffle, clear);
    EXPECT_TRUE(driver.Find(Translate("match_shuffle")));
    EXPECT_EQ(icon->property("name").toString(), shuffle);

    QString tile;
    for (const auto& [name, rect] : driver.Tappables())
        if (name.startsWith("Tile_"))
            tile = name;
    ASSERT_FALSE(tile.isEmpty());
    ASSERT_TRUE(driver.Tap(tile));
    RunSeconds(1);
    EXPECT_TRUE(driver.Find(Translate("match_clear"))) << driver.Look().toStdString();
    EXPECT_EQ(icon->property("name").toString(), clear);
}

TEST(OnePicture, TheTilesButtonsWearTheGamesTileNotACardPacksCard)
{
    ASSERT_TRUE(StartAtHome());
    RunSeconds(2);
    // The rare card pack's picture in the reward table.
    const QString rareCardPack = "🎴";
    QQuickItem* button = FindNamed(Stage::Root(), "tiles");
    ASSERT_TRUE(button);
    EXPECT_NE(button->property("picture").toString(), rareCardPack);
    QQuickItem* tab = FindNamed(Stage::Root(), "TilesTab");
    ASSERT_TRUE(tab);
    EXPECT_NE(tab->property("iconName").toString(), rareCardPack);
    EXPECT_EQ(button->property("picture").toString(), tab->property("iconName").toString());
}
