/*
 * Hides the indicator on creation and, after a delay, reveals it with the day text and the reward
 * tile filled in.
 */
#include "match/results/NextTileContainer.h"

#include "engine/core/Texts.h"
#include "engine/scene/QmlType.h"

QML_TYPE(NextTileContainer)

void NextTileContainer::OnCreate()
{
    _nextTileIndicator->setVisible(false);
}

Routine NextTileContainer::PlayAnim(float delay, int days, Economy::ProgressionRewardUnlockableContainer container)
{
    co_await Seconds(delay);
    _nextTileIndicator->setVisible(true);
    if (!_anim.isEmpty())
        PlayClip(_anim);
    // No wait comes after the delay, so text and tile are set in the same step that reveals the
    // indicator.
    _days->setProperty("text", Translate("daily_challenge_next_tile_time", days));
    _nextTileReward->Initialize(container, nullptr, true);
}

bool NextTileContainer::Shown() const
{
    return _nextTileIndicator->isVisible();
}

QString NextTileContainer::DaysText() const
{
    return _days->property("text").toString();
}
