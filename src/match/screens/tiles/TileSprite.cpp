/*
 * Turns touches on one letter tile into calls on the tile layer, and the tile's data into the
 * texts, colours and picture that a template can bind to. The pointer's signals arrive at four
 * private handlers, which check the tile's data and the model's lock state before a tap or a drag
 * is accepted. A drag runs begin, move, end with _isDragging as its gate, so moves and ends
 * without an accepted begin are dropped. Members are changed before their signals go out, so that
 * bindings read the new values.
 */
#include "match/screens/tiles/TileSprite.h"

#include "economy/rewards/ProgressionRewardContainers.h"
#include "economy/rewards/RewardUtil.h"
#include "engine/input/PointerArea.h"
#include "engine/scene/QmlType.h"
#include "game/rules/MatchModel.h"
#include "match/screens/tiles/TileCanvasScript.h"

QML_TYPE(TileSprite)

namespace {

const QString ClassicBack = "tiles/classic";

QColor ColourOr(const QString& name, const QColor& fallback)
{
    // An empty or unreadable name makes an invalid QColor, and the fallback is taken then.
    const QColor colour(name);
    return colour.isValid() ? colour : fallback;
}

} // namespace

TileSprite::TileSprite(QQuickItem* parent) : Node(parent), _letterColor("#3A2E1E"), _valueColor("#3A2E1E")
{
    _model = &MatchMain::Model::getInstance();
    _tileCanvasScript = MatchMain::TileCanvasScript::getInstance();
}

QQuickItem* TileSprite::Pointer() const
{
    return _pointer;
}

void TileSprite::SetPointer(QQuickItem* pointer)
{
    _pointer = qobject_cast<PointerArea*>(pointer);
    if (_pointer) {
        connect(_pointer, &PointerArea::tapped, this, [this] { OnPointerUp(); });
        connect(_pointer, &PointerArea::dragBegan, this, [this](QPointF position) { OnBeginDrag(position); });
        connect(_pointer, &PointerArea::dragMoved, this, [this](QPointF delta) { OnDrag(delta); });
        connect(_pointer, &PointerArea::dragEnded, this, [this] { OnEndDrag(); });
        // A canceled press ends a running drag as a release does; otherwise the tile would stay
        // lifted.
        connect(_pointer, &PointerArea::canceled, this, [this] {
            if (_isDragging)
                OnEndDrag();
        });
    }
}

void TileSprite::OnStart()
{
    _model = &MatchMain::Model::getInstance();
    // The constructor's lookup may have found no layer, so it is asked for once more.
    if (!_tileCanvasScript)
        _tileCanvasScript = MatchMain::TileCanvasScript::getInstance();
}

void TileSprite::SetTileData(TileData* tileData)
{
    _tileData = tileData;
    UpdateText();
}

QString TileSprite::Letter() const
{
    return _tileData ? _tileData->letter().toUpper() : QString();
}

QString TileSprite::ValueText() const
{
    if (!_tileData || _tileData->pointsValue() <= 0)
        return {};
    return QString::number(_tileData->pointsValue());
}

void TileSprite::UpdateText()
{
    if (_tileData) {
        const auto tile = Economy::RewardUtil::GetUnlockable(_tileData->TileUnlockable());
        if (tile) {
            _letterColor = ColourOr(tile->TilebackTextColor, QColor("#3A2E1E"));
            // Falls back to the letter colour chosen just above, so a design that names only that
            // one gets both texts in it.
            _valueColor = ColourOr(tile->TilebackNumberColor, _letterColor);
        }
    }
    // The two colours notify through backChanged and the texts through textChanged, so a new tile
    // needs both signals.
    emit textChanged();
    emit backChanged();
}

void TileSprite::SetRenderer()
{
    _backPicture.clear();
    if (_tileData) {
        const auto tile = Economy::RewardUtil::GetUnlockable(_tileData->TileUnlockable());
        if (tile && tile->TilebackMaterial != ClassicBack)
            _backPicture = tile->TilebackMaterial;
    }
    emit backChanged();
}

