/*
 * Sends the room operations to the server and keeps the current view of rooms and invites. The
 * view starts from the stored refresh response; later a refresh replaces it, and predictions,
 * created rooms and matchmaking answers put a changed copy in its place. Most room operations
 * first show a prediction, then queue the request, and on the answer settle the commands' outcomes
 * before calling back. Earlier views are not changed in place, so a holder of an old pointer keeps
 * a consistent picture.
 */
#include "multiplayer/MultiplayerMethods.h"

#include "connector/wire/records/requests/multiplayer/RequestMultiplayerCreateRoom.h"
#include "connector/wire/records/requests/multiplayer/RequestMultiplayerDeclineRoomInvite.h"
#include "connector/wire/records/requests/multiplayer/RequestMultiplayerInviteToRoom.h"
#include "connector/wire/records/requests/multiplayer/RequestMultiplayerInvokeEngineCommands.h"
#include "connector/wire/records/requests/multiplayer/RequestMultiplayerJoinRoom.h"
#include "connector/wire/records/requests/multiplayer/RequestMultiplayerLeaveRoom.h"
#include "connector/wire/records/requests/multiplayer/RequestMultiplayerRefresh.h"
#include "connector/wire/records/requests/multiplayer/RequestPeekMatchmaking.h"
#include "connector/wire/records/requests/multiplayer/RequestStartMatchmaking.h"
#include "engine/core/Faults.h"
#include "engine/core/Format.h"
#include "multiplayer/MultiplayerRefreshResponseCacheSerializer.h"
#include "multiplayer/RoomFromBrisolConnector.h"

namespace {

const QString RefreshCacheIdentifier = "MultiplayerRefreshResponse";

// One registry for all instances, created on first use. The ids ascend and QMap iterates by key,
// so listeners are called in the order they were added.
QMap<int, MultiplayerMethods::RefreshListener>& RefreshListeners()
{
    static QMap<int, MultiplayerMethods::RefreshListener> listeners;
    return listeners;
}

QList<KeyValue> ToKeyValues(const OrderedMap<QString, QString>& map)
{
    QList<KeyValue> pairs;
    for (const auto& [key, value] : map)
        pairs.append(KeyValue(key, value));
    return pairs;
}

QList<qint64> ToUserIds(const QList<std::shared_ptr<IParticipant>>& participants)
{
    QList<qint64> ids;
    for (const auto& participant : participants)
        ids.append(participant->UserId());
    return ids;
}

/// A room view of an answer's room; the answer of an operation may lack one.
std::shared_ptr<IRoom> ViewOf(const std::shared_ptr<MultiplayerRoom>& room)
{
    // The game state is tested because the connector view needs that record. Callers must expect
    // null.
    if (!room || !room->gameState)
        return nullptr;
    return std::make_shared<RoomFromBrisolConnector>(*room);
}

} // namespace

MultiplayerMethods::MultiplayerMethods(::QueueExecutor& queueExecutor, ::BrisolCache& brisolCache)
    : _queueExecutor(queueExecutor), _brisolCache(brisolCache)
{
    // Registered before the stored response is read, because that read asks the cache for an entry
    // of this type.
    _brisolCache.RegisterCacheSerializerV2<MultiplayerRefreshResponse, MultiplayerRefreshResponse>(
        std::make_shared<MultiplayerRefreshResponseCacheSerializer>());
    const auto stored = GetCachedRefreshResponse();
    // With nothing stored the view is empty but not null, so the code below can dereference it
    // without a test.
    _currentRefreshResult = stored ? std::make_shared<RefreshResult>(*stored) : std::make_shared<RefreshResult>();
}

std::shared_ptr<MultiplayerRefreshResponse> MultiplayerMethods::GetCachedRefreshResponse()
{
    return _brisolCache.GetCacheEntry<MultiplayerRefreshResponse>(RefreshCacheIdentifier);
}

