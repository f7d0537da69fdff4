#pragma once

#include "foundation/ui/activators/ActivatorCallback.h"

#include <optional>

class QQuickItem;

/// How screens show and hide things: through the item's activator when it has one, else by switching it.
namespace SceneObjectExtensions {

/// Showing switches the item on first. Without an activator the callback is called at once.
void CustomActivate(QQuickItem* object, bool active, std::optional<double> delay = std::nullopt,
                    const ActivatorCallback& callback = {});
/// The activator's word, or else whether the item is active.
bool IsActivated(const QQuickItem* object);

} // namespace SceneObjectExtensions
