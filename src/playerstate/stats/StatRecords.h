/*
 * Binds the game's statistics to their keys on the server, both for reading and for updating. In
 * each struct, DeclareStats ties a StatisticEntry member to a declared name, a prefix and the way
 * values are combined. Structs deriving from Stats are the ones StatsManager queries; those
 * deriving from StatTransaction carry changes. A transaction and a read record meet only through
 * an equal prefix, so a prefix, its aggregate type and its Rivalry flag have to change in every
 * struct that declares it. The two bundles group the lists that one StatsManager query returns.
 */
#pragma once

#include "backend/statistics/StatTransaction.h"
#include "backend/statistics/Stats.h"

#include <QList>

// The game's statistics on the server, as records the statistics service reads and transactions it updates. The
// rivalry records are kept per pair of players, owner and rival.

/// The player's own statistics, as the statistics screen and the opponent suggestions read them.
struct RegularStats : CorvaneApi::Stats {
    CorvaneApi::StatisticEntry AverageGameScore;
    CorvaneApi::StatisticEntry HighestGameScore;
    CorvaneApi::StatisticEntry AverageWordScore;
    CorvaneApi::StatisticEntry BestWord;
    // A place in a ranking is better the lower it is, so this is the one entry here combined with
    // Min.
    CorvaneApi::StatisticEntry LeaderboardHighestPlace;
    CorvaneApi::StatisticEntry LeaderboardMatchesPlayed;
    // Level and Xp are written by ExpUpdateStatTransaction and not by the end of a match.
    CorvaneApi::StatisticEntry Level;
    CorvaneApi::StatisticEntry PointsScored;
    CorvaneApi::StatisticEntry RegularMatchesPlayed;
    CorvaneApi::StatisticEntry ShowdownMatchesPlayed;
    CorvaneApi::StatisticEntry ShowdownsCompleted;
    CorvaneApi::StatisticEntry SoloEventsCompleted;
    CorvaneApi::StatisticEntry SoloMatchesCompleted;
    CorvaneApi::StatisticEntry SoloMatchesPlayed;
    CorvaneApi::StatisticEntry TotalWins;
    CorvaneApi::StatisticEntry TotalLosses;
    // The streak still running. HighestWinstreak is a separate entry because this one may fall
    // again, while the record must not.
    CorvaneApi::StatisticEntry Winstreak;
    CorvaneApi::StatisticEntry Xp;
    CorvaneApi::StatisticEntry LettarosAchieved;
    CorvaneApi::StatisticEntry JourneyMatchesCompleted;
    CorvaneApi::StatisticEntry JourneyMatchesPlayed;
    CorvaneApi::StatisticEntry JourneyEventsCompleted;
    CorvaneApi::StatisticEntry LoginsSuccessful;
    CorvaneApi::StatisticEntry HighestWinstreak;
    // Kept apart from BestWord under its own prefix, so the two maxima do not influence each
    // other.
    CorvaneApi::StatisticEntry PvpBestWord;

