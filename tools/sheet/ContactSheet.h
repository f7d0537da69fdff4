#pragma once

#include <QList>
#include <QString>

/// One picture of a contact sheet: a screenshot and the name written under it.
struct SheetShot {
    QString name;
    QString file;
};

/// Draws the shots as thumbnails in a grid, each with its name under it, on one picture.
namespace ContactSheet {

/// Writes the sheet to `file` (a PNG) under `title`; false when no shot could be read or the file not written.
bool Draw(const QList<SheetShot>& shots, const QString& title, const QString& file, int columns = 6);

} // namespace ContactSheet
