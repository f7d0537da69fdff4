#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Node.h"
#include "game/rules/TileData.h"

#include <QMap>

class QQmlComponent;
class TileSprite;

namespace Global {
class Model;
}

namespace MatchMain {

class Controller;
class Model;

/// The tile layer of the match scene: the seven tray slots, the rack above them, and the tiles on both. It draws and
/// moves tiles and reports taps and drags to the controller; where a tile belongs is the model's to say.
class TileCanvasScript : public Node {
    Q_OBJECT
    /// The template of one tile.
    Q_PROPERTY(QQmlComponent* tileSource MEMBER _tileSource REQUIRED)
    /// Seven children "Slot01".."Slot07" each, in the layer's own space.
    Q_PROPERTY(QQuickItem* trayLayout MEMBER _trayLayout REQUIRED)
    Q_PROPERTY(QQuickItem* rackLayout MEMBER _rackLayout REQUIRED)
    /// The zone that a dragged tile enters to join the rack.
    Q_PROPERTY(QQuickItem* rackZone MEMBER _rackZone REQUIRED)
    /// Layer units a second.
    Q_PROPERTY(float animToFromRackSpeed MEMBER _animToFromRackSpeed)
    Q_PROPERTY(float animShuffleTime MEMBER _animShuffleTime)

public:
    explicit TileCanvasScript(QQuickItem* parent = nullptr);
    static TileCanvasScript* getInstance();

    void ConfigureTrayTiles();
    void ConfigureRackTiles();

    void AnimateTilesOn(QList<TileData*> tilesToAnimate);
    /// Before the model moves the tile; returns the flight's seconds.
    float AnimateToRack(TileData* tile);
    /// After the model moved the tile.
    float AnimateFromRack(TileData* tile, bool nudgeRemaining);
    void AnimatHintEffect(TileData* tile);
    float AnimateTilesOff();
    void AnimateRackGlint();
    /// Hands the rack's sprites over, in rack order, and forgets them.
    QList<QPointer<TileSprite>> RemoveRackTileSprites();
    /// Hidden sprites for tiles that go straight to a score card.
    QList<QPointer<TileSprite>> QuickCreateTileSprites(QList<TileData*> tiles, int playerNum);

    void ResetTiles();
    float ShuffleTiles();
    void KillTileSprites();
    void GameOver();
    TileSprite* GetTileSpriteAtRackPos(int rackPos);
    int GetTileSpriteIndex(TileSprite* sprite) const;
    TileSprite* CreateTile(TileData* tileData);
    void PositionTileSpriteInTray(TileSprite* sprite);
    void PositionTileSpriteInRack(TileSprite* sprite);
    void ResetOffTiles();
    void ResetTrayTiles();
    void ResetRackTiles();
    void KillTweens();

    // From the tiles.
    void TrayTileBeginDrag(TileSprite* sprite);
    void TileBeginDrag(TileSprite* sprite, QPointF position);
    void ResetDragSprites(TileSprite* sprite);
    void TileDrag(TileSprite* sprite, QPointF delta, bool hasJustSwitchedStates);
    void TileEndDrag(TileSprite* sprite);
    void PingToPositionComplete();
    /// A tap on a tile of the tray or the rack.
    void TileTapped(TileSprite* sprite);
    /// Carries the dragged tile with the finger and follows it into and out of the rack zone.
    void DragMove(TileSprite* sprite, QPointF delta);

    float canvasScaleFactor() const { return _canvasScaleFactor; }
    const QList<QPointer<TileSprite>>& TileSprites() const { return _tileSprites; }
    /// The rack's positions for a tile count, 1 to 7.
    QList<QPointF> RackPositions(int count) const { return _rackTileStartingPositions.value(count); }
    QPointF TrayPosition(int trayPos) const { return _trayTileStartingPositions.value(trayPos); }
    double RackTileScale() const { return _rackTileScale; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    /// The tray and the rack follow the layer's size: the slots are found again and the tiles at rest move to them.
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

public:
    /// Takes the slots' places again, and moves the tiles to them: the template calls it when its layout moves
    /// the rack or the tray, as a resize does.
    Q_INVOKABLE void FollowLayout();

protected:
private:
    Routine TileDealAnim(QList<TileData*> tilesToAnimate);
    void TweenRackTilesToCorrectPosition(TileSprite* dragged);
    void MoveRackTilesToLayout(int count, TileSprite* except);
    /// Checks whether a dragged tile has entered or left the rack zone.
    void FollowRackZone(TileSprite* sprite);
    QList<TileData*> DragTileData() const;

    Model* _model = nullptr;
    Global::Model* _globalModel = nullptr;
    QPointer<QQmlComponent> _tileSource;
    QPointer<QQuickItem> _trayLayout;
    QPointer<QQuickItem> _rackLayout;
    QPointer<QQuickItem> _rackZone;
    QList<QPointer<TileSprite>> _tileSprites;
    RoutineHandle _tileDealAnim;
    QMap<int, QList<QPointF>> _rackTileStartingPositions;
    double _rackTileScale = 1;
    double _rackTileRotation = 0;
    QList<QPointF> _trayTileStartingPositions;
    QList<double> _trayTileScales;
    QList<double> _trayTileRotations;
    float _animToFromRackSpeed = 3200;
    float _animShuffleTime = 0.3f;
    QEasingCurve _shuffleCurve = QEasingCurve::InOutCubic;
    QList<QPointer<TileSprite>> _dragSprites;
    int _dragTileIndex = -1;
    float _gap = 0;
    float _canvasScaleFactor = 1;
    QPointer<TileSprite> _draggedSprite;
    bool _draggedInRack = false;
    QPointF _dragPointer;
};

} // namespace MatchMain
