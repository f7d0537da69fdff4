#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "foundation/ui/widgets/MultiTextTitle.h"
#include "match/screens/card/AnimParams.h"
#include "match/screens/card/LettaroMeterScript.h"
#include "shell/hints/ToolTip.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlIncubator>
#include <QQmlListProperty>

#include <memory>
#include <vector>

class ScoreLineData;
class TileSprite;

namespace MatchMain {

class Controller;
class ScoreLineSprite;

/// The score-card layer of the match scene: both players' cards side by side on a sliding root, their rows and
/// previews, the tiles that fly onto them, the turn timer, the gem counter, the board's logo, title and tooltip,
/// and the two meters beside the card. One at a time.
class ScoreCardCanvasScript : public Node {
    Q_OBJECT
    Q_PROPERTY(QQmlComponent* animTileLandSource MEMBER _animTileLandSource REQUIRED)
    /// The template of the opponent's all-rows bonus banner.
    Q_PROPERTY(QString opponentLettaroBonusSource MEMBER _opponentLettaroBonusSource)
    Q_PROPERTY(QQuickItem* movementRootTransform MEMBER _movementRootTransform REQUIRED)
    Q_PROPERTY(QQuickItem* roundNumText MEMBER _roundNumText REQUIRED)
    Q_PROPERTY(QQuickItem* diamondsText MEMBER _diamondsText REQUIRED)
    Q_PROPERTY(QQuickItem* dicaroValueTooltip MEMBER _dicaroValueTooltip REQUIRED)
    Q_PROPERTY(MultiTextTitle* layoutTitle MEMBER _layoutTitle REQUIRED)
    Q_PROPERTY(QQuickItem* layoutLogo MEMBER _layoutLogo REQUIRED)
    Q_PROPERTY(ToolTip* layoutTooltip MEMBER _layoutTooltip REQUIRED)
    Q_PROPERTY(QQuickItem* opponentAvatar MEMBER _opponentAvatar REQUIRED)
    Q_PROPERTY(QQuickItem* opponentHide MEMBER _opponentHide REQUIRED)
    Q_PROPERTY(QQuickItem* opponentCard MEMBER _opponentCard REQUIRED)
    Q_PROPERTY(QQuickItem* dicaroInfo MEMBER _dicaroInfo REQUIRED)
    Q_PROPERTY(QQuickItem* mask MEMBER _mask REQUIRED)
    Q_PROPERTY(QQuickItem* scaler MEMBER _scaler REQUIRED)
    /// The rows of each card are the ScoreLineSprite children of these, top to bottom.
    Q_PROPERTY(QQuickItem* scoreLines1 MEMBER _scoreLinesRoot1 REQUIRED)
    Q_PROPERTY(QQuickItem* scoreLines2 MEMBER _scoreLinesRoot2 REQUIRED)
    /// A row, which the card makes five times into each of those, as its own piece of work: a card made ahead is made a
    /// row at a time, and the card owns its rows as a row written out in the template would be owned.
    Q_PROPERTY(QQmlComponent* rowSource MEMBER _rowSource REQUIRED)
    /// The local card's rows, top to bottom; it changes once, when the last is made.
    Q_PROPERTY(QList<QQuickItem*> ourRows READ ourRows NOTIFY ourRowsChanged)
    Q_PROPERTY(QQmlListProperty<MatchMain::AnimParams> ourAnimParams READ ourAnimParams)
    Q_PROPERTY(QQmlListProperty<MatchMain::AnimParams> theirAnimParams READ theirAnimParams)
    Q_PROPERTY(QQuickItem* timerImage MEMBER _timerImage REQUIRED)
    Q_PROPERTY(QQuickItem* timerParent MEMBER _timerParent REQUIRED)
    Q_PROPERTY(QQuickItem* timerText MEMBER _timerText REQUIRED)
    /// The clip of this template that flashes the bar when time runs low.
    Q_PROPERTY(QString timerFlashAnimClip MEMBER _timerFlashAnimClip)
    Q_PROPERTY(QColor timerStandardColour MEMBER _timerStandardColour)
    /// The burst of gems; the clip "GemBurst" plays it.
    Q_PROPERTY(QQuickItem* gemParticles MEMBER _gemParticles)
    Q_PROPERTY(LettaroMeterScript* lettaroMeter MEMBER _lettaroMeter REQUIRED)
    /// How far right of the local card the opponent's lies, a screen's width; the root moves by as much.
    Q_PROPERTY(double cardSpacing READ cardSpacing NOTIFY cardSpacingChanged)
    /// The scaler's scale, which the card is drawn at: known as the card is made, so that it is laid out once.
    Q_PROPERTY(double cardScale READ cardScale NOTIFY cardScaleChanged)
    /// The scale the card is drawn at: the scaler's is for a screen as tall as ours and only as wide as its aspect,
    /// which shrinks the card on taller phones to keep it inside their narrower width. The stage is as wide at every
    /// height, so the card is drawn at that scale brought back to the stage's width, and no wider than it holds.
    Q_PROPERTY(double drawnScale READ drawnScale NOTIFY cardScaleChanged)
    /// The board's rows and the squares of its longest one, which the card's layout fits itself to.
    Q_PROPERTY(int boardRows READ boardRows NOTIFY boardChanged)
    Q_PROPERTY(int longestBoardRow READ longestBoardRow NOTIFY boardChanged)
    Q_PROPERTY(bool dragging READ dragging NOTIFY draggingChanged)
    Q_PROPERTY(bool isLeft READ isLeft NOTIFY isLeftChanged)

public:
    ScoreCardCanvasScript();
    ~ScoreCardCanvasScript() override;
    static ScoreCardCanvasScript* getInstance();

