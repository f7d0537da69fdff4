/*
 * Exercises the game server end to end on throwaway folders, mostly in process. A TestClient
 * stands for one device: Ask returns the typed answer and Refusal the error text, while
 * Clock::Shift moves the game's time past deadlines instead of waiting for them. Tests that need
 * real HTTP wrap the server in RunningServer, which runs an HttpFront on its own thread. A restart
 * is played by constructing a second GameServer on the same folder, so whatever the later one
 * knows must have come from disk.
 */
#include "connector/wire/records/commerce/Purchase2Response.h"
#include "connector/wire/records/privacy/PrivacyResponse.h"
#include "connector/wire/records/privacy/UserImageUpload.h"
#include "connector/wire/records/social/CacheableChatThread.h"
#include "connector/wire/records/social/CacheableFriendshipList.h"
#include "connector/wire/records/statistics/GetStatisticsResponse.h"
#include "connector/wire/records/statistics/UpdateStatisticsResponse.h"
#include "connector/wire/records/user/UserList.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/scene/FrameLoop.h"
#include "platform/PushMessagingService.h"
#include "server/EmbeddedServer.h"
#include "server/HttpFront.h"
#include "server/TestClient.h"
#include "support/Testing.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>

#include <sqlite3.h>

#include <csignal>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Asks for one aggregation and returns its first window. The names are pasted into the request as
// they are, so they must already be a JSON array. Doubled braces in the template come out as
// single ones.
GetStatisticsAggregation Read(TestClient& client, const char* aggregation, int offset, const QByteArray& names)
{
    const auto response = client.Ask<GetStatisticsResponse>(
        "statistic/getStatistics",
        Format(R"({{"entries":[{{"aggregation":"{0}","aggregationOffset":{1},"statisticNames":{2}}}]}})", aggregation,
               offset, QString::fromUtf8(names))
            .toUtf8());
    // value(0) gives a default-made entry when a list is empty, so a missing answer fails the
    // caller's expectations instead of reading out of range.
    return response.entries.value(0).result.value(0);
}

/// A server on loopback for the length of a test.
struct RunningServer {
    // The thread enters Run as soon as it is constructed, so the front must be complete by then. A
    // RunningServer has to be declared after its GameServer, so that it is destroyed first.
    explicit RunningServer(GameServer& server) : front(server, HttpFront::Options{}), thread([this] { front.Run(); }) {}
    ~RunningServer()
    {
        // Stop has to come before the join: Run returns only once it is told to, and joining first
        // would wait forever. The join in turn keeps the thread from using the front after it is
        // destroyed.
        front.Stop();
        thread.join();
    }
    // Members are initialised in the order they are declared, so the front stays above the thread
    // that runs it.
    HttpFront front;
    std::thread thread;
};

} // namespace

