/*
 * Checks the five instant match modes: how a mode maps to its room template and analytics number,
 * which modes a level unlocks, and how a random one is picked. The modes come from the built
 * tables and are held by the FakeRuntime. EventUtil recognises them by pointer, so the tests
 * compare with the very objects stored there. Level and last played mode come from the FakePlayer,
 * which is therefore provided as well.
 */
#include "FakeEventHost.h"
#include "game/modes/assets/MorvaleEvent.h"
#include "game/modes/records/LeaderboardEventConfiguration.h"
#include "game/modes/util/EventUtil.h"
#include "support/Testing.h"

namespace {

/// The built-in instant modes, as the event runtime holds them.
FakeRuntime& RuntimeWithInstantModes()
{
    FakeRuntime& runtime = ProvideRuntime();
    const char* tables[] = {"StandardPvpEvent", "PvpEventTriplePlay", "PvpEventBonusBonanza", "PvpEventFoursomeShort",
                            "PvpEventSuperHighFives"};
    // The tables are listed in the order of the slots in instant. The cast gives null if a table
    // holds another kind of record than StandardEventConfiguration.
    for (int mode = 0; mode < 5; ++mode)
        runtime.instant[mode] = std::dynamic_pointer_cast<StandardEventConfiguration>(
            MorvaleEvent::FromTable(QString("properties/") + tables[mode]).EventConfig());
    return runtime;
}

} // namespace

TEST(InstantModes, NamesTemplatesAndAnalyticsNumbersMatch)
{
    ProvidePlayer();
    FakeRuntime& runtime = RuntimeWithInstantModes();
    const auto all = EventUtil::GetListOfAllInstantPvpConfigs();
    ASSERT_EQ(all.size(), 5);
    EXPECT_EQ(all[3], runtime.instant[3]);
    const char* templates[] = {"recorded_game", "recorded_game_triple_play", "recorded_game_bonus_bonanza",
                               "recorded_game_foursome_short", "recorded_game_super_high_fives"};
    // The number is not the position plus one: foursome short has 5 and super high fives 4. It is
    // found by the tagline and not by the pointer.
    const int analytics[] = {1, 2, 3, 5, 4};
    for (int mode = 0; mode < 5; ++mode) {
        EXPECT_EQ(EventUtil::GetRoomNameFromPVPConfig(all[mode]), templates[mode]);
        EXPECT_EQ(EventUtil::GetPVPConfigFromName(templates[mode]), all[mode]);
        EXPECT_EQ(EventUtil::GetAnalyticIntForPVPConfig(all[mode]->EventTagline), analytics[mode]);
    }
    EXPECT_EQ(EventUtil::GetAnalyticIntForPVPConfig("Unknown"), 0);
    EXPECT_EQ(EventUtil::GetRoomNameFromPVPConfig(std::make_shared<LeaderboardEventConfiguration>()), "");
    // Identity, not equal contents, tells the modes apart.
    EXPECT_FALSE(EventUtil::GetRoomTemplateFromPvpConfig(std::make_shared<StandardEventConfiguration>(*all[1])));

    CurrentRoomInfo room{.RoomTemplateNames = "recorded_game_foursome_short"};
    EXPECT_EQ(EventUtil::GetPvpConfigFromRoom(room), all[3]);
    room.RoomTemplateNames = "recorded_game_something";
    EXPECT_EQ(EventUtil::GetPvpConfigFromRoom(room), nullptr);
    EXPECT_EQ(EventUtil::GetPvpConfigFromRoom(std::nullopt), nullptr);
}

TEST(InstantModes, VariantsUnlockWithTheLevel)
{
    FakePlayer& player = ProvidePlayer();
    FakeRuntime& runtime = RuntimeWithInstantModes();
    const auto classic = runtime.instant[0];
    EXPECT_EQ(EventUtil::GetListOfAvailableInstantPvpConfigs(), QList{classic});
    for (int attempt = 0; attempt < 20; ++attempt) {
        // A draw normally leaves out the mode last played, but while classic is the one mode
        // available it must still come back.
        player.lastPvp = "recorded_game";
        EXPECT_EQ(EventUtil::GetRandomAvailableInstantPvpConfig(), classic);
    }
    EXPECT_EQ(player.lastPvp, "recorded_game");

    const int unlockLevel = runtime.instant[2]->GetRequiredLevel();
    EXPECT_EQ(EventUtil::GetInstantPvpConfigUnlockedAtLevel(unlockLevel), runtime.instant[2]);
    EXPECT_EQ(EventUtil::GetInstantPvpConfigUnlockedAtLevel(99), nullptr);
    // One level below the requirement is enough, since the player's level counts one lower.
    player.level = unlockLevel - 1;
    EXPECT_EQ(EventUtil::GetListOfAvailableInstantPvpConfigs().size(), 3); // classic, triple play, bonus bonanza
}

TEST(InstantModes, ARandomModeAvoidsTheOneLastPlayed)
{
    FakePlayer& player = ProvidePlayer();
    FakeRuntime& runtime = RuntimeWithInstantModes();
    player.level = 50;
    QMap<QString, int> picks;
    for (int attempt = 0; attempt < 400; ++attempt) {
        // Put back before each draw, because a draw saves the mode it picked.
        player.lastPvp = "recorded_game_triple_play";
        ++picks[EventUtil::GetRoomNameFromPVPConfig(EventUtil::GetRandomAvailableInstantPvpConfig())];
    }
    EXPECT_FALSE(picks.contains("recorded_game_triple_play"));
    EXPECT_EQ(picks.size(), 4);
    // 400 draws over four modes give about 100 each. The bound of 60 leaves room for chance and
    // still catches a lopsided draw.
    for (const int count : picks)
        EXPECT_GT(count, 60);

    // A saved name that names no mode removes nothing; without blast every match is classic and nothing is saved.
    player.lastPvp = "recorded_game_retired";
    QSet<QString> seen;
    for (int attempt = 0; attempt < 200; ++attempt)
        seen.insert(EventUtil::GetRoomNameFromPVPConfig(EventUtil::GetRandomAvailableInstantPvpConfig()));
    EXPECT_EQ(seen.size(), 5);
    runtime.blast = false;
    player.lastPvp = "kept";
    EXPECT_EQ(EventUtil::GetRandomAvailableInstantPvpConfig(), runtime.instant[0]);
    EXPECT_EQ(player.lastPvp, "kept");
}
