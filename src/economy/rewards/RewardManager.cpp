/*
 * Pays out rewards and opens the popups that show them. A direct grant runs from a reward list
 * through ValidateMergeRewardsList into containers, and AwardItem sends each to the wallet,
 * experience, cards, tiles or a box popup; cards that complete a tile lead on to AwardUnlockable.
 * Popup grants hand the merged list to a popup instead. Match rewards wait in the save data and
 * are paid by a routine over several frames, with _payingMatchRewards keeping a second routine
 * from paying them too. Tile and card grants write the record to disk, and sending it to the
 * server is left to their callers.
 */
#include "economy/rewards/RewardManager.h"

#include "analytics/MagicTracker.h"
#include "economy/widgets/TargetParticlesManager.h"

#include "analytics/AnalyticsInterface.h"
#include "economy/money/MoneyManager.h"
#include "economy/progression/ProgressionManager.h"
#include "economy/recurring/DailyRewardController.h"
#include "economy/recurring/DailyRewardPopup.h"
#include "economy/recurring/PvPChestController.h"
#include "economy/recurring/SeasonalRewardController.h"
#include "economy/recurring/SeasonalRewardPopups.h"
#include "economy/rewards/ClientPropertyReader.h"
#include "economy/rewards/RewardTerms.h"
#include "economy/rewards/RewardUtil.h"
#include "engine/core/Clock.h"
#include "engine/core/Enums.h"
#include "engine/core/Log.h"
#include "engine/scene/FrameLoop.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "playerstate/stats/StatsManager.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/blockers/ScreenBlockerManager.h"
#include "shell/controller/Controller.h"
#include "shell/popups/PopupManager.h"
#include "shell/popups/PopupsAhead.h"
#include "shell/tutorial/TutorialManager.h"
#include "social/rating/RateGameController.h"

#include <algorithm>

using namespace Economy;
using Global::EventCurrencies;
using Global::EventReward;
using T = ProgressionConsumableType;