TEST(GameServer, StatisticsFoldByTheServersRulesAndAnswerEveryNameInOrder)
{
    GameServer server(TemporaryFolder());
    TestClient player = NewPlayer(server, "p");
    // Three statistics in one update, and the answer also carries one of them as it stood before
    // and after. The wins are named with ":default" here and without it the next day, and both
    // count towards the same total.
    const QByteArray update = R"({"statisticUpdates":[
        {"name":"totalwins:default","value":1},{"name":"highestgamescore","value":120},
        {"name":"rival_currentwinstreak","value":2,"rivalId":"7"}],
        "getUpdatedStatisticRequests":[{"aggregation":"all_time","statisticNames":["totalwins:default"]}]})";
    const auto first = player.Ask<UpdateStatisticsResponse>("statistic/updateStatistics", update);
    ASSERT_EQ(first.getUpdatedStatisticResponses.size(), 1);
    // Before the first update nothing was ever set, so the count of updates is 0; after it the
    // value is 1.
    EXPECT_EQ(first.getUpdatedStatisticResponses[0].before->entries.value(0).updates, 0);
    EXPECT_EQ(first.getUpdatedStatisticResponses[0].after->entries.value(0).value, 1);
    // The second update has to fall on another day, or the daily windows below would merge into
    // one.
    Clock::Shift(TimeSpan::FromDays(1));
    player.Ask<UpdateStatisticsResponse>("statistic/updateStatistics", R"({"statisticUpdates":[
        {"name":"totalwins","value":1},{"name":"highestgamescore","value":90}]})");

    // The three checks go by index, so they rely on the answer keeping the order of the names
    // asked for. The best score stays max(120, 90) = 120 and the wins add up to 1 + 1 = 2.
    const auto all = Read(player, "all_time", 0, R"(["highestgamescore","logins","totalwins:default"])");
    ASSERT_EQ(all.entries.size(), 3);
    EXPECT_EQ(all.entries[0].name, "highestgamescore");
    EXPECT_EQ(all.entries[0].value, 120); // Max
    EXPECT_EQ(all.entries[1].updates, 0); // never set, still answered
    EXPECT_EQ(all.entries[2].value, 2);   // Add

    // Daily windows, newest first: today holds the second day's wins only.
    const auto daily = player.Ask<GetStatisticsResponse>(
        "statistic/getStatistics",
        R"({"entries":[{"aggregation":"daily","aggregationOffset":1,"statisticNames":["totalwins"]}]})");
    const auto windows = daily.entries.value(0).result;
    // An offset of 1 brings two windows, today's and the one before it. The size is asserted first
    // because the indexing that follows needs both.
    ASSERT_EQ(windows.size(), 2);
    EXPECT_GT(windows[0].from, windows[1].from);
    EXPECT_EQ(windows[0].entries.value(0).value, 1);
    EXPECT_EQ(windows[1].entries.value(0).value, 1);

    // A player's own statistics only.
    EXPECT_EQ(
        player.Refusal("statistic/updateStatistics",
                       R"({"statisticUpdates":[{"name":"totalwins","value":5,"ownerType":"user","ownerId":"999"}]})"),
        "wrong user");
}

TEST(GameServer, PrivacyCopiesGoPendingReadyExpiredAndRemovalsCanBeCancelledOrHappen)
{
    GameServer server(TemporaryFolder());
    TestClient player = NewPlayer(server, "p");
    // Returns the copy's state first and the removal's second. A status that the answer leaves out
    // becomes an empty string, which is how a cancelled removal shows below.
    auto state = [&](const char* path, const QByteArray& body = "{}") {
        const auto status = player.Ask<PrivacyResponse>(path, body);
        return std::pair(status.dataRequestStatus ? status.dataRequestStatus->state : QString(),
                         status.dataRemovalStatus ? status.dataRemovalStatus->state : QString());
    };
    EXPECT_EQ(player.Refusal("privacy/requestDataDump", R"({"email":"not an address"})"),
              "email has an invalid format");
    EXPECT_EQ(state("privacy/requestDataDump", R"({"email":"p@example.org"})").first, "PENDING");
    // The copy is not ready at once: the request answers PENDING, and a status asked for two
    // minutes later says READY, with one file in the outbox.
    Clock::Shift(TimeSpan::FromMinutes(2));
    EXPECT_EQ(state("privacy/getPrivacyRequestStatus").first, "READY");
    EXPECT_EQ(QDir(server.Folder() + "/outbox").entryList(QDir::Files).size(), 1);
    Clock::Shift(TimeSpan::FromDays(8));
    EXPECT_EQ(state("privacy/getPrivacyRequestStatus").first, "EXPIRED");

    EXPECT_EQ(state("privacy/requestDataRemoval", R"({"email":"p@example.org"})").second, "PENDING");
    EXPECT_EQ(state("privacy/cancelDataRemoval").second, "");
    // Asking again after the cancellation starts a new wait. At 13 days the removal is still
    // pending; the next shift makes it 15, and by then it has happened.
    state("privacy/requestDataRemoval", R"({"email":"p@example.org"})");
    Clock::Shift(TimeSpan::FromDays(13));
    EXPECT_EQ(state("privacy/getPrivacyRequestStatus").second, "PENDING");
    Clock::Shift(TimeSpan::FromDays(2));
    // The account is gone: its session opens nothing, and the device is new again.
    EXPECT_EQ(player.Refusal("privacy/getPrivacyRequestStatus"), "wrong user");
    // A fresh client for the same device carries no session, so the empty list of users shows that
    // the server no longer ties the device to an account.
    TestClient again(server, "p");
    EXPECT_TRUE(again.Ask<IdentifyResponse>("user/identify").users.isEmpty());
}

