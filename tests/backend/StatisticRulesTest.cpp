/*
 * Pins the arithmetic of statistics: how two entries combine under each rule, how names split and
 * compare, and how wire records become entries. The operator + lets a null side give way to the
 * other and otherwise needs a rule on the entries, while a rule's Aggregate can be called
 * directly. Several results depend on which entry is later and on which one stands on the left
 * when times are equal. Metadata is shared by pointer, so some checks compare the object itself
 * and not its contents.
 */
#include "backend/statistics/OnlineUserStatisticsRequest.h"
#include "backend/statistics/RankingOwner.h"
#include "backend/statistics/StatisticAggregateTypeImpl.h"
#include "backend/statistics/StatisticEntry.h"
#include "backend/statistics/StatisticOwner.h"
#include "backend/statistics/UserWithStatEntries.h"
#include "engine/core/Clock.h"
#include "support/Testing.h"

using namespace CorvaneApi;

namespace {

// Gives the entry no rule, which matters for +. The times differ only in the seconds, so the
// second argument decides which entry is later; it must stay between 0 and 59.
StatisticEntry Entry(qint32 value, qint64 updates = 1, int second = 0,
                     std::shared_ptr<const StatisticMetadata> metadata = nullptr)
{
    StatisticEntry entry;
    entry.Name = StatisticName::Of("winstreak", "default");
    entry.Value = value;
    entry.Updates = updates;
    entry.LastUpdate = DateTime(2027, 3, 1, 10, 0, second, DateTimeKind::Utc);
    entry.Metadata = std::move(metadata);
    return entry;
}

// Every call makes a new object, so two calls with the same pairs give entries that do not compare
// equal.
std::shared_ptr<const StatisticMetadata> Meta(std::initializer_list<std::pair<QString, QString>> pairs)
{
    return std::make_shared<StatisticMetadata>(pairs);
}

// Pairs appear in the container's own order, so the expected texts have to follow it, with r
// before max. Missing and empty metadata both give an empty text.
QString Text(const std::shared_ptr<const StatisticMetadata>& metadata)
{
    QStringList pairs;
    if (metadata)
        for (const auto& [key, value] : *metadata)
            pairs.append(key + "=" + value);
    return pairs.join(';');
}

} // namespace

TEST(StatisticRules, ANullSideYieldsTheOtherWithTheMissingNameAndRuleFilledIn)
{
    StatisticEntry held = Entry(0, 0);
    held.Null = true;
    held.AggregateTypeImpl = &StatisticAggregateTypeImpl::Add;
    const StatisticEntry added = StatisticEntry::Create(3);

    // The null side contributes no value or time, but its name and rule fill the gaps of the
    // other: the sum is the created entry, with its own count of 1 and the current time.
    const StatisticEntry sum = held + added;
    EXPECT_EQ(sum.Value, 3);
    EXPECT_EQ(sum.Updates, 1);
    EXPECT_EQ(sum.LastUpdate, Clock::UtcNow());
    EXPECT_EQ(sum.Name, held.Name);
    EXPECT_EQ(sum.AggregateTypeImpl, &StatisticAggregateTypeImpl::Add);

    StatisticEntry nothing = StatisticEntry::Create(9);
    nothing.Null = true;
    nothing.AggregateTypeImpl = &StatisticAggregateTypeImpl::Max;
    // The same with the null entry on the right. Its 9 is ignored and the name of the left stays,
    // while the rule comes from the null side because the left has none.
    const StatisticEntry kept = Entry(5) + nothing;
    EXPECT_EQ(kept.Value, 5);
    EXPECT_EQ(kept.Name, held.Name);
    EXPECT_EQ(kept.AggregateTypeImpl, &StatisticAggregateTypeImpl::Max);
}