namespace {

/// A wallet grant that the server refused (as on a full disk), of a claim that cannot be left unmade, is owed: it
/// joins the last match's rewards, which the next visit home pays.
std::function<void()> OweWhenRefused(const EventReward& reward, const QString& fromLocation)
{
    // The reward and the place are captured by copy, because the refusal may arrive after the
    // grant's own variables are gone.
    return [reward, fromLocation] {
        Log::Warning("[RewardManager] {0} {1} from {2} could not be paid, so they are owed until the next visit home",
                     reward.Amount, EnumName(reward.Currency), fromLocation);
        SaveDataManager::Instance()->SaveLastMatchRewards(QList<EventReward>{reward});
    };
}

QString BucketName(TileBucketType type)
{
    switch (type) {
    case TileBucketType::CommonA:
        return "CommonA";
    case TileBucketType::CommonBAndRare:
        return "CommonBAndRare";
    case TileBucketType::Rare:
        return "Rare";
    case TileBucketType::Epic:
        return "Epic";
    }
    return "None";
}

/// A grant that shows nothing by itself until the screens are told of it (RewardUiUpdated): experience and the
/// wallets. Boxes, cards and tiles open popups or badges of their own.
bool ShowsNothingByItself(const ProgressionRewardContainer& container)
{
    // The reward type is checked before the cast below: static_cast tests nothing at run time, so
    // reading a tile container as a consumable would be undefined behaviour.
    if (container.GetRewardType() != ProgressionRewardType::Consumable)
        return false;
    switch (static_cast<const ProgressionRewardConsumableContainer&>(container).ConsumableType) {
    case T::Ticket:
    case T::Gem:
    case T::CraftingDust:
    case T::XP:
        return true;
    default:
        return false;
    }
}

/// The popup that a box of the rewards opens when it is paid, as AwardVariousLootbox picks it before the roll: a box
/// whose every prize is a card opens as a pack. None when no box is among them.
std::optional<PopupTypes> ChestPopupOf(const QList<EventReward>& rewards)
{
    // The first box in the list decides and later ones are not looked at. Tiles, wallets,
    // experience and cards are passed over. A box id that leads to no box still gives
    // CurrencyChestPopup.
    for (const auto& container : RewardUtil::ConvertToProgressionRewardContainer(rewards)) {
        if (!container || container->GetRewardType() != ProgressionRewardType::Consumable)
            continue;
        const auto& consumable = static_cast<const ProgressionRewardConsumableContainer&>(*container);
        switch (consumable.ConsumableType) {
        case T::Lootbox:
        case T::CardPackCommon:
        case T::CardPackRare:
        case T::CardPackEpic:
        case T::CurrencyChestBronze:
        case T::CurrencyChestSilver:
        case T::CurrencyChestGold:
        case T::CurrencyChestPlatinum: {
            const auto box = RewardUtil::GetLootboxAndSetFromID(consumable.ConsumableID());
            return box && box->LootBox && box->LootBox->IsCardPackType() ? PopupTypes::CardPackPopup
                                                                         : PopupTypes::CurrencyChestPopup;
        }
        default:
            break;
        }
    }
    return std::nullopt;
}

/// Whether cards among the rewards complete a tile, as AwardShards counts them, which then shows its tile popup: each
/// reward against the record as it is.
bool CompletesATile(const QList<EventReward>& rewards, const MvPrivateUserStateData& data)
{
    // Works on a list of the tile's cards and leaves the record alone. Say the threshold is 10,
    // the record holds 8 and the reward brings 2: 8 + 2 reaches 10, so the card is marked -1, and
    // if the tile's other cards are already completed, the tile is too. Two rewards that complete
    // a tile just together are not seen, since each is tested alone.
    for (const auto& container : RewardUtil::ConvertToProgressionRewardContainer(rewards)) {
        if (!container || container->GetRewardType() != ProgressionRewardType::Consumable ||
            !RewardUtil::IsRewardShardType(RewardUtil::ConvertToEventReward(*container)))
            continue;
        const auto& consumable = static_cast<const ProgressionRewardConsumableContainer&>(*container);
        const QString shardID = consumable.ConsumableID();
        const auto tile = RewardUtil::GetUnlockableFromShard(shardID);
        auto cards = tile ? RewardUtil::GetShardList(tile, data) : std::nullopt;
        // Skips a tile that is complete already. The dereference of cards below also rests on this
        // test answering true when there is no list, as for a card that no tile uses.
        if (RewardUtil::IsShardListCompleted(cards))
            continue;
        const int held = data.Shards.value(shardID, -1);
        for (ShardAndAmount& card : *cards)
            if (card.ShardID == shardID && held >= 0 &&
                held + consumable.Amount >= RewardUtil::GetShardThreshold(shardID, data))
                card.ShardAmount = -1;
        if (RewardUtil::IsShardListCompleted(cards))
            return true;
    }
    return false;
}

/// The frames at the end of the wait over which the match's plain grants are paid, one a frame.
constexpr int SpreadFrames = 4;

QString NewLinkID()
{
    return AnalyticsInterface::GetNewLinkID();
}

/// A tutorial that guides the player's taps, which lifts the screen block itself.
bool TutorialRunning()
{
    return TutorialManager::IsTutorialRunning();
}

/// A bundle of one tile design, for the tile's own seasonal popup.
SeasonalRewardBundle TileBundle(const QString& tileName, const QString& titleKey, const QString& descKey)
{
    SeasonalRewardBundle bundle;
    bundle.BundleTitleKey = titleKey;
    bundle.BundleDescKey = descKey;
    bundle.Rewards = {EventReward(EventCurrencies::TileBack, 1, tileName)};
    return bundle;
}

/// The bundle with its rewards validated and merged; none when nothing is left to grant.
std::optional<SeasonalRewardBundle> MergedBundle(const SeasonalRewardBundle& bundle, MvPrivateUserStateData& data)
{
    SeasonalRewardBundle copy = bundle;
    QList<EventReward> rewards = bundle.Rewards;
    copy.Rewards = RewardUtil::ValidateMergeRewardsList(rewards, data);
    if (copy.Rewards.isEmpty()) {
        Log::Warning("RewardManager: bundle {0} has nothing to grant", bundle.BundleID);
        return std::nullopt;
    }
    return copy;
}

} // namespace

std::shared_ptr<ProgressionRewardTable> RewardManager::RewardTable() const
{
    return RewardUtil::RewardTable();
}

Economy::PvPChestController* RewardManager::PvPChestController() const
{
    return Economy::PvPChestController::Instance();
}

Economy::DailyRewardController* RewardManager::DailyRewardController() const
{
    return Economy::DailyRewardController::Instance();
}

Economy::SeasonalRewardController* RewardManager::SeasonalRewardController() const
{
    return Economy::SeasonalRewardController::Instance();
}

void RewardManager::OnCreate()
{
    FollowSettings(this, [this](const std::shared_ptr<SettingsData>& settings) { ClientSettingsReceived(settings); });
}

void RewardManager::OnEnable()
{
    if (PopupManager* popups = PopupManager::Instance())
        popups->OnPopupDismissed.Subscribe(this, [this](PopupTypes type) { SetTotalRewardBadgeLevel(type); });
}

void RewardManager::OnDisable()
{
    if (PopupManager* popups = PopupManager::Existing())
        popups->OnPopupDismissed.Unsubscribe(this);
}

// --- Direct grants ---

