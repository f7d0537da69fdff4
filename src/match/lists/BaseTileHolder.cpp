/*
 * Holds the shared work of the tile lists: creating tiles, replacing the set of spawned ones and
 * painting online dots. A redraw builds a new map, taking over tiles whose keys remain, and hands
 * it to ReplaceTiles. While enabled, the list repaints its dots at each refresh the friends list
 * announces; UpdateOnlineStatuses tells the friends list which players to check.
 */
#include "match/lists/BaseTileHolder.h"

#include "engine/core/Faults.h"
#include "engine/core/Log.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/Templates.h"
#include "match/lists/TileSorterUtil.h"
#include "multiplayer/adapter/MvRoom.h"
#include "shell/controller/Controller.h"
#include "shell/model/Model.h"
#include "social/friends/FriendsListController.h"

#include <QQmlComponent>

QML_TYPE(BaseTileHolder)

void BaseTileHolder::OnEnable()
{
    // Painted at once, to catch up on refreshes that came while the list was disabled and not
    // subscribed.
    DrawOnlineStatuses();
    if (auto* friends = Global::FriendsListController::Instance())
        friends->onlineStatusesRefreshed.Subscribe(this, &BaseTileHolder::DrawOnlineStatuses);
}

void BaseTileHolder::OnDisable()
{
    if (auto* friends = Global::FriendsListController::Existing())
        friends->onlineStatusesRefreshed.Unsubscribe(this);
}

void BaseTileHolder::DrawOnlineStatuses()
{
    auto* friends = Global::FriendsListController::Existing();
    if (!friends)
        return;
    // Goes by player and not by key, so several tiles of one player are all painted. A tile whose
    // player has no status here keeps its dot.
    for (const auto& status : friends->OnlineStatuses())
        if (status)
            for (const auto& [key, tile] : _spawnedTilesDictionary)
                if (tile && !IsDestroyed(tile) && tile->UserId() == status->userId)
                    tile->SetOnlineStatus(status->online);
}

void BaseTileHolder::UpdateOnlineStatuses()
{
    QList<qint64> userIds;
    for (const auto& [key, tile] : _spawnedTilesDictionary)
        if (tile && !IsDestroyed(tile) && tile->UserId() > 0)
            userIds.append(tile->UserId());
    if (auto* friends = Global::FriendsListController::Instance())
        friends->NewOnlineStatusCheckList(userIds);
}

bool BaseTileHolder::IsLive(const QPointer<DynamicItem>& tile)
{
    return tile && !IsDestroyed(tile);
}

bool BaseTileHolder::OpponentIs(const MvRoom& room, qint64 userId)
{
    // Bot rooms are ruled out before the opponent is asked for, so a bot never matches a player's
    // id.
    if (room.IsClientBotRoom() || !room.HasOpponent())
        return false;
    const auto opponent = room.GetOpponent();
    return opponent && opponent->UserId() == userId;
}

bool BaseTileHolder::CachedOnlineStatus(qint64 userId)
{
    auto* friends = Global::FriendsListController::Instance();
    return friends && friends->GetOnlineStatus(userId, false);
}

void BaseTileHolder::ClearUnusedTiles(const TileMap& newSpawnedTiles)
{
    // Only keys are compared, so a redraw must carry the old tile over under its key: a different
    // tile put there would leave the old one in the container. The old map keeps its entries, and
    // ReplaceTiles overwrites it afterwards.
    for (const auto& [key, tile] : _spawnedTilesDictionary)
        if (!newSpawnedTiles.contains(key) && tile)
            Destroy(tile);
}

DynamicItem* BaseTileHolder::CreateFriendTile()
{
    return CreateTile(_friendTileItemPrefab, "friend");
}

DynamicItem* BaseTileHolder::CreateChallengeTile()
{
    return CreateTile(_challengeTileItemPrefab, "challenge");
}

DynamicItem* BaseTileHolder::CreateActiveGameTile()
{
    return CreateTile(_activeGameTileItemPrefab, "active game");
}

DynamicItem* BaseTileHolder::CreateJustForYouTile()
{
    return CreateTile(_JFYTileItemPrefab, "suggested opponent");
}

DynamicItem* BaseTileHolder::CreateTile(QQmlComponent* prefab, const char* what)
{
    // A missing template or container is reported and gives null, so callers must test the tile
    // before using it.
    if (!prefab || !_tileItemContainer) {
        Faults::Report(QString("The list ") + objectName() + " has no " + what + " tile template");
        return nullptr;
    }
    return Templates::Create<DynamicItem>(prefab, _tileItemContainer);
}

void BaseTileHolder::LookUpGlobals()
{
    _globalController = Global::Controller::getInstance();
    _globalModel = &Global::Model::getInstance();
}

void BaseTileHolder::ReplaceTiles(TileMap newSpawnedTiles)
{
    // The old map is needed to find the tiles that dropped out, so it is cleared against the new
    // one before being overwritten. Sorting comes last, with the new set in place.
    ClearUnusedTiles(newSpawnedTiles);
    _spawnedTilesDictionary = std::move(newSpawnedTiles);
    TileSorterUtil::SortItems(_tileItemContainer, _scrollView);
}
