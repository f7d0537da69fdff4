/*
 * Wraps MultiplayerMethods for games played in rounds. The list methods read the current refresh
 * result, keep the rooms whose game type is one of the two round-based ones, and wrap each in a
 * new typed object. Room creation and matchmaking build their commands and parameters here, send
 * them, and turn the answer into a typed room or an error for the callback. Pushes, the interval
 * and Refresh meet in one ObservableHandler, whose listener starts the refresh and raises
 * OnRefresh once it answers. The owner has to call Update each frame and keep this object alive
 * while answers are pending.
 */
#pragma once

#include "connector/ObservableHandler.h"
#include "engine/core/Event.h"
#include "multiplayer/RoundBasedPredictionMultiplayerEngine.h"
#include "multiplayer/RoundBasedRoom.h"

/// The entry point of round-based matches: lists the round-based rooms and invitations of the client's view as
/// typed rooms, creates friend games, matches the player with a live opponent or a recording, and keeps the view
/// fresh: on a push under "multiplayer", every interval, and when asked.
template <class TPlayerState, class TRoundPayload, class TRoundObject>
class RoundBasedBackend {
public:
    using Callback = BrisolCallback<std::shared_ptr<TRoundObject>>;
    // Both matchmaking calls hand out this text when the request itself succeeded but its answer
    // holds no usable room.
    static inline const QString DidNotGetRoom = "didn't get a recorded room from server, this should never happen!";

    /// Starts the first refresh at once. Without an interval only pushes and Refresh refresh.
    RoundBasedBackend(MultiplayerMethods& multiplayerMethods, ClientPushHandler& clientPushHandler,
                      std::optional<float> autoRefreshInSec = std::nullopt)
        : _multiplayerMethods(multiplayerMethods)
    {
        // A function-local static is initialised once for each instantiation of this template, so
        // a second backend of the same types does not register again. It comes ahead of the first
        // refresh, so both game types have their engine by then.
        static const bool registered = RegisterEngines();
        (void)registered;
        _refreshObservableHandler = std::make_unique<ObservableHandler>(
            clientPushHandler, ObservablePath(QStringList{"multiplayer"}), autoRefreshInSec);
        // Appended before the Notify below, which would otherwise reach no listener and start no
        // refresh. The listener and the answer both use this object's address.
        _refreshObservableHandler->NotfiyListeners.append([this](const ObservablePath&) {
            _multiplayerMethods.Refresh(
                [this](const BrisolResult<std::shared_ptr<RefreshResult>>&) { OnRefresh.Raise(); });
        });
        _refreshObservableHandler->Notify();
    }
    virtual ~RoundBasedBackend() = default;
    // The refresh listener holds the address of this object, so the backend must stay where it was
    // built. Deleting the copy operations also leaves it without moves.
    RoundBasedBackend(const RoundBasedBackend&) = delete;
    RoundBasedBackend& operator=(const RoundBasedBackend&) = delete;

    /// After each refresh this backend started, whether it succeeded or not.
    Event<> OnRefresh;

    // Covers live games and games against a recording. Rooms of other game types can share the
    // same view, and the list methods filter them out with this test.
    static bool IsRoundBased(IRoom& room)
    {
        return room.GameType() == RoundBasedCommands::RoundBasedGameType ||
               room.GameType() == RoundBasedCommands::RecordedRoundBasedGameType;
    }

    /// Once a frame, from the owner.
    void Update() { _refreshObservableHandler->Update(); }
    /// Refreshes now, paused or not.
    void Refresh() { _refreshObservableHandler->Notify(); }
    void PauseAutomaticRefresh() { _refreshObservableHandler->Pause(); }
    void UnpauseAutomaticRefresh() { _refreshObservableHandler->Unpause(); }

