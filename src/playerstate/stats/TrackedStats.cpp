/*
 * Holds one set of stat definitions as a map, as editable rows and as JSON text, and refreshes the
 * other forms from whichever was changed.
 */
#include "playerstate/stats/TrackedStats.h"

#include "engine/core/Files.h"
#include "engine/core/Texts.h"

QString TrackedStatInfo::GetDescriptionString(int level) const
{
    if (!Texts::Has(Description))
        return Description;
    QString text = Texts::Get(Description);
    // A level outside the list leaves the placeholder in the text: with three levels, 0 to 2 are
    // filled in, -1 and 3 are not.
    if (text.contains("{0}") && level >= 0 && level < Levels.size())
        text.replace("{0}", QString::number(Levels[level].Threshold));
    return text;
}

TrackedStats TrackedStats::Shipped()
{
    TrackedStats stats;
    stats.Import(Resources::Table<TrackedStatInfoMap>("properties/TrackedStatSettings"));
    return stats;
}

void TrackedStats::Import(const TrackedStatInfoMap& infos)
{
    TrackedStatsInfos = infos;
    TrackedStatsInfosWrapper.clear();
    for (const auto& [name, info] : infos)
        TrackedStatsInfosWrapper.append({name, info.Usable, info.Description, info.Type, info.Levels});
    ExportData = QString::fromUtf8(ToJson(infos, JsonFlag::Indented));
}

void TrackedStats::Export()
{
    TrackedStatsInfos.clear();
    // Values are matched by position, so they follow the member order of TrackedStatInfo, which
    // differs from the row's.
    for (const TrackedStatsDictionaryWrapper& row : TrackedStatsInfosWrapper)
        TrackedStatsInfos.insert(row.StatName, {row.Usable, row.Levels, row.Description, row.Type});
    ExportData = QString::fromUtf8(ToJson(TrackedStatsInfos, JsonFlag::Indented));
}

void TrackedStats::Import()
{
    Import(FromJson<TrackedStatInfoMap>(ExportData.toUtf8()));
}
