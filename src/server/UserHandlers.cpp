#include "connector/wire/Encryption.h"
#include "connector/wire/ServerError.h"
#include "connector/wire/records/statistics/RankingResponse.h"
#include "connector/wire/records/user/AccountTokenResponse.h"
#include "connector/wire/records/user/FindOnlineUsersResponse.h"
#include "connector/wire/records/user/FindOnlineUsersStatisticsRequest.h"
#include "connector/wire/records/user/IdentifyResponse.h"
#include "connector/wire/records/user/ReportContext.h"
#include "connector/wire/records/user/UserList.h"
#include "connector/wire/records/user/UserStateResponse.h"
#include "engine/core/DateTime.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "server/Bounds.h"
#include "server/GameServer.h"
#include "server/Handlers.h"
#include "server/Statistics.h"
#include "server/Users.h"
#include "server/Wallets.h"

#include <QDir>
#include <QRegularExpression>

namespace {

constexpr qint64 TokenLifetime = 60 * 60 * 1000;
/// What stands in front of an account code that a login carries as its password.
const QString TokenCredentialPrefix = QStringLiteral("accountToken:");
/// Account tokens a player may ask for in an hour, and recovery mails that anyone may ask for an account.
constexpr int TokensPerHour = 5;
constexpr int MailsPerHour = 3;
/// The players one read names at most.
constexpr qsizetype MostUsersRead = 100;
/// Players seen this recently count as online.
constexpr qint64 OnlineWindow = 5 * 60 * 1000;

JsonValue LoggedIn(Call& call, qint64 userId)
{
    SessionUser user = Users::Own(call, userId);
    user.session = Users::OpenSession(call, userId);
    return Answer(user);
}

/// The user's own record with a password that logs this device in.
SessionUser WithPassword(Call& call, qint64 userId, const QString& deviceId)
{
    SessionUser user = Users::Own(call, userId);
    user.password = Users::IssuePassword(call, userId, deviceId);
    return user;
}

/// Who asked for an account code: the player in the game, or anyone by asking for a recovery mail.
enum class AskedBy { Player, Mail };

QString NewAccountToken(Call& call, qint64 userId, AskedBy asker)
{
    // The player's own codes and the recovery mails are counted apart, so that strangers asking for mails to the
    // player's address do not use up the codes the player asks for.
    const int most = asker == AskedBy::Mail ? MailsPerHour : TokensPerHour;
    Query recent(call.db, "SELECT COUNT(*) FROM accountTokens WHERE userId = ? AND created > ? AND byMail = ?", userId,
                 call.now - TokenLifetime, asker == AskedBy::Mail);
    recent.Next();
    if (recent.Integer(0) >= most)
        throw Refusal(ServerError::INTERNAL_ERROR, "Too many account tokens; try again later");
    Query(call.db, "DELETE FROM accountTokens WHERE expires < ?", call.now).Run();
    static const char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    QString token;
    for (char byte : Encryption::SecuredRandom(9))
        token += QChar(Letters[quint8(byte) % 26]);
    Query(call.db, "INSERT INTO accountTokens (token, userId, expires, created, byMail) VALUES (?, ?, ?, ?, ?)", token,
          userId, call.now + TokenLifetime, call.now, asker == AskedBy::Mail)
        .Run();
    return token;
}

/// The user whose live code this is, or 0.
qint64 AccountTokenUser(Call& call, const QString& token)
{
    if (token.size() != 9)
        return 0;
    Query found(call.db, "SELECT userId FROM accountTokens WHERE token = ? AND expires >= ?", token, call.now);
    return found.Next() ? found.Integer(0) : 0;
}

/// The code that a login carries in place of a password, or nothing when it carries none.
QString TokenOfCredential(const QString& password)
{
    return password.startsWith(TokenCredentialPrefix) ? password.mid(TokenCredentialPrefix.size()).toUpper()
                                                      : QString();
}

/// The login that follows the player's yes: it spends the code, moves the asking device to the account and gives
/// that device a password of its own, which the answer carries.
JsonValue LoggedInWithAccountToken(Call& call, qint64 userId, const QString& token, const QString& givenDevice)
{
    if (AccountTokenUser(call, token) != userId)
        throw Refusal(ServerError::WRONG_PASSWORD, "");
    Query(call.db, "DELETE FROM accountTokens WHERE token = ?", token).Run();
    QString deviceId = call.DeviceId().isEmpty() ? givenDevice : call.DeviceId();
    if (deviceId.isEmpty())
        deviceId = "token:" + token;
    Users::BindDevice(call, deviceId, userId);
    SessionUser user = Users::Own(call, userId);
    user.password = Users::IssuePassword(call, userId, deviceId);
    user.session = Users::OpenSession(call, userId);
    return Answer(user);
}

/// A display name a player may choose: 1 to 20 characters that show something, none of them hidden (a control, a
/// direction control, a zero-width character) and no "#".
QString CheckedName(const QString& name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || trimmed.size() > 20)
        throw Refusal("invalid username", "A name has 1 to 20 characters");
    // A name that turns the text after it around would show as another name.
    if (Bounds::HasDirectionControl(trimmed))
        throw Refusal("invalid username", "A name holds no characters that change the direction of text");
    if (trimmed.contains('#') || Bounds::HasHiddenCharacter(trimmed))
        throw Refusal("invalid username", "A name holds no control or invisible characters and no #");
    if (!Bounds::ShowsSomething(trimmed))
        throw Refusal("invalid username", "A name shows at least one letter, digit or sign");
    return trimmed;
}

