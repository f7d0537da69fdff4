#include "economy/recurring/PvPChestController.h"
#include "economy/rewards/LootBox.h"
#include "engine/scene/Items.h"
#include "engine/scene/Stage.h"
#include "scenarios/AtHome.h"
#include "shell/popups/PopupManager.h"

#include <QQuickItem>

// The chest that a match pays out between rounds covers the match: a tap on it, wherever it lands, reaches nothing
// of the match behind it.

TEST(MatchChest, TapsOnTheChestBetweenRoundsReachNothingOfTheMatchBehind)
{
    ASSERT_TRUE(StartAtHome(true, true));
    Driver driver;
    const auto data = UserStateUtil::Data();
    data->CurrentLevel = std::max(data->CurrentLevel, 3);
    MatchController::Instance()->StartDefaultOfflineBotMatch(StartLocation::HomeScreen, StartState::Random);
    ASSERT_TRUE(
        RunUntil([] { return Scenes::ActiveName() == "MatchMain" && MatchMain::Controller::getInstance(); }, 40));
    ASSERT_TRUE(driver.Until("MenuButton", 20));
    RunSeconds(3);
    const QQuickItem* menuButton = driver.Find("MenuButton");
    ASSERT_NE(menuButton, nullptr);
    const QPointF menu = ScreenRect(menuButton).center();

    // A full tier pays out as the points of a word reach it.
    ASSERT_TRUE(Economy::PvPChestController::Instance()->CurrentChest());
    data->PvPChestValue = Economy::PvPChestController::Instance()->CurrentChest()->Threshold;
    Economy::PvPChestController::Instance()->CheckPayout(true);
    ASSERT_TRUE(RunUntil([] { return PopupManager::Instance()->HasPopup(); }, 5));
    const PopupTypes chest = PopupManager::Instance()->CurrentPopupType();
    RunSeconds(1);

    // The pause button's place, and the empty top of the screen beside it.
    for (const QPointF at : {menu, QPointF(Stage::Width / 2.0, menu.y()), QPointF(40, 40)}) {
        driver.TapAt(at);
        RunSeconds(0.5);
        const QQuickItem* overlay = driver.Find("MenuOverlay");
        EXPECT_FALSE(overlay && overlay->isVisible()) << "the pause menu opened from " << at.x() << "," << at.y();
    }
    EXPECT_EQ(PopupManager::Instance()->CurrentPopupType(), chest);
}
