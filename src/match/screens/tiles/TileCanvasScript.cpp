/*
 * Creates, places and animates the sprites of the player's seven tiles as they move between tray
 * and rack, by tap or by drag. The model says where each tile is; its sprite is stored in
 * _tileSprites under the tile's tray position, even while the tile is on the rack. The slots must
 * be measured by ConfigureTrayTiles and ConfigureRackTiles before sprites can be placed, and a
 * resize measures them again. A drag keeps its own order in _dragSprites and hands it to the
 * controller once the drop has landed.
 */
#include "match/screens/tiles/TileCanvasScript.h"

#include "engine/motion/Tween.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/SceneInstance.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "game/rules/MatchModel.h"
#include "match/scene/Controller.h"
#include "match/screens/tiles/LayoutUtil.h"
#include "match/screens/tiles/TileSprite.h"
#include "shell/model/Model.h"
#include "shell/sound/AudioManager.h"

QML_TYPE(MatchMain::TileCanvasScript, "MatchTileCanvas")

namespace MatchMain {

namespace {

// Filled by the canvas's constructor and read by getInstance.
SceneInstance<TileCanvasScript> instance;

// In front of the tiles at rest while it flies or is dragged.
constexpr double FrontZ = 200;
// Seconds a rack tile takes to slide aside or close up when another one comes, goes or changes
// places.
constexpr float RelayTime = 0.2f;

// Places are kept as tile centres, while a move needs the item's top left corner. A tile of 100 by
// 120 centred on (300, 200) goes to (250, 140). The unscaled size is right at any scale as long as
// the item scales about its centre, which is Qt Quick's default.
QPointF TopLeft(const TileSprite* sprite, QPointF centre)
{
    return centre - QPointF(sprite->width() / 2, sprite->height() / 2);
}

/// Rack tiles that make room overshoot a little and settle, as if on springs.
QEasingCurve Springy()
{
    QEasingCurve curve(QEasingCurve::OutBack);
    curve.setOvershoot(1.4);
    return curve;
}

/// The layout's child "Slot0k".
QQuickItem* FindSlot(QQuickItem* layout, int k)
{
    if (!layout)
        return nullptr;
    const QString name = QString("Slot0%1").arg(k);
    // Only direct children are searched. A null result, from a missing layout or slot, goes to
    // Require in both callers.
    for (QQuickItem* child : layout->childItems())
        if (child->objectName() == name)
            return child;
    return nullptr;
}

Tween MoveCentre(TileSprite* sprite, QPointF centre, double seconds)
{
    return Tween::Move(sprite, TopLeft(sprite, centre), seconds);
}

} // namespace

TileCanvasScript::TileCanvasScript(QQuickItem* parent) : Node(parent)
{
    instance.Add(this);
}

TileCanvasScript* TileCanvasScript::getInstance()
{
    return instance.Get();
}

void TileCanvasScript::OnCreate()
{
    _model = &Model::getInstance();
    _globalModel = &Global::Model::getInstance();
}

void TileCanvasScript::OnStart()
{
    _model = &Model::getInstance();
    _globalModel = &Global::Model::getInstance();
    // The layer is laid out in stage units, which the pointer reports too.
    _canvasScaleFactor = 1;
}

void TileCanvasScript::OnDestroy()
{
    KillTileSprites();
}

void TileCanvasScript::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    Node::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        FollowLayout();
}

void TileCanvasScript::FollowLayout()
{
    // Nothing has been measured before the first ConfigureTrayTiles, so there is no layout to redo
    // yet.
    if (_trayTileStartingPositions.isEmpty() || !_model)
        return;
    ConfigureTrayTiles();
    ConfigureRackTiles();
    // A tile in flight lands where the new layout puts it; the one under the player's finger stays there.
    const auto place = [this](const QList<TileData*>& tiles, void (TileCanvasScript::*position)(TileSprite*)) {
        for (TileData* tile : tiles)
            if (TileSprite* sprite = _tileSprites.value(tile->trayPos());
                sprite && sprite != _draggedSprite && !_dragSprites.contains(sprite)) {
                // A running tween still aims at a point of the old layout and would pull the
                // sprite away from the place it is given next.
                Tween::KillAll(sprite);
                (this->*position)(sprite);
            }
    };
    place(_model->GetTrayTiles(), &TileCanvasScript::PositionTileSpriteInTray);
    place(_model->GetRackTiles(), &TileCanvasScript::PositionTileSpriteInRack);
}