namespace {

/// The archive attached to a mail of the outbox.
QByteArray Attachment(const QByteArray& mail)
{
    // The header's blank line is part of the text searched for, so the data starts right after the
    // match. A mail without such a part gives an empty array.
    const qsizetype start = mail.indexOf("Content-Transfer-Encoding: base64\r\n\r\n");
    if (start < 0)
        return {};
    const qsizetype from = start + qsizetype(strlen("Content-Transfer-Encoding: base64\r\n\r\n"));
    // The data ends at the next "--", which opens the following boundary. Base64 has no hyphen in
    // its alphabet, so the search cannot stop inside the data.
    const QByteArray encoded = mail.mid(from, mail.indexOf("--", from) - from);
    // The line breaks that wrap the encoded text are taken out before decoding. The replace
    // changes its array in place, hence the copy of the const one.
    return QByteArray::fromBase64(QByteArray(encoded).replace("\r\n", ""));
}

/// What an archive tool takes out of the archive with that password, or nothing when it refuses.
std::optional<QByteArray> Unpacked(const QString& archive, const QString& password)
{
    QProcess tool;
    // With -so the tool writes the unpacked bytes to its standard output, so nothing has to be
    // cleaned up on disk. The password follows -p without a space, as one argument.
    tool.start(SevenZip(), {"x", "-so", "-p" + password, archive});
    // This also covers a tool that could not be started, since waiting for a process that is not
    // running returns false.
    if (!tool.waitForFinished(30000) || tool.exitStatus() != QProcess::NormalExit)
        return std::nullopt;
    const QByteArray out = tool.readAllStandardOutput();
    // The exit code decides, not the output: a tool given the wrong password may already have
    // written some bytes before it fails.
    return tool.exitCode() == 0 ? std::optional(out) : std::nullopt;
}

} // namespace

