/*
 * Turns a player's finished game into a stored row of rounds, and later finds such a row to serve
 * to another player of similar strength. Keep filters the room's log and writes the row; Serve
 * searches by template, language and quality, and checks the rounds before handing them out. The
 * two meet only in the recordings table, so the language and payload encoding written by Keep must
 * match what Serve looks up and decodes. A second table, recordingsServed, remembers who got what,
 * which stops a user from being served the same recording twice.
 */
#include "server/rooms/Recordings.h"

#include "multiplayer/rooms/DictionaryGenericPayload.h"
#include "multiplayer/rooms/RoundBasedCommands.h"
#include "server/Store.h"
#include "server/rooms/HostedRoom.h"
#include "server/rooms/RoomTemplates.h"

namespace Recordings {

void Keep(Call& call, const HostedRoom& room, int quality)
{
    const qint64 player = room.Player();
    QList<EngineCommand> rounds;
    for (const auto& invocation : room.log) {
        // The log can hold other commands and other invokers; the rounds that remain keep their
        // log order.
        if (invocation->Command() != RoundBasedCommands::SubmitRound || invocation->InvokerUserId() != player)
            continue;
        EngineCommand round;
        round.command = RoundBasedCommands::SubmitRound;
        if (const auto generic = std::dynamic_pointer_cast<DictionaryGenericPayload>(invocation->GenericPayload());
            generic && !generic->Empty())
            round.dictionaryPayload = QString::fromUtf8(generic->Text());
        // Base64 is plain ASCII, so Latin-1 loses nothing; Playable reverses exactly this
        // encoding.
        if (!invocation->Payload()->Empty())
            round.bytePayload = QString::fromLatin1(invocation->Payload()->GetByteArray().toBase64());
        rounds.append(round);
    }
    // A player without an entry gives a null pointer here, and an empty blob is then stored.
    const auto state = room.states.value(player);
    const QByteArray playerState = state && !state->State()->Empty() ? state->State()->GetByteArray() : QByteArray();
    const auto parameters = room.metadata->ClientParameters();
    // "namespace" wins over "language". The result fills the column that Find compares for
    // equality.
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

namespace {

/// A player's state as a recording keeps it: the tile design of the game's join.
constexpr qsizetype LargestPlayerState = 4 * 1024;

/// The closest fitting recording, with its distance.
std::optional<Recording> Find(Call& call, qint64 playerId, const QStringList& templates, const QString& language,
                              qint64 desiredQuality, qint64 maxDeviation, qint64& bestDistance)
{
    std::optional<Recording> best;
    for (const QString& roomTemplate : templates) {
        // The deviation is inclusive and counts both ways: with 500 desired and 50 allowed,
        // qualities 460 and 530 lie 40 and 30 away, so 530 wins. Equal distances go to the lower
        // id.
        Query query(call.db,
                    "SELECT id, seed, recorderId, playerState, rounds, ABS(quality - ?) AS distance FROM recordings "
                    "WHERE template = ? AND namespace = ? AND recorderId != ? AND ABS(quality - ?) <= ? AND id NOT IN "
                    "(SELECT recordingId FROM recordingsServed WHERE userId = ?) ORDER BY distance, id LIMIT 1",
                    desiredQuality, roomTemplate, language, playerId, desiredQuality, maxDeviation, playerId);
        if (!query.Next())
            continue;
        const qint64 distance = query.Integer(5);
        // On a tie the earlier template in the list stays. bestDistance is read only once best is
        // set, so a value left from an earlier try does not matter.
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
    return best;
}

/// Whether every round of a recording is one the game plays; one kept before rounds were checked may not be.
bool Playable(const Recording& recording, const QString& language)
{
    // The size limits come first, before any round is decoded.
    if (recording.rounds.size() > RoomTemplates::MaxRounds(recording.roomTemplate) ||
        recording.playerState.size() > LargestPlayerState)
        return false;
    try {
        for (const EngineCommand& round : recording.rounds)
            HostedRoom::CheckRound(recording.roomTemplate, language,
                                   QByteArray::fromBase64(round.bytePayload.toLatin1()));
    } catch (const Refusal&) {
        return false;
    }
    return true;
}

} // namespace

// Empty when nothing fits or when eight candidates in a row prove unplayable.
std::optional<Recording> Serve(Call& call, qint64 playerId, const QStringList& templates, const QString& language,
                               qint64 desiredQuality, qint64 maxDeviation)
{
    std::optional<Recording> best;
    qint64 bestDistance = 0;
    // A recording that holds what no game plays is served to nobody, and goes; the next that fits is served.
    for (int tries = 0; tries < 8; ++tries) {
        best = Find(call, playerId, templates, language, desiredQuality, maxDeviation, bestDistance);
        if (!best || Playable(*best, language))
            break;
        // Without the delete, the next Find would return the same row. The reset keeps a rejected
        // recording from being returned after the last try.
        Query(call.db, "DELETE FROM recordings WHERE id = ?", best->id).Run();
        best.reset();
    }
    if (best)
        Query(call.db, "INSERT OR IGNORE INTO recordingsServed (recordingId, userId) VALUES (?, ?)", best->id, playerId)
            .Run();
    return best;
}

} // namespace Recordings
