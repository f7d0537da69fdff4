#pragma once

#include "connector/wire/records/user/SessionUser.h"
#include "server/Call.h"

/// The accounts: names, credentials, sessions and devices.
namespace Users {

/// The names of the user states that other players may read.
inline const QString PublicReadType = "public_client_read_type";
inline const QString PublicReadWriteType = "public_client_read_write_type";

/// The caller's own record, without password or session.
SessionUser Own(Call& call, qint64 userId);
/// What any player may see of a user: no password, session, e-mail or device id. Throws "user_not_found".
User Public(Call& call, qint64 userId);
bool Exists(Call& call, qint64 userId);

/// A new user with a generated name, bound to the device; its id.
qint64 CreateGuest(Call& call, const QString& deviceId, bool acceptedTerms);
/// The hashing that the calls of logins and registrations need, done before their turn on the writer: a fresh
/// password with its hash, the hash of the password the body carries and which credential of the named account it
/// opens. For GameServer::Route.
JsonValue PreparePasswords(Call& call);
/// A fresh password for this user on this device, replacing the device's earlier one; the clear text. An account
/// keeps the credentials of its latest few devices.
QString IssuePassword(Call& call, qint64 userId, const QString& deviceId);
void SetPassword(Call& call, qint64 userId, const QString& deviceId, const QString& password);
/// Keeps a credential whose hash is made.
void KeepCredential(Call& call, qint64 userId, const QString& deviceId, const QString& password, const QString& hash);
/// The stored hash of the user's credential that the password opens; empty for none.
QString MatchingCredential(Call& call, qint64 userId, const QString& password);
bool CheckPassword(Call& call, qint64 userId, const QString& password);
/// A new session for the user; the clear text, which only the client keeps.
QString OpenSession(Call& call, qint64 userId);
/// The device now belongs to this user.
void BindDevice(Call& call, const QString& deviceId, qint64 userId);
/// The user the device last logged in as, or 0.
qint64 DeviceUser(Call& call, const QString& deviceId);

} // namespace Users

/// How sessions are kept: a SHA-256, so the database alone opens no account.
QString HashSession(const QString& session);
/// A plausible e-mail address: one "@", a dot after it, no spaces.
bool IsEmail(const QString& text);
/// Random bytes as lower-case hexadecimal.
QString RandomHex(int bytes);
/// A key of 32 bytes that only the server knows, kept in the file `fileName` of its folder (owner-only), made on
/// first use.
QByteArray KeptSecret(const GameServer& server, const QString& fileName);
