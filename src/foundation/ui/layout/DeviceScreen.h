#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>

/// What the layout helpers know of the device's screen, in pixels. Without one provided through Services, the
/// game's window stands for the screen, all of it safe, and the model is "Desktop".
class DeviceScreen {
public:
    virtual ~DeviceScreen() = default;
    virtual QSizeF Size() const = 0;
    /// The part of the screen that no notch or rounded corner covers.
    virtual QRectF SafeArea() const = 0;
    virtual QString Model() const = 0;

    static const DeviceScreen& Current();
};
