#include "economy/rewards/ProgressionRewardTable.h"

#include "economy/rewards/ClientPropertyReader.h"
#include "economy/rewards/RewardTerms.h"
#include "economy/rewards/RewardUtil.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "playerstate/records/MvPrivateUserStateData.h"

namespace Economy {

namespace {

void WarnEmpty(const QString& id)
{
    Log::Info("ProgressionRewardTable: <color=orange>Supplied ID '" + id +
              "' is null or empty.\nIn certain cases (UnlockableShard UI display), this is not a problem.</color>");
}

template <class T>
std::optional<T> ReadProperty(const ClientPropertySource& property, const QString& key)
{
    return ReadClientProperty<T>(property, key);
}

} // namespace

void ProgressionRewardTable::Members(JsonMembers& member)
{
    member("UseLocalData", UseLocalData);
    member("Unlockables", Unlockables);
    member("ThemedSets", ThemedSets);
    member("LootBoxes", LootBoxes);
    member("UnlockablesConfigurationData", UnlockablesConfigurationData);
    member("PvPChests", PvPChests);
    member("DailyChallengeRewards", DailyChallengeRewards);
    member("RewardSprites", RewardSprites);
    member("RarityUiDataCommon", RarityUiDataCommon);
    member("RarityUiDataRare", RarityUiDataRare);
    member("RarityUiDataEpic", RarityUiDataEpic);
}

std::shared_ptr<ProgressionRewardTable> ProgressionRewardTable::FromStored(const QByteArray& json)
{
    auto table = std::make_shared<ProgressionRewardTable>(FromJson<ProgressionRewardTable>(json));
    // Stored boxes keep their curves in the travelling form.
    for (const auto& box : table->LootBoxes)
        for (LootBoxReward& reward : box->Rewards)
            reward.ImportCurve();
    table->PopulateDatabaseFromAllSources();
    return table;
}

std::shared_ptr<ProgressionRewardTable> ProgressionRewardTable::BuiltIn()
{
    auto table = FromStored(Resources::Read("content/properties/ProgressionRewardTable.json"));
    table->ImportClientProperties([](const QString& key) {
        const QString path = "content/properties/" + key + ".json";
        return Resources::Exists(path) ? QString::fromUtf8(Resources::Read(path)) : QString();
    });
    return table;
}

void ProgressionRewardTable::PopulateDatabaseFromAllSources()
{
    Shards.clear();
    for (const auto& tile : Unlockables)
        Shards.append(tile->ShardsToUnlock);
    for (const auto& set : ThemedSets) {
        set->AssociatedTiles.clear();
        for (const QString& name : set->AssociatedTileNames) {
            const QString id = RewardTerms::GetFullRewardID(RewardTerms::PREFIX_ID_TILEBACK, name);
            for (const auto& tile : Unlockables)
                if (tile->UnlockableID() == id) {
                    set->AssociatedTiles.append(tile);
                    break;
                }
        }
    }
}

std::shared_ptr<ProgressionRewardUnlockable> ProgressionRewardTable::GetUnlockable(const QString& id,
                                                                                   ProgressionUnlockableType type) const
{
    if (id.isEmpty()) {
        WarnEmpty(id);
        return nullptr;
    }
    const QString full = type == ProgressionUnlockableType::TileBack
                             ? RewardTerms::GetFullRewardID(RewardTerms::PREFIX_ID_TILEBACK, id)
                             : id;
    for (const auto& tile : Unlockables)
        if (tile->UnlockableID() == full)
            return tile;
    return GetClassicUnlockable(type);
}

std::shared_ptr<ProgressionRewardUnlockable>
ProgressionRewardTable::GetClassicUnlockable(ProgressionUnlockableType type) const
{
    if (type != ProgressionUnlockableType::TileBack)
        throw Exception("type out of range");
    const QString classic = RewardTerms::PREFIX_ID_TILEBACK + RewardTerms::SUFFIX_ID_UNLOCKABLE_CLASSIC;
    for (const auto& tile : Unlockables)
        if (tile->UnlockableID() == classic)
            return tile;
    Log::Warning("[ProgressionRewardTable]:<color=red>Couldn't find classic unlockable of type TileBack</color>");
    return nullptr;
}

std::shared_ptr<ProgressionRewardConsumable> ProgressionRewardTable::GetShard(const QString& id) const
{
    if (id.isEmpty()) {
        WarnEmpty(id);
        return nullptr;
    }
    for (const auto& shard : Shards)
        if (shard->ConsumableID() == id)
            return shard;
    return nullptr;
}

std::shared_ptr<ThemedUnlockableSet> ProgressionRewardTable::GetThemedSet(const QString& id) const
{
    if (id.isEmpty()) {
        WarnEmpty(id);
        return nullptr;
    }
    for (const auto& set : ThemedSets)
        if (set->ID() == id)
            return set;
    return nullptr;
}

std::shared_ptr<LootBox> ProgressionRewardTable::GetLootBox(const QString& lootBoxToGet) const
{
    for (const auto& box : LootBoxes)
        if (box->LootboxID() == lootBoxToGet)
            return box;
    return nullptr;
}

bool ProgressionRewardTable::ShardExists(const QString& id) const
{
    return std::any_of(Shards.begin(), Shards.end(), [&](const auto& shard) { return shard->ConsumableID() == id; });
}

bool ProgressionRewardTable::ShardExists(const QString& id, const MvPrivateUserStateData& data) const
{
    return ShardExists(id) && data.Shards.contains(id);
}

bool ProgressionRewardTable::UnlockableExists(const QString& id) const
{
    return std::any_of(Unlockables.begin(), Unlockables.end(),
                       [&](const auto& tile) { return tile->UnlockableID() == id; });
}

bool ProgressionRewardTable::UnlockableExists(const QString& id, const MvPrivateUserStateData& data) const
{
    return UnlockableExists(id) && data.Unlockables.contains(id);
}

bool ProgressionRewardTable::ThemedSetExists(const QString& id) const
{
    return std::any_of(ThemedSets.begin(), ThemedSets.end(), [&](const auto& set) { return set->ID() == id; });
}

UnlockableCollectionType
ProgressionRewardTable::GetUnlockableCollectionType(const ProgressionRewardUnlockable& unlockable) const
{
    if (unlockable.ShardsToUnlock.isEmpty())
        return UnlockableCollectionType::Independent;
    const QString id = unlockable.UnlockableID();
    for (const auto& set : ThemedSets)
        for (const auto& tile : set->AssociatedTiles)
            if (tile->UnlockableID() == id)
                return UnlockableCollectionType::Themed;
    return UnlockableCollectionType::Generic;
}

int ProgressionRewardTable::TotalTilesAvailable() const
{
    return int(std::count_if(Unlockables.begin(), Unlockables.end(), [](const auto& tile) {
        return tile->UnlockableType == ProgressionUnlockableType::TileBack;
    }));
}

int ProgressionRewardTable::AcquiredTiles(const MvPrivateUserStateData& data) const
{
    int count = 0;
    for (const QString& id : RewardUtil::GetAllAcquiredUnlockables(data)) {
        const auto tile = GetUnlockable(id, ProgressionUnlockableType::TileBack);
        if (tile && tile->UnlockableType == ProgressionUnlockableType::TileBack)
            ++count;
    }
    return count;
}

void ProgressionRewardTable::ImportLootboxData(const std::optional<QList<LootBox>>& data)
{
    if (UseLocalData || !data)
        return;
    LootboxExportData = QString::fromUtf8(ToJson(*data, JsonFlag::Indented));
    for (const auto& local : LootBoxes)
        for (const LootBox& incoming : *data)
            if (local->Name == incoming.Name)
                local->ImportLootbox(incoming);
}

void ProgressionRewardTable::ImportPvPChestData(const std::optional<QList<PvPChest>>& data)
{
    if (UseLocalData || !data)
        return;
    PvPChestExportData = QString::fromUtf8(ToJson(*data, JsonFlag::Indented));
    for (const auto& local : PvPChests)
        for (const PvPChest& incoming : *data)
            if (local->ChestName == incoming.ChestName)
                local->ImportSettings(incoming);
}

void ProgressionRewardTable::ImportDailyChallengeRewards(const std::optional<QList<Global::DailyChallengeReward>>& data)
{
    if (UseLocalData || !data)
        return;
    DailyChallengeExportData = QString::fromUtf8(ToJson(*data, JsonFlag::Indented));
    DailyChallengeRewards = *data;
}

void ProgressionRewardTable::ImportUnlockablesConfigurationData(
    const std::optional<Economy::UnlockablesConfigurationData>& data)
{
    if (UseLocalData || !data)
        return;
    UnlockablesConfigExportData = QString::fromUtf8(ToJson(*data, JsonFlag::Indented));
    UnlockablesConfigurationData = std::make_shared<Economy::UnlockablesConfigurationData>(*data);
    for (const auto& entry : UnlockablesConfigurationData->ThemedSetSettings)
        if (const auto set = GetThemedSet(entry.ID)) {
            set->IsEventDriven = entry.IsEventDriven;
            set->CommonTileThresholdSettingsOverride = entry.CommonTileThresholdSettingsOverride;
            set->RareTileThresholdSettingsOverride = entry.RareTileThresholdSettingsOverride;
            set->EpicTileThresholdSettingsOverride = entry.EpicTileThresholdSettingsOverride;
        }
    for (const auto& entry : UnlockablesConfigurationData->UnlockableSettings) {
        const QString id = RewardTerms::GetFullRewardID(RewardTerms::PREFIX_ID_TILEBACK, entry.ID);
        for (const auto& tile : Unlockables)
            if (tile->UnlockableID() == id) {
                tile->Rarity = entry.Rarity;
                tile->ShardThresholdSettingsOverride = entry.ShardThresholdSettingsOverride;
                break;
            }
    }
    for (const auto& entry : UnlockablesConfigurationData->ShardSettings)
        if (const auto shard = GetShard(entry.ID))
            shard->Rarity = entry.Rarity;
}

void ProgressionRewardTable::ImportClientProperties(const std::function<QString(const QString&)>& property)
{
    ImportLootboxData(ReadProperty<QList<LootBox>>(property, "NewLootboxTable"));
    ImportPvPChestData(ReadProperty<QList<PvPChest>>(property, "NewPvPChestTable"));
    ImportDailyChallengeRewards(
        ReadProperty<QList<Global::DailyChallengeReward>>(property, "DailyChallengeRewardTable"));
    ImportUnlockablesConfigurationData(
        ReadProperty<Economy::UnlockablesConfigurationData>(property, "UnlockablesConfigurationData"));
}

void ProgressionRewardTable::ExportLootboxData()
{
    LootboxExportData = QString::fromUtf8(ToJson(LootBoxes, JsonFlag::Indented));
}

void ProgressionRewardTable::ExportPvPChestData()
{
    PvPChestExportData = QString::fromUtf8(ToJson(PvPChests, JsonFlag::Indented));
}

void ProgressionRewardTable::ExportUnlockablesConfigurationData()
{
    UnlockablesConfigurationData->PopuplateConfigurationForExport(Unlockables, ThemedSets);
    UnlockablesConfigExportData = QString::fromUtf8(ToJson(*UnlockablesConfigurationData, JsonFlag::Indented));
}

void ProgressionRewardTable::ExportDailyChallengeRewards()
{
    DailyChallengeExportData = QString::fromUtf8(ToJson(DailyChallengeRewards, JsonFlag::Indented));
}

void ProgressionRewardTable::ExportAllData()
{
    ExportLootboxData();
    ExportPvPChestData();
    ExportUnlockablesConfigurationData();
    ExportDailyChallengeRewards();
}

QString ProgressionRewardTable::PrintValidateDatabase() const
{
    QString invalidSets, validSets, invalidTiles, themed, generic, independent;
    for (const auto& set : ThemedSets) {
        const auto count = set->AssociatedTiles.size();
        if (count == RewardTerms::THEMED_SET_VALID_UNLOCKABLE_AMOUNT)
            validSets += "<color=green>" + set->Name + "</color>\n";
        else
            invalidSets += Format("<color=red>{0} - Unlockables Count: {1}</color>\n", set->Name, count);
    }
    for (const auto& tile : Unlockables) {
        const bool populated = std::all_of(tile->ShardsToUnlock.begin(), tile->ShardsToUnlock.end(),
                                           [&](const auto& shard) { return Shards.contains(shard); });
        const auto count = tile->ShardsToUnlock.size();
        if (!populated)
            invalidTiles += "<color=red>" + tile->UnlockableID() + " - Not all shards populated in database</color>\n";
        else if (count != 0 && count != RewardTerms::UNLOCKABLE_VALID_SHARD_AMOUNT)
            invalidTiles +=
                Format("<color=red>{0} - Unlockable has shards but not valid count - Shards count: {1}</color>\n",
                       tile->UnlockableID(), count);
        else {
            const QString line = "<color=green>" + tile->UnlockableID() + "</color>\n";
            switch (GetUnlockableCollectionType(*tile)) {
            case UnlockableCollectionType::Themed:
                themed += line;
                break;
            case UnlockableCollectionType::Generic:
                generic += line;
                break;
            case UnlockableCollectionType::Independent:
                independent += line;
                break;
            }
        }
    }
    const QString report = "---ProgressionRewardTableValidation---\n\n-Invalid Themed Sets-\n" + invalidSets +
                           "\n\n-Valid Themed Sets-\n" + validSets + "\n\n-Invalid Tiles-\n" + invalidTiles +
                           "\n\n-Valid Themed Tiles-\n" + themed + "\n\n-Valid Generic Tiles-\n" + generic +
                           "\n\n-Valid Independent Tiles-\n" + independent + "\n\n";
    Log::Info(report);
    return report;
}

} // namespace Economy
