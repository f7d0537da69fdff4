/*
 * Plays the multiplayer backend in memory. RoomServer hooks into the fake transport; a post is
 * routed by its path, finds or makes a ServerRoom, applies the posted commands and is answered
 * with a record of the room as it then stands. The room's version links the two classes: Apply
 * raises it, the record sends it as the cache timestamp, and a refresh compares it with what the
 * client says it holds. A test that edits a room's fields directly has to raise the version itself
 * if a client already has that room.
 */
#pragma once

#include "connector/FakeServer.h"
#include "connector/wire/records/multiplayer/MultiplayerRefreshResponse.h"
#include "connector/wire/records/multiplayer/MultiplayerRoomResponse.h"
#include "connector/wire/records/requests/multiplayer/RequestMultiplayerCreateRoom.h"
#include "connector/wire/records/requests/multiplayer/RequestMultiplayerInvokeEngineCommands.h"
#include "connector/wire/records/requests/multiplayer/RequestMultiplayerRefresh.h"
#include "connector/wire/records/requests/multiplayer/RequestStartMatchmaking.h"
#include "engine/core/Clock.h"
#include "multiplayer/rooms/CommonGameState.h"
#include "multiplayer/rooms/JsonMultiplayerGameState.h"
#include "multiplayer/rooms/MultiplayerEventCommands.h"
#include "multiplayer/rooms/RoundBasedCommands.h"
#include "multiplayer/rooms/RoundBasedRules.h"

#include <QCryptographicHash>

// A game server's multiplayer service for these tests. Its rooms run the commands through the same rules as the
// client's prediction, and answer as the real server does: the full room with a true digest of its state, the
// room id as cache key, the client parameters echoed and the whole log.

/// One room kept by the server.
class ServerRoom : public IEngineRoom {
public:
    QString id, gameType, status = "active";
    int version = 1;
    // Leaving moves a user from participants to left, so that a refresh does not take them for
    // someone still invited.
    QList<qint64> participants, left;
    std::shared_ptr<CommonGameMetadata> metadata = std::make_shared<CommonGameMetadata>();
    std::shared_ptr<DictionaryGenericPayload> dictionaryState = std::make_shared<DictionaryGenericPayload>();
    OrderedMap<qint64, std::shared_ptr<CommonParticipantState>> states;
    QList<std::shared_ptr<ICommandInvocation>> log;

    // Rebuilds the one _view on every call and returns a reference to it, so a result must be used
    // before the next call. Metadata and dictionary state are shared with the room, not copied,
    // and the total is the log's own length.
    const IMultiplayerGameState& GetGameState() const override
    {
        _view.gameMetadata = metadata;
        _view.genericState = dictionaryState;
        _view.state = std::make_shared<ByteArrayPayload>();
        _view.commandInvocationStack = std::make_shared<ListCommandInvocationStack>(int(log.size()), log);
        OrderedMap<qint64, std::shared_ptr<IParticipantState>> all;
        for (const auto& [user, state] : states)
            all.insert(user, state);
        _view.participantStates = std::make_shared<DictionaryParticipantStates>(all);
        return _view;
    }
    QString GetRoomStatus() const override { return status; }
    void SetRoomStatus(const QString& value) override { status = value; }
    IMutableGenericPayload& MutableGenericState() override { return *dictionaryState; }
    // Creates the user's state on first use and puts a fresh payload in it on every call, so
    // earlier bytes are gone even if the caller writes nothing. The state shares ownership of the
    // payload, which keeps the returned reference valid until the next call for the same user.
    IMutablePayload& MutableParticipantState(qint64 userId) override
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

    /// A repeated join, round, resign or leave changes nothing.
    bool IsRepeat(const QString& command, qint64 user, const EngineCommand& wire) const
    {
        for (const auto& done : log) {
            if (done->Command() != command || done->InvokerUserId() != user)
                continue;
            if (command == RoundBasedCommands::JoinGame || command == RoundBasedCommands::Resign)
                return true;
            // A round is compared by its decoded bytes alone; the index in the dictionary payload
            // plays no part. Tests that submit several rounds for one user need different bytes in
            // each. A join or resign, in contrast, is a repeat whatever its payload.
            if (command == RoundBasedCommands::SubmitRound &&
                done->Payload()->GetByteArray() == QByteArray::fromBase64(wire.bytePayload.toLatin1()))
                return true;
        }
        return false;
    }

