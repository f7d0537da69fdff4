/*
 * Drives the daily challenge controller through game days by moving the clock, and reads the
 * results from the player's record, the gem wallet, the word finder and the scheduled
 * notifications. Each test starts an EventsWorld before it asks for the controller. Completing the
 * challenge raises the streak; starting a new day keeps it or moves it to the old streak, from
 * which a paid recovery can bring it back. The clock moves by relative shifts, so the order of the
 * steps fixes the date on which each check runs.
 */
#include "EventsTesting.h"
#include "backend/commerce/CommerceMethods.h"
#include "economy/rewards/RewardUtil.h"
#include "engine/core/Texts.h"
#include "events/dailychallenge/DailyChallengeController.h"
#include "game/GameTesting.h"
#include "game/dictionary/DailyChallengeWordFinder.h"

namespace {

/// A new day begins where the home screen would see it.
void NextCheck(DailyChallengeController& daily, TimeSpan later)
{
    // Shifts add up: from noon on the 10th, 13 hours, 2 days and 1 day lead to 01:00 on the 14th.
    // The date is reset only if a boundary was crossed, so a shift within one day would change
    // nothing but the clock.
    Clock::Shift(later);
    if (daily.DayBoundaryPassed())
        daily.ResetDate();
}

std::shared_ptr<WalletPersistedData> Gems()
{
    return Corvane::Instance()->Get<CommerceMethods>()->GetPersistedWalletData(CorvaneConfig::CurrencyId::Gem);
}

} // namespace

TEST(DailyChallenge, MovingTheClockKeepsTheStreakOverOneMissedDayAndBreaksItAfterTwo)
{
    EventsWorld world;
    world.Start();
    DailyChallengeController& daily = *DailyChallengeController::Instance();
    const auto record = [&] { return world.Record(); };
    ASSERT_TRUE(daily.DayBoundaryPassed()) << "no day was ever started";
    daily.ResetDate(); // Wednesday 10 March, noon
    EXPECT_EQ(daily.GetDailyMatchId(), "DailyChallenge;11,3,2027") << "named after the next boundary";
    EXPECT_FALSE(daily.HasCompletedToday());
    daily.ChallengeAchieved();
    EXPECT_EQ(record()->DailyChallengeStreak, 1);
    EXPECT_TRUE(daily.HasCompletedToday());
    EXPECT_FALSE(daily.DayBoundaryPassed());

    NextCheck(daily, TimeSpan::FromHours(13)); // 01:00 on the 11th
    EXPECT_EQ(record()->DailyChallengeStreak, 1);
    EXPECT_FALSE(daily.HasCompletedToday());
    // The current id is now named after the 12th, so the one named after the 11th has run out. An
    // id of another event type does not count as an expired daily challenge.
    EXPECT_TRUE(daily.IsExpiredDailyChallengeId("DailyChallenge;11,3,2027"));
    EXPECT_FALSE(daily.IsExpiredDailyChallengeId(daily.GetDailyMatchId()));
    EXPECT_FALSE(daily.IsExpiredDailyChallengeId("WeeklyCup;en;0,0,12,15,3,2027"));
    daily.ChallengeAchieved(); // on the 11th

    // It is now 01:00 on the 13th and the last game was on the 11th, so a single day lies between
    // and the streak of 2 survives.
    NextCheck(daily, TimeSpan::FromDays(2)); // the 12th was missed
    EXPECT_EQ(record()->DailyChallengeStreak, 2) << "one day may pass without a game";
    EXPECT_EQ(record()->DailyChallengeOldStreak, 0);

    // On the 14th two whole days have gone by without a game. The streak drops to 0 and its value
    // moves to the old streak.
    NextCheck(daily, TimeSpan::FromDays(1)); // the 13th too
    EXPECT_EQ(record()->DailyChallengeStreak, 0);
    EXPECT_EQ(record()->DailyChallengeOldStreak, 2) << "waits for the player to buy it back";

    // The value 7 differs from the 2 stored before, so an overwrite would show. Moving a streak of
    // 0 over would destroy the offer still open to the player.
    record()->DailyChallengeOldStreak = 7;
    NextCheck(daily, TimeSpan::FromDays(1));
    EXPECT_EQ(record()->DailyChallengeOldStreak, 7) << "a streak of 0 has nothing to lose";

    // A clock set back by days starts a new day at once.
    Clock::Shift(TimeSpan::FromDays(-3));
    // The clock reads the 12th while the last reset was on the 15th. A check that only looked for
    // a later boundary would stay false for days.
    EXPECT_TRUE(daily.DayBoundaryPassed());
}

TEST(DailyChallenge, EveryNewDayDealsNewLettersEvenWhileTheStreakGoesOn)
{
    LoadLanguage();
    EventsWorld world;
    world.Start();
    DailyChallengeController& daily = *DailyChallengeController::Instance();
    DailyChallengeWordFinder& finder = DailyChallengeWordFinder::GetInstance();
    daily.ResetDate();
    daily.ChallengeAchieved();
    const auto reset = world.Record()->DailyChallengeResetDate->Date();
    finder.GetDailyChallengeWord(*reset, daily.CompetitionStartDate());
    // Letters may take some frames to arrive. They must be there first, or finding none after the
    // new day would prove nothing.
    ASSERT_TRUE(RunUntil([&] { return !finder.DailyChallengeLetters().isNull(); }));
    NextCheck(daily, TimeSpan::FromDays(1));
    // No day was missed and the streak holds, so it is the new day itself that clears the letters,
    // not a broken streak.
    EXPECT_EQ(world.Record()->DailyChallengeStreak, 1);
    EXPECT_TRUE(finder.DailyChallengeLetters().isNull()) << "yesterday's letters are not dealt again";
}

