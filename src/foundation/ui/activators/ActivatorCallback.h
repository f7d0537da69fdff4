#pragma once

#include <functional>

/// Told when an activator's show or hide has finished.
using ActivatorCallback = std::function<void()>;
