#pragma once

#include "engine/scene/Node.h"

/// A bar that fills from the left. By default it sets the bar picture's width, with a least visible width for small
/// fractions; it can instead give a kit Bar its `value`, or pull the picture's right edge in.
class FillableBar : public Node {
    Q_OBJECT
    /// The bar picture; itself when none is given.
    Q_PROPERTY(QQuickItem* fillSprite MEMBER _fillSprite)
    Q_PROPERTY(bool useSpecialFilling MEMBER _useSpecialFilling)
    Q_PROPERTY(bool useImageFill MEMBER _useImageFill)
    Q_PROPERTY(bool useAnchorFill MEMBER _useAnchorFill)
    Q_PROPERTY(double fillPercent READ FillPercent NOTIFY fillPercentChanged)

public:
    static constexpr double MinimumWidth = 32;
    static constexpr double SmallFraction = 0.2;

    void Initialize();
    void SetFill(double fraction);
    void SetColor(const QColor& colour);

    QQuickItem* FillSprite() const { return _fillSprite; }
    double FillPercent() const { return _fillPercent; }

    bool _useSpecialFilling = true;
    bool _useImageFill = false;
    bool _useAnchorFill = false;

signals:
    void fillPercentChanged();

protected:
    void OnCreate() override;

private:
    QPointer<QQuickItem> _fillSprite;
    QPointer<QQuickItem> _rect;
    double _maxSize = 0;
    double _maxRight = 0;
    double _fillPercent = 0;
    bool _maxSet = false;
    double _minSize = 0;
};