JsonValue Identify(Call& call)
{
    IdentifyResponse response;
    const qint64 userId = Users::DeviceUser(call, call.DeviceId());
    if (userId != 0) {
        SessionUserAndWallet entry;
        entry.user = std::make_shared<SessionUser>(WithPassword(call, userId, call.DeviceId()));
        for (qint32 currency : Wallets::Currencies(call, "walletCurrencies"))
            entry.wallets.append(Wallets::Read(call, userId, currency));
        response.users.append(entry);
    }
    return Answer(response);
}

JsonValue AutoRegister(Call& call)
{
    const auto given = call.Member<SessionUser>("user");
    const QString deviceId = given.deviceId.isEmpty() ? call.DeviceId() : given.deviceId;
    const qint64 userId = Users::CreateGuest(call, deviceId, call.Member<bool>("acceptedTerms"));
    return Answer(WithPassword(call, userId, deviceId));
}

JsonValue Register(Call& call)
{
    const auto given = call.Member<SessionUser>("user");
    if (given.username.trimmed().isEmpty() || given.username.size() > 64 || given.password.isEmpty() ||
        given.password.size() > 256)
        throw Refusal("invalid username", "A user name and a password are needed");
    if (Bounds::HasDirectionControl(given.username))
        throw Refusal("invalid username", "A name holds no characters that change the direction of text");
    if (given.username != given.username.trimmed() || Bounds::HasHiddenCharacter(given.username) ||
        !Bounds::ShowsSomething(given.username))
        throw Refusal("invalid username",
                      "A user name shows what it is: no spaces around it, no control or invisible characters");
    if (given.username.startsWith("auto", Qt::CaseInsensitive))
        throw Refusal(ServerError::USER_ALREADY_EXIST, "Names starting with auto are the server's");
    // Friends find a name in any letter case, so two names that differ only in case would be one.
    Query taken(call.db, "SELECT 1 FROM users WHERE lower(username) = lower(?)", given.username);
    if (taken.Next())
        throw Refusal(ServerError::USER_ALREADY_EXIST, "That name is taken");
    if (!given.email.isEmpty() && !IsEmail(given.email))
        throw Refusal(ServerError::INVALID_EMAIL_FORMAT, "");
    const QString deviceId = given.deviceId.isEmpty() ? call.DeviceId() : given.deviceId;
    Query(call.db, "INSERT INTO users (username, email, deviceId, acceptedTerms, created) VALUES (?, ?, ?, ?, ?)",
          given.username, given.email.isEmpty() ? QString() : given.email, deviceId, call.Member<bool>("acceptedTerms"),
          call.now)
        .Run();
    const qint64 userId = LastInsertId(call.db);
    Users::SetPassword(call, userId, deviceId, given.password);
    Users::BindDevice(call, deviceId, userId);
    return LoggedIn(call, userId);
}

