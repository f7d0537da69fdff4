/*
 * Runs the commerce module, its balance stores and the inventory store against a fake server that
 * answers each path with a prepared reply. The request tests prepare a reply, wait for the
 * module's promise, then compare the persisted objects and the events that were raised. The
 * refresh test moves the clock by hand and counts the requested paths. Steps within a test build
 * on the state left by the steps before, so their order matters.
 */
#include "backend/BackendServer.h"
#include "backend/Utils.h"
#include "backend/commerce/CommerceMethods.h"
#include "engine/core/Clock.h"
#include "support/Testing.h"

namespace {

using CommerceFixture = ModuleFixture<CommerceMethods>;

// The second product's name equals the first one's foreignId, so a lookup of "store.gems.small"
// matches both and only the list order decides. The second product also lacks prices and a wallet
// amount, which exercises the conversion of a sparse record.
const QByteArray Catalogue = R"({"status":"OK",
    "products":[{"productId":1,"type":3,"name":"gems_small","foreignId":"store.gems.small",
                 "prices":[{"currency":3,"amount":199}],"walletAmount":{"currency":10,"amount":80}},
                {"productId":2,"type":2,"name":"store.gems.small"}],
    "offers":[{"campaignKey":"spring:2","productNames":["gems_small"],"offerEnds":-1}]})";

} // namespace

TEST(Catalogue, IsStoredAndMergedListByListAndTheFirstAnswerIsAnnounced)
{
    CommerceFixture fixture;
    QStringList events;
    // Both handlers append to one list, so the order between the two events shows as well as their
    // number. They must be in place before the first request, because "first" is raised for the
    // first answer only.
    fixture.module.OnCommerceDataFirstInitialized.Subscribe(&fixture.module, [&] { events.append("first"); });
    fixture.module.OnCommerceDataUpdated.Subscribe(&fixture.module, [&] { events.append("updated"); });
    fixture.server.On("commerce/readDetails", Catalogue);
    fixture.Wait(fixture.module.RequestGetProducts());
    EXPECT_EQ(events, QStringList({"first", "updated"}));

    // This is a reference to the module's own store, so the checks after the later requests see
    // the new content without fetching it again.
    CommercePersistedData& catalogue = fixture.module.CommerceData();
    // By name or by store id, the first in the list winning.
    EXPECT_EQ(catalogue.GetProduct("gems_small")->ProductId(), 1);
    EXPECT_EQ(catalogue.GetProduct("store.gems.small")->ProductId(), 1);
    EXPECT_FALSE(catalogue.GetProduct("missing"));
    const ProductData gems = *catalogue.GetProduct("gems_small");
    EXPECT_EQ(gems.WalletData()->Amount(), 80);
    EXPECT_EQ(gems.ToCommerceProduct().prices.first().amount, 199);
    // Looking up the shared name yields product 1, so the second product can only be reached by
    // its index. Its missing price list must convert to an empty one.
    EXPECT_TRUE(catalogue.GetProduct("store.gems.small") &&
                catalogue.GetProducts()[1].ToCommerceProduct().prices.isEmpty());
    const OfferData offer = catalogue.GetOffers().first();
    // The key "spring:2" gives "spring": the name ends before the colon. An offerEnds of -1 means
    // that there is no end date.
    EXPECT_EQ(offer.CampaignName(), "spring");
    EXPECT_FALSE(offer.HasEndDate());
    EXPECT_TRUE(catalogue.Get()->HasOfferForProduct("gems_small"));

    // Without an offers list the stored offers stay, and the products are replaced.
    fixture.server.On("commerce/readDetails",
                      QByteArray(R"({"status":"OK","products":[{"productId":3,"name":"dust"}]})"));
    fixture.Wait(fixture.module.RequestGetProducts());
    EXPECT_EQ(events, QStringList({"first", "updated", "updated"}));
    EXPECT_EQ(catalogue.GetProducts().size(), 1);
    EXPECT_EQ(catalogue.GetOffers().size(), 1);
    // An empty list is a list: the offers that ended are gone.
    fixture.server.On("commerce/readDetails", QByteArray(R"({"status":"OK","offers":[]})"));
    fixture.Wait(fixture.module.RequestGetProducts());
    EXPECT_TRUE(catalogue.GetOffers().isEmpty());
    EXPECT_EQ(catalogue.GetProducts().size(), 1);

    // The last answer carried no products, so "dust" with id 3, from the answer before it, is what
    // the file must still hold.
    CommercePersistedData again; // a later run finds the file
    EXPECT_EQ(again.GetProduct("dust")->ProductId(), 3);
    // An offer without a key has no colon to cut at and must still give an empty name.
    EXPECT_EQ(OfferData().CampaignName(), QString());
}

