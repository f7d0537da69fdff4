/*
 * Checks accounts, sessions, purchases, settings and stored state by sending requests to a
 * GameServer over a temporary folder. Most tests go through TestClient: Ask gives a typed answer,
 * Refusal the error text, Call takes the client's request classes, and Exchange takes bytes the
 * test has encrypted itself. NewPlayer gives a client that is already logged in, while a bare
 * TestClient stands for a device that has yet to register or log in. Restarts are played by
 * closing one server and opening another on the same folder. Expiry and last-seen times depend on
 * the shared Clock, which the tests move by hand.
 */
#include "connector/wire/records/commerce/CommerceDetails.h"
#include "connector/wire/records/commerce/GetMultipleBalancesResponse.h"
#include "connector/wire/records/commerce/Purchase2Response.h"
#include "connector/wire/records/requests/commerce/RequestCommerceDetails.h"
#include "connector/wire/records/requests/commerce/RequestGetMultipleBalances.h"
#include "connector/wire/records/requests/commerce/RequestPurchase2.h"
#include "connector/wire/records/requests/game/RequestSettings.h"
#include "connector/wire/records/requests/user/RequestAutoRegister.h"
#include "connector/wire/records/requests/user/RequestIdentify.h"
#include "connector/wire/records/requests/user/RequestLogin.h"
#include "connector/wire/records/requests/userstate/RequestReadUserState2.h"
#include "connector/wire/records/requests/userstate/RequestWriteUserState2.h"
#include "connector/wire/records/settings/Settings.h"
#include "connector/wire/records/social/OnlineStatusResponse.h"
#include "connector/wire/records/user/AccountTokenResponse.h"
#include "connector/wire/records/user/FindOnlineUsersResponse.h"
#include "connector/wire/records/user/IdentifyResponse.h"
#include "connector/wire/records/user/UserList.h"
#include "connector/wire/records/user/UserStateResponse.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "server/Receipts.h"
#include "server/TestClient.h"
#include "support/Testing.h"

#include <QDir>
#include <QFile>

namespace {

// Builds the body as text: doubled braces stand for single ones, and the four placeholders take
// product, count, receipt and transaction. Without a receipt both receipt fields are sent as empty
// texts. The values go in unescaped, so they must hold no quotes or backslashes.
QByteArray Purchase(const QString& product, int count, const QString& receipt = {}, const QString& transaction = {})
{
    return Format(R"({{"product":{{"name":"{0}"}},"numberOfProducts":{1},"receipt":"{2}",)"
                  R"("receiptTransactionId":"{3}","currencies":[1,10,30]}})",
                  product, count, receipt, transaction)
        .toUtf8();
}

// Gives -1 when the answer has no wallet for the currency, so that a missing wallet cannot pass
// for an empty one.
qint64 Balance(TestClient& client, qint32 currency)
{
    for (const CommerceWallet& wallet :
         client.Ask<GetMultipleBalancesResponse>("commerce/getMultipleBalances", R"({"currencies":[1,10,30]})").wallet)
        if (wallet.currency == currency)
            return wallet.amount;
    return -1;
}

} // namespace

