/*
 * Switches on the parts of a dot: the tick alone, the tile filled from a reward container, or, as
 * a coroutine, the tick after a pause and then a clip if one is named.
 */
#include "match/results/StreakTimelineDot.h"

#include "engine/scene/QmlType.h"

QML_TYPE(StreakTimelineDot)

void StreakTimelineDot::ShowTick()
{
    _tick->setVisible(true);
}

void StreakTimelineDot::ShowTile(const Economy::ProgressionRewardUnlockableContainer& container)
{
    _tile->Initialize(container, nullptr, true);
    _tile->SetActive(true);
}

Routine StreakTimelineDot::PlayAnim(float delay)
{
    co_await Seconds(delay);
    ShowTick();
    if (!_anim.isEmpty())
        PlayClip(_anim);
}

bool StreakTimelineDot::TickShown() const
{
    return _tick->isVisible();
}

bool StreakTimelineDot::TileShown() const
{
    return _tile->isVisible();
}
