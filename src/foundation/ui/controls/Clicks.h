#pragma once

#include <QObject>

#include <functional>

/// Listens to the `clicked` signal of a kit button, which templates declare, from C++.
namespace Clicks {

/// The listener ends with `owner`. False when the item has no `clicked` signal.
bool OnClicked(QObject* button, QObject* owner, std::function<void()> action);

} // namespace Clicks