    // Takes the commands in order: skip repeats, build the invocation, let the game type's rules
    // change the room, then log it. If a rule throws, that command is not logged and the version
    // stays, while commands before it in the list keep their effect.
    void Apply(const QList<EngineCommand>& commands, qint64 user)
    {
        for (const EngineCommand& wire : commands) {
            if (IsRepeat(wire.command, user, wire))
                continue;
            auto invocation = std::make_shared<CommonCommandInvocation>();
            invocation->command = wire.command;
            invocation->invokerUserId = user;
            invocation->utcTimeInMilliSeconds = Clock::UnixMilliseconds();
            if (!wire.dictionaryPayload.isNull())
                invocation->genericPayload = std::make_shared<DictionaryGenericPayload>(
                    FromJson<OrderedMap<QString, JsonValue>>(wire.dictionaryPayload.toUtf8()));
            // Null means no byte payload was sent; an empty string still makes a present payload
            // of zero bytes.
            if (!wire.bytePayload.isNull())
                invocation->payload =
                    std::make_shared<ByteArrayPayload>(QByteArray::fromBase64(wire.bytePayload.toLatin1()));
            // The rules have to count the command being applied, yet it joins the real log only
            // after they succeed, so they get a copy with it added. When 42 has done round 0 and
            // 43 submits it, only the copy shows both as done and lets the room go on to round 1.
            QList<std::shared_ptr<ICommandInvocation>> predicted = log;
            predicted.append(invocation);
            ListCommandInvocationStack withCommand(int(predicted.size()), predicted);
            bool logged = true;
            if (gameType == MultiplayerEventCommands::GameTypeName &&
                wire.command == MultiplayerEventCommands::UpdateParticipantState) {
                // An event update overwrites the user's state and leaves no trace in the log, so
                // the log's total stays as it was.
                MultiplayerEventCommands::ApplyPlayerUpdate(*this, user, *invocation->payload);
                logged = false;
            } else if (wire.command == RoundBasedCommands::JoinGame) {
                MutableParticipantState(user).SetByteArray(invocation->payload->GetByteArray());
            } else if (gameType == RoundBasedCommands::RoundBasedGameType &&
                       (wire.command == RoundBasedCommands::SubmitRound ||
                        wire.command == RoundBasedCommands::Resign)) {
                RoundBasedRules::CheckIfRoundsEnded(*this, withCommand);
            } else if (gameType == RoundBasedCommands::RecordedRoundBasedGameType) {
                if (wire.command == RoundBasedCommands::SubmitRound)
                    RoundBasedRules::SubmitRecordedRound(*this);
                else if (wire.command == RoundBasedCommands::Resign)
                    RoundBasedRules::ResignRecorded(*this);
            }
            if (logged)
                log.append(invocation);
        }
        // Whoever applies commands becomes a participant, with no join needed: a timeout applied
        // as user -1 adds -1. This and the version step also happen when every command was a
        // repeat.
        if (!participants.contains(user))
            participants.append(user);
        ++version;
    }

    std::shared_ptr<MultiplayerRoom> Record() const
    {
        auto room = std::make_shared<MultiplayerRoom>();
        room->id = id;
        room->cacheKey = id;
        room->cacheTimestamp = QString::number(version);
        room->type = "game";
        room->roomStatus = status;
        room->gameType = gameType;
        room->lastUpdatedInUtc = Clock::UnixMilliseconds();
        for (qint64 user : participants) {
            MultiplayerRoomParticipant participant;
            participant.userId = user;
            participant.username = "player" + QString::number(user);
            room->participants.append(participant);
        }
        room->gameState = std::make_shared<MultiplayerGameState>();
        const QByteArray json = JsonMultiplayerGameState::ToJson(GetGameState());
        room->gameState->json = QString::fromUtf8(json);
        // The digest covers the very bytes that become the text above. Hashing another encoding of
        // the text could give a digest that does not match what the client receives.
        room->gameState->md5Hex = QString::fromLatin1(QCryptographicHash::hash(json, QCryptographicHash::Md5).toHex());
        return room;
    }

private:
    // Mutable because GetGameState is const but needs a place for its result that outlives the
    // call.
    mutable JsonMultiplayerGameState _view;
};