// Callers change the copy and then assign it, which leaves the view that others may hold
// untouched.
std::shared_ptr<RefreshResult> MultiplayerMethods::CopyOrCreateNew(const std::shared_ptr<RefreshResult>& view)
{
    return view ? std::make_shared<RefreshResult>(*view) : std::make_shared<RefreshResult>();
}

template <class TR>
void MultiplayerMethods::Call(const BrisolCallback<TR>& callback, const BrisolResult<TR>& result)
{
    // An empty callback is allowed throughout; this is the one place where these methods test for
    // it.
    if (!callback)
        return;
    // An exception from a callback is reported and ends here, so that the work after the call,
    // such as notifying the refresh listeners, still takes place.
    try {
        callback(result);
    } catch (const std::exception& failure) {
        Faults::Report(Format("A multiplayer callback failed: {0}", QString::fromUtf8(failure.what())));
    }
}

int MultiplayerMethods::AddOnNewRefreshResult(RefreshListener listener)
{
    // Ids start at 1 and are not reused, so a late removal cannot hit a newer listener.
    static int lastId = 0;
    RefreshListeners().insert(++lastId, std::move(listener));
    return lastId;
}

void MultiplayerMethods::RemoveOnNewRefreshResult(int listener)
{
    RefreshListeners().remove(listener);
}

void MultiplayerMethods::Refresh(BrisolCallback<std::shared_ptr<RefreshResult>> callback)
{
    // Each stored room is announced by key and timestamp, without its content, so that the server
    // can call it unchanged instead of sending it again. With nothing stored the list is empty.
    QList<CacheEntryForRequest> entries;
    if (const auto stored = GetCachedRefreshResponse())
        for (const auto& room : stored->GetAllRooms()) {
            CacheEntryForRequest entry;
            entry.cacheKey = room->cacheKey;
            entry.cacheTimestamp = room->cacheTimestamp;
            entries.append(entry);
        }
    RequestMultiplayerRefresh request;
    request.roomCacheEntries = entries;
    // The entries are captured by copy, since the answer has to be compared with what was sent and
    // not with what the cache holds by then. The object must outlive the pending request.
    _queueExecutor.QueueRequest(std::move(request),
                                RequestReceiver<MultiplayerRefreshResponse>(
                                    [this, entries, callback](std::shared_ptr<MultiplayerRefreshResponse> response,
                                                              std::shared_ptr<const Error> error) {
                                        if (error) {
                                            Call(callback,
                                                 BrisolResult<std::shared_ptr<RefreshResult>>::CreateWithError(error));
                                            return;
                                        }
                                        OnRefreshAnswer(entries, std::move(response), callback);
                                    }));
}

