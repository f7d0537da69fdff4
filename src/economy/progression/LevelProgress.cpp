/*
 * Answers questions about levels by reading the progression manager's table, and about feature
 * gates by asking each feature's controller or settings. Nothing is cached here, so each call sees
 * the current tables.
 */
#include "economy/progression/LevelProgress.h"

#include "economy/progression/ProgressionManager.h"

#include "backend/CommonMethods.h"
#include "backend/Corvane.h"
#include "engine/core/Files.h"
#include "events/dailychallenge/DailyChallengeController.h"
#include "events/runtime/EventController.h"
#include "game/dictionary/PvpBoardDisplaySettings.h"
#include "game/modes/EventRuntime.h"
#include "game/modes/records/EventConfigurationBase.h"
#include "game/modes/util/EventUtil.h"
#include "shell/model/SettingsRecords.h"

namespace Economy::LevelProgress {

const QList<ProgressionLevel>& Levels()
{
    // A reference into the manager's table, not a copy; it should not be kept beyond the table's
    // life.
    return ProgressionManager::Instance()->LevelTable()->ProgressionLevels;
}

int MaxLevel()
{
    // The last valid index: 10 rows give 9, and an empty table gives -1.
    return int(Levels().size()) - 1;
}

int ExpToNextLevel(int level)
{
    const auto& levels = Levels();
    // The empty test comes first because clamping needs an upper bound of at least 0. With 10
    // rows, level 12 reads row 9 and level -1 reads row 0.
    return levels.isEmpty() ? 0 : levels.at(std::clamp(level, 0, MaxLevel())).ExpToNextLevel;
}

std::optional<Global::EventReward> FirstReward(int level)
{
    // Unlike ExpToNextLevel, a level out of range gives no reward instead of the nearest row. The
    // range tests must precede the lookup.
    if (level < 0 || level > MaxLevel() || Levels().at(level).Rewards.isEmpty())
        return std::nullopt;
    return Levels().at(level).Rewards.first();
}

int DailyChallengeUnlockLevel()
{
    return DailyChallengeController::Instance()->UnlockLevel();
}

int EventsUnlockLevel()
{
    return EventsRuntime().Settings().UnlockLevel;
}

int ChatLevelRequired()
{
    Corvane* backend = Corvane::Existing();
    CommonMethods* common = backend ? backend->Get<CommonMethods>() : nullptr;
    // Without a backend or its common data, the default in the ChatSettings record decides; the
    // same default serves when the property is absent.
    if (!common)
        return ChatSettings().ChatXPLevelRequired;
    const auto settings = common->SettingsData().GetClientProperty<std::optional<ChatSettings>>("ChatSettings");
    return settings ? settings->ChatXPLevelRequired : ChatSettings().ChatXPLevelRequired;
}

const PvpBoardDisplayObject& BoardDisplayOf(const EventConfigurationBase& config)
{
    // Two facts pick the display: the event's tagline and whether it is a totaliser.
    return EventController::Instance()->PvpBoardDisplaySettings().GetBoardDisplayObjectFromEventConfig(
        BoardModeFacts{config.EventTagline, EventUtil::GetEventType(config) == MVEventType::Totaliser});
}

} // namespace Economy::LevelProgress
