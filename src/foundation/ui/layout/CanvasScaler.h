#pragma once

#include <QQuickItem>

/// How a screen's layout scales with the device: by its width, its height, or between the two
/// (`matchWidthOrHeight` from 0, all width, to 1, all height), against the resolution it was laid out for.
class CanvasScaler : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QSizeF referenceResolution MEMBER referenceResolution)
    Q_PROPERTY(double matchWidthOrHeight MEMBER matchWidthOrHeight NOTIFY matchWidthOrHeightChanged)

public:
    void SetMatchWidthOrHeight(double match);

    QSizeF referenceResolution = {1125, 2436};
    double matchWidthOrHeight = 0;

signals:
    void matchWidthOrHeightChanged();
};