// The copy goes out as an archive that a common tool opens with the password that the ready status carries, and
// with no other; the password is in no file of the server's in the clear, and goes when the copy expires.
TEST(GameServer, AReadyCopyIsAnArchiveThatItsStatusPasswordOpens)
{
    GameServer server(TemporaryFolder());
    TestClient player = NewPlayer(server, "p");
    player.Ask<PrivacyResponse>("privacy/requestDataDump", R"({"email":"p@example.org"})");
    EXPECT_TRUE(player.Ask<PrivacyResponse>("privacy/getPrivacyRequestStatus").dataRequestStatus->password.isEmpty())
        << "no password before the copy is made";
    Clock::Shift(TimeSpan::FromMinutes(2));
    const auto ready = player.Ask<PrivacyResponse>("privacy/getPrivacyRequestStatus").dataRequestStatus;
    ASSERT_EQ(ready->state, "READY");
    const QString password = ready->password;
    // Sixteen characters from the capital letters and the digits 2 to 9, so 0 and 1 never occur.
    EXPECT_TRUE(QRegularExpression("^[A-Z2-9]{16}$").match(password).hasMatch()) << password.toStdString();
    EXPECT_EQ(player.Ask<PrivacyResponse>("privacy/getPrivacyRequestStatus").dataRequestStatus->password, password)
        << "the view asks each time it opens";

    const QStringList mails = QDir(server.Folder() + "/outbox").entryList(QDir::Files);
    ASSERT_EQ(mails.size(), 1);
    // A mail that cannot be read becomes an empty array, and the check of its first line then
    // fails.
    const QByteArray mail = Files::Read(server.Folder() + "/outbox/" + mails[0]).value_or(QByteArray());
    EXPECT_TRUE(mail.startsWith("To: p@example.org"));
    const QString archive = TemporaryFolder() + "/lettaro-data.zip";
    ASSERT_TRUE(Files::Write(archive, Attachment(mail)));
    const auto copy = Unpacked(archive, password);
    ASSERT_TRUE(copy) << "the archive does not open with its password";
    // Opening is not enough: the content must be JSON whose user is the player who asked for the
    // copy.
    const JsonValue data = JsonValue::Parse(*copy);
    EXPECT_EQ(json::AsInteger(*json::Find(*json::Find(*data, "user"), "userId")), player.userId);
    // The wrong password has the length and the alphabet of a real one, so it is refused for its
    // value and not for its form.
    EXPECT_FALSE(Unpacked(archive, "WRONGPASSWORD234"));

    // Walks the server's whole folder with its subfolders, which takes in the database and the
    // mail in the outbox as well.
    QDirIterator files(server.Folder(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        EXPECT_FALSE(Files::Read(file).value_or(QByteArray()).contains(password.toUtf8())) << file.toStdString();
    }

    Clock::Shift(TimeSpan::FromDays(8));
    const auto expired = player.Ask<PrivacyResponse>("privacy/getPrivacyRequestStatus").dataRequestStatus;
    EXPECT_EQ(expired->state, "EXPIRED");
    EXPECT_TRUE(expired->password.isEmpty());
}

TEST(GameServer, PicturesTakeOneAuthorisedUploadAndAreServedAfterARestartOnItsNewPort)
{
    // Both servers and the store opened between them share this folder. The address, the user's id
    // and the session are kept outside the block because the second half needs them after the
    // first server is gone.
    const QString folder = TemporaryFolder();
    QImage image(256, 256, QImage::Format_RGB32);
    image.fill(QColor(200, 60, 60));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    QString url;
    qint64 userId = 0;
    QString session;
    {
        // The block ends the first front and then its server, so neither is running when the store
        // is opened on the same folder and changed by hand.
        GameServer server(folder);
        RunningServer running(server);
        TestClient player = NewPlayer(server, "p");
        player.port = running.front.Port();
        const auto upload = player.Ask<UserImageUpload>("user/imageUpload");
        url = upload.url;
        ASSERT_TRUE(url.startsWith(server.BaseUrl()));
        httplib::Client http("127.0.0.1", running.front.Port());
        const std::string path = QUrl(url).path().toStdString();
        // Sends the form with the given token and returns the HTTP status. The result is
        // dereferenced without a check, so the front must be running.
        auto post = [&](const std::string& token) {
            httplib::MultipartFormDataItems form = {{"token", token, "", ""}, {"file", png.toStdString(), "", ""}};
            return http.Post(path, form)->status;
        };
        // A wrong token is refused without using up the right one, which then works once: 403,
        // 200, and 403 when it is sent again.
        EXPECT_EQ(post("wrong"), 403);
        EXPECT_EQ(post(upload.postParameters.value(0).value.toStdString()), 200);
        EXPECT_EQ(post(upload.postParameters.value(0).value.toStdString()), 403);
        player.Ask<Response>("user/imageUploadComplete");
        // An update with an empty user changes nothing and returns the record, so it serves here
        // as a way to read it.
        EXPECT_EQ(player.Ask<SessionUser>("user/updateUser", R"({"user":{}})").applicationAvatarUrl, url);
        userId = player.userId;
        session = player.session;
    }
    {
        // A picture that an earlier start stored with its own port, as the server did before.
        Store store(QDir(folder).filePath("server.sqlite"));
        // Port 1 is one the next server does not listen on. If the stored address were passed on
        // unchanged, the comparison with the new base address below would fail.
        store.Transact([&](SQLite::Database& db) {
            Query(db, "UPDATE users SET avatarUrl = ? WHERE id = ?",
                  "http://127.0.0.1:1/images/" + QUrl(url).fileName(), userId)
                .Run();
        });
    }
    // The next start listens elsewhere: the record names the picture at this start's address, for its owner and
    // for any other player, and the store keeps it relative.
    GameServer server(folder);
    RunningServer running(server);
    TestClient player(server, "p");
    // The session from before the restart is used again without a login, so the server must have
    // kept it on disk.
    player.userId = userId;
    player.session = session;
    const QString now = player.Ask<SessionUser>("user/updateUser", R"({"user":{}})").applicationAvatarUrl;
    EXPECT_EQ(now, server.BaseUrl() + "images/" + QUrl(url).fileName());
    TestClient other = NewPlayer(server, "other");
    const auto seen = other.Ask<UserList>("user/readUsers", Format(R"({{"userIds":["{0}"]}})", userId).toUtf8());
    ASSERT_EQ(seen.user.size(), 1);
    EXPECT_EQ(seen.user[0].applicationAvatarUrl, now);
    // Transact hands back what the lambda returns. A missing row gives an empty string, which
    // cannot equal the relative path expected here.
    EXPECT_EQ(server.Data().Transact([&](SQLite::Database& db) {
        Query stored(db, "SELECT avatarUrl FROM users WHERE id = ?", userId);
        return stored.Next() ? stored.Text(0) : QString();
    }),
              "images/" + QUrl(url).fileName());
    httplib::Client http("127.0.0.1", running.front.Port());
    const auto got = http.Get(QUrl(now).path().toStdString());
    ASSERT_TRUE(got);
    EXPECT_EQ(got->status, 200);
    // What is served is the picture encoded again, at the game's size.
    EXPECT_EQ(got->get_header_value("Content-Type"), "image/jpeg");
    const QImage served = QImage::fromData(QByteArray::fromStdString(got->body), "JPEG");
    EXPECT_EQ(served.size(), QSize(256, 256));
    // JPEG is lossy, so the red of the filled image, 200, may come back up to 8 off. The middle
    // pixel lies well away from the edges.
    EXPECT_NEAR(qRed(served.pixel(128, 128)), 200, 8);
}

TEST(GameServer, FriendsAndChatReachTheOtherPlayerThroughTheirPushPoll)
{
    GameServer server(TemporaryFolder());
    RunningServer running(server);
    TestClient alice = NewPlayer(server, "alice");
    TestClient bob = NewPlayer(server, "bob");
    // Bob registers his push token before anything happens to him, and the poll at the end
    // presents the same token to collect what was sent.
    bob.Ask<SessionUser>("user/registerPushId", R"({"user":{"firebaseToken":"bob-push-1"}})");

    alice.Ask<Response>("friends/inviteFriend", Format(R"({{"friendUserId":{0}}})", bob.userId).toUtf8());
    EXPECT_EQ(bob.Ask<CacheableFriendshipList>("friends/listFriends").pendingFriendshipRequestsReceived.value(0).userId,
              alice.userId);
    bob.Ask<Response>("friends/acceptInvite", Format(R"({{"friendUserId":{0}}})", alice.userId).toUtf8());
    EXPECT_EQ(alice.Ask<CacheableFriendshipList>("friends/listFriends").users.value(0).userId, bob.userId);

    const auto thread = alice.Ask<CacheableChatThread>(
        "chatthread/startNewChatThread",
        Format(R"({{"message":"Good game!","recipientUserIds":[{0}],"tryFindExistingThread":true}})", bob.userId)
            .toUtf8());
    // An id that is none of Bob's threads gets the same refusal as a foreign account, so the
    // answer does not tell whether such a thread exists.
    EXPECT_EQ(bob.Refusal("chatthread/getChatThread", R"({"chatThreadId":999})"), "wrong user");
    const auto seen = bob.Ask<CacheableChatThread>("chatthread/getChatThread",
                                                   Format(R"({{"chatThreadId":{0}}})", thread.ChatThreadId).toUtf8());
    ASSERT_EQ(seen.MessagesList.size(), 1);
    EXPECT_EQ(seen.MessagesList[0].Message, "Good game!");
    // Bob's first look still reports the message as unseen.
    EXPECT_FALSE(seen.MessagesList[0].SeenByRequestingUser);

    httplib::Client http("127.0.0.1", running.front.Port());
    EXPECT_EQ(http.Post("/push/poll", {{"push-token", "guessed"}}, "", "text/plain")->status, 403);
    // One poll brings the messages that have gathered since the token was registered, so both the
    // friendship and the chat are looked for in a single answer.
    const auto poll = http.Post("/push/poll", {{"push-token", "bob-push-1"}}, "", "text/plain");
    ASSERT_TRUE(poll);
    const auto messages = FromJson<QList<QMap<QString, QString>>>(QByteArray::fromStdString(poll->body));
    QStringList paths;
    for (const auto& message : messages) {
        EXPECT_EQ(message.value("brisol.type"), "brisol.client.push");
        EXPECT_EQ(message.value("brisol.client.push.type"), "NOTIFY_OBSERVABLE");
        // A message is a flat map of strings, and its payload is JSON text inside one of them, so
        // it needs a second parse.
        const JsonValue payload = JsonValue::Parse(message.value("brisol.client.push.payload").toUtf8());
        paths << json::AsText(*json::Find(*payload, "observablePath"));
    }
    EXPECT_TRUE(paths.contains("friends/friendList"));
    EXPECT_TRUE(paths.contains("chats/chatThread/" + QString::number(thread.ChatThreadId)));
}

TEST(GameServer, WhatItAcknowledgedSurvivesAKill)
{
    const QString folder = TemporaryFolder();
    {
        GameServer server(folder); // secrets and tables made before the child starts
    }
    int pipes[2];
    ASSERT_EQ(pipe(pipes), 0);
    const pid_t child = fork();
    if (child == 0) {
        // The child opens its own server after the fork. SQLite connections must not be carried
        // across a fork, and the one made above is closed by now.
        GameServer server(folder);
        TestClient player = NewPlayer(server, "p");
        player.Ask<Purchase2Response>("commerce/purchase2",
                                      R"({"product":{"name":"product_gems_1"},"numberOfProducts":42})");
        // The byte goes out only after Ask has returned, so the parent cannot kill the child
        // before the purchase was acknowledged.
        const char done = 1;
        (void)!write(pipes[1], &done, 1);
        // Keeps the process alive with its server still open, so that the kill comes with no
        // destructor run and no orderly close.
        pause();
        // Should pause return, _exit leaves without running the exit handlers and static
        // destructors copied from the test process.
        _exit(0);
    }
    char done = 0;
    ASSERT_EQ(read(pipes[0], &done, 1), 1);
    kill(child, SIGKILL);
    // Waits until the child is really gone, so that its locks on the database are released before
    // the parent opens it.
    waitpid(child, nullptr, 0);

    GameServer server(folder);
    TestClient player(server, "p");
    // The game starts again a moment later: its first request is not the one the killed run sent.
    Clock::Shift(TimeSpan::FromSeconds(1));
    // The new client never registers: the server has to find the user by the device, and the
    // wallet must hold the 42 bought before the kill.
    const auto found = player.Ask<IdentifyResponse>("user/identify", R"({"walletCurrencies":[10]})").users;
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].wallets.value(0).amount, 42);
}

