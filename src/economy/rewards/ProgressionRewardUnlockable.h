#pragma once

#include "economy/rewards/ProgressionRewardConsumable.h"
#include "playerstate/records/CollectionRecords.h"

#include <QList>

namespace Economy {

class ProgressionRewardUnlockableContainer;

/// A tile design of the catalogue and the cards that complete it (four, or none for a tile granted whole). Its look
/// is a picture drawn behind the letter and the colours of the letter and of its value.
class ProgressionRewardUnlockable {
public:
    QString UnlockableName;
    QString UnlockableNameTranslationKey;
    ProgressionUnlockableType UnlockableType = ProgressionUnlockableType::TileBack;
    Economy::Rarity Rarity = Economy::Rarity::Common;
    QList<std::shared_ptr<ProgressionRewardConsumable>> ShardsToUnlock;
    std::shared_ptr<ShardRarityThresholdSettings> ShardThresholdSettingsOverride =
        std::make_shared<ShardRarityThresholdSettings>();
    QString TilebackMaterial;
    QString TilebackTextColor = "#3b2f2a";
    QString TilebackNumberColor = "#3b2f2a";
    /// Where the letter and its value sit on the tile, in hundredths of the tile's size from its centre.
    QList<float> TileBackLetterPos = {0, -3};
    QList<float> TileBackValuePos = {22, -32};

    /// "TileBack_" + name.
    QString UnlockableID() const;
    QString TranslatedDisplayName() const;
    std::shared_ptr<ProgressionRewardUnlockableContainer> GetContainer() const;

    void Members(JsonMembers& member)
    {
        member("UnlockableName", UnlockableName);
        member("UnlockableNameTranslationKey", UnlockableNameTranslationKey);
        member("UnlockableType", UnlockableType);
        member("Rarity", Rarity);
        member("ShardsToUnlock", ShardsToUnlock);
        member("ShardThresholdSettingsOverride", ShardThresholdSettingsOverride);
        member("TilebackMaterial", TilebackMaterial);
        member("TilebackTextColor", TilebackTextColor);
        member("TilebackNumberColor", TilebackNumberColor);
        member("TileBackLetterPos", TileBackLetterPos);
        member("TileBackValuePos", TileBackValuePos);
    }

private:
    CachedID<ProgressionUnlockableType> _id;
};

QString UnlockableIDFor(ProgressionUnlockableType type, const QString& name);

} // namespace Economy
