#pragma once

#include "engine/scene/Node.h"
#include "game/rules/TileData.h"
#include "game/rules/TileType.h"

#include <QColor>

class PointerArea;

namespace MatchMain {
class Controller;
class Model;
class TileCanvasScript;
} // namespace MatchMain

/// One letter tile on the match screen: its letter and value on the player's tile back. A tap moves it between
/// the tray and the rack, a drag carries it; both are reported to the tile layer, which asks the controller.
class TileSprite : public Node {
    Q_OBJECT
    /// The press area over the whole tile.
    Q_PROPERTY(QQuickItem* pointer READ Pointer WRITE SetPointer REQUIRED)
    Q_PROPERTY(QString letter READ Letter NOTIFY textChanged)
    /// Empty for a value of 0 or less.
    Q_PROPERTY(QString valueText READ ValueText NOTIFY textChanged)
    Q_PROPERTY(QColor letterColor READ LetterColor NOTIFY backChanged)
    Q_PROPERTY(QColor valueColor READ ValueColor NOTIFY backChanged)
    /// The tile design's picture behind the letter; empty for the plain tile.
    Q_PROPERTY(QString backPicture READ BackPicture NOTIFY backChanged)
    /// The colour of the bonus square under it.
    Q_PROPERTY(QColor multiplierColor READ MultiplierColor NOTIFY multiplierChanged)
    Q_PROPERTY(bool multiplierShown READ MultiplierShown NOTIFY multiplierChanged)
    /// Lifted above the finger while dragged.
    Q_PROPERTY(bool lifted READ IsDragging NOTIFY draggingChanged)
    /// Tiles on the score card are clipped by its view.
    Q_PROPERTY(bool masked READ IsMasked NOTIFY maskedChanged)
    /// Grows by one each time the hint effect restarts.
    Q_PROPERTY(int hintRun READ HintRun NOTIFY hintRunChanged)

public:
    explicit TileSprite(QQuickItem* parent = nullptr);

    TileData* tileData() const { return _tileData; }
    /// Binds the tile and shows its texts.
    void SetTileData(TileData* tileData);
    void UpdateText();
    /// The look of the tile back that the tile names.
    void SetRenderer();
    void SwitchShader(bool masked);
    void ShowMultiplierIndicator(TileType bonusType);
    void ShowHintEffect();
    /// It takes no more touches.
    void DisableRaycastTargets();
    /// The end of the dissolve.
    Q_INVOKABLE void DestroyAfterDisintegrate();

    /// The letter's place, for the score card.
    QQuickItem* letterTextTransform() const;

    QString Letter() const;
    QString ValueText() const;
    QColor LetterColor() const { return _letterColor; }
    QColor ValueColor() const { return _valueColor; }
    QString BackPicture() const { return _backPicture; }
    QColor MultiplierColor() const { return _multiplierColor; }
    bool MultiplierShown() const { return _multiplierShown; }
    bool IsDragging() const { return _isDragging; }
    bool IsMasked() const { return _masked; }
    int HintRun() const { return _hintRun; }
    QQuickItem* Pointer() const;
    void SetPointer(QQuickItem* pointer);

    /// The centre, in the parent's space.
    QPointF Position() const;
    void SetPosition(QPointF centre);
    /// Stands above the finger while dragged; a drop sets it back.
    void SetLifted(bool lifted);

signals:
    void textChanged();
    void backChanged();
    void multiplierChanged();
    void draggingChanged();
    void maskedChanged();
    void hintRunChanged();

protected:
    void OnStart() override;
    void OnKeyFrame(const QString& event) override;

private:
    friend class MatchMain::TileCanvasScript;
    void OnPointerUp();
    void OnBeginDrag(QPointF position);
    void OnDrag(QPointF delta);
    void OnEndDrag();

    MatchMain::Model* _model = nullptr;
    QPointer<MatchMain::TileCanvasScript> _tileCanvasScript;
    QPointer<PointerArea> _pointer;
    TileData* _tileData = nullptr;
    bool _isDragging = false;
    bool _hasJustSwitchedStates = false;
    bool _masked = false;
    bool _multiplierShown = false;
    int _hintRun = 0;
    QColor _letterColor;
    QColor _valueColor;
    QColor _multiplierColor;
    QString _backPicture;
};
