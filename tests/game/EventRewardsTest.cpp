/*
 * Checks how events pay out and what they are configured with: the bracket a finishing place falls
 * in, the JSON form of a reward, and the tables and pictures in the built content. The bracket
 * test makes its own lists, while the settings and picture tests read through Resources, so they
 * also fail when a content file changes or goes missing.
 */
#include "engine/core/Files.h"
#include "game/modes/assets/DailyChallengeSettings.h"
#include "game/modes/assets/EventDisplaySettings.h"
#include "game/modes/assets/MVEventSettings.h"
#include "game/modes/rewards/DailyChallengeReward.h"
#include "game/modes/util/EventUtil.h"
#include "support/Testing.h"

using namespace Global;

TEST(EventRewards, BracketsPayByFinishingPlace)
{
    // The brackets join without a gap from place 1 to 10 and both ends count: place 3 is the worst
    // place of the second bracket and still pays 20 gems.
    const QList<LeaderboardConfig> brackets{
        {.PayoutBestPosition = 1, .PayoutWorstPosition = 1, .Rewards = {EventReward(EventCurrencies::Gem, 50)}},
        {.PayoutBestPosition = 2, .PayoutWorstPosition = 3, .Rewards = {EventReward(EventCurrencies::Gem, 20)}},
        {.PayoutBestPosition = 4, .PayoutWorstPosition = 10, .Rewards = {EventReward(EventCurrencies::Ticket, 2)}}};
    // Comparing addresses shows that the result points into the list passed in, so that list must
    // outlive the pointer.
    EXPECT_EQ(EventUtil::GetLeaderboardConfigForPosition(3, brackets), &brackets[1]);
    EXPECT_EQ(EventUtil::GetLeaderboardRewardForPosition(3, brackets).first().Amount, 20);
    for (const int place : {0, 11}) {
        EXPECT_EQ(EventUtil::GetLeaderboardConfigForPosition(place, brackets), nullptr) << place;
        EXPECT_TRUE(EventUtil::GetLeaderboardRewardForPosition(place, brackets).isEmpty()) << place;
    }
    // Place 4 lies in both 1 to 5 and 3 to 10. The bracket that comes first in the list wins, so
    // the order of the list matters.
    const QList<LeaderboardConfig> overlapping{{.PayoutBestPosition = 1, .PayoutWorstPosition = 5},
                                               {.PayoutBestPosition = 3, .PayoutWorstPosition = 10}};
    EXPECT_EQ(EventUtil::GetLeaderboardConfigForPosition(4, overlapping), &overlapping[0]);
}

TEST(EventRewards, RewardsReadAndWriteTheirThreeMembers)
{
    // QString tells null from empty: the constructor without an item gives an empty text, while an
    // item absent from the JSON below stays null.
    const EventReward withoutItem(EventCurrencies::XP, 30);
    EXPECT_FALSE(withoutItem.ItemId.isNull());
    EXPECT_TRUE(withoutItem.ItemId.isEmpty());
    EXPECT_EQ(EventReward(EventCurrencies::TileBack, "TileBack_Moon").Amount, 0);

    const auto read = FromJson<EventReward>(R"({"Currency":14})");
    EXPECT_EQ(read.Currency, EventCurrencies::Lootbox);
    EXPECT_EQ(read.Amount, 0);
    EXPECT_TRUE(read.ItemId.isNull());
    // The whole text is compared, so the order of the members and the currency written as a number
    // are part of the format.
    EXPECT_EQ(ToJson(EventReward(EventCurrencies::Shard, 3, "Shard_Owl")),
              R"({"Currency":11,"Amount":3,"ItemId":"Shard_Owl"})");
}

TEST(EventRewards, SettingsHaveTheirDefaultsAndTables)
{
    const EventSettings defaults = MVEventSettings().Settings();
    EXPECT_EQ(defaults.GemCostPerHourToUnlockEvents, 10);
    EXPECT_EQ(defaults.UpcomingEventTimeLimitInHours, 24);
    EXPECT_TRUE(defaults.RandomizeNeverEnding);
    EXPECT_EQ(defaults.NeverEndingTimeDisplayLimitInHours, 24);
    EXPECT_EQ(defaults.UnlockLevel, 3);
    // The table and the defaults in code must agree, so a change to one needs the same change to
    // the other.
    EXPECT_EQ(Resources::Table<EventSettings>("properties/EventSettings"), defaults);
    EventSettings free = defaults;
    // 0 and false differ from the defaults 10 and true, so they have to be written out. Were they
    // dropped as zero values, reading would bring back 10 and true.
    free.GemCostPerHourToUnlockEvents = 0;
    free.RandomizeNeverEnding = false;
    EXPECT_EQ(FromJson<EventSettings>(ToJson(free, JsonFlag::OmitDefault)), free) << "left out means the default";

    const auto daily = Resources::Table<DailyChallengeSettings>("properties/DailyChallengeSettings");
    // The cost does not rise in a straight line: it grows by 20 from 0 to 2 and by another 20 from
    // 2 to 6.
    EXPECT_EQ(daily.RecoveryCost(0), 10);
    EXPECT_EQ(daily.RecoveryCost(2), 30);
    EXPECT_EQ(daily.RecoveryCost(6), 50);

    const auto streak = Resources::Table<QList<DailyChallengeReward>>("properties/DailyChallengeRewardTable");
    ASSERT_FALSE(streak.isEmpty());
    for (qsizetype line = 0; line < streak.size(); ++line) {
        EXPECT_EQ(streak[line].Reward.Currency, EventCurrencies::TileBack);
        EXPECT_TRUE(streak[line].Reward.ItemId.startsWith("TileBack_"));
        // The first line has nothing before it to compare with. After it the days must strictly
        // rise, so a repeated day fails too.
        if (line > 0)
            EXPECT_GT(streak[line].ClaimDay, streak[line - 1].ClaimDay);
    }
}

TEST(EventRewards, EveryEventKindHasItsLook)
{
    const EventDisplaySettings& look = EventDisplaySettings::BuiltIn();
    for (const QString& picture : {look.StandardBackgroundSprite(),  look.ShowdownBackgroundSprite(),
                                   look.BlitzBackgroundSprite(),     look.HighscoreBackgroundSprite(),
                                   look.TotaliserBackgroundSprite(), look.SoloBackgroundSprite(),
                                   look.JourneyBackgroundSprite(),   look.DailyChallengeBackgroundSprite(),
                                   look.HighscoreHomeButton(),       look.TotaliserHomeButton(),
                                   look.SkyGardenHomeButton(),       look.BirthdayHomeButton(),
                                   look.CityNightHomeButton(),       look.CountryRoadsHomeButton(),
                                   look.ChristmasHomeButton(),       look.ValentinesHomeButton(),
                                   look.EasterHomeButton(),          look.TuttiFruttiHomeButton(),
                                   look.CafeDreamsHomeButton(),      look.SummerHomeButton()})
        EXPECT_TRUE(Resources::Exists("content/pictures/" + picture + ".svg")) << picture;
    EXPECT_NE(look.BlitzScoreBackgroundColor(), look.ShowdownScoreBackgroundColor());

    // Every thumbnail an event can ask for is drawn.
    for (const char* thumb :
         {"Highscore", "Totaliser", "Blitz", "Showdown", "Solo", "SkyGarden", "Birthday", "CityNight", "CountryRoads",
          "Christmas", "Valentines", "Easter", "TuttiFrutti", "CafeDreams", "Summer", "Ocean"})
        EXPECT_TRUE(Resources::Exists(QString("content/pictures/Textures/EventThumbs/") + thumb + ".svg")) << thumb;
}