TEST(GameServer, TheEmbeddedServerWritesWhatAClientNeedsToReachIt)
{
    EmbeddedServer embedded(TemporaryFolder());
    const auto config = FromJson<ClientConfig>(*Files::Read(embedded.ClientConfigPath()));
    // The file holds the shared key, so neither the group nor others may read it.
    EXPECT_EQ(QFile(embedded.ClientConfigPath()).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);
    EXPECT_EQ(config.url, Format("http://127.0.0.1:{0}/api/", embedded.Port()));
    EXPECT_EQ(config.sharedKey.size(), 64);
    EXPECT_EQ(config.storeIv.size(), 32);
    EXPECT_EQ(config.ticketSalt.size(), 6);
    EXPECT_EQ(config.passwordPrefix.size(), 8);
    EXPECT_FALSE(config.applicationKey.isEmpty());

    // A request made from the configuration alone is answered.
    Json body;
    body["applicationKey"] = config.applicationKey.toStdString();
    body["version"] = "1.0.0";
    body["deviceId"] = "d";
    RawRequest raw;
    raw.URI = "user/identify";
    raw.SetRequestData(JsonValue(body));
    // The signature has to be in place before serialising, because the encrypted body is made from
    // the request as it stands then.
    Brisol::SignRequest(raw, config.ticketSalt);
    const SerializedRequest sent = Brisol::SerializeRequest(raw, config.SharedKeyBytes());
    httplib::Client http("127.0.0.1", embedded.Port());
    const auto answer =
        http.Post("/api/user/identify",
                  {{"payload-session", Encryption::ByteArrayToHexString(sent.EncryptionSalt).toStdString()}},
                  sent.EncryptedBody.toStdString(), "application/json");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    EXPECT_TRUE(Brisol::DeserializeResponse<IdentifyResponse>(config.SharedKeyBytes(), sent.EncryptionSalt,
                                                              QByteArray::fromStdString(answer->body))
                    ->users.isEmpty());
}

