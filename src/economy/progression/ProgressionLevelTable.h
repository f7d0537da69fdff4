#pragma once

#include "economy/rewards/ProgressionChapterTable.h"
#include "game/modes/rewards/EventReward.h"

#include <QList>

#include <optional>

namespace Economy {

/// One experience level: what it takes to leave it, and what reaching the next level pays.
struct ProgressionLevel {
    int ExpToNextLevel = 0;
    QList<Global::EventReward> Rewards;

    void Members(JsonMembers& member)
    {
        member("ExpToNextLevel", ExpToNextLevel);
        member("Rewards", Rewards);
    }
};

/// The levels from index 0. The server's "LevelTable_Blast" replaces them unless UseLocalData is set.
class ProgressionLevelTable {
public:
    std::shared_ptr<ProgressionChapterTable> ChapterTable;
    bool UseLocalData = false;
    QList<ProgressionLevel> ProgressionLevels;
    QString ExportData;

    /// The game's own table, content/properties/LevelTable_Blast.json.
    static std::shared_ptr<ProgressionLevelTable> BuiltIn();

    int MaxLevel() const { return int(ProgressionLevels.size()) - 1; }
    /// An absent array (the property missing or unreadable) keeps the current levels.
    void ImportTable(const std::optional<QList<ProgressionLevel>>& levels);
    /// Tile rewards travel without an amount.
    void ExportTable();
    /// Ten gems for every level that does not open a chapter.
    void SetDefaultRewards();
};

} // namespace Economy