void RewardManager::AwardVariousDirect(Rewards rewards, const QString& fromLocation, const QString& linkID,
                                       const Data& data, bool triggerUiUpdate, const std::function<void()>& refused)
{
    const Rewards merged = RewardUtil::ValidateMergeRewardsList(rewards, *data);
    AwardItems(RewardUtil::ConvertToProgressionRewardContainer(merged), fromLocation, linkID, data, triggerUiUpdate,
               refused);
}

void RewardManager::AwardItems(const QList<std::shared_ptr<ProgressionRewardContainer>>& rewards,
                               const QString& fromLocation, const QString& linkID, const Data& data,
                               bool triggerUiUpdate, const std::function<void()>& refused)
{
    // All grants come first, then the record is written once for the batch, and after that the
    // listeners are told. The write and the event happen for an empty list too, and
    // AwardMatchRewardsSequence counts on that.
    for (const auto& container : rewards)
        AwardItem(container, fromLocation, linkID, data, refused);
    UserStateUtil::WriteToDiskAndServer(data);
    ItemsAwarded.Raise();
    if (triggerUiUpdate)
        RewardUiUpdated.Raise(RewardLocation::None, nullptr);
}

void RewardManager::AwardItem(const std::shared_ptr<ProgressionRewardContainer>& container, const QString& fromLocation,
                              const QString& linkID, const Data& data, const std::function<void()>& refused)
{
    if (!container)
        return;
    if (container->GetRewardType() == ProgressionRewardType::Unlockable) {
        // The last argument turns the tile popup off: a tile in a direct grant shows through the
        // hub's badge, while one completed by cards opens its popup from AwardShards.
        AwardUnlockable(static_cast<const ProgressionRewardUnlockableContainer&>(*container), fromLocation, linkID,
                        data, false);
    } else if (container->GetRewardType() == ProgressionRewardType::Consumable) {
        const auto& consumable = static_cast<const ProgressionRewardConsumableContainer&>(*container);
        const EventReward reward = RewardUtil::ConvertToEventReward(consumable);
        // A reward of 3 boxes calls AwardConsumable three times, since the box branches there do
        // not read the amount. An amount of 0 opens none.
        if (RewardUtil::IsRewardLootboxType(reward)) {
            // One popup a box.
            for (int unit = 0; unit < reward.Amount; ++unit)
                AwardConsumable(consumable, fromLocation, linkID, data);
        } else {
            // A caller's own refusal handler takes precedence. An empty one, as the match rewards
            // pass, is replaced by the handler that keeps the reward owed.
            AwardConsumable(consumable, fromLocation, linkID, data,
                            refused ? refused : OweWhenRefused(reward, fromLocation));
        }
    }
}

void RewardManager::AwardConsumable(const ProgressionRewardConsumableContainer& consumable, const QString& fromLocation,
                                    const QString& linkID, const Data& data, const std::function<void()>& refused)
{
    // This lambda may capture by reference because it runs before the method returns. The refusal
    // callback inside it takes refused by copy, since it may be called after that.
    const auto give = [&](const QString& productName) {
        MoneyManager* money = MoneyManager::Instance();
        if (!money)
            return;
        money->PurchaseProduct(
            false, money->FindProduct(productName),
            [this](const QString& product, QQuickItem* from) { CurrencyAwardCallback(product, from); },
            // Only a grant that the server refused can be claimed again: one of a product the catalogue lacks never
            // could be paid.
            [refused](const QString& product, QQuickItem*) {
                if (refused && !product.isEmpty())
                    refused();
            },
            consumable.Amount, false, fromLocation, linkID, nullptr, std::nullopt);
    };
    switch (consumable.ConsumableType) {
    case T::Ticket:
        give("product_coins_1");
        break;
    case T::Gem:
        give("product_gems_1");
        break;
    case T::CraftingDust:
        give("product_dust_1");
        // Counted here; the tutorial manager explains dust once home stands free after the guided first chapter.
        if (TutorialManager* tutorials = TutorialManager::getInstance(); tutorials && data && consumable.Amount > 0)
            tutorials->UpdateHandyHint("ShopDust", 1, false, false, data);
        break;
    case T::XP:
        if (ProgressionManager* progression = ProgressionManager::Instance())
            progression->AddExp(consumable.Amount, data);
        break;
    case T::ShardRare:
    case T::ShardEpic:
    case T::Shard:
    case T::ShardCommon:
        AwardShards(consumable.ConsumableID(), consumable.Amount, fromLocation, linkID, data);
        break;
    case T::Lootbox:
    case T::CardPackCommon:
    case T::CardPackRare:
    case T::CardPackEpic:
        // The popup rolls the box when it opens.
        AwardRollLootBox(RewardUtil::GetLootboxAndSetFromID(consumable.ConsumableID()), fromLocation, linkID, true,
                         true);
        break;
    // Currency chests are rolled before their popup opens, so it receives finished rewards, unlike
    // the boxes and packs above.
    case T::CurrencyChestBronze:
    case T::CurrencyChestSilver:
    case T::CurrencyChestGold:
    case T::CurrencyChestPlatinum:
        AwardRollLootBox(RewardUtil::GetLootboxAndSetFromID(consumable.ConsumableID()), fromLocation, linkID, true,
                         false);
        break;
    default:
        Log::Error(Format("Consumable type {0} appeared in AwardConsumableCurrencies. Not good!",
                          int(consumable.ConsumableType)));
        break;
    }
    // Raised for every type, also after the error above, and without waiting for a wallet purchase
    // to be confirmed; CurrencyAwardCallback reports that through RemoteItemsAwarded.
    ConsumableAwarded.Raise();
}

