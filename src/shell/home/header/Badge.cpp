#include "shell/home/header/Badge.h"

#include "engine/scene/QmlType.h"
#include "shell/sound/AudioManager.h"

QML_TYPE(Badge, "CountBadge")

void Badge::OnStart()
{
    Init();
    // TODO(Global.Controller): subscribe BadgeAlertsRefreshed to its BadgeAlertsRefreshed event.
}

void Badge::OnDestroy()
{
    // TODO(Global.Controller): unsubscribe from BadgeAlertsRefreshed.
}

bool Badge::Show()
{
    // TODO(Global.Controller): GetBadgeAlertLevel(View); the global model keeps the levels.
    const int level = Global::Model::getInstance().badgeAlertLevels().value(View, 0);
    _badgeText->setProperty("text", QString::number(level));
    if (level <= 0) {
        _badgeImage->setVisible(false);
        return false;
    }
    if (_badgeImage->isVisible())
        return false;
    _badgeImage->setVisible(true);
    return true;
}

void Badge::Init()
{
    Show();
}

void Badge::BadgeAlertsRefreshed()
{
    if (Show())
        if (AudioManager* audio = AudioManager::Instance())
            audio->PlaySound("AlertAppear", AudioSourceChannel::Primary);
}
