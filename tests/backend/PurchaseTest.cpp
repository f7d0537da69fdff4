/*
 * Tests CommerceMethods through a ModuleFixture: what a purchase or consumption posts, and how the
 * answers change wallets, inventory and purchase history. PurchaseFixture puts a small catalogue
 * in place, after which a test scripts an answer on fixture.server, makes the request on
 * fixture.module and reads the posted body or the stored data. Wait returns the value of a request
 * that should succeed, while Settle is used where a rejection is expected.
 */
#include "backend/BackendServer.h"
#include "backend/Utils.h"
#include "backend/commerce/CommerceMethods.h"
#include "support/Testing.h"

namespace {

struct PurchaseFixture : ModuleFixture<CommerceMethods> {
    PurchaseFixture()
    {
        // The catalogue is stored directly, without a request. Two packs deposit the same currency
        // 10, which the bundle check needs for its duplicate, and the offer ties chest to the
        // campaign spring:3.
        module.CommerceData().Set(FromJson<CommerceDetails>(R"({"status":"OK","products":[
            {"name":"gem_pack","walletAmount":{"currency":10,"amount":50}},
            {"name":"gem_pack_2","walletAmount":{"currency":10,"amount":90}},
            {"name":"dust_pack","walletAmount":{"currency":11,"amount":5}}],
            "offers":[{"campaignKey":"spring:3","productNames":["chest"],"offerEnds":-1}]})"));
    }
    // Lets a test write only the members it cares about; the others can be left out of the JSON.
    static ProductData Product(const QByteArray& json) { return ProductData(FromJson<CommerceProduct>(json)); }
};

} // namespace

TEST(Purchases, SendTheCurrenciesTheProductChangesWithoutRealMoney)
{
    PurchaseFixture fixture;
    using Ids = QList<qint32>;
    // Both directions count: 10 is what the product costs and 11 is what it deposits. Currency 1,
    // listed with the amount 0, is not reported.
    EXPECT_EQ(fixture.module.GetAllCurrencyIdsFromProduct(fixture.Product(R"({"prices":[
        {"currency":10,"amount":100},{"currency":1,"amount":0}],"walletAmount":{"currency":11,"amount":50}})")),
              Ids({10, 11}));
    EXPECT_TRUE(
        fixture.module.GetAllCurrencyIdsFromProduct(fixture.Product(R"({"prices":[{"currency":3,"amount":499}]})"))
            .isEmpty());
    // A bundle counts what its entries deposit, each currency once, and not its own deposit.
    EXPECT_EQ(fixture.module.GetAllCurrencyIdsFromProduct(fixture.Product(R"({"type":7,
        "walletAmount":{"currency":12,"amount":1},
        "bundleConfig":{"bundleEntries":[{"productName":"gem_pack"},{"productName":"gem_pack_2"},
                                         {"productName":"unknown"}]}})")),
              Ids({10}));

    struct Case {
        double price;
        qint32 hundredths;
    };
    // Exact halves go to the even neighbour: 12.5 becomes 12 and 267.5 becomes 268. Cutting off
    // the fraction would fail the second of these, and rounding halves up would fail the first.
    for (const Case& each : {Case{4.99, 499}, Case{0.125, 12}, Case{2.675, 268}, Case{0, 0}})
        EXPECT_EQ(CommerceMethods::PriceInHundredths(each.price), each.hundredths) << each.price;
}

TEST(Purchases, ABuyingAnswerUpdatesWalletsAndInventoryAndTheCatalogueSetsTheCampaign)
{
    PurchaseFixture fixture;
    fixture.server.On("commerce/purchase2", QByteArray(R"({"status":"OK",
        "user":{"userId":7,"inventory":[{"name":"chest","count":1}]},
        "wallets":[{"currency":10,"amount":30}]})"));
    QStringList bought;
    fixture.module.OnProduct2Purchased.Subscribe(&fixture.module,
                                                 [&](const ProductData& product) { bought.append(product.Name()); });
    RequestPurchaseProduct2Params parameters;
    parameters.Product = fixture.Product(R"({"name":"chest","prices":[{"currency":10,"amount":70}]})");
    parameters.CurrencyId = CorvaneConfig::CurrencyId::Gem;
    // Has to be overwritten: chest belongs to the offer in the catalogue, so spring:3 is posted
    // instead.
    parameters.CampaignKey = "set by the caller";
    parameters.PurchasePrice = 4.99;
    parameters.TrackVars = TrackVars::Create().Add("screen", "shop");
    EXPECT_EQ(fixture.Wait(fixture.module.RequestPurchaseProduct2(parameters, true)).Name(), "chest");

    const Posted posted = fixture.server.PostsTo("commerce/purchase2").first();
    EXPECT_EQ(posted.Text("campaignKey"), "spring:3");
    EXPECT_EQ(posted.Text("currency"), "10");
    // The price is posted as a whole number of hundredths, so 4.99 goes out as 499.
    EXPECT_TRUE(posted.plainText.contains(R"("purchasePrice":499)"));
    EXPECT_TRUE(posted.plainText.contains(R"("currencies":[10])"));
    EXPECT_TRUE(posted.plainText.contains(R"({"key":"screen","value":"shop"})"));
    // The wallet takes the balance from the answer, 30, and the inventory comes from the user
    // object of that same answer.
    EXPECT_EQ(fixture.module.GetPersistedWalletData(CorvaneConfig::CurrencyId::Gem)->GetAmount(), 30);
    EXPECT_EQ(fixture.module.InventoryData().GetItems().first().Name(), "chest");
    EXPECT_EQ(bought, QStringList({"chest"}));

    // A refused purchase changes nothing.
    fixture.server.Refuse("commerce/purchase2", "invalid receipt");
    const auto refused = fixture.module.RequestPurchaseProduct2(parameters, true);
    fixture.Settle(refused);
    EXPECT_TRUE(refused.IsRejected());
    // The one entry is from the first purchase, so the refused one did not raise the event.
    EXPECT_EQ(bought.size(), 1);
}

