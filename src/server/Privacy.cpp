#include "server/Privacy.h"

#include "connector/wire/records/user/SessionUser.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "server/GameServer.h"
#include "server/Users.h"

#include <QDir>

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

void Sweep(Call& call)
{
    {
        Query due(call.db,
                  "SELECT userId, email FROM privacy WHERE kind = 'dump' AND state = 'PENDING' AND created <= ?",
                  call.now - CopyDelay);
        QList<std::pair<qint64, QString>> copies;
        while (due.Next())
            copies.append({due.Integer(0), due.Text(1)});
        for (const auto& [userId, email] : copies) {
            const QString path =
                QDir(call.server.Folder()).filePath(Format("outbox/{0}-{1}-copy.txt", call.now, userId));
            const QByteArray mail =
                Format("To: {0}\nSubject: A copy of your Lettaro data\n\n", email).toUtf8() + Copy(call, userId);
            if (Files::Write(path, mail, Files::Access::OwnerOnly))
                Query(call.db, "UPDATE privacy SET state = 'READY', created = ? WHERE userId = ? AND kind = 'dump'",
                      call.now, userId)
                    .Run();
        }
    }
    Query(call.db, "UPDATE privacy SET state = 'EXPIRED' WHERE kind = 'dump' AND state = 'READY' AND created <= ?",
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

} // namespace Privacy
