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
    return "RivalryBadgeMusicLevel" + QString::number(std::min(5, std::max(0, level - 1)));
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
    PlayClip("Appear");
    co_await Seconds(0.35);
    AudioManager::Play(MusicTag(_badgeInfo.CurrentLevel));
}

Routine RivalryBadgePopup::DismissPopupSequence()
{
    if (_dismissing)
        co_return;
    _dismissing = true;
    PlayClip("Disappear");
    co_await Seconds(0.75);
    DismissPopup();
}

void RivalryBadgePopup::DismissPopup()
{
    if (PopupManager* popups = PopupManager::Instance())
        popups->DismissPopup(this);
}
