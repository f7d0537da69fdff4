// The events of buying, spending, advertisements, rewards and the collection.

#include "analytics/AnalyticsInterface.h"
#include "analytics/AnalyticsRules.h"
#include "analytics/AnalyticsSources.h"
#include "analytics/AttributionManager.h"
#include "backend/commerce/CommerceData.h"
#include "backend/commerce/PurchaseRecords.h"
#include "economy/rewards/LootBox.h"
#include "economy/rewards/ProgressionRewardUnlockable.h"
#include "economy/rewards/RewardUtil.h"
#include "economy/rewards/ThemedUnlockableSet.h"
#include "platform/wrappers/AnalyticsServiceWrapper.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/userstate/UserStateUtil.h"

using namespace AnalyticsSources;
namespace RewardUtil = Economy::RewardUtil;
using AnalyticsRules::AddRewardSums;
using AnalyticsRules::MatchEndRule;

namespace {

/// The current context, as the match-end rule decides it for the flow's location.
AnalyticsData& WithMatchEnd(AnalyticsData& data, const QString& location)
{
    // MatchEndRule turns the location text into the finished and won flags, so a new flow location
    // has to be weighed there too. The flag between the two is passed as false. The data is filled
    // in place and handed back by reference, so a caller may use the result or go on with its own
    // object.
    const AnalyticsRules::MatchEnd end = MatchEndRule(location);
    return AnalyticsInterface::GetEventAndAddGameData(data, end.finishedGame, false, end.wonGame);
}

// Only the first price is reported, even for a product that has several. A product with no price
// gives a default PriceData, so callers can read the currency and the amount without testing for
// an empty list. The result is a copy and does not depend on the product's list staying alive.
PriceData FirstPrice(const ProductData& product)
{
    return product.Prices().isEmpty() ? PriceData() : product.Prices().first();
}

// The box pointer may be null. The backup ID kept beside it is used then, so the event still has
// an ID to report.
QString LootboxId(const Economy::LootboxAndThemedSet& box)
{
    return box.LootBox ? box.LootBox->LootboxID() : box.LootboxBackupID;
}

// A missing themed set is reported as "Generic", the same word that OnCardPackAwarded uses in
// place of a missing set ID.
QString ThemedSetName(const Economy::LootboxAndThemedSet& box)
{
    return box.ThemedSet ? box.ThemedSet->Name : QString("Generic");
}

// Packs a list into one text value: 3 and 5 become "[3, 5]", and an empty list becomes "[]".
QString Listed(const QStringList& items)
{
    return "[" + items.join(", ") + "]";
}

} // namespace

// The location has two uses: it goes out as PurchaseFrom, and WithMatchEnd derives the match flags
// from it.
void AnalyticsInterface::OnStartPurchase(const ProductData& product, int amount, const QString& fromLocation)
{
    const PriceData price = FirstPrice(product);
    // C++ evaluates the arguments before AddIf runs, so the condition of AddIf alone would not
    // keep an absent wallet from being dereferenced. The conditional inside the value argument
    // does that, which is why HasWalletData() is asked twice. Keep both tests when changing this.
    AnalyticsData data = AnalyticsData()
                             .Add("Product", product.Name())
                             .Add("Amount", amount)
                             .Add("Currency", price.CurrencyId())
                             .AddIf(product.HasWalletData(), "AmountInPurchase",
                                    product.HasWalletData() ? product.WalletData()->Amount() : 0)
                             .Add("Price", price.Amount())
                             .Add("TotalGems", GemBalance())
                             .Add("PurchaseFrom", fromLocation);
    LogEvent("OnStartPurchase", WithMatchEnd(data, fromLocation));
}