void TileCanvasScript::ConfigureTrayTiles()
{
    // Cleared first, as a resize runs this again. Index k - 1 belongs to slot k in all three
    // lists, so tray position 0 is "Slot01".
    _trayTileStartingPositions.clear();
    _trayTileScales.clear();
    _trayTileRotations.clear();
    for (int k = 1; k <= 7; ++k) {
        auto* slot = FindSlot(_trayLayout, k);
        Require(slot, "The tray needs seven slotPositions");
        _trayTileStartingPositions.append(slot->mapToItem(this, QPointF(slot->width() / 2, slot->height() / 2)));
        _trayTileScales.append(slot->scale());
        _trayTileRotations.append(slot->rotation());
    }
}

void TileCanvasScript::ConfigureRackTiles()
{
    QList<QPointF> slotPositions;
    QQuickItem* first = nullptr;
    for (int k = 1; k <= 7; ++k) {
        auto* slot = FindSlot(_rackLayout, k);
        Require(slot, "The rack needs seven slotPositions");
        if (!first)
            first = slot;
        slotPositions.append(slot->mapToItem(this, QPointF(slot->width() / 2, slot->height() / 2)));
    }
    // The gap comes from the first two slots, and the scale and rotation from the first alone, so
    // the rack's slots have to be alike and evenly spaced. Centres at 100 and 180 give a gap of
    // 80, and words with an even number of tiles then stand 40 to the right of the slots.
    _gap = float(slotPositions[1].x() - slotPositions[0].x());
    _rackTileScale = first->scale();
    _rackTileRotation = first->rotation();
    _rackTileStartingPositions = LayoutUtil::SetRackPositions(slotPositions, _gap);
}

void TileCanvasScript::AnimateTilesOn(QList<TileData*> tilesToAnimate)
{
    if (_tileSprites.isEmpty())
        _tileSprites = QList<QPointer<TileSprite>>(7);
    // A deal that is still running is stopped, so that two routines never fill the same places.
    _tileDealAnim.Stop();
    _tileDealAnim = StartRoutine(TileDealAnim(std::move(tilesToAnimate)));
}

Routine TileCanvasScript::TileDealAnim(QList<TileData*> tilesToAnimate)
{
    // Read once before the first wait, so that a whole deal uses the same clip even if the stage
    // changes meanwhile.
    const bool fast = _model->roundStage != Model::RoundStage::dealing;
    for (int pos = 0; pos < 7; ++pos) {
        // Empty positions and tiles that were not asked for are passed over without a wait, so
        // dealing three tiles takes about 0.15 seconds.
        TileData* tile = _model->getTileAtTrayPos(pos);
        if (!tile || !tilesToAnimate.contains(tile))
            continue;
        tile->SetNewTileUnlockable(_model->playerTileBack);
        TileSprite* sprite = CreateTile(tile);
        // Checked again for each tile, because KillTileSprites can empty the list during a wait.
        if (_tileSprites.size() < 7)
            _tileSprites.resize(7);
        // The sprite that held this place is destroyed before its pointer is overwritten;
        // afterwards nothing here would lead to it.
        if (_tileSprites[pos] && _tileSprites[pos] != sprite)
            Destroy(_tileSprites[pos]);
        _tileSprites[pos] = sprite;
        PositionTileSpriteInTray(sprite);
        sprite->PlayClip(fast ? "TileDealt_Fast" : "TileDealt");
        co_await Seconds(0.05);
    }
    // Runs after the last tile's short wait, which is not tied to the end of its clip, and also
    // when there was nothing to deal.
    if (auto* controller = Controller::getInstance())
        controller->TrayTilesAnimationComplete();
}

