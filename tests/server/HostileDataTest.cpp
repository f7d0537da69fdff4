#include "connector/wire/Encryption.h"
#include "connector/wire/records/privacy/UserImageUpload.h"
#include "connector/wire/records/requests/multiplayer/RequestMultiplayerCreateRoom.h"
#include "connector/wire/records/requests/multiplayer/RequestMultiplayerInvokeEngineCommands.h"
#include "connector/wire/records/requests/multiplayer/RequestMultiplayerJoinRoom.h"
#include "connector/wire/records/requests/multiplayer/RequestMultiplayerRefresh.h"
#include "connector/wire/records/requests/multiplayer/RequestStartMatchmaking.h"
#include "connector/wire/records/user/IdentifyResponse.h"
#include "engine/core/Format.h"
#include "multiplayer/rooms/RoundBasedCommands.h"
#include "multiplayer/rooms/RoundBasedPayloads.h"
#include "server/Receipts.h"
#include "server/Standalone.h"
#include "support/Testing.h"

#include <QBuffer>
#include <QImage>

#include <SQLiteCpp/Database.h>

#include <cstdio>
#include <future>

// What one hostile player can make the standalone server store, and answer to others: accounts, names and
// messages, purchases, lists of other players, rooms and recordings, quotas and pictures. Each attack is scaled down
// to what shows it against its bound, and each ends with the server serving another player.

namespace {

/// A count of rows, read from the server's database as it stands.
qint64 Count(const StandaloneServer& server, const char* sql)
{
    SQLite::Database db((server.folder + "/server.sqlite").toStdString(), SQLite::OPEN_READONLY);
    return db.execAndGet(sql).getInt64();
}

/// The entries of a list in an answer; 0 when it has none.
qsizetype Entries(const JsonValue& answer, std::string_view name)
{
    const Json* list = json::Find(*answer, name);
    qsizetype count = 0;
    if (list && json::IsArray(*list))
        json::ForEachElement(*list, [&](const Json&) { ++count; });
    return count;
}

/// A picture of that size, encoded as `format` ("PNG", "JPEG").
QByteArray Picture(int width, int height, const char* format)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(40, 120, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

/// The time another player's small write takes while `attack` runs on other threads.
template <class Attack>
qint64 WorstWaitDuring(Hostile& bystander, Attack&& attack)
{
    std::atomic<bool> done = false;
    auto running = std::async(std::launch::async, [&] {
        attack();
        done = true;
    });
    qint64 worst = 0;
    int writes = 0;
    while (!done || writes == 0) {
        QElapsedTimer timer;
        timer.start();
        EXPECT_TRUE(
            bystander
                .Send("userstate/writeUserState2",
                      Format(R"({{"userStateType":"private_client_read_write_type","userStateData":"{{\"n\":{0}}}"}})",
                             ++writes)
                          .toUtf8())
                .Ok());
        worst = std::max(worst, timer.elapsed());
    }
    running.get();
    std::fprintf(stderr, "Another player's worst wait: %lld ms\n", static_cast<long long>(worst));
    return worst;
}

} // namespace

TEST(HostileData, AnAccountKeepsTheCredentialsOfItsLatestDevicesAndAWrongPasswordCostsNoMoreForMany)
{
    StandaloneServer server;
    Hostile mallory(server, "mallory-device"), bystander(server, "bystander-device");
    bystander.Register();
    const auto guest =
        mallory.Send("user/autoRegister", R"({"user":{"deviceId":"mallory-device"},"acceptedTerms":true})");
    ASSERT_TRUE(guest.Ok());
    const QString name = json::AsText(*json::Find(*guest.json, "username"));
    const QString password = json::AsText(*json::Find(*guest.json, "password"));
    const auto login = [&](Hostile& from, const QString& given) {
        return from.Send("user/login", Format(R"({{"user":{{"username":"{0}","password":"{1}","deviceId":"{2}"}}}})",
                                              name, given, from.device)
                                           .toUtf8());
    };

    // Every device that logs in and then identifies itself gets a credential of its own; only the latest few stay,
    // and the latest devices still log in with theirs.
    QString latest = password;
    for (int device = 0; device < 40; ++device) {
        Hostile other(server, Format("mallory-{0}", device));
        ASSERT_TRUE(login(other, latest).Ok()) << device;
        const auto identified = other.Send("user/identify");
        ASSERT_TRUE(identified.Ok());
        const auto users = JsonAs<IdentifyResponse>(*identified.json).users;
        ASSERT_EQ(users.size(), 1);
        latest = users.first().user->password;
    }
    EXPECT_LE(Count(server, Format("SELECT COUNT(*) FROM credentials WHERE userId = "
                                   "(SELECT id FROM users WHERE username = '{0}')",
                                   name)
                                .toUtf8()),
              16);
    Hostile last(server, "mallory-39");
    EXPECT_TRUE(login(last, latest).Ok());

    // Wrong passwords, many at once, cost the server a hash each at most, off the writer: another player's write
    // waits no longer for them.
    const qint64 worst = WorstWaitDuring(bystander, [&] {
        std::vector<std::future<void>> guessing;
        for (int guesser = 0; guesser < 4; ++guesser)
            guessing.push_back(std::async(std::launch::async, [&, guesser] {
                Hostile wrong(server, Format("guesser-{0}", guesser));
                for (int guess = 0; guess < 25; ++guess)
                    EXPECT_EQ(login(wrong, Format("guess-{0}-{1}", guesser, guess)).message, "wrong password");
            }));
        for (auto& guesses : guessing)
            guesses.get();
    });
    EXPECT_LT(worst, 500 * Slowdown);
    StillServing(server);
}