void MultiplayerMethods::OnRefreshAnswer(const QList<CacheEntryForRequest>& sentEntries,
                                         std::shared_ptr<MultiplayerRefreshResponse> response,
                                         const BrisolCallback<std::shared_ptr<RefreshResult>>& callback)
{
    // A missing response counts as one without rooms, so the entries that were sent are cleared
    // below.
    if (!response)
        response = std::make_shared<MultiplayerRefreshResponse>();
    QSet<QString> answered;
    for (const auto& room : response->GetAllRooms())
        answered.insert(room->cacheKey);
    // A stored room that the answer does not name is no longer the player's, so its entry goes. If
    // A and B were sent and the answer names B and C, A is cleared.
    for (const CacheEntryForRequest& entry : sentEntries)
        if (!answered.contains(entry.cacheKey))
            _brisolCache.ClearCacheEntry<MultiplayerRoom>(entry.cacheKey);

    std::shared_ptr<MultiplayerRefreshResponse> cached;
    try {
        cached = _brisolCache.DoCache(response);
    } catch (const std::exception& failure) {
        // A room the server called unchanged with no stored copy: the answer cannot be shown, so the view stays.
        Log::Error("The refresh answer could not be stored: {0}", QString::fromUtf8(failure.what()));
        Call(callback, BrisolResult<std::shared_ptr<RefreshResult>>::CreateWithError(
                           "the refresh answer named a room that is not stored: " + QString::fromUtf8(failure.what())));
        return;
    }
    // No exception but also no response to show: the callback gets an error and the current view
    // stays.
    if (!cached) {
        Call(callback, BrisolResult<std::shared_ptr<RefreshResult>>::CreateWithError(
                           "the server called the rooms unchanged, but none are stored"));
        return;
    }
    auto view = std::make_shared<RefreshResult>(*cached);
    // The view is set before anyone is told, so a callback or listener that asks for the current
    // view gets the new one.
    _currentRefreshResult = view;
    Call(callback, BrisolResult<std::shared_ptr<RefreshResult>>::CreateWithResult(view));
    // Iterating over a copy lets a listener add or remove listeners. One removed during the round
    // is still called this time, and one added waits for the next refresh.
    const auto listeners = RefreshListeners();
    for (const RefreshListener& listener : listeners) {
        // Each listener has its own try block, so one failure does not keep the later listeners
        // from the view.
        try {
            listener(view);
        } catch (const std::exception& failure) {
            Faults::Report(Format("An OnNewRefreshResult listener failed: {0}", QString::fromUtf8(failure.what())));
        }
    }
}

void MultiplayerMethods::OnLogout()
{
    const auto dispose = [](const std::shared_ptr<IRoom>& room) {
        // Only connector views are disposed; predicted copies fail the cast and are skipped. A
        // room created here stands in the room list and in its invites as the same object, so
        // Dispose can run on it more than once.
        if (auto server = std::dynamic_pointer_cast<RoomFromBrisolConnector>(room))
            server->Dispose();
    };
    for (const auto& room : _currentRefreshResult->Rooms)
        dispose(room);
    for (const SentInvite& invite : _currentRefreshResult->SentInvites)
        dispose(invite.Room);
    for (const ReceivedInvite& invite : _currentRefreshResult->ReceivedInvites)
        dispose(invite.Room);
    // An empty view takes the old one's place, so no disposed room stays reachable through it. The
    // refresh listeners remain registered.
    _currentRefreshResult = std::make_shared<RefreshResult>();
}

QList<EngineCommand> MultiplayerMethods::ToEngineCommands(const CommandList& commands)
{
    QList<EngineCommand> encoded;
    // Missing commands become an empty list, so requests can be filled without a test.
    if (!commands)
        return encoded;
    for (const AsyncInvokedCommand& command : *commands) {
        const auto& request = *command.EngineCommandRequest;
        EngineCommand wire;
        wire.command = request.Command();
        // An empty payload leaves its field unset. The dictionary travels as JSON text.
        if (!request.GenericPayload()->Empty())
            wire.dictionaryPayload = QString::fromUtf8(::ToJson(request.GenericPayload()->GetPayloadDictionary()));
        // Bytes travel as Base64 text: the bytes 1, 2 and 3 become "AQID".
        if (!request.Payload()->Empty())
            wire.bytePayload = QString::fromLatin1(request.Payload()->GetByteArray().toBase64());
        encoded.append(wire);
    }
    return encoded;
}

// Settles the outcome of each command of one request. They share a fate: an error rejects them
// all, and a null error leaves them unrejected.
void MultiplayerMethods::HandleResponseForCommands(const CommandList& commands, const Error* error)
{
    if (!commands)
        return;
    for (const AsyncInvokedCommand& command : *commands) {
        // Commands built by ToInvokedCommands have no outcome object, since nobody waits for them
        // one by one.
        const auto& outcome = command.AsyncEngineCommandResponse;
        if (!outcome)
            continue;
        if (error) {
            outcome->rejected = true;
            outcome->rejectedReason = "connector error: " + error->Message;
        }
        // Set before the callback runs, so the callback sees the finished outcome, including a
        // rejection and its reason.
        outcome->received = true;
        outcome->InvokeCallback();
    }
}

