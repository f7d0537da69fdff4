#include "server/Privacy.h"

#include "connector/wire/CodecError.h"
#include "connector/wire/Encryption.h"
#include "connector/wire/records/user/SessionUser.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "server/GameServer.h"
#include "server/ProtectedZip.h"
#include "server/Users.h"

#include <QDir>
#include <QFile>

namespace Privacy {
namespace {

/// Everything about the player as one JSON text: account, states, wallets, purchases, statistics, events.
QByteArray Copy(Call& call, qint64 userId)
{
    JsonValue copy;
    json::SetObject(*copy);
    WriteJson(json::Member(*copy, "user"), Users::Own(call, userId));
    auto table = [&](const char* name, const char* sql, int columns) {
        Json& rows = json::Member(*copy, name);
        json::SetArray(rows);
        Query query(call.db, sql, userId);
        while (query.Next()) {
            Json& row = json::Append(rows);
            json::SetArray(row);
            for (int column = 0; column < columns; ++column)
                json::SetText(json::Append(row), query.Text(column));
        }
    };
    table("userStates", "SELECT type, namespace, data FROM userStates WHERE userId = ?", 3);
    table("wallets", "SELECT currency, amount FROM wallets WHERE userId = ?", 2);
    table("inventory", "SELECT product, count FROM inventory WHERE userId = ?", 2);
    table("purchases", "SELECT product, count, transactionId, created FROM purchases WHERE userId = ?", 4);
    table("statistics",
          "SELECT name, period, windowStart, value, rivalId FROM statistics WHERE userId = ? ORDER BY name", 5);
    table("friends", "SELECT friendId, state FROM friends WHERE userId = ?", 2);
    table("events", "SELECT name, clientTimestamp, tracks FROM events WHERE userId = ? ORDER BY id", 3);
    table("chatMessages", "SELECT threadId, message, created FROM chatMessages WHERE senderId = ? ORDER BY id", 3);
    return copy.Dump(JsonFlag::Indented);
}

const QString ArchivedFileName = QStringLiteral("lettaro-data.json");

/// Sixteen letters and digits, none that reads like another: about 79 bits, typed by hand into an archive tool.
QString NewArchivePassword()
{
    static const char Alphabet[] = "ABCDEFGHJKMNPQRSTUVWXYZ23456789";
    constexpr int Size = int(sizeof Alphabet) - 1;
    QString password;
    while (password.size() < 16)
        for (char byte : Encryption::SecuredRandom(16))
            // Only bytes below a multiple of the alphabet's size, so that every character is as likely.
            if (quint8(byte) < 256 / Size * Size && password.size() < 16)
                password += QChar(Alphabet[quint8(byte) % Size]);
    return password;
}

/// The mail: a short note and the archive as its attachment.
QByteArray Mail(const QString& email, const QByteArray& archive)
{
    const QString boundary = "lettaro-" + RandomHex(12);
    const QByteArray encoded = archive.toBase64();
    QByteArray lines;
    for (qsizetype at = 0; at < encoded.size(); at += 76)
        lines += encoded.mid(at, 76) + "\r\n";
    return Format("To: {0}\r\nSubject: A copy of your Lettaro data\r\nMIME-Version: 1.0\r\n"
                  "Content-Type: multipart/mixed; boundary=\"{1}\"\r\n\r\n"
                  "--{1}\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n"
                  "Attached is a copy of everything Lettaro keeps about you. The archive is locked: the game shows "
                  "its password under Settings, Privacy Controls, Get a copy of my data, for as long as the copy is "
                  "kept. Any archive tool that reads ZIP files locked with AES-256 opens it.\r\n\r\n"
                  "--{1}\r\nContent-Type: application/zip; name=\"lettaro-data.zip\"\r\n"
                  "Content-Disposition: attachment; filename=\"lettaro-data.zip\"\r\n"
                  "Content-Transfer-Encoding: base64\r\n\r\n",
                  email, boundary)
               .toUtf8() +
           lines + Format("--{0}--\r\n", boundary).toUtf8();
}

/// The key under which the server keeps archive passwords until they expire: a file of its own beside the
/// database, made on first use and readable by the server's account alone.
QByteArray StorageKey(const GameServer& server)
{
    return KeptSecret(server, "privacy.key");
}

/// "iv:ciphertext" in hexadecimal.
QString SealPassword(const GameServer& server, const QString& password)
{
    const QByteArray iv = Encryption::SecuredRandom(16);
    return Encryption::ByteArrayToHexString(iv) + ':' +
           Encryption::ByteArrayToHexString(Encryption::Encrypt(password.toUtf8(), StorageKey(server), iv));
}

} // namespace

void Remove(Call& call, qint64 userId)
{
    static const char* const Statements[] = {
        "DELETE FROM credentials WHERE userId = ?",
        "DELETE FROM devices WHERE userId = ?",
        "DELETE FROM sessions WHERE userId = ?",
        "DELETE FROM blocks WHERE userId = ? OR blockedId = ?1",
        "DELETE FROM reports WHERE userId = ?",
        "DELETE FROM accountTokens WHERE userId = ?",
        "DELETE FROM userStates WHERE userId = ?",
        "DELETE FROM events WHERE userId = ?",
        "DELETE FROM wallets WHERE userId = ?",
        "DELETE FROM inventory WHERE userId = ?",
        "DELETE FROM purchases WHERE userId = ?",
        "DELETE FROM statistics WHERE userId = ? OR rivalId = CAST(?1 AS TEXT)",
        "DELETE FROM friends WHERE userId = ? OR friendId = ?1",
        "DELETE FROM chatMessages WHERE senderId = ?",
        "DELETE FROM chatMembers WHERE userId = ?",
        "DELETE FROM images WHERE userId = ?",
        "DELETE FROM pushTokens WHERE userId = ?",
        "DELETE FROM privacy WHERE userId = ? AND kind = 'dump'",
        "DELETE FROM users WHERE id = ?",
    };
    for (const char* statement : Statements)
        Query(call.db, statement, userId).Run();
}

QList<std::pair<qint64, QString>> DueCopies(Call& call, qint64 userId)
{
    Query due(call.db,
              "SELECT userId, email FROM privacy WHERE kind = 'dump' AND state = 'PENDING' AND created <= ? AND (? = 0 "
              "OR userId = ?)",
              call.now - CopyDelay, userId, userId);
    QList<std::pair<qint64, QString>> copies;
    while (due.Next())
        copies.append({due.Integer(0), due.Text(1)});
    return copies;
}

std::optional<MadeCopy> MakeCopy(Call& call, qint64 userId, const QString& email)
{
    const QString password = NewArchivePassword();
    MadeCopy made;
    made.userId = userId;
    made.file = QDir(call.server.Folder()).filePath(Format("outbox/.{0}-{1}-copy.part", call.now, RandomHex(8)));
    made.sealed = SealPassword(call.server, password);
    const QByteArray archive = ProtectedZip::Make(ArchivedFileName, Copy(call, userId), password);
    if (!Files::Write(made.file, Mail(email, archive), Files::Access::OwnerOnly))
        return std::nullopt;
    return made;
}

void MarkReady(Call& call, const MadeCopy& made)
{
    // Only the copy still waiting is made ready, by the first that made it; the mail goes out once that is kept.
    const int marked =
        Query(call.db,
              "UPDATE privacy SET state = 'READY', created = ?, password = ? WHERE userId = ? AND kind = "
              "'dump' AND state = 'PENDING' AND created <= ?",
              call.now, made.sealed, made.userId, call.now - CopyDelay)
            .Run();
    const QString file = made.file;
    const QString mail = QDir(call.server.Folder()).filePath(Format("outbox/{0}-{1}-copy.txt", call.now, made.userId));
    if (marked == 0) {
        QFile::remove(file);
        return;
    }
    call.afterCommit.push_back([file, mail] { QFile::rename(file, mail); });
}

void Sweep(Call& call)
{
    // Uploads that were begun and never completed within the hour are no one's picture.
    Query(call.db,
          "DELETE FROM images WHERE created < ? AND NOT EXISTS (SELECT 1 FROM users u WHERE u.id = images.userId AND "
          "u.avatarUrl = 'images/' || images.id)",
          call.now - 60 * 60 * 1000)
        .Run();
    // An expired copy's password opens nothing the player can still ask for, so it goes with it.
    Query(call.db,
          "UPDATE privacy SET state = 'EXPIRED', password = NULL WHERE kind = 'dump' AND state = 'READY' AND "
          "created <= ?",
          call.now - CopyLifetime)
        .Run();
    Query removals(call.db, "SELECT userId FROM privacy WHERE kind = 'removal' AND state = 'PENDING' AND created <= ?",
                   call.now - RemovalDelay);
    QList<qint64> users;
    while (removals.Next())
        users.append(removals.Integer(0));
    for (qint64 userId : users) {
        Remove(call, userId);
        Query(call.db, "UPDATE privacy SET state = 'PROCESSED' WHERE userId = ? AND kind = 'removal'", userId).Run();
    }
}

QString ArchivePassword(Call& call, const QString& sealed)
{
    if (sealed.isEmpty())
        return {};
    try {
        const QByteArray iv = Encryption::StringToByteArray(sealed.section(':', 0, 0));
        const QByteArray data = Encryption::StringToByteArray(sealed.section(':', 1));
        return QString::fromUtf8(Encryption::Decrypt(data, StorageKey(call.server), iv));
    } catch (const CodecError&) {
        // A key that was replaced opens no earlier password; the player asks for a new copy.
        return {};
    }
}

} // namespace Privacy
