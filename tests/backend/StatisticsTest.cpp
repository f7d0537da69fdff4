/*
 * These tests drive the statistics interface against a scripted server: canned JSON goes in
 * through `server.On`, and the posts the client made are read back afterwards. Typed records
 * declare their statistics in `DeclareStats`, and the declared prefixes, joined with a suffix,
 * become the names on the wire. Reads turn each answered period into one record, while
 * transactions collect changes and extra read requests and send both in a single commit. The last
 * test covers the interface that works by name, without declared records. Promises settle only
 * while frames run, so the tests wait with `Await`, `RunUntil` or `RunFrames` before they judge a
 * result.
 */
#include "LoggedInModule.h"
#include "backend/statistics/StatTransaction.h"
#include "backend/statistics/StatisticMethods.h"
#include "backend/statistics/Stats.h"

using namespace CorvaneApi;

namespace {

// A prefix and the suffix in use make the wire name, so with suffix "blitz" `Wins` is
// "totalwins:blitz". `Wins` names no aggregate type and gets the adding one, which the first test
// checks.
struct PlayerStats : Stats {
    StatisticEntry Wins;
    StatisticEntry Streak;
    static void DeclareStats(StatDeclarations<PlayerStats>& stat)
    {
        stat("Wins", &PlayerStats::Wins, {.Prefix = "totalwins"});
        stat("Streak", &PlayerStats::Streak, {.Prefix = "winstreak", .AggregateType = StatisticAggregateType::Streak});
    }
};

// `Rivalry = true` moves the statistic to the rival lists of a read (`rivalryStatisticNames`,
// `rivalryEntries`) and makes a rival owner compulsory.
struct RivalStats : Stats {
    StatisticEntry WinsAgainst;
    static void DeclareStats(StatDeclarations<RivalStats>& stat)
    {
        stat("WinsAgainst", &RivalStats::WinsAgainst, {.Prefix = "rivalwins", .Rivalry = true});
    }
};

// The first two prefixes equal those of `PlayerStats`, so a commit of this record and a
// `PlayerStats` request added to it speak of the same server statistics.
struct MatchEnd : StatTransaction {
    StatisticEntry Wins;
    StatisticEntry Streak;
    StatisticEntry BestScore;
    static void DeclareStats(StatDeclarations<MatchEnd>& stat)
    {
        stat("Wins", &MatchEnd::Wins, {.Prefix = "totalwins"});
        stat("Streak", &MatchEnd::Streak, {.Prefix = "winstreak", .AggregateType = StatisticAggregateType::Streak});
        stat("BestScore", &MatchEnd::BestScore, {.Prefix = "bestscore", .AggregateType = StatisticAggregateType::Max});
    }
};

// The transaction counterpart of `RivalStats`; merely declaring a rivalry statistic is enough to
// demand a rival, as the commit test at the end of the rejection case shows.
struct RivalryEnd : StatTransaction {
    StatisticEntry WinsAgainst;
    static void DeclareStats(StatDeclarations<RivalryEnd>& stat)
    {
        stat("WinsAgainst", &RivalryEnd::WinsAgainst, {.Prefix = "rivalwins", .Rivalry = true});
    }
};

const qint64 Morning = 1835258400000; // 2028-02-27 10:00 UTC, in epoch milliseconds

// Builds one period, a day long (86400000 ms), as a bare object. `entries` is pasted in as raw
// JSON: several values must be joined with commas by the caller, and an empty argument gives `[]`.
QByteArray Period(int offset, const QByteArray& entries)
{
    return R"({"offset":)" + QByteArray::number(offset) + R"(,"from":)" + QByteArray::number(Morning) + R"(,"to":)" +
           QByteArray::number(Morning + 86400000) + R"(,"entries":[)" + entries + "]}";
}

// `updates` matters as much as `value`: with 0 updates the client reads the entry as null although
// it carries a value. The last update is fixed at five seconds after `Morning`.
QByteArray Value(const char* name, int value, int updates, const QByteArray& metadata = "[]")
{
    return R"({"name":")" + QByteArray(name) + R"(","value":)" + QByteArray::number(value) + R"(,"lastUpdate":)" +
           QByteArray::number(Morning + 5000) + R"(,"updates":)" + QByteArray::number(updates) + R"(,"metadata":)" +
           metadata + "}";
}

QStringList Texts(const Json& array)
{
    QStringList texts;
    json::ForEachElement(array, [&](const Json& text) { texts.append(json::AsText(text)); });
    return texts;
}

// Runs frames until the promise settles and gives its failure text. "resolved" is the marker for
// success, so a test can expect any failure at all by comparing against that word.
template <class T>
QString Failure(const Promise<T>& promise)
{
    Require(RunUntil([&] { return !promise.IsPending(); }), "The promise never settled");
    try {
        promise.Value();
    } catch (const std::exception& failure) {
        return QString::fromUtf8(failure.what());
    }
    return "resolved";
}

} // namespace