// Shows an operation's effect before the server has answered. The callers queue their request
// whether or not this works. An error answer does not touch the view; the next successful refresh
// replaces it.
void MultiplayerMethods::Predict(const std::function<std::shared_ptr<RefreshResult>()>& predict)
{
    if (!CanDoPredictions())
        return;
    try {
        // The assignment happens after predict has returned, so a prediction that throws halfway
        // leaves the current view as it was.
        _currentRefreshResult = predict();
    } catch (const std::exception& failure) {
        Log::Error("could not do prediction, error");
        Faults::Report(QString::fromUtf8(failure.what()));
    }
}

// Common path of the room operations. R must have a commands field, and the answer must be a
// MultiplayerRoomResponse. The optional onSuccess runs only when the answer holds a room with a
// game state.
template <class R>
void MultiplayerMethods::QueueRoomRequest(R request, const CommandList& commands,
                                          BrisolCallback<std::shared_ptr<IRoom>> callback,
                                          std::function<void(const std::shared_ptr<MultiplayerRoom>& room)> onSuccess)
{
    request.commands = ToEngineCommands(commands);
    // The lambda does not capture this, so the members it calls must stay static. An onSuccess
    // that needs the object captures it itself.
    _queueExecutor.QueueRequest(
        std::move(request), RequestReceiver<MultiplayerRoomResponse>(
                                [commands, callback, onSuccess](std::shared_ptr<MultiplayerRoomResponse> response,
                                                                std::shared_ptr<const Error> error) {
                                    // Done first, so that the room callback can already read the
                                    // outcome of each command. It goes by the error alone:
                                    // commands of an answer without a usable room count as
                                    // received, though the callback gets an error.
                                    HandleResponseForCommands(commands, error.get());
                                    if (error) {
                                        Call(callback, BrisolResult<std::shared_ptr<IRoom>>::CreateWithError(error));
                                        return;
                                    }
                                    const std::shared_ptr<MultiplayerRoom> room = response ? response->room : nullptr;
                                    const std::shared_ptr<IRoom> view = ViewOf(room);
                                    if (!view) {
                                        Call(callback, BrisolResult<std::shared_ptr<IRoom>>::CreateWithError(
                                                           "the server's answer holds no room with a game state"));
                                        return;
                                    }
                                    // Runs before the callback, so that after a creation the
                                    // callback finds the new room in the current view.
                                    if (onSuccess)
                                        onSuccess(room);
                                    Call(callback,
                                         BrisolResult<std::shared_ptr<IRoom>>::CreateWithResult(ViewOf(room)));
                                }));
}

// Unlike the other room operations this one makes no prediction, because the room has no id until
// the server answers. The view changes when the answer arrives.
void MultiplayerMethods::CreateRoom(const CreateRoomParameter& parameter,
                                    BrisolCallback<std::shared_ptr<IRoom>> callback)
{
    // Thrown before anything is queued, so in this case the callback is not called.
    if (!parameter.RoomTemplateName)
        throw Exception("roomType is null");
    RequestMultiplayerCreateRoom request;
    request.roomTemplateName = parameter.RoomTemplateName->Identifier;
    if (parameter.Invitees)
        request.invitees = ToUserIds(*parameter.Invitees);
    request.initEngineParameters = std::make_shared<InitEngineParameters>();
    if (parameter.GameInitParameter)
        request.initEngineParameters->clientParameters = ToKeyValues(parameter.GameInitParameter->ClientParameters);
    request.matchAlreadyInvited = false;
    const auto invitees = parameter.Invitees.value_or(QList<std::shared_ptr<IParticipant>>());
    QueueRoomRequest(std::move(request), parameter.InvokedCommands, std::move(callback),
                     [this, invitees](const std::shared_ptr<MultiplayerRoom>& room) {
                         // The copy is taken when the answer arrives, not when the request was
                         // made, so changes to the view in between are kept.
                         auto view = CopyOrCreateNew(_currentRefreshResult);
                         const std::shared_ptr<IRoom> created = ViewOf(room);
                         view->Rooms.append(created);
                         // The server was sent every invitee's id, but just those that are
                         // RoomParticipants can be shown as sent invites.
                         for (const auto& invitee : invitees)
                             if (auto participant = std::dynamic_pointer_cast<RoomParticipant>(invitee))
                                 view->SentInvites.append(SentInvite(created, participant));
                         _currentRefreshResult = view;
                     });
}

