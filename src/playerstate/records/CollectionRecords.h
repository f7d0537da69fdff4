#pragma once

#include "backend/CorvaneConfig.h"
#include "engine/core/Json.h"
#include "foundation/core/SerializableDateTime.h"

#include <memory>

// The collection's records as the private record stores them; the economy fills and reads them.

/// An entry of the old tiles system's album.
struct AlbumData {
    QString UnlockableID;
    int ShardThreshold = 0;
    bool NewAlbum = false;

    void Members(JsonMembers& member)
    {
        member("UnlockableID", UnlockableID);
        member("ShardThreshold", ShardThreshold);
        member("NewAlbum", NewAlbum);
    }
};

/// How many cards complete one shard of each rarity.
struct ShardRarityThresholdSettings {
    bool SettingsActive = false;
    int CommonShardThreshold = 0;
    int RareShardThreshold = 0;
    int EpicShardThreshold = 0;

    void Members(JsonMembers& member)
    {
        member("SettingsActive", SettingsActive);
        member("CommonShardThreshold", CommonShardThreshold);
        member("RareShardThreshold", RareShardThreshold);
        member("EpicShardThreshold", EpicShardThreshold);
    }
};

enum class TileBucketType { CommonA = 0, CommonBAndRare = 1, Rare = 2, Epic = 3 };

/// A generic tile being collected, with the thresholds fixed when the bucket was made.
struct TileBucket {
    QString TileCollectedID;
    TileBucketType BucketType = TileBucketType::CommonA;
    std::shared_ptr<ShardRarityThresholdSettings> ShardThresholdSettings;

    void Members(JsonMembers& member)
    {
        member("TileCollectedID", TileCollectedID);
        member("BucketType", BucketType);
        member("ShardThresholdSettings", ShardThresholdSettings);
    }
};

/// A stack of cards on offer in the shop.
struct CardStackData {
    std::shared_ptr<SerializableDateTime> StackUpdatedOn;
    QString CardID;
    int AmountOfCards = 0;
    int PurchaseCost = 0;
    CorvaneConfig::CurrencyId PurchaseCurrency = CorvaneConfig::CurrencyId::Gem;
    bool Purchased = false;

    void Members(JsonMembers& member)
    {
        member("StackUpdatedOn", StackUpdatedOn);
        member("CardID", CardID);
        member("AmountOfCards", AmountOfCards);
        member("PurchaseCost", PurchaseCost);
        member("PurchaseCurrency", PurchaseCurrency);
        member("Purchased", Purchased);
    }
};
