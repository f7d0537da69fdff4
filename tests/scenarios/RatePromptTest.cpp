#include "debug/DebugOptions.h"
#include "drive/Driver.h"
#include "engine/core/Clock.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "scenarios/AtHome.h"

// The rate prompt offers itself on the home screen once the rewards of a chest are closed: only to a player with
// the games and the streak for it, and after each answer only once its pause is over.

namespace {

/// Opens a chest and closes what it shows; whether the rate prompt came up behind it.
bool ChestThenRatePrompt(Driver& driver)
{
    if (!DebugOptions::Current().Run("OpenBronzeCurrencyChest").isEmpty())
        return false;
    RunSeconds(1);
    for (int step = 0; step < 30; ++step) {
        const PopupTypes shown = PopupManager::Instance()->CurrentPopupType();
        if (shown == PopupTypes::RateGame || shown == PopupTypes::None)
            break;
        driver.Back();
        RunSeconds(0.5);
    }
    RunSeconds(1);
    return PopupManager::Instance()->CurrentPopupType() == PopupTypes::RateGame;
}

} // namespace

TEST(RatePrompt, ComesAfterAChestOnlyWhenItsConditionsHoldAndKeepsItsPauses)
{
    ASSERT_TRUE(StartAtHome());
    Driver driver;
    const auto data = UserStateUtil::Data();
    data->CurrentWinStreak = 1;
    data->TotalGamesPlayed = 3;
    EXPECT_FALSE(ChestThenRatePrompt(driver)) << "three games are too few";
    data->TotalGamesPlayed = 4;
    data->CurrentWinStreak = 0;
    EXPECT_FALSE(ChestThenRatePrompt(driver)) << "no winning streak";

    data->CurrentWinStreak = 1;
    ASSERT_TRUE(ChestThenRatePrompt(driver));
    ASSERT_TRUE(driver.Shot(qEnvironmentVariable("LETTARO_SHOTS", TemporaryFolder()) + "/rate-prompt.png"));
    ASSERT_TRUE(driver.Tap("rateLater"));
    RunSeconds(1);
    EXPECT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::None);

    // Three days after the first answer, seven after the second.
    for (const double hours : {72.0, 168.0}) {
        Clock::Shift(TimeSpan::FromHours(hours - 1));
        EXPECT_FALSE(ChestThenRatePrompt(driver)) << "an hour before the end of the " << hours << " hours' pause";
        DismissPopups();
        Clock::Shift(TimeSpan::FromHours(2));
        ASSERT_TRUE(ChestThenRatePrompt(driver)) << "after the " << hours << " hours' pause";
        ASSERT_TRUE(driver.Tap("rateLater"));
        RunSeconds(1);
    }
}
