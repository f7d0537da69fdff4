/*
 * Checks that each completion transaction declares a single statistic with the expected prefix and
 * aggregation rule, and then that values added through that declaration combine by the rule. Both
 * helpers are templates over the transaction type and reach the statistic through its declared
 * entry, not through a named field.
 */
#include "events/EventStatTransactions.h"
#include "backend/statistics/StatisticRecords.h"
#include "support/Testing.h"

using namespace CorvaneApi;

namespace {

template <class T>
void ExpectDeclared(const QString& prefix, StatisticAggregateType rule)
{
    const auto& entries = StatisticAttributeUtil::GetStatEntries<T>();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].Prefix, prefix);
    // Compares addresses, so it holds only while GetImpl hands out one shared object per rule.
    EXPECT_EQ(entries[0].AggregateType, &StatisticAggregateTypeImpl::GetImpl(rule));
    EXPECT_FALSE(entries[0].Rivalry);
}

/// What a transaction's entry holds after the values are added to it one by one, as the event screens do.
template <class T>
StatisticEntry Added(const QList<int>& values)
{
    const auto& declared = StatisticAttributeUtil::GetStatEntries<T>()[0];
    T transaction;
    // The fresh entry has to go in before the first sum: it brings the statistic's name and rule,
    // while the entries added below are created from a bare number.
    declared.SetStatisticEntry(
        transaction, StatisticRecords::Fresh(StatisticName::Of(declared.Prefix, ""), *declared.AggregateType));
    for (const int value : values)
        declared.SetStatisticEntry(transaction,
                                   declared.GetStatisticEntry(transaction) + StatisticEntry::Create(value));
    return declared.GetStatisticEntry(transaction);
}

} // namespace

TEST(EventStatTransactions, DeclareTheServersNamesAndRules)
{
    ExpectDeclared<SoloCompletedStatTransaction>("soloeventscompleted", StatisticAggregateType::Add);
    ExpectDeclared<ShowdownCompletedStatTransaction>("showdownscompleted", StatisticAggregateType::Add);
    ExpectDeclared<JourneyCompletedStatTransaction>("journeyeventscompleted", StatisticAggregateType::Add);
    ExpectDeclared<LeaderboardCompletedStatTransaction>("leaderboardhighestplace", StatisticAggregateType::Min);
}

TEST(EventStatTransactions, CompletionsCountAndTheLowerPlaceWins)
{
    const StatisticEntry solo = Added<SoloCompletedStatTransaction>({1, 1});
    EXPECT_EQ(solo.Value, 2);
    EXPECT_EQ(solo.Name->ToString(), "soloeventscompleted:default");
    // The fresh entry must not count as a place: if a Min entry started at 0, the result here
    // would be 0 and not 3.
    EXPECT_EQ(Added<LeaderboardCompletedStatTransaction>({7, 3}).Value, 3);
    EXPECT_EQ(Added<LeaderboardCompletedStatTransaction>({3, 9}).Value, 3);
    EXPECT_EQ(Added<LeaderboardCompletedStatTransaction>({7}).Name->ToString(), "leaderboardhighestplace:default");
}
