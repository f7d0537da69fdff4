/*
 * Feeds small hand-built inputs to the shop's static functions and compares whole results, so
 * order and membership are checked together. The helpers in the unnamed namespace build those
 * inputs: products are parsed from JSON into a wire record and then wrapped, while offers are
 * filled in directly. The tests share no state and can run in any order.
 */
#include "backend/commerce/CommerceData.h"
#include "connector/wire/records/commerce/CommerceProduct.h"
#include "economy/cardstacks/ShopCardStackController.h"
#include "economy/rewards/LootBox.h"
#include "economy/shop/ShopBundle.h"
#include "economy/shop/ShopContainer.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "support/Testing.h"

// The shop's rules that need no screen: which products are gem packs and in what order, the order of the card-pack
// offers, the cards a pack holds, and the card stacks' reset date and timer.

using namespace Economy;
using Global::EventCurrencies;
using Global::EventReward;

namespace {

/// A backend product: its name, store price currency, and gem deposit (none for 0).
ProductData Product(const QString& name, int priceCurrency, int deposit)
{
    // The object is left open here so that a deposit can be appended; the return adds the closing
    // brace. One arg(name) fills both %1 markers, and the next call fills %2. The name goes in
    // unescaped, so it must hold no quotes, backslashes or percent markers.
    QString json = QString(R"({"name": "%1", "foreignId": "%1", "type": 0, "prices": [{"currency": %2, "amount": 99}])")
                       .arg(name)
                       .arg(priceCurrency);
    // A deposit of 0 leaves the walletAmount key out altogether instead of sending an amount of 0.
    if (deposit > 0)
        json += QString(R"(, "walletAmount": {"currency": 10, "amount": %1})").arg(deposit);
    return ProductData(FromJson<CommerceProduct>((json + "}").toUtf8()));
}

QStringList Names(const QList<ProductData>& products)
{
    QStringList names;
    for (const ProductData& product : products)
        names.append(product.Name());
    return names;
}

ShopItem Offer(EventCurrencies sold, CorvaneConfig::CurrencyId price, int cost)
{
    // The sold quantity is fixed at 1, and fields not set here keep their defaults.
    ShopItem item;
    item.SaleItem = EventReward(sold, 1);
    item.PurchaseCurrency = price;
    item.Cost = cost;
    return item;
}

} // namespace

TEST(Shop, GemPacksAreStoreProductsWithADepositSmallestFirstAndNeverTheStarterPack)
{
    // The starter pack has the smallest deposit, 50, and the same currency as A, B and C, so it
    // would come first if it were not left out. B and C tie at 100, which shows that the sort must
    // be stable.
    const QList<ProductData> products = {
        Product("A", 3, 500),          Product("B", 3, 100),    Product("C", 3, 100), Product("Lx_StarterPack", 3, 50),
        Product("spend_gems", 10, 20), Product("no_ads", 3, 0),
    };
    // Equal deposits keep the backend's order; a gem-priced product and one without a deposit are no gem packs.
    EXPECT_EQ(Names(ShopContainer::GemPacksOf(products)), QStringList({"B", "C", "A"}));
    EXPECT_TRUE(ShopContainer::GemPacksOf({}).isEmpty());
}

