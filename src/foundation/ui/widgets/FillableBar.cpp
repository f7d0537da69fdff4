/*
 * Shows a clamped fraction in one of four ways, the first flag set deciding. SetFill scales the
 * full width or margin that Initialize measured on creation.
 */
#include "foundation/ui/widgets/FillableBar.h"

#include "engine/scene/QmlType.h"

#include <QQmlProperty>

QML_TYPE(FillableBar)

namespace {

const char* const RightOffset = "anchors.rightMargin";

} // namespace

void FillableBar::OnCreate()
{
    Initialize();
}

void FillableBar::Initialize()
{
    if (!_fillSprite)
        _fillSprite = this;
    _rect = _fillSprite;
    _minSize = MinimumWidth;
    // Once measured, the full width is kept; measuring again would take a partly filled bar for a
    // full one.
    if (_maxSet)
        return;
    if (_useAnchorFill) {
        _maxRight = QQmlProperty::read(_rect, RightOffset).toDouble();
    } else {
        _maxSize = _rect->width();
        _maxSet = true;
    }
}

void FillableBar::SetFill(double fraction)
{
    const double p = std::clamp(fraction, 0.0, 1.0);
    _fillPercent = p;
    if (_useSpecialFilling) {
        // At a full width of 200, 0.1 gives 32 and 0.5 gives 100.
        const double width = p <= 0 ? 0 : p <= SmallFraction ? MinimumWidth : p * _maxSize;
        _rect->setWidth(width);
    } else if (_useImageFill) {
        _fillSprite->setProperty("value", p);
    } else if (_useAnchorFill) {
        // The margin set in the scene stands for empty: 80 becomes 60 at 0.25 and 0 when full.
        QQmlProperty::write(_rect, RightOffset, _maxRight * (1 - p));
    } else {
        _rect->setWidth(p * _maxSize);
    }
    emit fillPercentChanged();
}

void FillableBar::SetColor(const QColor& colour)
{
    if (_fillSprite)
        _fillSprite->setProperty("color", colour);
}
