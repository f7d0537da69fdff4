/*
 * Shows, moves and hides the pointing hand, with one flag that makes repeated or untimely calls do
 * nothing.
 */
#include "shell/guide/NpcGuideHand.h"

#include "engine/scene/QmlType.h"

QML_TYPE(NpcGuideHand)

void NpcGuideHand::Appear(const QString& appearOnTag)
{
    // The exchange sets the flag and tests its old value in one step: a second Appear neither
    // moves the hand nor replays the clip.
    if (std::exchange(_handActive, true))
        return;
    _adjuster->TriggerRepositionManual(appearOnTag);
    PlayClip("GuideHandAppear");
}

void NpcGuideHand::Appear(double x, double y)
{
    if (std::exchange(_handActive, true))
        return;
    _adjuster->setPosition({x, y});
    PlayClip("GuideHandAppear");
}

void NpcGuideHand::Disappear()
{
    if (!std::exchange(_handActive, false))
        return;
    PlayClip("GuideHandDisappear");
}

void NpcGuideHand::Click()
{
    if (_handActive)
        PlayClip("GuideHandClick");
}

void NpcGuideHand::Reorder()
{
    if (_handActive)
        PlayClip("GuideHandReorder");
}

void NpcGuideHand::GoToPos(double x, double y, double seconds)
{
    if (!_handActive)
        return;
    // Ends the earlier move, so that two tweens never pull at the same adjuster.
    _move.Kill();
    _move = Tween::Move(_adjuster, {x, y}, seconds).Ease(QEasingCurve::InOutExpo);
}
