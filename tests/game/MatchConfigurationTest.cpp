/*
 * Checks what a MatchConfiguration works out from a match report, a mode record and the caller's
 * arguments. The report's master seed fixes the random draws, the mode supplies the rules, and the
 * player's progress and the current room decide which round applies and who the opponent is. The
 * tests therefore put the fake player and runtime in place, and run SetUpForUseInGame on records
 * built by hand, before they construct a configuration.
 */
#include "game/rules/MatchConfiguration.h"
#include "FakeEventHost.h"
#include "engine/core/Random.h"
#include "game/modes/assets/MorvaleEvent.h"
#include "game/modes/records/JourneysEventConfiguration.h"
#include "game/modes/records/LeaderboardEventConfiguration.h"
#include "game/modes/records/SoloEventConfiguration.h"
#include "support/Testing.h"

namespace {

// The MorvaleEvent is a temporary; the shared pointer returned here keeps the record alive for the
// test.
EventConfig Classic()
{
    return MorvaleEvent::FromTable("properties/StandardPvpEvent").EventConfig();
}

MatchReport Report(int seed, MatchType type = MatchType::standAloneOnline)
{
    MatchReport report;
    // A new report starts with Version -1, so the helper raises it to the minimum.
    report.Version = MatchReport::MinimumVersion;
    report.MasterSeed = seed;
    report.MatchType = type;
    return report;
}

// Trimming drops the last blank but leaves the bar, so the text ends in | after the last row. No
// rows give an empty text.
QString Card(const QList<BoardRow>& rows)
{
    QString text;
    for (const BoardRow& row : rows) {
        for (const TileType square : row.TileTypes)
            text += EnumName(square) + " ";
        text += "| ";
    }
    return text.trimmed();
}

} // namespace

TEST(MatchConfiguration, TheMasterSeedFixesTheBoardAndTheLetters)
{
    ProvidePlayer();
    const EventConfig mode = Classic();
    const MatchConfiguration first(Report(20270310), *mode, InterstitialGameType::Classic, "", OpponentType::Human);
    Random::Shared().Seed(1); // whatever drew before does not matter
    // Equal results mean that construction seeds the generator from MasterSeed itself; otherwise
    // the seed 1 above would show.
    const MatchConfiguration second(Report(20270310), *mode, InterstitialGameType::Classic, "", OpponentType::Human);
    EXPECT_EQ(first.BoardRows(), second.BoardRows());
    EXPECT_EQ(first.LetterSequence(), second.LetterSequence());
    EXPECT_EQ(first.BotLetterSequence(), first.LetterSequence()) << "RandomSame deals both players the same bag";

    // The fixture: a change to any draw of the board or the letters shows here, and would split two devices.
    EXPECT_EQ(Card(first.BoardRows()),
              "DL NB NB | NB NB NB TL | NB NB NB DL NB | NB NB NB TL NB DW | DL NB NB NB NB NB TW |");
    // The golden match in LettersTest.cpp uses the same seed and opens with the same 14 letters,
    // so a deliberate change to the draws has to be made in both places.
    EXPECT_EQ(first.LetterSequence().mid(0, 14).join(""), "EFLASSAYSOSBIH");

    const MatchConfiguration other(Report(20270311), *mode, InterstitialGameType::Classic, "", OpponentType::Human);
    EXPECT_NE(other.LetterSequence(), first.LetterSequence());
}

TEST(MatchConfiguration, CopiesTheRulesOfTheMode)
{
    ProvidePlayer();
    const EventConfig mode = MorvaleEvent::FromTable("properties/PvpEventTriplePlay").EventConfig();
    const MatchConfiguration config(Report(5), *mode, InterstitialGameType::Instant, "", OpponentType::Human);
    // The mode's own rows are used in place of a drawn board, so the seed has no say in them.
    EXPECT_EQ(config.BoardRows(), *mode->BoardRows);
    EXPECT_EQ(config.RoundMultipliers(), *mode->RoundMultipliers);
    EXPECT_EQ(config.SwapCost(), *mode->SwapCost);
    EXPECT_EQ(config.AmountOfSwaps(), mode->AmountOfSwaps);
    EXPECT_EQ(config.DicaroBonus(), mode->DicaroBonusScore);
    EXPECT_EQ(config.EventName(), "TriplePlay");
    EXPECT_EQ(config.InterstitialType(), InterstitialGameType::Instant);
    EXPECT_EQ(config.LeaderBoardType(), LeaderBoardTypes::None);
    // An online stand-alone match counts towards the statistics; the daily challenge below,
    // stand-alone but offline, does not.
    EXPECT_TRUE(config.StatUpdateConditions());

    const EventConfig daily = MorvaleEvent::FromTable("properties/DailyChallengeEvent").EventConfig();
    const MatchConfiguration challenge(Report(-1, MatchType::standAloneOffline), *daily, InterstitialGameType::None,
                                       "RAINBOWS", OpponentType::None);
    EXPECT_EQ(challenge.TileOrder(), "RAINBOWS");
    // RAINBOWS has eight letters, so the ninth is the R of the next repeat.
    EXPECT_EQ(challenge.LetterSequence().mid(0, 9).join(""), "RAINBOWSR");
    EXPECT_FALSE(challenge.IsMultiPlayerMatch());
    EXPECT_FALSE(challenge.StatUpdateConditions());
}

