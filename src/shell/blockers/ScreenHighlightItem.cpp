#include "shell/blockers/ScreenHighlightItem.h"

#include "engine/scene/QmlType.h"

QML_TYPE(ScreenHighlightItem)

void ScreenHighlightItem::ShowHighlightDynamic(const QString& tag, double width, double height)
{
    _adjuster->TriggerRepositionManual(tag);
    _adjusterTransform->setSize({width, height});
    PlayClip("HighlightAppear");
    _isActive = true;
}

void ScreenHighlightItem::ShowHighlight()
{
    PlayClip("HighlightAppear");
}

void ScreenHighlightItem::HideHighlight()
{
    if (!_isActive)
        return;
    PlayClip(_useLargeDeactivationAnim ? "HighlightDisappearBig" : "HighlightDisappear");
    _isActive = false;
}
