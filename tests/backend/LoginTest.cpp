/*
 * Drives the start-up login of the Corvane facade against a scripted BackendServer and checks the
 * requests it posts and the player data it keeps. Most tests script the answers, store an account
 * if they need one, and only then call Corvane::Instance(), waiting with RunUntil for a request or
 * a state to appear. A stored account leads straight to user/login. Without one the device is
 * identified, and the number of users in the answer decides what follows: one is logged in,
 * several are offered to the game, none calls for a registration. The last test drives UserMethods
 * through a ModuleFixture instead.
 */
#include "backend/BackendServer.h"
#include "backend/Corvane.h"
#include "backend/EventMethods.h"
#include "backend/UserMethods.h"
#include "connector/wire/records/requests/game/RequestRegisterEvents.h"
#include "support/Testing.h"

namespace {

// Makes the player the only entry of the answered users list, where an entry holds its player
// under "user". The text is spliced in as it stands, so it must be a complete JSON object.
QByteArray Identified(const QByteArray& player)
{
    return R"({"status":"OK","users":[{"user":)" + player + "}]}";
}

/// A stored account, as an earlier run left it.
void StoreAccount(qint64 userId, const QString& username)
{
    // Tests call this after building the server and before the first Corvane::Instance(), so that
    // the account is already there when the facade starts.
    CorePlayerPersistedData stored;
    SessionUser user;
    user.userId = userId;
    user.username = username;
    // Follows the pattern of the scripted players, where auto_k3 comes with the password
    // hash-auto_k3.
    user.password = "hash-" + username;
    stored.Set(user);
}

// Reads the event names in the order they were posted. The body must carry an "events" array,
// because the result of Find is dereferenced directly.
QStringList Events(const Posted& posted)
{
    QStringList events;
    json::ForEachElement(*json::Find(*posted.payload, "events"),
                         [&](const Json& event) { events.append(json::AsText(event)); });
    return events;
}

// Tests with a successful login script this answer, because the login is followed by a fetch of
// game/common/settings.
const QByteArray NoSettings = R"({"status":"OK","timestamp":5})";

} // namespace

TEST(Login, AFirstStartIdentifiesTheDeviceLogsInWithTheAnsweredAccountAndFetchesTheSettings)
{
    BackendServer server;
    server.On("user/identify", Identified(BackendServer::Player(7, "auto_k3")));
    server.On("user/login", BackendServer::Player(7, "auto_k3"));
    server.On("game/common/settings", NoSettings);

    Corvane* corvane = Corvane::Instance();
    // The settings are fetched after the login, so once this path appears the identify and login
    // posts can be examined too.
    ASSERT_TRUE(RunUntil([&] { return server.Paths().contains("game/common/settings"); }));

    // Only the first two paths have a fixed place. Commerce requests run on their own queue and
    // may fall before or after the settings, so the others are looked up with contains.
    EXPECT_EQ(server.Paths().mid(0, 2), QStringList({"user/identify", "user/login"}));
    // The login also fetches the catalogue and the balances, on the commerce queue.
    EXPECT_TRUE(server.Paths().contains("commerce/readDetails"));
    const Posted identify = server.PostsTo("user/identify").first();
    EXPECT_EQ(identify.Text("deviceId"), "device-1");
    // The post is held in a local because the reference below points into its payload and is read
    // by the next checks.
    const Posted loginPost = server.PostsTo("user/login").first();
    const Json& login = *loginPost.payload;
    // No account was stored, so both credentials can only come from the identify answer.
    EXPECT_EQ(json::AsText(*json::Find(*json::Find(login, "user"), "username")), "auto_k3");
    EXPECT_EQ(json::AsText(*json::Find(*json::Find(login, "user"), "password")), "hash-auto_k3");
    EXPECT_TRUE(corvane->IsLoggedIn());
    EXPECT_EQ(corvane->QueueExecutor()->Session, "s-7");
    // The settings go out with the session of the login.
    EXPECT_EQ(server.PostsTo("game/common/settings").first().Text("session"), "s-7");
    // Production keeps the player's files straight in the "corvane" folder.
    EXPECT_TRUE(QFile::exists(Profile::Path("corvane/CorePlayerData")));
}

