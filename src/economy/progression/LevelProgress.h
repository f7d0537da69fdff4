#pragma once

#include "economy/rewards/ProgressionChapterTable.h"
#include "game/modes/rewards/EventReward.h"

#include <QList>

class EventConfigurationBase;
class PvpBoardDisplayObject;

#include <memory>

namespace Economy {

/// One row of the level table: the experience needed to leave the level, and what reaching the next one pays.
struct LevelRow {
    int ExpToNextLevel = 0;
    QList<Global::EventReward> Rewards;

    void Members(JsonMembers& member)
    {
        member("ExpToNextLevel", ExpToNextLevel);
        member("Rewards", Rewards);
    }
};

/// What the level screens read of the levels and chapters: the rows of the level table, the chapter table, and
/// the level gates of the features. Levels are level indices from 0; the rewards of row L are paid on reaching L + 1.
namespace LevelProgress {

/// TODO(ProgressionManager): read `LevelTable.ProgressionLevels` instead of the game's own table.
const QList<LevelRow>& Levels();
/// TODO(ProgressionManager): read `ChapterTable`.
std::shared_ptr<ProgressionChapterTable> Chapters();
/// For tests and the debug panel: the tables in use until set again; null restores the game's own.
void SetTables(std::shared_ptr<QList<LevelRow>> levels, std::shared_ptr<ProgressionChapterTable> chapters);

int MaxLevel();
/// The row of a level, clamped into the table.
const LevelRow& Level(int level);
int ExpToNextLevel(int level);
/// The first reward of a level's row, if any.
std::optional<Global::EventReward> FirstReward(int level);

// Chapters: a negative level is in the first chapter, a level past the last chapter's start in the last.
std::shared_ptr<ProgressionChapter> GetChapterForLevel(int level);
QList<std::shared_ptr<ProgressionChapter>> GetChaptersUptoLevel(int level);
int GetChapterIndex(const std::shared_ptr<ProgressionChapter>& chapter);
int GetChapterIndexForLevel(int level);
int GetChapterLastLevel(const std::shared_ptr<ProgressionChapter>& chapter);
QList<LevelRow> GetChapterLevels(const std::shared_ptr<ProgressionChapter>& chapter);

// Level gates, all level indices.
/// TODO(DailyChallengeController): UnlockLevel.
int DailyChallengeUnlockLevel();
/// The event controller settings' UnlockLevel.
int EventsUnlockLevel();
/// The level index from which chat opens: "ChatXPLevelRequired" of the client property "ChatSettings".
/// TODO(ChatSettings): read it through the chat settings record once the social screens bring it.
int ChatLevelRequired();
/// How a board mode is shown. TODO(EventController): its board display settings.
const PvpBoardDisplayObject& BoardDisplayOf(const EventConfigurationBase& config);

} // namespace LevelProgress

} // namespace Economy
