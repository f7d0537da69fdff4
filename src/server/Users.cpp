#include "server/Users.h"

#include "connector/wire/Encryption.h"
#include "connector/wire/ServerError.h"
#include "foundation/core/PictureAddress.h"
#include "server/GameServer.h"

#include <QRegularExpression>

#include <openssl/evp.h>

namespace {

constexpr int HashRounds = 2000;

QString Pbkdf2(const QString& password, const QByteArray& salt)
{
    const QByteArray text = password.toUtf8();
    unsigned char out[32];
    if (PKCS5_PBKDF2_HMAC(text.constData(), int(text.size()), reinterpret_cast<const unsigned char*>(salt.constData()),
                          int(salt.size()), HashRounds, EVP_sha256(), sizeof out, out) != 1)
        throw Exception("Password hashing failed");
    return Encryption::ByteArrayToHexString(QByteArray(reinterpret_cast<const char*>(out), sizeof out));
}

/// "salt:hash", both in hexadecimal.
QString HashPassword(const QString& password)
{
    const QByteArray salt = Encryption::SecuredRandom(16);
    return Encryption::ByteArrayToHexString(salt) + ':' + Pbkdf2(password, salt);
}

bool Matches(const QString& password, const QString& stored)
{
    const QString salt = stored.section(':', 0, 0);
    const QByteArray expected = stored.section(':', 1).toLatin1();
    const QByteArray actual = Pbkdf2(password, Encryption::StringToByteArray(salt)).toLatin1();
    return expected.size() == actual.size() &&
           CRYPTO_memcmp(expected.constData(), actual.constData(), actual.size()) == 0;
}

QString StateOf(Call& call, qint64 userId, const QString& type)
{
    Query query(call.db, "SELECT data FROM userStates WHERE userId = ? AND type = ? AND namespace = ''", userId, type);
    return query.Next() ? query.Text(0) : QString();
}

/// Fills the public fields of `user` from the row; false when there is no such user.
bool ReadPublic(Call& call, qint64 userId, User& user)
{
    Query query(call.db,
                "SELECT username, nameForTag, digitTag, avatarId, avatarId2, avatarUrl FROM users WHERE id = ?",
                userId);
    if (!query.Next())
        return false;
    user.userId = userId;
    user.username = query.Text(0);
    user.userNameForTag = query.Text(1);
    user.userNameDigitTag = query.Text(2);
    user.avatarId = qint32(query.Integer(3));
    user.avatarId2 = qint32(query.Integer(4));
    // Made whole against this start's address; one stored whole by an earlier start is taken at its path.
    const QString server = call.server.BaseUrl();
    user.applicationAvatarUrl = PictureAddress::Resolved(PictureAddress::Relative(query.Text(5), server), server);
    user.applications = {call.server.Settings().applicationId};
    user.publicClientReadState = StateOf(call, userId, Users::PublicReadType);
    user.publicClientReadWriteState = StateOf(call, userId, Users::PublicReadWriteType);
    user.banned = call.server.Settings().bannedUsers.contains(userId);
    return true;
}

} // namespace

QString HashSession(const QString& session)
{
    const QByteArray bytes = session.toUtf8();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.constData(), size_t(bytes.size()), digest, &length, EVP_sha256(), nullptr);
    return Encryption::ByteArrayToHexString(QByteArray(reinterpret_cast<const char*>(digest), int(length)));
}

bool IsEmail(const QString& text)
{
    static const QRegularExpression form("^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$");
    return text.size() <= 254 && form.match(text).hasMatch();
}

QString RandomHex(int bytes)
{
    return Encryption::ByteArrayToHexString(Encryption::SecuredRandom(bytes)).toLower();
}