TEST(Login, ARestartLogsInWithoutIdentifyAndThenSendsTheRequestsStoredWhileTheServerWasDown)
{
    BackendServer server;
    StoreAccount(7, "auto_k3");
    {
        // The last run queued two stored events while the server was down.
        server.offline = true;
        // The earlier run writes to the folder that the facade reads later. The enclosing block
        // ends its executor and its store before the facade is started.
        const ConnectorSecrets secrets = TestSecrets();
        auto store = PersistenceFactory::Create(Corvane::PersistenceFolder(), secrets);
        QueueExecutor last(BackendServer::Url, secrets, store.get(), HttpExecutorFactory::Create());
        // Stored requests belong to a user id, so this must be the id of the stored account. The
        // session, in contrast, is meant to be outdated by the time the events are sent.
        last.UserId = 7;
        last.Session = "s-old";
        for (const QString& event : {"first", "second"}) {
            RequestRegisterEvents request;
            request.events = {event};
            last.QueueRequest(std::move(request));
        }
        last.Update();
        server.offline = false;
        // Drops whatever the earlier run posted, so that the paths checked below come from the
        // restart alone.
        server.http->posts.clear();
    }
    server.On("user/login", BackendServer::Player(7, "auto_k3"));
    server.On("game/common/settings", NoSettings);
    server.On("game/common/events", QByteArray(R"({"status":"OK"})"));

    Corvane* corvane = Corvane::Instance();
    EXPECT_EQ(corvane->QueueExecutor()->UserId, 7); // known before the login, without a session
    EXPECT_TRUE(corvane->QueueExecutor()->Session.isEmpty());
    // The two events were queued as two requests and are expected as two posts, not merged into
    // one.
    ASSERT_TRUE(RunUntil([&] { return server.PostsTo("game/common/events").size() == 2; }));

    // The login has to come first, because the stored events go out with the session it brings:
    // queued under s-old, they are posted with s-7.
    EXPECT_EQ(server.Paths().first(), "user/login");
    EXPECT_FALSE(server.Paths().contains("user/identify"));
    const QList<Posted> events = server.PostsTo("game/common/events");
    EXPECT_EQ(Events(events[0]), QStringList({"first"}));
    EXPECT_EQ(Events(events[1]), QStringList({"second"}));
    EXPECT_EQ(events[0].Text("session"), "s-7");
}

TEST(Login, WithNoAccountALateListenerHearsTheRegistrationOnceAndTheGuestAccountLogsIn)
{
    BackendServer server;
    // An accepted answer with an empty list is not a failure: it means that the device has no
    // account, and a registration is required.
    server.On("user/identify", QByteArray(R"({"status":"OK","users":[]})"));
    server.On("user/autoRegister", BackendServer::Player(8, "auto_x9"));
    server.On("user/login", BackendServer::Player(8, "auto_x9"));
    server.On("game/common/settings", NoSettings);

    Corvane* corvane = Corvane::Instance();
    auto* user = corvane->Get<UserMethods>();
    // The requirement arises here while nobody listens. It is remembered as a flag, which lets the
    // listener below subscribe late.
    ASSERT_TRUE(RunUntil([&] { return user->RegistrationRequired(); }));

    int heard = 0;
    QObject game;
    // Subscribing calls the listener at once when the requirement is already pending: no frame
    // runs between this and the check that heard is 1, and by then the flag is cleared as well.
    user->OnRegistrationRequired().Subscribe(&game, [&] {
        ++heard;
        user->RequestAutoRegister(true);
    });
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(user->RegistrationRequired());
    ASSERT_TRUE(RunUntil([&] { return corvane->IsLoggedIn(); }));

    // Counted again after the login, since a repeated announcement during the registration would
    // have started a second one.
    EXPECT_EQ(heard, 1);
    const Posted registerPost = server.PostsTo("user/autoRegister").first();
    const Json& registered = *registerPost.payload;
    EXPECT_TRUE(json::AsBool(*json::Find(registered, "acceptedTerms")));
    EXPECT_EQ(json::AsText(*json::Find(*json::Find(registered, "user"), "deviceId")), "device-1");
    // The generated name is stored as the username, yet HasUsername stays false. In the renaming
    // test it is true once an answer has brought userNameForTag.
    EXPECT_TRUE(user->CorePlayerData().GetUsername().startsWith("auto_"));
    EXPECT_EQ(user->CorePlayerData().GetPassword(), "hash-auto_x9");
    EXPECT_FALSE(user->CorePlayerData().HasUsername());
}

