/*
 * Checks the safe area each time the node is enabled and switches the fillers only when the answer
 * differs from the one kept in `active`.
 */
#include "foundation/ui/layout/iPhoneXNotchController.h"

#include "engine/core/Log.h"
#include "engine/scene/QmlType.h"
#include "foundation/ui/layout/DeviceScreen.h"

QML_TYPE(iPhoneXNotchController, "IPhoneXNotchController")

void iPhoneXNotchController::OnEnable()
{
    const DeviceScreen& screen = DeviceScreen::Current();
    const double safeHeight = screen.SafeArea().height();
    const double screenHeight = screen.Size().height();
    if (safeHeight < screenHeight && !screen.Model().contains("iPad")) {
        // A repeated enable with the same answer touches no filler. While `active` is still false,
        // a full-height screen leaves them as the scene set them.
        if (!std::exchange(active, true)) {
            Log::Info("Enabling notches, safe area height: {0}, screen height: {1}", safeHeight, screenHeight);
            SwitchNotches(true);
        }
    } else if (std::exchange(active, false)) {
        SwitchNotches(false);
    }
}

void iPhoneXNotchController::SwitchNotches(bool on)
{
    for (QQuickItem* each : std::as_const(notch))
        if (each)
            each->setVisible(on);
}
