#include "match/intro/IntroController.h"

#include "engine/scene/QmlType.h"
#include "match/intro/MatchOverlayCanvasScript.h"
#include "multiplayer/adapter/MvRoom.h"

QML_TYPE(MatchIntro::Controller, "MatchIntroController")

namespace MatchIntro {

namespace {
QPointer<Controller> _instance;
}

Controller::Controller(QQuickItem* parent) : Node(parent)
{
    _instance = this;
}
Controller::~Controller() = default;
Controller* Controller::getInstance()
{
    return _instance;
}
void Controller::OnCreate() {}
void Controller::OnStart() {}
Routine Controller::StartChecks()
{
    co_return;
}
Routine Controller::LoadLevel(std::shared_ptr<MvRoom> /*room*/)
{
    co_return;
}
void Controller::ConfigureMatch() {}
InterstitialGameType Controller::GetInterstitialType(const EventConfigurationBase& /*config*/,
                                                     const std::shared_ptr<MvRoom>& /*room*/)
{
    return InterstitialGameType::None;
}
void Controller::TestRefreshRequirements(const std::shared_ptr<MvRoom>& /*room*/) {}
bool Controller::ShouldSkipIntro(const std::shared_ptr<MvRoom>& /*room*/)
{
    return false;
}

} // namespace MatchIntro
