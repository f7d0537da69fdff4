/*
 * Peeks at and joins leaderboard rooms by taking the room's event id from the configuration and
 * handing it, with the leaderboard id, to the base class. Both requests unwrap their result alike:
 * an error is logged and ends there, while a success passes the bare room to the caller. The
 * constructor and destructor maintain the shared instance.
 */
#include "multiplayer/adapter/MvEventBackend.h"

#include "game/modes/records/LeaderboardEventConfiguration.h"

MvEventBackend::MvEventBackend(MultiplayerMethods& multiplayerMethods) : MultiplayerEventBackend(multiplayerMethods)
{
    _instance = this;
}

MvEventBackend::~MvEventBackend()
{
    // A newer backend may have taken the place already, and it must stay registered.
    if (_instance == this)
        _instance = nullptr;
}

MvEventBackend* MvEventBackend::getInstance()
{
    // Warns on every call while there is none, and the caller still has to handle the null.
    if (!_instance)
        Log::Warning("MVEventBackend is null");
    return _instance;
}

void MvEventBackend::PeekLeaderboard(const QString& leaderboardID, const EventConfigurationBase& eventsConfig,
                                     RoomCallback callback)
{
    // Read before the request starts; the lambda does not capture the configuration, so it need
    // not outlive this call.
    const QString eventId = eventsConfig.GetIDForMultiplayerRoom();
    Log::Info("Peek leaderboard: {0}", leaderboardID);
    CustomPeekMultiplayerEvent(leaderboardID, eventId,
                               [callback](const BrisolResult<std::shared_ptr<MvEventRoom>>& result) {
                                   if (result.HasError()) {
                                       Log::Info("PEEK EVENT has error: {0}", result.Error());
                                       return;
                                   }
                                   // Called without a check for an empty function, so the caller
                                   // must supply a real one.
                                   callback(result.Result());
                               });
}

void MvEventBackend::JoinLeaderboard(const QString& leaderboardID, const EventConfigurationBase& eventsConfig,
                                     const MvEventPlayerState& playerState, RoomCallback callback)
{
    const QString eventId = eventsConfig.GetIDForMultiplayerRoom();
    Log::Info("JoinLeaderboard leaderboard: {0}", leaderboardID);
    // The room's size limit is read from the leaderboard type. For another configuration the cast
    // gives null, and the throw comes before a request is made.
    const auto* leaderboard = dynamic_cast<const LeaderboardEventConfiguration*>(&eventsConfig);
    if (!leaderboard)
        throw Exception("Only a leaderboard event can be joined as a leaderboard");
    CustomJoinMultiplayerEventAndUpdateState(leaderboardID, eventId, leaderboard->MaxPeopleInLeaderboard, playerState,
                                             [callback](const BrisolResult<std::shared_ptr<MvEventRoom>>& result) {
                                                 if (result.HasError()) {
                                                     Log::Info("JOINED EVENT has error: {0}", result.Error());
                                                     return;
                                                 }
                                                 callback(result.Result());
                                             });
}
