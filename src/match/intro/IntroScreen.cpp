#include "match/intro/IntroScreen.h"

#include "engine/scene/QmlType.h"

QML_TYPE(IntroScreen)

IntroScreen::IntroScreen(QQuickItem* parent) : Node(parent) {}
void IntroScreen::InitialisePlayerUI(const QString& /*username*/) {}
void IntroScreen::InitialiseOpponentUI(const QString& /*username*/) {}
void IntroScreen::SetupBackground(const EventConfigurationBase& /*config*/) {}
void IntroScreen::AnimationComplete() {}
void IntroScreen::AvatarPlaced() {}
void IntroScreen::StatsReceivedPlayerCallback(const QJsonObject& /*data*/, const QJsonObject& /*meta*/) {}
void IntroScreen::StatsReceivedOpponentCallback(const QJsonObject& /*data*/, const QJsonObject& /*meta*/) {}
QString IntroScreen::ShortName(const QString& name)
{
    return name;
}
void IntroScreen::OnStart() {}
void IntroScreen::OnUpdate() {}
void IntroScreen::OnKeyFrame(const QString& /*event*/) {}
void IntroScreen::SetWins(QQuickItem* /*text*/, const QJsonObject& /*data*/) {}
