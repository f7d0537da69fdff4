/*
 * Classifies reward records, converts them between the event form and the progression form, and
 * turns a raw reward list into one that can be granted. Catalogue lookups go through
 * RewardTable(), which holds one shared table: set from outside, taken from a worker that read it
 * ahead, or loaded on first use. ValidateMergeRewardsList is where the parts meet: it clears ids
 * that carry no meaning, merges equal entries, rolls unnamed cards into rarity cards, assigns
 * those to a tile, and last drops what is empty or already owned. Each of these steps relies on
 * the form the one before it leaves. Out-of-range enum values throw, while an unknown lootbox
 * gives null.
 */
#include "economy/rewards/RewardUtil.h"

#include "economy/progression/ProgressionManager.h"
#include "economy/recurring/PvPChestController.h"
#include "economy/rewards/RewardManager.h"
#include "economy/rewards/RewardTerms.h"
#include "engine/core/Activity.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/model/Model.h"
#include "social/avatar/ProfileAvatarData.h"

namespace Economy::RewardUtil {

using Global::EventCurrencies;
using Global::EventReward;
using C = EventCurrencies;
using T = ProgressionConsumableType;

namespace {

// The one slot for the catalogue, returned by reference so that RewardTable() and SetRewardTable()
// can assign to it. It is created empty on the first call, and an empty slot means that nothing
// has been set or loaded yet.
std::shared_ptr<ProgressionRewardTable>& Table()
{
    static std::shared_ptr<ProgressionRewardTable> table;
    return table;
}

/// The game's own catalogue being read on a worker, and what it read; taken once the worker has ended.
std::unique_ptr<Worker> readingAhead;
// The worker writes this without a lock, so other code may touch it only after readingAhead has
// been reset.
std::shared_ptr<ProgressionRewardTable> readAhead;

void CheckCurrency(EventCurrencies currency)
{
    // The upper bound treats CardPackEpic as the highest enumerator; a currency added after it
    // would be rejected here until the bound is moved.
    if (int(currency) < 0 || int(currency) > int(C::CardPackEpic))
        throw Exception(Format("currency out of range: {0}", int(currency)));
}

/// The consumable kind of a currency; none for the non-consumables.
std::optional<T> ConsumableKind(EventCurrencies currency)
{
    switch (currency) {
    case C::Ticket:
        return T::Ticket;
    case C::Gem:
        return T::Gem;
    case C::XP:
        return T::XP;
    case C::CurrencyChestSilver:
        return T::CurrencyChestSilver;
    case C::ShardCommon:
        return T::ShardCommon;
    case C::CurrencyChestGold:
        return T::CurrencyChestGold;
    case C::ShardRare:
        return T::ShardRare;
    case C::ShardEpic:
        return T::ShardEpic;
    case C::Shard:
        return T::Shard;
    case C::CurrencyChestBronze:
        return T::CurrencyChestBronze;
    case C::CurrencyChestPlatinum:
        return T::CurrencyChestPlatinum;
    case C::Lootbox:
        return T::Lootbox;
    case C::CraftingDust:
        return T::CraftingDust;
    case C::CardPackCommon:
        return T::CardPackCommon;
    case C::CardPackRare:
        return T::CardPackRare;
    case C::CardPackEpic:
        return T::CardPackEpic;
    // None, LevelRequirement and TileBack end up here, so a caller must sort them out before it
    // dereferences the result.
    default:
        return std::nullopt;
    }
}

bool IsChest(EventCurrencies c)
{
    return c == C::CurrencyChestSilver || c == C::CurrencyChestGold || c == C::CurrencyChestBronze ||
           c == C::CurrencyChestPlatinum;
}

bool IsPack(EventCurrencies c)
{
    return c == C::CardPackCommon || c == C::CardPackRare || c == C::CardPackEpic;
}

bool IsShardCurrency(EventCurrencies c)
{
    return c == C::ShardCommon || c == C::ShardRare || c == C::ShardEpic || c == C::Shard;
}

// The base name of a picture in the catalogue's sprite map; Image() appends the size to it.
// Lootbox shares the gold chest's picture, and the three rarity cards share one.
QString SpriteField(T type)
{
    switch (type) {
    case T::Ticket:
        return "TicketRewardSprite";
    case T::Gem:
        return "GemRewardSprite";
    case T::XP:
        return "ExpRewardSprite";
    case T::CurrencyChestBronze:
        return "StandardLootboxRewardSprite";
    case T::CurrencyChestSilver:
        return "SilverLootboxRewardSprite";
    case T::CurrencyChestGold:
    case T::Lootbox:
        return "GoldLootboxRewardSprite";
    case T::CurrencyChestPlatinum:
        return "PlatinumLootboxRewardSprite";
    case T::ShardCommon:
    case T::ShardRare:
    case T::ShardEpic:
        return "UnlockableShardRewardSprite";
    case T::CraftingDust:
        return "CraftingDustRewardSprite";
    case T::CardPackCommon:
        return "CardPackCommonRewardSprite";
    case T::CardPackRare:
        return "CardPackRareRewardSprite";
    case T::CardPackEpic:
        return "CardPackEpicRewardSprite";
    // A named shard has its pictures on its own catalogue entry, so Image() handles it before
    // asking for a field name.
    case T::Shard:
        return {};
    }
    throw Exception(Format("type out of range: {0}", int(type)));
}

QString Image(T type, const QString& id, const QString& size)
{
    // For a shard the id selects the catalogue entry, and an unknown id gives an empty path. For
    // other types the id is ignored and the key is built from name and size: Gem with "Small"
    // looks up "GemRewardSpriteSmall".
    if (type == T::Shard) {
        const auto shard = GetShard(id);
        if (!shard)
            return {};
        return size.isEmpty()    ? shard->ConsumableImage
               : size == "Small" ? shard->ConsumableImageSmall
                                 : shard->ConsumableImageLarge;
    }
    return RewardTable()->RewardSprites.value(SpriteField(type) + size);
}

} // namespace

// --- The catalogue ---

std::shared_ptr<ProgressionRewardTable> RewardTable()
{
    // A read-ahead in progress is used only while the slot is empty. The reset has to come before
    // the exchange, because it ends the worker that fills readAhead.
    if (!Table() && readingAhead) {
        readingAhead.reset();
        Table() = std::exchange(readAhead, nullptr);
    }
    // Reached with an empty slot when no read-ahead was started, or when it produced nothing; the
    // table is then loaded on the calling thread.
    if (!Table())
        Table() = ProgressionRewardTable::BuiltIn();
    return Table();
}

void ReadRewardTableAhead()
{
    // Does nothing once a table is in place or a worker exists, so repeated calls start one read
    // at most.
    if (!Table() && !readingAhead)
        readingAhead = std::make_unique<Worker>([](std::stop_token) { readAhead = ProgressionRewardTable::BuiltIn(); });
}

void SetRewardTable(std::shared_ptr<ProgressionRewardTable> table)
{
    // The worker is ended before its result is discarded; in the other order it could still write
    // readAhead after the clearing. Passing null empties the slot, so the next RewardTable() call
    // loads the built-in catalogue again.
    readingAhead.reset();
    readAhead.reset();
    Table() = std::move(table);
}

RewardManager* Manager()
{
    return RewardManager::Instance();
}

std::shared_ptr<Economy::ProgressionSettings> ProgressionSettings()
{
    ProgressionManager* progression = ProgressionManager::Instance();
    // Null while there is no progression manager, so callers have to check.
    return progression ? progression->Settings() : nullptr;
}

std::shared_ptr<::AvatarDataTable> AvatarDataTable()
{
    ProgressionManager* progression = ProgressionManager::Instance();
    return progression ? progression->AvatarTable() : ::AvatarDataTable::BuiltIn();
}

Economy::PvPChestController* PvPChestController()
{
    RewardManager* manager = Manager();
    // Null when there is no reward manager; the two getters below follow the same rule.
    return manager ? manager->PvPChestController() : nullptr;
}

Economy::DailyRewardController* DailyRewardController()
{
    RewardManager* manager = Manager();
    return manager ? manager->DailyRewardController() : nullptr;
}

Economy::SeasonalRewardController* SeasonalRewardController()
{
    RewardManager* manager = Manager();
    return manager ? manager->SeasonalRewardController() : nullptr;
}

int AcquiredTiles(const MvPrivateUserStateData& data)
{
    return RewardTable()->AcquiredTiles(data);
}

// --- Ids ---

bool IsIdForThemedSet(const QString& id)
{
    // Looks for the prefix anywhere in the id, not just at its start, so a combined id such as
    // "Lootbox_CardPackRare#ThemedSet_Test" counts too.
    return id.contains(RewardTerms::PREFIX_ID_THEMED_SET);
}

// Compares full ids only: "Lootbox_Silver" becomes "Lootbox_ChestSilver", but a bare "Silver"
// comes back unchanged. Add the prefix first, as GetLootboxAndSetFromID does.
QString GetMigratedLootboxName(const QString& idToMatch)
{
    if (idToMatch == RewardTerms::ID_STATIC_LEGACY_LOOTBOX_STANDARD)
        return RewardTerms::ID_STATIC_CURRENCY_CHEST_BRONZE;
    if (idToMatch == RewardTerms::ID_STATIC_LEGACY_LOOTBOX_SILVER)
        return RewardTerms::ID_STATIC_CURRENCY_CHEST_SILVER;
    if (idToMatch == RewardTerms::ID_STATIC_LEGACY_LOOTBOX_GOLD)
        return RewardTerms::ID_STATIC_CURRENCY_CHEST_GOLD;
    if (idToMatch == RewardTerms::ID_STATIC_LEGACY_LOOTBOX_PLATINUM)
        return RewardTerms::ID_STATIC_CURRENCY_CHEST_PLATINUM;
    return idToMatch;
}

std::shared_ptr<LootboxAndThemedSet> GetLootboxAndSetFromID(const QString& lootboxAndSetID)
{
    // "Lootbox_ChestGold#ThemedSet_Test" yields the box id and the set id. Without a '#' the set
    // id is empty, and parts after the second are ignored.
    const QStringList parts = RewardTerms::ExtractIDAndMeta(lootboxAndSetID);
    return GetLootboxAndSetFromID(parts[0], parts.size() > 1 ? parts[1] : QString(""));
}

std::shared_ptr<LootboxAndThemedSet> GetLootboxAndSetFromID(const QString& lootboxID, const QString& setID)
{
    // The prefix is completed before the legacy check, because the legacy ids are full ids. So
    // "Standard" becomes "Lootbox_Standard" and then "Lootbox_ChestBronze", the id that is looked
    // up.
    QString full = RewardTerms::GetFullRewardID(RewardTerms::PREFIX_ID_LOOTBOX, lootboxID);
    if (RewardTerms::GetLegacyLootboxIDs().contains(full))
        full = GetMigratedLootboxName(full);
    const auto table = RewardTable();
    const auto box = table->GetLootBox(full);
    const auto set = table->GetThemedSet(setID);
    // Only a missing box is a failure. A set that is not found stays null in the result, so
    // callers must check it before use.
    if (!box) {
        Log::Warning("[RewardUtil]: <color=red> Found no lootbox from the ID!</color>");
        return nullptr;
    }
    return std::make_shared<LootboxAndThemedSet>(LootboxAndThemedSet{box, set});
}

std::shared_ptr<LootboxAndThemedSet> GetLootboxAndSetFromEventReward(const EventReward& reward)
{
    switch (reward.Currency) {
    case C::CurrencyChestSilver:
        return GetLootboxAndSetFromID(RewardTerms::ID_STATIC_CURRENCY_CHEST_SILVER, "");
    case C::CurrencyChestGold:
        return GetLootboxAndSetFromID(RewardTerms::ID_STATIC_CURRENCY_CHEST_GOLD, "");
    case C::CurrencyChestBronze:
        return GetLootboxAndSetFromID(RewardTerms::ID_STATIC_CURRENCY_CHEST_BRONZE, "");
    case C::CurrencyChestPlatinum:
        return GetLootboxAndSetFromID(RewardTerms::ID_STATIC_CURRENCY_CHEST_PLATINUM, "");
    // Here the item id names the box itself, optionally with a set after '#', whereas the chests
    // above have a fixed id and ignore the record's item id.
    case C::Lootbox: {
        const QStringList parts = RewardTerms::ExtractIDAndMeta(reward.ItemId);
        return GetLootboxAndSetFromID(parts[0], parts.size() >= 2 ? parts[1] : QString(""));
    }
    case C::CardPackCommon:
    case C::CardPackRare:
    case C::CardPackEpic: {
        const QString pack = reward.Currency == C::CardPackCommon ? RewardTerms::ID_STATIC_CARD_PACK_COMMON
                             : reward.Currency == C::CardPackRare ? RewardTerms::ID_STATIC_CARD_PACK_RARE
                                                                  : RewardTerms::ID_STATIC_CARD_PACK_EPIC;
        // A pack's box follows from its currency; its item id matters only when it names a themed
        // set. Any other item id is dropped, and the pack is looked up without a set.
        const bool bound = !reward.ItemId.isNull() && IsIdForThemedSet(reward.ItemId);
        return GetLootboxAndSetFromID(pack, bound ? reward.ItemId : QString(""));
    }
    default:
        return nullptr;
    }
}

// --- Kinds and conversions ---

bool IsRewardShardType(const EventReward& reward)
{
    return IsShardCurrency(reward.Currency);
}

bool IsRewardLootboxType(const EventReward& reward)
{
    return IsChest(reward.Currency) || IsPack(reward.Currency) || reward.Currency == C::Lootbox;
}

bool IsRewardCurrencyChestType(const EventReward& reward)
{
    return IsChest(reward.Currency);
}

bool IsRewardCardPackType(const EventReward& reward)
{
    return IsPack(reward.Currency);
}

// True when the list holds at least one card and otherwise nothing but crafting dust. An empty
// list and a list of dust alone are both unsuitable.
bool IsRewardListSuitableForCardPack(const Rewards& rewards)
{
    bool anyShard = false;
    for (const EventReward& reward : rewards) {
        if (IsShardCurrency(reward.Currency))
            anyShard = true;
        else if (reward.Currency != C::CraftingDust)
            return false;
    }
    return anyShard;
}

// Throws on a currency outside the enum's range. Whatever is neither a tile nor one of the two
// non-rewards counts as consumable, so a new currency lands there by default.
ProgressionRewardType GetRewardType(const EventReward& reward)
{
    CheckCurrency(reward.Currency);
    if (reward.Currency == C::None || reward.Currency == C::LevelRequirement)
        return ProgressionRewardType::None;
    if (reward.Currency == C::TileBack)
        return ProgressionRewardType::Unlockable;
    return ProgressionRewardType::Consumable;
}

namespace {

// Shared by both public forms; `inList` decides whether a currency chest keeps its item id. Gives
// null for None and LevelRequirement, and throws on an out-of-range currency.
std::shared_ptr<ProgressionRewardContainer> Convert(const EventReward& reward, bool inList)
{
    CheckCurrency(reward.Currency);
    if (reward.Currency == C::None || reward.Currency == C::LevelRequirement) {
        Log::Warning(reward.Currency == C::None ? "[RewardUtil]: Ignored 'None' Reward during conversion"
                                                : "[RewardUtil]: Ignored 'LevelRequirement' Reward during conversion");
        return nullptr;
    }
    if (reward.Currency == C::TileBack)
        return std::make_shared<ProgressionRewardUnlockableContainer>(ProgressionUnlockableType::TileBack,
                                                                      reward.ItemId);
    // None, LevelRequirement and TileBack have no consumable kind, so they must have returned
    // before this dereference.
    const T kind = *ConsumableKind(reward.Currency);
    // The item id is passed on only for these kinds. Tickets, gems, XP, dust and rarity cards lose
    // theirs, including a themed set id carried by a rarity card.
    const bool named = reward.Currency == C::Shard || reward.Currency == C::Lootbox || IsPack(reward.Currency) ||
                       (inList && IsChest(reward.Currency));
    return std::make_shared<ProgressionRewardConsumableContainer>(kind, reward.Amount,
                                                                  named ? reward.ItemId : QString());
}

} // namespace

std::shared_ptr<ProgressionRewardContainer> ConvertToProgressionRewardContainer(const EventReward& reward)
{
    return Convert(reward, false);
}

QList<std::shared_ptr<ProgressionRewardContainer>> ConvertToProgressionRewardContainer(const Rewards& rewards)
{
    QList<std::shared_ptr<ProgressionRewardContainer>> containers;
    // Entries that convert to null are skipped, so the result can be shorter than the input and
    // its indexes need not match.
    for (const EventReward& reward : rewards)
        if (auto container = Convert(reward, true))
            containers.append(container);
    return containers;
}

// The way back from the progression form. A tile gets amount 0, since its name alone identifies
// it; a container of neither known class gives a None reward and a warning instead of an
// exception.
EventReward ConvertToEventReward(const ProgressionRewardContainer& reward)
{
    if (const auto* tile = dynamic_cast<const ProgressionRewardUnlockableContainer*>(&reward)) {
        if (tile->UnlockableType != ProgressionUnlockableType::TileBack)
            throw Exception("unlockable type out of range");
        return EventReward(C::TileBack, 0, tile->UnlockableName);
    }
    if (const auto* consumable = dynamic_cast<const ProgressionRewardConsumableContainer*>(&reward)) {
        // The inverse of ConsumableKind(): a consumable kind added there needs an entry here too,
        // or converting it back throws.
        static const QMap<T, C> currencies = {
            {T::Ticket, C::Ticket},
            {T::Gem, C::Gem},
            {T::XP, C::XP},
            {T::CurrencyChestBronze, C::CurrencyChestBronze},
            {T::CurrencyChestSilver, C::CurrencyChestSilver},
            {T::CurrencyChestGold, C::CurrencyChestGold},
            {T::CurrencyChestPlatinum, C::CurrencyChestPlatinum},
            {T::ShardRare, C::ShardRare},
            {T::ShardEpic, C::ShardEpic},
            {T::Shard, C::Shard},
            {T::Lootbox, C::Lootbox},
            {T::CraftingDust, C::CraftingDust},
            {T::ShardCommon, C::ShardCommon},
            {T::CardPackCommon, C::CardPackCommon},
            {T::CardPackRare, C::CardPackRare},
            {T::CardPackEpic, C::CardPackEpic},
        };
        const T kind = consumable->ConsumableType;
        if (!currencies.contains(kind))
            throw Exception("consumable type out of range");
        // These kinds get an empty item id, whatever the container holds. Chests, packs,
        // lootboxes, named shards and dust keep the container's id.
        const bool plain = kind == T::Ticket || kind == T::Gem || kind == T::XP || kind == T::ShardRare ||
                           kind == T::ShardEpic || kind == T::ShardCommon;
        return EventReward(currencies[kind], consumable->Amount, plain ? QString("") : consumable->ConsumableID());
    }
    Log::Warning("[RewardUtil]: <color=red> Returned NONE during ProgressionReward - EventReward conversion.</color>");
    return EventReward(C::None, 0);
}

QString GetConsumableImage(T type, const QString& id)
{
    return Image(type, id, "");
}

QString GetConsumableImageSmall(T type, const QString& id)
{
    return Image(type, id, "Small");
}

QString GetConsumableImageLarge(T type, const QString& id)
{
    return Image(type, id, "Large");
}

// The reference points into the current catalogue, so do not hold it across a call to
// SetRewardTable(), which may release that table.
const RarityUiData& GetRarityUiData(Rarity rarity)
{
    const auto& table = *RewardTable();
    switch (rarity) {
    case Rarity::Common:
        return table.RarityUiDataCommon;
    case Rarity::Rare:
        return table.RarityUiDataRare;
    case Rarity::Epic:
        return table.RarityUiDataEpic;
    }
    throw Exception("rarity out of range");
}

// --- Validation and merging ---

bool RewardListHasUngeneratedShards(const Rewards& rewards)
{
    // A Shard entry with an empty item id is a card whose shard has not been decided yet; with an
    // id it already names its shard.
    return std::any_of(rewards.begin(), rewards.end(),
                       [](const EventReward& r) { return r.Currency == C::Shard && r.ItemId.isEmpty(); });
}

bool RewardListHasRarityShards(const Rewards& rewards)
{
    return std::any_of(rewards.begin(), rewards.end(), [](const EventReward& r) {
        return r.Currency == C::ShardCommon || r.Currency == C::ShardRare || r.Currency == C::ShardEpic;
    });
}

void GenerateShardsWithRarity(Rewards& rewards, const ChanceSettings& chanceSettings, Random* random)
{
    // Declared outside the branch because `random` points into it until the last roll.
    std::optional<Random> own;
    if (!random)
        random = &own.emplace(Random::NewSeed());
    int cards = 0;
    std::optional<QString> themedSetId;
    for (const EventReward& reward : rewards)
        if (IsShardCurrency(reward.Currency)) {
            // Cards of all four card currencies go into one total, named shards included, and a
            // negative amount counts as zero: Shard 3, ShardRare 2 and ShardEpic -1 make 5 cards.
            // The first themed set id found is kept for the new entries.
            cards += std::max(reward.Amount, 0);
            if (!themedSetId && reward.ItemId.contains(RewardTerms::PREFIX_ID_THEMED_SET))
                themedSetId = reward.ItemId;
        }
    // Must follow the counting loop, which reads these entries. Other rewards stay in their order,
    // and card entries with no positive amount vanish even when nothing is rolled.
    rewards.removeIf([](const EventReward& reward) { return IsShardCurrency(reward.Currency); });
    if (cards <= 0)
        return;
    // Until the player has the diploma, the first pack is the graduation pack, whatever it held.
    if (Global::Model::getInstance().onboardingSettings.GraduationCardPackEnabled) {
        // This checks the stored player state, not a record handed in by the caller. With no
        // player state the pack is rolled normally.
        const auto player = UserStateUtil::Data();
        if (player && !UnlockableAcquired(RewardTerms::ID_STATIC_TILEBACK_DIPLOMA, *player)) {
            // Always ten cards, however many were counted, and without the themed set id.
            rewards.append(EventReward(C::ShardCommon, 9));
            rewards.append(EventReward(C::ShardRare, 1));
            return;
        }
    }
    // The roll's integer value is the index, so the rarities must keep the values 0 to 2 in the
    // order of `kinds` below. Five rolls giving 3 common and 2 epic append two entries, as a
    // rarity with no cards is skipped.
    int counts[3] = {0, 0, 0};
    for (int i = 0; i < cards; ++i)
        ++counts[int(chanceSettings.Roll(*random))];
    const C kinds[3] = {C::ShardCommon, C::ShardRare, C::ShardEpic};
    for (int rarity = 0; rarity < 3; ++rarity)
        if (counts[rarity] > 0)
            rewards.append(EventReward(kinds[rarity], counts[rarity], themedSetId.value_or(QString())));
}

Rewards ValidateMergeRewardsList(Rewards& rewards, MvPrivateUserStateData& data)
{
    // The consumables whose item id tells entries apart. Dust, tickets, gems and XP are absent, so
    // a stray id on them is cleared and cannot keep two entries from merging.
    static const QList<C> meaningful = {C::CurrencyChestSilver,
                                        C::ShardCommon,
                                        C::CurrencyChestGold,
                                        C::ShardRare,
                                        C::ShardEpic,
                                        C::Shard,
                                        C::CurrencyChestBronze,
                                        C::CurrencyChestPlatinum,
                                        C::Lootbox,
                                        C::CardPackCommon,
                                        C::CardPackRare,
                                        C::CardPackEpic};
    // Works on the caller's own list, before the merge compares ids. Tiles are not consumables and
    // keep their id.
    for (EventReward& reward : rewards)
        if (GetRewardType(reward) == ProgressionRewardType::Consumable && !meaningful.contains(reward.Currency))
            reward.ItemId = QString("");

    Rewards result;
    // Gem 50 and Gem 20 become one Gem 70 at the place of the first. Cards of different shards
    // stay separate, because their item ids differ.
    for (const EventReward& reward : rewards) {
        auto same = std::find_if(result.begin(), result.end(), [&](const EventReward& kept) {
            return kept.Currency == reward.Currency && kept.ItemId == reward.ItemId;
        });
        if (same != result.end())
            same->Amount += reward.Amount;
        else
            result.append(EventReward(reward.Currency, reward.Amount, reward.ItemId));
    }

    // Comes before the rarity check, since it produces the rarity cards which that check looks
    // for. One unnamed card is enough to have every card entry in the merged list rolled anew.
    if (RewardListHasUngeneratedShards(result))
        GenerateShardsWithRarity(result, RewardTable()->UnlockablesConfigurationData->NonLootboxChanceSettings,
                                 nullptr);
    // Also runs for rarity cards that were in the list from the start, not just for those rolled
    // above.
    if (RewardListHasRarityShards(result))
        GenerateShardsForTileback(result, data);

    // The loop walks a copy because it removes entries from `result` on the way.
    const Rewards snapshot = result;
    for (const EventReward& reward : snapshot) {
        const auto type = GetRewardType(reward);
        // Merged amounts can be zero or negative, and such consumables grant nothing. Tiles are
        // exempt, as their amount may rightly be 0; None and LevelRequirement entries are not
        // dropped here either.
        bool drop = type == ProgressionRewardType::Consumable && reward.Amount <= 0;
        if (reward.Currency == C::TileBack && reward.ItemId.isEmpty())
            drop = true;
        else if (reward.Currency == C::TileBack) {
            // The static cast relies on Convert() giving an unlockable container for each
            // TileBack. The container is made to obtain the UnlockableID() that the lookups take,
            // in place of the raw item id.
            const auto container = std::static_pointer_cast<ProgressionRewardUnlockableContainer>(
                ConvertToProgressionRewardContainer(reward));
            // A tile unknown to the catalogue or already owned is dropped without anything in its
            // place.
            drop = !UnlockableExists(container->UnlockableID()) || UnlockableAcquired(container->UnlockableID(), data);
        }
        if (drop)
            result.removeOne(reward);
    }
    return result;
}

} // namespace Economy::RewardUtil