TEST(GameServer, OnAFullDiskAPlayerStillLogsInAndReadsWhileEveryWriteIsRefused)
{
    GameServer server(TemporaryFolder());
    TestClient player(server, "p");
    player.Ask<IdentifyResponse>("user/identify");
    // The account is made while the disk still takes writes. Its name and password come from the
    // server and are needed for the login under the limit.
    const auto guest =
        player.Ask<SessionUser>("user/autoRegister", R"({"user":{"deviceId":"p"},"acceptedTerms":true})");
    const QByteArray login =
        Format(R"({{"user":{{"username":"{0}","password":"{1}"}}}})", guest.username, guest.password).toUtf8();
    const QByteArray update = R"({"statisticUpdates":[{"name":"totalwins","value":1}]})";
    const QByteArray read = R"({"entries":[{"aggregation":"all_time","statisticNames":["totalwins"]}]})";
    auto wins = [&] {
        const auto answer = player.Ask<GetStatisticsResponse>("statistic/getStatistics", read);
        return answer.entries.value(0).result.value(0).entries.value(0).value;
    };

    // From here no file may grow, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    // Just the soft limit drops to 0. The hard one stays unlimited, so the process may raise the
    // soft one again later without special rights.
    rlimit limit{0, RLIM_INFINITY};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    // A login opens a new session, and the reads after it depend on that session, so both must
    // work while no file can grow.
    const auto user = player.Ask<SessionUser>("user/login", login);
    ASSERT_FALSE(user.session.isEmpty());
    player.userId = user.userId;
    player.session = user.session;
    EXPECT_EQ(wins(), 0);
    EXPECT_FALSE(player.Send("statistic/updateStatistics", update)) << "a write the disk has no room for";
    // Still 0: the refused update must not linger in memory and show up in a read.
    EXPECT_EQ(wins(), 0);

    // With room again the same session writes.
    limit.rlim_cur = RLIM_INFINITY;
    // The limit holds for the whole process, so lifting it also matters to the tests that run
    // after this one.
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    player.Ask<UpdateStatisticsResponse>("statistic/updateStatistics", update);
    // One and not two: the update refused earlier is not made up for once there is room.
    EXPECT_EQ(wins(), 1);
}

