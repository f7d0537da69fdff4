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
    StopDisappearing();
    PlayClip("HighlightAppear");
    _isActive = true;
}

void ScreenHighlightItem::ShowHighlight()
{
    StopDisappearing();
    PlayClip("HighlightAppear");
}

void ScreenHighlightItem::HideHighlight()
{
    if (!_isActive)
        return;
    // A frame asked to go while it still comes in would otherwise come in whole after it went.
    Clip::Find(this, "HighlightAppear").Stop();
    PlayClip(_useLargeDeactivationAnim ? "HighlightDisappearBig" : "HighlightDisappear");
    _isActive = false;
}

void ScreenHighlightItem::StopDisappearing()
{
    Clip::Find(this, "HighlightDisappear").Stop();
    Clip::Find(this, "HighlightDisappearBig").Stop();
}

bool ScreenHighlightItem::IsShowing() const
{
    return _adjusterTransform && _adjusterTransform->opacity() > 0;
}
