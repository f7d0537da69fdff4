#pragma once

#include "economy/rewards/ProgressionRewardUnlockable.h"

namespace Economy {

/// The runtime form of one reward, which the granting path and the reveal screens work on.
class ProgressionRewardContainer {
public:
    virtual ~ProgressionRewardContainer() = default;
    virtual ProgressionRewardType GetRewardType() const { return ProgressionRewardType::None; }
};

class ProgressionRewardConsumableContainer : public ProgressionRewardContainer {
public:
    /// From a catalogue entry: its kind, name, key and rarity, no amount; a card keeps its own images.
    explicit ProgressionRewardConsumableContainer(const ProgressionRewardConsumable& entry);
    /// Rarity follows the kind (a Shard stays common); a Shard takes its text key from the catalogue card.
    ProgressionRewardConsumableContainer(ProgressionConsumableType type, int amount, const QString& consumableName);

    QString ConsumableImage;
    QString ConsumableImageSmall;
    QString ConsumableImageLarge;
    ProgressionConsumableType ConsumableType = ProgressionConsumableType::Ticket;
    int Amount = 0;
    QString ConsumableName;
    QString ConsumableNameTranslationKey;
    Economy::Rarity Rarity = Economy::Rarity::Common;

    /// As the entry's id, except that a card pack named by a themed set reports pack id + '#' + set id.
    QString ConsumableID() const;
    QString TranslatedDisplayName() const;
    ProgressionRewardType GetRewardType() const override { return ProgressionRewardType::Consumable; }

private:
    CachedID<ProgressionConsumableType> _id;
};

class ProgressionRewardUnlockableContainer : public ProgressionRewardContainer {
public:
    explicit ProgressionRewardUnlockableContainer(const ProgressionRewardUnlockable& tile);
    /// Copies the look of the catalogue tile of that id (the classic tile when there is none) but keeps the name.
    ProgressionRewardUnlockableContainer(ProgressionUnlockableType type, const QString& name);

    QString UnlockableName;
    QString UnlockableNameTranslationKey;
    ProgressionUnlockableType UnlockableType = ProgressionUnlockableType::TileBack;
    QString TilebackMaterial;
    QString TilebackTextColor;
    QString TilebackNumberColor;
    QList<float> TileBackLetterPos = {0, -3};
    QList<float> TileBackValuePos = {22, -32};
    QList<std::shared_ptr<ProgressionRewardConsumable>> ShardsToUnlock;
    Economy::Rarity Rarity = Economy::Rarity::Common;
    std::shared_ptr<ShardRarityThresholdSettings> ShardThresholdSettingsOverride;

    QString UnlockableID() const;
    QString TranslatedDisplayName() const;
    ProgressionRewardType GetRewardType() const override { return ProgressionRewardType::Unlockable; }

private:
    void CopyLook(const ProgressionRewardUnlockable& tile);

    CachedID<ProgressionUnlockableType> _id;
};

} // namespace Economy
