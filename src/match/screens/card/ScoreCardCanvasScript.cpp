/*
 * Builds both score cards, binds their rows to the match's lines and flies played tiles onto the
 * squares. componentComplete starts making the rows, OnCreate finishes and gathers them, and
 * BeginNewMatch ties them to the model's line data, which the flights then look rows up by. A tile
 * is listed as soon as it is launched, but gets its entry in the tile-to-square map when it lands.
 * Window resizes use that map to lay landed tiles again, and AbortAnimations uses the list to tell
 * settled tiles from flying ones.
 */
#include "match/screens/card/ScoreCardCanvasScript.h"

#include "engine/core/Texts.h"
#include "engine/scene/Items.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/SceneInstance.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "events/runtime/EventController.h"
#include "game/modes/records/StandardEventConfiguration.h"
#include "game/modes/util/EventUtil.h"
#include "game/rules/MatchConfiguration.h"
#include "game/rules/MatchModel.h"
#include "match/scene/Controller.h"
#include "match/screens/card/ScoreLineSprite.h"
#include "match/screens/overlays/OpponentBonusScript.h"
#include "match/screens/tiles/TileSprite.h"
#include "shell/model/Model.h"
#include "shell/sound/AudioManager.h"

QML_TYPE(MatchMain::ScoreCardCanvasScript, "MatchScoreCardCanvas")
QML_TYPE(MatchMain::AnimParams, "MatchAnimParams")

namespace MatchMain {

namespace {

SceneInstance<ScoreCardCanvasScript> instance;

// Depths on the card: a larger z draws in front. Tiles in flight are in front of everything on the card, the
// landing effects in front of them, and tiles that have settled stay in front of the squares they cover.
constexpr double FlightZ = 200;
constexpr double LandEffectZ = 260;
constexpr double SettledZ = 40;
// A settled tile is 86% as wide as its square.
constexpr double LandedScale = 0.86;

// Takes direct children in their stacking order, which PlaceRow keeps equal to row order. A row's
// position in this list decides which score line it gets.
QList<QPointer<ScoreLineSprite>> RowsBelow(QQuickItem* root)
{
    QList<QPointer<ScoreLineSprite>> rows;
    for (QQuickItem* child : root->childItems())
        if (auto* row = qobject_cast<ScoreLineSprite*>(child))
            rows.append(row);
    return rows;
}

/// Makes one row of a card into its column, owned by the column as a row written out in the template would be.
class RowIncubator : public QQmlIncubator {
public:
    // AsynchronousIfNested makes the row bit by bit when the card itself is being incubated, and
    // at once otherwise.
    RowIncubator(ScoreCardCanvasScript* card, QQuickItem* column, QString name, int index)
        : QQmlIncubator(AsynchronousIfNested), _card(card), _column(column), _name(std::move(name)), _index(index)
    {
    }

protected:
    // Runs before the row's bindings are first evaluated, so they already see its index and its
    // parent. Placing the row later would have it laid out twice.
    void setInitialState(QObject* object) override
    {
        auto* row = qobject_cast<QQuickItem*>(object);
        if (!row || !_column || !_card)
            return;
        row->setObjectName(_name);
        _card->PlaceRow(row, _column, _index);
    }

