/*
 * Plays the meter's chain of animations, each step started by the end of the one before.
 * LettaroMeterUpdate darkens the scene and puts a glow on the row; GlowAnimCallback sends the
 * trail from the glow to the meter; the trail's end fills the round's section and, after a delay,
 * fades the darkener. The chain stops if a callback does not come, and AbortAnimations clears its
 * items at once. Beside it runs the state of the missed bonus, which ShowLettaroMeter resets and
 * AbandonLettaroMeter sets.
 */
#include "match/screens/card/LettaroMeterScript.h"

#include "engine/scene/Items.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/QtTypes.h"
#include "engine/scene/SceneInstance.h"
#include "engine/scene/Templates.h"
#include "game/rules/MatchModel.h"
#include "game/rules/ScoreLineData.h"
#include "match/screens/tiles/LayoutUtil.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/sound/AudioManager.h"
#include "shell/tutorial/TutorialManager.h"

QML_TYPE(Meter)
QML_TYPE(LettaroMeterScript)

namespace {

SceneInstance<LettaroMeterScript> instance;

/// Five sections fill the bar.
constexpr double SectionFill = 0.2;
constexpr double DarkenerOffDelay = 0.53;

} // namespace

// Coming in, the node is activated first and then plays its clip. Going out, it stays active so
// that the clip can be seen, and is switched off only through DeactivateAnimFinished.
void Meter::SetActivationAnimAndPlay(bool isComingIn)
{
    if (isComingIn) {
        SetActive(true);
        PlayClip("lettaroMeter_Show");
    } else {
        PlayClip("lettaroMeter_Hide");
    }
    _hasStarted = true;
}

// Section 3 without animation sets the fill to 0.6 directly; with animation it plays
// "lettaroMeterFill_03".
void Meter::SetSectionFillAnimAndPlay(int sectionNum, bool skipAnim)
{
    if (skipAnim)
        setFillAmount(sectionNum * SectionFill);
    else
        PlayClip(QString("lettaroMeterFill_0%1").arg(sectionNum));
}

void Meter::DeactivateAnimFinished()
{
    if (auto* meter = LettaroMeterScript::getInstance())
        meter->MeterDeactivateAnimCallback();
}

void Meter::setFillAmount(double amount)
{
    if (_fillAmount == amount)
        return;
    _fillAmount = amount;
    if (_meterFill)
        _meterFill->setProperty("fillAmount", amount);
    emit fillAmountChanged();
}

LettaroMeterScript::LettaroMeterScript()
{
    instance.Add(this);
}

LettaroMeterScript* LettaroMeterScript::getInstance()
{
    return instance.Get();
}

void LettaroMeterScript::OnCreate()
{
    _darkener->SetActive(false);
    _meter->SetActive(false);
    _trail->setVisible(false);
}

// Turns the locators into points in the coordinates of `_scalerTransform`, the item the glow is
// placed in. A Repeater is itself among the child items, so it is skipped; counted in, it would
// put the points out of step with rows and rounds.
void LettaroMeterScript::OnStart()
{
    _glowPoints.clear();
    for (QQuickItem* locator : _glowLocatorsRoot->childItems())
        if (!QtTypes::Is(locator, QtTypes::Type::Repeater))
            _glowPoints.append(locator->mapToItem(_scalerTransform, QPointF(0, 0)));
    _trailEndPoints.clear();
    for (QQuickItem* locator : _trailLocatorsRoot->childItems())
        if (!QtTypes::Is(locator, QtTypes::Type::Repeater))
            _trailEndPoints.append(locator->mapToItem(_scalerTransform, QPointF(0, 0)));
}

bool LettaroMeterScript::IsMeterActive() const
{
    return _meter && _meter->IsActive();
}

// Brings the meter back without clips: opacity, scale and fill are reset first, then the fill
// jumps to the current round, so round 2 shows 0.4.
void LettaroMeterScript::ShowLettaroMeter()
{
    _meter->SetActive(true);
    _meter->setOpacity(1);
    _meter->setScale(1);
    _meter->setFillAmount(0);
    const int round = MatchMain::Model::getInstance().currentRound;
    if (round > 0)
        FillMeter(round, true);
    SetBonusMissed(false);
}

void LettaroMeterScript::FillMeter(int sectionNum, bool skipAnimations)
{
    _meter->SetSectionFillAnimAndPlay(sectionNum, skipAnimations);
    if (!skipAnimations)
        if (auto* audio = AudioManager::Instance())
            audio->PlaySound("LettaroMeterFill", sectionNum - 1, AudioSourceChannel::Primary);
}

void LettaroMeterScript::LettaroMeterUpdate(const ScoreLineData& scoreLine, int row)
{
    ShowDarkener();
    StartGlowAnim(scoreLine, row);
}

void LettaroMeterScript::ShowDarkener()
{
    _darkener->SetActive(true);
    _darkener->SetAnimAndPlay(true);
}

void LettaroMeterScript::HideDarkener()
{
    // An abort may have switched the darkener off before the trail's delayed call arrives; that
    // call then does nothing.
    if (_darkener->IsActive())
        _darkener->SetAnimAndPlay(false);
}