TEST(DailyChallenge, ALostStreakIsBoughtBackAtARisingPriceOrLetGo)
{
    EventsWorld world;
    world.Start();
    DailyChallengeController& daily = *DailyChallengeController::Instance();
    int decisions = 0;
    daily.DailyChallengeStreakRecoveryDecisionMade.Subscribe(Owner::Process(), [&] { ++decisions; });
    Gems()->SetAmount(25);
    auto record = world.Record();
    record->DailyChallengeOldStreak = 12;
    EXPECT_EQ(daily.GetRecoveryCost(), 10);
    daily.RecoverStreakDecision(true);
    EXPECT_EQ(record->DailyChallengeStreak, 12);
    EXPECT_EQ(record->DailyChallengeOldStreak, 0);
    EXPECT_EQ(daily.GetRecoveryCost(), 20) << "the second in a row costs more";

    record->DailyChallengeOldStreak = 4;
    world.player.server.http->reachable = false;
    daily.RecoverStreakDecision(true);
    EXPECT_EQ(record->DailyChallengeOldStreak, 4) << "offline nothing is decided";
    world.player.server.http->reachable = true;
    // 15 gems would have paid the first price of 10 but not the present 20. Neither this call nor
    // the offline one counts as a decision, so the counter stays at 1 and the offer remains open.
    Gems()->SetAmount(15);
    daily.RecoverStreakDecision(true);
    EXPECT_EQ(record->DailyChallengeOldStreak, 4) << "too few gems";
    EXPECT_EQ(decisions, 1);

    // A refusal drops the old streak and leaves the current 12 alone. Subscribers hear of it just
    // as they do of a purchase.
    daily.RecoverStreakDecision(false);
    EXPECT_EQ(record->DailyChallengeOldStreak, 0);
    EXPECT_EQ(record->DailyChallengeStreak, 12);
    EXPECT_EQ(daily.GetRecoveryCost(), 10) << "a refusal brings the price back down";
    EXPECT_EQ(decisions, 2);
}

TEST(DailyChallenge, TheReminderComesTomorrowAtSevenAndNamesATileADayAway)
{
    EventsWorld world;
    world.Serve("DailyChallengeSettings", R"({"ReminderEnabled":true})");
    world.Start();
    DailyChallengeController& daily = *DailyChallengeController::Instance();
    daily.CheckResetDate(); // takes the served settings
    ASSERT_TRUE(daily.Settings().ReminderEnabled);

    const auto table = Economy::RewardUtil::RewardTable();
    auto record = world.Record();
    // RewardCheck passes over tiles the player owns, so both ids must be unowned at first.
    QStringList notOwned; // two designs the new player lacks
    for (const auto& unlockable : table->Unlockables)
        if (!record->Unlockables.value(unlockable->UnlockableID()))
            notOwned.append(unlockable->UnlockableID());
    ASSERT_GE(notOwned.size(), 2);
    const QString first = notOwned[0];
    const QString second = notOwned[1];
    // Fixed rewards at streaks 3 and 7 make the distances below predictable.
    table->DailyChallengeRewards = {{3, Global::EventReward(Global::EventCurrencies::TileBack, 1, first)},
                                    {7, Global::EventReward(Global::EventCurrencies::TileBack, 1, second)}};
    int days = 0;
    std::optional<Global::EventReward> reward;
    std::shared_ptr<Economy::ProgressionRewardUnlockable> tile;
    // The call fills in days, reward and tile. At streak 3 the first tile is due now, hence 0
    // days; once it is owned the search goes on to streak 7, and 7 - 3 = 4.
    daily.RewardCheck(3, *record, days, reward, tile);
    EXPECT_EQ(days, 0);
    EXPECT_EQ(tile->UnlockableID(), first);
    record->Unlockables[first] = true;
    daily.RewardCheck(3, *record, days, reward, tile);
    EXPECT_EQ(days, 4);
    EXPECT_EQ(tile->UnlockableID(), second);

    record->DailyChallengeStreak = 5; // 6 after today's, a day before the tile
    daily.ChallengeAchieved();
    QList<LocalNotification> reminders;
    for (const LocalNotification& notification : *world.notifications->ScheduledNotifications())
        if (notification.Channel == LocalNotificationChannel::DailyChallenge)
            reminders.append(notification);
    ASSERT_EQ(reminders.size(), 1);
    EXPECT_EQ(reminders[0].FireTime, DateTime(2027, 3, 11, 19, 0, 0)) << "not today, though 19:00 is still to come";
    // The title depends on the distance: after today's game the streak is 6, and the unowned tile
    // at 7 is one day away.
    EXPECT_EQ(reminders[0].TitleText, Texts::Get("daily_challenge_tile_notification_title"));
}
