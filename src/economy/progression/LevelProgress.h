#pragma once

#include "economy/progression/ProgressionLevelTable.h"
#include "game/modes/rewards/EventReward.h"

#include <QList>

#include <optional>

class EventConfigurationBase;
class PvpBoardDisplayObject;

namespace Economy {

/// What the level screens read of the levels and of the features' level gates, from the progression manager's
/// tables. Levels are level indices from 0; the rewards of row L are paid on reaching L + 1.
namespace LevelProgress {

const QList<ProgressionLevel>& Levels();
int MaxLevel();
int ExpToNextLevel(int level);
/// The first reward of a level's row, if any.
std::optional<Global::EventReward> FirstReward(int level);

// Level gates, all level indices.
int DailyChallengeUnlockLevel();
/// The event controller settings' UnlockLevel.
int EventsUnlockLevel();
/// The level index from which chat opens: "ChatXPLevelRequired" of the client property "ChatSettings".
int ChatLevelRequired();
/// How a board mode is shown, by the event controller's board display settings.
const PvpBoardDisplayObject& BoardDisplayOf(const EventConfigurationBase& config);

} // namespace LevelProgress

} // namespace Economy
