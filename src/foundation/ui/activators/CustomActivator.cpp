/*
 * Holds what the activators share: the pointer areas below the item, gathered at each enable and
 * switched together, and the helpers for callbacks and delays.
 */
#include "foundation/ui/activators/CustomActivator.h"

#include "engine/input/PointerArea.h"
#include "engine/scene/Items.h"

void CustomActivator::OnEnable()
{
    LookUpAnimation();
    m_colliders.clear();
    for (PointerArea* area : FindAllBelow<PointerArea>(this))
        m_colliders.append(area);
    // Comes last, as a show needs the animation and the areas found above.
    if (m_activateOnEnable)
        Show();
}

void CustomActivator::OnDisable()
{
    m_active = false;
}

void CustomActivator::SetColliders(bool enabled)
{
    m_enableColliders = enabled;
    for (const QPointer<PointerArea>& area : std::as_const(m_colliders))
        if (area)
            area->setEnabled(enabled);
}

bool CustomActivator::SwitchWithoutClip(bool hasClip, bool show, const ActivatorCallback& callback)
{
    if (hasClip)
        return false;
    // The callback runs before the switch, so it still finds the item in its former state.
    Call(callback);
    SetActive(show);
    return true;
}

void CustomActivator::Call(const ActivatorCallback& callback)
{
    if (callback)
        Guard(callback);
}

Wait CustomActivator::Delay(double seconds)
{
    return seconds > 0 ? Seconds(seconds) : Wait([] { return true; }, true);
}