TEST(Shop, CardPackOffersShowEpicThenRareThenCommonThenBoxesWhateverTheirOrder)
{
    using CurrencyId = CorvaneConfig::CurrencyId;
    // Each cost is the offer's position in the input, so it doubles as an identifier. The epic
    // offer, 3, moves to the front, the two common ones stay as 2 then 4, and the loot box and the
    // gold chest share the last rank, staying as 1 then 5.
    const QList<ShopItem> ordered = ShopBundleController::Ordered({
        Offer(EventCurrencies::Lootbox, CurrencyId::Gem, 1),
        Offer(EventCurrencies::CardPackCommon, CurrencyId::Gem, 2),
        Offer(EventCurrencies::CardPackEpic, CurrencyId::Gem, 3),
        Offer(EventCurrencies::CardPackCommon, CurrencyId::Gem, 4),
        Offer(EventCurrencies::CurrencyChestGold, CurrencyId::Gem, 5),
    });
    QList<int> costs;
    for (const ShopItem& item : ordered)
        costs.append(item.Cost);
    EXPECT_EQ(costs, QList<int>({3, 2, 4, 1, 5}));

    EXPECT_EQ(CardPackPurchase::SpendProductOf(CurrencyId::Gem), "spend_one_gem");
    EXPECT_EQ(CardPackPurchase::SpendProductOf(CurrencyId::CustomCurrency1), "spend_one_dust");
    EXPECT_EQ(CardPackPurchase::SpendProductOf(CurrencyId::Coin), "");
    // The last icon argument is optional, and it is the one a Coin price picks.
    EXPECT_EQ(CardPackPurchase::IconOf(CurrencyId::Coin, "g", "d", "t"), "t");
    EXPECT_EQ(CardPackPurchase::IconOf(CurrencyId::Coin, "g", "d"), "");
    EXPECT_EQ(CardPackPurchase::IconOf(CurrencyId::IAP, "g", "d", "t"), "");
}

TEST(Shop, APacksCardCountAddsItsCardEntriesAndLeavesOutDust)
{
    // The loot box has to be created before rewards can be appended to it. Shards of both kinds
    // add up, 4 + 6 = 10; counting the dust as well would give 40.
    LootboxAndThemedSet box;
    box.LootBox = std::make_shared<LootBox>();
    for (const EventReward& reward :
         {EventReward(EventCurrencies::Shard, 4), EventReward(EventCurrencies::ShardRare, 6),
          EventReward(EventCurrencies::CraftingDust, 30)}) {
        LootBoxReward entry;
        entry.Reward = reward;
        box.LootBox->Rewards.append(entry);
    }
    EXPECT_EQ(CardPackPurchase::ShardCount(box), 10);
    EXPECT_EQ(CardPackPurchase::ShardCount(LootboxAndThemedSet{}), 0);
}

TEST(Shop, CardStacksResetAtMidnightForWholeDaysAndTheTimerShowsHoursAndMinutesOfTheDay)
{
    // A whole number of days after the epoch is a midnight, so this is exactly 10:00. Adding 36
    // hours gives 22:00 on the next day, which stays as it is, while 24 hours gives 10:00 on the
    // next day, which is cut back to midnight.
    const DateTime ten = DateTime::FromUnixMilliseconds(0).AddDays(20000).AddHours(10);
    const struct {
        int hours;
        DateTime expected;
    } cases[] = {
        {24, ten.Date().AddDays(1)},              // 14 hours later
        {48, ten.Date().AddDays(2)},              //
        {36, ten.Date().AddDays(1).AddHours(22)}, // not whole days: as it falls
        {5, ten.AddHours(5)},
    };
    // EXPECT_TRUE reports only that the comparison was false, so the message adds the hours and
    // the computed reset to identify the failing case.
    for (const auto& each : cases)
        EXPECT_TRUE(ShopCardStackController::NextReset(ten, each.hours) == each.expected)
            << each.hours << ": " << ShopCardStackController::NextReset(ten, each.hours).ToString().toStdString();

    const QString format = "{0}h {1}m";
    // Whole days are dropped from the text: 30 hours is 1 day and 6 hours, so 6h is shown. 125
    // minutes splits into 2 hours and 5 minutes, and a reset already 3 minutes past shows zeros,
    // not negative numbers.
    EXPECT_EQ(ShopCardStackController::RefreshTimeText(format, TimeSpan::FromHours(30)), "6h 0m");
    EXPECT_EQ(ShopCardStackController::RefreshTimeText(format, TimeSpan::FromMinutes(125)), "2h 5m");
    EXPECT_EQ(ShopCardStackController::RefreshTimeText(format, TimeSpan::FromMinutes(-3)), "0h 0m");
}
