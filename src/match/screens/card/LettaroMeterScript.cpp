#include "match/screens/card/LettaroMeterScript.h"

#include "engine/scene/QmlType.h"
#include "match/screens/card/ScoreLineGlow.h"

QML_TYPE(Meter)
QML_TYPE(LettaroMeterScript)

void Meter::SetActivationAnimAndPlay(bool /*isComingIn*/) {}
void Meter::SetSectionFillAnimAndPlay(int /*sectionNum*/, bool /*skipAnim*/) {}
void Meter::DeactivateAnimFinished() {}

void Meter::setFillAmount(double amount)
{
    _fillAmount = amount;
    emit fillAmountChanged();
}

LettaroMeterScript::LettaroMeterScript() = default;
LettaroMeterScript* LettaroMeterScript::getInstance()
{
    return _instance;
}
void LettaroMeterScript::OnCreate()
{
    _instance = this;
}
void LettaroMeterScript::OnStart() {}
void LettaroMeterScript::ShowLettaroMeter() {}
void LettaroMeterScript::FillMeter(int /*sectionNum*/, bool /*skipAnimations*/) {}
void LettaroMeterScript::LettaroMeterUpdate(const ScoreLineData& /*scoreLine*/, int /*row*/) {}
void LettaroMeterScript::AbandonLettaroMeter() {}
void LettaroMeterScript::HideMeter() {}
void LettaroMeterScript::ShowDarkener() {}
void LettaroMeterScript::HideDarkener() {}
void LettaroMeterScript::StartGlowAnim(const ScoreLineData& /*scoreLine*/, int /*row*/) {}
void LettaroMeterScript::StartTrailAnim() {}
void LettaroMeterScript::TogglePosition(bool /*isLeft*/, float /*duration*/, QEasingCurve::Type /*ease*/) {}
void LettaroMeterScript::AbortAnimations() {}
void LettaroMeterScript::GlowAnimCallback() {}
void LettaroMeterScript::MeterDeactivateAnimCallback() {}
void LettaroMeterScript::DarkenFadeOutAnimCallback() {}
bool LettaroMeterScript::IsMeterActive() const
{
    return _meter && _meter->isVisible();
}
float LettaroMeterScript::TrailDuration(QPointF /*start*/, QPointF /*target*/) const
{
    return _animMinDuration;
}
