#include "match/intro/MatchOverlayCanvasScript.h"

#include "engine/scene/QmlType.h"

QML_TYPE(MatchOverlayCanvasScript)

namespace {
QPointer<MatchOverlayCanvasScript> _instance;
}

MatchOverlayCanvasScript::MatchOverlayCanvasScript(QQuickItem* parent) : Node(parent)
{
    _instance = this;
}
MatchOverlayCanvasScript::~MatchOverlayCanvasScript() = default;
MatchOverlayCanvasScript* MatchOverlayCanvasScript::getInstance()
{
    return _instance;
}
MatchOverlayCanvasScript* MatchOverlayCanvasScript::Create()
{
    return _instance;
}
void MatchOverlayCanvasScript::SpawnMultiplayerIntro() {}
void MatchOverlayCanvasScript::SpawnTutorialIntro() {}
void MatchOverlayCanvasScript::SpawnSingleplayerIntro() {}
void MatchOverlayCanvasScript::SpawnSoloIntro() {}
void MatchOverlayCanvasScript::SpawnJourneysIntro() {}
void MatchOverlayCanvasScript::SpawnDailyChallengeIntro() {}
void MatchOverlayCanvasScript::SpawnOutro() {}
void MatchOverlayCanvasScript::RestoreOutro() {}
void MatchOverlayCanvasScript::OnCreate() {}
void MatchOverlayCanvasScript::OnDestroy() {}
void MatchOverlayCanvasScript::SpawnIntro(const QString& /*templateName*/) {}
