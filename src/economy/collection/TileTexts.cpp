/*
 * Builds display strings from translation keys. The tile overload of DesignProgress gathers the
 * name and the card counts and hands them to the plain overload, which does the formatting.
 */
#include "economy/collection/TileTexts.h"

#include "economy/rewards/ProgressionRewardUnlockable.h"
#include "economy/rewards/RewardUtil.h"
#include "engine/core/Texts.h"

namespace Economy::TileTexts {

QString DisplayName(const ProgressionRewardUnlockable& tile)
{
    // An empty key is not looked up; it and a translation that comes back empty both end in the
    // catalogue name.
    const QString translated = tile.UnlockableNameTranslationKey.isEmpty() ? QString() : tile.TranslatedDisplayName();
    return translated.isEmpty() ? tile.UnlockableName : translated;
}

QString WithLineBreaks(const QString& key)
{
    return Texts::Get(key).replace("\\n", "\n");
}

QString DesignProgress(const ProgressionRewardUnlockable& tile, const MvPrivateUserStateData& data)
{
    const auto [held, needed] = RewardUtil::GetUnlockableCardCounts(tile, data);
    return DesignProgress(DisplayName(tile), held, needed);
}

QString DesignProgress(const QString& tileName, int held, int needed)
{
    return Translate("tile_design_progress", tileName, held, needed);
}

QString CardsOf(const QString& cardName, int amount)
{
    // A line that wraps keeps the card's name in one piece ("Grape III", not "Grape" and "III").
    const QString name = QString(cardName).replace(' ', QChar(0x00A0));
    // The singular text takes just the name; the plural also takes the amount, so 0 reads as a
    // plural.
    return amount == 1 ? Translate("shop_card_stacks_amount_one", name)
                       : Translate("shop_card_stacks_amount_multiple", amount, name);
}

} // namespace Economy::TileTexts
