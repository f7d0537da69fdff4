/*
 * Shows the lost days and keeps the number for the tap, so Init has to run before OnClick, which
 * hands that number to the recovery popup.
 */
#include "events/dailychallenge/DailyChallengeStreakLostBanner.h"

#include "engine/scene/QmlType.h"
#include "shell/popups/PopupManager.h"

QML_TYPE(DailyChallengeStreakLostBanner)

void DailyChallengeStreakLostBanner::Init(int oldStreakCount, bool isInCarousel)
{
    _oldStreakCount = oldStreakCount;
    _daysString->setProperty("text", QString::number(oldStreakCount));
    BaseBanner::Init(isInCarousel);
}

void DailyChallengeStreakLostBanner::OnClick()
{
    SendClickAnalytics();
    PopupManager::Instance()->ShowRecoverStreakPopup(_oldStreakCount);
}
