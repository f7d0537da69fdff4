/*
 * Keeps player accounts and proves who a caller is: user rows, password hashes per device,
 * sessions and device bindings. Password work runs in two steps: PreparePasswords does the slow
 * hashing and leaves its results in call.prepared, and IssuePassword, SetPassword and
 * CheckPassword later use them where they fit and hash on the spot where they don't. Passwords and
 * sessions reach the database only as hashes, so the plain text exists just in the answer that
 * hands it out. Credentials, sessions and devices are trimmed per user in the same function that
 * adds a row.
 */
#include "server/Users.h"

#include "connector/wire/Encryption.h"
#include "connector/wire/ServerError.h"
#include "engine/core/Files.h"
#include "foundation/core/PictureAddress.h"
#include "server/GameServer.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <mutex>

namespace {

// The count is not stored beside a hash, so after a change the hashes already kept no longer match
// their passwords.
constexpr int HashRounds = 2000;
/// The credentials an account keeps: one for each of its latest devices. A device whose credential went logs in
/// again by its device id.
constexpr int MostCredentials = 16;
/// The devices bound to an account, likewise.
constexpr int MostDevices = 64;

/// What finds a credential without hashing each: a keyed digest of the password, cut short so that it tells only
/// which credential to check, not whether a guess is right.
QString Lookup(const GameServer& server, qint64 userId, const QString& password)
{
    // The lookup column depends on this key. With another key, rows that have a lookup are no
    // longer found, even though their hashes are intact.
    const QByteArray key = KeptSecret(server, "credentials.key");
    // The user id makes equal passwords of two accounts give different lookups. The line break
    // keeps the parts apart: user 1 with "23" and user 12 with "3" would otherwise give the same
    // text.
    const QByteArray text = QByteArray::number(userId) + '\n' + password.toUtf8();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.constData(), int(key.size()), reinterpret_cast<const unsigned char*>(text.constData()),
         size_t(text.size()), digest, &length);
    // Four bytes give 8 hex digits, so two passwords can share a lookup; MatchingCredential
    // therefore still checks the full hash of each row found.
    return Encryption::ByteArrayToHexString(QByteArray(reinterpret_cast<const char*>(digest), 4)).toLower();
}

/// A member of what the call's preparation worked out, or null.
Json* Prepared(Call& call, std::string_view name)
{
    // Anything but an object counts as "nothing prepared", and callers then do the work
    // themselves. The pointer leads into the call's own data and is not const, because
    // IssuePassword clears a member through it.
    Json& prepared = *call.prepared;
    return json::IsObject(prepared) ? const_cast<Json*>(json::Find(prepared, name)) : nullptr;
}

// Gives 64 hex digits for 32 bytes. Matches compares this as text, so a change of letter case here
// would break the hashes already stored.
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
    // A new salt each time makes two hashes of one password differ, so a password can't be checked
    // by hashing it again here; Matches has to reuse the stored salt.
    const QByteArray salt = Encryption::SecuredRandom(16);
    return Encryption::ByteArrayToHexString(salt) + ':' + Pbkdf2(password, salt);
}

bool Matches(const QString& password, const QString& stored)
{
    // Text without a colon leaves the expected part empty, and the size test then fails. That test
    // must come first, since CRYPTO_memcmp reads actual.size() bytes from both sides; its time
    // does not depend on where they differ.
    const QString salt = stored.section(':', 0, 0);
    const QByteArray expected = stored.section(':', 1).toLatin1();
    const QByteArray actual = Pbkdf2(password, Encryption::StringToByteArray(salt)).toLatin1();
    return expected.size() == actual.size() &&
           CRYPTO_memcmp(expected.constData(), actual.constData(), actual.size()) == 0;
}

QString StateOf(Call& call, qint64 userId, const QString& type)
{
    // Only the unnamed state counts, which is stored with an empty namespace and not NULL. No row
    // gives a null string.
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
    // Nothing in the user is touched before the row is found, so a false result leaves it as it
    // was.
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
    // The ban comes from the server's settings and not from the user's row.
    user.banned = call.server.Settings().bannedUsers.contains(userId);
    return true;
}

} // namespace

// Unsalted on purpose of use: the same session must give the same hash, since the hash is what a
// session is stored under.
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
    // The text has two digits for each byte: 8 bytes give 16 characters.
    return Encryption::ByteArrayToHexString(Encryption::SecuredRandom(bytes)).toLower();
}