TEST(HostileData, NamesAndMessagesThatShowNothingAreRefused)
{
    StandaloneServer server;
    Hostile alice(server, "alice-device"), bob(server, "bob-device");
    alice.Register();
    bob.Register();

    // Display names of nothing visible, each written as JSON escapes.
    for (const char* name : {"\\u200b", "\\u3164\\u3164", "\\u2060", "\\ufeff", "\\u2800", "\\u00ad\\u00ad",
                             "\\u0301\\u0301", "\\udb40\\udc41\\udb40\\udc42", " \\u200b ", "A\\u200bB"})
        EXPECT_EQ(
            alice.Send("user/updateUsername", QByteArray(R"({"user":{"userNameForTag":")") + name + "\"}}").message,
            "invalid username")
            << name;
    for (const char* name : {"Anna", "Zoë", "Ren\\u00e9e", "\\u5c0f\\u660e", "\\ud83d\\ude00Jo"})
        EXPECT_TRUE(
            alice.Send("user/updateUsername", QByteArray(R"({"user":{"userNameForTag":")") + name + "\"}}").Ok())
            << name;

    // Account names: nothing hidden, no spaces around them, and one name in any letter case.
    const auto registered = [&](const QByteArray& name) {
        Hostile newcomer(server, "newcomer-" + QString::fromLatin1(name.toHex()));
        return newcomer.Send("user/register",
                             R"({"user":{"username":")" + name + R"(","password":"secret-password"}})");
    };
    EXPECT_TRUE(registered("Xavier").Ok());
    EXPECT_EQ(registered("xavier").message, "user already exists");
    EXPECT_EQ(registered("XAVIER").message, "user already exists");
    for (const char* name : {" Yvonne", "Yvonne ", "Yv\\u0000onne", "Yv\\u0007onne", "Yv\\u200bonne", "\\u3164"})
        EXPECT_EQ(registered(name).message, "invalid username") << name;

    // Chat messages that show nothing, or carry controls.
    const auto sent = [&](const QByteArray& message) {
        return alice.Send("chatthread/startNewChatThread",
                          Format(R"({{"recipientUserIds":[{0}],"message":"{1}","tryFindExistingThread":true}})",
                                 bob.userId, QString::fromUtf8(message))
                              .toUtf8());
    };
    for (const char* message : {"\\u200b\\u200b", "\\u0000", "\\u2060\\ufeff", "hi\\u0000there", "\\u3164"})
        EXPECT_EQ(sent(message).message, "invalid request") << message;
    EXPECT_TRUE(sent("hi there\\nhow are you?").Ok());
    EXPECT_EQ(Count(server, "SELECT COUNT(*) FROM chatMessages"), 1);
    StillServing(server);
}

