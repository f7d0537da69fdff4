#pragma once

#include "foundation/ui/carousel/BaseBanner.h"

/// One banner of the carousel. Positions are of the banner's middle, from the middle of the carousel's content: a
/// banner at x 0 is centred. Rotation is in degrees, positive turning it anticlockwise.
struct BannerData {
    QPointer<BaseBanner> Banner;
    QPointer<QQuickItem> RectTransform;
    float BannerWidth = 0;
    QString Name;
    int SortOrderPosition = 0;

    QPointF LocalPos() const;
    void SetLocalPos(QPointF position);
    void SetLocalScale(QPointF scale);
    void SetRotation(double degrees);
    double Rotation() const;

    bool operator==(const BannerData& other) const { return Banner == other.Banner; }
};
