#pragma once

#include <QQuickPaintedItem>
#include <QVector4D>

/// A rectangle whose four corners are rounded each by its own radius: top left, top right, bottom right and bottom
/// left in `radiuses`. It keeps the figures that describe the shape: the half size and the inner turned rectangle.
class RoundedCorners : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(QVector4D radiuses READ Radiuses WRITE SetRadiuses)
    Q_PROPERTY(QColor color MEMBER _color WRITE SetColor)

public:
    static constexpr QPointF wNorm = {0.7071068, -0.7071068};
    static constexpr QPointF hNorm = {0.7071068, 0.7071068};

    explicit RoundedCorners(QQuickItem* parent = nullptr);

    QVector4D Radiuses() const { return _radiuses; }
    void SetRadiuses(QVector4D radiuses);
    void SetColor(QColor color);
    void RefreshLayout();

    /// The inner rectangle's origin x and y, half width and half height.
    QVector4D rect2props;
    QVector4D halfSize;

    void paint(QPainter* painter) override;

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    QVector4D _radiuses;
    QColor _color = Qt::white;
};