TEST(Login, AWrongPasswordClearsTheAccountAndIdentifiesTheDeviceAgain)
{
    BackendServer server;
    // With an account stored, the start goes to user/login without identifying the device, so the
    // refusal hits the stored password.
    StoreAccount(7, "auto_k3");
    server.Refuse("user/login", "wrong password");
    // The empty list keeps the flow from logging in again, so the cleared account can still be
    // seen when the checks run.
    server.On("user/identify", QByteArray(R"({"status":"OK","users":[]})"));

    Corvane* corvane = Corvane::Instance();
    auto* user = corvane->Get<UserMethods>();
    int errors = 0;
    user->OnLoginError().Subscribe(corvane, [&] { ++errors; });
    ASSERT_TRUE(RunUntil([&] { return server.Paths().contains("user/identify"); }));

    EXPECT_EQ(errors, 1);
    // A cleared account reads as user id 0 with an empty username.
    EXPECT_EQ(user->CorePlayerData().GetUserId(), 0);
    EXPECT_TRUE(user->CorePlayerData().GetUsername().isEmpty());
    EXPECT_FALSE(corvane->IsLoggedIn());
}

TEST(Login, SeveralAccountsAskTheGameToChoose)
{
    BackendServer server;
    server.On("user/identify", R"({"status":"OK","users":[{"user":)" + BackendServer::Player(1, "auto_a") +
                                   R"(},{"user":)" + BackendServer::Player(2, "auto_b") + "}]}");
    Corvane* corvane = Corvane::Instance();
    auto* user = corvane->Get<UserMethods>();
    QList<SessionUserAndWallet> offered;
    // The offered list is copied out of the callback, and its becoming non-empty is what ends the
    // wait below.
    user->OnUserSelectionRequired().Subscribe(corvane, [&](const auto& users) { offered = users; });
    ASSERT_TRUE(RunUntil([&] { return !offered.isEmpty(); }));
    EXPECT_EQ(offered.size(), 2);
    // With two candidates no login may go out until the game has chosen one.
    EXPECT_FALSE(server.Paths().contains("user/login"));
}

TEST(Login, WipingTheFilesButNotTheDeviceIdGetsTheSameAccountBack)
{
    BackendServer server;
    // Answers by the posted id: any device other than device-1 gets an empty list, the login would
    // not happen and the wait below would fail.
    server.On("user/identify", [](const Posted& posted) {
        // The server finds the account by the device.
        return FakeServer::Reply(posted, posted.Text("deviceId") == "device-1"
                                             ? Identified(BackendServer::Player(7, "auto_k3"))
                                             : QByteArray(R"({"status":"OK","users":[]})"));
    });
    server.On("user/login", BackendServer::Player(7, "auto_k3"));
    server.On("game/common/settings", NoSettings);
    // No account is stored before this start, which is the state that wiped files leave behind.
    Corvane* corvane = Corvane::Instance();
    ASSERT_TRUE(RunUntil([&] { return corvane->IsLoggedIn(); }));
    EXPECT_EQ(corvane->Get<UserMethods>()->GetUserId(), 7);
}