    // An invitation stays in this list whatever the status of its room. GetAllCurrentRooms looks
    // at the status, but only for the rooms it adds itself.
    QList<std::shared_ptr<TRoundObject>> GetAllSentInvites() const
    {
        QList<std::shared_ptr<TRoundObject>> rooms;
        for (const SentInvite& invite : View().SentInvites)
            if (IsRoundBased(*invite.Room))
                rooms.append(CreateRoundBasedRoom(invite.Room));
        return rooms;
    }
    QList<std::shared_ptr<TRoundObject>> GetAllReceivedInvites() const
    {
        QList<std::shared_ptr<TRoundObject>> rooms;
        for (const ReceivedInvite& invite : View().ReceivedInvites)
            if (IsRoundBased(*invite.Room))
                rooms.append(CreateRoundBasedRoom(invite.Room));
        return rooms;
    }
    /// The sent invitations, then the other round-based rooms that were not declined.
    QList<std::shared_ptr<TRoundObject>> GetAllCurrentRooms() const
    {
        QList<std::shared_ptr<TRoundObject>> rooms = GetAllSentInvites();
        // The ids of the invited rooms, as a room can appear both in SentInvites and in Rooms.
        // With A and B as sent invitations, and A, C and a declined D in Rooms, the result is A,
        // B, C.
        QSet<QString> invited;
        for (const auto& room : rooms)
            invited.insert(room->Id());
        for (const auto& room : View().Rooms) {
            if (!IsRoundBased(*room) || invited.contains(room->Id()))
                continue;
            // Wrapped first because the typed room works out Declined from the room status, the
            // game type and the participants. For an unfinished room GetStatus also reads the game
            // state, and throws when there is none.
            auto typed = CreateRoundBasedRoom(room);
            if (typed->GetStatus() != RoundStatus::Declined)
                rooms.append(typed);
        }
        return rooms;
    }
    /// Null when no list holds it.
    std::shared_ptr<TRoundObject> GetRoom(const QString& id) const
    {
        // The three lists are built in full before the first id is compared, and the first match
        // wins. Rooms are wrapped anew each time, so two calls with one id give two objects. A
        // declined room is found only through an invitation.
        for (const auto& list : {GetAllSentInvites(), GetAllReceivedInvites(), GetAllCurrentRooms()})
            for (const auto& room : list)
                if (room->Id() == id)
                    return room;
        return nullptr;
    }

    /// Creates a room with the player's join and the invitation in it.
    void CreateNewRoomAndInviteFriend(const RoomTemplateName& roomTemplateName, const TPlayerState& myPlayerState,
                                      const QList<std::shared_ptr<IParticipant>>& invitees,
                                      const std::optional<OrderedMap<QString, QString>>& clientParameters,
                                      Callback callback = {})
    {
        CreateRoomGameInitParameter init{clientParameters.value_or(OrderedMap<QString, QString>())};
        // The invite command carries plain user ids, while the request itself takes the
        // participants.
        QList<qint64> ids;
        for (const auto& invitee : invitees)
            ids.append(invitee->UserId());
        CreateRoomParameter parameter;
        parameter.RoomTemplateName = roomTemplateName;
        parameter.Invitees = invitees;
        parameter.GameInitParameter = init;
        // HasPlayerJoinedGame later finds the inviter through the join, and DeclineInvite finds
        // the invitation through the ids in the second command.
        parameter.InvokedCommands = ToInvokedCommands(
            {RoundBasedCommands::CreateJoinCommand(myPlayerState), RoundBasedCommands::CreateInviteCommand(ids)});
        _multiplayerMethods.CreateRoom(parameter, [this, callback](const BrisolResult<std::shared_ptr<IRoom>>& result) {
            // The request is sent either way; without a callback its answer is just not passed on.
            if (!callback)
                return;
            // The error record goes to the caller as it is, whereas the matchmaking methods
            // replace theirs with a fixed text.
            if (result.HasError())
                callback(BrisolResult<std::shared_ptr<TRoundObject>>::CreateWithError(result.ErrorRecord()));
            else
                callback(BrisolResult<std::shared_ptr<TRoundObject>>::CreateWithResult(
                    CreateRoundBasedRoom(result.Result())));
        });
    }

    void FindRoundBasedRecording(const QList<RoomTemplateName>& roomTemplateNames, const QString& namespaceForRecording,
                                 const RecordingQualityPayload& desiredQuality, Callback callback = {})
    {
        // Passing a matchmaker name as the fourth argument selects the overload below, so this
        // does not call itself. The empty map means no client parameters of the caller's own.
        FindRoundBasedRecording(roomTemplateNames, namespaceForRecording, desiredQuality,
                                MatchmakerTemplateName("bucketed_quality_matchmaker"), {}, std::move(callback));
    }
    /// The caller's map is not changed. The player joins the recorded room with the first round played.
    void FindRoundBasedRecording(const QList<RoomTemplateName>& roomTemplateNames, const QString& namespaceForRecording,
                                 const RecordingQualityPayload& desiredQuality,
                                 const MatchmakerTemplateName& matchmakerTemplateName,
                                 const OrderedMap<QString, QString>& clientParameters, Callback callback = {})
    {
        OrderedMap<QString, QString> parameters = clientParameters;
        QStringList templates;
        for (const RoomTemplateName& name : roomTemplateNames)
            templates.append(name.Identifier);
        parameters.insert("namespace", namespaceForRecording);
        // One comma-separated value: the names "a" and "b" go out as "a,b", so a template name
        // must not contain a comma itself.
        parameters.insert("roomTemplateNames", templates.join(','));
        // The parameter values are strings, so the quality record travels as JSON text.
        parameters.insert("quality", QString::fromUtf8(ToJson(desiredQuality)));
        // No commands go along, hence the nullopt, where StartSimpleTwoPlayerMatchmaking sends a
        // join. AcceptInviteAndPlayRound sends the join for a recorded room later.
        StartMatchmakingParameters matchmaking{matchmakerTemplateName,
                                               StartMatchmakingMatchmakerParameters{parameters, std::nullopt}};
        _multiplayerMethods.StartMatchmaking(
            matchmaking, [this, callback](const BrisolResult<std::shared_ptr<MatchmakingResult>>& result) {
                if (!callback)
                    return;
                // An answer without rooms is an error of its own, tested before first(), which
                // needs a non-empty list. When several rooms come back, the first is taken.
                if (result.HasError())
                    callback(
                        BrisolResult<std::shared_ptr<TRoundObject>>::CreateWithError("request for recording failed"));
                else if (result.Result()->UpdatedRooms.isEmpty())
                    callback(BrisolResult<std::shared_ptr<TRoundObject>>::CreateWithError(DidNotGetRoom));
                else
                    callback(BrisolResult<std::shared_ptr<TRoundObject>>::CreateWithResult(
                        CreateRoundBasedRoom(result.Result()->UpdatedRooms.first())));
            });
    }

