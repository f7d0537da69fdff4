/*
 * Turns a mostly rightward drag into one step back through the slides.
 */
#include "shell/slides/SlideBase.h"

#include "engine/scene/QmlType.h"
#include "shell/slides/SlidesScript.h"
#include "shell/tutorial/TutorialManager.h"

QML_TYPE(SlideBase)

bool SlideBase::IsSwipeBack(QPointF movement)
{
    const double dx = movement.x(), dy = movement.y();
    // (30, 10) is a swipe, as 30 exceeds 15; (30, 20) is not, as 30 only equals 30.
    return dx > 0 && std::abs(dx) > 1.5 * std::abs(dy) && dy < dx;
}

void SlideBase::OnBeginDrag(QPointF movement)
{
    // No swipe while a tutorial or a hint guides the player.
    if (TutorialManager::IsGuidanceRunning())
        return;
    if (SlidesScript* slides = SlidesScript::getInstance(); slides && IsSwipeBack(movement))
        slides->GoBack();
}
