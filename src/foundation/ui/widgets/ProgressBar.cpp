/*
 * Passes one progress value to two optional parts of the widget, the fill bar and the label.
 * Initialize finds both below the item, and SetProgress skips whichever is absent, so a template
 * may carry just one of them.
 */
#include "foundation/ui/widgets/ProgressBar.h"

#include "engine/scene/Items.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/QtTypes.h"

QML_TYPE(ProgressBar)

namespace {

bool IsLabel(const QQuickItem* item)
{
    return QtTypes::Is(item, QtTypes::Type::Text);
}

} // namespace

void ProgressBar::OnCreate()
{
    Initialize();
}

void ProgressBar::Initialize()
{
    ForEachItem(this, [this](QQuickItem* item) {
        if (!_progressText && IsLabel(item))
            _progressText = item;
    });
    _fillableBar = FindBelow<FillableBar>(this);
    if (_fillableBar)
        _fillableBar->Initialize();
}

void ProgressBar::SetProgress(int current, int max)
{
    // The cast comes before the division: 3 of 4 gives 0.75, where dividing the integers would
    // give 0.
    SetProgress(double(current) / max, current, max);
}

void ProgressBar::SetProgress(double fraction, int current, int max)
{
    if (_fillableBar)
        _fillableBar->SetFill(fraction);
    if (_progressText) {
        _progressText->setProperty("textKey", QString());
        _progressText->setProperty("text", QString("%1/%2").arg(current).arg(max));
    }
}
