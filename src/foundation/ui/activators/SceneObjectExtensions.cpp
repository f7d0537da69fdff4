/*
 * Shows, hides and queries an item through the CustomActivator that it is itself, or by its plain
 * visibility when it is none.
 */
#include "foundation/ui/activators/SceneObjectExtensions.h"

#include "engine/core/Faults.h"
#include "foundation/ui/activators/CustomActivator.h"

namespace {

/// An activator is the root of the item that it shows and hides.
CustomActivator* ActivatorOf(const QQuickItem* object)
{
    return qobject_cast<CustomActivator*>(const_cast<QQuickItem*>(object));
}

} // namespace

void SceneObjectExtensions::CustomActivate(QQuickItem* object, bool active, std::optional<double> delay,
                                           const ActivatorCallback& callback)
{
    // Returns before the callback, so nobody is called back for a null item.
    if (!object)
        return;
    if (CustomActivator* activator = ActivatorOf(object)) {
        if (active) {
            // Made visible before Show, whereas hiding leaves the visibility to the activator.
            object->setVisible(true);
            activator->Show(delay, callback);
        } else {
            activator->Hide(callback);
        }
        return;
    }
    object->setVisible(active);
    if (callback)
        Guard(callback);
}

bool SceneObjectExtensions::IsActivated(const QQuickItem* object)
{
    if (!object)
        return false;
    if (const CustomActivator* activator = ActivatorOf(object))
        return activator->IsActive();
    return object->isVisible();
}