// Marks a tile as owned together with all its cards, tells analytics, statistics and badges, and
// opens a popup when asked. The record goes to disk here but not to the server: AwardItems and
// AwardSingleTilebackStandard send it after the call, and a new caller has to do the same.
void RewardManager::AwardUnlockable(const ProgressionRewardUnlockableContainer& unlockable, const QString& fromLocation,
                                    const QString& linkID, const Data& data, bool showPopup)
{
    const QString id = unlockable.UnlockableID();
    // A tile the catalogue lacks is never stored as owned.
    if (!RewardUtil::UnlockableExists(id) || RewardUtil::UnlockableAcquired(id, *data)) {
        Log::Warning("RewardManager: Failed to acquire unlockable - Already unlocked or doesn't exist! " + id);
        return;
    }
    const auto tile = RewardUtil::GetUnlockable(id);
    if (unlockable.UnlockableType == ProgressionUnlockableType::TileBack) {
        const auto set = RewardUtil::GetThemedSetFromUnlockable(id);
        // The bucket is read while the tile is not yet owned, so analytics get the state in which
        // it was won; the insert and ValidateGenericTileBuckets come later.
        const TileBucket* bucket = RewardUtil::GetCurrentGenericBucketForTile(*tile, *data);
        AnalyticsInterface::OnTilebackUnlocked(
            tile->UnlockableName, fromLocation, linkID, set ? set->Name : "Generic",
            bucket ? EnumName(bucket->BucketType) : "None",
            QString::number(RewardUtil::GetCurrentIndexForGenericBucket(bucket, *data)));
        if (TutorialManager* tutorials = TutorialManager::getInstance())
            tutorials->UpdateHandyHint("UnlockedTiles", 1, false, false, data);
        if (StatsManager* stats = StatsManager::Instance())
            stats->UpdateTrackedStat("achievement_collectedtilebacks", 1, *data);
    }
    data->Unlockables.insert(id, true);
    data->UnlockableUnlockDates.insert(id, std::make_shared<SerializableDateTime>(Clock::Now()));
    // Every card of the tile is set to -1, the completed mark, also those the player never held,
    // so AwardShards adds no more to them. A tile granted whole has no cards, and the loop does
    // nothing.
    for (const auto& shard : tile->ShardsToUnlock)
        data->Shards.insert(shard->ConsumableID(), -1);
    if (tile->UnlockableName != "Classic")
        if (Global::Controller* controller = Global::Controller::getInstance())
            controller->SetBadgeAlertLevel(BadgeType::TilesHub, 1);
    if (showPopup) {
        // The popup is chosen by a part of the id and the first match wins, so an id with both
        // "Santa" and "DailyChallenge" in it would open the Xmas popup. An id that matches none
        // gets the chest popup with the catalogue's default chest.
        if (id.contains("BirthdayCake") || id.contains("BirthdayGold")) {
            SeasonalRewardPopups::ShowBrennBirthdaySeasonalRewardPopup(TileBundle(
                tile->UnlockableName, "seasonal_reward_brennBirthday_title", "seasonal_reward_brennBirthday_desc"));
        } else if (id.contains("Santa")) {
            SeasonalRewardPopups::ShowXmasSeasonalBundlePopup(
                TileBundle(tile->UnlockableName, "seasonal_reward_xmas_title", "seasonal_reward_xmas_desc"));
        } else if (id.contains("DailyChallenge")) {
            PopupManager::Instance()->ShowDailyChallengeTileUnlockedPopup(tile);
        } else {
            PopupManager::Instance()->ShowUnlockableChestPopup("tile_unlocked", tile, RewardTable()->ChestDefaultClosed,
                                                               RewardTable()->ChestDefaultOpen);
        }
        Log::Info("RewardManager: tile popup due for " + id + " from " + fromLocation);
    }
    if (!data->ClaimedFirstTileback)
        data->ClaimedFirstTileback = true;
    RewardUtil::ValidateGenericTileBuckets(*data);
    UserStateUtil::WriteDataToDisk(data);
    UnlockableAwarded.Raise();
}