QByteArray KeptSecret(const GameServer& server, const QString& fileName)
{
    // The lock is held while the file is read and written, so two threads that need the same key
    // for the first time can't each make one and overwrite the other's.
    static std::mutex mutex;
    static QHash<QString, QByteArray> known;
    const QString path = QDir(server.Folder()).filePath(fileName);
    std::lock_guard lock(mutex);
    if (const auto found = known.constFind(path); found != known.constEnd())
        return *found;
    QByteArray key;
    // A key is 32 bytes, written as 64 hex digits. A missing file or text of another length leads
    // to a new key, which replaces what the file held.
    if (const auto stored = Files::Read(path); stored && stored->trimmed().size() == 64)
        key = Encryption::StringToByteArray(QString::fromLatin1(stored->trimmed()));
    else {
        key = Encryption::SecuredRandom(32);
        if (!Files::Write(path, Encryption::ByteArrayToHexString(key).toLatin1(), Files::Access::OwnerOnly))
            throw Exception("The key " + fileName + " could not be kept");
    }
    // Reached only with a key that is on disk. When writing fails, nothing is remembered and the
    // next call tries again.
    known.insert(path, key);
    return key;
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
    // Password and session stay unset here, as only their hashes are stored; a caller whose answer
    // needs them fills them in afterwards.
    SessionUser user;
    if (!ReadPublic(call, userId, user))
        throw Refusal(ServerError::USER_NOT_FOUND, "No such user");
    Query query(call.db,
                "SELECT email, deviceId, locale, sex, deviceToken, firebaseToken, payer FROM users WHERE id = ?",
                userId);
    // ReadPublic has just found the row of this id, so the result is not tested.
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
    // With an empty device id the account is made but bound to no device. No credential is made
    // here either; the caller issues one.
    BindDevice(call, deviceId, userId);
    return userId;
}

JsonValue PreparePasswords(Call& call)
{
    JsonValue prepared;
    Json& made = *prepared;
    // Each return below hands back a usable object. A member that is missing means "not worked
    // out", and the later step does that part itself.
    json::SetObject(made);
    // A fresh password for the device, hashed already.
    const QString fresh = RandomHex(16);
    json::SetText(json::Member(made, "fresh"), fresh);
    json::SetText(json::Member(made, "freshHash"), HashPassword(fresh));
    const Json* user = json::Find(call.body, "user");
    const Json* name = user && json::IsObject(*user) ? json::Find(*user, "username") : nullptr;
    const Json* password = user && json::IsObject(*user) ? json::Find(*user, "password") : nullptr;
    // A password that is missing, empty or over 256 characters is not hashed here; only the fresh
    // one is then prepared.
    if (!password || !json::IsText(*password) || json::AsText(*password).isEmpty() ||
        json::AsText(*password).size() > 256)
        return prepared;
    const QString given = json::AsText(*password);
    // The password a player chose, hashed for keeping.
    json::SetText(json::Member(made, "given"), given);
    json::SetText(json::Member(made, "givenHash"), HashPassword(given));
    if (!name || !json::IsText(*name))
        return prepared;
    // Compares the name exactly as Login does, so both find the same user.
    Query found(call.db, "SELECT id FROM users WHERE username = ?", json::AsText(*name));
    if (!found.Next())
        return prepared;
    // Which credential the password opens, if any, as the database stood.
    const qint64 userId = found.Integer(0);
    json::SetInteger(json::Member(made, "userId"), userId);
    // Holds the stored hash of the credential that matched, or empty text when none did. Empty
    // means checked and wrong, unlike a missing member.
    json::SetText(json::Member(made, "opens"), MatchingCredential(call, userId, given));
    return prepared;
}

QString IssuePassword(Call& call, qint64 userId, const QString& deviceId)
{
    // The prepared password serves one credential; a second in the same call is made here.
    Json* fresh = Prepared(call, "fresh");
    if (fresh && json::IsText(*fresh)) {
        const QString password = json::AsText(*fresh);
        KeepCredential(call, userId, deviceId, password, json::AsText(*Prepared(call, "freshHash")));
        // Marks the prepared password as spent. Without this, a second credential issued in the
        // same call would get the same password.
        json::SetNull(*fresh);
        return password;
    }
    const QString password = RandomHex(16);
    SetPassword(call, userId, deviceId, password);
    return password;
}

void SetPassword(Call& call, qint64 userId, const QString& deviceId, const QString& password)
{
    const Json* given = Prepared(call, "given");
    // The prepared hash belongs to the password in the request. For any other text, such as one
    // made by IssuePassword, using it would store a hash that the password does not open.
    const bool prepared = given && json::IsText(*given) && json::AsText(*given) == password;
    KeepCredential(call, userId, deviceId, password,
                   prepared ? json::AsText(*Prepared(call, "givenHash")) : HashPassword(password));
}