/// Answers the multiplayer paths for the user who posted; a room's id is "room-" and a number.
class RoomServer {
public:
    // The handler keeps a pointer to this object, so the server has to live as long as the
    // transport may still be asked.
    explicit RoomServer(FakeServer& transport) : _transport(transport)
    {
        transport.server = [this](const Posted& posted) -> std::optional<HttpAnswer> {
            // Checked before the path is noted, so posts made while offline do not show up in
            // paths.
            if (offline)
                return FakeServer::Offline();
            paths.append(QUrl(posted.url).path().mid(1));
            const QByteArray answer = Answer(posted);
            // The answer's opening text decides the HTTP code: the error for an unknown room
            // begins with message and goes out as 500.
            return FakeServer::Reply(posted, answer, answer.startsWith(R"({"message")") ? 500 : 200);
        };
    }

    bool offline = false;
    QStringList paths;
    // Holding the rooms by pointer keeps the references that NewRoom gives out valid while more
    // rooms are added.
    OrderedMap<QString, std::shared_ptr<ServerRoom>> rooms;
    /// Rooms the refresh answers without their game state.
    QStringList withoutState;
    /// Rooms the refresh calls unchanged, whatever the client holds.
    QStringList unchanged;

    // Ids count up from room-1 by the number of rooms, which keeps them unique as long as none is
    // taken out of the map.
    ServerRoom& NewRoom(const QString& gameType, int maxRounds = 5)
    {
        auto room = std::make_shared<ServerRoom>();
        room->id = "room-" + QString::number(rooms.size() + 1);
        room->gameType = gameType;
        room->metadata->serverParameters = std::make_shared<DictionaryParameters>(
            OrderedMap<QString, QString>{{"maxRounds", QString::number(maxRounds)}});
        // Round games start at round 0 with a deadline 24 hours ahead (86,400,000 ms). An event
        // room gets no dictionary state, so a test that reads one has to set it first.
        if (gameType != MultiplayerEventCommands::GameTypeName)
            room->dictionaryState->SetPayload(RoundBasedDictionaryState{Clock::UnixMilliseconds() + 86'400'000, 0});
        rooms.insert(room->id, room);
        return *room;
    }

private:
    QByteArray Answer(const Posted& posted)
    {
        const QString path = QUrl(posted.url).path().mid(1);
        const qint64 user = json::AsInteger(*json::Find(*posted.payload, "userId"));
        if (path == "multiplayer/refresh")
            return Refresh(JsonAs<RequestMultiplayerRefresh>(*posted.payload), user);
        if (path == "multiplayer/createRoom") {
            const auto request = JsonAs<RequestMultiplayerCreateRoom>(*posted.payload);
            ServerRoom& room =
                NewRoom(request.roomTemplateName.startsWith("recorded") ? RoundBasedCommands::RecordedRoundBasedGameType
                                                                        : RoundBasedCommands::RoundBasedGameType);
            OrderedMap<QString, QString> parameters;
            for (const KeyValue& pair : request.initEngineParameters->clientParameters)
                parameters.insert(pair.key, pair.value);
            room.metadata->clientParameters = std::make_shared<DictionaryParameters>(parameters);
            room.Apply(request.commands, user);
            return RoomAnswer(room);
        }
        if (path == "multiplayer/startMatchmaking" || path == "multiplayer/peekMatchmaking") {
            const auto request = JsonAs<RequestStartMatchmaking>(*posted.payload);
            OrderedMap<QString, QString> parameters;
            for (const KeyValue& pair : request.matchmakerParameters->clientParameters)
                parameters.insert(pair.key, pair.value);
            MatchmakingResponse answer;
            answer.status = "OK";
            // Peeking only looks: no room is made and the commands in the request are not applied.
            // With no match the room id keeps its default; with several, all are listed and the
            // last one visited gives the id.
            if (path == "multiplayer/peekMatchmaking") {
                for (const auto& [id, room] : rooms)
                    if (room->participants.contains(user) &&
                        room->metadata->clientParameters->Get("eventId") == parameters.value("eventId")) {
                        answer.roomId = id;
                        answer.updatedRooms.append(*room->Record());
                    }
                return ToJson(answer);
            }
            const bool recorded = request.matchmakerTemplateName.contains("bucketed_quality_matchmaker");
            // An eventId outranks the template name. Starting always makes a new room, so two
            // players who start matchmaking do not meet in one here.
            ServerRoom& room = NewRoom(parameters.contains("eventId") ? MultiplayerEventCommands::GameTypeName
                                       : recorded                     ? RoundBasedCommands::RecordedRoundBasedGameType
                                                                      : RoundBasedCommands::RoundBasedGameType);
            room.metadata->clientParameters = std::make_shared<DictionaryParameters>(parameters);
            room.Apply(request.matchmakerParameters->commands, user);
            answer.roomId = room.id;
            answer.updatedRooms.append(*room.Record());
            return ToJson(answer);
        }
        // The remaining paths, such as multiplayer/declineRoomInvite, are read as one request
        // shape. A leave applies no commands; the others run theirs.
        const auto request = JsonAs<RequestMultiplayerInvokeEngineCommands>(*posted.payload);
        const auto found = rooms.find(request.roomId);
        if (!found)
            return R"({"message":"entity not found"})";
        ServerRoom& room = **found;
        if (path == "multiplayer/leaveRoom") {
            room.participants.removeAll(user);
            room.left.append(user);
        } else
            room.Apply(request.commands, user);
        return RoomAnswer(room);
    }