TEST(StatisticRules, EachRuleCombinesTwoEntries)
{
    const auto& add = StatisticAggregateTypeImpl::Add;
    const auto& set = StatisticAggregateTypeImpl::Set;
    const auto& avg = StatisticAggregateTypeImpl::Avg;
    struct Case {
        const char* what;
        // Held by reference because the result is compared by address: an entry has to point at
        // the very rule object that produced it.
        const StatisticAggregateTypeImpl& rule;
        StatisticEntry left, right;
        qint32 value;
        qint64 updates;
    };
    // An average weighs each side by its updates: 10 three times and 20 once make 50 / 4 = 12.5.
    // Halves go to the even neighbour, so 12.5 gives 12 while 15.5 gives 16. With no updates at
    // all the result is 0, which avoids a division by zero. Set takes the value from one side but
    // still adds up the counts, 2 + 1 = 3.
    const Case cases[] = {
        {"add sums values and counts", add, Entry(4, 2, 1), Entry(5, 1, 3), 9, 3},
        {"set takes the strictly later", set, Entry(4, 2, 1), Entry(5, 1, 3), 5, 3},
        {"set keeps the left at the same time", set, Entry(4, 2, 1), Entry(5, 1, 1), 4, 3},
        {"avg of 10 and 21 is 16", avg, Entry(10), Entry(21), 16, 2},
        {"avg of 10 x3 and 20 is 12", avg, Entry(10, 3), Entry(20), 12, 4},
        {"avg rounds -2.5 to -2", avg, Entry(-5), Entry(0), -2, 2},
        {"avg rounds 3.5 to 4", avg, Entry(3), Entry(4), 4, 2},
        {"avg without updates is 0", avg, Entry(7, 0), Entry(9, 0), 0, 0},
    };
    for (const Case& each : cases) {
        const StatisticEntry result = each.rule.Aggregate(each.left, each.right);
        EXPECT_EQ(result.Value, each.value) << each.what;
        EXPECT_EQ(result.Updates, each.updates) << each.what;
        EXPECT_EQ(result.AggregateTypeImpl, &each.rule) << each.what;
        // The later time is kept whichever side supplied the value.
        EXPECT_EQ(result.LastUpdate, std::max(each.left.LastUpdate, each.right.LastUpdate)) << each.what;
    }
    // Set carries the winner's metadata; Add drops it.
    const auto left = Meta({{"mode", "blitz"}});
    // The times are equal, so the left wins, and its metadata must be the same object, not a copy.
    EXPECT_EQ(set.Aggregate(Entry(1, 1, 1, left), Entry(2, 1, 1, Meta({}))).Metadata, left);
    EXPECT_EQ(add.Aggregate(Entry(1, 1, 1, left), Entry(2)).Metadata, nullptr);
}

TEST(StatisticRules, MaxAndMinReturnAnOperandItselfAndTiesKeepTheLeft)
{
    const StatisticEntry left = Entry(5, 1, 1, Meta({{"a", "1"}}));
    // The values tie, but this entry is later, has more updates and carries other metadata. None
    // of that may tip the choice or leak into the result: the count stays 1 and is not summed to
    // 4.
    const StatisticEntry tie = Entry(5, 3, 2, Meta({{"b", "2"}}));
    EXPECT_EQ(StatisticAggregateTypeImpl::Max.Aggregate(left, tie), left);
    EXPECT_EQ(StatisticAggregateTypeImpl::Min.Aggregate(left, tie), left);
    EXPECT_EQ(StatisticAggregateTypeImpl::Max.Aggregate(left, Entry(6)).Value, 6);
    EXPECT_EQ(StatisticAggregateTypeImpl::Min.Aggregate(left, Entry(4)).Value, 4);
    // Equal contents in another metadata object are not the same entry.
    StatisticEntry copy = left;
    copy.Metadata = Meta({{"a", "1"}});
    EXPECT_FALSE(copy == left);
}

TEST(StatisticRules, AStreakGrowsBreaksOnZeroAndRemembersItsBest)
{
    const auto& streak = StatisticAggregateTypeImpl::Streak;
    struct Case {
        const char* what;
        StatisticEntry left, right;
        qint32 value;
        QString metadata;
    };
    // A later entry that is zero or marked r=1 starts over: its own count stands and the earlier
    // one is dropped, so 5 followed by a marked 2 gives 2. Otherwise the counts add up and max
    // rises if the sum exceeds it: 2 + 1 = 3 leaves a max of 9 alone. The mark of the earlier side
    // is kept. At equal times the left counts as the later one, so its 0 wipes out the 4.
    const Case cases[] = {
        {"3 then 2", Entry(3, 1, 1), Entry(2, 1, 2), 5, "max=5"},
        {"3 then a loss", Entry(3, 1, 1), Entry(0, 1, 2), 0, "r=1;max=0"},
        {"a reset 2 after 5", Entry(5, 1, 1), Entry(2, 1, 2, Meta({{"r", "1"}, {"max", "4"}})), 2, "r=1;max=4"},
        {"a loss at the same moment", Entry(0, 1, 1), Entry(4, 1, 1), 0, "r=1;max=0"},
        {"after a reset the count carries the mark", Entry(2, 1, 1, Meta({{"r", "1"}, {"max", "9"}})), Entry(1, 1, 2),
         3, "r=1;max=9"},
        {"from zero", Entry(0, 1, 1), Entry(1, 1, 2), 1, "r=1;max=1"},
    };
    for (const Case& each : cases) {
        const StatisticEntry result = streak.Aggregate(each.left, each.right);
        EXPECT_EQ(result.Value, each.value) << each.what;
        EXPECT_EQ(Text(result.Metadata), each.metadata) << each.what;
        EXPECT_EQ(result.Name, each.left.Name) << each.what;
    }
}