TEST(HostileData, AStrangerCannotUseUpAPlayersAccountCodes)
{
    StandaloneServer server;
    Hostile alice(server, "alice-device"), stranger(server, "stranger-device");
    alice.Register();
    ASSERT_TRUE(alice.Send("user/updateUser", R"({"user":{"email":"alice@example.com"}})").Ok());
    // Recovery mails to Alice's address, asked for without any session, until they are refused.
    int mailed = 0;
    for (int ask = 0; ask < 10; ++ask)
        mailed +=
            stranger.Send("user/userRecoveryWithEmailAndAccountToken", R"({"user":{"email":"alice@example.com"}})")
                .Ok();
    EXPECT_LE(mailed, 3);
    // Alice still gets the codes she asks for herself.
    for (int ask = 0; ask < 5; ++ask)
        EXPECT_TRUE(alice.Send("user/generateAccountToken").Ok()) << ask;
    EXPECT_FALSE(alice.Send("user/generateAccountToken").Ok());
    StillServing(server);
}

TEST(HostileData, TheStarterPackIsSoldOnceWhateverTheReceipts)
{
    StandaloneServer server;
    Hostile alice(server, "alice-device");
    alice.Register();
    const auto buy = [&](const QString& transaction) {
        const QString receipt = Receipts::Make(server.config.sharedKey, "lx_starter_pack", transaction);
        return alice.Send(
            "commerce/purchase2",
            Format(R"({{"product":{{"name":"lx_starter_pack"}},"receipt":"{0}","receiptTransactionId":"{1}"}})",
                   receipt, transaction)
                .toUtf8());
    };
    ASSERT_TRUE(buy("first-transaction").Ok());
    EXPECT_EQ(alice.Gems(), 500);
    EXPECT_TRUE(buy("first-transaction").Ok()) << "the same receipt again changes nothing";
    EXPECT_FALSE(buy("second-transaction").Ok());
    EXPECT_EQ(alice.Gems(), 500);
    const auto owned =
        alice.Send("commerce/purchase2", R"({"product":{"name":"product_gems_1"},"numberOfProducts":1})");
    ASSERT_TRUE(owned.Ok());
    EXPECT_TRUE(owned.json.Dump().contains("lx_starter_pack")) << owned.json.Dump().toStdString();
    StillServing(server);
}

TEST(HostileData, WhatAPlayerReadsOfOthersIsBoundedWhateverTheyStored)
{
    StandaloneServer server;
    Hostile mallory(server, "mallory-device"), bob(server, "bob-device"), alice(server, "alice-device");
    mallory.Register();
    bob.Register();
    alice.Register();

    // A state that other players read holds a few settings, not a large text.
    const auto publicState = [&](int bytes) {
        return bob.Send("userstate/writeUserState2",
                        Format(R"({{"userStateType":"public_client_read_write_type","userStateData":"\"{0}\""}})",
                               QString(bytes, 'x'))
                            .toUtf8());
    };
    EXPECT_FALSE(publicState(400 * 1024).Ok());
    ASSERT_TRUE(publicState(1024).Ok());
    EXPECT_FALSE(publicState(3 * 1024).Ok());

    // The same player named 200 times is read once; more players than a page are refused.
    QByteArray same = R"({"userIds":[)";
    for (int at = 0; at < 200; ++at)
        same += (at ? ",\"" : "\"") + QByteArray::number(bob.userId) + "\"";
    Hostile::Reply read;
    WorstWaitDuring(alice, [&] {
        std::vector<std::future<Hostile::Reply>> reads;
        for (int reader = 0; reader < 4; ++reader)
            reads.push_back(std::async(std::launch::async, [&] {
                Hostile copy(server, "mallory-device");
                copy.userId = mallory.userId;
                copy.session = mallory.session;
                return copy.Send("user/readUsers", same + "]}");
            }));
        for (auto& one : reads)
            read = one.get();
    });
    ASSERT_TRUE(read.Ok());
    EXPECT_EQ(Entries(read.json, "user"), 1);
    EXPECT_LT(read.json.Dump().size(), 32 * 1024);
    QByteArray many = R"({"userIds":[)";
    for (int at = 0; at < 101; ++at)
        many += (at ? ",\"" : "\"") + QByteArray::number(at + 1) + "\"";
    EXPECT_EQ(mallory.Send("user/readUsers", many + "]}").message, "invalid request");

    // Friend invitations from strangers, threads opened by one player and rooms opened for another: what waits for
    // Alice is bounded.
    for (int stranger = 0; stranger < 105; ++stranger) {
        Hostile other(server, Format("stranger-{0}", stranger));
        other.Register();
        other.Send("friends/inviteFriend", Format(R"({{"friendUserId":{0}}})", alice.userId).toUtf8());
    }
    const auto friends = alice.Send("friends/listFriends");
    ASSERT_TRUE(friends.Ok());
    EXPECT_LE(Entries(friends.json, "pendingFriendshipRequestsReceived"), 100);
    for (int thread = 0; thread < 10; ++thread)
        mallory.Send("chatthread/startNewChatThread",
                     Format(R"({{"recipientUserIds":[{0}],"message":"hello {1}"}})", alice.userId, thread).toUtf8());
    const auto threads = alice.Send("chatthread/getAllMyChatThreads");
    ASSERT_TRUE(threads.Ok());
    EXPECT_LE(Entries(threads.json, "ChatThreads"), 3);
    for (int room = 0; room < 10; ++room) {
        RequestMultiplayerCreateRoom create;
        create.roomTemplateName = "pvp_direct_challenge";
        create.invitees = {alice.userId};
        create.initEngineParameters = std::make_shared<InitEngineParameters>();
        create.initEngineParameters->clientParameters = {{"seed", "42"}, {"language", "en"}};
        mallory.Call(create);
    }
    const auto refreshed = alice.Call(RequestMultiplayerRefresh{});
    ASSERT_TRUE(refreshed.Ok());
    EXPECT_EQ(Entries(refreshed.json, "receivedInvites"), 1);
    StillServing(server);
}