void KeepCredential(Call& call, qint64 userId, const QString& deviceId, const QString& password, const QString& hash)
{
    Query(call.db,
          "INSERT OR REPLACE INTO credentials (userId, deviceId, hash, lookup, created) VALUES (?, ?, ?, ?, ?)", userId,
          deviceId.isNull() ? QString("") : deviceId, hash, Lookup(call.server, userId, password), call.now)
        .Run();
    // Rows with the same creation time are ordered by rowid, the higher one counting as newer. An
    // account with 17 credentials loses its oldest.
    Query(call.db,
          "DELETE FROM credentials WHERE userId = ? AND rowid NOT IN (SELECT rowid FROM credentials WHERE userId = ? "
          "ORDER BY created DESC, rowid DESC LIMIT ?)",
          userId, userId, MostCredentials)
        .Run();
}

QString MatchingCredential(Call& call, qint64 userId, const QString& password)
{
    if (password.isEmpty())
        return {};
    // Found by its lookup, so that a wrong password costs one hash at most, however many devices the account has.
    // A credential kept before lookups were is checked as it stands; an account holds few of them.
    Query query(call.db, "SELECT hash FROM credentials WHERE userId = ? AND (lookup = ? OR lookup IS NULL)", userId,
                Lookup(call.server, userId, password));
    // Returns the stored hash instead of a yes or no, so that CheckPassword can later ask whether
    // that very row still exists.
    while (query.Next())
        if (Matches(password, query.Text(0)))
            return query.Text(0);
    return {};
}

bool CheckPassword(Call& call, qint64 userId, const QString& password)
{
    if (password.isEmpty())
        return false;
    // Worked out beforehand for this very password: what it opened then, if it is still there.
    const Json* checked = Prepared(call, "userId");
    const Json* opens = Prepared(call, "opens");
    const Json* given = Prepared(call, "given");
    // The prepared result counts only for the same user and the same password; otherwise the full
    // check at the end decides.
    if (checked && opens && given && json::AsInteger(*checked) == userId && json::AsText(*given) == password) {
        const QString hash = json::AsText(*opens);
        if (hash.isEmpty())
            return false;
        // The credential may have been trimmed or replaced since the preparation. If it is gone,
        // the full check below looks for another one that the password opens.
        Query still(call.db, "SELECT 1 FROM credentials WHERE userId = ? AND hash = ?", userId, hash);
        if (still.Next())
            return true;
    }
    return !MatchingCredential(call, userId, password).isEmpty();
}

QString OpenSession(Call& call, qint64 userId)
{
    const QString session = RandomHex(24);
    // On a full disk the player can still log in: the session is handed to the server's memory and
    // no row is written or trimmed.
    if (call.diskFull) {
        call.server.KeepSessionInMemory(HashSession(session), userId);
        return session;
    }
    // A player keeps the sessions of their latest logins; older ones end.
    Query(call.db,
          "DELETE FROM sessions WHERE userId = ? AND hash NOT IN (SELECT hash FROM sessions WHERE userId = ? ORDER BY "
          "created DESC LIMIT 19)",
          userId, userId)
        .Run();
    // At most 19 rows are left by now, so this makes 20 at most. Trimming first also means the new
    // session can't be the one dropped when creation times are equal.
    Query(call.db, "INSERT INTO sessions (hash, userId, created) VALUES (?, ?, ?)", HashSession(session), userId,
          call.now)
        .Run();
    return session;
}

void BindDevice(Call& call, const QString& deviceId, qint64 userId)
{
    // Without a device id there is nothing to bind, and on a full disk the login goes on without
    // the binding.
    if (deviceId.isEmpty() || call.diskFull)
        return;
    // A device already bound to another account moves to this one, and a repeated login renews its
    // lastLogin, which decides what the trimming below keeps.
    Query(call.db, "INSERT OR REPLACE INTO devices (deviceId, userId, lastLogin) VALUES (?, ?, ?)", deviceId, userId,
          call.now)
        .Run();
    Query(call.db,
          "DELETE FROM devices WHERE userId = ? AND deviceId NOT IN (SELECT deviceId FROM devices WHERE userId = ? "
          "ORDER BY lastLogin DESC, rowid DESC LIMIT ?)",
          userId, userId, MostDevices)
        .Run();
}

qint64 DeviceUser(Call& call, const QString& deviceId)
{
    // BindDevice stores no empty id, so there is nothing to look up. Callers take 0 as "no
    // account".
    if (deviceId.isEmpty())
        return 0;
    Query query(call.db, "SELECT userId FROM devices WHERE deviceId = ?", deviceId);
    return query.Next() ? query.Integer(0) : 0;
}

} // namespace Users
