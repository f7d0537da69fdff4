/*
 * Paints one filled shape with a separate radius for each corner, and keeps figures derived from
 * the same radii and size. New radii and a change of size go through RefreshLayout, which
 * recomputes the figures and asks for a repaint; a new colour asks for the repaint alone. Painting
 * reads the radii and the item's size, not the figures.
 */
#include "foundation/ui/layout/RoundedCorners.h"

#include "engine/scene/QmlType.h"

#include <QPainter>
#include <QPainterPath>

QML_TYPE(RoundedCorners)

namespace {

double Dot(QPointF a, QPointF b)
{
    return a.x() * b.x() + a.y() * b.y();
}

} // namespace

RoundedCorners::RoundedCorners(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void RoundedCorners::SetRadiuses(QVector4D radiuses)
{
    _radiuses = radiuses;
    RefreshLayout();
}

void RoundedCorners::SetColor(QColor color)
{
    _color = color;
    update();
}

void RoundedCorners::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // A move without a resize changes none of the figures.
    if (newGeometry.size() != oldGeometry.size())
        RefreshLayout();
}

void RoundedCorners::RefreshLayout()
{
    const double w = width();
    const double h = height();
    const QVector4D r = _radiuses;
    // Measured from the item's centre with y upwards, along axes turned by 45 degrees. A 100 by
    // 100 item with radii of 10 gives both halves about 63.64 and an origin of 0, 0.
    const double halfWidth = Dot({w, r.x() + r.z() - h}, wNorm) * 0.5;
    const double halfHeight = Dot({w, h - r.w() - r.y()}, hNorm) * 0.5;
    const QPointF eg = hNorm * Dot({w - r.x() - r.y(), 0}, hNorm);
    const QPointF e(r.x() - w / 2, h / 2);
    const QPointF origin = e + eg + wNorm * halfWidth - hNorm * halfHeight;
    rect2props = QVector4D(float(origin.x()), float(origin.y()), float(halfWidth), float(halfHeight));
    halfSize = QVector4D(float(w / 2), float(h / 2), 0, 0);
    update();
}

void RoundedCorners::paint(QPainter* painter)
{
    const QRectF box(0, 0, width(), height());
    const double most = std::min(box.width(), box.height()) / 2;
    // No radius may pass half the shorter side, so neighbouring arcs can't overlap: on a 200 by 80
    // item, 60 becomes 40.
    const auto radius = [&](float value) { return std::clamp(double(value), 0.0, most); };
    const double topLeft = radius(_radiuses.x());
    const double topRight = radius(_radiuses.y());
    const double bottomRight = radius(_radiuses.z());
    const double bottomLeft = radius(_radiuses.w());
    QPainterPath path;
    path.moveTo(box.left() + topLeft, box.top());
    path.lineTo(box.right() - topRight, box.top());
    // Qt counts angles counter-clockwise from three o'clock, so the arc starts at the top of its
    // circle, 90, and the sweep of -90 runs clockwise like the rest of the path.
    path.arcTo(box.right() - 2 * topRight, box.top(), 2 * topRight, 2 * topRight, 90, -90);
    path.lineTo(box.right(), box.bottom() - bottomRight);
    path.arcTo(box.right() - 2 * bottomRight, box.bottom() - 2 * bottomRight, 2 * bottomRight, 2 * bottomRight, 0, -90);
    path.lineTo(box.left() + bottomLeft, box.bottom());
    path.arcTo(box.left(), box.bottom() - 2 * bottomLeft, 2 * bottomLeft, 2 * bottomLeft, 270, -90);
    path.lineTo(box.left(), box.top() + topLeft);
    path.arcTo(box.left(), box.top(), 2 * topLeft, 2 * topLeft, 180, -90);
    path.closeSubpath();
    painter->fillPath(path, _color);
}