// Writes the analytics event first and turns to attribution afterwards, so the early return below
// cannot lose the analytics entry. The parameters may be null; the product may not, as it is a
// reference.
void AnalyticsInterface::OnPurchaseComplete(const ProductData& product, int amount,
                                            const RequestPurchaseProduct2Params* parameters, const QString& location)
{
    // The wallet amount is guarded twice for the same reason as in OnStartPurchase.
    // ReceivedAdFreeGems is read from the stored player record, not from the product.
    AnalyticsData data = AnalyticsData()
                             .Add("Product", product.Name())
                             .Add("Amount", amount)
                             .Add("Price", FirstPrice(product).Amount())
                             .AddIf(product.HasWalletData(), "AmountInPurchase",
                                    product.HasWalletData() ? product.WalletData()->Amount() : 0)
                             .Add("TotalGems", GemBalance())
                             .Add("PurchaseFrom", location)
                             .Add("ReceivedAdFreeGems", QuietData()->ReceivedAdFreeViaGemPack);
    LogEvent("OnPurchaseComplete", WithMatchEnd(data, location));

    // The purchase goes to attribution every time, with its revenue.
    const AttributionEvent* purchase = AttributionManager::EventForName("purchase");
    // The lookup can come back null, and there is then nothing to track. The pointer is
    // dereferenced right below, so this test must stay ahead of it.
    if (!purchase)
        return;
    // The fields are filled on a local copy, so the price and receipt of this purchase do not
    // stick to the shared definition that the lookup returned.
    AttributionServiceEvent event = purchase->GetEvent();
    // Without parameters the purchase is still tracked, but revenue, currency, transaction ID and
    // receipt stay as GetEvent() set them.
    if (parameters) {
        event.revenue = parameters->PurchasePrice;
        event.currency = parameters->PurchaseCurrency;
        event.transactionId = parameters->TransactionId;
        event.receipt = parameters->Receipt;
    }
    AttributionManager::Track(*purchase, event);
}

// The product may be null. The event then carries only the amount, the link ID and the location,
// together with the match data, and has no price or balance keys.
void AnalyticsInterface::OnStartSpendCurrency(const ProductData* product, int amount, const QString& location,
                                              const QString& linkID)
{
    AnalyticsData data = AnalyticsData().Add("Amount", amount).Add("LinkID", linkID).Add("PurchaseFrom", location);
    if (product) {
        // The price's currency decides which wallet is read for CurrencyBalance, so the spending
        // currency and the balance in one event belong together.
        const PriceData price = FirstPrice(*product);
        data.Add("Product", product->Name())
            .Add("SpendingCurrency", price.CurrencyId())
            .Add("CurrencyAmount", price.Amount())
            .Add("CurrencyBalance", WalletBalance(price.CurrencyId()));
    }
    LogEvent("OnStartSpendCurrency", WithMatchEnd(data, location));
}

// Counterpart of OnStartSpendCurrency for currency that flows to the player. What is given comes
// from the product's wallet data rather than from its price, and a null product is accepted here
// as well.
void AnalyticsInterface::OnStartGiveCurrency(const ProductData* product, int amount, const QString& location,
                                             const QString& linkID)
{
    AnalyticsData data = AnalyticsData().Add("Amount", amount).Add("LinkID", linkID).Add("PurchaseFrom", location);
    if (product) {
        data.Add("Product", product->Name());
        // The reference keeps the returned wallet data alive through both branches. A product
        // without wallet data gives nothing to name as the given currency, so just a balance is
        // logged, taken from the currency of its first price.
        if (const auto& wallet = product->WalletData())
            data.Add("GivingCurrency", wallet->CurrencyId())
                .Add("CurrencyAmount", wallet->Amount())
                .Add("CurrencyBalance", WalletBalance(wallet->CurrencyId()));
        else
            data.Add("CurrencyBalance", WalletBalance(FirstPrice(*product).CurrencyId()));
    }
    // The location picks the context. A loot box gets the player level and no match data, a
    // leaderboard chest gets fixed flags that are all true, and any other location goes through
    // the match-end rule. The returned references can be ignored, because each branch changes data
    // itself.
    if (location == "Lootbox")
        data.Add("PlayerLevel", PlayerLevel());
    else if (location == "LeaderboardChest")
        GetEventAndAddGameData(data, true, true, true);
    else
        WithMatchEnd(data, location);
    LogEvent("OnStartGiveCurrency", data);
}

