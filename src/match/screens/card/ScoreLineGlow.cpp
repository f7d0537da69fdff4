#include "match/screens/card/ScoreLineGlow.h"

#include "engine/scene/QmlType.h"
#include "match/screens/card/LettaroMeterScript.h"

QML_TYPE(MatchMain::ScoreLineGlow, "MatchScoreLineGlow")
QML_TYPE(MatchMain::Darkener, "MatchDarkener")

namespace MatchMain {

void ScoreLineGlow::OnStart() {}
void ScoreLineGlow::OnUpdate() {}
void ScoreLineGlow::GlowAnimFinished() {}
void Darkener::SetAnimAndPlay(bool /*isFadeIn*/) {}
void Darkener::FadeOutAnimFinished() {}

} // namespace MatchMain
