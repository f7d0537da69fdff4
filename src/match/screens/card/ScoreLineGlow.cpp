/*
 * Plays the row glow and the darkening behind it, and passes the end of each clip on to the
 * Lettaro meter, which continues the sequence from there.
 */
#include "match/screens/card/ScoreLineGlow.h"

#include "engine/scene/QmlType.h"
#include "match/screens/card/LettaroMeterScript.h"

QML_TYPE(MatchMain::ScoreLineGlow, "MatchScoreLineGlow")
QML_TYPE(MatchMain::Darkener, "MatchDarkener")

namespace MatchMain {

void ScoreLineGlow::OnStart()
{
    _anim = PlayClip("Glow");
}

void ScoreLineGlow::OnUpdate()
{
    // IsPlaying may still be false in the frames before the clip starts, so the glow is destroyed
    // only after it has been seen playing.
    if (_anim.IsPlaying())
        _hasStarted = true;
    else if (_hasStarted)
        Destroy(this);
}

void ScoreLineGlow::GlowAnimFinished()
{
    if (auto* meter = LettaroMeterScript::getInstance())
        meter->GlowAnimCallback();
}

void Darkener::SetAnimAndPlay(bool isFadeIn)
{
    PlayClip(isFadeIn ? "LettaroBoardDarkener_ON" : "LettaroBoardDarkener_OFF");
}

void Darkener::FadeOutAnimFinished()
{
    if (auto* meter = LettaroMeterScript::getInstance())
        meter->DarkenFadeOutAnimCallback();
}

} // namespace MatchMain
