/*
 * Writes the alert count of one badge type into the text item and shows the image only while the
 * count is above 0. The start and each refresh announced by the controller both go through Show,
 * whose result decides whether the refresh chimes.
 */
#include "shell/home/header/Badge.h"

#include "engine/scene/QmlType.h"
#include "shell/controller/Controller.h"
#include "shell/sound/AudioManager.h"

QML_TYPE(Badge, "CountBadge")

void Badge::OnStart()
{
    Init();
    if (Global::Controller* controller = Global::Controller::getInstance())
        controller->BadgeAlertsRefreshed.Subscribe(this, &Badge::BadgeAlertsRefreshed);
}

void Badge::OnDestroy()
{
    if (Global::Controller* controller = Global::Controller::getInstance())
        controller->BadgeAlertsRefreshed.Unsubscribe(this);
}

bool Badge::Show()
{
    // The controller keeps the levels in the global model; without one the model is read directly.
    const Global::Controller* controller = Global::Controller::getInstance();
    const int level = controller ? controller->GetBadgeAlertLevel(View)
                                 : Global::Model::getInstance().badgeAlertLevels().value(View, 0);
    _badgeText->setProperty("text", QString::number(level));
    if (level <= 0) {
        _badgeImage->setVisible(false);
        return false;
    }
    // Only the step from hidden to shown returns true: 0 to 2 chimes, 2 to 5 just changes the
    // text.
    if (_badgeImage->isVisible())
        return false;
    _badgeImage->setVisible(true);
    return true;
}

void Badge::Init()
{
    // The result is dropped, so a badge that is up from the start makes no sound.
    Show();
}

void Badge::BadgeAlertsRefreshed()
{
    if (Show())
        if (AudioManager* audio = AudioManager::Instance())
            audio->PlaySound("AlertAppear", AudioSourceChannel::Primary);
}