// Walks the whole first start in order: identify, register, log in, then settings, user state,
// catalogue and wallets. The later steps need the session the login gives.
TEST(GameServer, FreshDeviceRegistersLogsInAndGetsItsSettingsStatesCatalogueAndWallets)
{
    GameServer server(TemporaryFolder());
    TestClient client(server, "device-1");
    // An empty list is how the server says that it knows no account for this device.
    EXPECT_TRUE(client.Ask<IdentifyResponse>("user/identify").users.isEmpty());

    const auto guest =
        client.Ask<SessionUser>("user/autoRegister", R"({"user":{"deviceId":"device-1"},"acceptedTerms":true})");
    EXPECT_TRUE(guest.username.startsWith("auto_"));
    // The prefix has five characters, so at least eleven more must follow it.
    EXPECT_GT(guest.username.size(), 15);
    EXPECT_TRUE(guest.userNameForTag.isNull());
    EXPECT_FALSE(guest.password.isEmpty());

    const auto user = client.Ask<SessionUser>(
        "user/login",
        Format(R"({{"user":{{"username":"{0}","password":"{1}"}}}})", guest.username, guest.password).toUtf8());
    EXPECT_EQ(user.userId, guest.userId);
    EXPECT_FALSE(user.session.isEmpty());
    // Registration hands out the password; this login with it does not repeat it. A login with an
    // account code behaves differently and is tested further down.
    EXPECT_TRUE(user.password.isEmpty());
    EXPECT_EQ(user.applications, QList<qint32>{server.Settings().applicationId});
    // The client was made bare, so id and session are put in by hand before the requests that need
    // them.
    client.userId = user.userId;
    client.session = user.session;

    const auto settings = client.Ask<Settings>("game/common/settings", R"({"user":{}})");
    // Compares to the millisecond, which works only while the clock does not run on between the
    // answer and this line.
    EXPECT_EQ(settings.timestamp, Clock::UnixMilliseconds());
    EXPECT_EQ(settings.GetProperty("HasAcceptedTerms")->value, "true");
    EXPECT_EQ(settings.GetProperty("CoreIdfaOptInConfig")->value, "{}");
    ASSERT_TRUE(settings.GetProperty("ClassicGamesAvailability"));
    // Every served property file in turn, then the player's own, as one list.
    QStringList keys;
    for (const Settings::SettingProperty& property : settings.properties)
        keys.append(property.key);
    // Reads the expected keys from the property folder, sorted by name, so a new property file
    // needs no change here. The lists are compared in order: files first, then the three
    // properties that concern the player.
    QStringList served;
    for (const QFileInfo& file :
         QDir(Resources::Path("content/properties")).entryInfoList({"*.json"}, QDir::Files, QDir::Name))
        served.append(file.completeBaseName());
    served << "HasAcceptedTerms" << "CoreIdfaOptInConfig" << "SuperUserList";
    EXPECT_EQ(keys, served);
    // A property's value is JSON kept as text, so it is parsed again to get at the flag. The key
    // and the name inside it must both exist, since the results are used unchecked; the
    // ASSERT_TRUE above guards the first key.
    auto flag = [&](const char* key, const char* name) {
        return json::AsBool(*json::Find(*JsonValue::Parse(settings.GetProperty(key)->value.toUtf8()), name));
    };
    EXPECT_FALSE(flag("ClassicGamesAvailability", "HasClassicGames"));
    EXPECT_FALSE(flag("PlayerOrderSetting", "OpponentPlaysFirst"));

    // The state is a JSON document inside a JSON string. It has to come back as the same text,
    // without the escapes of the outer layer.
    const auto written = client.Ask<UserStateResponse>(
        "userstate/writeUserState2",
        R"({"userStateType":"public_client_read_write_type","userStateData":"{\"level\":3}"})");
    EXPECT_EQ(written.userStateData, R"({"level":3})");
    const auto read = client.Ask<UserStateResponse>("userstate/readUserState2",
                                                    R"({"userStateType":"public_client_read_write_type"})");
    EXPECT_EQ(read.userStateData, R"({"level":3})");
    EXPECT_EQ(read.requestedUserId, user.userId);
    // The public state rides along with the user record others see.
    EXPECT_EQ(client.Ask<UserList>("user/readUsers", Format(R"({{"userIds":["{0}"]}})", user.userId).toUtf8())
                  .user.value(0)
                  .publicClientReadWriteState,
              R"({"level":3})");

    const auto details = client.Ask<CommerceDetails>("commerce/readDetails");
    for (const char* name : {"product_coins_1", "product_gems_1", "product_dust_1", "spend_one_coin", "spend_one_gem",
                             "spend_one_dust", "swap_tiles_level_4", "lx_gem_pack_3", "lx_gem_pack_5"})
        EXPECT_TRUE(details.GetProduct(name)) << name;
    const CommerceProduct* give = details.GetProduct("product_gems_1");
    // A price of 0 outside the store's currency is what lets tests fill a wallet without a
    // receipt.
    EXPECT_EQ(give->prices.value(0).amount, 0);
    EXPECT_NE(give->prices.value(0).currency, Catalogue::StoreCurrency);

    const auto wallets =
        client.Ask<GetMultipleBalancesResponse>("commerce/getMultipleBalances", R"({"currencies":[1,10,30]})").wallet;
    // A player who has bought nothing still gets a wallet for each of the three currencies asked
    // for, with 0 in it.
    ASSERT_EQ(wallets.size(), 3);
    for (const CommerceWallet& wallet : wallets)
        EXPECT_EQ(wallet.amount, 0);
}

