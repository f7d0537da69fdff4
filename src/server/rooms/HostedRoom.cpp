/*
 * Keeps one room in memory between its database row and the players' requests. Create or Load
 * gives the room, Invoke applies the players' commands and Tick applies the passing of time, and
 * what they change stays in memory until Save writes it. The log of invocations carries the course
 * of a match: RoundBasedRules reads it to tell who plays and which rounds are submitted, while the
 * dictionary state holds the current round and its deadline. Membership is kept beside the log in
 * two lists, the present participants and the history of everyone who was one. Save also decides
 * in whose room list the room stands and whom to notify.
 */
#include "server/rooms/HostedRoom.h"

#include "connector/wire/ServerError.h"
#include "engine/core/Format.h"
#include "multiplayer/rooms/EventDictionaryState.h"
#include "multiplayer/rooms/MultiplayerEventCommands.h"
#include "multiplayer/rooms/RoundBasedCommands.h"
#include "multiplayer/rooms/RoundBasedRules.h"
#include "server/GameServer.h"
#include "server/Users.h"
#include "server/rooms/RoomTemplates.h"

#include <QCryptographicHash>

namespace {

using namespace RoundBasedCommands;

// What a player may send to a live room of rounds. Invoke refuses any command outside the list
// that fits the room's game type.
const QStringList LiveCommands{
    JoinGame, InviteToGame, DeclineGame, SubmitRound, SubmitQuality, DoNotRecord, SetPlayerEndStateCommand, Resign};
// A recorded room has a single live player, so inviting and declining are left out.
const QStringList RecordedCommands{JoinGame, SubmitRound, SubmitQuality, DoNotRecord, SetPlayerEndStateCommand, Resign};

// The text stored in the kind column. KindOf reads it back and CheckInvitationsWaiting compares
// with 'friend' in its SQL, so a changed name has to change in all three places and in stored
// rows.
QString KindName(HostedRoom::Kind kind)
{
    switch (kind) {
    case HostedRoom::Kind::Friend:
        return "friend";
    case HostedRoom::Kind::Random:
        return "random";
    case HostedRoom::Kind::Recorded:
        return "recorded";
    case HostedRoom::Kind::Event:
        return "event";
    }
    return {};
}

// Reads a stored kind; any name it does not know counts as a friend room.
HostedRoom::Kind KindOf(const QString& name)
{
    if (name == "random")
        return HostedRoom::Kind::Random;
    if (name == "recorded")
        return HostedRoom::Kind::Recorded;
    if (name == "event")
        return HostedRoom::Kind::Event;
    return HostedRoom::Kind::Friend;
}

// Ends a command that breaks the room's rules with INTERNAL_ERROR. Input over a size limit or out
// of range is mostly refused with INVALID_REQUEST instead, so the choice between the two decides
// which error the client sees.
[[noreturn]] void Refuse(const QString& description)
{
    throw Refusal(ServerError::INTERNAL_ERROR, description);
}

/// The game's commands carry a few small fields: a payload holds no more than this, as sent.
constexpr qsizetype LargestDictionaryPayload = 2 * 1024;
constexpr qsizetype LargestBytePayload = 4 * 1024;
/// The most a room's whole state may hold, as it is stored and sent to each of its players: a finished match of
/// the game is a few kilobytes, and a full leaderboard room some tens.
constexpr qsizetype LargestRoomState = 128 * 1024;
/// The parameters a room is made with.
constexpr qsizetype MostClientParameters = 24;
constexpr qsizetype LongestParameterName = 64;
constexpr qsizetype LongestParameter = 512;
/// A player's own state in a room: the tile design of a join, a leaderboard entry's score and claim.
constexpr qsizetype LargestParticipantState = 512;
/// An end state's entries, a round's drawn tiles.
constexpr qsizetype MostEndStateEntries = 16;
constexpr qint64 MostDrawnTiles = 100;
/// A room that a player is invited to without having joined it, which anyone may open: the most that wait for one
/// player, and one at a time from the same inviter.
constexpr qint64 MostOpenInvitations = 20;

/// A command as it came over the wire, its payloads decoded; refused when a payload does not read.
struct Decoded {
    std::shared_ptr<DictionaryGenericPayload> generic = std::make_shared<DictionaryGenericPayload>();
    std::shared_ptr<ByteArrayPayload> bytes = std::make_shared<ByteArrayPayload>();
};

// Turns the wire's text into payload objects. A payload that was not sent leaves the empty default
// object in place, so callers can ask Empty() without testing for null.
Decoded Decode(const EngineCommand& wire)
{
    Decoded decoded;
    // Sizes are checked before anything is parsed, so an oversized payload costs no decoding. The
    // byte payload is measured as Base64 text: 4096 characters decode to at most 3072 bytes.
    if (wire.dictionaryPayload.size() > LargestDictionaryPayload || wire.bytePayload.size() > LargestBytePayload)
        throw Refusal(ServerError::INVALID_REQUEST,
                      "The payload of \"" + wire.command + "\" is larger than any the game sends");
    if (!wire.dictionaryPayload.isNull()) {
        try {
            const JsonValue value = JsonValue::Parse(wire.dictionaryPayload.toUtf8());
            if (!json::IsObject(*value))
                Refuse("The dictionary payload of \"" + wire.command + "\" is no JSON object");
            decoded.generic =
                std::make_shared<DictionaryGenericPayload>(JsonAs<OrderedMap<QString, JsonValue>>(*value));
        } catch (const JsonError&) {
            Refuse("The dictionary payload of \"" + wire.command + "\" does not read");
        }
    }
    if (!wire.bytePayload.isNull()) {
        // Without the abort option Qt skips characters that are no Base64 and returns whatever is
        // left, so a damaged payload would pass as different bytes. A character outside Latin-1
        // becomes a question mark, which is refused as well.
        const auto bytes =
            QByteArray::fromBase64Encoding(wire.bytePayload.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!bytes)
            Refuse("The byte payload of \"" + wire.command + "\" is no Base64");
        decoded.bytes = std::make_shared<ByteArrayPayload>(*bytes);
    }
    return decoded;
}

/// The byte payload must hold JSON (of an object when asked).
void RequireJsonBytes(const QString& command, const IPayload& payload, bool object)
{
    // Emptiness is tested apart from parsing, so the sender learns that the state is missing and
    // not that it is malformed.
    if (payload.Empty())
        Refuse("\"" + command + "\" carries no state");
    try {
        const JsonValue value = JsonValue::Parse(payload.GetByteArray());
        if (object && !json::IsObject(*value))
            Refuse("The state of \"" + command + "\" is no JSON object");
    } catch (const JsonError&) {
        Refuse("The state of \"" + command + "\" does not read");
    }
}

// Reads a round's fields, or gives nothing when the payload is empty, lacks "roundIndex" or does
// not fit the type. The key is looked for first, so a payload without it counts as no round
// whatever value the reader would leave in the field.
std::optional<SubmitRoundDictionaryPayload> RoundOf(const IGenericPayload& payload)
{
    if (payload.Empty() || !payload.GetPayloadDictionary().contains("roundIndex"))
        return std::nullopt;
    try {
        return *payload.ReadPayloadCopy<SubmitRoundDictionaryPayload>();
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

/// A round is sent again when its sender, index and bytes are those of a round in the log.
bool IsRepeatedRound(const QList<std::shared_ptr<ICommandInvocation>>& log, qint64 userId,
                     const SubmitRoundDictionaryPayload& round, const IPayload& bytes)
{
    // The log is compared by content, since a request carries no number of its own here. If a
    // player has logged round 2 with some bytes, the same bytes for round 2 are a repeat; other
    // bytes for round 2 are not, and go on to the checks in Invoke.
    for (const auto& done : log) {
        if (done->Command() != SubmitRound || done->InvokerUserId() != userId || done->Payload()->Empty())
            continue;
        const auto earlier = RoundOf(*done->GenericPayload());
        if (earlier && earlier->RoundIndex == round.RoundIndex && !bytes.Empty() &&
            done->Payload()->GetByteArray() == bytes.GetByteArray())
            return true;
    }
    return false;
}

// An empty column stands for an empty list; it has to be caught here because empty text is no
// JSON.
QList<qint64> IdsOf(const QString& text)
{
    return text.isEmpty() ? QList<qint64>() : FromJson<QList<qint64>>(text.toUtf8());
}

} // namespace

// Builds a room in memory with a fresh random id. It has no participants yet and no row until the
// caller adds them and calls Save. The parameters are bounded first because they become part of
// the state that is stored and sent to the players.
HostedRoom HostedRoom::Create(Call& call, Kind kind, const QString& gameType, const QString& roomTemplate,
                              const OrderedMap<QString, QString>& clientParameters)
{
    if (clientParameters.size() > MostClientParameters)
        throw Refusal(ServerError::INVALID_REQUEST, Format("A room has at most {0} parameters", MostClientParameters));
    for (const auto& [name, value] : clientParameters)
        if (name.size() > LongestParameterName || value.size() > LongestParameter)
            throw Refusal(ServerError::INVALID_REQUEST, "A room's parameter is longer than any the game sends");
    HostedRoom room;
    room.id = RandomHex(12);
    room.kind = kind;
    room.gameType = gameType;
    room.roomTemplate = roomTemplate;
    room.created = room.updated = call.now;
    room.metadata->initializationUtcTimeInMilliseconds = call.now;
    room.metadata->clientParameters = std::make_shared<DictionaryParameters>(clientParameters);
    // Rooms of rounds start at round 0 with the clock already running, so Tick can time out a
    // match whose first round is not played. An event room gets neither a round limit nor a
    // dictionary state here; Tick leaves it alone until it holds an EventDictionaryState.
    if (gameType != MultiplayerEventCommands::GameTypeName) {
        room.metadata->serverParameters = std::make_shared<DictionaryParameters>(OrderedMap<QString, QString>{
            {MaxRoundsParameter, QString::number(RoomTemplates::MaxRounds(roomTemplate))}});
        room.dictionaryState->SetPayload(RoundBasedDictionaryState{call.now + RoundTime, 0});
    }
    return room;
}

// Rebuilds a room from its row, or gives nothing when no row has the id. Lists and status come
// from their own columns, while metadata, dictionary state, participant states and log come out of
// the state JSON.
std::optional<HostedRoom> HostedRoom::Load(Call& call, const QString& id)
{
    Query row(call.db,
              "SELECT gameType, template, kind, pool, status, participants, history, state, created, updated, version "
              "FROM rooms WHERE id = ?",
              id);
    if (!row.Next())
        return std::nullopt;
    HostedRoom room;
    room.id = id;
    room.gameType = row.Text(0);
    room.roomTemplate = row.Text(1);
    room.kind = KindOf(row.Text(2));
    room.pool = row.Text(3);
    room.status = row.Text(4);
    room.participants = IdsOf(row.Text(5));
    room.history = IdsOf(row.Text(6));
    room.created = row.Integer(8);
    room.updated = row.Integer(9);
    room._loadedVersion = int(row.Integer(10));

    // The stored size is kept because Save lets a room over the limit be written again as long as
    // it does not grow.
    const QByteArray stored = row.Text(7).toUtf8();
    room._loadedSize = stored.size();
    const auto state = JsonMultiplayerGameState::FromJson(stored);
    // The parameters are copied into the room's own metadata object, since the parsed state is
    // gone when this method returns.
    if (const auto metadata = state->GameMetadata()) {
        room.metadata->initializationUtcTimeInMilliseconds = metadata->InitializationUtcTimeInMilliseconds();
        room.metadata->serverParameters =
            std::make_shared<DictionaryParameters>(metadata->ServerParameters()->GetDictionary());
        room.metadata->clientParameters =
            std::make_shared<DictionaryParameters>(metadata->ClientParameters()->GetDictionary());
    }
    // An absent or empty generic state leaves the default empty payload, which Invoke, AfterRound
    // and Tick test with Empty() before reading a round from it.
    if (const auto generic = state->GenericState(); generic && !generic->Empty())
        room.dictionaryState = std::make_shared<DictionaryGenericPayload>(generic->GetPayloadDictionary());
    // The states are put into the concrete type that MutableParticipantState can change. The
    // payload objects themselves are shared with the parsed state, which is fine because a new
    // state replaces the object and does not write into it.
    if (const auto states = state->ParticipantStates())
        for (const auto& participant : states->GetAllParticipantState()) {
            auto copy = std::make_shared<CommonParticipantState>();
            copy->userId = participant->UserId();
            copy->genericState = participant->GenericState();
            copy->state = participant->State();
            room.states.insert(copy->userId, copy);
        }
    if (const auto stack = state->CommandInvocationStack())
        room.log = stack->GetAllAvailableInvocations();
    return room;
}

// Writes the row, brings roomUsers in line with who is concerned now, and queues the
// notifications. Call it after a change is complete: an exception from Invoke can leave the room
// half changed, and such a room must not be saved.
void HostedRoom::Save(Call& call)
{
    const QByteArray state = StateJson();
    // A room already above the limit may shrink or keep its size, so it can still be finished.
    // With the limit at 131072 bytes, a room loaded at 140000 may be saved at 139000 but not at
    // 141000.
    if (state.size() > LargestRoomState && state.size() > _loadedSize)
        throw Refusal(ServerError::INVALID_REQUEST, "The room would hold more than any match of the game");
    _loadedSize = state.size();
    updated = call.now;
    // On a second save the game type, template, kind, pool and creation time keep their first
    // values, because the update clause leaves them out. The version goes up by one with each
    // save.
    Query(call.db,
          "INSERT INTO rooms (id, gameType, template, kind, pool, status, participants, history, state, created, "
          "updated, version) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT(id) DO UPDATE SET "
          "status = excluded.status, participants = excluded.participants, history = excluded.history, "
          "state = excluded.state, updated = excluded.updated, version = excluded.version",
          id, gameType, roomTemplate, KindName(kind), pool, status, QString::fromUtf8(ToJson(participants)),
          QString::fromUtf8(ToJson(history)), QString::fromUtf8(state), created, updated, _loadedVersion + 1)
        .Run();
    ++_loadedVersion;

    // Everyone the room concerns: its members, and in a live room those invited who have not come yet. A recorded
    // player's opponent never sees the room, and a leaver is done with it.
    QList<qint64> concerned;
    // Drops duplicates and ids below 1, such as the -1 under which the server's own invocations
    // are logged.
    const auto add = [&](qint64 userId) {
        if (userId > 0 && !concerned.contains(userId))
            concerned.append(userId);
    };
    if (kind == Kind::Recorded) {
        if (participants.contains(Player()))
            add(Player());
    } else {
        for (qint64 userId : participants)
            add(userId);
        // The history tells a leaver from somebody invited. Both are missing from the
        // participants, but a leaver was one once and is in the history, so he is passed over,
        // while an invited player is in neither list and is added.
        for (qint64 userId : RoundBasedRules::GetAllPlayers(Log()))
            if (!history.contains(userId))
                add(userId);
    }
    for (qint64 userId : concerned)
        Query(call.db, "INSERT OR IGNORE INTO roomUsers (roomId, userId) VALUES (?, ?)", id, userId).Run();

    // Rows of users who are no longer concerned are removed. Their ids are gathered first, so
    // nothing is deleted from the table while the query still steps through it.
    Query query(call.db, "SELECT userId FROM roomUsers WHERE roomId = ?", id);
    QList<qint64> gone;
    while (query.Next())
        if (!concerned.contains(query.Integer(0)))
            gone.append(query.Integer(0));
    for (qint64 userId : gone)
        Forget(call, userId);

    // Being listed is not enough to be notified: the user must be a participant or still active in
    // the match, so an invited player who is no longer active gets no push.
    PushBox& pushes = call.server.Pushes();
    QList<qint64> told;
    for (qint64 userId : concerned)
        if (participants.contains(userId) || IsPlayer(userId))
            told.append(userId);
    // The push waits for the commit, or a client that reacts at once could read the state from
    // before it. The ids are captured by value because the room and this list may be gone when the
    // callback runs; the push box belongs to the server.
    call.afterCommit.push_back([&pushes, told] {
        for (qint64 userId : told)
            pushes.NotifyObservable(userId, "multiplayer");
    });
}

// Takes the room out of the user's list and changes nothing else. The next Save lists it again if
// the user is still concerned, so a leaver must also be removed from the participants.
void HostedRoom::Forget(Call& call, qint64 userId) const
{
    Query(call.db, "DELETE FROM roomUsers WHERE roomId = ? AND userId = ?", id, userId).Run();
}

QStringList HostedRoom::RoomsOf(Call& call, qint64 userId)
{
    // The newest few hundred: more than the game shows, and an answer that stays bounded whatever others opened.
    constexpr int MostListed = 200;
    // The query runs from the newest down so that the limit cuts off the oldest rooms, and
    // prepending turns the result round again: rows with seq 9, 8, 7 come back as 7, 8, 9.
    QStringList ids;
    Query query(call.db,
                "SELECT rooms.id FROM roomUsers JOIN rooms ON rooms.id = roomUsers.roomId WHERE roomUsers.userId = ? "
                "ORDER BY rooms.seq DESC LIMIT ?",
                userId, MostListed);
    while (query.Next())
        ids.prepend(query.Text(0));
    return ids;
}

QStringList HostedRoom::RoomsOfPool(Call& call, const QString& pool, bool openOnly)
{
    QStringList ids;
    // The flag is bound as a number. At 0 the first condition holds for each row and finished
    // rooms are included; at 1 the status alone decides.
    Query query(call.db, "SELECT id FROM rooms WHERE pool = ? AND (? = 0 OR status != ?) ORDER BY seq", pool, openOnly,
                RoundBasedCommands::FinishedStatus);
    while (query.Next())
        ids.append(query.Text(0));
    return ids;
}

// In a recorded room the participants may include the opponent whose play is replayed, so
// membership there is limited to the one live player.
bool HostedRoom::IsMember(qint64 userId) const
{
    if (kind == Kind::Recorded)
        return userId == Player() && participants.contains(userId);
    return participants.contains(userId);
}

// Judged by the log and not by the participants, so it also holds for somebody invited who has not
// joined. Use IsMember where the user must already be in the room.
bool HostedRoom::IsPlayer(qint64 userId) const
{
    const ListCommandInvocationStack stack = Log();
    return RoundBasedRules::GetAllPlayers(stack).contains(userId) && RoundBasedRules::IsPlayerActive(stack, userId);
}

bool HostedRoom::HasResigned(qint64 userId) const
{
    for (const auto& invocation : log)
        if (RoundBasedRules::IsResignForUser(*invocation, userId))
            return true;
    return false;
}

// Looks for the join command itself. A user put in with AddParticipant alone is a member but has
// not joined, so his first join is still applied.
bool HostedRoom::HasJoined(qint64 userId) const
{
    for (const auto& invocation : log)
        if (invocation->Command() == JoinGame && invocation->InvokerUserId() == userId)
            return true;
    return false;
}

// Puts the user in both lists, each at most once, so a player who comes back keeps a single
// history entry.
void HostedRoom::AddParticipant(qint64 userId)
{
    if (!participants.contains(userId))
        participants.append(userId);
    if (!history.contains(userId))
        history.append(userId);
}

// The history keeps the user on purpose: Save relies on it to take a leaver for a leaver and not
// for somebody still invited.
void HostedRoom::RemoveParticipant(qint64 userId)
{
    participants.removeAll(userId);
}

// Appends without checking any rule, which suits commands the server issues itself. A null payload
// leaves the invocation's default one in place. Commands from players go through Invoke.
void HostedRoom::AddInvocation(const QString& command, qint64 invoker, qint64 time,
                               std::shared_ptr<IGenericPayload> genericPayload, std::shared_ptr<IPayload> payload)
{
    auto invocation = std::make_shared<CommonCommandInvocation>();
    invocation->command = command;
    invocation->invokerUserId = invoker;
    invocation->utcTimeInMilliSeconds = time;
    if (genericPayload)
        invocation->genericPayload = std::move(genericPayload);
    if (payload)
        invocation->payload = std::move(payload);
    log.append(invocation);
}

// Applies a player's commands in order, each one seeing the effect of those before it, so a join
// and a first round may come in one request. Commands done before are skipped, and a broken rule
// throws. The result is the game quality when this call played the last round of a recorded match
// that may be kept, otherwise nothing.
std::optional<int> HostedRoom::Invoke(Call& call, const QList<EngineCommand>& commands, qint64 userId)
{
    const bool event = gameType == MultiplayerEventCommands::GameTypeName;
    const bool recorded = gameType == RecordedRoundBasedGameType;
    std::optional<int> quality;
    bool doNotRecord = false;
    bool playedLastRound = false;

    // Found out in a pass of its own, before the main loop changes the log. The quality may stand
    // before its round in the request, and a round logged by this very call would otherwise look
    // like a repeat.
    bool retried = false;
    for (const EngineCommand& wire : commands)
        if (wire.command == SubmitRound) {
            const Decoded payload = Decode(wire);
            const auto round = RoundOf(*payload.generic);
            retried = retried || (round && IsRepeatedRound(log, userId, *round, *payload.bytes));
        }

    for (const EngineCommand& wire : commands) {
        const QString& command = wire.command;
        // Otherwise a player could write entries into the log that the rules take for the
        // server's, such as a timeout of the opponent.
        if (ServerCommands.contains(command))
            Refuse("\"" + command + "\" is the server's own command");
        const bool known = event ? command == MultiplayerEventCommands::UpdateParticipantState
                                 : (recorded ? RecordedCommands : LiveCommands).contains(command);
        if (!known)
            Refuse("This room takes no \"" + command + "\"");
        const Decoded payload = Decode(wire);

        // Requests are sent again until answered: what was done already is done.
        std::optional<SubmitRoundDictionaryPayload> round;
        if (command == SubmitRound) {
            round = RoundOf(*payload.generic);
            if (!round)
                Refuse("\"submit_round\" names no round");
            RequireJsonBytes(command, *payload.bytes, true);
            CheckRound(roomTemplate, Language(), payload.bytes->GetByteArray());
            // This comes before the test for a finished match: when the answer to the last round
            // is lost and the round is sent again, the player gets a normal answer and not "The
            // match is over".
            if (IsRepeatedRound(log, userId, *round, *payload.bytes))
                continue;
        }
        // What came with a round already played came with it before.
        if (retried && (command == SubmitQuality || command == DoNotRecord))
            continue;
        if (command == JoinGame && HasJoined(userId))
            continue;
        // A resignation may itself have ended the match, so its repeat is also passed over before
        // the test for a finished one.
        if (command == Resign && HasResigned(userId))
            continue;

        // End states and event updates are still taken after the finish; other commands that got
        // this far are refused then.
        const bool stillAllowed = command == SetPlayerEndStateCommand || event;
        if (IsFinished() && !stillAllowed)
            Refuse("The match is over");

        // Who may send what.
        if (command == DeclineGame) {
            // Declining is for somebody invited who is still active and has not joined; a player
            // already in the match has to resign.
            if (!IsPlayer(userId) || HasJoined(userId))
                Refuse("There is no invitation to decline");
        } else if (command == JoinGame) {
            // Participants may join too, since a room can list a player before his join command is
            // in the log.
            if (!participants.contains(userId) && !IsPlayer(userId))
                Refuse("The player is not invited to this room");
        } else if (!IsMember(userId)) {
            Refuse("The player is not in this room");
        }

        // What each payload must hold.
        if ((command == JoinGame || command == MultiplayerEventCommands::UpdateParticipantState) &&
            payload.bytes->GetByteArray().size() > LargestParticipantState)
            throw Refusal(ServerError::INVALID_REQUEST, "A player's state in a room holds a few fields");
        // A join may come without a state, and a state that comes may be any JSON value; end
        // states and event updates have to be objects.
        if (command == JoinGame && !payload.bytes->Empty())
            RequireJsonBytes(command, *payload.bytes, false);
        if (command == SetPlayerEndStateCommand) {
            RequireJsonBytes(command, *payload.bytes, true);
            // The earlier check proves an object, this one that each of its values is a text:
            // {"a":"1"} passes and {"a":1} is refused.
            const auto state = TryFromJson<OrderedMap<QString, QString>>(payload.bytes->GetByteArray());
            if (!state)
                Refuse("The end state is no map of texts");
            if (state->size() > MostEndStateEntries)
                throw Refusal(ServerError::INVALID_REQUEST, "An end state holds a few entries");
        }
        if (command == MultiplayerEventCommands::UpdateParticipantState)
            RequireJsonBytes(command, *payload.bytes, true);
        if (command == SubmitQuality) {
            // The flag stays false for empty bytes and for text that is no whole number, so both
            // end in the same refusal. A quality of 0 is valid, which is why the flag is tested
            // and not the value.
            bool number = false;
            const int value =
                payload.bytes->Empty() ? 0 : QString::fromUtf8(payload.bytes->GetByteArray()).toInt(&number);
            if (!number)
                Refuse("The game quality is no number");
            // The value is held back until the loop is done, because the round that ends the match
            // may come later in the request. The last quality given counts.
            quality = value;
        }
        if (command == DoNotRecord)
            doNotRecord = true;
        if (command == InviteToGame) {
            const auto invite =
                payload.generic->Empty() ? nullptr : payload.generic->ReadPayloadCopy<InviteToGameDictionaryPayload>();
            if (!invite || invite->Invitees.isEmpty())
                Refuse("\"invite_to_game\" names nobody");
            // The command is logged after this loop, so one invitee who fails a check refuses the
            // whole invitation and not just that player.
            for (qint64 invitee : invite->Invitees) {
                if (invitee == userId || !Users::Exists(call, invitee))
                    throw Refusal(ServerError::USER_NOT_FOUND, "");
                // Looks for a block set by the invitee against the inviter. A block in the other
                // direction does not stop the invitation.
                Query blocked(call.db, "SELECT 1 FROM blocks WHERE userId = ? AND blockedId = ?", invitee, userId);
                if (blocked.Next())
                    throw Refusal("invitees_blocked_inviter", "An invitee has blocked the inviter");
                CheckInvitationsWaiting(call, userId, invitee);
            }
        }
        if (command == DeclineGame) {
            const auto decline =
                payload.generic->Empty() ? nullptr : payload.generic->ReadPayloadCopy<DeclineGameDictionaryPayload>();
            if (!decline)
                Refuse("\"decline_game\" names no inviter");
        }
        // The round as it stands before the command. It decides which submission is acceptable,
        // and AfterRound compares with it afterwards to see whether the match moved on.
        int roundBefore = 0;
        if (!event && !dictionaryState->Empty())
            roundBefore = RoundBasedRules::GetDictionaryState(*this).CurrentRoundIndex;
        if (round) {
            if (!RoundBasedRules::IsPossibleScore(round->Score))
                Refuse(Format("A round scores a whole number of points from 0 to {0}",
                              RoundBasedRules::MostPointsInARound));
            // With round 2 open, submissions for round 1 or 3 are refused. In a live room a second
            // submission for round 2 is refused too; an identical one was already skipped above.
            if (round->RoundIndex != roundBefore ||
                (!recorded && RoundBasedRules::HasSubmittedRound(Log(), userId, roundBefore)))
                Refuse(Format("Round {0} is not open", round->RoundIndex));
        }

        auto invocation = std::make_shared<CommonCommandInvocation>();
        invocation->command = command;
        invocation->invokerUserId = userId;
        invocation->utcTimeInMilliSeconds = call.now;
        invocation->genericPayload = payload.generic;
        invocation->payload = payload.bytes;
        // The rules are to judge the match as if the command were logged, while the real log gets
        // it only after they have run. Hence a copy with the command at its end.
        QList<std::shared_ptr<ICommandInvocation>> withCommand = log;
        withCommand.append(invocation);
        const ListCommandInvocationStack predicted(int(withCommand.size()), withCommand);

        bool logged = true;
        // An event update replaces the player's state and leaves no log entry, so frequent updates
        // do not make the log grow.
        if (event) {
            MultiplayerEventCommands::ApplyPlayerUpdate(*this, userId, *payload.bytes);
            logged = false;
        } else if (command == JoinGame) {
            // Empty bytes leave any state the player already has untouched, because asking for the
            // mutable state would clear it.
            if (!payload.bytes->Empty())
                MutableParticipantState(userId).SetByteArray(payload.bytes->GetByteArray());
            AddParticipant(userId);
        } else if (recorded && command == SubmitRound) {
            RoundBasedRules::SubmitRecordedRound(*this);
            // Set by a submitted round alone, so a match that ends by resignation or timeout gives
            // no quality to the caller.
            playedLastRound = IsFinished();
        } else if (recorded && command == Resign) {
            RoundBasedRules::ResignRecorded(*this);
        } else if (command == SubmitRound || command == Resign || command == DeclineGame) {
            // A random room that waits for its opponent stays open when its lone player plays the first round.
            const bool waiting =
                kind == Kind::Random && command == SubmitRound && RoundBasedRules::GetAllPlayers(predicted).size() < 2;
            if (!waiting)
                RoundBasedRules::CheckIfRoundsEnded(*this, predicted);
        }
        if (logged)
            log.append(invocation);
        // Runs after each command and not once at the end, since each command has its own starting
        // round to compare with.
        if (!event)
            AfterRound(call.now, roundBefore);
    }

    // The quality is returned only if the match was played to its end in this call, the client did
    // not ask to leave it unrecorded, and the player has not resigned.
    if (kind == Kind::Recorded && playedLastRound && quality && !doNotRecord && !HasResigned(userId))
        return quality;
    return std::nullopt;
}

// Keeps one invitee from being flooded with rooms. The query counts the waiting friend rooms and,
// in its second column, those of them where the inviter is listed too. The present room is left
// out, so inviting somebody to it again does not count against itself.
void HostedRoom::CheckInvitationsWaiting(Call& call, qint64 inviter, qint64 invitee) const
{
    // The rooms of friends that are not over and that the invitee is listed in without being a member yet.
    Query waiting(
        call.db,
        "SELECT COUNT(*), COALESCE(SUM(EXISTS (SELECT 1 FROM roomUsers o WHERE o.roomId = r.id AND o.userId = "
        "?)), 0) FROM roomUsers u JOIN rooms r ON r.id = u.roomId WHERE u.userId = ? AND r.kind = 'friend' AND "
        "r.status != ? AND r.id != ? AND NOT EXISTS (SELECT 1 FROM json_each(r.participants) WHERE value = "
        "?)",
        inviter, invitee, FinishedStatus, id, invitee);
    // An aggregate without GROUP BY gives exactly one row even when nothing matches, so the result
    // of Next needs no test. SUM is null over no rows, which COALESCE turns into 0.
    waiting.Next();
    if (waiting.Integer(1) > 0)
        throw Refusal(ServerError::INVALID_REQUEST, "The invitee has an invitation from this player waiting already");
    // The count is taken before this invitation is added: at 19 waiting rooms it passes and
    // becomes the 20th, at 20 it is refused.
    if (waiting.Integer(0) >= MostOpenInvitations)
        throw Refusal(ServerError::INVALID_REQUEST, "The invitee has too many invitations waiting");
}

// Checks the fields of a submitted round against the room's template and alphabet. The list of
// names is closed: an unknown member is refused, while a missing one is accepted. Whether the word
// is in a dictionary or earns its score is not decided here.
void HostedRoom::CheckRound(const QString& roomTemplate, const QString& language, const QByteArray& bytes)
{
    JsonValue round;
    try {
        round = JsonValue::Parse(bytes);
    } catch (const JsonError&) {
        Refuse("The round does not read");
    }
    if (!json::IsObject(*round))
        Refuse("The round is no JSON object");
    const auto refuse = [](const QString& why) { throw Refusal(ServerError::INVALID_REQUEST, why); };
    json::ForEachMember(*round, [&](const QString& name, const Json& value) {
        if (name == "PlayedWord") {
            // A null word is accepted, as is an empty one further down, so a round may carry no
            // word at all.
            if (json::IsNull(value))
                return;
            if (!json::IsText(value))
                refuse("A round's word is a text");
            // The word is compared in upper case, so "word" and "WORD" pass alike; the length is
            // measured after the conversion.
            const QString word = json::AsText(value).toUpper();
            const int longest = RoomTemplates::LongestRow(roomTemplate);
            if (!word.isEmpty() && (word.size() < 2 || word.size() > longest))
                refuse(Format("A word has 2 to {0} letters", longest));
            const QString& letters = RoomTemplates::LettersOf(language);
            for (QChar c : word)
                if (!letters.contains(c))
                    refuse("A word is made of the board's letters");
        } else if (name == "Row") {
            // The range follows the template: with 8 rounds, rows -1 to 7 are accepted and 8 is
            // refused.
            Bounds::Whole(&value, "Row", -1, RoomTemplates::MaxRounds(roomTemplate) - 1);
        } else if (name == "Score" || name == "ScoreWithMatchBonuses") {
            Bounds::Whole(&value, "Score", 0, qint64(RoundBasedRules::MostPointsInARound));
        } else if (name == "DrawnTileCount") {
            Bounds::Whole(&value, "DrawnTileCount", 0, MostDrawnTiles);
        } else {
            refuse("A round holds no \"" + name + "\"");
        }
    });
}

// Takes the "language" parameter and falls back on "namespace" when that is empty. A room without
// client parameters gives a null text.
QString HostedRoom::Language() const
{
    const auto parameters = metadata->ClientParameters();
    const QString language = parameters ? parameters->Get("language") : QString();
    return !language.isEmpty() || !parameters ? language : parameters->Get("namespace");
}

// Restarts the clock when a command moved the match to another round. If the first of two players
// submits round 1, the index stays 1 and the old deadline stands; once it becomes 2, the deadline
// is set to now plus RoundTime.
void HostedRoom::AfterRound(qint64 now, int roundBefore)
{
    if (dictionaryState->Empty() || IsFinished())
        return;
    RoundBasedDictionaryState state = RoundBasedRules::GetDictionaryState(*this);
    if (state.CurrentRoundIndex != roundBefore) {
        state.TimeoutAt = now + RoundTime;
        dictionaryState->SetPayload(state);
    }
}

// Applies what is due at the given time and tells whether the room changed, in which case the
// caller has to save it. Calling it early or again is harmless: each step first checks that it is
// due and not done yet.
bool HostedRoom::Tick(qint64 now)
{
    if (gameType == MultiplayerEventCommands::GameTypeName) {
        const auto state = dictionaryState->ReadPayloadCopy<EventDictionaryState>();
        if (!state)
            return false;
        bool changed = false;
        bool ended = false;
        // The log is the record of whether the event was ended, so the command is not added again
        // on later ticks.
        for (const auto& done : log)
            ended = ended || done->Command() == EndEvent;
        if (!ended && now >= state->WillEndEventAtUtc) {
            AddInvocation(EndEvent, -1, now, nullptr, nullptr);
            changed = true;
        }
        // Separate from the end above, because finishing has its own time. If no tick came between
        // the two, a single late one does both.
        if (!IsFinished() && now >= state->WillFinishAtUtc) {
            status = FinishedStatus;
            changed = true;
        }
        return changed;
    }
    if (IsFinished() || dictionaryState->Empty())
        return false;
    const RoundBasedDictionaryState state = RoundBasedRules::GetDictionaryState(*this);
    // A deadline of 0 or below means that no clock runs. The deadline itself already counts as
    // late: at now equal to TimeoutAt the round times out.
    if (state.TimeoutAt <= 0 || now < state.TimeoutAt)
        return false;
    // The server is the invoker, as -1, so the player who missed the round has to be named in the
    // payload.
    const auto timeOut = [&](qint64 userId) {
        auto payload = std::make_shared<DictionaryGenericPayload>();
        payload->SetPayload(TimeoutRoundPlayerDictionaryPayload{state.CurrentRoundIndex, userId});
        AddInvocation(TimeoutRoundPlayer, -1, now, payload, nullptr);
    };
    // The opponent's play is a recording and cannot be late, so just the live player is timed out
    // and the match ends there.
    if (gameType == RecordedRoundBasedGameType) {
        timeOut(Player());
        RoundBasedRules::EndGame(*this);
        return true;
    }
    // The timeouts go into the log before the rules are asked again below, so that they see who
    // missed the round. Players who submitted in time get none.
    for (qint64 player : RoundBasedRules::GetAllActivePlayers(Log()))
        if (!RoundBasedRules::HasSubmittedRound(Log(), player, state.CurrentRoundIndex))
            timeOut(player);
    // The rules may finish the match themselves, so EndGame runs only if the room is still open
    // after them.
    RoundBasedRules::CheckIfRoundsEnded(*this, Log());
    if (!IsFinished())
        RoundBasedRules::EndGame(*this); // whoever is left has nobody to wait for
    return true;
}

// Existence is checked first because Users::Public throws for an unknown user, and one removed
// account would then make the whole room unreadable for the others.
MultiplayerRoomParticipant HostedRoom::Participant(Call& call, qint64 userId)
{
    MultiplayerRoomParticipant participant;
    participant.userId = userId;
    if (!Users::Exists(call, userId))
        return participant; // an account that was removed keeps only its id
    const User user = Users::Public(call, userId);
    participant.username = user.username;
    participant.usernameForTag = user.userNameForTag;
    participant.usernameDigitTag = user.userNameDigitTag;
    participant.avatarId = user.avatarId2;
    participant.avatarUrl = user.applicationAvatarUrl;
    participant.publicReadState = user.publicClientReadState;
    participant.publicWriteState = user.publicClientReadWriteState;
    return participant;
}

// Builds what clients receive of the room, with the members' names looked up afresh. The cache
// stamp has to be filled last: it is a hash over the whole record, so a field set after it would
// change without changing the stamp.
std::shared_ptr<MultiplayerRoom> HostedRoom::Record(Call& call) const
{
    auto room = std::make_shared<MultiplayerRoom>();
    room->status = "OK";
    room->id = id;
    room->cacheKey = id;
    room->type = roomTemplate;
    room->roomStatus = status;
    room->visibility = "private";
    room->lastUpdatedInUtc = updated;
    room->createdInUtc = created;
    for (qint64 userId : participants)
        room->participants.append(Participant(call, userId));
    for (qint64 userId : history)
        room->participantHistory.append(Participant(call, userId));
    room->gameId = QString::number(call.server.Settings().applicationId);
    room->gameType = gameType;
    room->gameState = std::make_shared<MultiplayerGameState>();
    // Made once, so that the text and its MD5 come from the same bytes.
    const QByteArray json = StateJson();
    room->gameState->json = QString::fromUtf8(json);
    room->gameState->md5Hex = QString::fromLatin1(QCryptographicHash::hash(json, QCryptographicHash::Md5).toHex());
    // The stamp changes with anything the record shows, the members' names and states included.
    room->cacheTimestamp =
        QString::fromLatin1(QCryptographicHash::hash(ToJson(*room), QCryptographicHash::Md5).toHex());
    return room;
}

// Refills the _view member and returns a reference to it, so the next call overwrites what an
// earlier caller still holds. Call it again after the log or the states change. Although const, it
// writes to the room, so two threads must not call it on the same one.
const IMultiplayerGameState& HostedRoom::GetGameState() const
{
    _view.gameMetadata = metadata;
    _view.genericState = dictionaryState;
    // The room itself has no byte state, so this payload is always empty; Load does not read it
    // back either.
    _view.state = std::make_shared<ByteArrayPayload>();
    _view.commandInvocationStack = std::make_shared<ListCommandInvocationStack>(int(log.size()), log);
    OrderedMap<qint64, std::shared_ptr<IParticipantState>> all;
    for (const auto& [userId, state] : states)
        all.insert(userId, state);
    _view.participantStates = std::make_shared<DictionaryParticipantStates>(all);
    return _view;
}

// Gives the user's state as a new, empty payload and creates the entry if there is none. What the
// user had before is dropped by the call itself, so ask for it only when there are bytes to set,
// and fill it at once.
IMutablePayload& HostedRoom::MutableParticipantState(qint64 userId)
{
    auto& state = states[userId];
    if (!state) {
        state = std::make_shared<CommonParticipantState>();
        state->userId = userId;
    }
    auto bytes = std::make_shared<ByteArrayPayload>();
    state->state = bytes;
    return *bytes;
}

// The one form in which Save measures and stores the state and Record sends it.
QByteArray HostedRoom::StateJson() const
{
    return JsonMultiplayerGameState::ToJson(GetGameState());
}
