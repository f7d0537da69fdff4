#include "server/rooms/Recordings.h"

#include "multiplayer/rooms/DictionaryGenericPayload.h"
#include "multiplayer/rooms/RoundBasedCommands.h"
#include "server/Store.h"
#include "server/rooms/HostedRoom.h"

namespace Recordings {

void Keep(Call& call, const HostedRoom& room, int quality)
{
    const qint64 player = room.Player();
    QList<EngineCommand> rounds;
    for (const auto& invocation : room.log) {
        if (invocation->Command() != RoundBasedCommands::SubmitRound || invocation->InvokerUserId() != player)
            continue;
        EngineCommand round;
        round.command = RoundBasedCommands::SubmitRound;
        if (const auto generic = std::dynamic_pointer_cast<DictionaryGenericPayload>(invocation->GenericPayload());
            generic && !generic->Empty())
            round.dictionaryPayload = QString::fromUtf8(generic->Text());
        if (!invocation->Payload()->Empty())
            round.bytePayload = QString::fromLatin1(invocation->Payload()->GetByteArray().toBase64());
        rounds.append(round);
    }
    const auto state = room.states.value(player);
    const QByteArray playerState = state && !state->State()->Empty() ? state->State()->GetByteArray() : QByteArray();
    const auto parameters = room.metadata->ClientParameters();
    QString language = parameters->Get("namespace");
    if (language.isEmpty())
        language = parameters->Get("language");
    Query(call.db,
          "INSERT OR IGNORE INTO recordings (template, namespace, quality, seed, recorderId, playerState, rounds, "
          "roomId, created) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
          room.roomTemplate, language, qint64(quality), parameters->Get("seed"), player, playerState,
          QString::fromUtf8(ToJson(rounds)), room.id, call.now)
        .Run();
}

std::optional<Recording> Serve(Call& call, qint64 playerId, const QStringList& templates, const QString& language,
                               qint64 desiredQuality, qint64 maxDeviation)
{
    std::optional<Recording> best;
    qint64 bestDistance = 0;
    for (const QString& roomTemplate : templates) {
        Query query(call.db,
                    "SELECT id, seed, recorderId, playerState, rounds, ABS(quality - ?) AS distance FROM recordings "
                    "WHERE template = ? AND namespace = ? AND recorderId != ? AND ABS(quality - ?) <= ? AND id NOT IN "
                    "(SELECT recordingId FROM recordingsServed WHERE userId = ?) ORDER BY distance, id LIMIT 1",
                    desiredQuality, roomTemplate, language, playerId, desiredQuality, maxDeviation, playerId);
        if (!query.Next())
            continue;
        const qint64 distance = query.Integer(5);
        if (best && distance >= bestDistance)
            continue;
        Recording found;
        found.id = query.Integer(0);
        found.roomTemplate = roomTemplate;
        found.seed = query.Text(1);
        found.recorderId = query.Integer(2);
        found.playerState = query.Blob(3);
        found.rounds = FromJson<QList<EngineCommand>>(query.Text(4).toUtf8());
        best = found;
        bestDistance = distance;
    }
    if (best)
        Query(call.db, "INSERT OR IGNORE INTO recordingsServed (recordingId, userId) VALUES (?, ?)", best->id, playerId)
            .Run();
    return best;
}

} // namespace Recordings