// Does not enter the sprite in _tileSprites; that is left to the caller, who has to keep track of
// it.
TileSprite* TileCanvasScript::CreateTile(TileData* tileData)
{
    auto* sprite = Templates::Create<TileSprite>(_tileSource.data(), this);
    sprite->SetTileData(tileData);
    sprite->SetRenderer();
    return sprite;
}

void TileCanvasScript::PositionTileSpriteInTray(TileSprite* sprite)
{
    if (!sprite || !sprite->tileData())
        return;
    const int pos = sprite->tileData()->trayPos();
    // Before the tray has been measured the list is empty, and the sprite stays where it is.
    if (pos < 0 || pos >= _trayTileStartingPositions.size())
        return;
    sprite->SetPosition(_trayTileStartingPositions[pos]);
    sprite->setScale(_trayTileScales[pos]);
    sprite->setRotation(_trayTileRotations[pos]);
    sprite->setZ(0);
}

void TileCanvasScript::PositionTileSpriteInRack(TileSprite* sprite)
{
    if (!sprite || !sprite->tileData())
        return;
    // Places depend on how many tiles the rack holds, so the whole word moves when the count
    // changes. By SetRackPositions, the first of three tiles stands on the third slot and the
    // first of five on the second.
    const QList<QPointF> positions = RackPositions(int(_model->GetRackTiles().size()));
    const int pos = sprite->tileData()->rackPos();
    if (pos < 0 || pos >= positions.size())
        return;
    sprite->SetPosition(positions[pos]);
    sprite->setScale(_rackTileScale);
    sprite->setRotation(_rackTileRotation);
    sprite->setZ(0);
}

TileSprite* TileCanvasScript::GetTileSpriteAtRackPos(int rackPos)
{
    // The model turns the rack position into a tile, and that tile's tray position then leads to
    // its sprite. The result can be null even for a filled position, if the sprite is gone.
    for (TileData* tile : _model->GetRackTiles())
        if (tile->rackPos() == rackPos && tile->trayPos() >= 0 && tile->trayPos() < _tileSprites.size())
            return _tileSprites[tile->trayPos()];
    return nullptr;
}

int TileCanvasScript::GetTileSpriteIndex(TileSprite* sprite) const
{
    // The index found is the sprite's tray position. Empty places are skipped, so a null sprite
    // gives -1 and does not match one of them.
    for (int i = 0; i < _tileSprites.size(); ++i)
        if (_tileSprites[i] && _tileSprites[i] == sprite)
            return i;
    return -1;
}

// Has to be called before the model puts the tile on the rack, because it counts the new tile
// itself. With two tiles there, the new one flies to index 2 of the three-tile layout and the
// others slide to 0 and 1. Returns the flight time in seconds, or 0 if there is no sprite or no
// place for it.
float TileCanvasScript::AnimateToRack(TileData* tile)
{
    const int n = int(_model->GetRackTiles().size());
    TileSprite* sprite = tile ? _tileSprites.value(tile->trayPos()) : nullptr;
    const QList<QPointF> layout = RackPositions(n + 1);
    if (!sprite || n >= layout.size())
        return 0;
    Tween::KillAll(sprite);
    sprite->setZ(FrontZ);
    const QPointF target = layout[n];
    // The time grows with the distance: 300 units at a speed of 1500 take 0.2 seconds.
    const float d = LayoutUtil::GetDuration(sprite->Position(), target, _animToFromRackSpeed);
    // The sprite may be destroyed in flight; the guarded pointer is null then and the callback
    // does nothing.
    QPointer<TileSprite> flying = sprite;
    MoveCentre(sprite, target, d).Ease(QEasingCurve::OutQuart).OnComplete([flying] {
        if (flying)
            flying->setZ(0);
    });
    Tween::Rotate(sprite, _rackTileRotation, d);
    Tween::Scale(sprite, _rackTileScale, d);
    const QList<TileData*> rack = _model->GetRackTiles();
    for (int i = 0; i < rack.size() && i < n; ++i) {
        TileSprite* other = _tileSprites.value(rack[i]->trayPos());
        if (!other || other == sprite)
            continue;
        // Neighbours finish their earlier slide at once, so that the new one starts from a settled
        // place.
        Tween::CompleteAll(other);
        MoveCentre(other, layout[i], RelayTime).Ease(Springy());
    }
    return d;
}