TEST(Login, PushTokensAreRegisteredOnceEachAndUnregisteredAtLogout)
{
    BackendServer server;
    StoreAccount(7, "auto_k3");
    server.On("user/login", BackendServer::Player(7, "auto_k3"));
    server.On("game/common/settings", NoSettings);
    server.On("user/registerPushId", BackendServer::Player(7, "auto_k3"));
    server.On("user/unregisterPushId", BackendServer::Player(7, "auto_k3"));
    Corvane* corvane = Corvane::Instance();
    auto* user = corvane->Get<UserMethods>();
    ASSERT_TRUE(RunUntil([&] { return corvane->IsLoggedIn(); }));

    // The one token is posted under two names, deviceToken and firebaseToken, and is then kept in
    // the player record, from which the logout can tell that there is something to unregister.
    Await(user->RequestRegisterPushId("token-1"));
    const Posted pushPost = server.PostsTo("user/registerPushId").first();
    const Json& registered = *json::Find(*pushPost.payload, "user");
    EXPECT_EQ(json::AsText(*json::Find(registered, "deviceToken")), "token-1");
    EXPECT_EQ(json::AsText(*json::Find(registered, "firebaseToken")), "token-1");
    EXPECT_EQ(user->CorePlayerData().Get()->_deviceToken, "token-1");
    EXPECT_EQ(user->GetPushToken(), "token-1");

    bool loggedOut = false;
    corvane->Logout(false, false, false, false, [&] { loggedOut = true; });
    // The callback marks the end of the logout, so the unregister request must have been posted by
    // the time it has run.
    ASSERT_TRUE(RunUntil([&] { return loggedOut; }));
    EXPECT_EQ(server.PostsTo("user/unregisterPushId").size(), 1);
    EXPECT_FALSE(user->HasPushToken());
}