    // Rows, previews and flights.
    void BeginNewMatch();
    void UpdateScoreLines();
    void ShowHintEffect(const ScoreLineData& hintScoreLine);
    float AnimateOurTilesToScoreCard(const QList<QPointer<TileSprite>>& animSprites, ScoreLineData* scoreLine);
    float AnimateOpponentTilesToScoreCard(const QList<QPointer<TileSprite>>& animSprites, ScoreLineData* scoreLine);
    void PlaceTilesOnScoreCard(int playerNum, const QList<QPointer<TileSprite>>& animSprites, ScoreLineData* scoreLine);
    void ShowOpponentLettaroBonus();
    void AbortAnimations();
    Q_INVOKABLE void DisableMask();
    float AnimateTiles(const QList<QPointer<TileSprite>>& animSprites, ScoreLineSprite* scoreLineSprite,
                       const AnimParams& animParams, bool IsMe);

    // The view, the timer and the gems.
    void SetView(bool watchMe, bool isSlow);
    void TogglePosition(bool isSlow, bool skipAnim);
    void ResetView();
    void BeginNewRound();
    void UpdateRoundNumText();
    void UpdateDiamondsText(long amount);
    void HideGameBoardTooltip();
    Q_INVOKABLE void ShowGameBoardTooltip();
    Q_INVOKABLE void ShowDicaroPopup();
    /// The gem counter's tap: the shop, to buy more.
    Q_INVOKABLE void AddGemsClicked();
    Q_INVOKABLE void ShowHideLayoutBranding(bool isVisible);
    void UpdateTimer(float deltaTime);
    void CompletedCurrencyUpdate(long amount);

    /// The card area's swipe.
    Q_INVOKABLE void BeginDrag();
    /// `dx` is how far the finger has moved sideways since the press.
    Q_INVOKABLE void Drag(double dx);
    Q_INVOKABLE void EndDrag();

    bool dragging() const { return _isDragging; }
    double cardSpacing() const { return _cardSpacing; }
    QList<QQuickItem*> ourRows() const;
    /// Puts a row that was just made into its card's column, in its place.
    void PlaceRow(QQuickItem* row, QQuickItem* column, int index);
    /// Shows a row that was just made as the board's row at its index starts a match, so that the match's first
    /// frame sets none of its squares again.
    void ShowRowUnplayed(ScoreLineSprite* row, int index);
    double cardScale() const { return _cardScale; }
    double drawnScale() const { return _drawnScale; }
    int boardRows() const { return _boardRows; }
    int longestBoardRow() const { return _longestBoardRow; }
    bool isLeft() const { return _isLeft; }
    const QList<QPointer<ScoreLineSprite>>& scoreLineSprites(int playerNum) const
    {
        return playerNum == 1 ? _scoreLineSprites1 : _scoreLineSprites2;
    }
    ScoreLineSprite* FindScoreLineSprite(const ScoreLineData* scoreLine) const;
    const QList<QPointer<TileSprite>>& scoreCardTileSprites() const { return _scoreCardTileSprites; }
    /// The square that a played tile lies on, or none while it is on its way there.
    QQuickItem* SquareOf(const TileSprite* tile) const { return _squareOf.value(tile); }
    double currentGemAmount() const { return _currentGemAmount; }
    QString DiamondsTextShown() const;