    // Lists each member once, with its declared name, a pointer to the member and its options. A
    // new member needs a line here as well, since the field alone carries no prefix. Entries that
    // name no AggregateType keep the default of the options type, as the counters here do. The
    // options are designated initializers, which C++ accepts only in the order in which the
    // options type declares its members.
    static void DeclareStats(CorvaneApi::StatDeclarations<RegularStats>& stat)
    {
        stat("AverageGameScore", &RegularStats::AverageGameScore,
             {.Prefix = "averagegamescore", .AggregateType = CorvaneApi::StatisticAggregateType::Avg});
        stat("HighestGameScore", &RegularStats::HighestGameScore,
             {.Prefix = "highestgamescore", .AggregateType = CorvaneApi::StatisticAggregateType::Max});
        stat("AverageWordScore", &RegularStats::AverageWordScore,
             {.Prefix = "averagewordscore", .AggregateType = CorvaneApi::StatisticAggregateType::Avg});
        stat("BestWord", &RegularStats::BestWord,
             {.Prefix = "bestword", .AggregateType = CorvaneApi::StatisticAggregateType::Max});
        stat("LeaderboardHighestPlace", &RegularStats::LeaderboardHighestPlace,
             {.Prefix = "leaderboardhighestplace", .AggregateType = CorvaneApi::StatisticAggregateType::Min});
        stat("LeaderboardMatchesPlayed", &RegularStats::LeaderboardMatchesPlayed,
             {.Prefix = "leaderboardmatchesplayed"});
        // Set marks a current value and not an amount to add: the level itself is sent, as
        // ExpUpdateStatTransaction declares it too.
        stat("Level", &RegularStats::Level,
             {.Prefix = "level", .AggregateType = CorvaneApi::StatisticAggregateType::Set});
        stat("PointsScored", &RegularStats::PointsScored, {.Prefix = "pointsscored"});
        stat("RegularMatchesPlayed", &RegularStats::RegularMatchesPlayed, {.Prefix = "regularmatchesplayed"});
        stat("ShowdownMatchesPlayed", &RegularStats::ShowdownMatchesPlayed, {.Prefix = "showdownmatchesplayed"});
        stat("ShowdownsCompleted", &RegularStats::ShowdownsCompleted, {.Prefix = "showdownscompleted"});
        stat("SoloEventsCompleted", &RegularStats::SoloEventsCompleted, {.Prefix = "soloeventscompleted"});
        stat("SoloMatchesCompleted", &RegularStats::SoloMatchesCompleted, {.Prefix = "solomatchescompleted"});
        stat("SoloMatchesPlayed", &RegularStats::SoloMatchesPlayed, {.Prefix = "solomatchesplayed"});
        stat("TotalWins", &RegularStats::TotalWins, {.Prefix = "totalwins"});
        stat("TotalLosses", &RegularStats::TotalLosses, {.Prefix = "totallosses"});
        // Declared with Set, unlike the rivalry's streak, which uses Streak. Whoever fills this
        // entry supplies the length of the streak itself.
        stat("Winstreak", &RegularStats::Winstreak,
             {.Prefix = "winstreak", .AggregateType = CorvaneApi::StatisticAggregateType::Set});
        stat("Xp", &RegularStats::Xp, {.Prefix = "xp", .AggregateType = CorvaneApi::StatisticAggregateType::Set});
        // The prefix differs from the member's name. MatchEndStatTransaction writes under the same
        // prefix, so renaming it in one place to match the member would separate the reads from
        // the values written.
        stat("LettarosAchieved", &RegularStats::LettarosAchieved, {.Prefix = "dicarosachieved"});
        stat("JourneyMatchesCompleted", &RegularStats::JourneyMatchesCompleted, {.Prefix = "journeymatchescompleted"});
        stat("JourneyMatchesPlayed", &RegularStats::JourneyMatchesPlayed, {.Prefix = "journeymatchesplayed"});
        stat("JourneyEventsCompleted", &RegularStats::JourneyEventsCompleted, {.Prefix = "journeyeventscompleted"});
        // The prefix is shorter than the name and is shared with LoginStatTransaction, which
        // supplies this count.
        stat("LoginsSuccessful", &RegularStats::LoginsSuccessful, {.Prefix = "logins"});
        stat("HighestWinstreak", &RegularStats::HighestWinstreak,
             {.Prefix = "highestwinstreak", .AggregateType = CorvaneApi::StatisticAggregateType::Max});
        stat("PvpBestWord", &RegularStats::PvpBestWord,
             {.Prefix = "pvpbestword", .AggregateType = CorvaneApi::StatisticAggregateType::Max});
    }
};

/// The statistics of one player against one rival.
struct RivalStats : CorvaneApi::Stats {
    // The mark that the device's saved wins have already been moved. The two rivalry transactions
    // call the member MigratedStats, but all three use the prefix migrated_stats_blast.
    CorvaneApi::StatisticEntry MigratedStatsBlast;
    CorvaneApi::StatisticEntry Wins;
    CorvaneApi::StatisticEntry CurrentWinstreak;
    CorvaneApi::StatisticEntry HighestWinstreak;
    // Corresponds to AverageScore in MatchEndRivalStatTransaction: the names differ, the prefix
    // rival_averagescore is the same.
    CorvaneApi::StatisticEntry AverageGameScore;
    CorvaneApi::StatisticEntry HighestScore;
    CorvaneApi::StatisticEntry TotalScore;
    CorvaneApi::StatisticEntry LettaroAchieved;

