/*
 * Makes two purchases while the fake server refuses balance reads, and checks what reaches the
 * wallet, the purchase count and the log. Shop scripts the server, starts it and waits for the
 * product list, which FindProduct needs. The test then drives the MoneyManager singleton, and the
 * purchase callbacks collect product names until RunUntil has seen both.
 */
#include "backend/commerce/CommerceMethods.h"
#include "economy/money/MoneyManager.h"
#include "playerstate/PlayerStateTesting.h"
#include "playerstate/userstate/UserStateUtil.h"

// The money manager against a server whose balance reads fail: what the server accepted is still applied.

namespace {

struct Shop {
    Shop()
    {
        server.server.On("commerce/readDetails", QByteArray(R"({"status":"OK","products":[
            {"name":"product_gems_1","foreignId":"product_gems_1","prices":[{"currency":10,"amount":0}],
             "walletAmount":{"currency":10,"amount":1}},
            {"name":"lx_gem_pack_2","foreignId":"lx_gem_pack_2","prices":[{"currency":3,"amount":499}],
             "walletAmount":{"currency":10,"amount":500}}]})"));
        server.server.Refuse("commerce/getMultipleBalances", "the balances are down");
        server.Start();
        commerce = Corvane::Instance()->Get<CommerceMethods>();
        Require(RunUntil([this] { return commerce->CommerceData().HasProducts(); }, 10), "No products");
        server.server.On("commerce/purchase2",
                         QByteArray(R"({"status":"OK","wallets":[{"currency":10,"amount":500}]})"));
    }

    PlayerStateServer server;
    CommerceMethods* commerce = nullptr;
};

} // namespace

TEST(Wallets, AnAcceptedPurchaseIsAppliedEvenWhenTheBalancesCannotBeReadAfterIt)
{
    Shop shop;
    MoneyManager* money = MoneyManager::Instance();
    CapturedLog log;
    QStringList paid;
    const auto note = [&](const QString& product, QQuickItem*) { paid.append(product); };

    money->PurchaseProduct(false, money->FindProduct("product_gems_1"), note, {}, 25, false, "Test", "link", nullptr,
                           std::nullopt);
    // The 25 is the amount passed to the call, not the product's walletAmount of 1, and it shows
    // before the test runs another frame.
    EXPECT_EQ(money->DiamondWalletData()->GetAmount(), 25) << "credited at once";

    StoreProduct bought;
    bought.definitionId = "lx_gem_pack_2";
    bought.transactionId = "t-1";
    money->PurchaseProductWithVerify(money->FindProduct("lx_gem_pack_2"), note, 1, false, "IAP", nullptr, bought);
    ASSERT_TRUE(RunUntil([&] { return paid.size() == 2; }, 10));
    EXPECT_EQ(paid, QStringList({"product_gems_1", "lx_gem_pack_2"}));
    // Just the store pack's walletAmount counts here: with the first purchase's 25 it would be
    // 525.
    EXPECT_EQ(UserStateUtil::Data()->GemsPurchased, 500);
    EXPECT_TRUE(log.Contains("the balances could not be read"));
    // The answer's 500 is a total that replaces the earlier 25; added to it, the wallet would hold
    // 525.
    EXPECT_EQ(money->DiamondWalletData()->GetAmount(), 500) << "the store purchase's answer holds the wallets";
}