float TileCanvasScript::AnimateFromRack(TileData* tile, bool nudgeRemaining)
{
    TileSprite* sprite = tile ? _tileSprites.value(tile->trayPos()) : nullptr;
    const int pos = tile ? tile->trayPos() : -1;
    if (!sprite || pos < 0 || pos >= _trayTileStartingPositions.size())
        return 0;
    Tween::KillAll(sprite);
    sprite->setZ(FrontZ);
    const QPointF target = _trayTileStartingPositions[pos];
    const float d = LayoutUtil::GetDuration(sprite->Position(), target, _animToFromRackSpeed);
    QPointer<TileSprite> flying = sprite;
    MoveCentre(sprite, target, d).Ease(QEasingCurve::OutQuart).OnComplete([flying] {
        if (flying)
            flying->setZ(0);
    });
    Tween::Rotate(sprite, _trayTileRotations[pos], d);
    Tween::Scale(sprite, _trayTileScales[pos], d);
    // Takes the model's count as it is, unlike AnimateToRack, which adds one. The others therefore
    // close up only if the tile has already left the model's rack.
    if (nudgeRemaining)
        MoveRackTilesToLayout(int(_model->GetRackTiles().size()), sprite);
    return d;
}

void TileCanvasScript::MoveRackTilesToLayout(int count, TileSprite* except)
{
    const QList<QPointF> layout = RackPositions(count);
    const QList<TileData*> rack = _model->GetRackTiles();
    // Place i goes to the i-th entry of the model's rack list, so that list has to be in word
    // order.
    for (int i = 0; i < rack.size() && i < layout.size(); ++i) {
        TileSprite* other = _tileSprites.value(rack[i]->trayPos());
        if (!other || other == except)
            continue;
        Tween::CompleteAll(other);
        MoveCentre(other, layout[i], RelayTime).Ease(Springy());
    }
}

void TileCanvasScript::AnimatHintEffect(TileData* tile)
{
    if (TileSprite* sprite = tile ? _tileSprites.value(tile->trayPos()) : nullptr)
        sprite->ShowHintEffect();
}

float TileCanvasScript::AnimateTilesOff()
{
    for (TileData* tile : _model->GetTrayTiles()) {
        const int pos = tile->trayPos();
        if (pos < 0 || pos >= _tileSprites.size() || !_tileSprites[pos])
            continue;
        TileSprite* sprite = _tileSprites[pos];
        // The place is emptied before the clip plays, so later lookups and KillTileSprites no
        // longer reach the leaving sprite.
        _tileSprites[pos] = nullptr;
        sprite->DisableRaycastTargets();
        sprite->PlayClip("TileDisintegrate");
    }
    // A fixed time in seconds, returned even when no tile was on the tray.
    return 0.2f;
}

void TileCanvasScript::AnimateRackGlint()
{
    for (TileData* tile : _model->GetRackTiles())
        if (TileSprite* sprite = _tileSprites.value(tile->trayPos()))
            sprite->PlayClip("TileGlint");
}

// Hands the rack's sprites to the caller, in the order of the model's rack list, and forgets them
// here, so that a new deal or KillTileSprites cannot destroy them. Sprites that are already gone
// are left out, so the result can be shorter than the rack.
QList<QPointer<TileSprite>> TileCanvasScript::RemoveRackTileSprites()
{
    QList<QPointer<TileSprite>> result;
    for (TileData* tile : _model->GetRackTiles()) {
        const int pos = tile->trayPos();
        if (pos < 0 || pos >= _tileSprites.size())
            continue;
        if (_tileSprites[pos]) {
            Tween::CompleteAll(_tileSprites[pos].data());
            result.append(_tileSprites[pos]);
        }
        _tileSprites[pos] = nullptr;
    }
    return result;
}

