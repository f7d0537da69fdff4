#include "shell/blockers/ScreenHighlightItem.h"

#include "engine/core/Log.h"
#include "engine/scene/Items.h"
#include "engine/scene/QmlType.h"

QML_TYPE(ScreenHighlightItem)

void ScreenHighlightItem::ShowHighlightDynamic(const QString& tag, double width, double height)
{
    // Nothing to frame: no frame, rather than one left where the last object was.
    if (!FindWithTag(tag)) {
        Log::Warning("[ScreenHighlightItem] Nothing is tagged {0}", tag);
        HideHighlight();
        return;
    }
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