    static QByteArray RoomAnswer(const ServerRoom& room)
    {
        MultiplayerRoomResponse answer;
        answer.status = "OK";
        answer.room = room.Record();
        return ToJson(answer);
    }

    QByteArray Refresh(const RequestMultiplayerRefresh& request, qint64 user)
    {
        MultiplayerRefreshResponse answer;
        answer.status = "OK";
        for (const auto& [id, room] : rooms) {
            // For a user who does not take part, the room can at most be an invitation, which
            // needs the log to name them and still show them as active. Rooms without participants
            // are skipped first, because the first participant is sent along with the invite.
            if (!room->participants.contains(user)) {
                if (room->participants.isEmpty() || room->left.contains(user))
                    continue;
                ListCommandInvocationStack log(int(room->log.size()), room->log);
                if (RoundBasedRules::GetAllPlayers(log).contains(user) && RoundBasedRules::IsPlayerActive(log, user))
                    answer.receivedInvites.append({room->Record(), std::make_shared<MultiplayerRoomParticipant>(
                                                                       room->Record()->participants[0])});
                continue;
            }
            auto record = room->Record();
            // The client's copy is current when an entry names this room with the same version;
            // rooms in unchanged count as current without any entry.
            bool current = unchanged.contains(id);
            for (const CacheEntryForRequest& entry : request.roomCacheEntries)
                current = current || (entry.cacheKey == id && entry.cacheTimestamp == record->cacheTimestamp);
            if (current) {
                // A bare record with the id, the key and CACHE_OK takes the place of the full one,
                // which leaves the client to rely on its own copy.
                record = std::make_shared<MultiplayerRoom>();
                record->id = id;
                record->cacheKey = id;
                record->status = "CACHE_OK";
            }
            if (withoutState.contains(id))
                record->gameState = nullptr;
            answer.rooms.append(record);
            ListCommandInvocationStack log(int(room->log.size()), room->log);
            // Players whom the log names but who neither take part nor left are still invited.
            // With a join by 42, an invitation to 43 and 42 as sole participant, one sent invite
            // for 43 goes out. It carries the record from above, which may be the bare one.
            for (qint64 player : RoundBasedRules::GetAllPlayers(log))
                if (!room->participants.contains(player) && !room->left.contains(player)) {
                    auto invitee = std::make_shared<MultiplayerRoomParticipant>();
                    invitee->userId = player;
                    answer.sentInvites.append({record, invitee});
                }
        }
        return ToJson(answer);
    }

    FakeServer& _transport;
};
