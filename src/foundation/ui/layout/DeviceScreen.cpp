/*
 * Decides which screen the layout helpers measure: the one Services holds, looked up afresh on
 * each call, else one that reads the game's window.
 */
#include "foundation/ui/layout/DeviceScreen.h"

#include "engine/core/Services.h"
#include "engine/scene/Stage.h"

#include <QQuickWindow>

namespace {

class WindowScreen : public DeviceScreen {
public:
    QSizeF Size() const override
    {
        // Window sizes are in device-independent units; a ratio of 2 turns 400 by 800 into 800 by
        // 1600 pixels.
        if (const QQuickWindow* window = Stage::Window())
            return QSizeF(window->size()) * window->devicePixelRatio();
        return {Stage::Width, Stage::Height()};
    }
    QRectF SafeArea() const override { return {{}, Size()}; }
    QString Model() const override { return "Desktop"; }
};

} // namespace

const DeviceScreen& DeviceScreen::Current()
{
    if (const DeviceScreen* provided = Services::Find<DeviceScreen>())
        return *provided;
    static const WindowScreen window;
    return window;
}
