#pragma once

#include <QString>

namespace Economy {

class ProgressionRewardUnlockable;

/// The texts of the collection screens.
namespace TileTexts {

/// The tile's translated name, or its catalogue name when it has no translation.
QString DisplayName(const ProgressionRewardUnlockable& tile);
/// The translation of `key` with every backslash followed by "n" turned into a line break.
QString WithLineBreaks(const QString& key);

} // namespace TileTexts

} // namespace Economy