void MultiplayerMethods::InviteToRoom(const InviteToRoomParameter& parameter,
                                      BrisolCallback<std::shared_ptr<IRoom>> callback)
{
    RequestMultiplayerInviteToRoom request;
    request.roomId = parameter.RoomId;
    request.invitees = ToUserIds(parameter.Invitees);
    // Predicted before the request is queued, so the new invites stand in the view when this
    // method returns. The server's answer goes to the callback and does not update the view.
    Predict(
        [&] { return _asyncPredictionHandler.InviteToRoom(*_currentRefreshResult, _queueExecutor.UserId, parameter); });
    QueueRoomRequest(std::move(request), parameter.InvokedCommands, std::move(callback));
}

void MultiplayerMethods::DeclineInviteToRoom(const DeclineInviteToRoomParameter& parameter,
                                             BrisolCallback<std::shared_ptr<IRoom>> callback)
{
    RequestMultiplayerDeclineRoomInvite request;
    request.roomId = parameter.RoomId;
    request.inviterUserId = parameter.Inviter;
    // Needs no user id, since the invite is identified by its room and its inviter.
    Predict([&] { return _asyncPredictionHandler.DeclineInviteToRoom(*_currentRefreshResult, parameter); });
    QueueRoomRequest(std::move(request), parameter.InvokedCommands, std::move(callback));
}

void MultiplayerMethods::JoinRoom(const JoinRoomParameter& parameter, BrisolCallback<std::shared_ptr<IRoom>> callback)
{
    RequestMultiplayerJoinRoom request;
    request.roomId = parameter.RoomId;
    // Moves the room from the invites to the room list at once, provided that the view knows it. A
    // room known by id alone shows up after a later refresh.
    Predict([&] { return _asyncPredictionHandler.JoinRoom(*_currentRefreshResult, _queueExecutor.UserId, parameter); });
    QueueRoomRequest(std::move(request), parameter.InvokedCommands, std::move(callback));
}

void MultiplayerMethods::LeaveRoom(const LeaveRoomParameter& parameter, BrisolCallback<std::shared_ptr<IRoom>> callback)
{
    RequestMultiplayerLeaveRoom request;
    request.roomId = parameter.RoomId;
    // The room disappears from the list before the server has confirmed it.
    Predict(
        [&] { return _asyncPredictionHandler.LeaveRoom(*_currentRefreshResult, _queueExecutor.UserId, parameter); });
    QueueRoomRequest(std::move(request), parameter.InvokedCommands, std::move(callback));
}

void MultiplayerMethods::InvokeEngineCommands(const InvokeEngineCommandsParameter& parameter,
                                              BrisolCallback<std::shared_ptr<IRoom>> callback)
{
    RequestMultiplayerInvokeEngineCommands request;
    request.roomId = parameter.RoomId;
    Predict([&] {
        return _asyncPredictionHandler.InvokeEngineCommands(*_currentRefreshResult, _queueExecutor.UserId, parameter);
    });
    // On success the server's room goes into the cache and to the callback, while the view keeps
    // the predicted room. A caller that wants the server's state at once has to take it from the
    // callback.
    QueueRoomRequest(std::move(request), parameter.InvokedCommands, std::move(callback),
                     [this](const std::shared_ptr<MultiplayerRoom>& room) {
                         // Stored as the room's entry, so that the next refresh may have it back as unchanged.
                         _brisolCache.DoCache(std::make_shared<MultiplayerRoom>(*room));
                     });
}