// Makes hidden sprites in the rack's scale and rotation without storing them in _tileSprites;
// placing, showing and destroying them is up to the caller. Player 1 gets the player's tile back,
// any other number the opponent's.
QList<QPointer<TileSprite>> TileCanvasScript::QuickCreateTileSprites(QList<TileData*> tiles, int playerNum)
{
    QList<QPointer<TileSprite>> result;
    for (TileData* tile : tiles) {
        tile->SetNewTileUnlockable(playerNum == 1 ? _model->playerTileBack : _model->opponentTileback);
        TileSprite* sprite = CreateTile(tile);
        sprite->setScale(_rackTileScale);
        sprite->setRotation(_rackTileRotation);
        sprite->setVisible(false);
        result.append(sprite);
    }
    return result;
}

void TileCanvasScript::KillTweens()
{
    for (const auto& sprite : _tileSprites)
        if (sprite)
            Tween::KillAll(sprite.data());
}

void TileCanvasScript::ResetOffTiles()
{
    for (TileData* tile : _model->GetOffTiles())
        if (TileSprite* sprite = _tileSprites.value(tile->trayPos()))
            sprite->setY(-1000);
}

void TileCanvasScript::ResetTrayTiles()
{
    for (TileData* tile : _model->GetTrayTiles())
        if (TileSprite* sprite = _tileSprites.value(tile->trayPos())) {
            // Links the sprite to the model's present tile for this position before placing it,
            // because placing reads the position from the sprite's own tile.
            sprite->SetTileData(tile);
            PositionTileSpriteInTray(sprite);
        }
}

void TileCanvasScript::ResetRackTiles()
{
    for (TileData* tile : _model->GetRackTiles())
        if (TileSprite* sprite = _tileSprites.value(tile->trayPos())) {
            sprite->SetTileData(tile);
            PositionTileSpriteInRack(sprite);
        }
}

void TileCanvasScript::ResetTiles()
{
    // Comes first, as a tween still running would move sprites away from the places set below.
    KillTweens();
    ResetOffTiles();
    ResetTrayTiles();
    ResetRackTiles();
}

// Slides each tray sprite to the place its tile's tray position names now, so the new positions
// must be in the tile data before the call. Rack tiles stay put, and the returned time is the same
// even if nothing moves.
float TileCanvasScript::ShuffleTiles()
{
    for (const auto& sprite : _tileSprites) {
        if (!sprite || !sprite->tileData() || sprite->tileData()->location() != TileData::Location::tray)
            continue;
        const int pos = sprite->tileData()->trayPos();
        if (pos < 0 || pos >= _trayTileStartingPositions.size())
            continue;
        MoveCentre(sprite, _trayTileStartingPositions[pos], _animShuffleTime).Ease(_shuffleCurve);
        Tween::Rotate(sprite, _trayTileRotations[pos], _animShuffleTime).Ease(_shuffleCurve);
    }
    return _animShuffleTime;
}

void TileCanvasScript::KillTileSprites()
{
    for (const auto& sprite : _tileSprites)
        if (sprite)
            Destroy(sprite);
    // The drag order points at the same sprites and goes with them. An index of -1 means that no
    // rack tile is being dragged, and TileDrag then reorders nothing.
    _tileSprites.clear();
    _dragSprites.clear();
    _dragTileIndex = -1;
}

void TileCanvasScript::GameOver()
{
    // Stopped before the sprites go; a deal still running would create new ones afterwards.
    _tileDealAnim.Stop();
    KillTileSprites();
}

void TileCanvasScript::TileTapped(TileSprite* sprite)
{
    TileData* tile = sprite ? sprite->tileData() : nullptr;
    if (!tile)
        return;
    auto* controller = Controller::getInstance();
    if (!controller)
        return;
    // The model's location decides, not where the sprite is on the screen, and a tile that is in
    // neither place is ignored.
    if (tile->location() == TileData::Location::tray)
        controller->TrayTileClick(tile);
    else if (tile->location() == TileData::Location::rack)
        controller->RackTileClick(tile);
}

