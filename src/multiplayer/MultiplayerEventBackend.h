/*
 * Gives typed access to event rooms on top of MultiplayerMethods. Listing and lookup read the
 * current view and wrap each room in a new TRoomObject. Joining and peeking send a matchmaking
 * request and, through RoomAnswer, turn the answer's room into such an object. Constructing a
 * backend also registers the event prediction engine, which predictions look up by game type.
 */
#pragma once

#include "multiplayer/MultiplayerEventRoom.h"
#include "multiplayer/RoundBasedPredictionMultiplayerEngine.h"

/// Finds, joins and lists event rooms through named matchmakers.
template <class TPlayerState, class TRoomObject, class TBytePayload>
class MultiplayerEventBackend {
public:
    using Callback = BrisolCallback<std::shared_ptr<TRoomObject>>;

    explicit MultiplayerEventBackend(MultiplayerMethods& multiplayerMethods) : _multiplayerMethods(multiplayerMethods)
    {
        // A static initialiser runs once for each set of template arguments, however many backends
        // are made. It has to happen before the first prediction in an event room, which creates
        // its engine by the game type's name.
        static const bool registered = RegisterEngine();
        (void)registered;
    }
    virtual ~MultiplayerEventBackend() = default;

    virtual bool IsEventBased(IRoom& room) const { return room.GameType() == MultiplayerEventCommands::GameTypeName; }

    // Each call makes new room objects, so two calls return different pointers for the same room;
    // compare rooms by id.
    QList<std::shared_ptr<TRoomObject>> GetAllEvents() const
    {
        QList<std::shared_ptr<TRoomObject>> rooms;
        for (const auto& room : _multiplayerMethods.CurrentRefreshResult()->Rooms)
            if (IsEventBased(*room))
                rooms.append(CreateRoom(room));
        return rooms;
    }
    /// Whatever its game type; null when absent.
    std::shared_ptr<TRoomObject> GetRoom(const QString& roomId) const
    {
        for (const auto& room : _multiplayerMethods.CurrentRefreshResult()->Rooms)
            if (room->Id() == roomId)
                return CreateRoom(room);
        return nullptr;
    }
    // Neither the game type nor the pointer is checked. TRoomObject must have a constructor that
    // takes the methods object and the room.
    std::shared_ptr<TRoomObject> CreateRoom(const std::shared_ptr<IRoom>& room) const
    {
        return std::make_shared<TRoomObject>(_multiplayerMethods, room);
    }

    /// Joins an event room and writes the player's state in the same request.
    void CustomJoinMultiplayerEventAndUpdateState(const QString& matchmakerName, const QString& eventId,
                                                  qint64 maxParticipants, const TPlayerState& playerState,
                                                  Callback callback = {})
    {
        // Matchmaker parameters travel as text: a limit of 50 is sent as "50".
        OrderedMap<QString, QString> parameters{{"eventId", eventId},
                                                {"maxParticipants", QString::number(maxParticipants)}};
        // The false makes an answer without a room an error, since a join is expected to place the
        // player somewhere.
        _multiplayerMethods.StartMatchmaking(
            {MatchmakerTemplateName(matchmakerName),
             StartMatchmakingMatchmakerParameters{
                 parameters, ToInvokedCommands({MultiplayerEventCommands::CreatePlayerUpdateCommand(playerState)})}},
            RoomAnswer(std::move(callback), false));
    }
    /// The event room the player is in, without joining; success with no room when the player is in none.
    void CustomPeekMultiplayerEvent(const QString& matchmakerName, const QString& eventId, Callback callback = {})
    {
        // Neither a participant limit nor commands are sent, because peeking places nobody.
        OrderedMap<QString, QString> parameters{{"eventId", eventId}};
        // With true, an empty room id reaches the callback as success with a null room, so the
        // callback must test the pointer as well as the error.
        _multiplayerMethods.PeekMatchmaking(
            {MatchmakerTemplateName(matchmakerName), StartMatchmakingMatchmakerParameters{parameters, std::nullopt}},
            RoomAnswer(std::move(callback), true));
    }
    /// Joins without a state; the callback receives the room id. Throws when a parameter repeats one of the two.
    void CustomJoinMultiplayerEvent(const QString& matchmakerName, const QString& eventId, qint64 maxParticipants,
                                    BrisolCallback<QString> callback = {},
                                    const std::optional<OrderedMap<QString, QString>>& parameters = std::nullopt)
    {
        OrderedMap<QString, QString> all{{"eventId", eventId}, {"maxParticipants", QString::number(maxParticipants)}};
        if (parameters)
            for (const auto& [key, value] : *parameters) {
                // Thrown before the request is queued, so nothing is sent. Passing "eventId" among
                // the extra parameters is enough to cause it.
                if (all.contains(key))
                    throw Exception("The parameter \"" + key + "\" is given twice");
                all.insert(key, value);
            }
        _multiplayerMethods.StartMatchmaking(
            {MatchmakerTemplateName(matchmakerName), StartMatchmakingMatchmakerParameters{all, std::nullopt}},
            [callback](const BrisolResult<std::shared_ptr<MatchmakingResult>>& result) {
                // Select hands an error on unchanged. On success just the id is passed, without
                // looking for the room in the answer, so the id can be empty.
                if (callback)
                    callback(result.template Select<QString>(
                        [](const std::shared_ptr<MatchmakingResult>& answer) { return answer->RoomId; }));
            });
    }

protected:
    MultiplayerMethods& Methods() const { return _multiplayerMethods; }

private:
    static bool RegisterEngine()
    {
        PredictionMultiplayerEngine::RegisterEngine<MultiplayerEventPredictionMultiplayerEngine>(
            MultiplayerEventCommands::GameTypeName);
        return true;
    }
    BrisolCallback<std::shared_ptr<MatchmakingResult>> RoomAnswer(Callback callback, bool noRoomIsSuccess)
    {
        // The lambda keeps this for CreateRoom, so the backend must live until the answer arrives.
        // The callback is held by copy.
        return [this, callback, noRoomIsSuccess](const BrisolResult<std::shared_ptr<MatchmakingResult>>& result) {
            if (!callback)
                return;
            if (result.HasError()) {
                // Passing the record instead of its text keeps the error's type, so GetError still
                // works for the receiver.
                callback(BrisolResult<std::shared_ptr<TRoomObject>>::CreateWithError(result.ErrorRecord()));
                return;
            }
            const MatchmakingResult& answer = *result.Result();
            // Just an empty id counts as no room. An id whose room is absent from the answer still
            // ends in the error below, even when peeking.
            if (answer.RoomId.isEmpty() && noRoomIsSuccess) {
                callback(BrisolResult<std::shared_ptr<TRoomObject>>::CreateWithResult(nullptr));
                return;
            }
            // The answer can list other changed rooms too, so the id decides. Rooms without a game
            // state were left out by MatchmakingResult and are not found here.
            for (const auto& room : answer.UpdatedRooms)
                if (room->Id() == answer.RoomId) {
                    callback(BrisolResult<std::shared_ptr<TRoomObject>>::CreateWithResult(CreateRoom(room)));
                    return;
                }
            callback(BrisolResult<std::shared_ptr<TRoomObject>>::CreateWithError(
                "the matchmaker's answer holds no room \"" + answer.RoomId + "\""));
        };
    }

    // Held by reference and not owned; it must outlive the backend and the room objects made from
    // it.
    MultiplayerMethods& _multiplayerMethods;
};
