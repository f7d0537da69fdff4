/*
 * Turns a server refresh response into the lists of rooms and invitations, keeping the server's
 * order.
 */
#include "multiplayer/RefreshResult.h"

#include "engine/core/Log.h"
#include "multiplayer/RoomFromBrisolConnector.h"

// The room pointers are copied, not the rooms. Default becomes false even when the source was a
// default view.
RefreshResult::RefreshResult(const RefreshResult& other)
    : Rooms(other.Rooms), ReceivedInvites(other.ReceivedInvites), SentInvites(other.SentInvites), Default(false)
{
}

RefreshResult::RefreshResult(const MultiplayerRefreshResponse& response) : Default(false)
{
    for (const std::shared_ptr<MultiplayerRoom>& room : response.rooms) {
        // RoomFromBrisolConnector requires a game state, so a room without one is skipped here and
        // the rest of the response still gets through.
        if (room && room->gameState)
            Rooms.append(std::make_shared<RoomFromBrisolConnector>(*room));
        else
            Log::Warning("Empty gameState: {0}", room ? room->ToString() : QStringLiteral("NULL"));
    }
    for (const MultiplayerReceivedInvite& invite : response.receivedInvites) {
        if (invite.room && invite.room->gameState)
            ReceivedInvites.append(ReceivedInvite(invite));
        else
            Log::Warning("Empty gameState: {0}", invite.ToString());
    }
    for (const MultiplayerSentInvite& invite : response.sentInvites) {
        if (invite.room && invite.room->gameState)
            SentInvites.append(SentInvite(invite));
        else
            Log::Warning("Empty gameState: {0}", invite.ToString());
    }
}