// One method closes both flows: spending chooses the keys and the event name. The purchase
// parameters are accepted but not used, so their parameter has no name.
void AnalyticsInterface::OnSpendCurrencyComplete(bool spending, const ProductData& product, int amount,
                                                 const RequestPurchaseProduct2Params*, const QString& location,
                                                 const QString& linkID)
{
    const PriceData price = FirstPrice(product);
    AnalyticsData data = AnalyticsData().Add("Product", product.Name()).Add("Amount", amount).Add("LinkID", linkID);
    if (spending) {
        data.Add("SpendingCurrency", price.CurrencyId()).Add("CurrencyAmount", price.Amount());
    } else {
        // A product without wallet data falls back to a default PriceData, so the currency and
        // amount keys are present in the event either way.
        const PriceData wallet = product.WalletData().value_or(PriceData());
        data.Add("GivingCurrency", wallet.CurrencyId())
            .Add("CurrencyAmount", wallet.Amount())
            .Add("ReceivedAdFreeGems", QuietData()->ReceivedAdFreeViaGemPack);
    }
    data.Add("CurrencyBalance", WalletBalance(price.CurrencyId())).Add("PurchaseFrom", location);
    // Loot boxes are logged without match data here, as in OnStartGiveCurrency. Here they do not
    // get the player level in its place.
    if (location != "Lootbox")
        WithMatchEnd(data, location);
    LogEvent(spending ? "OnSpendCurrencyComplete" : "OnGiveCurrencyComplete", data);

    // What follows is a running total of gems alone. Giving currency and spending another one end
    // here, after the event has been logged.
    if (!spending || price.CurrencyId() != CorvaneConfig::CurrencyId::Gem)
        return;
    // The total lives in the stored player record, so it carries on from earlier spends. It is
    // raised and written to disk before the threshold is tested, so the spend that reaches the
    // threshold already counts.
    const auto record = QuietData();
    record->TotalGemsSpent += amount;
    UserStateUtil::WriteDataToDisk(record);
    // The limit is inclusive: a total of 15 and a spend of 5 make 20, which passes. Once the total
    // is there, each further gem spend made while IsHourZero() holds comes through here again, so
    // the call has to be one that can be repeated.
    if (record->TotalGemsSpent >= 20 && ServerTimeUtil::IsHourZero())
        AttributionManager::PostUniqueEvent(QString("Spends over 20 gems in first 60 mins"));
}

// The popup flag wins over fromTab: with both set the type is "Popup", and fromTab only separates
// "ShopTab" from "Slide".
void AnalyticsInterface::OnShopOpened(bool popupShop, bool fromTab)
{
    // The balances are turned into text before they are added, unlike the gem totals of the
    // purchase events, which go in as numbers. Changing one side changes the type that is sent.
    AnalyticsData data = AnalyticsData()
                             .Add("ShopType", popupShop ? "Popup"
                                              : fromTab ? "ShopTab"
                                                        : "Slide")
                             .Add("GemBalance", QString::number(GemBalance()))
                             .Add("DustBalance", QString::number(DustBalance()))
                             .Add("TicketBalance", QString::number(TicketBalance()));
    // Only the popup shop gets the data of the current game, with all flags false. The other two
    // kinds get the player level instead.
    if (popupShop)
        GetEventAndAddGameData(data, false, false, false);
    else
        data.Add("PlayerLevel", PlayerLevel());
    LogEvent("ShopOpened", data);
    AttributionManager::PostEventToAttributionAndSocial("ShopOpened");
}

// The keys of this event are in lower case with underscores, unlike those of the other events
// here, and the ad type is sent as ad_class. OnAdClick sends its ad type as AdType.
void AnalyticsInterface::OnShowAd(bool generatedRev, const QString& adInfo, const QString& adType)
{
    LogEvent("ShowAd",
             AnalyticsData().Add("generated_rev", generatedRev).Add("ad_info", adInfo).Add("ad_class", adType));
}

void AnalyticsInterface::OnAdClick(const QString& adType)
{
    LogEvent("AdClicked", AnalyticsData().Add("AdType", adType));
}

// The game data is added with all flags false, so an interstitial is not reported as the end of a
// match. OnRewardedVideoShown does the same.
void AnalyticsInterface::OnInterstitialWatched(bool clicked)
{
    AnalyticsData data = AnalyticsData().Add("Clicked", clicked);
    LogEvent("OnInterstitialWatched", GetEventAndAddGameData(data, false, false, false));
}

