/*
 * Answers the game's multiplayer requests: listing, making, joining, leaving and playing in rooms,
 * and matchmaking. The handlers that change a room share one path: get it through LoadRoom or
 * Create, check that the player may act, run the commands, save, and answer with the room's
 * record. HostedRoom is worked on as a value, so a handler that changes one has to save it itself.
 * Refusals are thrown, which ends the handler on the spot. A room's pool name ties matchmaking
 * together, as later requests find waiting rooms by it.
 */
#include "connector/wire/ServerError.h"
#include "connector/wire/records/multiplayer/MatchmakerParameters.h"
#include "connector/wire/records/multiplayer/MatchmakingResponse.h"
#include "connector/wire/records/multiplayer/MultiplayerRefreshResponse.h"
#include "connector/wire/records/multiplayer/MultiplayerRoomResponse.h"
#include "connector/wire/records/requests/multiplayer/RequestMultiplayerCreateRoom.h"
#include "connector/wire/records/requests/multiplayer/RequestMultiplayerRefresh.h"
#include "engine/core/Random.h"
#include "game/modes/records/EventConfigurationBase.h"
#include "game/modes/records/LeaderboardEventConfiguration.h"
#include "multiplayer/rooms/EventDictionaryState.h"
#include "multiplayer/rooms/MultiplayerEventCommands.h"
#include "multiplayer/rooms/RoundBasedCommands.h"
#include "multiplayer/rooms/RoundBasedRules.h"
#include "server/GameServer.h"
#include "server/Handlers.h"
#include "server/rooms/HostedRoom.h"
#include "server/rooms/Recordings.h"
#include "server/rooms/RoomTemplates.h"

