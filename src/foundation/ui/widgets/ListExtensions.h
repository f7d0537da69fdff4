#pragma once

#include <QStringList>

namespace ListExtensions {

/// Appends to `source` the texts of `range` that it lacks, and gives `source`. `range` loses the texts that `source`
/// already had; repeats within `range` stay.
QStringList& AddRangeUnique(QStringList& source, QStringList& range);

} // namespace ListExtensions