    // Each entry here sets Rivalry, because it belongs to an owner and a rival together.
    // StatsManager accordingly queries this record with a rival in its parameters, and the same
    // pair the other way round gives the rival's side.
    static void DeclareStats(CorvaneApi::StatDeclarations<RivalStats>& stat)
    {
        // A mark and not a count, hence Set: writing it a second time with the same value leaves
        // it unchanged.
        stat("MigratedStatsBlast", &RivalStats::MigratedStatsBlast,
             {.Prefix = "migrated_stats_blast",
              .AggregateType = CorvaneApi::StatisticAggregateType::Set,
              .Rivalry = true});
        stat("Wins", &RivalStats::Wins, {.Prefix = "rival_wins", .Rivalry = true});
        // Streak is used only for this prefix. The player's overall winstreak uses Set, so the two
        // are not filled in the same way.
        stat("CurrentWinstreak", &RivalStats::CurrentWinstreak,
             {.Prefix = "rival_currentwinstreak",
              .AggregateType = CorvaneApi::StatisticAggregateType::Streak,
              .Rivalry = true});
        stat("HighestWinstreak", &RivalStats::HighestWinstreak,
             {.Prefix = "rival_highestwinstreak",
              .AggregateType = CorvaneApi::StatisticAggregateType::Max,
              .Rivalry = true});
        stat("AverageGameScore", &RivalStats::AverageGameScore,
             {.Prefix = "rival_averagescore",
              .AggregateType = CorvaneApi::StatisticAggregateType::Avg,
              .Rivalry = true});
        stat("HighestScore", &RivalStats::HighestScore,
             {.Prefix = "rival_highestscore",
              .AggregateType = CorvaneApi::StatisticAggregateType::Max,
              .Rivalry = true});
        stat("TotalScore", &RivalStats::TotalScore, {.Prefix = "rival_totalscore", .Rivalry = true});
        // This prefix is spelled like the member, unlike the player's own count of Lettaros, which
        // is stored under dicarosachieved. The two are separate statistics.
        stat("LettaroAchieved", &RivalStats::LettaroAchieved, {.Prefix = "rival_lettarosachieved", .Rivalry = true});
    }
};

/// The player's statistics of all time and of the asked period, one record per period the server answered.
struct RegularStatsBundle {
    // The member has the same name as its type, so the type is written with a leading :: here and
    // in the next member. Without it, the name would mean the member inside this struct.
    QList<::RegularStats> RegularStats;
    // StatsManager fills the bundle by position, the all-time list first and this one second.
    // Swapping the members would still compile, as both have the same type, and would exchange the
    // two results.
    QList<::RegularStats> RegularStatsOverTime;
};

/// Both sides of a rivalry, of all time and of the asked period.
struct RivalStatsBundle {
    // The four lists are filled by position from the four queries of GetRivalStatsBundle: yours of
    // all time, yours of the period, theirs of all time, theirs of the period. Their order has to
    // follow that of the queries.
    QList<RivalStats> YourRivalStats;
    QList<RivalStats> YourRivalStatsOverTime;
    // The same statistics with owner and rival exchanged, so Wins in this list are the rival's
    // wins against the player.
    QList<RivalStats> TheirRivalStats;
    QList<RivalStats> TheirRivalStatsOverTime;
};

/// Each successful login adds one.
struct LoginStatTransaction : CorvaneApi::StatTransaction {
    CorvaneApi::StatisticEntry LoginsSuccessful;

    static void DeclareStats(CorvaneApi::StatDeclarations<LoginStatTransaction>& stat)
    {
        // Has to keep the prefix that RegularStats declares, or the logins counted here would not
        // appear in what is read.
        stat("LoginsSuccessful", &LoginStatTransaction::LoginsSuccessful, {.Prefix = "logins"});
    }
};

/// The level and the experience within it, whenever experience is added.
struct ExpUpdateStatTransaction : CorvaneApi::StatTransaction {
    // Level and Xp travel together because the experience is counted within the level: one without
    // the other would describe a state the player was not in.
    CorvaneApi::StatisticEntry Level;
    CorvaneApi::StatisticEntry Xp;

    static void DeclareStats(CorvaneApi::StatDeclarations<ExpUpdateStatTransaction>& stat)
    {
        // Both entries use Set, so they hold the values after the experience was added, not the
        // gain.
        stat("Level", &ExpUpdateStatTransaction::Level,
             {.Prefix = "level", .AggregateType = CorvaneApi::StatisticAggregateType::Set});
        stat("Xp", &ExpUpdateStatTransaction::Xp,
             {.Prefix = "xp", .AggregateType = CorvaneApi::StatisticAggregateType::Set});
    }
};

