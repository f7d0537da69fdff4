#pragma once

#include <QObject>

/// A range of playback speeds to draw from, when enabled.
class MinMax : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool enabled MEMBER Enabled)
    Q_PROPERTY(double min MEMBER Min)
    Q_PROPERTY(double max MEMBER Max)

public:
    using QObject::QObject;

    /// A speed from the range, or 1 while it is not enabled.
    double Draw() const;

    bool Enabled = false;
    double Min = 0.9;
    double Max = 1.1;
};