void AnalyticsInterface::OnRewardedVideoShown(const QString& videoType, const QString& rewardCurrency, int rewardAmount,
                                              bool clicked)
{
    AnalyticsData data = AnalyticsData()
                             .Add("VideoType", videoType)
                             .Add("RewardCurrency", rewardCurrency)
                             .Add("RewardAmount", rewardAmount)
                             .Add("Clicked", clicked);
    LogEvent("OnRewardedVideo", GetEventAndAddGameData(data, false, false, false));
    // The same moment is also posted to attribution and social, under a text of its own that is
    // separate from the analytics event name.
    AttributionManager::PostEventToAttributionAndSocial("Watched a rewarded video");
}

// Shares its event name and keys with OnRewardedVideoSwapOffered, so a key added to one should be
// added to the other.
void AnalyticsInterface::OnRewardedVideoOffered(RewardedAdType adType, Global::EventCurrencies currency, int amount)
{
    LogEvent("RewardedVideoOffered",
             AnalyticsData().Add("RewardedAdType", adType).Add("Currency", currency).Add("Amount", amount));
}

// A free swap has no currency of its own in this call, so fixed values stand in its place: one
// unit of "Swap". That keeps it countable together with the other offers.
void AnalyticsInterface::OnRewardedVideoSwapOffered()
{
    LogEvent("RewardedVideoOffered",
             AnalyticsData().Add("RewardedAdType", "FreeSwap").Add("Currency", "Swap").Add("Amount", 1));
}

// Logs the base and extra gems as well as their sum, so 3 and 2 go out as 3, 2 and 5.
void AnalyticsInterface::OnMatchEndAdRewarded(int baseGems, int extraGems)
{
    // The report may be missing. The test on it comes before WinnerId is read, and a missing
    // report counts as not won. The finished flag is true regardless, since this reward belongs to
    // the end of a match.
    const auto report = Global::Model::getInstance().currentMatchReport();
    AnalyticsData data = AnalyticsData()
                             .Add("BaseGemReward", baseGems)
                             .Add("ExtraGemReward", extraGems)
                             .Add("TotalGemReward", baseGems + extraGems);
    LogEvent("MatchEndAdRewarded",
             GetEventAndAddGameData(data, true, false, report && report->WinnerId == LoggedInUserId()));
}

void AnalyticsInterface::OnShownRepurchaseAdFree()
{
    LogEvent("ShowRepurchaseAdFree", AnalyticsData());
}

void AnalyticsInterface::OnRepurchaseAdFree()
{
    LogEvent("RepurchasedAdFree", AnalyticsData());
}

// Each reward becomes a pair of keys numbered from 0, such as Reward0Currency and Reward0Amount.
// With no rewards there are only the level and balance keys. TotalCoins is filled from the ticket
// balance.
void AnalyticsInterface::OnLevelUp(const QList<Global::EventReward>& rewards)
{
    AnalyticsData data = AnalyticsData()
                             .Add("NewLevel", PlayerLevel())
                             .Add("TotalCoins", TicketBalance())
                             .Add("TotalGems", GemBalance())
                             .Add("TotalDust", DustBalance());
    for (int i = 0; i < rewards.size(); ++i)
        data.Add(Format("Reward{0}Currency", i), rewards[i].Currency)
            .Add(Format("Reward{0}Amount", i), rewards[i].Amount);
    LogEvent("LevelUp", data);
    // The test uses the CurrentLevel of the stored record, not the PlayerLevel() that was logged
    // above. The value 4 there is what posts "Reached Level 5", so the two numbers are not meant
    // to match.
    if (QuietData()->CurrentLevel == 4)
        AttributionManager::PostUniqueEvent(QString("Reached Level 5"));
}

// Unlike OnLevelUp, this puts currency and amount into one value per reward: the currency's name,
// a star and the amount, so an amount of 5 ends in "*5". The keys are numbered from 0.
void AnalyticsInterface::OnLootboxOpen(const QString& lootBoxName, const QList<Global::EventReward>& rewards)
{
    AnalyticsData data = AnalyticsData().Add("LootboxName", lootBoxName);
    for (int i = 0; i < rewards.size(); ++i)
        data.Add(Format("Reward{0}", i), EnumName(rewards[i].Currency) + "*" + QString::number(rewards[i].Amount));
    LogEvent("LootboxOpened", data.Add("PlayerLevel", PlayerLevel()));
}

