#pragma once

#include "economy/rewards/LootBox.h"
#include "economy/rewards/ThemedUnlockableSet.h"
#include "economy/rewards/UnlockablesConfigurationData.h"
#include "game/modes/rewards/DailyChallengeReward.h"

#include <QMap>

#include <functional>
#include <optional>

class MvPrivateUserStateData;

namespace Economy {

/// The catalogue of everything the player can collect: tiles and their cards, themed sets, boxes and packs, the
/// collection's configuration, the daily chest's tiers and the daily-challenge streak rewards, and the pictures of
/// every reward kind. Built from the game's own tables; the server's client properties override four of them.
/// Lookups return the first exact match in list order. They go through an index of the lists by id, made on the first
/// lookup after a list was replaced or resized or the sets were linked again; entries keep their names meanwhile.
class ProgressionRewardTable {
public:
    bool UseLocalData = false;
    QList<std::shared_ptr<ProgressionRewardUnlockable>> Unlockables;
    QList<std::shared_ptr<ProgressionRewardConsumable>> Shards;
    QList<std::shared_ptr<ThemedUnlockableSet>> ThemedSets;
    QList<std::shared_ptr<LootBox>> LootBoxes;
    std::shared_ptr<Economy::UnlockablesConfigurationData> UnlockablesConfigurationData =
        std::make_shared<Economy::UnlockablesConfigurationData>();
    QList<std::shared_ptr<PvPChest>> PvPChests;
    QList<Global::DailyChallengeReward> DailyChallengeRewards;
    /// Reward pictures by field name: "TicketRewardSprite", "TicketRewardSpriteSmall", "GemRewardSpriteLarge" ...
    QMap<QString, QString> RewardSprites;
    /// The chest a newly unlocked tile rises from, closed and open.
    QString ChestDefaultClosed = "chests/gold";
    QString ChestDefaultOpen = "chests/gold-open";
    RarityUiData RarityUiDataCommon;
    RarityUiData RarityUiDataRare;
    RarityUiData RarityUiDataEpic;
    QString LootboxExportData;
    QString PvPChestExportData;
    QString UnlockablesConfigExportData;
    QString DailyChallengeExportData;

    /// The game's own catalogue with its own tables imported, so it is complete before any settings arrive.
    static std::shared_ptr<ProgressionRewardTable> BuiltIn();
    /// Reads a catalogue in its stored form and links the sets' tiles and the card list.
    static std::shared_ptr<ProgressionRewardTable> FromStored(const QByteArray& json);

    std::shared_ptr<ProgressionRewardUnlockable> GetUnlockable(const QString& id, ProgressionUnlockableType type) const;
    std::shared_ptr<ProgressionRewardUnlockable> GetClassicUnlockable(ProgressionUnlockableType type) const;
    std::shared_ptr<ProgressionRewardConsumable> GetShard(const QString& id) const;
    std::shared_ptr<ThemedUnlockableSet> GetThemedSet(const QString& id) const;
    /// The tile of exactly that id; null when there is none.
    std::shared_ptr<ProgressionRewardUnlockable> FindUnlockable(const QString& id) const;
    /// The first tile that lists a card of that id; null when none does.
    std::shared_ptr<ProgressionRewardUnlockable> UnlockableOfShard(const QString& shardID) const;
    /// The first set that links a tile of that id; null when none does.
    std::shared_ptr<ThemedUnlockableSet> ThemedSetOfUnlockable(const QString& id) const;
    std::shared_ptr<LootBox> GetLootBox(const QString& lootBoxToGet) const;
    bool ShardExists(const QString& id, const MvPrivateUserStateData& data) const;
    bool ShardExists(const QString& id) const;
    bool UnlockableExists(const QString& id, const MvPrivateUserStateData& data) const;
    bool UnlockableExists(const QString& id) const;
    bool ThemedSetExists(const QString& id) const;
    UnlockableCollectionType GetUnlockableCollectionType(const ProgressionRewardUnlockable& unlockable) const;

    int TotalTilesAvailable() const;
    /// Owned tile designs, the classic tile left out.
    int AcquiredTiles(const MvPrivateUserStateData& data) const;

    // The server's tables. An absent one (the property missing or unreadable) leaves the current table in use.
    void ImportLootboxData(const std::optional<QList<LootBox>>& data);
    void ImportPvPChestData(const std::optional<QList<PvPChest>>& data);
    void ImportDailyChallengeRewards(const std::optional<QList<Global::DailyChallengeReward>>& data);
    void ImportUnlockablesConfigurationData(const std::optional<Economy::UnlockablesConfigurationData>& data);
    /// The four imports in order, from "NewLootboxTable", "NewPvPChestTable", "DailyChallengeRewardTable" and
    /// "UnlockablesConfigurationData"; `property` gives a client property's raw text, empty when absent.
    void ImportClientProperties(const std::function<QString(const QString&)>& property);

    // Authoring: the tables in the form the imports read, and a report of broken sets and tiles.
    void ExportAllData();
    void ExportLootboxData();
    void ExportPvPChestData();
    void ExportUnlockablesConfigurationData();
    void ExportDailyChallengeRewards();
    QString PrintValidateDatabase() const;
    /// Rebuilds the card list from the tiles and links the sets to their tiles.
    void PopulateDatabaseFromAllSources();

    void Members(JsonMembers& member);

private:
    struct Index;
    std::shared_ptr<const Index> Indexed() const;

    mutable std::shared_ptr<const Index> _index;
};

} // namespace Economy