JsonValue Login(Call& call)
{
    const auto given = call.Member<SessionUser>("user");
    Query found(call.db, "SELECT id FROM users WHERE username = ?", given.username);
    if (given.username.isEmpty() || !found.Next())
        throw Refusal(ServerError::UNKOWN_USERNAME, "No account has that name");
    const qint64 userId = found.Integer(0);
    const bool byPassword = Users::CheckPassword(call, userId, given.password);
    const QString token = byPassword ? QString() : TokenOfCredential(given.password);
    if (!byPassword && token.isEmpty())
        throw Refusal(ServerError::WRONG_PASSWORD, "");
    if (call.server.Settings().bannedUsers.contains(userId))
        throw Refusal("Player banned", "This player is banned");
    if (!byPassword)
        return LoggedInWithAccountToken(call, userId, token, given.deviceId);
    Users::BindDevice(call, given.deviceId.isEmpty() ? call.DeviceId() : given.deviceId, userId);
    return LoggedIn(call, userId);
}

JsonValue DeviceLogin(Call& call)
{
    const QString deviceId = call.Member<SessionUser>("user").deviceId;
    const qint64 userId = Users::DeviceUser(call, deviceId.isEmpty() ? call.DeviceId() : deviceId);
    if (userId == 0)
        throw Refusal(ServerError::USER_NOT_FOUND, "No account uses this device");
    return Answer(WithPassword(call, userId, deviceId.isEmpty() ? call.DeviceId() : deviceId));
}

JsonValue GenerateAccountToken(Call& call)
{
    AccountTokenResponse response;
    response.token = NewAccountToken(call, call.userId, AskedBy::Player);
    response.expiration = call.now + TokenLifetime;
    return Answer(response);
}

/// Only looks: the player has not agreed yet. The answer's password is the code, marked as one, which the login
/// that follows a yes spends (LoggedInWithAccountToken); until then the code, the device and both accounts stay as they
/// were.
JsonValue ReadUserWithAccountToken(Call& call)
{
    const QString token = call.Member<QString>("token").trimmed().toUpper();
    const qint64 userId = AccountTokenUser(call, token);
    if (userId == 0)
        throw Refusal(ServerError::INVALID_ACCOUNT_TOKEN, "");
    SessionUser user = Users::Own(call, userId);
    // The account's own device and its push tokens are no business of the one that asks; the login binds the
    // asking one.
    user.deviceId.clear();
    user.deviceToken.clear();
    user.firebaseToken.clear();
    user.password = TokenCredentialPrefix + token;
    return Answer(user);
}

JsonValue RecoverWithEmail(Call& call)
{
    const QString email = call.Member<SessionUser>("user").email.trimmed();
    Query found(call.db, "SELECT id FROM users WHERE email = ? COLLATE NOCASE", email);
    if (email.isEmpty() || !found.Next())
        throw Refusal(ServerError::USER_NOT_FOUND, "");
    const qint64 userId = found.Integer(0);
    const QString token = NewAccountToken(call, userId, AskedBy::Mail);
    const QString mail = Format("To: {0}\nSubject: Your Lettaro account code\n\nEnter this code on your new device "
                                "within the hour to move your account there:\n\n    {1}\n",
                                email, token);
    const QString path = QDir(call.server.Folder()).filePath(Format("outbox/{0}-{1}.txt", call.now, userId));
    if (!Files::Write(path, mail.toUtf8(), Files::Access::OwnerOnly))
        throw Refusal(ServerError::SENDING_EMAIL_FAILED, "");
    return Answer(Response{});
}