// The rewards go out as the sums that AddRewardSums adds, not one by one. The link ID is passed
// through as given, as in the other events of this flow, so that they can be matched up.
void AnalyticsInterface::OnCurrencyChestAwarded(const QList<Global::EventReward>& rewards,
                                                const Economy::LootboxAndThemedSet& lootboxAndSet,
                                                const QString& fromLocation, const QString& linkID)
{
    AnalyticsData data = AnalyticsData()
                             .Add("LinkID", linkID)
                             .Add("FromLocation", fromLocation)
                             .Add("LootboxID", LootboxId(lootboxAndSet));
    AddRewardSums(data, rewards);
    LogEvent("LootboxAwarded", WithMatchEnd(data, fromLocation));
}

// Reports the set by its ID under ThemeID, while OnCardsReceived and OnCardPackPurchased report
// its name under ThemedSet. The rewards themselves are not part of this event.
void AnalyticsInterface::OnCardPackAwarded(const Economy::LootboxAndThemedSet& lootboxAndSet,
                                           const QString& fromLocation, const QString& linkID)
{
    AnalyticsData data = AnalyticsData()
                             .Add("LinkID", linkID)
                             .Add("FromLocation", fromLocation)
                             .Add("LootboxID", LootboxId(lootboxAndSet))
                             .Add("ThemeID", lootboxAndSet.ThemedSet ? lootboxAndSet.ThemedSet->ID() : "Generic");
    LogEvent("CardPackAwarded", WithMatchEnd(data, fromLocation));
}

// Compares the cards of one award with what the tile still needs. For each shard kind of the tile
// it works out how many cards arrived, how many of them counted and how many were surplus, and
// sends the results as parallel lists.
void AnalyticsInterface::OnCardsReceived(const QList<Global::EventReward>& rewards,
                                         const Economy::LootboxAndThemedSet& lootboxAndSet,
                                         const Economy::ProgressionRewardUnlockable& tileFed,
                                         const QString& fromLocation, const QString& linkID)
{
    const auto record = QuietData();
    AnalyticsData data = AnalyticsData()
                             .Add("LootboxID", LootboxId(lootboxAndSet))
                             .Add("FromLocation", fromLocation)
                             .Add("LinkID", linkID)
                             .Add("TileName", tileFed.UnlockableName)
                             .Add("ThemedSet", ThemedSetName(lootboxAndSet));
    // The lookup can fail to find a tile. The bucket is then null, as it also is when no bucket
    // fits, and is reported as "None"; the index helper is called with that null pointer too.
    const RewardUtil::Tile design = RewardUtil::GetUnlockable(tileFed.UnlockableID());
    const TileBucket* bucket = design ? RewardUtil::GetCurrentGenericBucketForTile(*design, *record) : nullptr;
    data.Add("Bucket", bucket ? EnumName(bucket->BucketType) : QString("None"))
        .Add("BucketIndex", RewardUtil::GetCurrentIndexForGenericBucket(bucket, *record));

    QList<Global::EventReward> cards = rewards;
    std::sort(cards.begin(), cards.end(), [](const Global::EventReward& a, const Global::EventReward& b) {
        return a.ItemId != b.ItemId ? a.ItemId < b.ItemId : a.Amount < b.Amount;
    });
    const auto thresholds = RewardUtil::GetCurrentThresholdSettingsForUnlockable(tileFed, *record);
    // Rarities other than Epic and Rare take the common threshold. When there are no settings for
    // this tile, every threshold is 0.
    const auto thresholdOf = [&](Economy::Rarity rarity) {
        if (!thresholds)
            return 0;
        return rarity == Economy::Rarity::Epic   ? thresholds->EpicShardThreshold
               : rarity == Economy::Rarity::Rare ? thresholds->RareShardThreshold
                                                 : thresholds->CommonShardThreshold;
    };
    // The four lists gain one entry each per shard, so the same position in each of them speaks of
    // the same shard. The duplicates are kept apart, as totals per rarity.
    QStringList rarities, required, gained, actual;
    int duplicates[3] = {0, 0, 0};
    for (const auto& shard : tileFed.ShardsToUnlock) {
        // An empty slot is skipped before anything is appended, which keeps the lists the same
        // length.
        if (!shard)
            continue;
        // One shard can arrive in several rewards, so all entries with its ID are added up: 2 and
        // 3 give 5.
        int got = 0;
        for (const Global::EventReward& card : cards)
            if (card.ItemId == shard->ConsumableID())
                got += card.Amount;
        const int threshold = thresholdOf(shard->Rarity);
        // The new cards are added on top of the stored amount, so the record is taken as not yet
        // holding them. With a threshold of 10, 7 in store and 5 gained, the surplus is 7 + 5 - 10
        // = 2; the actual gain is logged as 3 and 2 go to the duplicates. Below the threshold the
        // surplus is 0.
        const int extra = std::max(0, RewardUtil::GetShardAmountReal(shard->ConsumableID(), *record) + got - threshold);
        rarities.append(EnumName(shard->Rarity));
        required.append(QString::number(threshold));
        gained.append(QString::number(got));
        actual.append(QString::number(got - extra));
        // The rarity's number is the index. Clamping keeps it inside the three slots, so a value
        // above 2 is counted in the last one.
        duplicates[std::clamp(int(shard->Rarity), 0, 2)] += extra;
    }
    data.Add("TilecardRarities", Listed(rarities))
        .Add("TilecardsRequired", Listed(required))
        .Add("TilecardsGained", Listed(gained))
        .Add("TilecardsGainedActual", Listed(actual))
        .Add("Duplicates", Format("[{0}, {1}, {2}]", duplicates[0], duplicates[1], duplicates[2]));
    LogEvent("CardReceived", data);
}