// Adds cards to the record and completes the card, and perhaps its tile, when the threshold is
// reached. Say the threshold is 10, the record holds 8 and 5 arrive: the record goes to 13, then
// the card is set to -1 and the 3 beyond the threshold are dropped. If that was the tile's last
// open card, AwardUnlockable follows with its popup.
void RewardManager::AwardShards(const QString& shardID, int amount, const QString& fromLocation, const QString& linkID,
                                const Data& data)
{
    if (shardID.isEmpty()) {
        Log::Warning("[RewardManager]:<color=red> shardID is null/empty - returning.</color>");
        return;
    }
    const auto tile = RewardUtil::GetUnlockableFromShard(shardID);
    auto cards = RewardUtil::GetShardList(tile, *data);
    // Leaves without a write or an event when the tile is complete. The code below dereferences
    // tile and cards, so it relies on this return to cover a card that belongs to no tile as well.
    if (RewardUtil::IsShardListCompleted(cards)) {
        Log::Warning("[RewardManager]:<color=red>ShardList is completed, returning from awarding.</color>");
        return;
    }
    const auto settings = RewardUtil::GetCurrentThresholdSettingsForUnlockable(*tile, *data);
    const auto shard = RewardUtil::GetShard(shardID);
    int threshold = 0;
    // The settings come from the tile, but the card's own rarity picks the threshold among them,
    // so two cards of one tile may need different amounts.
    if (settings && shard)
        threshold = shard->Rarity == Rarity::Epic   ? settings->EpicShardThreshold
                    : shard->Rarity == Rarity::Rare ? settings->RareShardThreshold
                                                    : settings->CommonShardThreshold;

    // A shard missing from the record counts as a completed card.
    const int held = data->Shards.value(shardID, -1);
    if (held >= 0) {
        data->Shards.insert(shardID, held + amount);
        if (StatsManager* stats = StatsManager::Instance())
            stats->UpdateTrackedStat("gameplay_collectshards", amount, *data);
    }
    if (data->Shards.value(shardID, -1) >= threshold && held >= 0) {
        // Cards beyond the threshold are not kept.
        data->Shards.insert(shardID, -1);
        // The list was taken from the record before the grant, so it is brought in line here;
        // otherwise the test below would miss the card just completed.
        for (ShardAndAmount& card : *cards)
            if (card.ShardID == shardID)
                card.ShardAmount = -1;
        AnalyticsInterface::OnShardCompleted(shardID, threshold);
    }
    if (RewardUtil::IsShardListCompleted(cards)) {
        const TileBucket* bucket = RewardUtil::GetCurrentGenericBucketForTile(*tile, *data);
        // The type is copied out before AwardUnlockable, which runs ValidateGenericTileBuckets on
        // the record; the bucket pointer is not used after that call.
        const std::optional<TileBucketType> bucketType =
            bucket ? std::optional(bucket->BucketType) : std::optional<TileBucketType>();
        AwardUnlockable(ProgressionRewardUnlockableContainer(*tile), fromLocation, linkID, data, true);
        if (bucketType)
            Log::Info("[RewardManager]: completed the generic bucket " + BucketName(*bucketType) + " with " +
                      tile->UnlockableID());
    }
    UserStateUtil::WriteDataToDisk(data);
    ShardsAwarded.Raise();
}

void RewardManager::AwardSingleTilebackStandard(const EventReward& reward, const QString& fromLocation,
                                                const QString& linkID, bool showPopup)
{
    if (RewardUtil::GetRewardType(reward) != ProgressionRewardType::Unlockable)
        return;
    const auto data = UserStateUtil::Data();
    if (const auto tile = std::dynamic_pointer_cast<ProgressionRewardUnlockableContainer>(
            RewardUtil::ConvertToProgressionRewardContainer(reward)))
        AwardUnlockable(*tile, fromLocation, linkID, data, showPopup);
    UserStateUtil::WriteDataToServer(data);
}

void RewardManager::AwardSingleTilebackStandard(const QString& unlockableID, const QString& fromLocation,
                                                const QString& linkID, bool showPopup)
{
    const auto data = UserStateUtil::Data();
    if (!RewardUtil::UnlockableExists(unlockableID, *data))
        return;
    const auto tile = RewardUtil::GetUnlockable(unlockableID, ProgressionUnlockableType::TileBack);
    AwardUnlockable(ProgressionRewardUnlockableContainer(*tile), fromLocation, linkID, data, showPopup);
    UserStateUtil::WriteDataToServer(data);
}

// --- Popup grants ---