// Only the credentials leave the inner block. The first server is gone before the second opens the
// folder, so the second can know the account only from what was stored.
TEST(GameServer, ARestartLogsInWithStoredCredentialsAndADeviceBelongsToItsLatestLogin)
{
    const QString folder = TemporaryFolder();
    QString username, password;
    qint64 first = 0;
    {
        GameServer server(folder);
        TestClient client(server, "device-1");
        const auto guest = client.Ask<SessionUser>("user/autoRegister", R"({"user":{"deviceId":"device-1"}})");
        username = guest.username;
        password = guest.password;
        first = guest.userId;
        // A second account on another device, so that the login after the restart has to pick the
        // right one of two.
        NewPlayer(server, "device-2");
    }
    GameServer server(folder);
    TestClient client(server, "device-1");
    const auto again = client.Ask<SessionUser>(
        "user/login", Format(R"({{"user":{{"username":"{0}","password":"{1}"}}}})", username, password).toUtf8());
    EXPECT_EQ(again.userId, first);
    // A wrong password and an unknown name get different answers, and both texts are pinned here.
    EXPECT_EQ(
        client.Refusal("user/login", Format(R"({{"user":{{"username":"{0}","password":"x"}}}})", username).toUtf8()),
        "wrong password");
    EXPECT_EQ(client.Refusal("user/login", R"({"user":{"username":"nobody","password":"x"}})"), "unknown username");

    // Another account logs in on device-1: identify there now names that one, and only that one.
    TestClient other(server, "device-3");
    const auto second = other.Ask<SessionUser>("user/autoRegister", R"({"user":{"deviceId":"device-3"}})");
    // The request comes from a client on device-3, but the deviceId in the body says device-1, and
    // that is the device which changes hands.
    other.Ask<SessionUser>("user/login",
                           Format(R"({{"user":{{"username":"{0}","password":"{1}","deviceId":"device-1"}}}})",
                                  second.username, second.password)
                               .toUtf8());
    const auto found = client.Ask<IdentifyResponse>("user/identify").users;
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].user->userId, second.userId);
    // What identify returns is enough to log in: name and password are used just as they came.
    EXPECT_EQ(client
                  .Ask<SessionUser>("user/login", Format(R"({{"user":{{"username":"{0}","password":"{1}"}}}})",
                                                         found[0].user->username, found[0].user->password)
                                                      .toUtf8())
                  .userId,
              second.userId);
}