// The balance is looked up for the same currency that is reported as spent, at the moment of
// logging.
void AnalyticsInterface::OnCardPackPurchased(const Economy::LootboxAndThemedSet& lootboxAndSet,
                                             CorvaneConfig::CurrencyId currency, int amount,
                                             const QString& fromLocation, const QString& linkID)
{
    LogEvent("CardPackPurchased", AnalyticsData()
                                      .Add("LootboxID", LootboxId(lootboxAndSet))
                                      .Add("FromLocation", fromLocation)
                                      .Add("LinkID", linkID)
                                      .Add("ThemedSet", ThemedSetName(lootboxAndSet))
                                      .Add("SpendingCurrency", currency)
                                      .Add("CurrencyAmount", amount)
                                      .Add("CurrencyBalance", WalletBalance(currency)));
}

// Two amounts are involved: CardStackAmount counts the cards and CurrencyAmount what was paid for
// them. Both are plain ints, so swapping them in a call would compile.
void AnalyticsInterface::OnCardStackPurchased(const Economy::ProgressionRewardConsumable& shard, int shardAmount,
                                              CorvaneConfig::CurrencyId currency, int currencyAmount,
                                              const QString& fromLocation, const QString& linkID)
{
    LogEvent("CardStackPurchased", AnalyticsData()
                                       .Add("CardStackRarity", shard.Rarity)
                                       .Add("CardStackAmount", shardAmount)
                                       .Add("FromLocation", fromLocation)
                                       .Add("LinkID", linkID)
                                       .Add("SpendingCurrency", currency)
                                       .Add("CurrencyAmount", currencyAmount)
                                       .Add("CurrencyBalance", WalletBalance(currency)));
}

// The set, the bucket and its index arrive as ready text from the caller, while the number of
// unlocked tilebacks is read from the stored record when the event is built.
void AnalyticsInterface::OnTilebackUnlocked(const QString& tilebackUnlocked, const QString& fromLocation,
                                            const QString& linkID, const QString& themedSet,
                                            const QString& genericBucket, const QString& genericBucketIndex)
{
    AnalyticsData data = AnalyticsData()
                             .Add("TilebackUnlocked", tilebackUnlocked)
                             .Add("TotalUnlockedTilebacks", RewardUtil::AcquiredTiles(*QuietData()))
                             .Add("ThemedSet", themedSet)
                             .Add("Bucket", genericBucket)
                             .Add("BucketIndex", genericBucketIndex)
                             .Add("FromLocation", fromLocation)
                             .Add("LinkID", linkID);
    // A tileback from a completed journey is logged with game data marked finished and won. From
    // any other location only the player level is added.
    if (fromLocation == "JourneysComplete")
        GetEventAndAddGameData(data, true, false, true);
    else
        data.Add("PlayerLevel", PlayerLevel());
    LogEvent("TilebackUnlocked", data);
}

void AnalyticsInterface::OnTilebackEquipped(const QString& tilebackEquipped)
{
    LogEvent("TilebackEquipped", AnalyticsData().Add("Tileback", tilebackEquipped).Add("PlayerLevel", PlayerLevel()));
}

