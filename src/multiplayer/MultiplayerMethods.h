#pragma once

#include "connector/BrisolCache.h"
#include "connector/QueueExecutor.h"
#include "connector/wire/records/multiplayer/EngineCommand.h"
#include "multiplayer/AsyncPredictionHandler.h"
#include "multiplayer/BrisolResult.h"
#include "multiplayer/MatchmakingResult.h"
#include "multiplayer/RefreshResult.h"
#include "multiplayer/RoomOperationParameters.h"

/// The client of the game server's multiplayer service. It keeps one current view of the player's rooms and
/// invitations, refreshes it with cache keys so that unchanged rooms come from the response cache, and shows the
/// player's own moves at once by predicting them on a copy of the room before the request is queued.
class MultiplayerMethods {
public:
    using RefreshListener = std::function<void(const std::shared_ptr<RefreshResult>& result)>;
    static inline const QString FinishedGame = "finished";

    /// Both must outlive the client. The first view is the stored answer of an earlier run, or empty.
    MultiplayerMethods(::QueueExecutor& queueExecutor, ::BrisolCache& brisolCache);

    /// Never null; replaced whole, never changed.
    std::shared_ptr<RefreshResult> CurrentRefreshResult() const { return _currentRefreshResult; }
    ::QueueExecutor& QueueExecutor() const { return _queueExecutor; }
    ::BrisolCache& BrisolCache() const { return _brisolCache; }
    /// 0 when nobody is logged in.
    qint64 GetSelfUserId() const { return _queueExecutor.UserId; }

    /// Asks the server for the player's rooms and invitations and makes the answer the view. While an identical
    /// refresh still waits in the queue, this one is dropped and its callback never called.
    void Refresh(BrisolCallback<std::shared_ptr<RefreshResult>> callback = {});
    /// Releases the parsed game states and empties the view.
    void OnLogout();

    /// Raised after every successful refresh, class-wide; a listener that throws is a fault, and the rest still hear.
    static int AddOnNewRefreshResult(RefreshListener listener);
    static void RemoveOnNewRefreshResult(int listener);

    // Operations on rooms. Each predicts its effect on the view before its request is queued, where it can, and
    // calls back once with the answer. A failed answer undoes nothing: the next refresh replaces the view.
    void StartMatchmaking(const StartMatchmakingParameters& parameters,
                          BrisolCallback<std::shared_ptr<MatchmakingResult>> callback = {});
    void PeekMatchmaking(const StartMatchmakingParameters& parameters,
                         BrisolCallback<std::shared_ptr<MatchmakingResult>> callback = {});
    /// Throws "roomType is null" without a template name.
    void CreateRoom(const CreateRoomParameter& parameter, BrisolCallback<std::shared_ptr<IRoom>> callback = {});
    void InviteToRoom(const InviteToRoomParameter& parameter, BrisolCallback<std::shared_ptr<IRoom>> callback = {});
    void DeclineInviteToRoom(const DeclineInviteToRoomParameter& parameter,
                             BrisolCallback<std::shared_ptr<IRoom>> callback = {});
    void JoinRoom(const JoinRoomParameter& parameter, BrisolCallback<std::shared_ptr<IRoom>> callback = {});
    void LeaveRoom(const LeaveRoomParameter& parameter, BrisolCallback<std::shared_ptr<IRoom>> callback = {});
    void InvokeEngineCommands(const InvokeEngineCommandsParameter& parameter,
                              BrisolCallback<std::shared_ptr<IRoom>> callback = {});

    /// The wire form of commands: the dictionary payload as JSON text and the byte payload as Base64, or null.
    static QList<EngineCommand> ToEngineCommands(const CommandList& commands);

private:
    std::shared_ptr<MultiplayerRefreshResponse> GetCachedRefreshResponse();
    static std::shared_ptr<RefreshResult> CopyOrCreateNew(const std::shared_ptr<RefreshResult>& view);
    bool CanDoPredictions() const { return _currentRefreshResult && _queueExecutor.UserId != 0; }
    void Predict(const std::function<std::shared_ptr<RefreshResult>()>& predict);
    void OnRefreshAnswer(const QList<CacheEntryForRequest>& sentEntries,
                         std::shared_ptr<MultiplayerRefreshResponse> response,
                         const BrisolCallback<std::shared_ptr<RefreshResult>>& callback);
    template <class R>
    void QueueRoomRequest(R request, const CommandList& commands, BrisolCallback<std::shared_ptr<IRoom>> callback,
                          std::function<void(const std::shared_ptr<MultiplayerRoom>& room)> onSuccess = {});
    template <class R>
    void QueueMatchmaking(R request, const StartMatchmakingParameters& parameters, bool updateView,
                          BrisolCallback<std::shared_ptr<MatchmakingResult>> callback);
    static void HandleResponseForCommands(const CommandList& commands, const Error* error);
    template <class TR>
    static void Call(const BrisolCallback<TR>& callback, const BrisolResult<TR>& result);

    ::QueueExecutor& _queueExecutor;
    ::BrisolCache& _brisolCache;
    AsyncPredictionHandler _asyncPredictionHandler;
    std::shared_ptr<RefreshResult> _currentRefreshResult;
};