namespace Users {

User Public(Call& call, qint64 userId)
{
    User user;
    if (!ReadPublic(call, userId, user))
        throw Refusal(ServerError::USER_NOT_FOUND, "No such user");
    return user;
}

bool Exists(Call& call, qint64 userId)
{
    Query query(call.db, "SELECT 1 FROM users WHERE id = ?", userId);
    return query.Next();
}

SessionUser Own(Call& call, qint64 userId)
{
    SessionUser user;
    if (!ReadPublic(call, userId, user))
        throw Refusal(ServerError::USER_NOT_FOUND, "No such user");
    Query query(call.db,
                "SELECT email, deviceId, locale, sex, deviceToken, firebaseToken, payer FROM users WHERE id = ?",
                userId);
    query.Next();
    user.email = query.Text(0);
    user.deviceId = query.Text(1);
    user.locale = query.Text(2);
    user.sex = query.Text(3);
    user.deviceToken = query.Text(4);
    user.firebaseToken = query.Text(5);
    user.payer = query.Integer(6) != 0;
    Query blocked(call.db, "SELECT blockedId FROM blocks WHERE userId = ? ORDER BY blockedId", userId);
    while (blocked.Next())
        user.blockedUsers.append(blocked.Integer(0));
    Query inventory(call.db, "SELECT product, count FROM inventory WHERE userId = ? ORDER BY product", userId);
    while (inventory.Next()) {
        Item item;
        item.name = inventory.Text(0);
        item.count = qint32(inventory.Integer(1));
        user.inventory.append(item);
    }
    return user;
}

qint64 CreateGuest(Call& call, const QString& deviceId, bool acceptedTerms)
{
    // "auto_" and 16 hexadecimal digits: longer than any chosen name, so never mistaken for one.
    const QString username = "auto_" + RandomHex(8);
    Query(call.db, "INSERT INTO users (username, deviceId, acceptedTerms, created) VALUES (?, ?, ?, ?)", username,
          deviceId, acceptedTerms, call.now)
        .Run();
    const qint64 userId = LastInsertId(call.db);
    BindDevice(call, deviceId, userId);
    return userId;
}

QString IssuePassword(Call& call, qint64 userId, const QString& deviceId)
{
    const QString password = RandomHex(16);
    SetPassword(call, userId, deviceId, password);
    return password;
}

void SetPassword(Call& call, qint64 userId, const QString& deviceId, const QString& password)
{
    Query(call.db, "INSERT OR REPLACE INTO credentials (userId, deviceId, hash) VALUES (?, ?, ?)", userId,
          deviceId.isNull() ? QString("") : deviceId, HashPassword(password))
        .Run();
}

bool CheckPassword(Call& call, qint64 userId, const QString& password)
{
    if (password.isEmpty())
        return false;
    Query query(call.db, "SELECT hash FROM credentials WHERE userId = ?", userId);
    while (query.Next())
        if (Matches(password, query.Text(0)))
            return true;
    return false;
}

QString OpenSession(Call& call, qint64 userId)
{
    const QString session = RandomHex(24);
    // A player keeps the sessions of their latest logins; older ones end.
    Query(call.db,
          "DELETE FROM sessions WHERE userId = ? AND hash NOT IN (SELECT hash FROM sessions WHERE userId = ? ORDER BY "
          "created DESC LIMIT 19)",
          userId, userId)
        .Run();
    Query(call.db, "INSERT INTO sessions (hash, userId, created) VALUES (?, ?, ?)", HashSession(session), userId,
          call.now)
        .Run();
    return session;
}

void BindDevice(Call& call, const QString& deviceId, qint64 userId)
{
    if (deviceId.isEmpty())
        return;
    Query(call.db, "INSERT OR REPLACE INTO devices (deviceId, userId, lastLogin) VALUES (?, ?, ?)", deviceId, userId,
          call.now)
        .Run();
}

qint64 DeviceUser(Call& call, const QString& deviceId)
{
    if (deviceId.isEmpty())
        return 0;
    Query query(call.db, "SELECT userId FROM devices WHERE deviceId = ?", deviceId);
    return query.Next() ? query.Integer(0) : 0;
}

} // namespace Users
