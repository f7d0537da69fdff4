/*
 * Fills and plays the popup for a rivalry badge that has gained a level. Show hands PopupManager a
 * setup callback that runs Initialize, which sets the texts and picture, reports the level-up and
 * starts the appear clip and fanfare. OnCreate must have run by then, since it looks up the clips
 * that the sequences play. The dismiss button plays the closing clip first, while escape goes
 * straight to DismissPopup.
 */
#include "social/friends/RivalryBadgePopup.h"

#include "analytics/AnalyticsInterface.h"
#include "engine/core/Texts.h"
#include "engine/scene/QmlType.h"
#include "shell/popups/PopupManager.h"
#include "shell/sound/AudioManager.h"

#include <algorithm>

QML_TYPE(RivalryBadgePopup)

QString RivalryBadgePopup::MusicTag(int level)
{
    // Level 3 gives "RivalryBadgeMusicLevel2"; levels 0 and 1 both end in 0, and level 9 ends in
    // 5.
    return "RivalryBadgeMusicLevel" + QString::number(std::min(5, std::max(0, level - 1)));
}

void RivalryBadgePopup::Show(const RivalryBadgeInfo& badgeInfo, const QString& opponentName)
{
    if (PopupManager* popups = PopupManager::Instance())
        popups->Show<RivalryBadgePopup>(PopupTypes::RivalryBadge,
                                        [&](RivalryBadgePopup& popup) { popup.Initialize(badgeInfo, opponentName); });
}

void RivalryBadgePopup::OnCreate()
{
    _appearAnim = FindClip("Appear");
    _disappearAnim = FindClip("Disappear");
}

void RivalryBadgePopup::Initialize(const RivalryBadgeInfo& badgeInfo, const QString& opponentName)
{
    _badgeInfo = badgeInfo;
    _badgeName->setProperty("text", badgeInfo.BadgeName);
    _badgeLevel->setProperty("text", Translate("stats_rivalry_popup_level", QString::number(badgeInfo.CurrentLevel)));
    _badgeOpponent->setProperty("text", Translate("stats_rivalry_popup_opponent", opponentName));
    if (badgeInfo.Sprites)
        _badgeImage->setProperty("name", badgeInfo.Sprites->RivalryBadgeLarge);
    AnalyticsInterface::OnRivalryBadgeLevelUp(badgeInfo);
    StartRoutine(RivalrySequence());
}

Routine RivalryBadgePopup::RivalrySequence()
{
    _appearAnim.Play();
    co_await Seconds(0.35);
    AudioManager::Play(MusicTag(_badgeInfo.CurrentLevel));
}

Routine RivalryBadgePopup::DismissPopupSequence()
{
    // Further taps during the closing clip end here, so the clip isn't restarted and the popup
    // isn't dismissed once per tap.
    if (_dismissing)
        co_return;
    _dismissing = true;
    _disappearAnim.Play();
    co_await Seconds(0.75);
    DismissPopup();
}

void RivalryBadgePopup::DismissPopup()
{
    if (PopupManager* popups = PopupManager::Instance())
        popups->DismissPopup(this);
}
