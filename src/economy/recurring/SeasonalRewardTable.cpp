/*
 * Holds the bundle list in use, first the shipped one, and keeps an indented JSON copy of it in
 * ExportData.
 */
#include "economy/recurring/SeasonalRewardTable.h"

#include "engine/core/Files.h"

namespace Economy {

SeasonalRewardTable SeasonalRewardTable::BuiltIn()
{
    SeasonalRewardTable table;
    table.ImportTable(Resources::Table<QList<SeasonalRewardBundle>>("properties/SeasonalRewardBundles"));
    return table;
}

void SeasonalRewardTable::ImportTable(const std::optional<QList<SeasonalRewardBundle>>& list)
{
    // An absent list changes nothing, whereas a list that is present but empty replaces the
    // current one.
    if (UseLocalData || !list)
        return;
    SeasonalRewardBundles = *list;
    ExportTable();
}

void SeasonalRewardTable::ExportTable()
{
    ExportData = QString::fromUtf8(ToJson(SeasonalRewardBundles, JsonFlag::Indented));
}

} // namespace Economy