/// What the end of a match changes of the player's statistics.
struct MatchEndStatTransaction : CorvaneApi::StatTransaction {
    // The entries are a subset of those in RegularStats. Level, experience and logins are absent
    // since they have transactions of their own.
    CorvaneApi::StatisticEntry TotalWins;
    CorvaneApi::StatisticEntry TotalLosses;
    CorvaneApi::StatisticEntry Winstreak;
    // Combined with Max, so the streak reached can be sent as it is: against a stored best of 7, a
    // streak of 5 leaves 7 and a streak of 8 makes it 8.
    CorvaneApi::StatisticEntry HighestWinstreak;
    CorvaneApi::StatisticEntry LettarosAchieved;
    CorvaneApi::StatisticEntry RegularMatchesPlayed;
    CorvaneApi::StatisticEntry ShowdownMatchesPlayed;
    CorvaneApi::StatisticEntry SoloMatchesCompleted;
    CorvaneApi::StatisticEntry SoloMatchesPlayed;
    CorvaneApi::StatisticEntry JourneyMatchesCompleted;
    CorvaneApi::StatisticEntry JourneyMatchesPlayed;
    CorvaneApi::StatisticEntry LeaderboardMatchesPlayed;
    CorvaneApi::StatisticEntry AverageGameScore;
    CorvaneApi::StatisticEntry HighestGameScore;
    CorvaneApi::StatisticEntry AverageWordScore;
    CorvaneApi::StatisticEntry BestWord;
    CorvaneApi::StatisticEntry PvpBestWord;
    CorvaneApi::StatisticEntry PointsScored;

    // Repeats the prefixes and aggregate types of RegularStats for the entries it shares with it.
    // A type changed on one side only would make the two declarations of one statistic disagree.
    static void DeclareStats(CorvaneApi::StatDeclarations<MatchEndStatTransaction>& stat)
    {
        stat("TotalWins", &MatchEndStatTransaction::TotalWins, {.Prefix = "totalwins"});
        stat("TotalLosses", &MatchEndStatTransaction::TotalLosses, {.Prefix = "totallosses"});
        stat("Winstreak", &MatchEndStatTransaction::Winstreak,
             {.Prefix = "winstreak", .AggregateType = CorvaneApi::StatisticAggregateType::Set});
        stat("HighestWinstreak", &MatchEndStatTransaction::HighestWinstreak,
             {.Prefix = "highestwinstreak", .AggregateType = CorvaneApi::StatisticAggregateType::Max});
        // Written under the same differing prefix that RegularStats reads.
        stat("LettarosAchieved", &MatchEndStatTransaction::LettarosAchieved, {.Prefix = "dicarosachieved"});
        stat("RegularMatchesPlayed", &MatchEndStatTransaction::RegularMatchesPlayed,
             {.Prefix = "regularmatchesplayed"});
        stat("ShowdownMatchesPlayed", &MatchEndStatTransaction::ShowdownMatchesPlayed,
             {.Prefix = "showdownmatchesplayed"});
        stat("SoloMatchesCompleted", &MatchEndStatTransaction::SoloMatchesCompleted,
             {.Prefix = "solomatchescompleted"});
        stat("SoloMatchesPlayed", &MatchEndStatTransaction::SoloMatchesPlayed, {.Prefix = "solomatchesplayed"});
        stat("JourneyMatchesCompleted", &MatchEndStatTransaction::JourneyMatchesCompleted,
             {.Prefix = "journeymatchescompleted"});
        stat("JourneyMatchesPlayed", &MatchEndStatTransaction::JourneyMatchesPlayed,
             {.Prefix = "journeymatchesplayed"});
        stat("LeaderboardMatchesPlayed", &MatchEndStatTransaction::LeaderboardMatchesPlayed,
             {.Prefix = "leaderboardmatchesplayed"});
        stat("AverageGameScore", &MatchEndStatTransaction::AverageGameScore,
             {.Prefix = "averagegamescore", .AggregateType = CorvaneApi::StatisticAggregateType::Avg});
        stat("HighestGameScore", &MatchEndStatTransaction::HighestGameScore,
             {.Prefix = "highestgamescore", .AggregateType = CorvaneApi::StatisticAggregateType::Max});
        stat("AverageWordScore", &MatchEndStatTransaction::AverageWordScore,
             {.Prefix = "averagewordscore", .AggregateType = CorvaneApi::StatisticAggregateType::Avg});
        stat("BestWord", &MatchEndStatTransaction::BestWord,
             {.Prefix = "bestword", .AggregateType = CorvaneApi::StatisticAggregateType::Max});
        stat("PvpBestWord", &MatchEndStatTransaction::PvpBestWord,
             {.Prefix = "pvpbestword", .AggregateType = CorvaneApi::StatisticAggregateType::Max});
        stat("PointsScored", &MatchEndStatTransaction::PointsScored, {.Prefix = "pointsscored"});
    }
};

