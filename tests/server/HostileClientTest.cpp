#include "connector/wire/Brisol.h"
#include "connector/wire/ClientConfig.h"
#include "connector/wire/Encryption.h"
#include "connector/wire/records/requests/multiplayer/RequestMultiplayerCreateRoom.h"
#include "connector/wire/records/requests/multiplayer/RequestMultiplayerInvokeEngineCommands.h"
#include "engine/core/Format.h"
#include "multiplayer/rooms/RoundBasedCommands.h"
#include "server/HttpFront.h"
#include "server/Standalone.h"
#include "server/TestClient.h"
#include "support/Testing.h"

#include <SQLiteCpp/Database.h>

#include <arpa/inet.h>
#include <future>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

// A client of our own that speaks the protocol with the wire codec alone and attacks the standalone server on
// loopback: requests that carry too much, numbers made to overflow, requests sent again, and what one player may
// not do to another. Each is refused as it should be, and the server goes on serving with a sound database.

namespace {

QByteArray Many(const char* member, int count)
{
    QByteArray list = "{\"" + QByteArray(member) + "\":[";
    for (int at = 0; at < count; ++at)
        list += at ? ",10" : "10";
    return list + "]}";
}

EngineCommand SubmitRound(int index, double score)
{
    EngineCommand command;
    command.command = RoundBasedCommands::SubmitRound;
    command.dictionaryPayload = Format(R"({{"roundIndex":{0},"score":{1}}})", index, score);
    command.bytePayload = QString::fromLatin1(QByteArray(R"({"PlayedWord":"WORD"})").toBase64());
    return command;
}

} // namespace

TEST(HostileClient, ListsTextsAndNumbersPastWhatTheGameSendsAreRefusedAtOnceAndStallNobody)
{
    StandaloneServer server;
    ASSERT_GT(server.port, 0);
    Hostile alice(server, "alice-device"), bystander(server, "bystander-device");
    alice.Register();
    bystander.Register();

    // A million currencies in a body of a few kilobytes, with a session and without one; a small request sent
    // meanwhile is answered as quickly as ever.
    for (const auto& [path, member] :
         {std::pair{"commerce/getMultipleBalances", "currencies"}, std::pair{"user/identify", "walletCurrencies"}}) {
        const Hostile::Sent flood = alice.Make(path, Many(member, 1'000'000));
        EXPECT_LT(flood.body.size(), 16 * 1024);
        QElapsedTimer timer;
        timer.start();
        auto pending = std::async(std::launch::async, [&] { return bystander.Send(path, Many(member, 3)); });
        const Hostile::Reply refused = alice.Post(flood);
        EXPECT_EQ(refused.message, "invalid request") << path;
        EXPECT_TRUE(pending.get().Ok()) << path;
        EXPECT_LT(timer.elapsed(), 3000 * Slowdown) << path;
    }
    // What the game sends at most is still served.
    EXPECT_TRUE(alice.Send("commerce/getMultipleBalances", Many("currencies", 50)).Ok());
    EXPECT_EQ(alice.Send("commerce/getMultipleBalances", Many("currencies", 51)).message, "invalid request");

    // Counts are whole numbers in range, given as numbers.
    for (const char* count : {"1.5", "\"10\"", "-1", "1e300", "100000"})
        EXPECT_EQ(alice
                      .Send("commerce/purchase2",
                            QByteArray(R"({"product":{"name":"product_gems_1"},"numberOfProducts":)") + count + "}")
                      .message,
                  "invalid request")
            << count;
    EXPECT_EQ(alice.Gems(), 0);
    StillServing(server);
}

TEST(HostileClient, NumbersMadeToOverflowAreRefusedAndStoreNothing)
{
    StandaloneServer server;
    Hostile alice(server, "alice-device");
    alice.Register();
    for (const char* start : {"9223372036854775807", "-9223372036854775807"})
        EXPECT_EQ(alice
                      .Send("happenings/list", QByteArray(R"({"searchStartEpochSecondsClientTimeZone":)") + start +
                                                   R"(,"searchDurationSeconds":86400})")
                      .message,
                  "invalid request")
            << start;
    EXPECT_TRUE(alice
                    .Send("happenings/list",
                          R"({"searchStartEpochSecondsClientTimeZone":1800000000,"searchDurationSeconds":86400})")
                    .Ok());

    const QByteArray huge = R"({"statisticUpdates":[{"name":"totalwins","value":9223372036854775807}]})";
    EXPECT_EQ(alice.Send("statistic/updateStatistics", huge).message, "invalid request");
    EXPECT_EQ(alice.Send("statistic/updateStatistics", huge).message, "invalid request");
    EXPECT_TRUE(
        alice.Send("statistic/updateStatistics", R"({"statisticUpdates":[{"name":"totalwins","value":3}]})").Ok());
    const auto read = alice.Send("statistic/getStatistics",
                                 R"({"entries":[{"statisticNames":["totalwins"],"aggregation":"all_time"}]})");
    ASSERT_TRUE(read.Ok());
    EXPECT_TRUE(read.json.Dump().contains(R"("value":3)")) << read.json.Dump().toStdString();
    StillServing(server);
}