void TileCanvasScript::TrayTileBeginDrag(TileSprite* sprite)
{
    Tween::KillAll(sprite);
    sprite->setScale(_rackTileScale);
    sprite->setRotation(_rackTileRotation);
}

void TileCanvasScript::TileBeginDrag(TileSprite* sprite, QPointF position)
{
    // The controller locks input until the drop has landed.
    if (auto* controller = Controller::getInstance())
        controller->DragBegin();
    // From here until the drop has landed, FollowLayout leaves this sprite alone.
    _draggedSprite = sprite;
    _dragPointer = position;
    // Starts from the model's location, so that FollowRackZone has a side to compare with and
    // reacts to crossings only.
    _draggedInRack = sprite->tileData() && sprite->tileData()->location() == TileData::Location::rack;
    ResetDragSprites(sprite);
    Tween::KillAll(sprite);
    sprite->setZ(FrontZ);
    sprite->setScale(_rackTileScale * 1.5);
    sprite->SetLifted(true);
}

void TileCanvasScript::ResetDragSprites(TileSprite* sprite)
{
    // Rebuilt from the model's rack list. The index counts sprites rather than tiles, and it stays
    // -1 if the dragged tile is not on the rack.
    _dragSprites.clear();
    _dragTileIndex = -1;
    for (TileData* tile : _model->GetRackTiles()) {
        TileSprite* rackSprite = _tileSprites.value(tile->trayPos());
        if (!rackSprite)
            continue;
        if (rackSprite == sprite)
            _dragTileIndex = int(_dragSprites.size());
        _dragSprites.append(rackSprite);
    }
}

void TileCanvasScript::DragMove(TileSprite* sprite, QPointF delta)
{
    // Takes the full movement even when the tile ignores the vertical part, since the test below
    // needs the finger's place and not the tile's.
    _dragPointer += delta;
    double dx = delta.x() / _canvasScaleFactor;
    double dy = 0;
    // Only in the lower half of the screen does the tile follow the finger up and down.
    if (_dragPointer.y() > Stage::Height() / 2)
        dy = delta.y() / _canvasScaleFactor;
    sprite->setPosition(sprite->position() + QPointF(dx, dy));
    FollowRackZone(sprite);
}

void TileCanvasScript::FollowRackZone(TileSprite* sprite)
{
    if (!_rackZone || !sprite->tileData())
        return;
    const QRectF zone = _rackZone->mapRectToItem(this, QRectF(0, 0, _rackZone->width(), _rackZone->height()));
    // The tile's centre decides, so merely overlapping the zone's edge is not enough.
    const bool inside = zone.contains(sprite->Position());
    if (inside == _draggedInRack)
        return;
    _draggedInRack = inside;
    TileData* tile = sprite->tileData();
    if (inside && tile->location() == TileData::Location::tray) {
        if (auto* controller = Controller::getInstance())
            controller->DragEnterRack(tile);
        // Comes after the controller call, so that the new order reflects what the controller did
        // to the model's rack.
        ResetDragSprites(sprite);
        sprite->_hasJustSwitchedStates = true;
    } else if (!inside && tile->location() == TileData::Location::rack) {
        if (auto* controller = Controller::getInstance())
            controller->DragExitRack(tile);
        ResetDragSprites(sprite);
        sprite->_hasJustSwitchedStates = true;
    }
}

