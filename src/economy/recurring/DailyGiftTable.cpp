/*
 * Holds the daily gift table, which starts as the shipped copy and is replaced whole by an import,
 * with its JSON text kept beside it.
 */
#include "economy/recurring/DailyGiftTable.h"

#include "engine/core/Files.h"

namespace Economy {

void DailyGiftTableSerializable::UpdateDayNames()
{
    for (int day = 0; day < RewardsPerDay.size(); ++day)
        RewardsPerDay[day].Day = day < 4 ? QString("Day %1").arg(day + 1) : QString("Day 5 Recurring");
}

DailyGiftTable DailyGiftTable::BuiltIn()
{
    DailyGiftTable table;
    table.ImportTable(Resources::Table<DailyGiftTableSerializable>("properties/NewDailyGifts"));
    return table;
}

void DailyGiftTable::ImportTable(const std::optional<DailyGiftTableSerializable>& data)
{
    if (!data)
        return;
    GiftsPerDay = *data;
    // ExportData is derived, so code that edits GiftsPerDay directly has to call this again.
    ExportTable();
}

void DailyGiftTable::ExportTable()
{
    ExportData = QString::fromUtf8(ToJson(GiftsPerDay, JsonFlag::Indented));
}

} // namespace Economy
