/*
 * Keeps the reward catalogue and answers lookups in it. FromStored reads the catalogue from JSON,
 * then PopulateDatabaseFromAllSources rebuilds the flat card list and the links from sets to
 * tiles. Lookups of tiles, cards and sets go through Indexed, which builds hash maps on demand and
 * keeps them while the lists have the same storage and length, so code that changes ids or links
 * in place has to drop the index itself. The imports lay the server's tables over the local ones
 * and do nothing while UseLocalData is set; the exports turn the live tables back into text.
 */
#include "economy/rewards/ProgressionRewardTable.h"

#include "economy/rewards/ClientPropertyReader.h"
#include "economy/rewards/RewardTerms.h"
#include "economy/rewards/RewardUtil.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "playerstate/records/MvPrivateUserStateData.h"

#include <QHash>

namespace Economy {

struct ProgressionRewardTable::Index {
    // The lists it was made from, by their storage and length.
    const void* unlockables = nullptr;
    qsizetype unlockableCount = 0;
    const void* shards = nullptr;
    qsizetype shardCount = 0;
    const void* sets = nullptr;
    qsizetype setCount = 0;
    // The first entry of each id, as a scan in list order finds it.
    QHash<QString, std::shared_ptr<ProgressionRewardUnlockable>> unlockableByID;
    QHash<QString, std::shared_ptr<ProgressionRewardUnlockable>> unlockableByShardID;
    QHash<QString, std::shared_ptr<ProgressionRewardConsumable>> shardByID;
    QHash<QString, std::shared_ptr<ThemedUnlockableSet>> setByID;
    QHash<QString, std::shared_ptr<ThemedUnlockableSet>> setByUnlockableID;