namespace {

using namespace RoundBasedCommands;
using Kind = HostedRoom::Kind;

/// A finished match stays listed for a day after its player collected the rewards, and of those the newest few alone,
/// so that a player who plays many matches a day is not sent, and does not keep, a list that grows with each.
constexpr qint64 ListedAfterRewards = 24LL * 3600 * 1000;
// Counted from the newest room: with twelve such matches, ten stay listed and the two oldest are
// forgotten.
constexpr int MostListedAfterRewards = 10;
/// A leaderboard room finishes this long after its event ended; it is listed until its player leaves.
constexpr qint64 FinishAfterEnd = 7LL * 24 * 3600 * 1000;
/// The game sends a few commands at once, invites a few players and knows at most a few hundred rooms.
constexpr qsizetype MostCommands = 20;
constexpr qsizetype MostInvitees = 10;
constexpr qsizetype MostCachedRooms = 500;

/// Multiplayer answers carry "OK", which the client's cache takes for a fresh copy.
template <class R>
JsonValue Ok(R record)
{
    return Answer(std::move(record), "OK");
}

// Marked as not returning, so a handler may end in it without a return value, as StartMatchmaking
// does.
[[noreturn]] void Refuse(const QString& description)
{
    throw Refusal(ServerError::INTERNAL_ERROR, description);
}

OrderedMap<QString, QString> MapOf(const QList<KeyValue>& pairs)
{
    OrderedMap<QString, QString> map;
    for (const KeyValue& pair : pairs)
        map.insert(pair.key, pair.value);
    return map;
}

QString FreshSeed()
{
    // The mask keeps the low 31 bits, so the seed lies between 0 and 2147483647 and fits a signed
    // 32-bit number.
    return QString::number(Random::NewSeed() & 0x7fffffff);
}

/// The room with time's changes applied (and stored); refused when there is none.
HostedRoom LoadRoom(Call& call, const QString& id)
{
    auto room = HostedRoom::Load(call, id);
    if (!room)
        throw Refusal(ServerError::ENTITY_NOT_FOUND, "No such room");
    // Stored only when time changed something, so merely looking at a room usually writes nothing.
    // Every handler that loads a room gets it this way and thus decides on its present state.
    if (room->Tick(call.now))
        room->Save(call);
    return *room;
}

JsonValue RoomAnswer(Call& call, const HostedRoom& room)
{
    MultiplayerRoomResponse answer;
    answer.room = room.Record(call);
    return Ok(answer);
}

JsonValue MatchAnswer(Call& call, const HostedRoom& room)
{
    MatchmakingResponse answer;
    // A match has no id of its own here: the room's id serves for both.
    answer.roomId = room.id;
    answer.matchId = room.id;
    answer.updatedRooms.append(*room.Record(call));
    return Ok(answer);
}

/// A command the server writes for the player when the request names what it is for but sends no command.
EngineCommand CommandOf(const QString& name, const auto& payload)
{
    // The payload is written as text into the same kind of command that a client sends, so both
    // take the same way through Run.
    DictionaryGenericPayload generic;
    generic.SetPayload(payload);
    EngineCommand command;
    command.command = name;
    command.dictionaryPayload = QString::fromUtf8(generic.Text());
    return command;
}

bool HasCommand(const QList<EngineCommand>& commands, const QString& name)
{
    for (const EngineCommand& command : commands)
        if (command.command == name)
            return true;
    return false;
}

/// Runs the commands and keeps the finished game as a recording when it earned one.
void Run(Call& call, HostedRoom& room, const QList<EngineCommand>& commands)
{
    // Invoke gives a quality only for a game worth keeping. The room itself is not saved here;
    // that is the caller's step after Run.
    if (const auto quality = room.Invoke(call, commands, call.userId))
        Recordings::Keep(call, room, *quality);
}

/// When the player collected the rewards of the room, by the newest end state they set.
std::optional<qint64> RewardsCollectedAt(const HostedRoom& room, qint64 userId)
{
    // Walks from the newest entry to the oldest. The test comes before the decrement, so a log of
    // three entries gives 2, 1, 0 and an empty one gives nothing.
    for (auto at = room.log.size(); at-- > 0;) {
        const auto& invocation = room.log[at];
        if (invocation->Command() != SetPlayerEndStateCommand || invocation->InvokerUserId() != userId)
            continue;
        const auto state = TryFromJson<OrderedMap<QString, QString>>(invocation->Payload()->GetByteArray());
        if (state && state->value("HasCollectedRewards") == "1")
            return invocation->UtcTimeInMilliSeconds();
        // The newest end state decides alone: if it lacks the flag or does not parse, older ones
        // are not consulted.
        return std::nullopt;
    }
    return std::nullopt;
}

/// Who invited the user last, or 0.
qint64 InviterOf(const HostedRoom& room, qint64 userId)
{
    // Backwards as well, so that of several invitations the latest names the inviter. Invitations
    // to other players are passed over.
    for (auto at = room.log.size(); at-- > 0;) {
        const auto& invocation = room.log[at];
        if (invocation->Command() != InviteToGame)
            continue;
        const auto invite = invocation->GenericPayload()->GetPayloadOrNull<InviteToGameDictionaryPayload>();
        if (invite && invite->Invitees.contains(userId))
            return invocation->InvokerUserId();
    }
    return 0;
}

JsonValue Refresh(Call& call)
{
    const auto known = call.List<CacheEntryForRequest>("roomCacheEntries", MostCachedRooms);
    MultiplayerRefreshResponse answer;
    // Newest first, so that the rooms listed after their rewards that are kept are the newest; each list is built
    // from its front, in the order of the rooms.
    const QStringList ids = HostedRoom::RoomsOf(call, call.userId);
    int listedAfterRewards = 0;
    for (auto at = ids.size(); at-- > 0;) {
        const QString& id = ids[at];
        // Time is applied before the timestamps are compared, so a room that changed only through
        // time is not reported as unchanged.
        const HostedRoom room = LoadRoom(call, id);
        auto record = room.Record(call);
        for (const CacheEntryForRequest& entry : known)
            if (entry.cacheKey == id && entry.cacheTimestamp == record->cacheTimestamp) {
                // The client already holds this version, so it gets a stub with the id, the
                // timestamp and a status in place of the whole room. The same stub then also
                // stands in the invitation lists below.
                auto unchanged = std::make_shared<MultiplayerRoom>();
                unchanged->id = id;
                unchanged->cacheKey = id;
                unchanged->cacheTimestamp = record->cacheTimestamp;
                unchanged->status = "CACHE_OK";
                record = unchanged;
            }
        if (room.IsMember(call.userId)) {
            const auto collected = RewardsCollectedAt(room, call.userId);
            // The order of the tests matters: a room whose rewards were collected more than a day
            // ago is dropped without raising the counter, so it takes none of the ten places.
            // Unfinished rooms and those with rewards still to collect are not counted at all.
            if (room.IsFinished() && collected &&
                (call.now > *collected + ListedAfterRewards || ++listedAfterRewards > MostListedAfterRewards)) {
                // The room is forgotten for this player alone, and skipping the rest keeps it out
                // of the answer.
                room.Forget(call, call.userId);
                continue;
            }
            // The loop runs from newest to oldest, so putting each room in front restores the
            // original order.
            answer.rooms.prepend(record);
            if (room.kind == Kind::Friend && !room.IsFinished()) {
                const QList<qint64> players = RoundBasedRules::GetAllPlayers(room.Log());
                // Reversed for the same reason: with players A, B, C the loop prepends C, B, A and
                // the list reads A, B, C. Only those who have not joined and still count as
                // players are listed as invited.
                for (auto invitee = players.rbegin(); invitee != players.rend(); ++invitee)
                    if (!room.HasJoined(*invitee) && room.IsPlayer(*invitee))
                        answer.sentInvites.prepend({record, std::make_shared<MultiplayerRoomParticipant>(
                                                                HostedRoom::Participant(call, *invitee))});
            }
        } else if (room.kind == Kind::Friend && !room.IsFinished() && !room.history.contains(call.userId) &&
                   room.IsPlayer(call.userId)) {
            // Reached only by a player who is named in an open friend room but has never been in
            // it. One who joined and left is in the history, so the old invitation does not show
            // up again.
            answer.receivedInvites.prepend({record, std::make_shared<MultiplayerRoomParticipant>(
                                                        HostedRoom::Participant(call, InviterOf(room, call.userId)))});
        }
    }
    return Ok(answer);
}

JsonValue CreateRoom(Call& call)
{
    const auto request = JsonAs<RequestMultiplayerCreateRoom>(call.body);
    if (request.roomTemplateName != RoomTemplates::FriendRoom)
        Refuse("No such room template: " + request.roomTemplateName);
    // A request without initial parameters makes a room with an empty map.
    const auto parameters = request.initEngineParameters ? MapOf(request.initEngineParameters->clientParameters)
                                                         : OrderedMap<QString, QString>();
    HostedRoom room = HostedRoom::Create(call, Kind::Friend, RoundBasedGameType, request.roomTemplateName, parameters);
    QList<EngineCommand> commands = request.commands;
    // Twenty commands and ten invitees pass, one more of either is refused. The bounds are checked
    // by hand because this request is read as a whole record and not through call.List.
    if (commands.size() > MostCommands || request.invitees.size() > MostInvitees)
        throw Refusal(ServerError::INVALID_REQUEST, "A room is made with a few commands and invitees");
    // The list of invitees is used only when the client sent no invitation command itself, so
    // nobody is invited twice by one request.
    if (!HasCommand(commands, InviteToGame) && !request.invitees.isEmpty())
        commands.append(CommandOf(InviteToGame, InviteToGameDictionaryPayload{request.invitees}));
    // The creator enters before the commands run, as those are invoked in the creator's name.
    room.AddParticipant(call.userId);
    Run(call, room, commands);
    room.Save(call);
    return RoomAnswer(call, room);
}

JsonValue InviteToRoom(Call& call)
{
    HostedRoom room = LoadRoom(call, call.Member<QString>("roomId"));
    // Being invited is not enough to invite others: the player must be a member, and only friend
    // rooms take invitations.
    if (!room.IsMember(call.userId) || room.kind != Kind::Friend)
        Refuse("The player is not in this room");
    QList<EngineCommand> commands = call.List<EngineCommand>("commands", MostCommands);
    const auto invitees = call.List<qint64>("invitees", MostInvitees);
    if (!HasCommand(commands, InviteToGame) && !invitees.isEmpty())
        commands.append(CommandOf(InviteToGame, InviteToGameDictionaryPayload{invitees}));
    Run(call, room, commands);
    room.Save(call);
    return RoomAnswer(call, room);
}

JsonValue DeclineRoomInvite(Call& call)
{
    HostedRoom room = LoadRoom(call, call.Member<QString>("roomId"));
    QList<EngineCommand> commands = call.List<EngineCommand>("commands", MostCommands);
    // Looks for an earlier decline by this player. If there is one, the room is returned as it
    // stands, so a repeated request adds no second decline to the log.
    const bool declined = [&] {
        for (const auto& invocation : room.log)
            if (RoundBasedRules::IsDeclineForUser(*invocation, call.userId))
                return true;
        return false;
    }();
    if (declined)
        return RoomAnswer(call, room);
    // The inviter is read from the request only when the client sent no decline command of its
    // own.
    if (!HasCommand(commands, DeclineGame))
        commands.append(CommandOf(DeclineGame, DeclineGameDictionaryPayload{call.Member<qint64>("inviterUserId")}));
    Run(call, room, commands);
    room.Save(call);
    return RoomAnswer(call, room);
}

JsonValue JoinRoom(Call& call)
{
    HostedRoom room = LoadRoom(call, call.Member<QString>("roomId"));
    // A member may ask again without being refused. Anyone else needs a friend room that counts
    // them as a player; rooms of the other kinds are entered through matchmaking.
    if (!room.IsMember(call.userId) && !(room.kind == Kind::Friend && room.IsPlayer(call.userId)))
        Refuse("The player is not invited to this room");
    Run(call, room, call.List<EngineCommand>("commands", MostCommands));
    // The participants of a recorded room, the player and the recorder, are set when
    // MatchRecording makes it, so joining adds nobody.
    if (room.kind != Kind::Recorded)
        room.AddParticipant(call.userId);
    room.Save(call);
    return RoomAnswer(call, room);
}

JsonValue LeaveRoom(Call& call)
{
    HostedRoom room = LoadRoom(call, call.Member<QString>("roomId"));
    // Leaving twice is answered like leaving once, so a client that repeats the request gets no
    // error. A player who was never in the room is refused.
    if (!room.IsMember(call.userId)) {
        if (room.history.contains(call.userId))
            return RoomAnswer(call, room); // left already
        Refuse("The player is not in this room");
    }
    // A leaderboard room may be left at any time, since its other entrants do not depend on one
    // player; a match has to be finished first.
    if (room.kind != Kind::Event && !room.IsFinished())
        Refuse("A match can be left once it is over");
    // Runs before the removal, while the player is still in the room in whose name the commands
    // are invoked.
    Run(call, room, call.List<EngineCommand>("commands", MostCommands));
    room.RemoveParticipant(call.userId);
    room.Save(call);
    return RoomAnswer(call, room);
}

JsonValue InvokeEngineCommands(Call& call)
{
    HostedRoom room = LoadRoom(call, call.Member<QString>("roomId"));
    // Membership is the only condition here; whether a command fits the state of the game is left
    // to Invoke.
    if (!room.IsMember(call.userId))
        Refuse("The player is not in this room");
    Run(call, room, call.List<EngineCommand>("commands", MostCommands));
    room.Save(call);
    return RoomAnswer(call, room);
}

/// What a matchmaking request asks for.
struct Wish {
    QString matchmaker;
    OrderedMap<QString, QString> parameters;
    QList<EngineCommand> commands;
};

Wish WishOf(Call& call)
{
    Wish wish;
    wish.matchmaker = call.Member<QString>("matchmakerTemplateName");
    // The parameters may be missing. The wish then has an empty map and no commands, and the
    // matchmakers refuse it for the value they lack.
    if (const auto parameters = call.Member<std::shared_ptr<MatchmakerParameters>>("matchmakerParameters")) {
        wish.parameters = MapOf(parameters->clientParameters);
        wish.commands = parameters->commands;
    }
    if (wish.commands.size() > MostCommands)
        throw Refusal(ServerError::INVALID_REQUEST, "A matchmaking sends a few commands");
    return wish;
}

bool Blocks(Call& call, qint64 userId, qint64 other)
{
    // Looks in both directions, so it is enough that one of the two has blocked the other.
    Query query(call.db, "SELECT 1 FROM blocks WHERE (userId = ? AND blockedId = ?) OR (userId = ? AND blockedId = ?)",
                userId, other, other, userId);
    return query.Next();
}

/// A live opponent from the pool: the oldest room whose lone player waits, or a new room to wait in.
JsonValue MatchRandom(Call& call, const Wish& wish)
{
    const QString poolId = wish.parameters.value("poolId");
    if (poolId.isEmpty())
        Refuse("The matchmaking names no pool");
    // The prefix keeps these pools apart from the leaderboard pools, whose names start with the
    // matchmaker and are joined by bars.
    const QString pool = "random:" + poolId;
    for (const QString& id : HostedRoom::RoomsOfPool(call, pool, true)) {
        HostedRoom room = LoadRoom(call, id);
        // The history must hold one player as well: a room with one participant but two in its
        // history has lost an opponent and is not offered again. The size is tested before first()
        // is called, which needs an entry, and the database is asked about blocks last, only for
        // rooms that fit otherwise.
        if (room.IsFinished() || room.participants.size() != 1 || room.history.size() != 1 ||
            room.participants.contains(call.userId) || Blocks(call, call.userId, room.participants.first()))
            continue;
        room.AddParticipant(call.userId);
        Run(call, room, wish.commands);
        room.Save(call);
        return MatchAnswer(call, room);
    }
    // No waiting player fits, so this one waits. Without the pool's name on the room, the next
    // search could not find it.
    HostedRoom room =
        HostedRoom::Create(call, Kind::Random, RoundBasedGameType, RoomTemplates::FriendRoom, wish.parameters);
    room.pool = pool;
    room.AddParticipant(call.userId);
    Run(call, room, wish.commands);
    room.Save(call);
    return MatchAnswer(call, room);
}

/// Always a room at once: against the recording that fits best, or, when none does, against the client's bot.
JsonValue MatchRecording(Call& call, const Wish& wish)
{
    // Empty parts are skipped, so "A,,B" gives two templates and a lone comma gives none, which is
    // refused.
    const QStringList templates = wish.parameters.value("roomTemplateNames").split(',', Qt::SkipEmptyParts);
    if (templates.isEmpty())
        Refuse("The matchmaking names no room template");
    // One unknown name refuses the whole request, even when the others are known.
    for (const QString& roomTemplate : templates)
        if (!RoomTemplates::IsRecordedTemplate(roomTemplate))
            Refuse("No recordings are kept of " + roomTemplate);
    const auto quality = TryFromJson<RecordingQualityPayload>(wish.parameters.value("quality").toUtf8());
    if (!quality)
        Refuse("The quality wish does not read");
    constexpr qint64 MostQuality = 1'000'000'000;
    // With both values bounded by a billion, the range that is searched reaches at most two
    // billion from zero. A negative deviation would describe an empty range.
    if (std::abs(quality->desiredQuality) > MostQuality || quality->maxQualityDeviation < 0 ||
        quality->maxQualityDeviation > MostQuality)
        throw Refusal(ServerError::INVALID_REQUEST, "No game has a quality that far out");
    // The namespace takes precedence; the language is read only when it is missing or empty.
    QString language = wish.parameters.value("namespace");
    if (language.isEmpty())
        language = wish.parameters.value("language");

    const auto recording = Recordings::Serve(call, call.userId, templates, language, quality->desiredQuality,
                                             quality->maxQualityDeviation);
    OrderedMap<QString, QString> parameters = wish.parameters;
    // The player has to play with the seed of the recording, or the recorded rounds would belong
    // to another game. Without a recording any seed will do.
    parameters.insert("seed", recording ? recording->seed : FreshSeed());
    if (!recording)
        parameters.insert("isClientBotRoom", "true");
    // A recording brings its own template, which may be any of those asked for. Without one the
    // first is taken: A for "A,B".
    const QString roomTemplate = recording ? recording->roomTemplate : templates.first();
    HostedRoom room = HostedRoom::Create(call, Kind::Recorded, RecordedRoundBasedGameType, roomTemplate, parameters);
    room.AddParticipant(call.userId);
    if (recording) {
        // The recorder becomes the second participant without sending anything; state and rounds
        // come from the recording.
        room.AddParticipant(recording->recorderId);
        if (!recording->playerState.isEmpty())
            room.MutableParticipantState(recording->recorderId).SetByteArray(recording->playerState);
        // All the opponent's rounds enter the log now, before the player's own commands run, and
        // carry the present time instead of the time they were played.
        for (const EngineCommand& round : recording->rounds) {
            std::shared_ptr<DictionaryGenericPayload> generic;
            // A payload that was not recorded stays a null pointer, which is not the same as an
            // empty one. The byte payload below is treated alike and is kept as base64 in the
            // recording.
            if (!round.dictionaryPayload.isNull())
                generic = std::make_shared<DictionaryGenericPayload>(
                    FromJson<OrderedMap<QString, JsonValue>>(round.dictionaryPayload.toUtf8()));
            std::shared_ptr<ByteArrayPayload> bytes;
            if (!round.bytePayload.isNull())
                bytes = std::make_shared<ByteArrayPayload>(QByteArray::fromBase64(round.bytePayload.toLatin1()));
            room.AddInvocation(SubmitRound, recording->recorderId, call.now, generic, bytes);
        }
    }
    Run(call, room, wish.commands);
    room.Save(call);
    return MatchAnswer(call, room);
}

/// The pool of one occurrence of a leaderboard event, and that occurrence's times; refused for an event that the
/// server does not serve or that is over.
struct Occurrence {
    // Names the rooms that belong together: the same matchmaker, event and end time give the same
    // pool.
    QString pool;
    EventDictionaryState times;
    /// The most entrants one room of it takes, as the event says.
    int most = 0;
};

Occurrence OccurrenceOf(Call& call, const Wish& wish)
{
    const QString eventId = wish.parameters.value("eventId");
    const auto event = RoomTemplates::LeaderboardEvent(eventId);
    if (!event)
        throw Refusal(ServerError::ENTITY_NOT_FOUND, "No such leaderboard event: " + eventId);
    // The schedule's own arithmetic on the server's clock: the first end after now, as the client's
    // GetEndDate(false) finds it, so that both name the same occurrence to the second.
    DateTime endTime;
    event->ActiveAtTime(DateTime::FromUnixMilliseconds(call.now).AddMilliseconds(1), endTime);
    const qint64 end = endTime.ToUnixMilliseconds();
    // An event without a start or an end has no length to compute with below, so it is refused
    // together with one that has ended.
    if (!event->StartDate() || !event->EndDate() || end <= call.now)
        Refuse("The event is over");
    Occurrence occurrence;
    occurrence.times.WillEndEventAtUtc = end;
    occurrence.times.WillFinishAtUtc = end + FinishAfterEnd;
    // The start is counted back from this occurrence's end by the configured length: with dates
    // three days apart, an occurrence that ends on a Friday at noon started on Tuesday at noon.
    occurrence.times.StartedEventAtUtc = (endTime - (*event->EndDate() - *event->StartDate())).ToUnixMilliseconds();
    // The end time is part of the name, so each occurrence of a repeating event gets fresh rooms.
    // For matchmaker m, event e and end 5000 the pool is m|e|5000.
    occurrence.pool = wish.matchmaker + "|" + eventId + "|" + QString::number(end);
    // An event of another type leaves the size at 0, which JoinLeaderboard refuses.
    const auto leaderboard = std::dynamic_pointer_cast<LeaderboardEventConfiguration>(event);
    occurrence.most = leaderboard ? leaderboard->MaxPeopleInLeaderboard : 0;
    return occurrence;
}

/// One room per player and occurrence: the player's own, else the oldest with room, else a new one.
JsonValue JoinLeaderboard(Call& call, const Wish& wish)
{
    const Occurrence occurrence = OccurrenceOf(call, wish);
    // The event's own size, whatever the request says of it.
    const int most = occurrence.most;
    if (most < 1)
        Refuse("The leaderboard has no size");
    const QStringList pool = HostedRoom::RoomsOfPool(call, occurrence.pool);
    std::optional<HostedRoom> chosen;
    // The whole pool is searched for the player's own room before any free place is considered;
    // otherwise an older room with space could take in a player who already has a newer one. The
    // history is asked, so someone who left finds the same room again.
    for (const QString& id : pool) {
        HostedRoom room = LoadRoom(call, id);
        if (room.history.contains(call.userId)) {
            chosen = room;
            break;
        }
    }
    // Places are counted by the history, so those who left still take one: with a size of 50, a
    // room that 50 players have entered stays full. The loop stops at the first room that fits.
    for (qsizetype at = 0; !chosen && at < pool.size(); ++at) {
        HostedRoom room = LoadRoom(call, pool[at]);
        if (!room.IsFinished() && room.history.size() < most)
            chosen = room;
    }
    // The new room is put into the occurrence's pool, where the next entrants look, and carries
    // the occurrence's times as its state.
    if (!chosen) {
        chosen = HostedRoom::Create(call, Kind::Event, MultiplayerEventCommands::GameTypeName, wish.matchmaker,
                                    wish.parameters);
        chosen->pool = occurrence.pool;
        chosen->dictionaryState->SetPayload(occurrence.times);
    }
    // Reached in all three cases, also for a player whom the room's history already names.
    chosen->AddParticipant(call.userId);
    Run(call, *chosen, wish.commands);
    chosen->Save(call);
    return MatchAnswer(call, *chosen);
}

JsonValue StartMatchmaking(Call& call)
{
    const Wish wish = WishOf(call);
    if (wish.matchmaker == RoomTemplates::RandomMatchmaker)
        return MatchRandom(call, wish);
    if (wish.matchmaker == RoomTemplates::RecordingMatchmaker ||
        wish.matchmaker == RoomTemplates::EventRecordingMatchmaker)
        return MatchRecording(call, wish);
    // The names of the leaderboards double as matchmaker names, so they are looked up in a list
    // and not compared with a constant.
    if (RoomTemplates::LeaderboardIds().contains(wish.matchmaker))
        return JoinLeaderboard(call, wish);
    Refuse("No such matchmaker: " + wish.matchmaker);
}

/// The player's room of the leaderboard's current occurrence, without joining; an answer without room when none.
JsonValue PeekMatchmaking(Call& call)
{
    const Wish wish = WishOf(call);
    if (!RoomTemplates::LeaderboardIds().contains(wish.matchmaker))
        Refuse("No such matchmaker: " + wish.matchmaker);
    const Occurrence occurrence = OccurrenceOf(call, wish);
    for (const QString& id : HostedRoom::RoomsOfPool(call, occurrence.pool)) {
        const HostedRoom room = LoadRoom(call, id);
        // Asks for membership and not for the history, so a player who left sees no room here,
        // although JoinLeaderboard would choose that same room for them.
        if (room.IsMember(call.userId))
            return MatchAnswer(call, room);
    }
    // Having no room is a normal answer and no refusal, so the client can ask before the player
    // has entered.
    return Ok(MatchmakingResponse{});
}

} // namespace

void AddMultiplayerHandlers(GameServer& server)
{
    // The names are written as the HTTP front's route catches them after /api/, without a leading
    // slash.
    server.Route("multiplayer/refresh", Refresh);
    server.Route("multiplayer/createRoom", CreateRoom);
    server.Route("multiplayer/inviteToRoom", InviteToRoom);
    server.Route("multiplayer/declineRoomInvite", DeclineRoomInvite);
    server.Route("multiplayer/joinRoom", JoinRoom);
    server.Route("multiplayer/leaveRoom", LeaveRoom);
    server.Route("multiplayer/invokeEngineCommands", InvokeEngineCommands);
    server.Route("multiplayer/startMatchmaking", StartMatchmaking);
    server.Route("multiplayer/peekMatchmaking", PeekMatchmaking);
}
