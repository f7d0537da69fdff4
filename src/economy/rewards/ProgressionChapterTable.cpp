/*
 * Builds the chapter list from the shipped table and replaces it with server data while keeping
 * the local pictures. Raw text is parsed first and then goes through the same import as a parsed
 * list, which swaps in new chapter objects rather than changing the old ones.
 */
#include "economy/rewards/ProgressionChapterTable.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace Economy {

std::shared_ptr<ProgressionChapterTable> ProgressionChapterTable::BuiltIn()
{
    auto table = std::make_shared<ProgressionChapterTable>();
    for (const ProgressionChapter& chapter : Resources::Table<QList<ProgressionChapter>>("properties/ChapterTable"))
        table->ProgressionChapters.append(std::make_shared<ProgressionChapter>(chapter));
    return table;
}

void ProgressionChapterTable::ImportTable(const std::optional<QList<ProgressionChapter>>& data)
{
    if (UseLocalData || !data)
        return;
    QList<std::shared_ptr<ProgressionChapter>> incoming;
    for (const ProgressionChapter& chapter : *data)
        incoming.append(std::make_shared<ProgressionChapter>(chapter));
    for (const auto& chapter : incoming)
        chapter->BackgroundSprite.clear();
    // With 3 current and 5 incoming chapters, the first 3 take over the pictures and the last 2
    // stay without one.
    for (int i = 0; i < ProgressionChapters.size() && i < incoming.size(); ++i)
        incoming[i]->BackgroundSprite = ProgressionChapters[i]->BackgroundSprite;
    ProgressionChapters = incoming;
    // Written from the data as received, so it shows the picture names that came with it, not the
    // ones kept above.
    ExportData = QString::fromUtf8(ToJson(*data, JsonFlag::Indented));
}

void ProgressionChapterTable::ImportTable(const QString& raw)
{
    if (raw.isEmpty())
        return;
    const auto data = TryFromJson<QList<ProgressionChapter>>(raw.toUtf8());
    if (!data)
        Log::Warning("ProgressionChapterTable: ChapterTable is unreadable; keeping the current chapters");
    ImportTable(data);
}

void ProgressionChapterTable::ExportTable()
{
    ExportData = QString::fromUtf8(ToJson(ProgressionChapters, JsonFlag::Indented));
}

} // namespace Economy
