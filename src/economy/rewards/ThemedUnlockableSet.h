#pragma once

#include "economy/rewards/ProgressionRewardUnlockable.h"

namespace Economy {

/// Four tiles collected together. The stored form names its tiles by their names; the catalogue links them.
class ThemedUnlockableSet {
public:
    QString Name;
    QString NameTranslationFullKey;
    QString NameTranslationPrefixKey;
    /// Offered only through a timed event.
    bool IsEventDriven = false;
    QList<std::shared_ptr<ProgressionRewardUnlockable>> AssociatedTiles;
    std::shared_ptr<ShardRarityThresholdSettings> CommonTileThresholdSettingsOverride =
        std::make_shared<ShardRarityThresholdSettings>();
    std::shared_ptr<ShardRarityThresholdSettings> RareTileThresholdSettingsOverride =
        std::make_shared<ShardRarityThresholdSettings>();
    std::shared_ptr<ShardRarityThresholdSettings> EpicTileThresholdSettingsOverride =
        std::make_shared<ShardRarityThresholdSettings>();
    QString CardPackStickerSprite;
    QString CollectionBanner;
    QList<QString> BackgroundGradient;
    QString ShadowColor;
    QString TextColor;

    /// The tile names of the stored form, which the catalogue resolves into AssociatedTiles.
    QList<QString> AssociatedTileNames;

    /// "ThemedSet_" + name.
    QString ID() const;
    QString TranslatedNameFull() const;
    QString TranslatedNamePrefix() const;

    void Members(JsonMembers& member)
    {
        member("Name", Name);
        member("NameTranslationFullKey", NameTranslationFullKey);
        member("NameTranslationPrefixKey", NameTranslationPrefixKey);
        member("IsEventDriven", IsEventDriven);
        member("AssociatedTiles", AssociatedTileNames);
        member("CommonTileThresholdSettingsOverride", CommonTileThresholdSettingsOverride);
        member("RareTileThresholdSettingsOverride", RareTileThresholdSettingsOverride);
        member("EpicTileThresholdSettingsOverride", EpicTileThresholdSettingsOverride);
        member("CardPackStickerSprite", CardPackStickerSprite);
        member("CollectionBanner", CollectionBanner);
        member("BackgroundGradient", BackgroundGradient);
        member("ShadowColor", ShadowColor);
        member("TextColor", TextColor);
    }

private:
    CachedID<bool> _id;
};

} // namespace Economy
