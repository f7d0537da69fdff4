/*
 * Builds predicted views for room operations. Each operation copies the current view, changes the
 * lists in the copy and returns it, so the caller decides whether to show it. Where commands are
 * applied, the room is first replaced by one mutable copy shared by all its places in the view,
 * and the engine then works on that copy. An unknown room id gives back an unchanged copy of the
 * view, not an error. Exceptions are not caught here.
 */
#include "multiplayer/AsyncPredictionHandler.h"

#include "engine/core/Log.h"
#include "multiplayer/PredictionMultiplayerEngine.h"

// Looks through the joined rooms first, then the sent and the received invites, so a room known
// only from an invite is found too. The first match wins; null means that the view does not hold
// the room.
std::shared_ptr<IRoom> AsyncPredictionHandler::GetRoom(const RefreshResult& view, const QString& roomId)
{
    for (const auto& room : view.Rooms)
        if (room->Id() == roomId)
            return room;
    for (const SentInvite& invite : view.SentInvites)
        if (invite.Room->Id() == roomId)
            return invite.Room;
    for (const ReceivedInvite& invite : view.ReceivedInvites)
        if (invite.Room->Id() == roomId)
            return invite.Room;
    return nullptr;
}

std::shared_ptr<MutableRoom> AsyncPredictionHandler::GetRoomAndMakeMutable(RefreshResult& view, const QString& roomId)
{
    const std::shared_ptr<IRoom> room = GetRoom(view, roomId);
    if (!room)
        return nullptr;
    // One copy serves every place below. Separate copies would let a command show in the room list
    // but not in the invites of the same room.
    auto copy = std::make_shared<MutableRoom>(*room);
    for (auto& standing : view.Rooms)
        if (standing->Id() == roomId) {
            standing = copy;
            break;
        }
    // No break here or in the next loop, because one room can have several invites, one for each
    // invitee or inviter.
    for (SentInvite& invite : view.SentInvites)
        if (invite.Room->Id() == roomId)
            invite = SentInvite(copy, invite.Invitee);
    for (ReceivedInvite& invite : view.ReceivedInvites)
        if (invite.Room->Id() == roomId)
            invite = ReceivedInvite(copy, invite.Inviter);
    return copy;
}

void AsyncPredictionHandler::InvokeCommands(MutableRoom& room, qint64 invokerUserId, const CommandList& invokedCommands)
{
    const std::unique_ptr<PredictionMultiplayerEngine> engine =
        PredictionMultiplayerEngine::CreateEngine(room.GameType());
    // The engine is initialised even when there are no commands, and before the first command is
    // applied.
    engine->InitEngine(room);
    if (!invokedCommands)
        return;
    // Commands run in list order, so a later one sees the state left by those before it.
    for (const AsyncInvokedCommand& command : *invokedCommands) {
        const auto& request = command.EngineCommandRequest;
        engine->InvokeCommand({request->Command(), request->GenericPayload(), request->Payload(), invokerUserId});
    }
}

QList<std::shared_ptr<RoomParticipant>>
AsyncPredictionHandler::FindAndCastRoomParticipants(const QList<std::shared_ptr<IParticipant>>& participants)
{
    QList<std::shared_ptr<RoomParticipant>> found;
    // Participants of another kind are skipped, because a SentInvite needs a RoomParticipant. This
    // affects the prediction only; the request to the server carries the ids of all invitees.
    for (const auto& participant : participants)
        if (auto room = std::dynamic_pointer_cast<RoomParticipant>(participant))
            found.append(room);
    return found;
}

std::shared_ptr<RefreshResult>
AsyncPredictionHandler::InvokeEngineCommands(const RefreshResult& currentRefreshResult, qint64 invokerUserId,
                                             const InvokeEngineCommandsParameter& parameter)
{
    auto view = std::make_shared<RefreshResult>(currentRefreshResult);
    if (const auto room = GetRoomAndMakeMutable(*view, parameter.RoomId)) {
        InvokeCommands(*room, invokerUserId, parameter.InvokedCommands);
        Log::Info("made prediction on InvokeEngineCommands");
    }
    return view;
}