TEST(HostileData, RoomsAndRecordingsKeepOnlyWhatTheGamePlays)
{
    StandaloneServer server;
    Hostile mallory(server, "mallory-device"), alice(server, "alice-device");
    mallory.Register();
    alice.Register();
    const auto recorded = [&](Hostile& player) {
        RequestStartMatchmaking request;
        request.matchmakerTemplateName = "bucketed_quality_matchmaker";
        request.matchmakerParameters = std::make_shared<MatchmakerParameters>();
        request.matchmakerParameters->clientParameters = {
            {"namespace", "en"},
            {"roomTemplateNames", "recorded_game_triple_play"},
            {"quality", QString::fromUtf8(ToJson(RecordingQualityPayload::Create(100, 50)))}};
        const auto answer = player.Call(request);
        EXPECT_TRUE(answer.Ok()) << answer.description.toStdString();
        return answer.Ok() ? json::AsText(*json::Find(*answer.json, "roomId")) : QString();
    };
    const auto round = [](int index, const QByteArray& bytes) {
        EngineCommand command;
        command.command = RoundBasedCommands::SubmitRound;
        command.dictionaryPayload = Format(R"({{"roundIndex":{0},"score":10}})", index);
        command.bytePayload = QString::fromLatin1(bytes.toBase64());
        return command;
    };
    const auto word = [&](int index, const QString& played) {
        return round(index, Format(R"({{"PlayedWord":"{0}","Row":{1},"Score":10,"ScoreWithMatchBonuses":10,)"
                                   R"("DrawnTileCount":7}})",
                                   played, index)
                                .toUtf8());
    };
    const auto invoke = [&](const QString& roomId, const QList<EngineCommand>& commands) {
        RequestMultiplayerInvokeEngineCommands request;
        request.roomId = roomId;
        request.commands = commands;
        return mallory.Call(request);
    };

    const QString roomId = recorded(mallory);
    EngineCommand join;
    join.command = RoundBasedCommands::JoinGame;
    join.bytePayload = QString::fromLatin1(QByteArray(R"({"TileBack":"classic"})").toBase64());
    RequestMultiplayerJoinRoom joined;
    joined.roomId = roomId;
    joined.commands = {join};
    ASSERT_TRUE(mallory.Call(joined).Ok());

    // Words the game never plays, a round with more in it and payloads far past any the game sends.
    WorstWaitDuring(alice, [&] {
        for (const QString& played : {QString("\\u202eTAC"), QString(300'000, 'A'), QString("ABCDEFGH"), QString("A"),
                                      QString("CAT1"), QString("C\\u0000T")})
            EXPECT_FALSE(invoke(roomId, {word(0, played.toUtf8())}).Ok()) << played.left(20).toStdString();
        EXPECT_FALSE(
            invoke(roomId, {round(0, R"({"PlayedWord":"CAT","Extra":")" + QByteArray(1000, 'x') + "\"}")}).Ok());
        EngineCommand endState;
        endState.command = RoundBasedCommands::SetPlayerEndStateCommand;
        endState.bytePayload =
            QString::fromLatin1(("{\"HasCollectedRewards\":\"" + QByteArray(2 << 20, '1') + "\"}").toBase64());
        for (int repeat = 0; repeat < 4; ++repeat)
            EXPECT_FALSE(invoke(roomId, {endState}).Ok());
    });

    // The game's own rounds are kept, and so is its recording, which Alice then meets.
    ASSERT_TRUE(invoke(roomId, {word(0, "cat")}).Ok());
    ASSERT_TRUE(invoke(roomId, {round(1, R"({"PlayedWord":"","Row":-1,"Score":0,"ScoreWithMatchBonuses":0})")}).Ok());
    EngineCommand quality;
    quality.command = RoundBasedCommands::SubmitQuality;
    quality.bytePayload = QString::fromLatin1(QByteArray("100").toBase64());
    ASSERT_TRUE(invoke(roomId, {quality, word(2, "TEAPOTS")}).Ok());
    EXPECT_EQ(Count(server, "SELECT COUNT(*) FROM recordings"), 1);

    // A recording kept before rounds were checked, of a word no game plays, is served to nobody.
    {
        SQLite::Database db((server.folder + "/server.sqlite").toStdString(), SQLite::OPEN_READWRITE);
        db.setBusyTimeout(5000);
        const QList<EngineCommand> bad{word(0, QString("\\u202e" + QString(1000, 'A')).toUtf8())};
        SQLite::Statement insert(db, "UPDATE recordings SET rounds = ?");
        insert.bind(1, ToJson(bad).toStdString());
        insert.exec();
    }
    const QString aliceRoom = recorded(alice);
    RequestMultiplayerRefresh refresh;
    const auto rooms = alice.Call(refresh);
    ASSERT_TRUE(rooms.Ok());
    EXPECT_FALSE(rooms.json.Dump().contains("AAAAAAAAAA"));
    EXPECT_EQ(Count(server, "SELECT COUNT(*) FROM recordings"), 0);
    StillServing(server);
}

