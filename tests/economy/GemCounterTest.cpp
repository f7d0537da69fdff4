#include "EconomyGameTesting.h"
#include "app/Game.h"
#include "drive/Driver.h"
#include "economy/cardstacks/ShopCardStackController.h"
#include "economy/money/MoneyManager.h"
#include "economy/rewards/RewardManager.h"
#include "economy/rewards/RewardUtil.h"
#include "economy/shop/ShopContainer.h"
#include "engine/core/Clock.h"
#include "engine/scene/Items.h"
#include "engine/scene/Stage.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "scenarios/Phases.h"
#include "shell/home/DefaultController.h"
#include "shell/popups/PopupManager.h"
#include "support/PastTheTutorials.h"
#include "support/Taps.h"
#include "support/Testing.h"

#include <SQLiteCpp/SQLiteCpp.h>

// The home header's gem counter against the wallet, when the server's balance is not what the game counted:
// another device spent meanwhile, or bought.

using namespace Economy;
using Global::EventCurrencies;
using Global::EventReward;

namespace {

/// What the home header's gem counter shows.
QString GemCounter()
{
    return FindNamed(Stage::Root(), "gems")->property("amountTxt").value<QQuickItem*>()->property("text").toString();
}

/// Sets the player's gems on the server alone, as a purchase on another device of the account does.
void SetServerGems(const QString& profile, qint64 amount)
{
    SQLite::Database store((profile + "/server/server.sqlite").toStdString(), SQLite::OPEN_READWRITE);
    store.setBusyTimeout(5000);
    SQLite::Statement write(store, "UPDATE wallets SET amount = ? WHERE currency = 10");
    write.bind(1, static_cast<int64_t>(amount));
    write.exec();
}

/// Brings the game's gems, and the server's with them, to `amount`.
void SetGems(qint64 amount)
{
    MoneyManager* money = MoneyManager::Instance();
    if (Gems() < amount)
        RewardManager::Instance()->AwardVariousDirect({EventReward(EventCurrencies::Gem, int(amount - Gems()))}, "Test",
                                                      "link", UserStateUtil::Data(), true);
    else if (Gems() > amount)
        money->PurchaseProduct(true, money->FindProduct("spend_one_gem"), {}, {}, int(Gems() - amount), false, "Test",
                               "link", nullptr, std::nullopt);
    RunSeconds(4);
}

void DismissPopups()
{
    PopupManager::Instance()->DismissAllPopups();
    RunSeconds(1);
}

} // namespace

TEST(GemCounter, FollowsTheServersBalanceAfterARefusedSpendAndAPurchaseOnAnotherDevice)
{
    const QString profile = TemporaryFolder();
    AcceptTermsWhenShown();
    PastTheTutorialGames(true, true);
    Game::Start(Options{.profile = profile}, QSize(750, 1334));
    ASSERT_TRUE(RunUntil([] { return Default::Controller::getInstance() != nullptr; }, 60));
    ASSERT_TRUE(RunUntil([] { return MoneyManager::Instance()->DiamondWalletData()->IsSet(); }, 30));
    RunSeconds(5);
    DismissPopups();
    Driver driver;
    ASSERT_TRUE(driver.Tap("ShopTab"));
    ShopContainer* shop = nullptr;
    ASSERT_TRUE(RunUntil(
        [&] {
            shop = FindBelow<ShopContainer>(Stage::Root());
            return shop && FindNamed(shop, "refresh_card_stacks");
        },
        10));
    RunSeconds(1);

    // The refresh of the card stacks costs 50 gems. The game counts 80; another device has left 40 on the server.
    const int cost = RewardUtil::RewardTable()->UnlockablesConfigurationData->CardStackManualRefreshGemCost;
    ASSERT_EQ(cost, 50);
    SetGems(80);
    ASSERT_EQ(ServerGems(profile), 80);
    ASSERT_EQ(GemCounter(), "80");
    SetServerGems(profile, 40);

    // The game takes the 50 at once, the server refuses them, and both the wallet and the counter read its 40.
    QQuickItem* refresh = FindNamed(shop, "refresh_card_stacks");
    ScrollTo(driver, refresh);
    TapItem(driver, refresh);
    RunSeconds(3);
    EXPECT_EQ(Gems(), 40);
    EXPECT_EQ(GemCounter(), "40") << "behind the error message too";
    Shot(driver, "gem-counter-after-refusal");
    DismissPopups();
    RunSeconds(2);
    EXPECT_EQ(GemCounter(), "40");

    // The other device buys 500 gems; the game reads them when it comes back after half an hour away, and no
    // reward animation comes for them.
    SetServerGems(profile, 540);
    driver.Run("pause");
    Clock::Shift(TimeSpan::FromMinutes(31));
    driver.Run("resume");
    ASSERT_TRUE(RunUntil([] { return Gems() == 540; }, 10));
    RunSeconds(4);
    EXPECT_EQ(GemCounter(), "540");
    Shot(driver, "gem-counter-after-other-device");
}