/// What the end of a match against a person changes of the rivalry. Its migration mark is the one the rivalry read
/// tests, so that saved wins are moved only once.
struct MatchEndRivalStatTransaction : CorvaneApi::StatTransaction {
    // Carried with the match result, so that the rivalry can be marked in the same transaction
    // that changes its wins.
    CorvaneApi::StatisticEntry MigratedStats;
    CorvaneApi::StatisticEntry Wins;
    CorvaneApi::StatisticEntry CurrentWinstreak;
    CorvaneApi::StatisticEntry HighestWinstreak;
    CorvaneApi::StatisticEntry AverageScore;
    CorvaneApi::StatisticEntry HighestScore;
    CorvaneApi::StatisticEntry TotalScore;
    CorvaneApi::StatisticEntry LettaroAchieved;

    // Mirrors RivalStats entry by entry, with equal prefixes, aggregate types and Rivalry flags,
    // although MigratedStats and AverageScore have other names there.
    static void DeclareStats(CorvaneApi::StatDeclarations<MatchEndRivalStatTransaction>& stat)
    {
        stat("MigratedStats", &MatchEndRivalStatTransaction::MigratedStats,
             {.Prefix = "migrated_stats_blast",
              .AggregateType = CorvaneApi::StatisticAggregateType::Set,
              .Rivalry = true});
        stat("Wins", &MatchEndRivalStatTransaction::Wins, {.Prefix = "rival_wins", .Rivalry = true});
        stat("CurrentWinstreak", &MatchEndRivalStatTransaction::CurrentWinstreak,
             {.Prefix = "rival_currentwinstreak",
              .AggregateType = CorvaneApi::StatisticAggregateType::Streak,
              .Rivalry = true});
        stat("HighestWinstreak", &MatchEndRivalStatTransaction::HighestWinstreak,
             {.Prefix = "rival_highestwinstreak",
              .AggregateType = CorvaneApi::StatisticAggregateType::Max,
              .Rivalry = true});
        stat("AverageScore", &MatchEndRivalStatTransaction::AverageScore,
             {.Prefix = "rival_averagescore",
              .AggregateType = CorvaneApi::StatisticAggregateType::Avg,
              .Rivalry = true});
        stat("HighestScore", &MatchEndRivalStatTransaction::HighestScore,
             {.Prefix = "rival_highestscore",
              .AggregateType = CorvaneApi::StatisticAggregateType::Max,
              .Rivalry = true});
        stat("TotalScore", &MatchEndRivalStatTransaction::TotalScore, {.Prefix = "rival_totalscore", .Rivalry = true});
        stat("LettaroAchieved", &MatchEndRivalStatTransaction::LettaroAchieved,
             {.Prefix = "rival_lettarosachieved", .Rivalry = true});
    }
};

/// Moves the wins counted on this device into the rivalry, once.
struct WinMigrationRivalStatTransaction : CorvaneApi::StatTransaction {
    // Sent together with the wins it vouches for. Marking the rivalry separately could leave wins
    // moved but unmarked, and they would then be moved again.
    CorvaneApi::StatisticEntry MigratedStats;
    CorvaneApi::StatisticEntry Wins;

    static void DeclareStats(CorvaneApi::StatDeclarations<WinMigrationRivalStatTransaction>& stat)
    {
        stat("MigratedStats", &WinMigrationRivalStatTransaction::MigratedStats,
             {.Prefix = "migrated_stats_blast",
              .AggregateType = CorvaneApi::StatisticAggregateType::Set,
              .Rivalry = true});
        // Uses the same prefix and options as the wins of a finished match, so moved wins and
        // newly won ones end up in one statistic.
        stat("Wins", &WinMigrationRivalStatTransaction::Wins, {.Prefix = "rival_wins", .Rivalry = true});
    }
};