JsonValue UpdateUser(Call& call)
{
    const Json* fields = json::Find(call.body, "user");
    if (!fields || !json::IsObject(*fields))
        throw Refusal(ServerError::INTERNAL_ERROR, "No user fields");
    // Only what a player may change of their own record; names, ids and credentials have requests of their own.
    json::ForEachMember(*fields, [&](const QString& key, const Json& value) {
        if (key == "avatarId" || key == "avatarId2")
            Query(call.db,
                  key == "avatarId" ? "UPDATE users SET avatarId = ? WHERE id = ?"
                                    : "UPDATE users SET avatarId2 = ? WHERE id = ?",
                  json::AsInteger(value, 0, 1 << 30), call.userId)
                .Run();
        else if (key == "locale" || key == "sex") {
            const QString text = json::IsNull(value) ? QString() : json::AsText(value).left(32);
            Query(call.db,
                  key == "locale" ? "UPDATE users SET locale = ? WHERE id = ?"
                                  : "UPDATE users SET sex = ? WHERE id = ?",
                  text, call.userId)
                .Run();
        } else if (key == "email") {
            const QString email = json::IsNull(value) ? QString() : json::AsText(value).trimmed();
            if (!email.isEmpty() && !IsEmail(email))
                throw Refusal(ServerError::INVALID_EMAIL_FORMAT, "");
            Query other(call.db, "SELECT 1 FROM users WHERE email = ? COLLATE NOCASE AND id != ?", email, call.userId);
            if (!email.isEmpty() && other.Next())
                throw Refusal(ServerError::EMAIL_ALREADY_REGISTERED, "");
            Query(call.db, "UPDATE users SET email = ? WHERE id = ?", email.isEmpty() ? QString() : email, call.userId)
                .Run();
        }
    });
    SessionUser user = Users::Own(call, call.userId);
    user.session = call.Member<QString>("session");
    return Answer(user);
}

JsonValue UpdateUsername(Call& call)
{
    const QString name = CheckedName(call.Member<SessionUser>("user").userNameForTag);
    Query current(call.db, "SELECT nameForTag, digitTag FROM users WHERE id = ?", call.userId);
    current.Next();
    if (current.Text(0) != name || current.IsNull(1)) {
        // Everyone may take the same name; the four digits after it tell them apart.
        QString tag;
        for (int attempt = 0; attempt < 50 && tag.isEmpty(); ++attempt) {
            const QByteArray bytes = Encryption::SecuredRandom(2);
            const QString candidate = QString::number(1000 + (quint8(bytes[0]) * 256 + quint8(bytes[1])) % 9000);
            Query used(call.db, "SELECT 1 FROM users WHERE nameForTag = ? AND digitTag = ?", name, candidate);
            if (!used.Next())
                tag = candidate;
        }
        if (tag.isEmpty())
            throw Refusal("invalid username", "That name is too popular; try another");
        Query(call.db, "UPDATE users SET nameForTag = ?, digitTag = ? WHERE id = ?", name, tag, call.userId).Run();
    }
    SessionUser user = Users::Own(call, call.userId);
    user.session = call.Member<QString>("session");
    return Answer(user);
}

/// Whether the caller may hold this push token: nobody holds it yet, the caller does, or its device is the caller's
/// device now (the account that moved to a device takes its token along). A token names a device, so whoever holds
/// it gets that device's notifications.
bool MayHoldToken(Call& call, const QString& token)
{
    Query held(call.db,
               "SELECT t.userId, COALESCE(t.deviceId, u.deviceId) FROM pushTokens t LEFT JOIN users u ON u.id = "
               "t.userId WHERE t.token = ?",
               token);
    if (!held.Next() || held.Integer(0) == call.userId)
        return true;
    const QString device = held.Text(1);
    return !device.isEmpty() && device == call.DeviceId() && Users::DeviceUser(call, device) == call.userId;
}

JsonValue RegisterPushId(Call& call)
{
    const auto given = call.Member<SessionUser>("user");
    if (given.deviceToken.size() > 256 || given.firebaseToken.size() > 256)
        throw Refusal(ServerError::INVALID_REQUEST, "A push token has at most 256 characters");
    for (const QString& token : {given.firebaseToken, given.deviceToken})
        if (!token.isEmpty() && !MayHoldToken(call, token))
            throw Refusal(ServerError::INVALID_REQUEST, "That push token belongs to another device");
    Query(call.db, "UPDATE users SET deviceToken = ?, firebaseToken = ? WHERE id = ?", given.deviceToken,
          given.firebaseToken, call.userId)
        .Run();
    if (!given.firebaseToken.isEmpty()) {
        Query(call.db, "DELETE FROM pushTokens WHERE userId = ? OR token = ?", call.userId, given.firebaseToken).Run();
        Query(call.db, "INSERT INTO pushTokens (token, userId, created, deviceId) VALUES (?, ?, ?, ?)",
              given.firebaseToken, call.userId, call.now, call.DeviceId().isEmpty() ? QString() : call.DeviceId())
            .Run();
        // The account it came from no longer names it.
        Query(call.db, "UPDATE users SET firebaseToken = NULL, deviceToken = NULL WHERE id != ? AND firebaseToken = ?",
              call.userId, given.firebaseToken)
            .Run();
    }
    return Answer(Users::Own(call, call.userId));
}