TEST(GameServer, TheEmbeddedServersDatabaseKeepsFewOfItsPagesInMemoryAsItGrows)
{
    EmbeddedServer embedded(TemporaryFolder());
    // Asks SQLite how many bytes this connection's page cache uses at the moment. The last
    // argument leaves the high-water mark as it is.
    const auto cached = [&] {
        return embedded.Server().Data().Transact([](SQLite::Database& db) {
            int used = 0, highest = 0;
            sqlite3_db_status(db.getHandle(), SQLITE_DBSTATUS_CACHE_USED, &used, &highest, 0);
            return used;
        });
    };
    // Four megabytes of records, written and then read again as a long run of play would.
    embedded.Server().Data().Transact([](SQLite::Database& db) {
        db.exec("CREATE TABLE filler (id INTEGER PRIMARY KEY, body BLOB NOT NULL)");
        for (int row = 0; row < 1000; ++row)
            Query(db, "INSERT INTO filler (body) VALUES (?)", QByteArray(4096, char('a' + row % 26))).Run();
    });
    const qint64 total = embedded.Server().Data().Transact([](SQLite::Database& db) {
        Query sum(db, "SELECT SUM(LENGTH(body)) FROM filler");
        return sum.Next() ? sum.Integer(0) : 0;
    });
    // All 4,096,000 bytes are in the table, so a small cache cannot be explained by missing rows.
    EXPECT_EQ(total, 1000 * 4096);
    // The limit is the configured cache plus a margin of 64 KiB, turned into bytes because SQLite
    // reports bytes.
    EXPECT_LE(cached(), (EmbeddedServer::PageCacheKibibytes + 64) * 1024);
}