    bool Fits(const ProgressionRewardTable& table) const
    {
        // The stored addresses are compared and not followed, so they may outlive the storage they
        // name. Adding a tile changes the size and so makes the index stale; renaming a tile in
        // place changes neither address nor size and goes unnoticed here.
        return unlockables == table.Unlockables.constData() && unlockableCount == table.Unlockables.size() &&
               shards == table.Shards.constData() && shardCount == table.Shards.size() &&
               sets == table.ThemedSets.constData() && setCount == table.ThemedSets.size();
    }
};

namespace {

void WarnEmpty(const QString& id)
{
    Log::Info("ProgressionRewardTable: <color=orange>Supplied ID '" + id +
              "' is null or empty.\nIn certain cases (UnlockableShard UI display), this is not a problem.</color>");
}

/// A scan in list order finds the first entry of an id.
template <class T>
void KeepFirst(QHash<QString, T>& index, const QString& id, const T& entry)
{
    // QHash::insert would overwrite the earlier entry, so this check is what makes the first one
    // win. With two tiles of one id, the later one stays in the list but cannot be found by its
    // id.
    if (!index.contains(id))
        index.insert(id, entry);
}

template <class T>
std::optional<T> ReadProperty(const ClientPropertySource& property, const QString& key)
{
    return ReadClientProperty<T>(property, key);
}

} // namespace

void ProgressionRewardTable::Members(JsonMembers& member)
{
    // The strings are the keys of the stored JSON, so changing one cuts that field off from
    // existing files. Shards is left out because PopulateDatabaseFromAllSources derives it from
    // the tiles.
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

// Returns the kept index, or builds a new one in a pass over the three lists. The caller shares
// ownership of the result, so its lookup finishes on the same index even if _index is reset
// meanwhile.
std::shared_ptr<const ProgressionRewardTable::Index> ProgressionRewardTable::Indexed() const
{
    if (_index && _index->Fits(*this))
        return _index;
    auto index = std::make_shared<Index>();
    index->unlockables = Unlockables.constData();
    index->unlockableCount = Unlockables.size();
    index->shards = Shards.constData();
    index->shardCount = Shards.size();
    index->sets = ThemedSets.constData();
    index->setCount = ThemedSets.size();
    for (const auto& tile : Unlockables) {
        KeepFirst(index->unlockableByID, tile->UnlockableID(), tile);
        for (const auto& shard : tile->ShardsToUnlock)
            KeepFirst(index->unlockableByShardID, shard->ConsumableID(), tile);
    }
    for (const auto& shard : Shards)
        KeepFirst(index->shardByID, shard->ConsumableID(), shard);
    for (const auto& set : ThemedSets) {
        KeepFirst(index->setByID, set->ID(), set);
        for (const auto& tile : set->AssociatedTiles)
            KeepFirst(index->setByUnlockableID, tile->UnlockableID(), set);
    }
    _index = index;
    return index;
}

std::shared_ptr<ProgressionRewardTable> ProgressionRewardTable::BuiltIn()
{
    auto table = FromStored(Resources::Read("content/properties/ProgressionRewardTable.json"));
    table->ImportClientProperties([](const QString& key) {
        // The bundled tables pass through the same import as the server's: "NewLootboxTable" is
        // read from content/properties/NewLootboxTable.json. A key without a file gives an empty
        // text, which counts as an absent property, so that part of the stored catalogue stays as
        // it is.
        const QString path = "content/properties/" + key + ".json";
        return Resources::Exists(path) ? QString::fromUtf8(Resources::Read(path)) : QString();
    });
    return table;
}

void ProgressionRewardTable::PopulateDatabaseFromAllSources()
{
    // Dropped first because a tile's card list may have been edited in place, which Fits cannot
    // notice. The first FindUnlockable below then builds an index with the new card list but
    // without the finished set links, so it has to be dropped again at the end.
    _index.reset();
    Shards.clear();
    // The list shares the card objects with the tiles, so a rarity set through one is seen through
    // the other. A card listed by two tiles is appended twice.
    for (const auto& tile : Unlockables)
        Shards.append(tile->ShardsToUnlock);
    for (const auto& set : ThemedSets) {
        set->AssociatedTiles.clear();
        // Sets name their tiles in short form: "Santa", say, is looked up as "TileBack_Santa". A
        // name without a tile is left out, which later shows as a lower count in
        // PrintValidateDatabase.
        for (const QString& name : set->AssociatedTileNames)
            if (const auto tile = FindUnlockable(RewardTerms::GetFullRewardID(RewardTerms::PREFIX_ID_TILEBACK, name)))
                set->AssociatedTiles.append(tile);
    }
    // The sets' tiles are in the index too.
    _index.reset();
}

// Falls back to the classic tile when the id is unknown, so a result other than null does not
// prove that the id exists; UnlockableExists and FindUnlockable tell that. Null comes back for an
// empty id, or when the classic tile is missing too.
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
    if (auto tile = FindUnlockable(full))
        return tile;
    return GetClassicUnlockable(type);
}

std::shared_ptr<ProgressionRewardUnlockable> ProgressionRewardTable::FindUnlockable(const QString& id) const
{
    return Indexed()->unlockableByID.value(id);
}

std::shared_ptr<ProgressionRewardUnlockable> ProgressionRewardTable::UnlockableOfShard(const QString& shardID) const
{
    return Indexed()->unlockableByShardID.value(shardID);
}

std::shared_ptr<ThemedUnlockableSet> ProgressionRewardTable::ThemedSetOfUnlockable(const QString& id) const
{
    return Indexed()->setByUnlockableID.value(id);
}

std::shared_ptr<ProgressionRewardUnlockable>
ProgressionRewardTable::GetClassicUnlockable(ProgressionUnlockableType type) const
{
    if (type != ProgressionUnlockableType::TileBack)
        throw Exception("type out of range");
    static const QString classic = RewardTerms::PREFIX_ID_TILEBACK + RewardTerms::SUFFIX_ID_UNLOCKABLE_CLASSIC;
    if (auto tile = FindUnlockable(classic))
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
    return Indexed()->shardByID.value(id);
}

std::shared_ptr<ThemedUnlockableSet> ProgressionRewardTable::GetThemedSet(const QString& id) const
{
    if (id.isEmpty()) {
        WarnEmpty(id);
        return nullptr;
    }
    return Indexed()->setByID.value(id);
}

std::shared_ptr<LootBox> ProgressionRewardTable::GetLootBox(const QString& lootBoxToGet) const
{
    // Boxes are not part of the index, so this scans the list and sees a replaced or renamed box
    // at once. The first box of that id wins, and null means there is none.
    for (const auto& box : LootBoxes)
        if (box->LootboxID() == lootBoxToGet)
            return box;
    return nullptr;
}

bool ProgressionRewardTable::ShardExists(const QString& id) const
{
    return Indexed()->shardByID.contains(id);
}

bool ProgressionRewardTable::ShardExists(const QString& id, const MvPrivateUserStateData& data) const
{
    return ShardExists(id) && data.Shards.contains(id);
}

bool ProgressionRewardTable::UnlockableExists(const QString& id) const
{
    return Indexed()->unlockableByID.contains(id);
}

bool ProgressionRewardTable::UnlockableExists(const QString& id, const MvPrivateUserStateData& data) const
{
    return UnlockableExists(id) && data.Unlockables.contains(id);
}

bool ProgressionRewardTable::ThemedSetExists(const QString& id) const
{
    return Indexed()->setByID.contains(id);
}

UnlockableCollectionType
ProgressionRewardTable::GetUnlockableCollectionType(const ProgressionRewardUnlockable& unlockable) const
{
    // Asked first, so a tile without cards is Independent even when a set links it. Among tiles
    // with cards, a linked one is Themed and any other is Generic.
    if (unlockable.ShardsToUnlock.isEmpty())
        return UnlockableCollectionType::Independent;
    return ThemedSetOfUnlockable(unlockable.UnlockableID()) ? UnlockableCollectionType::Themed
                                                            : UnlockableCollectionType::Generic;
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
    // An absent table and local mode both leave everything as it was, the export text included.
    // The other three imports begin with the same test.
    if (UseLocalData || !data)
        return;
    LootboxExportData = QString::fromUtf8(ToJson(*data, JsonFlag::Indented));
    // Boxes are matched by name and updated in place, so pointers to them held elsewhere stay
    // valid. With local boxes Gold and Silver and incoming Silver and Bronze, Silver alone is
    // updated: Bronze has no local namesake and is dropped, and Gold keeps its contents.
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
    // Replaced as a whole, unlike the boxes and chests, so a table that is present but empty
    // leaves no rewards.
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
    // Tile ids in the settings are completed with the tile prefix, while those of sets and cards
    // are looked up as given. A tile's own id is made from its name and type, so a new rarity
    // leaves the index right.
    for (const auto& entry : UnlockablesConfigurationData->UnlockableSettings) {
        if (const auto tile = FindUnlockable(RewardTerms::GetFullRewardID(RewardTerms::PREFIX_ID_TILEBACK, entry.ID))) {
            tile->Rarity = entry.Rarity;
            tile->ShardThresholdSettingsOverride = entry.ShardThresholdSettingsOverride;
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
        // Counts the tiles that were linked, not the names the set lists.
        const auto count = set->AssociatedTiles.size();
        if (count == RewardTerms::THEMED_SET_VALID_UNLOCKABLE_AMOUNT)
            validSets += "<color=green>" + set->Name + "</color>\n";
        else
            invalidSets += Format("<color=red>{0} - Unlockables Count: {1}</color>\n", set->Name, count);
    }
    for (const auto& tile : Unlockables) {
        // Cards are compared by pointer, so a card object added to the tile after the card list
        // was built counts as missing, even if the list holds another object with the same id.
        const bool populated = std::all_of(tile->ShardsToUnlock.begin(), tile->ShardsToUnlock.end(),
                                           [&](const auto& shard) { return Shards.contains(shard); });
        const auto count = tile->ShardsToUnlock.size();
        // A tile gets one line, for the first test it fails. Having no cards at all is allowed:
        // all_of is true for an empty list and a count of 0 is exempt, so such a tile ends up
        // among the independent ones.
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
