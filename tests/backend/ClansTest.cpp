/*
 * Runs the clan module of a logged-in player 7 against scripted server answers. The helpers build
 * clan and user answers and turn posted actions into short texts, so a test can compare what was
 * sent as well as what the module then holds. Covered are refreshing with and without a cached
 * clan, a leader's membership requests, joining and leaving, the wire form of actions, and
 * searches. Each test that talks to the server sets a route before the call that needs it, and
 * often replaces it to play the next answer.
 */
#include "LoggedInModule.h"
#include "backend/extras/ClanMethods.h"

using namespace CorvaneApi::Clans;

namespace {

/// Clan 77 led by `leader`, with player 7 and player 8, and the pending requests of these requestees.
QByteArray ClanAnswer(qint64 leader, const QList<int>& requestees = {}, const char* status = "OK")
{
    // Each request is JSON text inside a JSON string, hence the escaped quotes: 20 becomes
    // "{\"requestee\":20,\"note\":\"hi\"}". No requestees give an empty list.
    QStringList requests;
    for (int requestee : requestees)
        requests.append(QString(R"("{\"requestee\":%1,\"note\":\"hi\"}")").arg(requestee));
    // Both dictionaries are also strings that hold JSON, so the module has to parse them a second
    // time to find level 3 or the motto. The cache key and timestamp are the ones a later refresh
    // is expected to send back.
    return QString(R"({"status":"%1","cacheKey":"clan_77","cacheTimestamp":"ts-1","clan":{"clanId":77,"name":"Owls",)"
                   R"("members":[{"userId":7},{"userId":8}],"leader":%2,"publicDictionary":"{\"level\":3}",)"
                   R"("clanDictionary":"{\"motto\":\"hoot\"}","nonMemberActionList":[%3]}})")
        .arg(status)
        .arg(leader)
        .arg(requests.join(','))
        .toUtf8();
}

// One arg() call fills both places marked %1, so id 8 becomes user 8 named "player8". The users
// keep the order of the ids.
QByteArray Users(const QList<int>& ids)
{
    QStringList users;
    for (int id : ids)
        users.append(QString(R"({"userId":%1,"username":"player%1"})").arg(id));
    return (R"({"status":"OK","user":[)" + users.join(',') + "]}").toUtf8();
}

// Writes each action as its id with the argument in brackets, such as "ChatMessageSend(hello)", in
// the order sent. Comparing the full list also catches an action too many.
QStringList ActionIds(const Posted& posted)
{
    QStringList ids;
    json::ForEachElement(Member(*posted.payload, "actionInvocations"), [&](const Json& invocation) {
        ids.append(json::AsText(Member(Member(invocation, "action"), "actionId")) + "(" +
                   json::AsText(Member(invocation, "argument")) + ")");
    });
    return ids;
}

/// The clan module of a logged-in player, once the templates the login asked for have come.
ClanMethods* StartClans(BackendServer& server)
{
    // The route must exist before the login, which sends this request. The templates come as a
    // single object, not an array, and the module is expected to read that as a list of one.
    server.On("clan/listClanTemplates", QByteArray(R"({"status":"OK","templates":{"templateId":4}})"));
    auto* clans = StartLoggedIn<ClanMethods>(server);
    Require(RunUntil([&] { return clans->GetClanTemplates().size() == 1; }), "The clan templates never came");
    return clans;
}

} // namespace

TEST(Clans, ARefreshTakesTheClanAndAnUnchangedAnswerIsServedFromTheCache)
{
    BackendServer server;
    auto* clans = StartClans(server);
    // Keeps the clan id from each refresh event, so the end of the test can check how often it was
    // raised as well as for which clan.
    QList<qint64> refreshed;
    QObject listener;
    clans->OnClanRefreshedEvent.Subscribe(
        &listener, [&](const std::shared_ptr<ClanResult>& result) { refreshed.append(result->Clan->ClanIdentifier); });

    server.On("clan/refresh", ClanAnswer(8));
    // RefreshClan asks about the clan set here, so the id has to come first.
    clans->SetClanId(ClanId(77));
    Await(clans->RefreshClan());
    ASSERT_NE(clans->GetClan(), nullptr);
    EXPECT_EQ(clans->GetClan()->Name, "Owls");
    // The answer names player 8 as leader, and the logged-in player is 7.
    EXPECT_FALSE(clans->IsClanLeader());
    EXPECT_TRUE(clans->IsUserInMyClan(8));
    EXPECT_EQ(clans->GetPublicDictionary().GetValue("level"), JsonValue::Parse("3"));
    EXPECT_EQ(clans->GetClanDictionary().GetValue("motto"), JsonValue::Parse("\"hoot\""));
    // A key that isn't in the dictionary throws; it doesn't come back as an empty value.
    EXPECT_THROW(clans->GetClanDictionary().GetValue("banner"), Exception);

    // After a restart the cached clan is there before the server answers "unchanged".
    clans->SetClanId(ClanId(0));
    EXPECT_EQ(clans->GetClan(), nullptr);
    // Setting the id to 0 dropped the clan from memory only. The cached copy is still there, and
    // this call brings it back without asking the server.
    clans->LoadClanFromCache(ClanId(77));
    ASSERT_NE(clans->GetClan(), nullptr);
    // An unchanged answer has a key but no clan, so the name checked below can only come from the
    // cache.
    server.On("clan/refresh", QByteArray(R"({"status":"CACHE_OK","cacheKey":"clan_77"})"));
    const auto unchanged = Await(clans->RefreshClan());
    EXPECT_EQ(unchanged->Clan->Name, "Owls");
    // The refresh sends the key and timestamp of the earlier answer, from which a server can tell
    // whether the client's copy is current.
    EXPECT_EQ(server.PostsTo("clan/refresh").last().Text("cacheKey"), "clan_77");
    EXPECT_EQ(server.PostsTo("clan/refresh").last().Text("cacheTimestamp"), "ts-1");
    // Both refreshes raised the event, the unchanged one too. Loading from the cache did not, or
    // there would be a third entry.
    EXPECT_EQ(refreshed, QList<qint64>({77, 77}));
}

TEST(Clans, AnUnchangedAnswerWithNothingCachedIsRejectedAndChangesNothing)
{
    BackendServer server;
    auto* clans = StartClans(server);
    int refreshed = 0;
    QObject listener;
    clans->OnClanRefreshedEvent.Subscribe(&listener, [&] { ++refreshed; });
    // No clan 91 was stored, so the key leads to nothing.
    server.On("clan/refresh", QByteArray(R"({"status":"CACHE_OK","cacheKey":"clan_91"})"));
    clans->SetClanId(ClanId(91));
    const auto refresh = clans->RefreshClan();
    // Waits for the promise to settle without asking for its value, because a rejection is the
    // expected outcome.
    ASSERT_TRUE(RunUntil([&] { return !refresh.IsPending(); }));
    EXPECT_TRUE(refresh.IsRejected());
    EXPECT_EQ(clans->GetClan(), nullptr);
    EXPECT_EQ(refreshed, 0);

    // Execute follows the same rule: an unchanged answer with no cached clan behind it is rejected
    // and leaves the module without a clan.
    server.On("clan/execute", QByteArray(R"({"status":"CACHE_OK","cacheKey":""})"));
    const auto executed = clans->Execute({std::make_shared<ChatMessageSend>("hello")});
    ASSERT_TRUE(RunUntil([&] { return !executed.IsPending(); }));
    EXPECT_TRUE(executed.IsRejected());
    EXPECT_EQ(clans->GetClan(), nullptr);
}

TEST(Clans, ALeaderReadsTheRequestingUsersOnlyWhenThePendingRequestsChange)
{
    BackendServer server;
    // Answers with just the users asked for, in the order asked, so the order of the users shows
    // the order of the ids in the request.
    server.On("user/readUsers", [](const Posted& posted) {
        QList<int> ids;
        json::ForEachElement(Member(*posted.payload, "userIds"),
                             [&](const Json& id) { ids.append(json::AsText(id).toInt()); });
        return FakeServer::Reply(posted, Users(ids));
    });
    auto* clans = StartClans(server);
    clans->SetClanId(ClanId(77));
    server.On("clan/refresh", ClanAnswer(7, {20, 21}));
    Await(clans->RefreshClan());
    ASSERT_TRUE(clans->IsClanLeader());
    // The refresh only starts the reading of the users, so they may arrive after its promise has
    // settled.
    ASSERT_TRUE(RunUntil([&] { return clans->GetMembershipRequestUsers().size() == 2; }));
    EXPECT_EQ(clans->GetRequests().size(), 2);

    server.On("clan/refresh", ClanAnswer(7, {20, 21}, "OK"));
    Await(clans->RefreshClan());
    // Gives an unwanted second read time to show up before the posts are counted.
    RunFrames(5);
    EXPECT_EQ(server.PostsTo("user/readUsers").size(), 1);

    // The same two requestees in reverse order count as a change: the users are read again and 21
    // comes first.
    server.On("clan/refresh", ClanAnswer(7, {21, 20}));
    Await(clans->RefreshClan());
    ASSERT_TRUE(RunUntil([&] { return clans->GetMembershipRequestUsers().first().userId == 21; }));
    EXPECT_EQ(server.PostsTo("user/readUsers").size(), 2);

    // Takes away the request and its user together, so the two lists stay the same length.
    clans->RemoveMembershipRequest(21);
    RunFrames(5);
    EXPECT_EQ(clans->GetRequests().size(), 1);
    EXPECT_EQ(clans->GetMembershipRequestUsers().size(), 1);

    // The members are read once; asking again without refreshing sends nothing.
    const auto members = Await(clans->ReadClanMembers(false));
    // The first read gives the clan's two members, 7 and 8. With true, the second call settles
    // with no value and posts nothing, so a caller must be ready for an empty result.
    ASSERT_TRUE(members.has_value());
    EXPECT_EQ(members->size(), 2);
    EXPECT_EQ(clans->GetUserInClan(8)->username, "player8");
    const qsizetype reads = server.PostsTo("user/readUsers").size();
    EXPECT_FALSE(Await(clans->ReadClanMembers(true)).has_value());
    EXPECT_EQ(server.PostsTo("user/readUsers").size(), reads);

    // The answer still holds the clan, so it is the leaving itself that must clear it. The member
    // list is then empty, not null.
    server.On("clan/execute", ClanAnswer(7));
    Await(clans->Leave());
    EXPECT_EQ(clans->GetClan(), nullptr);
    EXPECT_TRUE(clans->GetMembers()->isEmpty());
    EXPECT_EQ(ActionIds(server.PostsTo("clan/execute").last()), QStringList({"MembershipLeave()"}));
}

TEST(Clans, JoiningAClanOfOnesOwnSendsNothingAndOtherwiseAsksTheServer)
{
    BackendServer server;
    auto* clans = StartClans(server);
    // Parsed from the same answer the server would give, so player 7 is among its members. That is
    // what makes this clan the player's own.
    const Clan mine = *FromJson<ClanResult>(ClanAnswer(8)).Clan;
    const auto joined = Await(clans->JoinRequest(mine));
    EXPECT_EQ(joined->Clan->ClanIdentifier, 77);
    EXPECT_TRUE(clans->IsMyClan(mine));
    // The promise was settled with the given clan alone; no action was posted.
    EXPECT_TRUE(server.PostsTo("clan/execute").isEmpty());

    Clan other;
    // This clan has an id but no members, so the player isn't in it and the request has to go to
    // the server.
    other.ClanIdentifier = 5;
    server.On("clan/execute", ClanAnswer(8));
    Await(clans->JoinRequest(other, {std::make_shared<ChatMessageSend>("let me in")}));
    // The membership request comes first, and the caller's own actions follow in the same post.
    EXPECT_EQ(ActionIds(server.PostsTo("clan/execute").last()),
              QStringList({"MembershipRequest()", "ChatMessageSend(let me in)"}));
    // The post names the clan being joined, not the clan 77 in the answer.
    EXPECT_EQ(json::AsInteger(Member(*server.PostsTo("clan/execute").last().payload, "clanId")), 5);
    Await(clans->Join(other));
    // Joining directly sends a different action from asking to join.
    EXPECT_EQ(ActionIds(server.PostsTo("clan/execute").last()), QStringList({"MembershipMaxMembersLimit()"}));
    Await(clans->CancelJoinRequest(ClanId(5), R"({"requestee":7})"));
    // The request text is passed on unchanged as the argument.
    EXPECT_EQ(ActionIds(server.PostsTo("clan/execute").last()),
              QStringList({R"(MembershipRequestCancel({"requestee":7}))"}));
}

TEST(Clans, ActionsCarryTheirOwnNamesAndArguments)
{
    // Arguments are compared as text, so the order and spelling of the JSON keys count: the
    // reaction uses "senderUserId", the promotion just "id". A plain message such as "please" is
    // sent without JSON quotes.
    const struct {
        std::shared_ptr<const IActionInvocationConvertable> action;
        QString id, argument;
    } cases[] = {
        {std::make_shared<ChatMessageReaction>(1000, 8, "owl"), "ChatMessageReaction",
         R"({"messageTimeStamp":1000,"senderUserId":8,"emojiId":"owl"})"},
        {std::make_shared<ChatMessageRemove>(1000, 8), "ChatMessageRemove",
         R"({"messageTimeStamp":1000,"senderUserId":8})"},
        {std::make_shared<ModeratorPromote>(8), "ModeratorPromote", R"({"id":8})"},
        {std::make_shared<PublicDictionaryUpdateAdditive>(ClanDictionaryValues{{"level", JsonValue::Parse("4")}}),
         "PublicDictionaryUpdateAdditive", R"({"level":4})"},
        {std::make_shared<MembershipRequest>("please"), "MembershipRequest", "please"},
    };
    // Converts through the shared interface, the same for all action types in the table.
    for (const auto& each : cases) {
        const auto invocation = each.action->Convert();
        EXPECT_EQ(invocation.Action->ActionId, each.id);
        EXPECT_EQ(invocation.Argument, each.argument) << each.id;
    }
}

TEST(Clans, SearchesUseTheTemplatesSearchParametersAndRefuseUnknownOnes)
{
    BackendServer server;
    // The result is one object instead of an array and must still be read as a list with one clan.
    server.On("clan/search", QByteArray(R"({"status":"OK","result":{"clanId":3,"name":"Larks"}})"));
    auto* clans = StartClans(server);
    ClanTemplate owls = FromJson<ClanTemplate>(
        R"({"templateId":4,"searchParameters":[{"gamePropertyName":"level","searchParam":{"searchParameter":"p1"}}]})");
    // The template links the game's name "level" to the server's name "p1". It has to be set
    // before searching, since the search looks its properties up there.
    clans->SetCurrentTemplate(owls);

    const auto found =
        Await(clans->Search(20, {{"level", ClanRequests::SearchOperator::GREATER_THAN, JsonValue::Parse("2")}}));
    ASSERT_EQ(found->Result.size(), 1);
    const Posted sent = server.PostsTo("clan/search").first();
    QStringList expressions;
    json::ForEachElement(Member(*sent.payload, "searchExpressions"), [&](const Json& expression) {
        expressions.append(json::AsText(Member(expression, "parameter")) + " " +
                           json::AsText(Member(expression, "operator")) + " " +
                           QString::number(json::AsInteger(Member(expression, "argument"))));
    });
    // The property name has been replaced, the operator is sent by name and the argument stays a
    // number.
    EXPECT_EQ(expressions, QStringList({"p1 GREATER_THAN 2"}));
    // A search by properties alone asks for clans with open seats only. The search by name below
    // includes full clans, so a clan can be found even if it has no room.
    EXPECT_TRUE(json::AsBool(Member(*sent.payload, "onlyClansWithOpenSeats")));
    Await(clans->Search("Larks", 20, {}));
    EXPECT_FALSE(json::AsBool(Member(*server.PostsTo("clan/search").last().payload, "onlyClansWithOpenSeats")));

    const auto unknown = clans->Search(20, {{"colour", ClanRequests::SearchOperator::EQUALS, JsonValue()}});
    // Already rejected when the call returns, as the template has no "colour"; there is no server
    // answer to wait for.
    EXPECT_TRUE(unknown.IsRejected());
    // 7 is cast to an operator the search doesn't support. The property is a known one, so only
    // the operator can be the cause of the rejection.
    const auto badOperator = clans->Search(20, {{"level", ClanRequests::SearchOperator(7), JsonValue()}});
    EXPECT_TRUE(badOperator.IsRejected());
    try {
        // Asking a rejected promise for its value throws the failure, which gives access to the
        // message.
        badOperator.Value();
    } catch (const Exception& failure) {
        EXPECT_EQ(failure.Message(), "Operator 7 not supported");
    }
    RunFrames(5);
    // Only the two valid searches were posted, even after a few more frames.
    EXPECT_EQ(server.PostsTo("clan/search").size(), 2);
}