    // Waits for Ready because the row's own squares must exist before the board's row can be shown
    // on them.
    void statusChanged(Status status) override
    {
        if (auto* row = qobject_cast<ScoreLineSprite*>(object()); row && status == Ready && _card)
            _card->ShowRowUnplayed(row, _index);
    }

private:
    // Guarded pointers, because the card or the column can go away while a row is still being
    // made.
    QPointer<ScoreCardCanvasScript> _card;
    QPointer<QQuickItem> _column;
    QString _name;
    int _index;
};

MatchConfiguration* Config()
{
    return Global::Model::getInstance().currentMatchConfig().get();
}

// Also false when no match is configured.
bool IsDailyChallenge()
{
    const MatchConfiguration* config = Config();
    return config && config->GameType() == EventGameType::DailyChallenge;
}

/// The board display of the current mode: by the mode when it is a standard event or one of its kinds.
const PvpBoardDisplayObject& BoardDisplay()
{
    // Stays empty for an event that is not a standard one, and for no event at all, since the cast
    // of a null pointer is null. The event controller must exist by now, which is why
    // componentComplete tests for it before showing the board.
    std::optional<BoardModeFacts> facts;
    const auto config = Global::Model::getInstance().CurrentEventConfig();
    if (const auto* standard = dynamic_cast<const StandardEventConfiguration*>(config.get()))
        facts = BoardModeFacts{standard->EventTagline, EventUtil::GetEventType(*standard) == MVEventType::Totaliser};
    return EventController::Instance()->PvpBoardDisplaySettings().GetBoardDisplayObjectFromEventConfig(facts);
}

/// Where a tile lies on a square: its middle, a unit below the square's, in the root's units. The card's columns
/// place their rows only as the frame is drawn, after a new match bound them or the card's scale moved them, so
/// they are laid out here first, as that frame will.
QPointF LandingPoint(QQuickItem* square, QQuickItem* root)
{
    // The outermost item comes first, because a parent's layout places its children: polishing a
    // square before its column would map it from a stale position.
    QList<QQuickItem*> ancestors;
    for (QQuickItem* item = square; item; item = item->parentItem())
        ancestors.prepend(item);
    for (QQuickItem* item : std::as_const(ancestors))
        item->ensurePolished();
    return square->mapToItem(root, QPointF(square->width() / 2, square->height() / 2)) + QPointF(0, 1);
}

/// The scale that makes a tile of the root a little smaller than the square it lands on.
double LandingScale(const QQuickItem* tile, QQuickItem* square, QQuickItem* root)
{
    // Mapping the width takes in the scales between the square and the root. A square 90 wide
    // there and a tile 120 wide give 0.86 * 90 / 120 = 0.645. A tile with no width yet gets the
    // plain 0.86 instead of a division by zero.
    const double squareWidth = square->mapRectToItem(root, QRectF(0, 0, square->width(), 0)).width();
    return tile->width() > 0 ? LandedScale * squareWidth / tile->width() : LandedScale;
}

} // namespace

ScoreCardCanvasScript::ScoreCardCanvasScript()
{
    instance.Add(this);
    // Before the template's bindings read it; a card made ahead is then shown as it was made.
    FitToStage();
}

ScoreCardCanvasScript::~ScoreCardCanvasScript()
{
    // A card dropped while it is made ahead takes its unfinished rows with it.
    for (const auto& made : _rowsMade)
        if (made->isLoading())
            made->clear();
}

ScoreCardCanvasScript* ScoreCardCanvasScript::getInstance()
{
    return instance.Get();
}

void ScoreCardCanvasScript::OnCreate()
{
    // RowsBelow can find just the rows that are already placed, so those still loading are
    // finished here first.
    for (const auto& made : _rowsMade)
        if (made->isLoading())
            made->forceCompletion();
    // Dropping a finished incubator does not delete its row, which belongs to its column.
    _rowsMade.clear();
    _scoreLineSprites1 = RowsBelow(_scoreLinesRoot1);
    _scoreLineSprites2 = RowsBelow(_scoreLinesRoot2);
    _roundNumText->setProperty("text", QString());
    _dicaroValueTooltip->setProperty("text", QString());
    FitToStage();
    // Also when the window's size changes.
    connect(Stage::Root(), &QQuickItem::heightChanged, this, &ScoreCardCanvasScript::FollowStage);
    connect(Stage::Root(), &QQuickItem::widthChanged, this, &ScoreCardCanvasScript::FollowStage);
    // The signal is sent just when the width differs from the value held before, so bindings on
    // the spacing do not run again for nothing.
    if (std::exchange(_cardSpacing, Stage::Width) != Stage::Width)
        emit cardSpacingChanged();
    // One card spacing left of home, so this must follow the update of the spacing: a home of 300
    // and a spacing of 750 give -450.
    _lettaroMeter->setProperty("awayX", _lettaroMeter->property("homeX").toDouble() - _cardSpacing);
}

// Works out the layout scale and the drawn scale together. At 9:16 both reach the cap of 1.15. At
// 3:4 the first is still 1.15, but the drawn one is 1.15 * 0.5625 / 0.75 = 0.8625. At 9:19.5 the
// first is about 1.003, while the drawn one would be about 1.22 and is capped at 1.15.
void ScoreCardCanvasScript::FitToStage()
{
    // Taller screens get a smaller card: 1.15 on most phones, about 1 on a 9:19.5 screen.
    const double aspect = Stage::Width / Stage::Height();
    const double scale = std::min((aspect - 0.46) * 2 + 1, 1.15);
    // A 9:16 screen is as wide as the stage: its height over the stage's width is 1 / 0.5625.
    const double drawn = std::min(scale * 0.5625 / aspect, 1.15);
    if (scale == _cardScale && drawn == _drawnScale)
        return;
    _cardScale = scale;
    _drawnScale = drawn;
    emit cardScaleChanged();
}

// Without a configuration, or with an empty board, the last known shape stays, at first five rows
// of up to seven squares. Rows of 3, 5 and 7 squares give 3 rows and a longest of 7.
void ScoreCardCanvasScript::FitToBoard()
{
    const MatchConfiguration* config = Config();
    if (!config || config->BoardRows().isEmpty())
        return;
    int longest = 0;
    for (const BoardRow& row : config->BoardRows())
        longest = std::max(longest, row.Length());
    const int rows = int(config->BoardRows().size());
    if (rows == _boardRows && longest == _longestBoardRow)
        return;
    _boardRows = rows;
    _longestBoardRow = longest;
    emit boardChanged();
}

void ScoreCardCanvasScript::FollowStage()
{
    FitToStage();
    PlaceLandedTiles();
    // A resize can signal both width and height. Stopping the earlier pass leaves one pending,
    // which runs after the latest change.
    _placingAgain.Stop();
    _placingAgain = After(0, [this] { PlaceLandedTiles(); });
}

void ScoreCardCanvasScript::PlaceLandedTiles()
{
    for (const auto& sprite : std::as_const(_scoreCardTileSprites)) {
        // A tile has no square here until it lands, and a tile that is being tweened is left to
        // its tween, which would overwrite a position set now.
        QQuickItem* square = sprite ? _squareOf.value(sprite.data()) : nullptr;
        if (!square || Tween::IsTweening(sprite.data()))
            continue;
        sprite->setScale(LandingScale(sprite, square, _movementRootTransform));
        SetCentre(sprite, LandingPoint(square, _movementRootTransform));
    }
}

void ScoreCardCanvasScript::OnDestroy()
{
    _gemCounterTweener.Kill();
}

void ScoreCardCanvasScript::BeginNewMatch()
{
    Model& model = Model::getInstance();
    FitToBoard();
    // Ties row i to line i and switches off rows past the last line: with four lines the fifth row
    // is hidden and leaves the list. The rows keep the address of their line, so the model's lists
    // must not be reallocated while the rows are bound.
    const auto bind = [](QList<QPointer<ScoreLineSprite>>& sprites, QList<ScoreLineData>& lines) {
        QList<QPointer<ScoreLineSprite>> kept;
        for (int i = 0; i < sprites.size(); ++i) {
            if (!sprites[i])
                continue;
            if (i < lines.size()) {
                sprites[i]->SetActive(true);
                sprites[i]->SetScoreLineData(&lines[i], i);
                kept.append(sprites[i]);
            } else {
                sprites[i]->SetActive(false);
            }
        }
        sprites = kept;
    };
    bind(_scoreLineSprites1, model.scoreLines1());
    bind(_scoreLineSprites2, model.scoreLines2());

    // The tutorials point at the local card's six- and seven-square rows by their points blocks.
    for (const auto& row : std::as_const(_scoreLineSprites1)) {
        // The line can be read untested here, since the binding above kept just the rows that were
        // given one.
        const int squares = row->scoreLine()->maxLetterCount();
        row->pointsBlock()->SetTag(squares == 6   ? "areaScoreboardScoreSix"
                                   : squares == 7 ? "areaScoreboardScoreSeven"
                                                  : QString());
    }

    // This forgets the tiles of the last match but does not destroy them.
    _scoreCardTileSprites.clear();
    _squareOf.clear();
    _dicaroValueTooltip->setProperty("text", QString("+%1").arg(model.dicareeBonus()));

    const bool daily = IsDailyChallenge();
    _dicaroInfo->setVisible(!daily);
    _layoutLogo->setVisible(!daily);
    _layoutTitle->setVisible(!daily);
    _layoutTooltip->setVisible(!daily);
    _roundNumText->setVisible(daily);

    const MatchConfiguration* config = Config();
    const bool noOpponent = config && config->OpponentType() == OpponentType::None;
    _opponentCard->setVisible(!noOpponent);
    _opponentHide->setVisible(noOpponent);

    ShowBoard();
    // Comes after the binding, because rows without a line are skipped.
    UpdateScoreLines();
}

void ScoreCardCanvasScript::componentComplete()
{
    Node::componentComplete();
    // The board's shape is set before the rows are made, so that they are laid out for it from the
    // start.
    FitToBoard();
    MakeRows();
    // The match is set up before its scene is made, so a card made ahead shows its board's logo and title as it
    // stands: they are laid out and drawn while the intro plays.
    if (Config() && EventController::Instance())
        ShowBoard();
}

void ScoreCardCanvasScript::MakeRows()
{
    if (!_rowSource)
        return;
    for (const auto& [column, prefix] :
         {std::pair{_scoreLinesRoot1, "Row"}, std::pair{_scoreLinesRoot2, "OpponentRow"}})
        for (int row = 0; row < 5; ++row) {
            // Names count from 1 and indices from 0: the first pass makes Row1 with index 0.
            auto made = std::make_unique<RowIncubator>(this, column, prefix + QString::number(row + 1), row);
            _rowSource->create(*made, _rowSource->creationContext());
            // Catches errors known at once, such as a template that does not compile.
            Require(!made->isError(), "A row of the score card cannot be made: see the template's errors");
            // The incubator has to outlive this call, since destroying it would abort a row still
            // being made.
            _rowsMade.push_back(std::move(made));
        }
}

void ScoreCardCanvasScript::PlaceRow(QQuickItem* row, QQuickItem* column, int index)
{
    // Made ahead, the rows may come in any order.
    row->setProperty("rowIndex", index);
    // The QObject parent owns the row, while the item parent set next places and draws it; neither
    // implies the other.
    row->setParent(column);
    row->setParentItem(column);
    // A new child goes last, so it is moved before the first sibling with a higher index. With
    // rows 0, 1 and 3 in place, row 2 arrives behind 3 and is put in front of it in the order.
    for (QQuickItem* other : column->childItems())
        if (other != row && other->property("rowIndex").toInt() > index) {
            row->stackBefore(other);
            break;
        }
    // The small card of the board's bubble is made once, when the local card stands whole.
    if (column == _scoreLinesRoot1 && column->childItems().size() == 5)
        emit ourRowsChanged();
}

void ScoreCardCanvasScript::ShowRowUnplayed(ScoreLineSprite* row, int index)
{
    // A row past the board's last one is left as the template made it.
    if (const MatchConfiguration* config = Config(); config && index < config->BoardRows().size())
        row->ShowUnplayed(config->BoardRows()[index]);
}

QList<QQuickItem*> ScoreCardCanvasScript::ourRows() const
{
    return _scoreLinesRoot1 ? _scoreLinesRoot1->childItems() : QList<QQuickItem*>();
}

void ScoreCardCanvasScript::ShowBoard()
{
    if (IsDailyChallenge())
        return;
    const PvpBoardDisplayObject& board = BoardDisplay();
    _layoutLogo->setProperty("name", board.BoardIcon());
    _layoutTitle->SetText(Translate(board.NameTranslationString()));
    _layoutTooltip->InitContentAsPvpBoard(board);
}

void ScoreCardCanvasScript::UpdateScoreLines()
{
    for (const auto& row : std::as_const(_scoreLineSprites1))
        if (row && row->scoreLine())
            row->UpdateWord();
    for (const auto& row : std::as_const(_scoreLineSprites2))
        if (row && row->scoreLine())
            row->UpdateWord();
}

void ScoreCardCanvasScript::ShowHintEffect(const ScoreLineData& hintScoreLine)
{
    if (ScoreLineSprite* row = FindScoreLineSprite(&hintScoreLine))
        row->ShowHintEffectTest(hintScoreLine);
}

// Compares addresses, not contents: a copy of a line finds no row, so hints and flights must pass
// the model's own object.
ScoreLineSprite* ScoreCardCanvasScript::FindScoreLineSprite(const ScoreLineData* scoreLine) const
{
    for (const auto* sprites : {&_scoreLineSprites1, &_scoreLineSprites2})
        for (const auto& row : *sprites)
            if (row && row->scoreLine() == scoreLine)
                return row;
    return nullptr;
}

const AnimParams& ScoreCardCanvasScript::ParamsFor(const QList<AnimParams*>& params, int row) const
{
    // Static, because a reference to it is returned. It serves rows that have no parameters of
    // their own, such as row 5 in a list of five.
    static const AnimParams fallback;
    return row >= 0 && row < params.size() && params[row] ? *params[row] : fallback;
}

float ScoreCardCanvasScript::AnimateOurTilesToScoreCard(const QList<QPointer<TileSprite>>& animSprites,
                                                        ScoreLineData* scoreLine)
{
    ScoreLineSprite* row = FindScoreLineSprite(scoreLine);
    // A return of 0 tells the caller there is nothing to wait for.
    if (!row)
        return 0;
    AudioManager::Play("Disappear");
    AudioManager::Play("FlyToBoard");
    for (const auto& sprite : animSprites) {
        if (!sprite)
            continue;
        // The flight's end is worked out in the root's units, so the tile has to be the root's
        // child before it is tweened.
        ReparentInPlace(sprite, _movementRootTransform);
        sprite->setZ(FlightZ);
    }
    return AnimateTiles(animSprites, row, ParamsFor(_ourAnimParams, row->scoreLineIndex()), true);
}

float ScoreCardCanvasScript::AnimateOpponentTilesToScoreCard(const QList<QPointer<TileSprite>>& animSprites,
                                                             ScoreLineData* scoreLine)
{
    ScoreLineSprite* row = FindScoreLineSprite(scoreLine);
    if (!row)
        return 0;
    AudioManager::Play("FlyToBoard");
    // This is the avatar's top left corner, and the tiles are centred on it.
    const QPointF start = _opponentAvatar->mapToItem(_movementRootTransform, QPointF(0, 0));
    for (int k = 0; k < animSprites.size(); ++k) {
        TileSprite* sprite = animSprites[k];
        if (!sprite)
            continue;
        SetParent(sprite, _movementRootTransform);
        SetCentre(sprite, start);
        // Stacked at the avatar, the first letter in front.
        sprite->setZ(FlightZ - 10 * k);
    }
    return AnimateTiles(animSprites, row, ParamsFor(_theirAnimParams, row->scoreLineIndex()), false);
}

// Launches the tiles one stagger apart and returns the seconds until the whole show is over. With
// five tiles, a stagger of 0.1 and a duration of 0.5, launches run from 0 to 0.4, the last tile
// lands at 0.9, the score is revealed at 1.0 and the result is 3.5. Null tiles and tiles without a
// square are passed over and take no time.
float ScoreCardCanvasScript::AnimateTiles(const QList<QPointer<TileSprite>>& animSprites,
                                          ScoreLineSprite* scoreLineSprite, const AnimParams& animParams, bool IsMe)
{
    float t = 0;
    const float duration = animParams.animToScoreCardTime;
    // Shared by the landing callbacks, which run after this method has returned; it numbers the
    // landings from 0.
    auto landed = std::make_shared<int>(0);
    // The landing effects and the raised depth last 6 seconds instead of 2 when the local player
    // can still achieve this bonus.
    const double clearUpDelay = IsMe && Model::getInstance().CanAchieveBonus(1) ? 6 : 2;
    QPointer<ScoreLineSprite> row = scoreLineSprite;
    const QList<TileType> bonuses = row->scoreLine()->bonuses();

    for (const auto& sprite : animSprites) {
        if (!sprite)
            continue;
        sprite->DisableRaycastTargets();
        // The rack position picks the square; a tile without data falls back on its place in the
        // list.
        const int pos =
            sprite->tileData() ? sprite->tileData()->rackPos() : static_cast<int>(animSprites.indexOf(sprite));
        QQuickItem* square = row->GetLetterBlockSprite(pos);
        if (!square)
            continue;
        const QPointF end = LandingPoint(square, _movementRootTransform);
        // MoveX and MoveY drive the item's position, not its middle, so the middle is converted
        // first.
        const QPointF endTopLeft = PositionForCentre(sprite, end);
        const double endScale = LandingScale(sprite, square, _movementRootTransform);

        QPointer<TileSprite> tile = sprite;
        // A tile hidden by its maker appears as its own flight starts, not while it waits for its
        // turn.
        _flights.append(After(t, [tile] {
            if (tile)
                tile->setVisible(true);
        }));
        Tween::MoveX(sprite, endTopLeft.x(), duration).Ease(animParams.animXPosCurve).Delay(t);
        Tween::MoveY(sprite, endTopLeft.y(), duration).Ease(animParams.animYPosCurve).Delay(t);
        QPointer<QQuickItem> squareItem = square;
        QPointer<ScoreCardCanvasScript> self = this;
        // The three tweens share one delay and duration, so the end of the scaling also marks the
        // landing.
        Tween::Scale(sprite, endScale, duration)
            .Ease(animParams.animScaleCurve)
            .Delay(t)
            .OnComplete([self, tile, squareItem, end, bonuses, landed, clearUpDelay] {
                // The card or the tile may have been destroyed during the flight.
                if (!self || !tile)
                    return;
                const int index = (*landed)++;
                if (auto* audio = AudioManager::Instance()) {
                    audio->PlaySound("TileDown", index, AudioSourceChannel::Primary);
                    audio->PlaySound("TileSparkle", index, AudioSourceChannel::Secondary);
                }
                tile->ShowMultiplierIndicator(bonuses.value(index, TileType::NB));
                QPointer<QQuickItem> effect;
                if (self->_animTileLandSource) {
                    effect = Templates::Create(self->_animTileLandSource.data(), self->_movementRootTransform);
                    effect->setPosition(end);
                    effect->setZ(LandEffectZ);
                    effect->setScale(1);
                    self->_landEffects.append(effect);
                }
                tile->SwitchShader(true);
                if (squareItem) {
                    squareItem->setVisible(false);
                    // From here on the tile counts as landed: SquareOf finds its square, and a
                    // resize moves it along.
                    self->_squareOf.insert(tile.data(), squareItem);
                }
                // If this clean-up is cancelled, AbortAnimations lowers the tile and destroys the
                // effect itself.
                self->_flights.append(self->After(clearUpDelay, [tile, effect] {
                    if (tile)
                        tile->setZ(SettledZ);
                    Destroy(effect);
                }));
            });
        // Listed at launch, not on landing, so that AbortAnimations also finds tiles in the air.
        _scoreCardTileSprites.append(sprite);
        t += animParams.animToScoreCardStagger;
    }

    // By now t is one stagger past the last launch, so the word and its points come after the last
    // landing.
    _flights.append(After(t + duration, [row, IsMe] {
        if (!row)
            return;
        row->UpdateWord();
        row->ShowPointsScoreAnim(IsMe);
    }));
    // The extra 2.5 seconds leave time for the reveal that starts at t + duration.
    return t + duration + 2.5f;
}

// Brings the tiles straight to the state a flight would leave them in, with no sound, effect or
// delay, and shows the score by the fast clip. The row is sought on the given player's card alone;
// if it is not there, the tiles stay untouched.
void ScoreCardCanvasScript::PlaceTilesOnScoreCard(int playerNum, const QList<QPointer<TileSprite>>& animSprites,
                                                  ScoreLineData* scoreLine)
{
    ScoreLineSprite* row = nullptr;
    for (const auto& candidate : scoreLineSprites(playerNum))
        if (candidate && candidate->scoreLine() == scoreLine)
            row = candidate;
    if (!row)
        return;
    const QList<TileType>& bonuses = scoreLine->bonuses();
    for (int k = 0; k < animSprites.size(); ++k) {
        TileSprite* sprite = animSprites[k];
        if (!sprite)
            continue;
        const int pos = sprite->tileData() ? sprite->tileData()->rackPos() : k;
        QQuickItem* square = row->GetLetterBlockSprite(pos);
        if (!square)
            continue;
        sprite->setVisible(true);
        sprite->DisableRaycastTargets();
        SetParent(sprite, _movementRootTransform);
        sprite->setScale(LandingScale(sprite, square, _movementRootTransform));
        SetCentre(sprite, LandingPoint(square, _movementRootTransform));
        sprite->setZ(SettledZ);
        sprite->SwitchShader(true);
        sprite->ShowMultiplierIndicator(bonuses.value(k, TileType::NB));
        // The tile stands in for its square, as after a flight, and the map entry lets a resize
        // find it.
        square->setVisible(false);
        _squareOf.insert(sprite, square);
        _scoreCardTileSprites.append(sprite);
    }
    row->UpdateWord();
    row->ShowPointsScoreAnimFast();
}

void ScoreCardCanvasScript::ShowOpponentLettaroBonus()
{
    auto* banner = Templates::Create<OpponentBonusScript>(_opponentLettaroBonusSource, _scaler);
    banner->ShowMessageAndPlay(Model::getInstance().dicareeBonus());
}

void ScoreCardCanvasScript::AbortAnimations()
{
    // Stopped first, so that no delayed step touches a tile removed below. This also cancels a
    // row's pending word update and score reveal.
    for (RoutineHandle& flight : _flights)
        flight.Stop();
    _flights.clear();
    QList<QPointer<TileSprite>> kept;
    for (const auto& sprite : std::as_const(_scoreCardTileSprites)) {
        if (!sprite)
            continue;
        // A tile still moving never reached its square, so it is destroyed; one that has landed
        // stays on the card.
        if (Tween::IsTweening(sprite.data())) {
            Tween::KillAll(sprite.data());
            // The map is keyed by address, so an entry left behind could later be taken for that
            // of a new tile at the same address.
            _squareOf.remove(sprite.data());
            Destroy(sprite);
            continue;
        }
        // The delayed step that would have lowered this tile was stopped above.
        sprite->setZ(SettledZ);
        kept.append(sprite);
    }
    _scoreCardTileSprites = kept;
    for (const auto& effect : std::as_const(_landEffects))
        Destroy(effect);
    _landEffects.clear();
    if (_lettaroMeter)
        _lettaroMeter->AbortAnimations();
}

void ScoreCardCanvasScript::DisableMask()
{
    _mask->setVisible(false);
}

} // namespace MatchMain