TEST(MatchConfiguration, OpponentsStatisticsAndTargetsFollowTheMatch)
{
    FakePlayer& player = ProvidePlayer();
    FakeRuntime& runtime = ProvideRuntime();

    const EventConfig bot = MorvaleEvent::FromTable("properties/StandardBotEvent").EventConfig();
    const MatchConfiguration offline(Report(3, MatchType::standAloneOffline), *bot, InterstitialGameType::None, "",
                                     OpponentType::Bot);
    EXPECT_TRUE(offline.IsOfflineMatch());
    // A bot counts as an opponent here, so a match can be offline and multiplayer at once.
    EXPECT_TRUE(offline.IsMultiPlayerMatch());
    EXPECT_FALSE(offline.StatUpdateConditions());

    LeaderboardEventConfiguration leaderboard;
    leaderboard.LeaderboardType = LeaderBoardTypes::AdditiveScore;
    leaderboard.SetUpForUseInGame();
    const MatchConfiguration ranked(Report(3, MatchType::eventOffline), leaderboard, InterstitialGameType::Totaliser,
                                    "", OpponentType::None);
    EXPECT_EQ(ranked.LeaderBoardType(), LeaderBoardTypes::AdditiveScore);
    EXPECT_TRUE(ranked.StatUpdateConditions()) << "an event match always counts";

    SoloEventConfiguration solo;
    solo.EventGameType = EventGameType::Solo;
    solo.SetDates(At(2027, 3, 1), At(2027, 3, 20));
    solo.SoloConfigurations = QList<Global::SoloConfig>{{.ScoreTarget = 80}, {.ScoreTarget = 140}};
    solo.SetUpForUseInGame();
    // One completed step moves the player on to index 1, so the target is 140 and not 80. The
    // count is looked up by EventID.
    player.completionAmounts[solo.EventID()] = 1;
    EXPECT_EQ(MatchConfiguration(Report(3), solo, {}, "", OpponentType::None).EventScoreTarget(), 140);

    JourneysEventConfiguration journey;
    journey.EventGameType = EventGameType::Journey;
    journey.Theme = JourneysTheme::Easter;
    journey.SetDates(At(2027, 3, 1), At(2027, 3, 20));
    // All three rounds carry the target 170, so the checks below show that the round's kind
    // decides whether it is reported.
    for (const GamePlayType kind : {GamePlayType::Instant, GamePlayType::Classic, GamePlayType::ScoreTarget})
        journey.RoundConfigurations->append({.GamePlayType = kind, .ScoreTarget = 170});
    journey.SetUpForUseInGame();
    // The number of completed rounds is the index of the round to play: 0 is Instant, 1 Classic, 2
    // ScoreTarget. The caller passes OpponentType::None throughout, so the opponents found below
    // come from the round and the room.
    const auto opponentAt = [&](int round) {
        player.completionAmounts[journey.EventID()] = round;
        return MatchConfiguration(Report(3), journey, {}, "", OpponentType::None);
    };
    EXPECT_EQ(opponentAt(0).OpponentType(), OpponentType::Bot) << "an instant round without a room";
    runtime.room = CurrentRoomInfo{.Id = "room-1", .HasOpponent = true};
    EXPECT_EQ(opponentAt(0).OpponentType(), OpponentType::Human);
    runtime.room->HasOpponent = false;
    EXPECT_EQ(opponentAt(0).OpponentType(), OpponentType::Bot);
    // The room still reports no opponent, yet a classic round is against a human; for the instant
    // round the room decides.
    EXPECT_EQ(opponentAt(1).OpponentType(), OpponentType::Human);
    EXPECT_EQ(opponentAt(2).OpponentType(), OpponentType::None);
    EXPECT_EQ(opponentAt(2).EventScoreTarget(), 170);
    // Round 0 holds 170 as well, but an instant round is not played for a target and reports 0.
    EXPECT_EQ(opponentAt(0).EventScoreTarget(), 0);
}
