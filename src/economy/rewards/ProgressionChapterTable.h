#pragma once

#include "engine/core/Json.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace Economy {

/// A run of levels with a name and a background; it starts at a level index and ends before the next chapter.
struct ProgressionChapter {
    int LevelStartIndex = 0;
    QString ChapterNameLocKey;
    /// Never taken from the server.
    QString BackgroundSprite;

    void Members(JsonMembers& member)
    {
        member("LevelStartIndex", LevelStartIndex);
        member("ChapterNameLocKey", ChapterNameLocKey);
        member("BackgroundSprite", BackgroundSprite);
    }
};

/// The chapters in order of their first level. The server's "ChapterTable" replaces them, keeping the pictures.
class ProgressionChapterTable {
public:
    QList<std::shared_ptr<ProgressionChapter>> ProgressionChapters;
    bool UseLocalData = false;
    QString ExportData;

    /// The game's own table, content/properties/ChapterTable.json.
    static std::shared_ptr<ProgressionChapterTable> BuiltIn();

    int MaxChapter() const { return int(ProgressionChapters.size()) - 1; }
    /// An absent list (the property missing or unreadable) keeps the current chapters. Pictures follow positions.
    void ImportTable(const std::optional<QList<ProgressionChapter>>& data);
    /// Reads the raw client property; empty or unreadable text keeps the current chapters.
    void ImportTable(const QString& raw);
    void ExportTable();
};

} // namespace Economy