JsonValue UnregisterPushId(Call& call)
{
    const QString token = call.Member<SessionUser>("user").firebaseToken;
    Query(call.db, "DELETE FROM pushTokens WHERE userId = ? AND token = ?", call.userId, token).Run();
    Query(call.db, "UPDATE users SET firebaseToken = NULL, deviceToken = NULL WHERE id = ? AND firebaseToken = ?",
          call.userId, token)
        .Run();
    return Answer(Users::Own(call, call.userId));
}

JsonValue ReadUsers(Call& call)
{
    UserList list;
    // Each player once, and a page of them at most: the answer grows with what each of them stored.
    QList<QString> ids = call.Member<QList<QString>>("userIds");
    ids.removeDuplicates();
    if (ids.size() > MostUsersRead)
        throw Refusal(ServerError::INVALID_REQUEST, Format("At most {0} users are read at once", MostUsersRead));
    for (const QString& id : ids) {
        bool number = false;
        const qint64 userId = id.toLongLong(&number);
        if (number && Users::Exists(call, userId))
            list.user.append(Users::Public(call, userId));
    }
    return Answer(list);
}

JsonValue ReadUsersBySocialIds(Call&)
{
    // Accounts here are never linked to a social network, so no social id matches.
    return Answer(UserList{});
}

JsonValue FindOnlineUsers(Call& call)
{
    call.ReadsWhenPlayersWereSeen();
    FindOnlineUsersResponse response;
    const int wanted = std::clamp(call.Member<int>("desiredNumberOfUsers"), 0, 50);
    const auto requests = call.List<FindOnlineUsersStatisticsRequest>("statisticsRequests", 10);
    qsizetype names = 0;
    for (const FindOnlineUsersStatisticsRequest& request : requests)
        names += request.statisticNames.size();
    if (names > 20)
        throw Refusal(ServerError::INVALID_REQUEST, "At most 20 statistics come with each player");
    Query query(call.db, "SELECT id FROM users WHERE id != ? AND lastSeen > ? ORDER BY lastSeen DESC LIMIT ?",
                call.userId, call.now - OnlineWindow, wanted);
    while (query.Next()) {
        UserWithStats entry;
        entry.user = std::make_shared<User>(Users::Public(call, query.Integer(0)));
        for (const FindOnlineUsersStatisticsRequest& request : requests)
            for (const QString& name : request.statisticNames)
                entry.statisticEntries.append(Statistics::Current(call, entry.user->userId, name, request.aggregation));
        response.users.append(entry);
    }
    return Answer(response);
}

JsonValue Report(Call& call)
{
    const qint64 reported = call.Member<qint64>("reportedUserId");
    if (!Users::Exists(call, reported))
        throw Refusal(ServerError::USER_NOT_FOUND, "");
    const Json* context = json::Find(call.body, "reportContext");
    // Reports are kept for people to read; a bound keeps one player from filling the disk.
    Query(call.db,
          "DELETE FROM reports WHERE userId = ? AND id NOT IN (SELECT id FROM reports WHERE userId = ? ORDER BY id "
          "DESC LIMIT 99)",
          call.userId, call.userId)
        .Run();
    Query(call.db, "INSERT INTO reports (userId, reportedId, description, context, created) VALUES (?, ?, ?, ?, ?)",
          call.userId, reported, call.Member<QString>("description").left(2000),
          context ? QString::fromUtf8(JsonValue(*context).Dump()).left(4000) : QString(), call.now)
        .Run();
    return Answer(Response{});
}

