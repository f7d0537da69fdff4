#pragma once

#include "connector/wire/ServerError.h"
#include "engine/core/Json.h"
#include "server/Bounds.h"
#include "server/Refusal.h"
#include "server/Reply.h"

#include <SQLiteCpp/Database.h>

#include <functional>
#include <vector>

class GameServer;

/// Stops a call that runs as a read, to be made again as a write.
struct WritersTurn {};

/// One request as a handler sees it: the caller, the decoded body and the open transaction.
struct Call {
    GameServer& server;
    SQLite::Database& db;
    const Json& body;
    /// The user of the session; 0 for the calls that need no login.
    qint64 userId = 0;
    /// The server's time of the call, in milliseconds since 1970.
    qint64 now = 0;
    /// Run once the transaction has been committed (pushes to other players).
    std::vector<std::function<void()>> afterCommit;
    /// The disk has no room: the call is served again without the writes that only keep account (when the player
    /// was last seen, which device logged in), and a new session lives in memory, so that what only reads still works.
    bool diskFull = false;
    /// The call runs on a connection that only reads, and is made again as a write at its first write.
    bool reading = false;
    /// What the route's preparation worked out beforehand, off the writer (see GameServer::Route); null without one.
    JsonValue prepared;

    /// For a call that reads when players were last seen, which reads record in the writer's turn: such a call
    /// takes that turn too.
    void ReadsWhenPlayersWereSeen() const
    {
        if (reading)
            throw WritersTurn{};
    }

    /// The body member, or a default T when it is absent or null. Throws JsonError when it is of the wrong kind.
    template <class T>
    T Member(std::string_view name) const
    {
        const Json* value = json::Find(body, name);
        if (!value || json::IsNull(*value))
            return T{};
        return JsonAs<T>(*value);
    }
    /// A whole number in [lowest, highest], refused when it is a text, a fraction or out of range.
    qint64 Whole(std::string_view name, qint64 lowest, qint64 highest, qint64 fallback = 0) const
    {
        return Bounds::Whole(json::Find(body, name), name, lowest, highest, fallback);
    }
    /// A text of at most `longest` characters, refused when longer.
    QString Text(std::string_view name, qsizetype longest) const
    {
        QString text = Member<QString>(name);
        if (text.size() > longest)
            throw Refusal(
                ServerError::INVALID_REQUEST,
                QString("\"%1\" holds at most %2 characters").arg(QString::fromUtf8(name), QString::number(longest)));
        return text;
    }
    /// A list of at most `most` entries, refused when longer.
    template <class T>
    QList<T> List(std::string_view name, qsizetype most) const
    {
        QList<T> list = Member<QList<T>>(name);
        if (list.size() > most)
            throw Refusal(
                ServerError::INVALID_REQUEST,
                QString("\"%1\" holds at most %2 entries").arg(QString::fromUtf8(name), QString::number(most)));
        return list;
    }
    /// The header's device id.
    QString DeviceId() const { return Member<QString>("deviceId"); }
};

using Handler = std::function<Reply(Call&)>;
/// Slow work that a handler needs, such as hashing a password, done before the handler's turn on a connection that
/// only reads; what it returns reaches the handler as `Call::prepared`. The handler checks that what it relies on
/// still holds, as the database may have changed in between.
using Preparation = std::function<JsonValue(Call&)>;

/// The answer record, with its status ("ok" unless given), as the JSON that goes back.
template <class R>
JsonValue Answer(R record, const QString& status = "ok")
{
    record.status = status;
    JsonValue value;
    WriteJson(*value, record);
    return value;
}
