/*
 * Registers each file in the fonts folder with Qt on the first call; later calls return at the
 * flag.
 */
#include "engine/assets/Fonts.h"

#include "engine/core/Files.h"

#include <QDir>
#include <QFontDatabase>

void Fonts::Load()
{
    static bool loaded = false;
    if (std::exchange(loaded, true))
        return;
    for (const QFileInfo& font : QDir(Resources::Path("fonts")).entryInfoList(QDir::Files))
        QFontDatabase::addApplicationFont(font.filePath());
}