TEST(GameServer, TheDesktopPushServiceAnnouncesItsTokenUntilRegisteredAndRaisesWhatThePollBrings)
{
    GameServer server(TemporaryFolder());
    RunningServer running(server);
    TestClient alice = NewPlayer(server, "alice");
    TestClient bob = NewPlayer(server, "bob");
    bob.port = running.front.Port();

    LocalPushMessagingService push;
    QStringList tokens;
    QList<PushMessage> received;
    // Both subscriptions come before PollServer, which announces the first token during the call
    // itself: one is expected right after it.
    push.OnTokenReceived.Subscribe(Owner::Process(), [&](const TokenReceivedEventArgs& args) { tokens << args.token; });
    push.OnMessageReceived.Subscribe(Owner::Process(),
                                     [&](const MessageReceivedEventArgs& args) { received << args.message; });
    push.PollServer(server.MakeClientConfig().pushUrl);
    ASSERT_EQ(tokens.size(), 1);
    auto runFor = [](const std::function<bool()>& done) {
        // The poll runs in real time on its own thread, so frames are interleaved with real waits.
        for (int tries = 0; tries < 400 && !done(); ++tries) {
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return done();
    };
    // Until the token is registered, it is announced again, on the game's clock however the poll fares: the same
    // frames announce it on any machine.
    RunFrames(int(3 * LocalPushMessagingService::AnnounceSeconds / FrameLoop::StepSeconds));
    EXPECT_EQ(tokens, QStringList(4, tokens[0]));
    bob.Ask<SessionUser>("user/registerPushId", Format(R"({{"user":{{"firebaseToken":"{0}"}}}})", tokens[0]).toUtf8());

    // The invitation is what gives the server something to push to Bob, now that the token belongs
    // to him.
    alice.Ask<Response>("friends/inviteFriend", Format(R"({{"friendUserId":{0}}})", bob.userId).toUtf8());
    ASSERT_TRUE(runFor([&] { return !received.isEmpty(); }));
    EXPECT_EQ(received[0].data.value("brisol.client.push.type"), "NOTIFY_OBSERVABLE");
}

TEST(HttpFront, AStopThatComesBeforeTheRunHasBegunStillEndsIt)
{
    GameServer server(TemporaryFolder());
    // Stopped at once, before or while its thread enters the listening loop: each run ends, and soon.
    for (int round = 0; round < 50; ++round) {
        HttpFront front(server, HttpFront::Options{});
        std::atomic<bool> ended = false;
        std::thread thread([&] {
            front.Run();
            ended = true;
        });
        // Even rounds give the new thread a chance to get into Run first; odd ones go straight to
        // Stop. Both orders are thus likely to occur.
        if (round % 2 == 0)
            std::this_thread::yield();
        front.Stop();
        // Waits for the flag, for about five seconds at least, instead of joining right away: a
        // join would hang the test if Run never returned.
        for (int waited = 0; !ended && waited < 5000; ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_TRUE(ended) << "round " << round;
        // Reached only once Run has returned, so the join cannot block for long.
        thread.join();
    }
}
