#include "match/screens/card/ScoreCardCanvasScript.h"

#include "engine/scene/QmlType.h"
#include "foundation/ui/widgets/MultiTextTitle.h"
#include "match/screens/card/LettaroMeterScript.h"
#include "match/screens/card/ScoreLineSprite.h"
#include "shell/hints/ToolTip.h"

QML_TYPE(MatchMain::ScoreCardCanvasScript, "MatchScoreCardCanvas")
QML_TYPE(MatchMain::AnimParams, "MatchAnimParams")

namespace MatchMain {

ScoreCardCanvasScript::ScoreCardCanvasScript() = default;

ScoreCardCanvasScript* ScoreCardCanvasScript::getInstance()
{
    return _instance;
}

namespace {

QList<QPointer<ScoreLineSprite>> RowsBelow(QQuickItem* root)
{
    QList<QPointer<ScoreLineSprite>> rows;
    for (QQuickItem* child : root->childItems())
        if (auto* row = qobject_cast<ScoreLineSprite*>(child))
            rows.append(row);
    return rows;
}

} // namespace

void ScoreCardCanvasScript::OnCreate()
{
    _instance = this;
    _scoreLineSprites1 = RowsBelow(_scoreLinesRoot1);
    _scoreLineSprites2 = RowsBelow(_scoreLinesRoot2);
}

void ScoreCardCanvasScript::OnStart() {}

void ScoreCardCanvasScript::OnUpdate() {}

void ScoreCardCanvasScript::OnDestroy() {}

void ScoreCardCanvasScript::BeginNewMatch() {}

void ScoreCardCanvasScript::UpdateScoreLines() {}

void ScoreCardCanvasScript::ShowHintEffect(const ScoreLineData& /*hintScoreLine*/) {}

float ScoreCardCanvasScript::AnimateOurTilesToScoreCard(const QList<QPointer<TileSprite>>& /*animSprites*/,
                                                        ScoreLineData* /*scoreLine*/)
{
    return 0;
}

float ScoreCardCanvasScript::AnimateOpponentTilesToScoreCard(const QList<QPointer<TileSprite>>& /*animSprites*/,
                                                             ScoreLineData* /*scoreLine*/)
{
    return 0;
}

void ScoreCardCanvasScript::PlaceTilesOnScoreCard(int /*playerNum*/, const QList<QPointer<TileSprite>>& /*animSprites*/,
                                                  ScoreLineData* /*scoreLine*/)
{
}

void ScoreCardCanvasScript::ShowOpponentLettaroBonus() {}

void ScoreCardCanvasScript::AbortAnimations() {}

void ScoreCardCanvasScript::DisableMask()
{
    if (_mask)
        _mask->setVisible(false);
}

float ScoreCardCanvasScript::AnimateTiles(const QList<QPointer<TileSprite>>& /*animSprites*/,
                                          ScoreLineSprite* /*scoreLineSprite*/, const AnimParams& /*animParams*/,
                                          bool /*IsMe*/)
{
    return 0;
}

void ScoreCardCanvasScript::SetView(bool /*watchMe*/, bool /*isSlow*/) {}
void ScoreCardCanvasScript::TogglePosition(bool /*isSlow*/, bool /*skipAnim*/) {}
void ScoreCardCanvasScript::ResetView() {}
void ScoreCardCanvasScript::BeginNewRound() {}
void ScoreCardCanvasScript::UpdateRoundNumText() {}
void ScoreCardCanvasScript::UpdateDiamondsText(long /*amount*/) {}
void ScoreCardCanvasScript::HideGameBoardTooltip() {}
void ScoreCardCanvasScript::ShowGameBoardTooltip() {}
void ScoreCardCanvasScript::ShowDicaroPopup() {}
void ScoreCardCanvasScript::ShowHideLayoutBranding(bool /*isVisible*/) {}
void ScoreCardCanvasScript::UpdateTimer(float /*deltaTime*/) {}
void ScoreCardCanvasScript::CompletedCurrencyUpdate(long /*amount*/) {}
void ScoreCardCanvasScript::BeginDrag() {}
void ScoreCardCanvasScript::Drag(double /*dx*/) {}
void ScoreCardCanvasScript::EndDrag() {}

ScoreLineSprite* ScoreCardCanvasScript::FindScoreLineSprite(const ScoreLineData* /*scoreLine*/) const
{
    return nullptr;
}

QString ScoreCardCanvasScript::DiamondsTextShown() const
{
    return {};
}

void ScoreCardCanvasScript::ShowLayoutTimer(bool /*shown*/) {}

const AnimParams& ScoreCardCanvasScript::ParamsFor(const QList<AnimParams*>& params, int row) const
{
    static const AnimParams fallback;
    return row >= 0 && row < params.size() && params[row] ? *params[row] : fallback;
}

void ScoreCardCanvasScript::SetDiamondsText(long /*amount*/) {}

} // namespace MatchMain
