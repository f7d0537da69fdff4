#pragma once

#include <QString>

namespace Economy::TileEquipping {

/// Makes the tile the one the player plays with: the public state is stored and sent, the reward manager tells the
/// screens that show it, and the analytics hear of it.
void Equip(const QString& unlockableID, const QString& unlockableName);

} // namespace Economy::TileEquipping
