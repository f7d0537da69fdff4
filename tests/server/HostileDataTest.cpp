#include "connector/wire/Encryption.h"
#include "connector/wire/records/user/IdentifyResponse.h"
#include "engine/core/Format.h"
#include "server/Receipts.h"
#include "server/Standalone.h"
#include "support/Testing.h"

#include <SQLiteCpp/Database.h>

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
