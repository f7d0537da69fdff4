/*
 * Turns catalogue entries, or just a kind and a name, into the reward objects used at run time.
 * Each container copies what it shows when it is built, while its id is worked out on demand from
 * its name and kind. Construction by name sets those two first, because the catalogue lookup asks
 * for the id.
 */
#include "economy/rewards/ProgressionRewardContainers.h"

#include "economy/rewards/RewardUtil.h"
#include "engine/core/Texts.h"

namespace Economy {

ProgressionRewardConsumableContainer::ProgressionRewardConsumableContainer(const ProgressionRewardConsumable& entry)
    : ConsumableType(entry.ConsumableType),
      ConsumableName(entry.ConsumableName),
      ConsumableNameTranslationKey(entry.ConsumableNameTranslationKey),
      Rarity(entry.Rarity)
{
    // Entry images are used for cards alone; the other kinds get the pictures of their kind, and
    // the image fields of the entry are ignored.
    if (ConsumableType == ProgressionConsumableType::Shard) {
        ConsumableImage = entry.ConsumableImage;
        ConsumableImageSmall = entry.ConsumableImageSmall;
        ConsumableImageLarge = entry.ConsumableImageLarge;
    } else {
        ConsumableImage = RewardUtil::GetConsumableImage(ConsumableType, "");
        ConsumableImageSmall = RewardUtil::GetConsumableImageSmall(ConsumableType, "");
        ConsumableImageLarge = RewardUtil::GetConsumableImageLarge(ConsumableType, "");
    }
}

ProgressionRewardConsumableContainer::ProgressionRewardConsumableContainer(ProgressionConsumableType type, int amount,
                                                                           const QString& consumableName)
    : ConsumableType(type), Amount(amount), ConsumableName(consumableName)
{
    using T = ProgressionConsumableType;
    // A CardPackEpic becomes epic, while tickets, chests and common cards keep the default,
    // Common.
    if (type == T::ShardRare || type == T::CardPackRare)
        Rarity = Economy::Rarity::Rare;
    else if (type == T::ShardEpic || type == T::CardPackEpic)
        Rarity = Economy::Rarity::Epic;
    if (type == T::Shard) {
        // The images stay empty on this path; a card the catalogue lacks leaves the text key empty
        // too.
        if (const auto card = RewardUtil::GetShard(ConsumableID()))
            ConsumableNameTranslationKey = card->ConsumableNameTranslationKey;
        return;
    }
    ConsumableImage = RewardUtil::GetConsumableImage(type, "");
    ConsumableImageSmall = RewardUtil::GetConsumableImageSmall(type, "");
    ConsumableImageLarge = RewardUtil::GetConsumableImageLarge(type, "");
}

QString ProgressionRewardConsumableContainer::ConsumableID() const
{
    // The true adds the set: a pack with id P named by set S reports P#S, while its catalogue
    // entry reports P.
    return _id.Get(ConsumableName, ConsumableType,
                   [this] { return ConsumableIDFor(ConsumableType, ConsumableName, true); });
}

QString ProgressionRewardConsumableContainer::TranslatedDisplayName() const
{
    return Translate(ConsumableNameTranslationKey);
}

ProgressionRewardUnlockableContainer::ProgressionRewardUnlockableContainer(const ProgressionRewardUnlockable& tile)
    : UnlockableName(tile.UnlockableName), UnlockableType(tile.UnlockableType)
{
    CopyLook(tile);
}

ProgressionRewardUnlockableContainer::ProgressionRewardUnlockableContainer(ProgressionUnlockableType type,
                                                                           const QString& name)
    : UnlockableName(name), UnlockableType(type)
{
    // When the lookup gives no tile, the member defaults stay, such as the letter position 0, -3.
    if (const auto tile = RewardUtil::GetUnlockable(UnlockableID(), type))
        CopyLook(*tile);
}

void ProgressionRewardUnlockableContainer::CopyLook(const ProgressionRewardUnlockable& tile)
{
    // Name and type are left out, so a container that borrows another tile's look keeps its own
    // id. A new look field must be copied here to reach both constructors. The card list and the
    // threshold override hold shared pointers, so those objects are shared with the tile.
    UnlockableNameTranslationKey = tile.UnlockableNameTranslationKey;
    TilebackMaterial = tile.TilebackMaterial;
    TilebackTextColor = tile.TilebackTextColor;
    TilebackNumberColor = tile.TilebackNumberColor;
    TileBackLetterPos = tile.TileBackLetterPos;
    TileBackValuePos = tile.TileBackValuePos;
    ShardsToUnlock = tile.ShardsToUnlock;
    Rarity = tile.Rarity;
    ShardThresholdSettingsOverride = tile.ShardThresholdSettingsOverride;
}

QString ProgressionRewardUnlockableContainer::UnlockableID() const
{
    return _id.Get(UnlockableName, UnlockableType, [this] { return UnlockableIDFor(UnlockableType, UnlockableName); });
}

QString ProgressionRewardUnlockableContainer::TranslatedDisplayName() const
{
    // A tile without a text key goes by its name.
    return UnlockableNameTranslationKey.isEmpty() ? UnlockableName : Translate(UnlockableNameTranslationKey);
}

} // namespace Economy