TEST(HostileData, APlayerHasABoundedShareOfEveryTableAndOfTheWrites)
{
    StandaloneServer server;
    Hostile mallory(server, "mallory-device"), bystander(server, "bystander-device");
    mallory.Register();
    bystander.Register();

    // User states in namespaces of the player's own: a few, holding a bounded text in all.
    const auto write = [&](const QString& nameSpace, int bytes) {
        return mallory.Send("userstate/writeUserState2",
                            Format(R"({{"userStateType":"private_client_read_write_type","userStateNamespace":"{0}",)"
                                   R"("userStateData":"\"{1}\""}})",
                                   nameSpace, QString(bytes, 'x'))
                                .toUtf8());
    };
    int namespaces = 0;
    for (int at = 0; at < 24; ++at)
        namespaces += write(Format("space{0}", at), 10).Ok();
    EXPECT_EQ(namespaces, 16);
    int large = 0;
    for (int at = 0; at < 8; ++at)
        large += write(Format("space{0}", at), 300 * 1024).Ok();
    EXPECT_LE(large, 3);
    EXPECT_LE(Count(server, "SELECT SUM(LENGTH(data)) FROM userStates"), 1100 * 1024);

    // Statistics: metadata of the game's size, and a bounded number of them.
    const auto update = [&](const QByteArray& entries) {
        return mallory.Send("statistic/updateStatistics", R"({"statisticUpdates":[)" + entries + "]}");
    };
    EXPECT_FALSE(update(R"({"name":"bestword","value":3,"metadata":[{"key":"word_submitted","value":")" +
                        QByteArray(1000, 'A') + R"("}]})")
                     .Ok());
    EXPECT_FALSE(update(R"({"name":"bestword","value":3,"metadata":[{"key":"a","value":"1"},{"key":"b","value":"1"},)"
                        R"({"key":"c","value":"1"},{"key":"d","value":"1"},{"key":"e","value":"1"}]})")
                     .Ok());
    EXPECT_TRUE(update(R"({"name":"bestword","value":3,"metadata":[{"key":"word_submitted","value":"CAT"},)"
                       R"({"key":"equipped_tileback","value":"classic"}]})")
                    .Ok());
    int stored = 0;
    for (int batch = 0; batch < 22; ++batch) {
        QByteArray entries;
        for (int at = 0; at < 100; ++at)
            entries += (at ? "," : "") + Format(R"({{"name":"made_up_{0}","value":1}})", batch * 100 + at).toUtf8();
        stored += update(entries).Ok();
    }
    EXPECT_LE(Count(server, "SELECT COUNT(*) FROM statistics WHERE period = 'all_time'"), 2000);
    EXPECT_LT(stored, 22);

    // Pictures begun and sent but never completed leave nothing behind but the newest.
    httplib::Client http("127.0.0.1", server.port);
    for (int upload = 0; upload < 5; ++upload) {
        const auto begun = mallory.Send("user/imageUpload");
        ASSERT_TRUE(begun.Ok());
        const QString url = json::AsText(*json::Find(*begun.json, "url"));
        const QString token = JsonAs<UserImageUpload>(*begun.json).postParameters.value(0).value;
        httplib::MultipartFormDataItems form = {{"token", token.toStdString(), "", ""},
                                                {"file", Picture(256, 256, "JPEG").toStdString(), "", ""}};
        http.Post(QUrl(url).path().toStdString(), form);
    }
    EXPECT_EQ(Count(server, Format("SELECT COUNT(*) FROM images WHERE userId = {0}", mallory.userId).toUtf8()), 1);

    // Large writes, one after another, come to the player's share of the disk's writes, and another player's write
    // goes on meanwhile.
    // A share is a minute's: the first refusal comes within it, however slow the build.
    int firstRefused = -1;
    const qint64 worst = WorstWaitDuring(bystander, [&] {
        for (int at = 0; at < 40 && firstRefused < 0; ++at)
            if (!mallory
                     .Send("userstate/writeUserState2",
                           Format(R"({{"userStateType":"private_client_read_write_type","userStateData":)"
                                  R"("\"{0}{1}\""}})",
                                  at, QString(500 * 1024, 'y'))
                               .toUtf8())
                     .Ok())
                firstRefused = at;
    });
    EXPECT_GE(firstRefused, 8) << "what the game writes is far below the share";
    EXPECT_LT(firstRefused, 20);
    EXPECT_LT(worst, 1000 * Slowdown);
    StillServing(server);
}

