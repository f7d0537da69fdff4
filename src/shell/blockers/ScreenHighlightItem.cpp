#include "shell/blockers/ScreenHighlightItem.h"

#include "engine/core/Log.h"
#include "engine/scene/Items.h"
#include "engine/scene/QmlType.h"

#include <algorithm>

QML_TYPE(ScreenHighlightItem)

void ScreenHighlightItem::ShowHighlightDynamic(const QString& tag, double width, double height)
{
    // Nothing to frame: no frame, rather than one left where the last object was.
    const QQuickItem* target = FindWithTag(tag);
    if (!target) {
        Log::Warning("[ScreenHighlightItem] Nothing is tagged {0}", tag);
        HideHighlight();
        return;
    }
    _adjuster->TriggerRepositionManual(tag);
    // At least the object itself, so that the frame never cuts through it.
    const QRectF area = ScreenRect(target);
    _adjusterTransform->setSize({std::max(width, area.width() + Margin), std::max(height, area.height() + Margin)});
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