void RewardManager::AwardVariousLootbox(Rewards rewards, const QString& fromLocation, const QString& linkID,
                                        const std::shared_ptr<LootboxAndThemedSet>& lootboxAndSet, bool autoOpen,
                                        bool storeMatchRewards)
{
    // Judged on the list as handed in, before the merge replaces it. The list is empty when the
    // popup is still to roll the box, and then there is nothing to merge.
    const bool suitsCardPack = RewardUtil::IsRewardListSuitableForCardPack(rewards);
    if (!rewards.isEmpty())
        rewards = RewardUtil::ValidateMergeRewardsList(rewards, *UserStateUtil::Data());
    LootboxPopupRequest request{lootboxAndSet, rewards, fromLocation, linkID, autoOpen, storeMatchRewards, false};
    request.CardPack =
        suitsCardPack || (lootboxAndSet && lootboxAndSet->LootBox && lootboxAndSet->LootBox->IsCardPackType());
    if (request.CardPack) {
        PopupManager::Instance()->ShowCardPackPopup(lootboxAndSet, rewards, fromLocation, linkID, autoOpen);
    } else {
        PopupManager::Instance()->ShowCurrencyChestBoxPopUp(rewards, lootboxAndSet, fromLocation, linkID, autoOpen,
                                                            storeMatchRewards);
    }
    LootboxPopupRequested.Raise(request);
    // Several boxes can open one after another, and the flag keeps them from subscribing twice.
    // ShowRateGame clears it, so a later box can subscribe again.
    if (!_subscribedToRateGame && RateGameController::Instance()->CanRateGame()) {
        _subscribedToRateGame = true;
        PopupManager::Instance()->OnLastPopupDismissed.Subscribe(this, &RewardManager::ShowRateGame);
    }
    Global::MagicTracker::DoMagicOnLootBox(fromLocation);
}

void RewardManager::AwardRollLootBox(const std::shared_ptr<LootboxAndThemedSet>& lootboxAndSet,
                                     const QString& fromLocation, const QString& linkID, bool autoOpen,
                                     bool delayAwardRoll)
{
    // Stays empty when the box is missing and when the roll is left to the popup;
    // AwardVariousLootbox opens a popup in both cases.
    Rewards rolled;
    if (!lootboxAndSet || !lootboxAndSet->LootBox)
        Log::Warning("[RewardManager]: no such loot box; it opens empty");
    else if (!delayAwardRoll)
        rolled = lootboxAndSet->LootBox->Roll(lootboxAndSet->ThemedSet);
    AwardVariousLootbox(rolled, fromLocation, linkID, lootboxAndSet, autoOpen, false);
}

void RewardManager::AwardVariousLevelUp(Rewards rewards, int level)
{
    // Neither this method nor AwardDailyReward pays anything itself; the popup receives the merged
    // list.
    const Rewards merged = RewardUtil::ValidateMergeRewardsList(rewards, *UserStateUtil::Data());
    PopupManager::Instance()->ShowLevelPopup(merged, level);
}

void RewardManager::AwardDailyReward(Rewards rewards, int streak, const DailyGiftTable& giftTable, const Data& data,
                                     bool awardMode)
{
    const Rewards merged = RewardUtil::ValidateMergeRewardsList(rewards, *data);
    PopupManager::Instance()->ShowDailyRewardPopup(merged, streak, giftTable, data, awardMode);
}

void RewardManager::AwardVariousSeasonalRewardGeneric(const SeasonalRewardBundle& bundle, const Data& data)
{
    // The four seasonal methods differ in the popup they open. When the merge leaves nothing, no
    // popup opens, and the warning from MergedBundle is the one trace of it.
    if (const auto copy = MergedBundle(bundle, *data))
        SeasonalRewardPopups::ShowSeasonalRewardGenericPopup(*copy);
}

void RewardManager::AwardVariousSeasonalRewardHalloween(const SeasonalRewardBundle& bundle, const Data& data)
{
    if (const auto copy = MergedBundle(bundle, *data))
        SeasonalRewardPopups::ShowHalloweenSeasonalBundlePopup(*copy);
}

void RewardManager::AwardVariousSeasonalRewardXmas(const SeasonalRewardBundle& bundle, const Data& data)
{
    if (const auto copy = MergedBundle(bundle, *data))
        SeasonalRewardPopups::ShowXmasSeasonalBundlePopup(*copy);
}

void RewardManager::AwardVariousSeasonalRewardBrennBirthday(const SeasonalRewardBundle& bundle, const Data& data)
{
    if (const auto copy = MergedBundle(bundle, *data))
        SeasonalRewardPopups::ShowBrennBirthdaySeasonalRewardPopup(*copy);
}

void RewardManager::AwardVariousLevelUpBlast(const std::optional<EventReward>& observedReward, int cashoutLevel)
{
    PopupManager::Instance()->ShowLevelPopup_Blast(observedReward, cashoutLevel);
    Global::MagicTracker::DoMagicOnLevelUp(cashoutLevel);
}