TEST(HostileData, PicturesAreDecodedWithinBoundsAndServedOnlyAsEncodedAgain)
{
    StandaloneServer server;
    Hostile mallory(server, "mallory-device"), alice(server, "alice-device");
    mallory.Register();
    alice.Register();
    httplib::Client http("127.0.0.1", server.port);
    const auto upload = [&](const QByteArray& picture) {
        const auto begun = mallory.Send("user/imageUpload");
        EXPECT_TRUE(begun.Ok());
        const auto given = JsonAs<UserImageUpload>(*begun.json);
        httplib::MultipartFormDataItems form = {{"token", given.postParameters.value(0).value.toStdString(), "", ""},
                                                {"file", picture.toStdString(), "", ""}};
        const auto sent = http.Post(QUrl(given.url).path().toStdString(), form);
        return std::pair(sent ? sent->status : 0, QUrl(given.url).path().toStdString());
    };

    // HTML behind a PNG signature, a picture whose header promises 5,600 pixels a side (a few kilobytes that would
    // decode into 120 MiB), and a PNG cut short: none is kept.
    QByteArray huge = Picture(5600, 5600, "PNG");
    EXPECT_LT(huge.size(), 400 * 1024);
    WorstWaitDuring(alice, [&] {
        for (const QByteArray& refused : {QByteArray("\x89PNG\r\n\x1a\n<html><script>alert(1)</script></html>"), huge,
                                          Picture(256, 256, "PNG").left(200)})
            EXPECT_EQ(upload(refused).first, 400);
    });
    EXPECT_LT(server.PeakMebibytes(), MemoryCeilingMebibytes);

    // What the game sends, and a picture that is not square: each is served as a JPEG of the game's size.
    for (const QByteArray& picture : {Picture(256, 256, "JPEG"), Picture(600, 300, "PNG")}) {
        const auto [status, path] = upload(picture);
        ASSERT_EQ(status, 200);
        ASSERT_TRUE(mallory.Send("user/imageUploadComplete").Ok());
        const auto served = http.Get(path);
        ASSERT_TRUE(served);
        EXPECT_EQ(served->status, 200);
        EXPECT_EQ(served->get_header_value("Content-Type"), "image/jpeg");
        EXPECT_NE(QByteArray::fromStdString(served->body), picture);
        EXPECT_EQ(QImage::fromData(QByteArray::fromStdString(served->body), "JPEG").size(), QSize(256, 256));
    }
    StillServing(server);
}
