#include "shell/slides/SlideBase.h"

#include "engine/scene/QmlType.h"
#include "shell/slides/SlidesScript.h"

QML_TYPE(SlideBase)

bool SlideBase::IsSwipeBack(QPointF movement)
{
    const double dx = movement.x(), dy = movement.y();
    return dx > 0 && std::abs(dx) > 1.5 * std::abs(dy) && dy < dx;
}

void SlideBase::OnBeginDrag(QPointF movement)
{
    // TODO(TutorialManager): no swipe while a tutorial runs. TODO(HandyHintManager): nor while a hint runs.
    if (SlidesScript* slides = SlidesScript::getInstance(); slides && IsSwipeBack(movement))
        slides->GoBack();
}