TEST(Wallets, BalancesAreWrittenToTheirStoresAndAnUnknownCurrencyIsOnlyLogged)
{
    CommerceFixture fixture;
    fixture.server.On("commerce/getMultipleBalances", QByteArray(R"({"status":"OK","wallet":[
        {"currency":10,"amount":120},{"currency":11,"amount":40},{"currency":12,"amount":5}]})"));
    // Two lists, because the events differ: a balance counts as fetched for each currency in the
    // answer, but as updated only where a store exists. Currency 12 therefore appears in the first
    // list and not in the second.
    QList<CorvaneConfig::CurrencyId> fetched;
    QList<CorvaneConfig::CurrencyId> updated;
    fixture.module.SubscribeOnWalletBalanceFetched(&fixture.module, [&](auto currency) { fetched.append(currency); });
    fixture.module.OnWalletDataUpdated.Subscribe(&fixture.module, [&](auto currency) { updated.append(currency); });
    CapturedLog log;
    const auto stored = fixture.Wait(fixture.module.RequestGetAllBalancesBatch());

    // The request names just the two currencies that have stores; the answer's third one was not
    // asked for.
    EXPECT_TRUE(fixture.server.http->posts.first().plainText.contains(R"("currencies":[10,11])"));
    // The promise hands back what the server sent, including the balance that could not be stored.
    EXPECT_EQ(stored.size(), 3);
    EXPECT_EQ(stored[0]->Amount(), 120);
    EXPECT_EQ(fixture.module.GetPersistedWalletData(CorvaneConfig::CurrencyId::Dust)->GetAmount(), 40);
    EXPECT_TRUE(log.Contains("[Commerce] Wallet for currency 12 not found!"));
    EXPECT_TRUE(log.Contains("[Commerce] Setting wallet: Gem(10) with amount: 120"));
    using enum CorvaneConfig::CurrencyId;
    EXPECT_EQ(fetched, QList<CorvaneConfig::CurrencyId>({Gem, Dust, Crystal}));
    EXPECT_EQ(updated, QList<CorvaneConfig::CurrencyId>({Gem, Dust}));

    // 40 - 50 gives -10: the local balance is not held at zero.
    fixture.module.SubtractFromLocalWallet(Dust, 50);
    EXPECT_EQ(fixture.module.GetPersistedWalletData(Dust)->GetAmount(), -10);

    // An answer with no wallet key resolves to an empty list instead of failing, and no fetched
    // event is raised for it.
    fixture.server.On("commerce/getMultipleBalances", QByteArray(R"({"status":"OK"})"));
    fetched.clear();
    EXPECT_TRUE(fixture.Wait(fixture.module.RequestGetAllBalancesBatch()).isEmpty());
    EXPECT_TRUE(fetched.isEmpty());
}

TEST(Wallets, TheDataIsFetchedAgainOnFocusOnlyOnceOlderThanTheInterval)
{
    CommerceFixture fixture;
    fixture.server.On("commerce/readDetails", QByteArray(R"({"status":"OK"})"));
    fixture.server.On("commerce/getMultipleBalances", QByteArray(R"({"status":"OK","wallet":[]})"));
    // Without an earlier fetch there is no age to compare, so a refresh before login must stay
    // silent.
    fixture.module.TryRefreshData();
    fixture.Pump();
    EXPECT_TRUE(fixture.server.Paths().isEmpty()); // no balances fetched yet

    fixture.module.OnLogin(LoginResult::Brisol(7, "s-7"));
    fixture.Pump();
    EXPECT_EQ(fixture.server.Paths().size(), 2);
    // The interval is bracketed: at 29.9 minutes nothing is sent, and 0.2 minutes later, at 30.1,
    // both requests go out again, taking the count from 2 to 4.
    Clock::Shift(TimeSpan::FromMinutes(29.9));
    fixture.module.TryRefreshData();
    fixture.Pump();
    EXPECT_EQ(fixture.server.Paths().size(), 2);
    Clock::Shift(TimeSpan::FromMinutes(0.2));
    fixture.module.TryRefreshData();
    fixture.Pump();
    EXPECT_EQ(fixture.server.Paths().size(), 4);

    // A balance other than zero is needed here, or the check after the logout could not tell
    // clearing from doing nothing.
    fixture.module.AddToLocalWallet(CorvaneConfig::CurrencyId::Gem, 5);
    fixture.module.OnLogout(true);
    EXPECT_EQ(fixture.module.GetPersistedWalletData(CorvaneConfig::CurrencyId::Gem)->GetAmount(), 0);
    // 40 minutes is beyond the interval, yet the count stays at 4: after the logout, age alone no
    // longer triggers a fetch.
    Clock::Shift(TimeSpan::FromMinutes(40));
    fixture.module.TryRefreshData();
    fixture.Pump();
    EXPECT_EQ(fixture.server.Paths().size(), 4);
}

TEST(Inventory, ItemsOfOneNameAreSummedInOrder)
{
    BackendServer server;
    InventoryPersistedData inventory;
    // The two "A" entries merge at the place of the first one, 2 + 3 = 5, and "B" keeps second
    // place.
    inventory.Set(QList<Item>{{"A", 2}, {"B", 1}, {"A", 3}});
    const auto items = inventory.GetItems();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].Name(), "A");
    EXPECT_EQ(items[0].Quantity(), 5);
    EXPECT_EQ(items[1].Quantity(), 1);
    // The quantity passed is 0, but "B" rises from 1 to 2: AddOne goes by the name and adds one.
    inventory.AddOne({"B", 0});
    EXPECT_EQ(inventory.GetItems()[1].Quantity(), 2);
}
