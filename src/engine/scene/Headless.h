#pragma once

#include "engine/core/DateTime.h"

#include <functional>

/// Running with no display, on the virtual clock: for tests and the driver.
namespace Headless {

/// Call before making the QGuiApplication.
void Prepare(DateTime utcNow);

/// Gives Qt a private runtime folder when the session has none, as under CI, so that it does not complain.
void QuietRuntimeFolder();

/// Steps until the condition holds, and gives whether it did within that much game time.
bool RunUntil(const std::function<bool()>& condition, double seconds);

} // namespace Headless
