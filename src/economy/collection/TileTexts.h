#pragma once

#include <QString>

class MvPrivateUserStateData;

namespace Economy {

class ProgressionRewardUnlockable;

/// The texts of the collection screens.
namespace TileTexts {

/// The tile's translated name, or its catalogue name when it has no translation.
QString DisplayName(const ProgressionRewardUnlockable& tile);
/// The translation of `key` with every backslash followed by "n" turned into a line break.
QString WithLineBreaks(const QString& key);
/// How far the player is with a design, as every screen that shows it says it: its name and the cards held over
/// those that complete it ("Cherry · 9/21 cards").
QString DesignProgress(const ProgressionRewardUnlockable& tile, const MvPrivateUserStateData& data);
QString DesignProgress(const QString& tileName, int held, int needed);
/// So many cards of one card, as a stack on offer or a prize says it ("6 cards of Cherry III").
QString CardsOf(const QString& cardName, int amount);

} // namespace TileTexts

} // namespace Economy
