/*
 * Tints a carousel banner and reports its taps through one event that all banners share.
 */
#include "foundation/ui/carousel/BaseBanner.h"

#include "engine/scene/QmlType.h"

QML_TYPE(BaseBanner)

void BaseBanner::SetTint(double alpha)
{
    if (!_tintImage)
        return;
    // Read back first, so that only the alpha changes.
    QColor colour = _tintImage->property("color").value<QColor>();
    colour.setAlphaF(float(alpha));
    _tintImage->setProperty("color", colour);
    _tintColor = colour;
}

bool BaseBanner::SendClickAnalytics()
{
    if (!_isInCarousel)
        return false;
    OnClicked().Raise(_analyticsPosition, _sortOrderTag, _analyticsName);
    return true;
}

Event<int, QString, QString>& BaseBanner::OnClicked()
{
    static Event<int, QString, QString> clicked;
    return clicked;
}