void TileCanvasScript::TileDrag(TileSprite* sprite, QPointF /*delta*/, bool hasJustSwitchedStates)
{
    bool reordered = false;
    if (_dragTileIndex != -1) {
        const double p = sprite->Position().x();
        const QList<QPointF> layout = RackPositions(int(_dragSprites.size()));
        for (int i = 0; i < _dragSprites.size() && i < layout.size(); ++i) {
            // The tile takes the first place whose right border, half a gap past the centre, lies
            // beyond it. Centres at 100, 180 and 260 with a gap of 80 have borders at 140, 220 and
            // 300, so a tile at 150 gets index 1. Past the last border the order stays as it is.
            if (p < layout[i].x() + _gap / 2) {
                if (i != _dragTileIndex) {
                    // Removing before inserting makes i the final index in both directions: moving
                    // A from 0 to 2 in A B C gives B C, then B C A.
                    _dragSprites.removeAt(_dragTileIndex);
                    _dragSprites.insert(i, sprite);
                    _dragTileIndex = i;
                    TweenRackTilesToCorrectPosition(sprite);
                    reordered = true;
                }
                break;
            }
        }
    }
    // After a switch between tray and rack the others have to make room or close up, even if the
    // order did not change, as when a tile enters at the end.
    if (!reordered && hasJustSwitchedStates)
        TweenRackTilesToCorrectPosition(sprite);
}

void TileCanvasScript::TweenRackTilesToCorrectPosition(TileSprite* dragged)
{
    const QList<QPointF> layout = RackPositions(int(_model->GetRackTiles().size()));
    int number = 0;
    for (const auto& sprite : _dragSprites) {
        if (!sprite || !sprite->isVisible())
            continue;
        // The dragged sprite uses up a number but is not moved, which leaves a hole for it. If it
        // is the second of three, the others go to places 0 and 2. Hidden sprites use up no
        // number.
        const int mine = number++;
        if (sprite == dragged || mine >= layout.size())
            continue;
        Tween::CompleteAll(sprite.data());
        // Only x is tweened, and half the width turns the centre into the item's left edge.
        Tween::MoveX(sprite, layout[mine].x() - sprite->width() / 2, RelayTime).Ease(Springy());
    }
}

void TileCanvasScript::TileEndDrag(TileSprite* sprite)
{
    sprite->SetLifted(false);
    TileData* tile = sprite->tileData();
    if (!tile)
        return;
    QPointF target;
    double scale = _rackTileScale;
    double rotation = _rackTileRotation;
    if (tile->location() == TileData::Location::rack && _dragTileIndex >= 0) {
        // The target follows the drag order and not the tile's rackPos, because the controller
        // gets the new order only when the drop has landed.
        target = RackPositions(int(_dragSprites.size())).value(_dragTileIndex);
        AudioManager::Play("AddToRack");
    } else {
        const int pos = tile->trayPos();
        target = _trayTileStartingPositions.value(pos);
        scale = _trayTileScales.value(pos, 1);
        rotation = _trayTileRotations.value(pos, 0);
        AudioManager::Play("RemoveFromRack");
    }
    const float d = LayoutUtil::GetDuration(sprite->Position(), target, _animToFromRackSpeed);
    QPointer<TileSprite> dropped = sprite;
    // The sprite and the canvas are guarded separately, so that the drop is still reported if only
    // the sprite is gone when the callback runs.
    QPointer<TileCanvasScript> self = this;
    MoveCentre(sprite, target, d).OnComplete([dropped, self] {
        if (dropped)
            dropped->setZ(0);
        if (self)
            self->PingToPositionComplete();
    });
    Tween::Scale(sprite, scale, d);
    Tween::Rotate(sprite, rotation, d);
}

// Gives the rack's tiles from left to right as the drag left them, without sprites that are gone
// or have no data. A tile dropped on the tray is not among them.
QList<TileData*> TileCanvasScript::DragTileData() const
{
    QList<TileData*> order;
    for (const auto& sprite : _dragSprites)
        if (sprite && sprite->tileData())
            order.append(sprite->tileData());
    return order;
}

void TileCanvasScript::PingToPositionComplete()
{
    const QList<TileData*> order = DragTileData();
    // Cleared before the controller is called, so that code run from there no longer finds a drag
    // in progress.
    _draggedSprite = nullptr;
    if (auto* controller = Controller::getInstance())
        controller->DragComplete(order);
}

} // namespace MatchMain