// --- Match rewards ---

void RewardManager::PreparePopupsOf(const Rewards& rewards)
{
    if (const auto chest = ChestPopupOf(rewards))
        PopupsAhead::Prepare(*chest);
    // Cards that complete a tile show its popup, which is made too; other cards may complete one later.
    if (const auto data = UserStateUtil::Data(); data && CompletesATile(rewards, *data))
        PopupsAhead::Prepare(PopupTypes::UnlockableChest);
    else if (std::ranges::any_of(rewards, &RewardUtil::IsRewardShardType))
        PopupsAhead::Preload(PopupTypes::UnlockableChest);
}

void RewardManager::AwardMatchRewards(double delay, bool blockScreen)
{
    // With nothing pending it returns before the routine starts, so the screen is not blocked and
    // no reward event follows.
    const auto pending = SaveDataManager::Instance()->LastMatchRewards();
    if (!pending || pending->isEmpty())
        return;
    Routines::Start(this, AwardMatchRewardsSequence(delay, blockScreen));
}

// Pays the pending match rewards after the delay. Grants that show nothing by themselves go out
// one a frame at the end of the wait, the rest together, and what is paid is taken off the saved
// list. Each co_await lets other code run, so the saved list and the player's record are fetched
// anew afterwards instead of being kept across it.
Routine RewardManager::AwardMatchRewardsSequence(double delay, bool blockScreen)
{
    co_await NextFrame();
    if (blockScreen)
        if (ScreenBlockerManager* blocker = ScreenBlockerManager::getInstance())
            blocker->BlockArea("areaFullScreen", false);
    // A box's popup is made over the wait, a share a frame, so that the frame that pays the box only shows it.
    if (const auto pendingNow = SaveDataManager::Instance()->LastMatchRewards(); pendingNow && !_payingMatchRewards)
        PreparePopupsOf(*pendingNow);
    // The plain grants are paid one a frame over the wait's last frames, so that the frame in which the fly-in
    // starts, when it always did, pays only what shows itself.
    const int spread = std::clamp(int(delay / FrameLoop::StepSeconds), 0, SpreadFrames);
    // With a step of 0.02 s, say, a delay of 1 s holds 50 steps, clamped to 4: the wait here is 1
    // - 4 * 0.02 = 0.92 s, and the 4 frames fill the rest. A delay of 0 gives no spread, and
    // everything is paid in one go.
    co_await Seconds(delay - spread * FrameLoop::StepSeconds);

    // Read and cleared in one frame: what was saved during the wait is granted too, and once. A routine that comes
    // while another pays leaves what is pending to the next visit.
    SaveDataManager* saveData = SaveDataManager::Instance();
    const auto pending = saveData->LastMatchRewards();
    const Rewards rewards = pending && !_payingMatchRewards ? *pending : Rewards();
    // Read before it is reset to None below, because the fly-in at the end takes its location from
    // it.
    const EventGameType gameType = saveData->LastMatchGameType();
    Rewards owed;
    if (!rewards.isEmpty()) {
        // A save joins what is already stored, so the old list has to be cleared first: saving 50
        // owed gems on top of the same 50 pending would leave 100.
        saveData->SaveLastMatchRewards(std::nullopt);
        saveData->SaveLastMatchGameType(EventGameType::None);
        Rewards merged = rewards;
        owed = RewardUtil::ValidateMergeRewardsList(merged, *UserStateUtil::Data());
        // Until each is paid it stays owed, so that a game killed meanwhile pays it at the next visit home.
        saveData->SaveLastMatchRewards(owed);
        // Set until the last reward is paid, since the waits below let other routines run, and one
        // of them would find the rewards still saved and pay them again.
        _payingMatchRewards = true;
    }
    const QString linkID = NewLinkID();
    int frame = 0;
    // The index moves on when an entry is passed over; a paid one is taken out, so the next slides
    // into its place. With a box, gems, experience and tickets owed and a spread of 4, the box is
    // skipped, the other three go out in three frames, and the loop below waits out the fourth.
    for (qsizetype at = 0; at < owed.size() && frame < spread;) {
        // Made as from the whole list, as AwardItems makes them.
        const auto container = RewardUtil::ConvertToProgressionRewardContainer(Rewards{owed[at]}).value(0);
        if (!container || !ShowsNothingByItself(*container)) {
            ++at;
            continue;
        }
        // The record is read again each frame: a merge with the server's copy may have put another in its place.
        AwardItem(container, "MatchComplete", linkID, UserStateUtil::Data(), {});
        // Taken off even if the grant was refused, and the reward still stays owed. If 50 gems are
        // refused at once, OweWhenRefused adds 50 to the 50 pending and this takes 50 away,
        // leaving 50; if the refusal comes later, nothing is left here and it puts the 50 back.
        TakeFromPendingMatchRewards(owed.takeAt(at));
        ++frame;
        co_await NextFrame();
    }
    for (; frame < spread; ++frame)
        co_await NextFrame();
    if (!rewards.isEmpty()) {
        // Called even when the spread has paid everything: AwardItem does not send the record to
        // the server, so the write inside AwardItems has to cover those grants as well. The false
        // leaves the screen update to the event below, which names the location.
        AwardItems(RewardUtil::ConvertToProgressionRewardContainer(owed), "MatchComplete", linkID,
                   UserStateUtil::Data(), false);
        for (const EventReward& reward : std::as_const(owed))
            TakeFromPendingMatchRewards(reward);
        _payingMatchRewards = false;
        RewardUiUpdated.Raise(TargetParticlesManager::GetRewardLocationTag(gameType), nullptr);
    }
    // The experience bar lifts the block when it has filled; a running tutorial lifts its own.
    const bool grantedExperience = std::any_of(rewards.begin(), rewards.end(), [](const EventReward& reward) {
        // The list as it was saved is searched, not owed, because the spread may already have
        // taken the experience out of owed.
        return reward.Currency == EventCurrencies::XP && reward.Amount > 0;
    });
    // This also runs when the routine found nothing to pay, so that a block put up at its start is
    // lifted then too.
    if (blockScreen && !grantedExperience && !TutorialRunning())
        if (ScreenBlockerManager* blocker = ScreenBlockerManager::getInstance())
            blocker->UnblockArea();
}