TEST(StatisticRules, UndefinedRulesAndUnreadableMaximaFail)
{
    try {
        StatisticAggregateTypeImpl::GetImpl(StatisticAggregateType(9));
        // Without this line the test would pass when nothing is thrown.
        ADD_FAILURE() << "no rule 9";
    } catch (const Exception& failure) {
        EXPECT_EQ(failure.Message(), "could not find implementation for 9");
    }
    // A stored maximum that is not a number raises an error and is not taken as 0, which would
    // silently lose the best streak.
    EXPECT_THROW(StatisticAggregateTypeImpl::Streak.Aggregate(Entry(1, 1, 1, Meta({{"max", "many"}})), Entry(1)),
                 Exception);
    // Adding to an entry without a rule is a mistake of the caller.
    EXPECT_THROW(Entry(1) + Entry(2), Exception);
}

TEST(StatisticNames, TextsSplitIntoPrefixAndSuffix)
{
    // A missing or empty suffix becomes "default". So does a text with more than one colon:
    // "a:b:c" keeps the prefix "a" and drops the rest, so "b" is not taken as the suffix.
    const struct {
        QString text, prefix, suffix;
    } cases[] = {
        {"winstreak", "winstreak", "default"},
        {"totalwins:blitz", "totalwins", "blitz"},
        {"totalwins:", "totalwins", "default"},
        {"a:b:c", "a", "default"},
    };
    for (const auto& each : cases) {
        const StatisticName name = StatisticName::FromName(each.text);
        EXPECT_EQ(name.Prefix, each.prefix) << each.text;
        EXPECT_EQ(name.Suffix, each.suffix) << each.text;
    }
    EXPECT_EQ(StatisticName::Of("totalwins", QString()).ToString(), "totalwins:default");
    EXPECT_EQ(StatisticName::Of("a", "b"), StatisticName::FromName("a:b"));
    // Equal names must have equal hashes, or a look-up in a hash container would miss a name built
    // the other way.
    EXPECT_EQ(StatisticName::Of("a", "b").GetHashCode(), StatisticName::FromName("a:b").GetHashCode());

    const StatisticOwner owner = StatisticOwner::FromUserId(42);
    EXPECT_EQ(owner.Type, "user");
    EXPECT_EQ(owner.Id, "42");
    EXPECT_EQ(owner.ToString(), "user:42");
}

TEST(StatisticNames, OnlineUsersCarryTheirStatisticsAsFreshEntriesFoundByName)
{
    OnlineUserStatisticsRequest wanted;
    wanted.StatisticNames = {StatisticName::FromName("totalwins"), StatisticName::Of("elo", "blitz")};
    wanted.StatisticAggregationPeriod = StatisticAggregationPeriod::Monthly;
    const FindOnlineUsersStatisticsRequest wire = wanted.ToWire();
    EXPECT_EQ(wire.aggregation, "monthly");
    // Names go out in full and in the order given, so the short "totalwins" is sent with its
    // default suffix.
    EXPECT_EQ(wire.statisticNames, QList<QString>({"totalwins:default", "elo:blitz"}));

    // The wire carries metadata as a single key and value, which becomes a map with one entry. The
    // name occurs twice to show which of the two a look-up returns.
    const auto found = FromJson<UserWithStats>(
        R"({"user":{"userId":8},"statisticEntries":[{"name":"elo:blitz","value":1500,"updates":40,
            "metadata":{"key":"k","value":"v"}},{"name":"elo:blitz","value":3}]})");
    const UserWithStatEntries user = UserWithStatEntries::FromWire(found);
    EXPECT_EQ(user.User->userId, 8);
    const auto elo = user.EntryForName(StatisticName::Of("elo", "blitz"));
    ASSERT_TRUE(elo.has_value());
    EXPECT_EQ(elo->Value, 1500); // the first of that name
    // The 40 updates that were served are not taken over: the entry counts as one fresh update.
    EXPECT_EQ(elo->Updates, 1);
    // No rule comes with the entry, and adding two entries without one throws, so the caller has
    // to supply it first.
    EXPECT_EQ(elo->AggregateTypeImpl, nullptr);
    EXPECT_EQ(*elo->Metadata->find("k"), "v");
    // A name that was asked for but not served gives an empty result, which keeps "no entry" apart
    // from a value of 0.
    EXPECT_FALSE(user.EntryForName(StatisticName::FromName("totalwins")).has_value());

    EXPECT_EQ(RankingOwner::FromUserId(8).ToString(), "user:8");
}
