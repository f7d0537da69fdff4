/*
 * Four records each pair one statistic entry with a static DeclareStats that tells the backend's
 * declarations object how to find and label it. The declaration carries a name, a pointer to the
 * member and options with a prefix. The three completion counts leave the aggregate type at its
 * default, and the leaderboard place sets its own.
 */
#pragma once

#include "backend/statistics/StatTransaction.h"
#include "backend/statistics/StatisticAttributeUtil.h"
#include "backend/statistics/StatisticEntry.h"

// The server's counts of the player's event results, each sent as one update: 1 for every solo event, showdown or
// journey completed, and the finishing place of a leaderboard, of which the lower wins.

struct SoloCompletedStatTransaction : CorvaneApi::StatTransaction {
    CorvaneApi::StatisticEntry SoloEventsCompleted;

    static void DeclareStats(CorvaneApi::StatDeclarations<SoloCompletedStatTransaction>& stat)
    {
        // The name is plain text while the member pointer is checked by the compiler, so renaming
        // the field means changing the string by hand.
        stat("SoloEventsCompleted", &SoloCompletedStatTransaction::SoloEventsCompleted,
             {.Prefix = "soloeventscompleted"});
    }
};

struct ShowdownCompletedStatTransaction : CorvaneApi::StatTransaction {
    CorvaneApi::StatisticEntry ShowdownsCompleted;

    static void DeclareStats(CorvaneApi::StatDeclarations<ShowdownCompletedStatTransaction>& stat)
    {
        stat("ShowdownsCompleted", &ShowdownCompletedStatTransaction::ShowdownsCompleted,
             {.Prefix = "showdownscompleted"});
    }
};

struct JourneyCompletedStatTransaction : CorvaneApi::StatTransaction {
    CorvaneApi::StatisticEntry JourneyEventsCompleted;

    static void DeclareStats(CorvaneApi::StatDeclarations<JourneyCompletedStatTransaction>& stat)
    {
        stat("JourneyEventsCompleted", &JourneyCompletedStatTransaction::JourneyEventsCompleted,
             {.Prefix = "journeyeventscompleted"});
    }
};

struct LeaderboardCompletedStatTransaction : CorvaneApi::StatTransaction {
    CorvaneApi::StatisticEntry LeaderboardHighestPlace;

    static void DeclareStats(CorvaneApi::StatDeclarations<LeaderboardCompletedStatTransaction>& stat)
    {
        // Min keeps the lowest value sent: places 4, 2 and 7 in turn leave 2.
        stat("LeaderboardHighestPlace", &LeaderboardCompletedStatTransaction::LeaderboardHighestPlace,
             {.Prefix = "leaderboardhighestplace", .AggregateType = CorvaneApi::StatisticAggregateType::Min});
    }
};