TEST(GameServer, RefusesWrongKeysTicketsSessionsAndMalformedBodiesWithoutChangingAnything)
{
    GameServer server(TemporaryFolder());
    TestClient alice = NewPlayer(server, "alice");
    TestClient bob = NewPlayer(server, "bob");
    // Alice starts with 5 gems. The attempts that follow try to spend one or to add a pack, so a
    // final balance of 5 shows that none of them took effect.
    alice.Ask<Purchase2Response>("commerce/purchase2", Purchase("product_gems_1", 5));

    const QByteArray iv = Encryption::SecuredRandom(16);
    const QString ivHex = Encryption::ByteArrayToHexString(iv);
    // Packs a body as the server expects it, compressed and then encrypted, with the key left to
    // the caller so that a wrong one can be tried.
    auto encrypt = [&](const QByteArray& json, const QByteArray& key) {
        return Encryption::SerializeCompressEncrypt(key, iv, json);
    };
    // Signs a body but leaves it unencrypted, so that a test can change the text between the two
    // steps.
    auto signedBody = [&](TestClient& client, const QString& path, const QByteArray& members) {
        RawRequest raw;
        raw.URI = path;
        raw.SetRequestData(client.Body(path, members));
        Brisol::SignRequest(raw, server.Secrets().ticketSalt, TestClient::Stamp());
        return raw.JsonText().toUtf8();
    };
    const QByteArray spend = R"({"product":{"name":"spend_one_gem"},"numberOfProducts":1})";
    const QByteArray key = server.Secrets().SharedKeyBytes();

    // Wrong shared key: nothing can be read.
    alice.Exchange("commerce/purchase2", ivHex,
                   encrypt(signedBody(alice, "commerce/purchase2", spend), Encryption::SecuredRandom(32)), iv);
    EXPECT_EQ(alice.lastStatus, 500);
    // A ticket that was not made with the salt.
    QByteArray forged = signedBody(alice, "commerce/purchase2", spend);
    // Puts one more character in front of the ticket and leaves the rest of the request as signed.
    forged.replace("\"ticket\":\"", "\"ticket\":\"0");
    alice.Exchange("commerce/purchase2", ivHex, encrypt(forged, key), iv);
    EXPECT_EQ(alice.lastError->ServerDescription, "Invalid ticket");
    // Bob's client with Alice's session.
    TestClient impostor = bob;
    impostor.session = alice.session;
    EXPECT_EQ(impostor.Refusal("commerce/purchase2", spend), "wrong user");
    TestClient stranger = alice;
    stranger.session = "0123456789abcdef";
    EXPECT_EQ(stranger.Refusal("commerce/purchase2", spend), "wrong user");
    // A forged receipt.
    EXPECT_EQ(alice.Refusal("commerce/purchase2", Purchase("lx_gem_pack_1", 1, "bm90IGEgcmVjZWlwdA==", "t-1")),
              "invalid receipt");
    // This receipt is made with the right key but for lx_gem_pack_3, while the purchase names
    // lx_gem_pack_1. A receipt holds only for the product it was made for.
    EXPECT_EQ(alice.Refusal("commerce/purchase2",
                            Purchase("lx_gem_pack_1", 1,
                                     Receipts::Make(server.Secrets().sharedKey, "lx_gem_pack_3", "t-1"), "t-1")),
              "invalid receipt");

    // Bodies that are not gzip, too large, inflate too far or nest too deep.
    QByteArray deep = signedBody(alice, "commerce/purchase2", spend);
    // Inserts before the closing brace, so the body remains well-formed JSON and only its 5000
    // nested lists are out of bounds.
    deep.insert(deep.size() - 1, ",\"x\":" + QByteArray(5000, '[') + QByteArray(5000, ']'));
    QByteArray huge = signedBody(alice, "commerce/purchase2", spend);
    // The filler alone has MaxText characters, so the text around it takes the body over the
    // limit. Repeated letters compress to very little: it is the inflated size that has to be
    // refused here, not the size of what is sent.
    huge.insert(huge.size() - 1, ",\"x\":\"" + QByteArray(GameServer::MaxText, 'a') + "\"");
    const QList<QByteArray> bodies = {
        Encryption::Encrypt("not gzip at all", key, iv),
        QByteArray(GameServer::MaxBody + 16, 'x'),
        encrypt(huge, key),
        encrypt(deep, key),
        encrypt("[1,2,3]", key),
        encrypt("{\"applicationKey\":", key),
    };
    for (const QByteArray& body : bodies) {
        EXPECT_FALSE(alice.Exchange("commerce/purchase2", ivHex, body, iv));
        EXPECT_EQ(alice.lastStatus, 500);
    }
    // Here the body is good and the IV text is not hex.
    EXPECT_FALSE(
        alice.Exchange("commerce/purchase2", "zz", encrypt(signedBody(alice, "commerce/purchase2", spend), key), iv));
    // The balance is asked for with a proper request, which also shows that the server still
    // serves Alice after the broken ones.
    EXPECT_EQ(Balance(alice, 10), 5);
    EXPECT_EQ(alice.Refusal("no/suchRequest"), "internal error");
}

// Follows one gem balance through the test: 25 given, 5 spent, a refused overdraft, and a pack of
// 1200 that counts once.
TEST(GameServer, PurchasesPriceFromTheCatalogueRefuseOverdraftsAndCreditAReceiptOnce)
{
    GameServer server(TemporaryFolder());
    TestClient player = NewPlayer(server, "p");
    const auto given = player.Ask<Purchase2Response>("commerce/purchase2", Purchase("product_gems_1", 25));
    EXPECT_EQ(given.wallets.size(), 3);
    EXPECT_EQ(Balance(player, 10), 25);

    // The client's idea of a price counts for nothing.
    player.Ask<Purchase2Response>("commerce/purchase2",
                                  R"({"product":{"name":"swap_tiles_level_4","prices":[{"currency":10,"amount":0}]}})");
    // The catalogue's price of 5 was taken, 25 - 5 = 20, although the request claimed 0.
    EXPECT_EQ(Balance(player, 10), 20);
    // One more than the 20 gems in the wallet. The purchase is refused as a whole, so the balance
    // stays at 20 and is not spent down to 0.
    EXPECT_EQ(player.Refusal("commerce/purchase2", Purchase("spend_one_gem", 21)), "overdraft");
    EXPECT_EQ(Balance(player, 10), 20);
    EXPECT_EQ(player.Refusal("commerce/purchase2", Purchase("no_such_product", 1)), "entity not found");

    const QString receipt = Receipts::Make(server.Secrets().sharedKey, "lx_gem_pack_3", "order-7");
    player.Ask<Purchase2Response>("commerce/purchase2", Purchase("lx_gem_pack_3", 1, receipt, "order-7"));
    // 20 + 1200 = 1220. The same receipt sent again is answered without an error, as a client may
    // repeat a purchase whose answer it lost, but the balance must not go to 2420.
    EXPECT_EQ(Balance(player, 10), 1220);
    player.Ask<Purchase2Response>("commerce/purchase2", Purchase("lx_gem_pack_3", 1, receipt, "order-7"));
    EXPECT_EQ(Balance(player, 10), 1220);
    // Having paid with a receipt marks the player as a payer; updateUser serves here only to get
    // the user record back.
    EXPECT_TRUE(player.Ask<SessionUser>("user/updateUser", R"({"user":{"avatarId2":4}})").payer);
}