// Shared by starting and peeking, which differ in the request type and in updateView. R must have
// a template name and a matchmakerParameters pointer.
template <class R>
void MultiplayerMethods::QueueMatchmaking(R request, const StartMatchmakingParameters& parameters, bool updateView,
                                          BrisolCallback<std::shared_ptr<MatchmakingResult>> callback)
{
    // The name is optional in the parameters but dereferenced in the next statement, so it has to
    // be checked here.
    Require(parameters.MatchmakerTemplateName.has_value(), "Name the matchmaker");
    request.matchmakerTemplateName = parameters.MatchmakerTemplateName->Identifier;
    // Without parameters the request's pointer is left alone, and no commands are sent either.
    if (parameters.MatchmakerParameters) {
        request.matchmakerParameters = std::make_shared<MatchmakerParameters>();
        request.matchmakerParameters->clientParameters = ToKeyValues(parameters.MatchmakerParameters->ClientParameters);
        request.matchmakerParameters->commands = ToEngineCommands(parameters.MatchmakerParameters->Commands);
    }
    _queueExecutor.QueueRequest(
        std::move(request),
        RequestReceiver<MatchmakingResponse>([this, updateView, callback](std::shared_ptr<MatchmakingResponse> response,
                                                                          std::shared_ptr<const Error> error) {
            if (error) {
                Call(callback, BrisolResult<std::shared_ptr<MatchmakingResult>>::CreateWithError(error));
                return;
            }
            // A missing response becomes an empty one, so the callback gets a result with no
            // updated rooms instead of an error.
            if (!response)
                response = std::make_shared<MatchmakingResponse>();
            if (updateView) {
                auto view = CopyOrCreateNew(_currentRefreshResult);
                // Old versions go first and new ones are appended after, which moves updated rooms
                // to the end: rooms 1, 2, 3 with updates for 2 and 4 become 1, 3, 2, 4. An updated
                // room without a game state is removed and not added again. Invites are not
                // touched.
                for (const MultiplayerRoom& updated : response->updatedRooms)
                    view->Rooms.removeIf([&](const auto& room) { return room->Id() == updated.id; });
                for (const MultiplayerRoom& updated : response->updatedRooms)
                    if (updated.gameState)
                        view->Rooms.append(std::make_shared<RoomFromBrisolConnector>(updated));
                _currentRefreshResult = view;
            }
            // The result builds its own room views from the response, so its rooms are different
            // objects from those just put into the view.
            Call(callback, BrisolResult<std::shared_ptr<MatchmakingResult>>::CreateWithResult(
                               std::make_shared<MatchmakingResult>(*response)));
        }));
}

void MultiplayerMethods::StartMatchmaking(const StartMatchmakingParameters& parameters,
                                          BrisolCallback<std::shared_ptr<MatchmakingResult>> callback)
{
    QueueMatchmaking(RequestStartMatchmaking(), parameters, true, std::move(callback));
}

// Passes false for updateView, so the answer's rooms reach the callback but the current view stays
// as it is.
void MultiplayerMethods::PeekMatchmaking(const StartMatchmakingParameters& parameters,
                                         BrisolCallback<std::shared_ptr<MatchmakingResult>> callback)
{
    QueueMatchmaking(RequestPeekMatchmaking(), parameters, false, std::move(callback));
}

CommandList ToInvokedCommands(const QList<std::shared_ptr<IEngineCommandRequest>>& requests)
{
    QList<AsyncInvokedCommand> commands;
    // The null outcome means that nobody is told about the single command; the request's callback
    // still reports the whole.
    for (const auto& request : requests)
        commands.append({request, nullptr});
    // An empty input gives a list that is present but empty, which differs from a CommandList
    // without a value.
    return commands;
}
