/*
 * Loads the built-in level table, replaces it with served levels, and writes the levels out as
 * indented JSON text in ExportData. The chapter table hangs off the level table and decides which
 * levels get default rewards.
 */
#include "economy/progression/ProgressionLevelTable.h"

#include "engine/core/Files.h"

namespace Economy {

std::shared_ptr<ProgressionLevelTable> ProgressionLevelTable::BuiltIn()
{
    auto table = std::make_shared<ProgressionLevelTable>();
    table->ChapterTable = ProgressionChapterTable::BuiltIn();
    table->ProgressionLevels = Resources::Table<QList<ProgressionLevel>>("properties/LevelTable_Blast");
    return table;
}

void ProgressionLevelTable::ImportTable(const std::optional<QList<ProgressionLevel>>& levels)
{
    // An empty list is refused like an absent one, so an import cannot leave the game without
    // levels.
    if (UseLocalData || !levels || levels->isEmpty())
        return;
    ProgressionLevels = *levels;
    ExportData = QString::fromUtf8(ToJson(*levels, JsonFlag::Indented));
}

void ProgressionLevelTable::ExportTable()
{
    // The amounts are zeroed in the live table, not in a copy, so the levels in memory change
    // along with the text.
    for (ProgressionLevel& level : ProgressionLevels)
        for (Global::EventReward& reward : level.Rewards)
            if (reward.Currency == Global::EventCurrencies::TileBack)
                reward.Amount = 0;
    ExportData = QString::fromUtf8(ToJson(ProgressionLevels, JsonFlag::Indented));
}

void ProgressionLevelTable::SetDefaultRewards()
{
    QList<int> chapterStarts;
    if (ChapterTable)
        for (const auto& chapter : ChapterTable->ProgressionChapters)
            chapterStarts.append(chapter->LevelStartIndex);
    // Old rewards are cleared on each level first. With chapters starting at 0 and 5, levels 0 and
    // 5 end up empty and levels 1 to 4 get the gems; without a chapter table each level gets them.
    for (int index = 0; index < ProgressionLevels.size(); ++index) {
        ProgressionLevels[index].Rewards.clear();
        if (!chapterStarts.contains(index))
            ProgressionLevels[index].Rewards.append(Global::EventReward(Global::EventCurrencies::Gem, 10));
    }
}

} // namespace Economy