    QQmlListProperty<AnimParams> ourAnimParams() { return {this, &_ourAnimParams}; }
    QQmlListProperty<AnimParams> theirAnimParams() { return {this, &_theirAnimParams}; }

signals:
    void cardSpacingChanged();
    void ourRowsChanged();
    void cardScaleChanged();
    void boardChanged();
    void draggingChanged();
    void isLeftChanged();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void componentComplete() override;

private:
    /// The board's logo, title and tooltip; the daily challenge shows its round instead.
    void ShowBoard();
    /// Starts making both cards' rows; at once when the card itself is made at once.
    void MakeRows();
    /// The card's scale for the stage's shape.
    void FitToStage();
    /// Takes the board's shape from the match's configuration.
    void FitToBoard();
    /// Lays every played tile on its square again, as the card is now: after the window's size changed, the
    /// squares stand elsewhere and at another size.
    void PlaceLandedTiles();
    /// What a window's size change does to the card: its scale, then its played tiles, at once and once the
    /// card's layout has followed.
    void FollowStage();
    void ShowLayoutTimer(bool shown);
    const AnimParams& ParamsFor(const QList<AnimParams*>& params, int row) const;
    void SetDiamondsText(long amount);

    QPointer<QQmlComponent> _animTileLandSource;
    QString _opponentLettaroBonusSource = "OpponentBonus";
    QPointer<QQuickItem> _movementRootTransform;
    double _cardSpacing = 750;
    double _drawnScale = 1.15;
    int _boardRows = 5;
    int _longestBoardRow = 7;
    double _cardScale = 1;
    QPointer<QQuickItem> _roundNumText;
    QPointer<QQuickItem> _diamondsText;
    QPointer<QQuickItem> _dicaroValueTooltip;
    QPointer<MultiTextTitle> _layoutTitle;
    QPointer<QQuickItem> _layoutLogo;
    QPointer<ToolTip> _layoutTooltip;
    QPointer<QQuickItem> _opponentAvatar;
    QPointer<QQuickItem> _opponentHide;
    QPointer<QQuickItem> _opponentCard;
    QPointer<QQuickItem> _dicaroInfo;
    QPointer<QQuickItem> _mask;
    QPointer<QQuickItem> _scaler;
    QPointer<QQuickItem> _scoreLinesRoot1;
    QPointer<QQuickItem> _scoreLinesRoot2;
    QPointer<QQmlComponent> _rowSource;
    std::vector<std::unique_ptr<QQmlIncubator>> _rowsMade;
    QList<QPointer<ScoreLineSprite>> _scoreLineSprites1;
    QList<QPointer<ScoreLineSprite>> _scoreLineSprites2;
    QList<AnimParams*> _ourAnimParams;
    QList<AnimParams*> _theirAnimParams;
    QPointer<QQuickItem> _timerImage;
    QPointer<QQuickItem> _timerParent;
    QPointer<QQuickItem> _timerText;
    QPointer<QQuickItem> _gemParticles;
    QString _timerFlashAnimClip = "TimerFlash";
    QColor _timerStandardColour = QColor("#3FB950");
    QPointer<LettaroMeterScript> _lettaroMeter;
    bool _playingAnim = false;
    bool _roundTimer = false;
    bool _gameTimer = false;
    QList<QPointer<TileSprite>> _scoreCardTileSprites;
    /// The square under each tile that has landed on the card.
    QHash<const TileSprite*, QPointer<QQuickItem>> _squareOf;
    RoutineHandle _placingAgain;
    QList<QPointer<QQuickItem>> _landEffects;
    QList<RoutineHandle> _flights;
    bool _isDragging = false;
    bool _dragHandled = false;
    bool _isLeft = true;
    double _currentGemAmount = 0;
    Tween _gemCounterTweener;
    bool _completedCurrencyUpdate = true;
    bool _firstTimeCurrencyUpdate = true;
    double _shownGemAmount = 0;
};

} // namespace MatchMain