void LettaroMeterScript::StartGlowAnim(const ScoreLineData& scoreLine, int row)
{
    // The glow for three letters also serves every count outside 4 to 7.
    QQmlComponent* source = _glow3Source;
    switch (scoreLine.maxLetterCount()) {
    case 4:
        source = _glow4Source;
        break;
    case 5:
        source = _glow5Source;
        break;
    case 6:
        source = _glow6Source;
        break;
    case 7:
        source = _glow7Source;
        break;
    default:
        break;
    }
    // The previous glow goes first, so that `_currentGlow` refers to the only one this object
    // keeps.
    Destroy(_currentGlow);
    _currentGlow = Templates::Create<MatchMain::ScoreLineGlow>(source, _scalerTransform);
    _currentGlow->setPosition(_glowPoints.value(row));
    AudioManager::Play("LettaroMeterLineGlow");
}

// Keeps the duration within the limits: with the defaults, 1.2 becomes 0.9 and 0.1 becomes 0.35.
float LettaroMeterScript::TrailDuration(QPointF start, QPointF target) const
{
    const float duration = MatchMain::LayoutUtil::GetDuration(start, target, _animSpeed);
    return std::min(std::max(duration, _animMinDuration), _animMaxDuration);
}

void LettaroMeterScript::StartTrailAnim()
{
    const int round = MatchMain::Model::getInstance().currentRound;
    // Without a glow, or without its locator, the trail starts from where it last stood.
    QPointF start = _trail->position();
    if (_currentGlow && _currentGlow->TrailStartLocator())
        start = _currentGlow->TrailStartLocator()->mapToItem(_scalerTransform, QPointF(0, 0));
    _trail->setVisible(true);
    _trail->setPosition(start);

    // Rounds count from 1, so round 3 ends at index 2; a round beyond the last point ends at the
    // last one.
    const QPointF target = _trailEndPoints.value(std::clamp(round - 1, 0, int(_trailEndPoints.size()) - 1));
    // Each way point is an offset from the start, not from the point before it: a start of (100,
    // 50) and an offset of (20, -30) give (120, 20).
    QList<QPointF> path{start};
    for (const QPointF& offset : std::as_const(_animWayPointModifiers))
        path.append(start + offset);
    path.append(target);

    QPointer<LettaroMeterScript> self = this;
    _trailTween.Kill();
    // The round is captured by value, so the section filled is that of the trail's start even if
    // the model has moved on. `self` is tested in both callbacks because each runs later, when the
    // meter may be gone.
    _trailTween = Tween::Path(_trail, path, TrailDuration(start, target)).Ease(_animEase).OnComplete([self, round] {
        if (!self)
            return;
        self->_trail->setVisible(false);
        self->FillMeter(round, false);
        self->After(DarkenerOffDelay, [self] {
            if (self)
                self->HideDarkener();
        });
        if (TutorialManager* tutorials = TutorialManager::getInstance())
            tutorials->UpdateHandyHint("LettaroMeter", 1, false, false, UserStateUtil::Data());
    });
}

void LettaroMeterScript::AbandonLettaroMeter(bool said)
{
    if (IsMeterActive())
        HideMeter();
    // Only the first call of a match's loss decides `_bonusMissedSaid`. It is set before
    // SetBonusMissed because both properties share that signal, and a later change would notify
    // nobody.
    if (!_bonusMissed)
        _bonusMissedSaid = said;
    SetBonusMissed(true);
}

void LettaroMeterScript::SetBonusMissed(bool missed)
{
    if (_bonusMissed == missed)
        return;
    _bonusMissed = missed;
    emit bonusMissedChanged();
}

void LettaroMeterScript::HideMeter()
{
    _meter->SetActivationAnimAndPlay(false);
    AudioManager::Play("LettaroMeterDisappear");
}

// True moves to `_awayX`, false to `_homeX`. A running slide is killed first, or it would go on
// pulling the item towards its old target; a duration of zero or less jumps there.
void LettaroMeterScript::TogglePosition(bool isLeft, float duration, QEasingCurve::Type ease)
{
    const double target = isLeft ? _awayX : _homeX;
    _slideTween.Kill();
    if (duration <= 0)
        _scalerTransform->setX(target);
    else
        _slideTween = Tween::MoveX(_scalerTransform, target, duration).Ease(ease);
}

// Switches everything off without the closing clips. The slide and the missed-bonus state are left
// as they are.
void LettaroMeterScript::AbortAnimations()
{
    _darkener->SetActive(false);
    _meter->SetActive(false);
    Destroy(_currentGlow);
    _currentGlow = nullptr;
    _trailTween.Kill();
    _trail->setVisible(false);
}

void LettaroMeterScript::GlowAnimCallback()
{
    StartTrailAnim();
}

void LettaroMeterScript::MeterDeactivateAnimCallback()
{
    _meter->SetActive(false);
}

void LettaroMeterScript::DarkenFadeOutAnimCallback()
{
    _darkener->SetActive(false);
}
