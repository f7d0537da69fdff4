/*
 * Stores one encrypted answer per request key and finds it again for a repeat. The constructor
 * derives everything from its arguments: the row's key, a digest of the body, and the key and IV
 * for the answer, which are not stored. An answer written by Keep can therefore be read by Seen
 * only in an object built from the same body and server key.
 */
#include "server/Replays.h"

#include "connector/wire/Encryption.h"
#include "connector/wire/ServerError.h"
#include "server/Refusal.h"
#include "server/Store.h"

#include <openssl/evp.h>

namespace {

QByteArray Sha256(const QByteArray& bytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.constData(), size_t(bytes.size()), digest, &length, EVP_sha256(), nullptr);
    return QByteArray(reinterpret_cast<const char*>(digest), int(length));
}

} // namespace

Replays::Replays(const QByteArray& serverKey, const QString& path, const QString& caller, const QString& ticket,
                 const QByteArray& plain)
    : _key(Encryption::ByteArrayToHexString(Sha256((path + '\n' + caller + '\n' + ticket).toUtf8()))),
      _digest(Encryption::ByteArrayToHexString(Sha256(plain)))
{
    const QByteArray secret = Sha256("answer\n" + serverKey + plain);
    _answerKey = secret;
    _answerIv = Sha256("iv\n" + secret).left(16);
}

std::optional<Replays::Outcome> Replays::Seen(SQLite::Database& db, qint64 now) const
{
    Query seen(db, "SELECT digest, status, answer FROM requests WHERE key = ? AND stamped BETWEEN ? AND ?", _key,
               now - Window, now + Window);
    if (!seen.Next())
        return std::nullopt;
    // The body is not part of the row's key, so a reused ticket still finds its row; the digest
    // must match before decrypting, as another body gives another answer key.
    if (seen.Text(0) != _digest)
        throw Refusal(ServerError::REPEATED_TICKET, "This ticket was used by another request");
    return Outcome{int(seen.Integer(1)), Encryption::Decrypt(seen.Blob(2), _answerKey, _answerIv)};
}

void Replays::Keep(SQLite::Database& db, qint64 stamped, const Outcome& outcome) const
{
    Query(db, "INSERT OR REPLACE INTO requests (key, digest, stamped, status, answer) VALUES (?, ?, ?, ?, ?)", _key,
          _digest, stamped, outcome.status, Encryption::Encrypt(outcome.json, _answerKey, _answerIv))
        .Run();
}

void Replays::Forget(SQLite::Database& db, qint64 now)
{
    // The strict bounds mirror the inclusive BETWEEN in Seen: at now = 1000000, rows stamped
    // 700000 to 1300000 stay.
    Query(db, "DELETE FROM requests WHERE stamped < ? OR stamped > ?", now - Window, now + Window).Run();
}

void Replays::ForgetLaterThan(SQLite::Database& db, qint64 now)
{
    Query(db, "DELETE FROM requests WHERE stamped >= ?", now).Run();
}