void TileSprite::SwitchShader(bool masked)
{
    if (_masked == masked)
        return;
    _masked = masked;
    emit maskedChanged();
}

void TileSprite::ShowMultiplierIndicator(TileType bonusType)
{
    switch (bonusType) {
    case TileType::NB:
        // Returns before the flag and the signal: the indicator stays as it was.
        return;
    case TileType::DL:
        _multiplierColor = QColor("#FF79BC");
        break;
    case TileType::TL:
        _multiplierColor = QColor("#99CE0E");
        break;
    case TileType::DW:
        _multiplierColor = QColor("#00C0FF");
        break;
    case TileType::TW:
        _multiplierColor = QColor("#ED233B");
        break;
    }
    _multiplierShown = true;
    emit multiplierChanged();
}

void TileSprite::ShowHintEffect()
{
    // Off and on again restarts the effect.
    ++_hintRun;
    emit hintRunChanged();
}

void TileSprite::DisableRaycastTargets()
{
    if (_pointer)
        _pointer->setEnabled(false);
}

void TileSprite::DestroyAfterDisintegrate()
{
    Destroy(this);
}

void TileSprite::OnKeyFrame(const QString& event)
{
    if (event == "DestroyAfterDisintegrate")
        DestroyAfterDisintegrate();
}

QQuickItem* TileSprite::letterTextTransform() const
{
    return findChild<QQuickItem*>("letterText");
}

QPointF TileSprite::Position() const
{
    // A tile 80 wide and 100 high at (20, 30) has its centre at (60, 80); SetPosition does the
    // reverse.
    return QPointF(x() + width() / 2, y() + height() / 2);
}

void TileSprite::SetPosition(QPointF centre)
{
    setPosition(centre - QPointF(width() / 2, height() / 2));
}

// Shares its flag with the drag handlers: lowering the tile in mid-drag makes them ignore the
// moves and the end that follow.
void TileSprite::SetLifted(bool lifted)
{
    if (_isDragging == lifted)
        return;
    _isDragging = lifted;
    emit draggingChanged();
}

void TileSprite::OnPointerUp()
{
    // A tap is refused only in the locked state, while a drag needs exactly the unlocked one.
    if (!_model || !_tileData || _isDragging || _model->lockState == MatchMain::Model::LockState::locked)
        return;
    if (_tileCanvasScript)
        _tileCanvasScript->TileTapped(this);
}

void TileSprite::OnBeginDrag(QPointF position)
{
    if (!_model || !_tileData || !_tileCanvasScript || _model->lockState != MatchMain::Model::LockState::unlocked)
        return;
    const auto location = _tileData->location();
    if (location != TileData::Location::tray && location != TileData::Location::rack)
        return;
    // The layer hears of a tray tile first, while the tile's location is still the tray and it
    // does not yet count as dragged.
    if (location == TileData::Location::tray)
        _tileCanvasScript->TrayTileBeginDrag(this);
    _isDragging = true;
    _hasJustSwitchedStates = false;
    emit draggingChanged();
    _tileCanvasScript->TileBeginDrag(this, position);
}

void TileSprite::OnDrag(QPointF delta)
{
    if (!_isDragging || !_tileCanvasScript)
        return;
    // The tile is moved first, so TileDrag sees it at its new place. The flag is then cleared, so
    // that one switch is reported once.
    _tileCanvasScript->DragMove(this, delta);
    _tileCanvasScript->TileDrag(this, delta, _hasJustSwitchedStates);
    _hasJustSwitchedStates = false;
}

void TileSprite::OnEndDrag()
{
    if (!_isDragging)
        return;
    // The layer is told while the tile still counts as dragged; bindings hear of the drop
    // afterwards.
    if (_tileCanvasScript)
        _tileCanvasScript->TileEndDrag(this);
    _isDragging = false;
    emit draggingChanged();
}