TEST(Purchases, ConsumingTheLastItemEmptiesTheInventoryAndAnAnswerWithoutOneKeepsIt)
{
    PurchaseFixture fixture;
    fixture.module.InventoryData().Set(FromJson<QList<Item>>(R"([{"name":"hint","count":1}])"));
    const ProductData hint = fixture.Product(R"({"name":"hint"})");
    fixture.server.On("commerce/consumeProduct", QByteArray(R"({"status":"OK"})"));
    fixture.Wait(fixture.module.RequestConsumeProduct(hint));
    // The request succeeded, but its answer has no newInventory, so the stored item stays. A
    // missing list is not read as an empty one.
    EXPECT_EQ(fixture.module.InventoryData().GetItems().size(), 1);

    fixture.server.On("commerce/consumeProduct", QByteArray(R"({"status":"OK","newInventory":[]})"));
    fixture.Wait(fixture.module.RequestConsumeProduct(hint));
    EXPECT_TRUE(fixture.module.InventoryData().GetItems().isEmpty());
}

TEST(Purchases, ABatchReportsEachEntryAndAFailedBatchIsAPlainFailure)
{
    PurchaseFixture fixture;
    fixture.server.On("commerce/consumeProductBatch", QByteArray(R"({"status":"OK",
        "unsuccessfulCommerceRequests":["A"],"newBalances":[{"currency":11,"amount":9}]})"));
    const ProductData a = fixture.Product(R"({"name":"A"})");
    const ProductData b = fixture.Product(R"({"name":"B"})");
    // The answer names failed products, not entries. A stands in the batch twice, so results 0 and
    // 2 both fail while B succeeds.
    const auto results = fixture.Wait(fixture.module.RequestConsumeProductBatch({{a, 1, 0}, {b, 2, 0}, {a, 1, 0}}));
    ASSERT_EQ(results.size(), 3);
    EXPECT_FALSE(results[0].Success);
    EXPECT_TRUE(results[1].Success);
    EXPECT_FALSE(results[2].Success);
    // The balance arrives under newBalances here, not under wallets as in a purchase, and is
    // stored in the same way.
    EXPECT_EQ(fixture.module.GetPersistedWalletData(CorvaneConfig::CurrencyId::Dust)->GetAmount(), 9);

    fixture.server.Refuse("commerce/consumeProductBatch", "entity not found");
    const auto failed = fixture.module.RequestConsumeProductBatch({{a, 1, 0}});
    fixture.Settle(failed);
    // Handlers are tried in order, so the request exception is named before the general one and
    // cannot pass for a plain failure. Reaching the line after Value() means that nothing was
    // thrown.
    try {
        failed.Value();
        FAIL();
    } catch (const CorvaneRequestException&) {
        FAIL() << "a batch fails with a plain exception";
    } catch (const Exception& failure) {
        EXPECT_TRUE(failure.Message().contains("entity not found"));
    }
}

TEST(Purchases, OpeningABundleAnswersItsItemsAndTheHistoryKeepsOldPurchasesWhenNoneCome)
{
    PurchaseFixture fixture;
    fixture.server.On("commerce/consumeBundleProduct", QByteArray(R"({"status":"OK",
        "awardedProducts":[{"product":{"name":"tile_gold"},"count":2}]})"));
    const auto items = fixture.Wait(fixture.module.RequestConsumeBundleProduct(fixture.Product(R"({"name":"box"})")));
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items.first().ProductData().Name(), "tile_gold");
    EXPECT_EQ(items.first().Count(), 2);
    EXPECT_TRUE(fixture.server.PostsTo("commerce/consumeBundleProduct").first().Text("productName") == "box");

    // The history store is handed to the module before the first request, because the second
    // answer is judged by what the first one left in it.
    fixture.module.SetPurchaseHistoryData(std::make_shared<PurchaseHistoryPersistedData>());
    fixture.server.On("crosspromo/purchaseHistory", QByteArray(R"({"status":"OK","organicUser":false,
        "historicUserPurchases":[{"productName":"gem_pack","noOfProductPurchases":2}]})"));
    fixture.Wait(fixture.module.RequestGetPurchaseHistory());
    // This answer changes organicUser and leaves out the purchases. The result must combine both:
    // the new flag with the two gem_pack purchases stored before.
    fixture.server.On("crosspromo/purchaseHistory", QByteArray(R"({"status":"OK","organicUser":true})"));
    const auto history = fixture.Wait(fixture.module.RequestGetPurchaseHistory());
    EXPECT_TRUE(history->IsOrganicUser());
    ASSERT_EQ(history->HistoricPurchases().size(), 1);
    EXPECT_EQ(history->HistoricPurchases().first().PurchaseCount(), 2);
}
