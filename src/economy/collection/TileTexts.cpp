#include "economy/collection/TileTexts.h"

#include "economy/rewards/ProgressionRewardUnlockable.h"
#include "engine/core/Texts.h"

namespace Economy::TileTexts {

QString DisplayName(const ProgressionRewardUnlockable& tile)
{
    const QString translated = tile.UnlockableNameTranslationKey.isEmpty() ? QString() : tile.TranslatedDisplayName();
    return translated.isEmpty() ? tile.UnlockableName : translated;
}

QString WithLineBreaks(const QString& key)
{
    return Texts::Get(key).replace("\\n", "\n");
}

} // namespace Economy::TileTexts
