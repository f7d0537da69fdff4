#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/scene/Node.h"
#include "game/rules/MatchReport.h"
#include "match/lists/DynamicItem.h"

class MvRoom;
class QQmlComponent;

namespace Global {
class Controller;
class Model;
} // namespace Global

/// The base of every list of player tiles: it makes tiles from its templates inside its container, keeps them by key
/// across redraws, destroys those that dropped out, keeps their online dots current and orders them.
class BaseTileHolder : public Node {
    Q_OBJECT
    Q_PROPERTY(QQmlComponent* friendTileItemPrefab MEMBER _friendTileItemPrefab)
    Q_PROPERTY(QQmlComponent* challengeTileItemPrefab MEMBER _challengeTileItemPrefab)
    Q_PROPERTY(QQmlComponent* activeGameTileItemPrefab MEMBER _activeGameTileItemPrefab)
    Q_PROPERTY(QQmlComponent* JFYTileItemPrefab MEMBER _JFYTileItemPrefab)
    Q_PROPERTY(QQuickItem* tileItemContainer MEMBER _tileItemContainer REQUIRED)
    Q_PROPERTY(QQuickItem* scrollView MEMBER _scrollView)
    Q_PROPERTY(int startLocation READ StartLocationNumber WRITE SetStartLocationNumber)

public:
    using TileMap = OrderedMap<QString, QPointer<DynamicItem>>;

    /// Paints the dots of the spawned tiles from the statuses the friends list knows.
    void DrawOnlineStatuses();
    /// Asks the friends list for the statuses of every spawned tile's player.
    void UpdateOnlineStatuses();
    /// Destroys every spawned tile whose key the new map lacks.
    void ClearUnusedTiles(const TileMap& newSpawnedTiles);

    DynamicItem* CreateFriendTile();
    DynamicItem* CreateChallengeTile();
    DynamicItem* CreateActiveGameTile();
    DynamicItem* CreateJustForYouTile();

    const TileMap& SpawnedTiles() const { return _spawnedTilesDictionary; }
    QQuickItem* TileItemContainer() const { return _tileItemContainer; }
    QQuickItem* ScrollView() const { return _scrollView; }
    StartLocation GetStartLocation() const { return _startLocation; }
    int StartLocationNumber() const { return int(_startLocation); }
    void SetStartLocationNumber(int location) { _startLocation = StartLocation(location); }

    /// The friends list's cached status of a player, without asking for a missing one: false when unknown.
    static bool CachedOnlineStatus(qint64 userId);

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Looks the application controller and the global model up again.
    void LookUpGlobals();
    /// Makes a tile from a template under the container.
    DynamicItem* CreateTile(QQmlComponent* prefab, const char* what);
    /// The common end of every redraw: clears the tiles that dropped out, keeps the new map and orders the tiles.
    void ReplaceTiles(TileMap newSpawnedTiles);
    /// A spawned tile that has not been destroyed.
    static bool IsLive(const QPointer<DynamicItem>& tile);
    /// Whether the room has a known opponent of that id, client bots aside.
    static bool OpponentIs(const MvRoom& room, qint64 userId);

    QPointer<QQmlComponent> _friendTileItemPrefab;
    QPointer<QQmlComponent> _challengeTileItemPrefab;
    QPointer<QQmlComponent> _activeGameTileItemPrefab;
    QPointer<QQmlComponent> _JFYTileItemPrefab;
    QPointer<QQuickItem> _tileItemContainer;
    QPointer<QQuickItem> _scrollView;
    StartLocation _startLocation = StartLocation::HomeScreen;

    Global::Controller* _globalController = nullptr;
    Global::Model* _globalModel = nullptr;
    TileMap _spawnedTilesDictionary;
};