// Two players take the same name on purpose, so that the digit tag has to tell them apart, both
// here and in the search below.
TEST(GameServer, NamesTokensAndOtherPlayersRecords)
{
    GameServer server(TemporaryFolder());
    TestClient alice = NewPlayer(server, "alice");
    TestClient bob = NewPlayer(server, "bob");
    const auto a = alice.Ask<SessionUser>("user/updateUsername", R"({"user":{"userNameForTag":"Wordsmith"}})");
    const auto b = bob.Ask<SessionUser>("user/updateUsername", R"({"user":{"userNameForTag":"Wordsmith"}})");
    EXPECT_EQ(a.userNameForTag, "Wordsmith");
    EXPECT_EQ(b.userNameForTag, "Wordsmith");
    EXPECT_EQ(a.userNameDigitTag.size(), 4);
    EXPECT_NE(a.userNameDigitTag, b.userNameDigitTag);
    EXPECT_FALSE(a.session.isEmpty());

    const auto blocked =
        alice.Ask<SessionUser>("user/blockUser", Format(R"({{"user":{{"userId":{0}}}}})", bob.userId).toUtf8());
    EXPECT_EQ(blocked.blockedUsers, QList<qint64>{bob.userId});
    // The answer to a change of one's own record carries the session still in use, not a new one.
    EXPECT_EQ(blocked.session, alice.session);
    EXPECT_TRUE(
        alice.Ask<SessionUser>("user/unblockUser", Format(R"({{"user":{{"userId":{0}}}}})", bob.userId).toUtf8())
            .blockedUsers.isEmpty());

    // What anyone learns of another player.
    const auto found = alice.Send(
        "user/findFriend", Format(R"({{"user":{{"userNameForTag":"Wordsmith#{0}"}}}})", b.userNameDigitTag).toUtf8());
    ASSERT_TRUE(found);
    EXPECT_EQ(json::AsInteger(*json::Find(**found, "userId")), bob.userId);
    // The members have to be there with the value null: the result of Find is used unchecked, so
    // leaving them out would not do either.
    for (const char* secret : {"password", "session", "email", "deviceId"})
        EXPECT_TRUE(json::IsNull(*json::Find(**found, secret))) << secret;

    // Account tokens: nine capitals, good within the hour, and only so many.
    const auto token = bob.Ask<AccountTokenResponse>("user/generateAccountToken");
    EXPECT_TRUE(QRegularExpression("^[A-Z]{9}$").match(token.token).hasMatch());
    EXPECT_LE(token.expiration - Clock::UnixMilliseconds(), 60 * 60 * 1000);
    TestClient newDevice(server, "bob-new-phone");
    const auto moved = newDevice.Ask<SessionUser>("user/readUserWithAccountToken",
                                                  Format(R"({{"token":"{0}"}})", token.token).toUtf8());
    EXPECT_EQ(moved.userId, bob.userId);
    EXPECT_EQ(
        newDevice
            .Ask<SessionUser>(
                "user/login",
                Format(R"({{"user":{{"username":"{0}","password":"{1}"}}}})", moved.username, moved.password).toUtf8())
            .userId,
        bob.userId);
    // The login just above spent the code. Reading it had not, as the next test shows in detail.
    EXPECT_EQ(newDevice.Refusal("user/readUserWithAccountToken", Format(R"({{"token":"{0}"}})", token.token).toUtf8()),
              "invalid account token");
    const auto late = bob.Ask<AccountTokenResponse>("user/generateAccountToken");
    // One minute past the hour a code may last, so this code fails through age and not through
    // use.
    Clock::Shift(TimeSpan::FromMinutes(61));
    EXPECT_EQ(newDevice.Refusal("user/readUserWithAccountToken", Format(R"({{"token":"{0}"}})", late.token).toUtf8()),
              "invalid account token");
    // Five codes in a row are given out and the next request is refused.
    for (int count = 0; count < 5; ++count)
        bob.Ask<AccountTokenResponse>("user/generateAccountToken");
    EXPECT_FALSE(bob.Send("user/generateAccountToken"));

    // Recovery by e-mail goes to the outbox.
    bob.Ask<SessionUser>("user/updateUser", R"({"user":{"email":"bob@example.org"}})");
    Clock::Shift(TimeSpan::FromMinutes(61));
    TestClient lost(server, "bob-third-phone");
    // The address was stored in small letters and is asked for with capitals, so the search must
    // ignore case. The client has no session, as the player has lost access to the account.
    lost.Ask<Response>("user/userRecoveryWithEmailAndAccountToken", R"({"user":{"email":"BOB@example.org"}})");
    const QStringList mails = QDir(server.Folder() + "/outbox").entryList(QDir::Files);
    ASSERT_EQ(mails.size(), 1);
    // The mail opens an account, so neither the group nor others may read its file.
    EXPECT_EQ(QFile(server.Folder() + "/outbox/" + mails[0]).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);
}

// Reading a code only looks: the player has not said yes yet. The login that follows a yes spends the code and moves
// the device; until then a no leaves the code, both accounts and the device as they were.
TEST(GameServer, ReadingAnAccountCodeOnlyLooksAndTheLoginAfterYesMovesTheDevice)
{
    GameServer server(TemporaryFolder());
    TestClient bob = NewPlayer(server, "bob-phone");
    TestClient tablet = NewPlayer(server, "tablet");
    // Gives Bob a push token to begin with; without one, the check that the tablet does not see it
    // would prove nothing.
    bob.Ask<SessionUser>("user/registerPushId", R"({"user":{"firebaseToken":"bob-phone-push"}})");
    const QByteArray code =
        Format(R"({{"token":"{0}"}})", bob.Ask<AccountTokenResponse>("user/generateAccountToken").token).toUtf8();
    // Asks as a new client on the tablet whose account the device has now, 0 if none. It is called
    // after each step to see whether the device has moved.
    auto deviceAccount = [&] {
        TestClient fresh(server, "tablet"); // the tablet after it lost its files
        const auto users = fresh.Ask<IdentifyResponse>("user/identify").users;
        return users.isEmpty() ? 0 : users.first().user->userId;
    };

    // Looked at twice, as after a no and a second try: the same account, the tablet still its own.
    const auto looked = tablet.Ask<SessionUser>("user/readUserWithAccountToken", code);
    EXPECT_EQ(looked.userId, bob.userId);
    EXPECT_TRUE(looked.deviceId.isEmpty() && looked.firebaseToken.isEmpty())
        << "the other device's id and push token are none of the tablet's business";
    EXPECT_EQ(tablet.Ask<SessionUser>("user/readUserWithAccountToken", code).userId, bob.userId);
    EXPECT_EQ(deviceAccount(), tablet.userId);
    // Keeps the part of the password before the colon and puts nine other capitals behind it, the
    // form of an account code. A wrong guess must fail and must leave the device where it was.
    EXPECT_EQ(tablet.Refusal("user/login", Format(R"({{"user":{{"username":"{0}","password":"{1}"}}}})",
                                                  looked.username, looked.password.section(':', 0, 0) + ":ZZZZZZZZZ")
                                               .toUtf8()),
              "wrong password");
    EXPECT_EQ(deviceAccount(), tablet.userId);

    // Yes: the login with what the look gave moves the tablet and gives it a password of its own.
    TestClient moved(server, "tablet");
    const auto login = moved.Ask<SessionUser>(
        "user/login",
        Format(R"({{"user":{{"username":"{0}","password":"{1}"}}}})", looked.username, looked.password).toUtf8());
    EXPECT_EQ(login.userId, bob.userId);
    // Unlike a login with an ordinary password, this one returns a password. The client has to
    // keep it, since the one from the look stops working.
    ASSERT_FALSE(login.password.isEmpty());
    EXPECT_EQ(
        moved
            .Ask<SessionUser>(
                "user/login",
                Format(R"({{"user":{{"username":"{0}","password":"{1}"}}}})", looked.username, login.password).toUtf8())
            .userId,
        bob.userId);
    // The device has changed hands, and both ways of using the code again fail: reading it, and
    // logging in with the password it gave.
    EXPECT_EQ(deviceAccount(), bob.userId);
    EXPECT_EQ(tablet.Refusal("user/readUserWithAccountToken", code), "invalid account token");
    EXPECT_EQ(
        moved.Refusal(
            "user/login",
            Format(R"({{"user":{{"username":"{0}","password":"{1}"}}}})", looked.username, looked.password).toUtf8()),
        "wrong password")
        << "a code moves one device once";

    // A code opens only its own account.
    TestClient carol = NewPlayer(server, "carol-phone");
    // Bob's user name with the password obtained through Carol's code: the code is valid, but for
    // another account.
    const auto other = tablet.Ask<SessionUser>(
        "user/readUserWithAccountToken",
        Format(R"({{"token":"{0}"}})", carol.Ask<AccountTokenResponse>("user/generateAccountToken").token).toUtf8());
    EXPECT_EQ(
        tablet.Refusal(
            "user/login",
            Format(R"({{"user":{{"username":"{0}","password":"{1}"}}}})", looked.username, other.password).toUtf8()),
        "wrong password");
}

// The account is made under default settings and the server closed; then the settings are changed
// on disk and a second server opened. The file must be written before that server is constructed,
// or it would start without the changes.
TEST(GameServer, BansTheMinimumVersionAndSuperUsersAreServerSettings)
{
    const QString folder = TemporaryFolder();
    qint64 banned = 0;
    {
        GameServer server(folder);
        banned = NewPlayer(server, "banned").userId;
    }
    // Loads the stored settings and changes three of them, so that the rest stay as the first
    // server had them.
    ServerSettings settings = ServerSettings::Load(folder);
    settings.bannedUsers = {banned};
    settings.minimumVersion = "1.0";
    settings.environment = "Staging";
    ASSERT_TRUE(Files::Write(folder + "/settings.json", ToJson(settings)));

    GameServer server(folder);
    TestClient old(server, "old");
    old.version = "0.9.12";
    // The version is checked even for identify, the first request a device makes.
    EXPECT_EQ(old.Refusal("user/identify"), "force upgrade");
    TestClient player(server, "banned");
    // A ban does not hide the account: identify still names it with its password, and the refusal
    // comes at login.
    const auto found = player.Ask<IdentifyResponse>("user/identify").users;
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(player.Refusal("user/login", Format(R"({{"user":{{"username":"{0}","password":"{1}"}}}})",
                                                  found[0].user->username, found[0].user->password)
                                               .toUtf8()),
              "Player banned");

    TestClient fresh = NewPlayer(server, "fresh");
    const auto answer = fresh.Ask<Settings>("game/common/settings");
    // The list is JSON with the ids as texts. In this environment a player who has just registered
    // is on it.
    EXPECT_EQ(answer.GetProperty("SuperUserList")->value, Format(R"(["{0}"])", fresh.userId));
}

TEST(GameServer, APlayerWhoOnlyReadsIsSeenOnlineAtOnceAndAfterARestart)
{
    const QString folder = TemporaryFolder();
    qint64 reader = 0;
    qint64 readAt = 0;
    {
        GameServer server(folder);
        TestClient anna = NewPlayer(server, "anna");
        TestClient ben = NewPlayer(server, "ben");
        reader = anna.userId;
        // Reads enough that the settings and the online lists run as reads, beside the writer, from then on.
        const QByteArray check = Format(R"({{"friendsToCheck":[{0}]}})", anna.userId).toUtf8();
        // Asks for the settings and lists ten times, so that what follows also covers the path on
        // which reads do not wait for the writer.
        for (int read = 0; read < 10; ++read) {
            anna.Ask<Settings>("game/common/settings");
            ben.Ask<OnlineStatusResponse>("friends/checkOnlineStatus", check);
            ben.Ask<FindOnlineUsersResponse>("user/findOnlineUsers", R"({"desiredNumberOfUsers":5})");
        }
        Clock::Shift(TimeSpan::FromMinutes(10));
        anna.Ask<Settings>("game/common/settings");
        readAt = Clock::UnixMilliseconds();
        Clock::Shift(TimeSpan::FromMinutes(1));

        const auto statuses =
            ben.Ask<OnlineStatusResponse>("friends/checkOnlineStatus",
                                          Format(R"({{"friendsToCheck":[{0}]}})", anna.userId).toUtf8())
                .onlineStatuses;
        ASSERT_EQ(statuses.size(), 1);
        EXPECT_TRUE(statuses[0].online);
        // Exactly the minute since Anna's latest read. Had that read gone unrecorded, the ten
        // minutes before it would count too, giving 660,000 ms instead of 60,000.
        EXPECT_EQ(statuses[0].timeSinceLastSeen, 60 * 1000);
        const auto online = ben.Ask<FindOnlineUsersResponse>("user/findOnlineUsers", R"({"desiredNumberOfUsers":5})");
        // Ben asks and is active himself, yet the list holds Anna alone: the one who asks is not
        // in it.
        ASSERT_EQ(online.users.size(), 1);
        EXPECT_EQ(online.users[0].user->userId, anna.userId);

        // A read that nothing follows is recorded all the same by the time the server is gone.
        Clock::Shift(TimeSpan::FromMinutes(1));
        anna.Ask<Settings>("game/common/settings");
        readAt = Clock::UnixMilliseconds();
    }
    // Opened after the block has closed the server, so the time must have reached the database by
    // then. A missing row would read as 0 and fail the comparison.
    Store store(QDir(folder).filePath("server.sqlite"));
    EXPECT_EQ(store.Read([&](SQLite::Database& db) {
        Query seen(db, "SELECT lastSeen FROM users WHERE id = ?", reader);
        return seen.Next() ? seen.Integer(0) : 0;
    }),
              readAt);
}

// Repeats the way from registration to purchase with the client's own request classes in place of
// handwritten JSON, so that their member names and the server's are checked against each other.
TEST(GameServer, TheClientsOwnRequestClassesAreServed)
{
    GameServer server(TemporaryFolder());
    TestClient client(server, "device-9");
    RequestIdentify identify;
    identify.deviceId = "device-9";
    identify.walletCurrencies = {1, 10, 30};
    EXPECT_TRUE(client.Call(identify)->users.isEmpty());

    RequestAutoRegister registration;
    registration.user = std::make_shared<SessionUser>();
    registration.user->deviceId = "device-9";
    registration.acceptedTerms = true;
    const auto guest = client.Call(registration);
    ASSERT_TRUE(guest);

    RequestLogin login;
    login.user = std::make_shared<SessionUser>();
    login.user->username = guest->username;
    login.user->password = guest->password;
    const auto user = client.Call(login);
    ASSERT_TRUE(user);
    client.userId = user->userId;
    client.session = user->session;

    EXPECT_EQ(client.Call(RequestSettings())->GetProperty("HasAcceptedTerms")->value, "true");
    // A state type of the test's own. Written as {"level":7}, it has to come back as the same
    // number through GetUserState.
    struct Progress {
        int level = 0;
        void Members(JsonMembers& member) { member("level", level); }
    };
    EXPECT_EQ(client.Call(RequestWriteUserState2("private_client_read_write_type", Progress{7}))->userStateData,
              R"({"level":7})");
    EXPECT_EQ(
        client.Call(RequestReadUserState2("private_client_read_write_type", QString()))->GetUserState<Progress>().level,
        7);
    RequestPurchase2 purchase;
    // Sends the product just as the catalogue gave it, as a client that read the details would.
    purchase.product =
        std::make_shared<CommerceProduct>(*client.Call(RequestCommerceDetails())->GetProduct("product_dust_1"));
    purchase.numberOfProducts = 9;
    purchase.currencies = {1, 10, 30};
    const auto bought = client.Call(purchase);
    ASSERT_TRUE(bought);
    // Index 2 is the third of the currencies asked for, 30, and nine units of the product bring 9.
    // The wallets are thus expected in the order of the request.
    EXPECT_EQ(bought->wallets.value(2).amount, 9);
    RequestGetMultipleBalances balances;
    balances.currencies = {1, 10, 30};
    EXPECT_EQ(client.Call(balances)->wallet.size(), 3);
}