void AnalyticsInterface::OnShardCompleted(const QString& shardCompleted, int shardsNeeded)
{
    LogEvent("ShardCompleted", AnalyticsData()
                                   .Add("Shard", shardCompleted)
                                   .Add("ShardsToComplete", shardsNeeded)
                                   .Add("PlayerLevel", PlayerLevel()));
}

// Logs the intent, with the gems under GemsToSpend. OnSpendCompleteAlbum logs the spend itself
// under GemsSpent and adds the number of unlocked tilebacks.
void AnalyticsInterface::OnClickCompleteAlbum(const QString& unlockableId, int gemsSpent)
{
    LogEvent("OnClickCompleteAlbum", AnalyticsData().Add("UnlockableID", unlockableId).Add("GemsToSpend", gemsSpent));
}

void AnalyticsInterface::OnSpendCompleteAlbum(const QString& unlockableId, int gemsSpent)
{
    LogEvent("OnSpendCompleteAlbum", AnalyticsData()
                                         .Add("UnlockableID", unlockableId)
                                         .Add("GemsSpent", gemsSpent)
                                         .Add("TotalUnlockedTilebacks", RewardUtil::AcquiredTiles(*QuietData())));
}

void AnalyticsInterface::OnOpenTilesHub(int alertAmount)
{
    // The parameters are gathered as for any event, but the event goes out without them.
    const AnalyticsData unsent = AnalyticsData().Add("AmountOfAlerts", alertAmount);
    Q_UNUSED(unsent);
    LogEvent("OnTilesHubOpen");
}

void AnalyticsInterface::OnTilesHubFiltered(TilesFilterType filterType)
{
    // The filter is sent twice, as the enum value and as its number. Reordering the enum would
    // change the meaning of FilterType for events already collected.
    LogEvent("OnTilesHubFiltered",
             AnalyticsData().Add("FilterTypeString", filterType).Add("FilterType", int(filterType)));
}

// The level comes from the caller and not from PlayerLevel(), so the event can show the level that
// the slide was opened for.
void AnalyticsInterface::OnProgressionTreeSlideOpened(int playerLevel, bool revealSequence)
{
    LogEvent("OnProgressionTreeSlideOpened",
             AnalyticsData().Add("PlayerLevel", playerLevel).Add("RevealSequence", revealSequence));
}

// The amount is the one after doubling, so half of it is the gain: 50 gives 25. The division is
// between integers, and an odd 51 also gives 25.
void AnalyticsInterface::OnDoubleDailyReward(const QString& rewardCurrency, int rewardAmount)
{
    LogEvent("DoubledDailyReward", AnalyticsData()
                                       .Add("RewardCurrency", rewardCurrency)
                                       .Add("Amount", rewardAmount)
                                       .Add("AmountGainedFromDoubling", rewardAmount / 2));
}

void AnalyticsInterface::OnDailyRewardCollected(int rewardNumber, Global::EventCurrencies currency, int amount)
{
    LogEvent("DailyRewardCollected", AnalyticsData()
                                         .Add("RewardNumber", rewardNumber)
                                         .Add("Currency", currency)
                                         .Add("Amount", amount)
                                         .Add("PlayerLevel", PlayerLevel()));
}

namespace {

// Shared by the two achievement events, so completing and collecting carry the same keys and
// differ only in their name.
AnalyticsData AchievementData(const QString& statName, int statLevel, Global::EventCurrencies currency, int amount)
{
    return AnalyticsData()
        .Add("AchievementName", statName)
        .Add("AchievementLevel", statLevel)
        .Add("RewardCurrency", currency)
        .Add("CurrencyAmount", amount)
        .Add("PlayerLevel", AnalyticsSources::PlayerLevel());
}

} // namespace

void AnalyticsInterface::OnAchievementComplete(const QString& statName, int statLevel, Global::EventCurrencies currency,
                                               int amount)
{
    LogEvent("AchievementComplete", AchievementData(statName, statLevel, currency, amount));
}

void AnalyticsInterface::OnAchievementCollected(const QString& statName, int statLevel,
                                                Global::EventCurrencies currency, int amount)
{
    LogEvent("AchievementCollected", AchievementData(statName, statLevel, currency, amount));
}
