/*
 * Connects a signal looked up by name at run time to a C++ action, through a relay object whose
 * slot runs it.
 */
#include "foundation/ui/controls/Clicks.h"

#include "engine/core/Faults.h"
#include "foundation/ui/controls/ClickRelay.h"

#include <QMetaMethod>

void ClickRelay::Fire()
{
    Guard(_action);
}

bool Clicks::OnClicked(QObject* button, QObject* owner, std::function<void()> action)
{
    if (!button)
        return false;
    const int signal = button->metaObject()->indexOfSignal("clicked()");
    if (signal < 0)
        return false;
    // As a child of the owner, the relay is deleted with it, which also ends the connection.
    auto* relay = new ClickRelay(owner, std::move(action));
    const QMetaMethod fire = relay->metaObject()->method(relay->metaObject()->indexOfSlot("Fire()"));
    return bool(QObject::connect(button, button->metaObject()->method(signal), relay, fire));
}