std::shared_ptr<RefreshResult> AsyncPredictionHandler::InviteToRoom(const RefreshResult& currentRefreshResult,
                                                                    qint64 invokerUserId,
                                                                    const InviteToRoomParameter& parameter)
{
    auto view = std::make_shared<RefreshResult>(currentRefreshResult);
    const auto room = GetRoomAndMakeMutable(*view, parameter.RoomId);
    if (!room)
        return view;
    for (const auto& invitee : FindAndCastRoomParticipants(parameter.Invitees)) {
        // The search covers the list that this loop is growing, so an invitee named twice in the
        // same call gets one invite. An invite that already stands for the same user and room is
        // kept.
        const bool invited =
            std::any_of(view->SentInvites.begin(), view->SentInvites.end(), [&](const SentInvite& sent) {
                return sent.Invitee->UserId() == invitee->UserId() && sent.Room->Id() == parameter.RoomId;
            });
        if (!invited)
            view->SentInvites.append(SentInvite(room, invitee));
    }
    // The new invites hold the same mutable room, so what the commands change here is visible
    // through them as well.
    InvokeCommands(*room, invokerUserId, parameter.InvokedCommands);
    Log::Info("made prediction on InviteToRoom");
    return view;
}

std::shared_ptr<RefreshResult>
AsyncPredictionHandler::DeclineInviteToRoom(const RefreshResult& currentRefreshResult,
                                            const DeclineInviteToRoomParameter& parameter)
{
    auto view = std::make_shared<RefreshResult>(currentRefreshResult);
    // Both room and inviter must match, so invites to the same room from other players stay. No
    // engine runs here; the room itself is left as it is.
    for (qsizetype at = 0; at < view->ReceivedInvites.size(); ++at) {
        const ReceivedInvite& invite = view->ReceivedInvites[at];
        if (invite.Room->Id() == parameter.RoomId && invite.Inviter->UserId() == parameter.Inviter) {
            view->ReceivedInvites.removeAt(at);
            // The loop ends at once, since the removal invalidates the reference and shifts the
            // later indexes.
            break;
        }
    }
    Log::Info("made prediction on DeclineInviteToRoom");
    return view;
}

std::shared_ptr<RefreshResult> AsyncPredictionHandler::JoinRoom(const RefreshResult& currentRefreshResult,
                                                                qint64 invokerUserId,
                                                                const JoinRoomParameter& parameter)
{
    auto view = std::make_shared<RefreshResult>(currentRefreshResult);
    // The room is fetched before the invites are removed, because a player who joins from an
    // invite may have the room nowhere else in the view.
    const auto room = GetRoomAndMakeMutable(*view, parameter.RoomId);
    if (!room)
        return view;
    // Joining settles the invites of all inviters to this room, not just one.
    view->ReceivedInvites.removeIf([&](const ReceivedInvite& invite) { return invite.Room->Id() == parameter.RoomId; });
    // A room already in the list is taken out first, so that it ends up there once, at the end.
    for (qsizetype at = 0; at < view->Rooms.size(); ++at)
        if (view->Rooms[at]->Id() == parameter.RoomId) {
            view->Rooms.removeAt(at);
            break;
        }
    view->Rooms.append(room);
    InvokeCommands(*room, invokerUserId, parameter.InvokedCommands);
    Log::Info("made prediction on JoinRoom");
    return view;
}

// The user id is not needed, because leaving only takes the room out of the list. Invites to it
// stay, and an unknown id changes nothing and logs nothing.
std::shared_ptr<RefreshResult> AsyncPredictionHandler::LeaveRoom(const RefreshResult& currentRefreshResult, qint64,
                                                                 const LeaveRoomParameter& parameter)
{
    auto view = std::make_shared<RefreshResult>(currentRefreshResult);
    for (qsizetype at = 0; at < view->Rooms.size(); ++at)
        if (view->Rooms[at]->Id() == parameter.RoomId) {
            view->Rooms.removeAt(at);
            Log::Info("made prediction on LeaveRoom");
            break;
        }
    return view;
}