JsonValue Block(Call& call, bool block)
{
    const qint64 other = call.Member<User>("user").userId;
    if (block) {
        if (other == call.userId || !Users::Exists(call, other))
            throw Refusal(ServerError::USER_NOT_FOUND, "");
        Query(call.db, "INSERT OR IGNORE INTO blocks (userId, blockedId) VALUES (?, ?)", call.userId, other).Run();
    } else {
        Query(call.db, "DELETE FROM blocks WHERE userId = ? AND blockedId = ?", call.userId, other).Run();
    }
    SessionUser user = Users::Own(call, call.userId);
    user.session = call.Member<QString>("session");
    return Answer(user);
}

JsonValue ReadRanking(Call& call)
{
    RankingResponse response;
    response.Ranking = std::make_shared<Ranking>();
    response.Ranking->applicationId = call.server.Settings().applicationId;
    response.Ranking->ownerId = call.Member<QString>("ownerId");
    response.Ranking->ownerType = call.Member<QString>("ownerType");
    response.Ranking->rankingNamespace = call.Member<QString>("namespace");
    response.Ranking->templateName = call.Member<QString>("templateName");
    // No ranking templates are configured: every owner stands at the starting rating.
    response.Ranking->rating = 0;
    return Answer(response);
}

JsonValue FindFriend(Call& call)
{
    const auto given = call.Member<SessionUser>("user");
    QString name = given.userNameForTag.isEmpty() ? given.username : given.userNameForTag;
    QString tag = given.userNameDigitTag;
    if (name.contains('#')) {
        tag = name.section('#', 1).trimmed();
        name = name.section('#', 0, 0).trimmed();
    }
    // Players type names in any letter case, and the game looks them up in lower case.
    Query found(call.db,
                "SELECT id FROM users WHERE (lower(nameForTag) = lower(?) AND (? = '' OR digitTag = ?)) "
                "OR lower(username) = lower(?) LIMIT 1",
                name, tag.isNull() ? QString("") : tag, tag, name);
    if (name.isEmpty() || !found.Next())
        throw Refusal(ServerError::USER_NOT_FOUND, "");
    SessionUser user;
    static_cast<User&>(user) = Users::Public(call, found.Integer(0));
    return Answer(user);
}

JsonValue Unsupported(Call&)
{
    throw Refusal(ServerError::INTERNAL_ERROR, "This server does not offer that");
}

} // namespace

void AddUserHandlers(GameServer& server)
{
    // Their passwords are hashed before their turn on the writer.
    server.Route("user/identify", Identify, Users::PreparePasswords, false);
    server.Route("user/autoRegister", AutoRegister, Users::PreparePasswords, false);
    server.Route("user/register", Register, Users::PreparePasswords, false);
    server.Route("user/login", Login, Users::PreparePasswords, false);
    server.Route("user/device", DeviceLogin, Users::PreparePasswords, false);
    server.Route("user/readUserWithAccountToken", ReadUserWithAccountToken, false);
    server.Route("user/userRecoveryWithEmailAndAccountToken", RecoverWithEmail, false);
    // No social network, no store subscriptions and no password mail: these get a proper refusal.
    server.Route("user/loginFacebookUser", Unsupported, false);
    server.Route("user/subscriptionLogin", Unsupported, false);
    server.Route("user/resetPassword", Unsupported, false);
    server.Route("user/generateAccountToken", GenerateAccountToken);
    server.Route("user/updateUser", UpdateUser);
    server.Route("user/updateUsername", UpdateUsername);
    server.Route("user/registerPushId", RegisterPushId);
    server.Route("user/unregisterPushId", UnregisterPushId);
    server.Route("user/readUsers", ReadUsers);
    server.Route("user/readUsersByFacebookIdsWithoutStats", ReadUsersBySocialIds);
    server.Route("user/findOnlineUsers", FindOnlineUsers);
    server.Route("user/report", Report);
    server.Route("user/blockUser", [](Call& call) { return Block(call, true); });
    server.Route("user/unblockUser", [](Call& call) { return Block(call, false); });
    server.Route("user/findFriend", FindFriend);
    server.Route("user/updateOnlinePresence", [](Call&) { return Answer(UserStateResponse{}); });
    server.Route("ranking/read", ReadRanking);
}