    /// Sets "poolId" in the caller's map when one is given.
    void StartSimpleTwoPlayerMatchmaking(const MatchmakerTemplateName& matchmakerTemplateName, const QString& poolId,
                                         const TPlayerState& myPlayerState,
                                         OrderedMap<QString, QString>* clientParameters, Callback callback = {})
    {
        // Stands in when the caller gives no map, so the code below has one map to fill in both
        // cases.
        OrderedMap<QString, QString> own;
        OrderedMap<QString, QString>& parameters = clientParameters ? *clientParameters : own;
        parameters.insert("poolId", poolId);
        StartMatchmakingParameters matchmaking{
            matchmakerTemplateName,
            StartMatchmakingMatchmakerParameters{
                parameters, ToInvokedCommands({RoundBasedCommands::CreateJoinCommand(myPlayerState)})}};
        _multiplayerMethods.StartMatchmaking(
            matchmaking, [this, callback](const BrisolResult<std::shared_ptr<MatchmakingResult>>& result) {
                if (!callback)
                    return;
                if (result.HasError()) {
                    callback(
                        BrisolResult<std::shared_ptr<TRoundObject>>::CreateWithError("request for matchmaking failed"));
                    return;
                }
                const auto& answer = *result.Result();
                // UpdatedRooms can hold more than the match, so the room is picked by id: with
                // rooms r1 and r2 and the RoomId r2, the callback gets r2. The return ends the
                // search, so the callback runs once.
                for (const auto& room : answer.UpdatedRooms)
                    if (!answer.RoomId.isEmpty() && room->Id() == answer.RoomId) {
                        callback(
                            BrisolResult<std::shared_ptr<TRoundObject>>::CreateWithResult(CreateRoundBasedRoom(room)));
                        return;
                    }
                // No room, no room id, or no room with that id: nothing to play in.
                callback(BrisolResult<std::shared_ptr<TRoundObject>>::CreateWithError(DidNotGetRoom));
            });
    }

    // Wraps without looking at the game type, so callers filter with IsRoundBased where it
    // matters. The room must not be null, since the constructor of RoundBasedRoom refuses that.
    // TRoundObject needs a constructor that takes the methods and the room, as make_shared calls
    // it.
    std::shared_ptr<TRoundObject> CreateRoundBasedRoom(const std::shared_ptr<IRoom>& room) const
    {
        return std::make_shared<TRoundObject>(_multiplayerMethods, room);
    }

protected:
    MultiplayerMethods& Methods() const { return _multiplayerMethods; }

private:
    // Ties each game type to the engine class that predicts its rooms. The returned value only
    // serves to initialise the static in the constructor.
    static bool RegisterEngines()
    {
        PredictionMultiplayerEngine::RegisterEngine<RoundBasedPredictionMultiplayerEngine>(
            RoundBasedCommands::RoundBasedGameType);
        PredictionMultiplayerEngine::RegisterEngine<RoundBasedRecordedPredictionMultiplayerEngine>(
            RoundBasedCommands::RecordedRoundBasedGameType);
        return true;
    }
    // Fetched at each call and not stored, so the lists follow the newest refresh. A current
    // result has to exist, as the pointer is dereferenced directly.
    const RefreshResult& View() const { return *_multiplayerMethods.CurrentRefreshResult(); }

    // Not owned. It has to outlive the backend and also the typed rooms, which are given the same
    // object.
    MultiplayerMethods& _multiplayerMethods;
    std::unique_ptr<ObservableHandler> _refreshObservableHandler;
};
