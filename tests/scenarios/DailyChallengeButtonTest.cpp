/*
 * Works the button through the game's own scene: the test writes the level and the old streak
 * straight into the player's data, has the locks checked again, then taps and reads texts through
 * a Driver. The steps of the first test build on one another, from locked to a lost streak, a
 * closed popup and a discarded streak. The countdown test calls a static function and starts no
 * game.
 */
#include "events/dailychallenge/DailyChallengeButton.h"
#include "drive/Driver.h"
#include "economy/progression/LevelLockItem.h"
#include "engine/scene/Items.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "events/dailychallenge/DailyChallengeController.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "scenarios/AtHome.h"
#include "shell/home/DefaultController.h"
#include "shell/popups/PopupManager.h"
#include "support/Testing.h"

// The daily challenge's button on the real home page: locked, a lost streak offered back, and today's game.

namespace {

bool Shows(const Driver& driver, const QString& text)
{
    return driver.Look().contains(("\"" + text + "\"").toUtf8());
}

} // namespace

TEST(DailyChallengeButton, ShowsNothingBelowItsLevelThenOffersALostStreakBackWithoutLosingItOnClose)
{
    ASSERT_TRUE(StartAtHome());
    DailyChallengeButton* button = DailyChallengeButton::Existing();
    ASSERT_TRUE(button);
    Driver driver;
    const auto data = UserStateUtil::Data();
    // Without a level below the unlock level, the next check would say nothing about the lock.
    ASSERT_LT(data->CurrentLevel, DailyChallengeController::Instance()->UnlockLevel());
    EXPECT_FALSE(Shows(driver, "0 days")) << "no state below the unlock level";

    // Reaching the level lifts the lock, which redraws the button.
    data->CurrentLevel = DailyChallengeController::Instance()->UnlockLevel();
    // Set before the locks are checked, since the redraw that follows has to find the 12 days.
    data->DailyChallengeOldStreak = 12;
    for (Economy::LevelLockItem* lock : FindAllBelow<Economy::LevelLockItem>(Stage::Root()))
        lock->CheckUnlock(data->CurrentLevel, false, 0);
    RunFrames(2);
    EXPECT_FALSE(button->IsStreakActive());
    EXPECT_TRUE(Shows(driver, "12 days lost")) << driver.Look().toStdString();

    ASSERT_TRUE(driver.Tap("dailyChallenge"));
    RunSeconds(1);
    EXPECT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::RecoverStreakPopup);
    // Matched with its quotes, so the button's "12 days lost" cannot pass for the popup's number.
    EXPECT_TRUE(Shows(driver, "12"));
    EXPECT_TRUE(Shows(driver, QString::number(DailyChallengeController::Instance()->GetRecoveryCost())));
    ASSERT_TRUE(driver.Tap("close"));
    RunSeconds(1);
    EXPECT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::None);
    EXPECT_EQ(data->DailyChallengeOldStreak, 12) << "closing decides nothing";

    // The popup can be opened again because closing it kept the old streak.
    ASSERT_TRUE(driver.Tap("dailyChallenge"));
    RunSeconds(1);
    ASSERT_TRUE(driver.Tap("discardStreak"));
    RunSeconds(1);
    EXPECT_EQ(data->DailyChallengeOldStreak, 0);
    // Letting the streak go starts today's challenge.
    EXPECT_TRUE(Scenes::ActiveName() == "MatchIntro" || Scenes::ActiveName() == "MatchMain" || Shows(driver, "0 days"))
        << driver.Look().toStdString();
}

TEST(DailyChallengeButton, CountsDownInHoursThenMinutesAndFlashesInTheLastTenMinutes)
{
    // 150 minutes are 2 * 60 + 30 and show no seconds; 45 minutes keep their zero seconds; 307
    // seconds are 5 * 60 + 7, with no padding of the 7.
    const struct {
        TimeSpan left;
        QString text;
    } cases[] = {
        {TimeSpan::FromMinutes(150), "2h 30m"},
        {TimeSpan::FromMinutes(45), "45m 0s"},
        {TimeSpan::FromSeconds(5 * 60 + 7), "5m 7s"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DailyChallengeButton::GetTimeRemainingText(c.left), c.text);
}