TEST(Login, RenamingStoresTheAnsweredNamesBlockingReplacesTheBlockedListAndAnswersKeepTheListsTheyLeaveOut)
{
    BackendServer server;
    StoreAccount(7, "auto_k3");
    // The third argument adds members to the answered player. This login fills the lists that the
    // later answers replace, leave out or empty.
    server.On("user/login", BackendServer::Player(7, "auto_k3", R"("blockedUsers":[3],"applications":[4],
        "abTests":[{"name":"shop","group":"B"}],"brisolTags":["payer"],"inventory":[{"name":"chest","count":1}])"));
    server.On("game/common/settings", NoSettings);
    server.On("user/updateUsername",
              BackendServer::Player(7, "auto_k3", R"("userNameForTag":"Wordsmith","userNameDigitTag":"0042")"));
    server.On("user/updateUser", BackendServer::Player(7, "auto_k3", R"("abTests":[],"inventory":[])"));
    server.On("user/blockUser", BackendServer::Player(7, "auto_k3", R"("blockedUsers":[3,9])"));
    server.On("user/unblockUser", QByteArray(R"({"status":"OK"})"));
    Corvane* corvane = Corvane::Instance();
    auto* user = corvane->Get<UserMethods>();
    ASSERT_TRUE(RunUntil([&] { return corvane->IsLoggedIn(); }));
    EXPECT_EQ(user->CorePlayerData().GetBlockedUsers(), QList<qint64>({3}));

    std::shared_ptr<CorePlayerData> renamed;
    user->OnUsernameUpdated().Subscribe(corvane, [&](const auto& record) { renamed = record; });
    Await(user->RequestUpdateUsername("Wordsmith"));
    ASSERT_TRUE(renamed);
    EXPECT_EQ(renamed->_usernameForTag, "Wordsmith");
    // The digit tag is handled as text, so 0042 keeps its leading zeros and becomes #0042.
    EXPECT_EQ(renamed->GetTag(), "#0042");
    EXPECT_TRUE(user->CorePlayerData().HasUsername());

    // The answer carries the whole list, not just the newly blocked player: the stored [3] is
    // replaced by [3, 9].
    Await(user->BlockUserRequest(9));
    EXPECT_EQ(user->CorePlayerData().GetBlockedUsers(), QList<qint64>({3, 9}));
    // An answer that leaves a list out keeps what is stored of it; an empty list clears it.
    EXPECT_TRUE(user->AbTestData().ContainsTest("shop", "B"));
    EXPECT_TRUE(user->SegmentationData().ContainsTag("payer"));
    EXPECT_EQ(user->InventoryData().GetItems().size(), 1);
    EXPECT_EQ(user->CorePlayerData().Get()->_applicationIds, QList<qint32>({4}));
    Await(user->UnblockUserRequest(9)); // an answer without the player stores nothing
    EXPECT_EQ(user->CorePlayerData().GetBlockedUsers(), QList<qint64>({3, 9}));
    // This answer has empty abTests and inventory but does not mention brisolTags, so the first
    // two are cleared while the tag payer stays.
    Await(user->RequestUpdateUser(JsonValue::Parse(R"({"userNameForTag":"Wordsmith"})")));
    EXPECT_FALSE(user->AbTestData().HasTests());
    EXPECT_TRUE(user->InventoryData().GetItems().isEmpty());
    EXPECT_TRUE(user->SegmentationData().ContainsTag("payer"));

    // A login refused for a wrong password forgets the account with every list it had.
    server.Refuse("user/login", "wrong password");
    server.On("user/identify", QByteArray(R"({"status":"OK","users":[]})"));
    (void)user->RequestLogin("auto_k3", "not the password");
    // The start used the stored account and did not identify the device, so this path can only
    // come from the refused login.
    ASSERT_TRUE(RunUntil([&] { return server.Paths().contains("user/identify"); }));
    EXPECT_EQ(user->CorePlayerData().GetUserId(), 0);
    EXPECT_FALSE(user->SegmentationData().ContainsTag("payer"));
    EXPECT_TRUE(user->CorePlayerData().Get()->_applicationIds.isEmpty());
}

TEST(Login, OnlinePlayersComeWithTheirStatisticsAndARankingAsksForItsOwner)
{
    ModuleFixture<UserMethods> fixture;
    fixture.server.On("user/findOnlineUsers", QByteArray(R"({"status":"OK","users":[
        {"user":{"userId":3,"username":"ann"},"statisticEntries":[{"name":"wins:all","value":12}]}]})"));
    CorvaneApi::OnlineUserStatisticsRequest wanted;
    wanted.StatisticNames = {CorvaneApi::StatisticName::FromName("wins:all")};
    wanted.StatisticAggregationPeriod = CorvaneApi::StatisticAggregationPeriod::Weekly;
    const auto users = fixture.Wait(fixture.module.RequestFindUsersOnline("pvp", 1200, {wanted}, 5));
    ASSERT_EQ(users.size(), 1);
    EXPECT_EQ(users.first().User->userId, 3);
    EXPECT_EQ(users.first().StatisticEntries.first().Value, 12);
    const Posted find = fixture.server.PostsTo("user/findOnlineUsers").first();
    // Matching the raw text checks nesting and spelling together: the Weekly period must be
    // written as "weekly" inside the entry that holds its statistic names.
    EXPECT_TRUE(
        find.plainText.contains(R"("statisticsRequests":[{"statisticNames":["wins:all"],"aggregation":"weekly"}])"))
        << find.plainText.constData();

    // The answer holds no ranking, because only the posted request matters here.
    fixture.server.On("ranking/read", QByteArray(R"({"status":"OK"})"));
    fixture.Wait(fixture.module.RequestUserRanking(CorvaneApi::RankingOwner::FromUserId(7),
                                                   RankingTemplateName("weekly_wins"), "pvp"));
    const Posted ranking = fixture.server.PostsTo("ranking/read").first();
    EXPECT_EQ(ranking.Text("templateName"), "weekly_wins");
    // The one owner argument is split into two members: FromUserId(7) gives the id 7 and the type
    // user.
    EXPECT_EQ(ranking.Text("ownerId"), "7");
    EXPECT_EQ(ranking.Text("ownerType"), "user");
}