// Two parameter sets share one post, and the answers are matched to them by position. The first
// result is a lone period object and the second an array of two, and both must come back as lists.
TEST(Statistics, TwoSetsGoOutInOneReadAndComeBackAsRecordsPerPeriodWithLocalPeriods)
{
    BackendServer server;
    auto* statistics = StartLoggedIn<StatisticMethods>(server);
    server.On("statistic/getStatistics",
              R"({"status":"OK","entries":[{"result":)" +
                  Period(0, Value("totalwins:default", 12, 3, R"([{"key":"m","value":"1"},{"key":"m","value":"2"}])") +
                                "," + Value("winstreak:default", 4, 0)) +
                  R"(},{"result":[)" + Period(2, Value("totalwins:blitz", 1, 1)) + "," +
                  Period(3, Value("totalwins:blitz", 2, 1)) + "]}]}");

    // Every field differs from the defaults used by the other set, so a value leaking from one
    // entry into the other would show in the `sent` lines.
    GetUserStatsParameters weekly;
    weekly.Suffix = StatisticSuffix::Create("blitz");
    weekly.AggregationPeriod = StatisticAggregationPeriod::Weekly;
    weekly.AggregationOffset = 2;
    weekly.TimeType = StatisticTimeType::StickyLocal;
    weekly.StatisticOwner = StatisticOwner::FromUserId(7);
    CapturedLog log;
    const auto lists = Await(statistics->GetUserStatistics<PlayerStats>({GetUserStatsParameters(), weekly}));

    const QList<Posted> posts = server.PostsTo("statistic/getStatistics");
    ASSERT_EQ(posts.size(), 1);
    const Json& entries = Member(*posts[0].payload, "entries");
    QStringList sent;
    json::ForEachElement(entries, [&](const Json& entry) {
        // Each entry is flattened into one line of text, so a single comparison covers order,
        // count and content.
        sent.append(Format("{0} {1} {2} {3} {4}", json::AsText(Member(entry, "aggregation")),
                           json::AsInteger(Member(entry, "aggregationOffset")), json::AsText(Member(entry, "timeType")),
                           json::AsText(Member(entry, "ownerId")), Texts(Member(entry, "statisticNames")).join(',')));
    });
    // The two spaces after "utc" are an empty owner id: the default parameters name no owner.
    EXPECT_EQ(sent, QStringList({"all_time 0 utc  totalwins:default,winstreak:default",
                                 "weekly 2 sticky_local 7 totalwins:blitz,winstreak:blitz"}));

    ASSERT_EQ(lists.size(), 2);
    ASSERT_EQ(lists[0].size(), 1);
    ASSERT_EQ(lists[1].size(), 2);
    const PlayerStats& allTime = lists[0][0];
    EXPECT_EQ(allTime.Suffix, "default");
    EXPECT_EQ(allTime.From.Kind(), DateTimeKind::Local);
    // Compared in universal time so that the check holds in whatever time zone the test runs; only
    // the kind tells that the period was turned into local time.
    EXPECT_EQ(allTime.From.ToUniversalTime(), DateTime::FromUnixMilliseconds(Morning));
    EXPECT_EQ(allTime.Wins.Value, 12);
    EXPECT_EQ(allTime.Wins.Updates, 3);
    EXPECT_FALSE(allTime.Wins.Null);
    // Unlike the period bounds, the time of the last update stays in UTC.
    EXPECT_EQ(allTime.Wins.LastUpdate.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(*allTime.Wins.Metadata->find("m"), "2"); // the later pair wins
    // The implementations are told apart by address, so this asks for the very object, not an
    // equal one.
    EXPECT_EQ(allTime.Wins.AggregateTypeImpl, &StatisticAggregateTypeImpl::Add);
    // Never updated: the server's value, but null, so that adding replaces it.
    EXPECT_EQ(allTime.Streak.Value, 4);
    EXPECT_TRUE(allTime.Streak.Null);
    // The null 4 contributes nothing: the result is the 2 alone.
    EXPECT_EQ((allTime.Streak + StatisticEntry::Create(2)).Value, 2);
    // Periods keep the server's order, so index 1 below is the period with offset 3 and value 2.
    EXPECT_EQ(lists[1][0].Offset, 2);
    EXPECT_EQ(lists[1][1].Wins.Value, 2);
    // The weekly answer left out the streak.
    EXPECT_TRUE(lists[1][1].Streak.Null);
    // A statistic the answer left out still gets an entry: null, dated to the start of the epoch
    // and marked UTC, with the log line below as the only notice.
    EXPECT_EQ(lists[1][1].Streak.LastUpdate, DateTime(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_TRUE(log.Contains("could not get statistic winstreak:blitz, this should not happen"));
}

// Covers two kinds of failure that reach the caller differently: a bad answer rejects the promise,
// while bad parameters throw from the call itself.
TEST(Statistics, ReadsFailWhenTheAnswerHasTooFewEntriesAndRivalriesNeedARival)
{
    BackendServer server;
    auto* statistics = StartLoggedIn<StatisticMethods>(server);
    // One set was asked for and no entry comes back, so there is nothing to pair it with.
    server.On("statistic/getStatistics", QByteArray(R"({"status":"OK","entries":[]})"));
    EXPECT_NE(Failure(statistics->GetUserStatistics<PlayerStats>(GetUserStatsParameters())), "resolved");

    GetUserStatsParameters noRival;
    noRival.StatisticOwner = StatisticOwner::FromUserId(7);
    // The exception is expected before any promise is returned, hence the plain `try` without
    // waiting; reaching `ADD_FAILURE` means that the call went through.
    try {
        statistics->GetUserStatistics<RivalStats>(noRival);
        ADD_FAILURE() << "a rivalry read without a rival";
    } catch (const Exception& failure) {
        EXPECT_EQ(failure.Message(), "rival definitions found, but no rival statistic owner is set on parameters");
    }
    // Gives a wrongly queued request time to reach the server. The count of 1 is the earlier read
    // with the empty answer.
    RunFrames(5);
    EXPECT_EQ(server.PostsTo("statistic/getStatistics").size(), 1);

    // `Period` writes an empty `"entries":[]`, which is swapped here for `rivalryEntries` holding
    // a single value. That value, like the outer `entries`, is a lone object where a list could
    // stand, and must be read all the same.
    server.On("statistic/getStatistics",
              R"({"status":"OK","entries":{"result":)" +
                  Period(0, QByteArray())
                      .replace(R"("entries":[])", R"("rivalryEntries":)" + Value("rivalwins:default", 3, 2)) +
                  "}}");
    // The same parameters now pass the check; the rival's id 8 travels as `rivalId`, apart from
    // the owner's 7.
    noRival.Rival = StatisticOwner::FromUserId(8);
    const auto rivalry = Await(statistics->GetUserStatistics<RivalStats>(noRival));
    const Posted read = server.PostsTo("statistic/getStatistics").last();
    const Json& sent = Member(*read.payload, "entries");
    json::ForEachElement(sent, [&](const Json& entry) {
        EXPECT_EQ(Texts(Member(entry, "rivalryStatisticNames")), QStringList({"rivalwins:default"}));
        EXPECT_EQ(json::AsText(Member(entry, "rivalId")), "8");
    });
    ASSERT_EQ(rivalry.size(), 1);
    EXPECT_EQ(rivalry[0].WinsAgainst.Value, 3);
}

// Follows one change from the record to the post, and the extra read from the post back to a
// `PlayerStats` pair.
TEST(Statistics, ACommitSendsOnlyTheChangedStatisticsAndTheBeforeAndAfterComeInUtc)
{
    BackendServer server;
    auto* statistics = StartLoggedIn<StatisticMethods>(server);
    // The "before" period has no streak and the "after" period has both, as when the first win of
    // a streak has just been counted.
    server.On("statistic/updateStatistics",
              R"({"status":"OK","getUpdatedStatisticResponses":[{"before":)" +
                  Period(0, Value("totalwins:blitz", 4, 4)) + R"(,"after":)" +
                  Period(0, Value("totalwins:blitz", 5, 5) + "," + Value("winstreak:blitz", 1, 1)) + "}]}");

    UpdateStatisticsParameters parameters;
    parameters.Suffix = StatisticSuffix::Create("blitz");
    parameters.StatisticOwner = StatisticOwner::FromUserId(7);
    auto transaction = statistics->CreateNewStatisticTransaction<MatchEnd>(parameters);
    MatchEnd& changes = transaction.GetStatTransaction();
    EXPECT_TRUE(changes.Wins.Null);
    // The entry starts null, so null plus one gives 1. That is the amount to add, not the new
    // total: the server's own figures go from 4 to 5. Being no longer null is what puts `Wins`
    // into the commit, while the untouched `Streak` and `BestScore` stay out.
    changes.Wins = changes.Wins + StatisticEntry::CreateOne(std::make_shared<StatisticMetadata>(
                                      StatisticMetadata{{"mode", "blitz"}, {"board", "7"}}));
    // No suffix is set here, yet the names asked for end in ":blitz": the suffix comes from the
    // transaction.
    UpdateGetRequestParameters asked;
    asked.StatisticOwner = StatisticOwner::FromUserId(7);
    // Must come before `Commit`, because the request travels in the same post. Its promise is
    // settled from the commit's answer, so it is awaited only after the commit.
    const auto beforeAndAfter = transaction.AddRequest<PlayerStats>(asked);
    Await(transaction.Commit());

    const Posted posted = server.PostsTo("statistic/updateStatistics").first();
    const Json& sent = *posted.payload;
    QStringList updates;
    json::ForEachElement(Member(sent, "statisticUpdates"), [&](const Json& update) {
        QStringList metadata;
        json::ForEachElement(Member(update, "metadata"), [&](const Json& pair) {
            metadata.append(json::AsText(Member(pair, "key")) + "=" + json::AsText(Member(pair, "value")));
        });
        updates.append(Format("{0} {1} {2}:{3} {4}", json::AsText(Member(update, "name")),
                              json::AsInteger(Member(update, "value")), json::AsText(Member(update, "ownerType")),
                              json::AsText(Member(update, "ownerId")), metadata.join(';')));
    });
    // The metadata pairs keep the order in which they were written, mode before board, rather than
    // being sorted.
    EXPECT_EQ(updates, QStringList({"totalwins:blitz 1 user:7 mode=blitz;board=7"}));
    QStringList asks;
    json::ForEachElement(Member(sent, "getUpdatedStatisticRequests"), [&](const Json& request) {
        asks.append(json::AsText(Member(request, "aggregation")) + " " + json::AsText(Member(request, "timeType")) +
                    " " + Texts(Member(request, "statisticNames")).join(','));
    });
    EXPECT_EQ(asks, QStringList({"all_time utc totalwins:blitz,winstreak:blitz"}));

    const UpdateGetResponse<PlayerStats> answer = Await(beforeAndAfter);
    EXPECT_EQ(answer.Before.Wins.Value, 4);
    EXPECT_EQ(answer.After.Wins.Value, 5);
    EXPECT_EQ(answer.After.Streak.Value, 1);
    // Here the bounds are in UTC, whereas `GetUserStatistics` gives them in local time; code that
    // handles both has to look at the kind.
    EXPECT_EQ(answer.After.From.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(answer.After.From, DateTime::FromUnixMilliseconds(Morning));
    EXPECT_EQ(answer.After.Offset, 0);

    // Nothing changed: the request still goes, with no updates.
    auto untouched = statistics->CreateNewStatisticTransaction<MatchEnd>();
    // This answer has no `getUpdatedStatisticResponses`, which is enough for a commit that had no
    // requests added.
    server.On("statistic/updateStatistics", QByteArray(R"({"status":"OK"})"));
    Await(untouched.Commit());
    const Posted emptyPost = server.PostsTo("statistic/updateStatistics").last();
    const Json& empty = *emptyPost.payload;
    EXPECT_TRUE(Texts(Member(empty, "statisticUpdates")).isEmpty());
}

// A commit and the requests added to it fail together, so a caller waiting on one of them is never
// left pending.
TEST(Statistics, AMissingAnswerOrAFailedUpdateRejectsTheCommitAndEveryRequestAdded)
{
    BackendServer server;
    auto* statistics = StartLoggedIn<StatisticMethods>(server);
    // One before-and-after pair is scripted although two requests follow.
    server.On("statistic/updateStatistics", R"({"status":"OK","getUpdatedStatisticResponses":[{"before":)" +
                                                Period(0, "") + R"(,"after":)" + Period(0, "") + "}]}");
    auto transaction = statistics->CreateNewStatisticTransaction<MatchEnd>();
    transaction.GetStatTransaction().BestScore =
        transaction.GetStatTransaction().BestScore + StatisticEntry::Create(88);
    const auto first = transaction.AddRequest<PlayerStats>({});
    const auto second = transaction.AddRequest<PlayerStats>({});
    CapturedLog log;
    const Promise<> commit = transaction.Commit();
    // The pairing is refused as a whole: `first` is rejected too, even though the one response
    // could have served it.
    EXPECT_EQ(Failure(commit), "server returned 1 responses but 2 requests was made");
    EXPECT_TRUE(log.Contains("server returned 1 responses but 2 requests was made"));
    EXPECT_TRUE(first.IsRejected());
    EXPECT_TRUE(second.IsRejected());

    server.Refuse("statistic/updateStatistics", "internal error");
    auto refused = statistics->CreateNewStatisticTransaction<MatchEnd>();
    const auto asked = refused.AddRequest<PlayerStats>({});
    const Promise<> failed = refused.Commit();
    // Called only to run frames until the commit has settled; the kind of failure is looked at
    // below through the exception itself.
    Failure(failed);
    EXPECT_TRUE(asked.IsRejected());
    try {
        failed.Value();
    } catch (const CorvaneRequestException& failure) {
        // The server's own error text survives inside the typed exception, so callers can branch
        // on it.
        EXPECT_TRUE(failure.IsServerError("internal error"));
    }

    // A rivalry statistic needs a rival before anything is queued.
    UpdateStatisticsParameters ownerOnly;
    ownerOnly.StatisticOwner = StatisticOwner::FromUserId(7);
    auto rivalry = statistics->CreateNewStatisticTransaction<RivalryEnd>(ownerOnly);
    // Earlier commits in this test have already posted, so the count is compared with this
    // starting point and not with zero.
    const qsizetype sent = server.PostsTo("statistic/updateStatistics").size();
    // No statistic was changed, and it still throws: the rival check looks at what the record
    // declares, not at what the commit would send. It throws at once instead of giving a rejected
    // promise.
    EXPECT_THROW(rivalry.Commit(), Exception);
    EXPECT_THROW(rivalry.AddRequest<RivalStats>({}), Exception);
    RunFrames(5);
    EXPECT_EQ(server.PostsTo("statistic/updateStatistics").size(), sent);
}

// Statistics are named directly here, so nothing tells the client how they aggregate, and results
// come as maps from name to entry.
TEST(Statistics, TheOlderInterfaceReadsByNameInBatchesAndUpdatesWithoutWaiting)
{
    BackendServer server;
    auto* statistics = StartLoggedIn<StatisticMethods>(server);
    // The first result holds one period as a lone object and the second is an empty list, one for
    // each set in the batch below.
    server.On("statistic/getStatistics", R"({"status":"OK","entries":[{"result":)" +
                                             Period(1, Value("coins:default", 30, 2)) + R"(},{"result":[]}]})");

    UserStatisticsParametersInBatch mine;
    mine.StatisticNames = {StatisticName::FromName("coins")};
    mine.UserId = 7;
    Promise<QList<StatisticGetResponse>> handed;
    // The action is handed its promise during the call, before an answer exists, which is why
    // `handed` is still pending right after it. The captured variable has to outlive the call.
    mine.ResultAction = [&](Promise<QList<StatisticGetResponse>> promise) { handed = promise; };
    UserStatisticsParametersInBatch theirs;
    const auto batch = statistics->GetUserStatisticsBatch({mine, theirs});
    EXPECT_TRUE(handed.IsPending());
    const auto lists = Await(batch);
    ASSERT_TRUE(handed.IsResolved());
    ASSERT_EQ(handed.Value().size(), 1);
    const StatisticGetResponse period = handed.Value()[0];
    EXPECT_EQ(period.Offset, 1);
    // Local time, in spite of the field's name.
    EXPECT_EQ(period.UtcFrom.Kind(), DateTimeKind::Local);
    // A bare name stands for the default suffix: "coins" finds the entry that the server calls
    // "coins:default".
    const StatisticEntry coins = period.Entries.value(StatisticName::FromName("coins"));
    EXPECT_EQ(coins.Value, 30);
    // No declaration, hence no aggregate implementation; an entry read this way carries a null
    // pointer there.
    EXPECT_EQ(coins.AggregateTypeImpl, nullptr);
    EXPECT_TRUE(lists[1].isEmpty());
    const Posted read = server.PostsTo("statistic/getStatistics").first();
    const Json& sent = Member(*read.payload, "entries");
    QStringList owners;
    json::ForEachElement(sent, [&](const Json& entry) {
        owners.append(json::AsText(Member(entry, "ownerId")) + " " + json::AsText(Member(entry, "timeType")));
    });
    // The second line begins with a space because `theirs` sets no user id. The time type is
    // sticky_local here without being asked for, while the declared reads default to utc.
    EXPECT_EQ(owners, QStringList({"7 sticky_local", " sticky_local"}));

    // An answer of another length, or a name given twice, fails the read.
    server.On("statistic/getStatistics", R"({"status":"OK","entries":[{"result":[]}]})");
    Promise<QList<StatisticGetResponse>> orphan;
    // Every batch call hands out new promises, so the action is replaced to keep this failing one
    // apart from the resolved one above.
    mine.ResultAction = [&](Promise<QList<StatisticGetResponse>> promise) { orphan = promise; };
    EXPECT_EQ(Failure(statistics->GetUserStatisticsBatch({mine, theirs})),
              "promises and result list does not match, server error?");
    EXPECT_TRUE(orphan.IsRejected());
    // The same name twice in one period leaves no single entry for the map.
    server.On("statistic/getStatistics", R"({"status":"OK","entries":[{"result":)" +
                                             Period(0, Value("coins", 1, 1) + "," + Value("coins", 2, 1)) + "}]}");
    EXPECT_NE(Failure(statistics->GetUserStatistics(UserStatisticsParameters(mine))), "resolved");

    {
        CapturedLog log;
        // An empty batch is answered with an empty list and a log line, not with a failure.
        EXPECT_TRUE(Await(statistics->GetUserStatisticsBatch({})).isEmpty());
        EXPECT_TRUE(log.Contains("got GetUserStatisticsBatch call with no GetUserStatisticsParameters"));
    }

    server.On("statistic/updateStatistics", QByteArray(R"({"status":"OK"})"));
    statistics->UpdateMyStatistics({{StatisticName::FromName("coins"), 5, nullptr}});
    // Nothing is awaited from the update call, so the test runs frames until the post shows up.
    ASSERT_TRUE(RunUntil([&] { return !server.PostsTo("statistic/updateStatistics").isEmpty(); }));
    const Posted updatePost = server.PostsTo("statistic/updateStatistics").first();
    const Json& update = *updatePost.payload;
    json::ForEachElement(Member(update, "statisticUpdates"), [](const Json& entry) {
        // The default suffix is written out on the wire even though the caller gave the bare name.
        EXPECT_EQ(json::AsText(Member(entry, "name")), "coins:default");
        EXPECT_EQ(json::AsInteger(Member(entry, "value")), 5);
    });
}