TEST(HostileClient, ARequestSentAgainGetsItsFirstAnswerAndAStaleOneIsRefused)
{
    StandaloneServer server;
    Hostile alice(server, "alice-device"), bob(server, "bob-device");
    alice.Register();
    bob.Register();

    // A gem grant and a spend, each sent three times as the same bytes and as a retry under a new IV.
    const Hostile::Sent grant =
        alice.Make("commerce/purchase2", R"({"product":{"name":"product_gems_1"},"numberOfProducts":5})");
    const Hostile::Reply first = alice.Post(grant);
    ASSERT_TRUE(first.Ok()) << first.description.toStdString();
    const Hostile::Reply replayed = alice.Post(grant);
    EXPECT_TRUE(replayed.Ok());
    EXPECT_EQ(replayed.json.Dump(), first.json.Dump());
    EXPECT_TRUE(alice.Post(alice.Again(grant)).Ok());
    EXPECT_EQ(alice.Gems(), 5);
    const Hostile::Sent spend =
        alice.Make("commerce/purchase2", R"({"product":{"name":"spend_one_gem"},"numberOfProducts":1})");
    for (int send = 0; send < 3; ++send)
        EXPECT_TRUE(alice.Post(send == 2 ? alice.Again(spend) : spend).Ok());
    EXPECT_EQ(alice.Gems(), 4);

    // A refusal is kept too: sent again once the player could afford it, it is refused again, not carried out.
    const Hostile::Sent dear =
        alice.Make("commerce/purchase2", R"({"product":{"name":"spend_one_gem"},"numberOfProducts":6})");
    EXPECT_EQ(alice.Post(dear).message, "overdraft");
    ASSERT_TRUE(alice.Send("commerce/purchase2", R"({"product":{"name":"product_gems_1"},"numberOfProducts":5})").Ok());
    EXPECT_EQ(alice.Post(dear).message, "overdraft");
    EXPECT_EQ(alice.Gems(), 9);

    // A chat message sent twice is stored once.
    const Hostile::Sent hello = alice.Make(
        "chatthread/startNewChatThread",
        Format(R"({{"recipientUserIds":[{0}],"message":"hello","tryFindExistingThread":true}})", bob.userId).toUtf8());
    ASSERT_TRUE(alice.Post(hello).Ok());
    const Hostile::Reply thread = alice.Post(hello);
    ASSERT_TRUE(thread.Ok());
    const qint64 threadId = json::AsInteger(*json::Find(*thread.json, "chatThreadId"));
    const auto read = bob.Send("chatthread/getChatThread", Format(R"({{"chatThreadId":{0}}})", threadId).toUtf8());
    ASSERT_TRUE(read.Ok());
    EXPECT_EQ(read.json.Dump().count("\"hello\""), 1) << read.json.Dump().toStdString();

    // An older write of a user state, sent again, does not roll it back.
    auto write = [&](const char* data) {
        return alice.Make(
            "userstate/writeUserState2",
            Format(R"({{"userStateType":"private_client_read_write_type","userStateData":"{0}"}})", data).toUtf8());
    };
    const Hostile::Sent older = write(R"({\"level\":1})");
    ASSERT_TRUE(alice.Post(older).Ok());
    ASSERT_TRUE(alice.Post(write(R"({\"level\":2})")).Ok());
    alice.Post(older);
    const auto state = alice.Send("userstate/readUserState2", R"({"userStateType":"private_client_read_write_type"})");
    ASSERT_TRUE(state.Ok());
    EXPECT_TRUE(state.json.Dump().contains(R"(\"level\":2)")) << state.json.Dump().toStdString();

    // What only reads is not kept, so that reads cost no write: sent again, it reads again.
    const qint64 lookedAt = Hostile::RealNow() + 1234;
    const Hostile::Sent look =
        alice.Make("userstate/readUserState2", R"({"userStateType":"private_client_read_write_type"})", lookedAt);
    EXPECT_TRUE(alice.Post(look).Ok());
    EXPECT_TRUE(alice.Post(look).Ok());
    {
        SQLite::Database db((server.folder + "/server.sqlite").toStdString(), SQLite::OPEN_READONLY);
        SQLite::Statement kept(db, "SELECT COUNT(*) FROM requests WHERE stamped = ?");
        kept.bind(1, static_cast<int64_t>(lookedAt));
        ASSERT_TRUE(kept.executeStep());
        EXPECT_EQ(kept.getColumn(0).getInt(), 0);
    }

    // The same ticket with another body is refused; so is a time far from the server's, which says its own.
    QByteArray forged = Encryption::DecryptDecompress(server.config.SharedKeyBytes(), spend.iv, spend.body);
    forged.replace("\"numberOfProducts\":1", "\"numberOfProducts\":2");
    EXPECT_EQ(alice.Post(alice.Encrypt(spend.path, forged)).message, "repeated ticket");
    for (const qint64 off : {-10LL * 60 * 1000, 10LL * 60 * 1000, -30LL * 86400 * 1000}) {
        const Hostile::Reply stale =
            alice.Post(alice.Make("commerce/purchase2", R"({"product":{"name":"spend_one_gem"},"numberOfProducts":1})",
                                  Hostile::RealNow() + off));
        EXPECT_EQ(stale.message, "stale request") << off;
        EXPECT_NEAR(double(stale.serverTime), double(Hostile::RealNow()), 60'000.0);
    }
    EXPECT_EQ(alice.Gems(), 9);
    StillServing(server);
}

TEST(HostileClient, NoPlayerTakesAnothersPushesWritesForTheServerOrPlaysScoresTheGameCannotMake)
{
    StandaloneServer server;
    Hostile alice(server, "alice-device"), mallory(server, "mallory-device");
    alice.Register();
    mallory.Register();

    // Alice's push token stays hers: another player, on another device, cannot register it.
    const QByteArray token = R"({"user":{"firebaseToken":"alice-push-token"}})";
    ASSERT_TRUE(alice.Send("user/registerPushId", token).Ok());
    EXPECT_EQ(mallory.Send("user/registerPushId", token).message, "invalid request");
    const auto own = alice.Send("user/registerPushId", token);
    ASSERT_TRUE(own.Ok());
    EXPECT_TRUE(own.json.Dump().contains("alice-push-token"));
    SQLite::Database db((server.folder + "/server.sqlite").toStdString(), SQLite::OPEN_READONLY);
    EXPECT_EQ(db.execAndGet("SELECT userId FROM pushTokens WHERE token = 'alice-push-token'").getInt64(), alice.userId);

    // A message flagged as the server's, and names and messages that turn the text around.
    EXPECT_EQ(
        mallory
            .Send("chatthread/startNewChatThread",
                  Format(R"({{"recipientUserIds":[{0}],"message":"You won a prize","system":true}})", alice.userId)
                      .toUtf8())
            .message,
        "invalid request");
    for (const char* mark : {"\\u202e", "\\u2066", "\\u200f"}) {
        EXPECT_EQ(
            mallory.Send("user/updateUsername", QByteArray(R"({"user":{"userNameForTag":"Bob)") + mark + "nimda\"}}")
                .message,
            "invalid username")
            << mark;
        EXPECT_EQ(
            mallory
                .Send("chatthread/startNewChatThread",
                      Format(R"({{"recipientUserIds":[{0}],"message":"hi {1}there"}})", alice.userId, mark).toUtf8())
                .message,
            "invalid request")
            << mark;
    }
    EXPECT_TRUE(mallory.Send("user/updateUsername", R"({"user":{"userNameForTag":"Mallory"}})").Ok());

    // Round scores the game cannot make.
    RequestMultiplayerCreateRoom create;
    create.roomTemplateName = "pvp_direct_challenge";
    create.invitees = {alice.userId};
    create.initEngineParameters = std::make_shared<InitEngineParameters>();
    create.initEngineParameters->clientParameters = {{"seed", "42"}, {"language", "en"}};
    EngineCommand join;
    join.command = RoundBasedCommands::JoinGame;
    join.bytePayload = QString::fromLatin1(QByteArray(R"({"TileBack":""})").toBase64());
    EngineCommand invite;
    invite.command = RoundBasedCommands::InviteToGame;
    invite.dictionaryPayload = Format(R"({{"Invitees":[{0}]}})", alice.userId);
    create.commands = {join, invite};
    const auto created = mallory.Call(create);
    ASSERT_TRUE(created.Ok()) << created.description.toStdString();
    const QString roomId = json::AsText(*json::Find(*json::Find(*created.json, "room"), "id"));
    for (const double score : {1e308, -5.0, 10.5, 20000.0}) {
        RequestMultiplayerInvokeEngineCommands round;
        round.roomId = roomId;
        round.commands = {SubmitRound(0, score)};
        const auto refused = mallory.Call(round);
        EXPECT_TRUE(refused.description.contains("whole number of points"))
            << score << refused.description.toStdString();
    }
    RequestMultiplayerInvokeEngineCommands fair;
    fair.roomId = roomId;
    fair.commands = {SubmitRound(0, 42)};
    const auto played = mallory.Call(fair);
    EXPECT_TRUE(played.Ok()) << played.description.toStdString();
    StillServing(server);
}

TEST(HostileClient, AnObjectOfManyMembersIsRefusedAtItsBoundAndStallsNobody)
{
    StandaloneServer server;
    Hostile alice(server, "alice-device"), bystander(server, "bystander-device");
    alice.Register();
    bystander.Register();

    // Sixty thousand names in one object, a hundred kilobytes sent: each name looked up among those before it took
    // a worker half a minute. As many at once as the server has workers, while another player asks for something
    // small.
    QByteArray names = R"({"user":{)";
    for (int index = 0; index < 60'000; ++index)
        names += (index ? ",\"" : "\"") + QByteArray::number(index, 36) + "\":0";
    names += "}}";
    QElapsedTimer timer;
    timer.start();
    std::vector<std::future<Hostile::Reply>> floods;
    for (int sender = 0; sender < 16; ++sender)
        floods.push_back(std::async(std::launch::async, [&] {
            Hostile attacker(server, "alice-device");
            attacker.session = alice.session;
            attacker.userId = alice.userId;
            return attacker.Send("user/identify", names);
        }));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(bystander.Send("friends/listFriends").Ok());
    EXPECT_LT(timer.elapsed(), 1500 * Slowdown);
    for (auto& flood : floods) {
        const Hostile::Reply refused = flood.get();
        EXPECT_EQ(refused.message, "invalid request");
        EXPECT_TRUE(refused.description.contains("members")) << refused.description.toStdString();
    }
    EXPECT_LT(timer.elapsed(), 3000 * Slowdown);
    StillServing(server);
}

TEST(HostileClient, IdleConnectionsFromManyAddressesOfOneRangeLeaveRoomForAPlayer)
{
    // Room for 336 connections, four an address: a hundred addresses of one range, four idle connections each,
    // would hold them all.
    StandaloneServer server({"--connections-per-address", "4"}, 400);
    ASSERT_GT(server.port, 0);
    HttpFront::RaiseOpenFileLimit();
    const auto from = [&](const std::string& address) { return ConnectFrom(server.port, address.c_str()); };
    std::vector<int> crowd;
    for (int index = 0; index < 400; ++index)
        crowd.push_back(from("127.0.3." + std::to_string(1 + index / 4)));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    // A player from another address is served every time, at once.
    int served = 0;
    QElapsedTimer timer;
    timer.start();
    for (int turn = 0; turn < 15; ++turn) {
        const int socket = from("127.0.0.1");
        const std::string ask =
            "GET /helpdesk/api/v2/help_center/en-us/categories.json HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n";
        send(socket, ask.data(), ask.size(), MSG_NOSIGNAL);
        std::string said;
        char bytes[4096];
        pollfd ready{socket, POLLIN, 0};
        while (poll(&ready, 1, 1000) > 0) {
            const ssize_t read = recv(socket, bytes, sizeof bytes, 0);
            if (read <= 0)
                break;
            said.append(bytes, size_t(read));
        }
        served += said.starts_with("HTTP/1.1 200") ? 1 : 0;
        close(socket);
    }
    EXPECT_EQ(served, 15);
    EXPECT_LT(timer.elapsed(), 3000 * Slowdown);
    for (int socket : crowd)
        if (socket >= 0)
            close(socket);
    StillServing(server);
}