// Subtracts one paid reward from the saved list. If 50 gems were paid and 20 more joined during
// the wait, the entry goes from 70 to 20 and stays; at 0 or below it is removed. A reward that is
// not in the list changes nothing.
void RewardManager::TakeFromPendingMatchRewards(const EventReward& paid)
{
    SaveDataManager* saveData = SaveDataManager::Instance();
    const auto pending = saveData->LastMatchRewards();
    Rewards left = pending ? *pending : Rewards();
    // What others joined meanwhile (a refused grant, a chest paid in mid-match) stays.
    const auto same = std::find_if(left.begin(), left.end(), [&](const EventReward& entry) {
        return entry.Currency == paid.Currency && entry.ItemId == paid.ItemId;
    });
    if (same == left.end())
        return;
    same->Amount -= paid.Amount;
    if (same->Amount <= 0)
        left.erase(same);
    // Cleared before saving, since the save would otherwise add to the old list. What is left may
    // be empty, which AwardMatchRewards treats as nothing pending.
    saveData->SaveLastMatchRewards(std::nullopt);
    saveData->SaveLastMatchRewards(left);
}

// --- UI and badges ---

void RewardManager::TriggerRewardUiUpdate()
{
    RewardUiUpdated.Raise(RewardLocation::None, nullptr);
}

void RewardManager::TriggerRewardUiUpdate(PopupTypes)
{
    TriggerRewardUiUpdate();
}

void RewardManager::SetTotalRewardBadgeLevel(PopupTypes)
{
    // Without a StatsManager the last count is kept, so the badge shows the former number instead
    // of dropping to 0.
    if (StatsManager* stats = StatsManager::Existing())
        _totalRewardsClaimable = stats->GetClaimableTrackedStatAmount();
    if (Global::Controller* controller = Global::Controller::getInstance())
        controller->SetBadgeAlertLevel(BadgeType::Rewards, _totalRewardsClaimable);
}

void RewardManager::ShowRateGame(PopupTypes)
{
    // Unsubscribes before anything is shown, so that the question comes once for each
    // subscription. CanRateGame is asked again because its answer may have changed while popups
    // were open.
    _subscribedToRateGame = false;
    if (PopupManager* popups = PopupManager::Existing())
        popups->OnLastPopupDismissed.Unsubscribe(this);
    if (RateGameController::Instance()->CanRateGame())
        RateGameController::ShowPopup();
}

void RewardManager::CurrencyAwardCallback(const QString& purchasedProduct, QQuickItem*)
{
    Log::Info("Currency Awarded " + purchasedProduct);
    RemoteItemsAwarded.Raise();
}

// --- Settings ---

void RewardManager::ClientSettingsReceived(const std::shared_ptr<SettingsData>& settingsData)
{
    // The progression settings are passed over when there is no ProgressionManager; the reward
    // table is handed the properties in any case.
    const ClientPropertySource property = PropertiesOf(settingsData);
    if (ProgressionManager* progression = ProgressionManager::Instance())
        progression->Settings()->Import(
            ReadClientProperty<ProgressionSettingsSerializable>(property, "NewProgressionSettings"));
    RewardTable()->ImportClientProperties(property);
}
