#include "EconomyGameTesting.h"
#include "app/Game.h"
#include "backend/Corvane.h"
#include "drive/Driver.h"
#include "economy/ads/AdFreeBanner.h"
#include "economy/ads/AdManager.h"
#include "economy/cardstacks/ShopCardStackController.h"
#include "economy/money/MoneyManager.h"
#include "economy/rewards/RewardManager.h"
#include "economy/rewards/RewardUtil.h"
#include "economy/shop/IncentivisedAdPopup.h"
#include "economy/shop/ShopBundle.h"
#include "economy/shop/ShopContainer.h"
#include "economy/shop/ShopItemScript.h"
#include "economy/store/IAPPurchaser.h"
#include "engine/core/Files.h"
#include "engine/core/Services.h"
#include "engine/scene/Items.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "game/modes/records/StandardEventConfiguration.h"
#include "game/rules/MatchModel.h"
#include "match/intro/MatchOverlayCanvasScript.h"
#include "match/scene/Controller.h"
#include "match/session/MatchController.h"
#include "platform/AdPlaybackScreen.h"
#include "platform/StoreService.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "scenarios/Phases.h"
#include "shell/home/DefaultController.h"
#include "shell/home/ViewContainerScript.h"
#include "shell/home/views/View.h"
#include "shell/popups/PopupManager.h"
#include "support/PastTheTutorials.h"
#include "support/Taps.h"
#include "support/Testing.h"

#include <QLocale>

// The shop in the real game against its built-in server: gem packs from the desktop store, card stacks for dust,
// the card-pack offers that the game keeps hidden, and the rewarded-video offer.

using namespace Economy;
using Global::EventCurrencies;
using Global::EventReward;

namespace {

/// Starts a new player, goes home and opens the shop tab once the store is open.
/// Home on a new profile past its first settling, with the store open and the starter dust paid.
void AtHomeForTheShop(const QString& profile)
{
    AcceptTermsWhenShown();
    PastTheTutorialGames();
    Game::Start(Options{.profile = profile}, QSize(750, 1334));
    Require(RunUntil([] { return Default::Controller::getInstance() != nullptr; }, 60), "Never home");
    Require(RunUntil([] { return IAPPurchaser::Instance()->IsInitialized(); }, 30), "The store never opened");
    Require(RunUntil([] { return MoneyManager::Instance()->DustWalletData()->IsSet(); }, 30), "No wallets");
    // The starter dust is paid at home: let it settle first.
    Require(RunUntil([] { return UserStateUtil::Data()->ClaimedStarterCoinsNew; }, 30), "No starter dust");
    RunSeconds(3);
}

ShopContainer* OpenShop(const QString& profile)
{
    AtHomeForTheShop(profile);
    Require(Driver().Tap("ShopTab"), "No shop tab");
    ShopContainer* shop = nullptr;
    Require(RunUntil(
                [&] {
                    shop = FindBelow<ShopContainer>(Stage::Root());
                    return shop && !FindAllBelow<ShopItemScript>(shop).isEmpty();
                },
                10),
            "The shop tab shows no gem packs");
    RunSeconds(1);
    return shop;
}

/// The ad manager, started, with a video to show; the player is past the tutorial game, as the offer asks.
AdManager* ReadyAds()
{
    AdManager* ads = AdManager::Instance();
    ads->Init();
    UserStateUtil::Data()->CompletedGameTutorial = true;
    Require(RunUntil([ads] { return ads->AdAvailable(); }, 15), "No video to show");
    return ads;
}

/// The shop popup, open over what is up.
ShopPopup* OpenShopPopup()
{
    PopupManager* popups = PopupManager::Instance();
    popups->ShowShopPopup(false);
    RunSeconds(1);
    auto* popup = qobject_cast<ShopPopup*>(popups->CurrentPopup().popup);
    Require(popup && popup->Shop()->IsPopup(), "No shop popup");
    return popup;
}

ShopItemScript* PackNamed(ShopContainer* shop, const QString& name)
{
    for (ShopItemScript* item : FindAllBelow<ShopItemScript>(shop))
        if (item->Product().Name() == name)
            return item;
    return nullptr;
}

qint64 Dust()
{
    return MoneyManager::Instance()->DustWalletData()->GetAmount();
}

/// Whether some text below `root` contains `part`.
bool Shows(QQuickItem* root, const QString& part)
{
    for (QQuickItem* each : FindAllBelow<QQuickItem>(root))
        if (each->isVisible() && each->property("text").toString().contains(part))
            return true;
    return false;
}

/// The balance that the home header's dust counter shows.
QString ShownDust()
{
    return FindNamed(Stage::Root(), "dust")->property("amountTxt").value<QQuickItem*>()->property("text").toString();
}

/// Grants, as the counters see it, and waits until the server's answer has settled in the wallets.
void Grant(const EventReward& reward)
{
    RewardManager::Instance()->AwardVariousDirect({reward}, "Test", "link", UserStateUtil::Data(), true);
    RunSeconds(3);
}

/// Brings the dust wallet to `amount`, on the server too.
void SetDust(qint64 amount)
{
    const qint64 change = amount - Dust();
    if (change > 0) {
        Grant(EventReward(EventCurrencies::CraftingDust, int(change)));
    } else if (change < 0) {
        MoneyManager* money = MoneyManager::Instance();
        money->PurchaseProduct(true, money->FindProduct("spend_one_dust"), {}, {}, int(-change), false, "Test", "link",
                               nullptr, std::nullopt);
        RunSeconds(3);
    }
}

} // namespace

TEST(ShopGame, AGemPackFromTheStoreArrivesOnceAlsoOnTheServerAndACancelledOneChangesNothing)
{
    const QString profile = TemporaryFolder();
    ShopContainer* shop = OpenShop(profile);
    const QList<std::pair<QString, QString>> expected = {
        {"lx_gem_pack_1", "shop/gems_1"}, {"lx_gem_pack_2", "shop/gems_2"}, {"lx_gem_pack_3", "shop/gems_3"},
        {"lx_gem_pack_4", "shop/gems_4"}, {"lx_gem_pack_5", "shop/gems_5"}, {"lx_gem_pack_6", "shop/gems_6"}};
    EXPECT_EQ(shop->ListedPacks(), expected); // neither the starter pack nor the ad-free product
    ShopItemScript* pouch = PackNamed(shop, "lx_gem_pack_2");
    ASSERT_TRUE(pouch);

    Driver driver;
    Shot(driver, "shop-tab");
    QQuickItem* buy = FindNamed(pouch, "buy_lx_gem_pack_2");
    ASSERT_TRUE(buy);
    ScrollTo(driver, buy);
    Shot(driver, "shop-tab-gem-packs");

    auto& store = static_cast<TestStore&>(Services::Get<StoreService>());
    const qint64 before = Gems();
    ASSERT_EQ(ServerNumber(profile, "SELECT amount FROM wallets WHERE currency = 10"), before);
    store.decide = [](const StoreProduct&) { return TestStore::Outcome::Cancel; };
    TapItem(driver, buy);
    RunSeconds(3);
    EXPECT_EQ(Gems(), before);
    EXPECT_EQ(ServerNumber(profile, "SELECT COUNT(*) FROM purchases WHERE product = 'lx_gem_pack_2'"), 0);
    EXPECT_FALSE(shop->BoughtSomething());
    EXPECT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::None);

    store.decide = [](const StoreProduct&) { return TestStore::Outcome::Pay; };
    TapItem(driver, buy);
    ASSERT_TRUE(RunUntil([&] { return Gems() == before + 500; }, 10));
    RunSeconds(3);
    EXPECT_EQ(Gems(), before + 500);
    EXPECT_EQ(ServerNumber(profile, "SELECT amount FROM wallets WHERE currency = 10"), before + 500);
    EXPECT_EQ(ServerNumber(profile, "SELECT COUNT(*) FROM purchases WHERE product = 'lx_gem_pack_2'"), 1);
    EXPECT_TRUE(driver.IsSound());

    // A popup over the tab stays: the tab's close path after a purchase dismisses only a popup that is the shop.
    PopupManager::Instance()->ShowGenericPopup("Hello", false);
    ASSERT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::GenericMessage);
    pouch->BuyProduct();
    ASSERT_TRUE(RunUntil([&] { return Gems() == before + 1000; }, 10));
    RunSeconds(3);
    EXPECT_EQ(Gems(), before + 1000);
    EXPECT_EQ(ServerNumber(profile, "SELECT amount FROM wallets WHERE currency = 10"), before + 1000);
    EXPECT_EQ(ServerNumber(profile, "SELECT COUNT(*) FROM purchases WHERE product = 'lx_gem_pack_2'"), 2);
    EXPECT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::GenericMessage);
    EXPECT_TRUE(store.Pending().isEmpty());
}

TEST(ShopGame, ACardStackIsBoughtOnceForDustAtOnceAndTooLittleDustChargesNothing)
{
    const QString profile = TemporaryFolder();
    ShopContainer* shop = OpenShop(profile);
    ShopItemCardStack* item = nullptr;
    for (ShopItemCardStack* each : FindAllBelow<ShopItemCardStack>(shop))
        if (!item && each->StackData().PurchaseCurrency == CorvaneConfig::CurrencyId::CustomCurrency1 &&
            !each->StackData().Purchased)
            item = each;
    ASSERT_TRUE(item) << "no dust-priced stack on offer";
    const CardStackData stack = item->StackData();
    const int cardsBefore = RewardUtil::GetShardAmount(stack.CardID, *UserStateUtil::Data());
    PopupManager* popups = PopupManager::Instance();

    Driver driver;
    QQuickItem* buy = FindNamed(item, "buy_card_stack");
    ScrollTo(driver, buy);

    // Too little dust: the dust shortage message, no charge.
    SetDust(stack.PurchaseCost - 1);
    ASSERT_EQ(Dust(), stack.PurchaseCost - 1);
    TapItem(driver, buy);
    RunSeconds(0.5);
    ASSERT_EQ(popups->CurrentPopupType(), PopupTypes::GenericMessage);
    EXPECT_TRUE(Shows(popups->CurrentPopup().popup, "Not enough dust"));
    Shot(driver, "shop-card-stack-short");
    RunSeconds(2);
    EXPECT_EQ(Dust(), stack.PurchaseCost - 1);
    EXPECT_EQ(ServerNumber(profile, "SELECT amount FROM wallets WHERE currency = 30"), stack.PurchaseCost - 1);
    popups->DismissAllPopups();
    RunSeconds(1);

    // Enough: the counter falls at the tap, and a second tap while the spend is answered pays nothing more.
    Grant(EventReward(EventCurrencies::CraftingDust, 11));
    const qint64 dust = Dust();
    EXPECT_EQ(ShownDust(), QString::number(dust));
    TapItem(driver, buy);
    EXPECT_EQ(Dust(), dust - stack.PurchaseCost);
    EXPECT_EQ(ShownDust(), QString::number(dust - stack.PurchaseCost));
    TapItem(driver, buy);
    RunSeconds(3);
    TapItem(driver, buy); // bought: nothing
    RunSeconds(2);
    EXPECT_EQ(Dust(), dust - stack.PurchaseCost);
    EXPECT_EQ(ShownDust(), QString::number(dust - stack.PurchaseCost));
    Shot(driver, "shop-card-stack-bought");
    EXPECT_EQ(ServerNumber(profile, "SELECT amount FROM wallets WHERE currency = 30"), dust - stack.PurchaseCost);
    EXPECT_EQ(RewardUtil::GetShardAmount(stack.CardID, *UserStateUtil::Data()), cardsBefore + stack.AmountOfCards);
    // The front card has counted them up.
    EXPECT_EQ(item->property("tileCard").value<QQuickItem*>()->property("currentAmount").toInt(),
              cardsBefore + stack.AmountOfCards);
    EXPECT_TRUE(item->StackData().Purchased);
    EXPECT_TRUE(std::any_of(UserStateUtil::Data()->CardStacks.begin(), UserStateUtil::Data()->CardStacks.end(),
                            [&](const CardStackData& each) { return each.CardID == stack.CardID && each.Purchased; }));
    EXPECT_FALSE(FindNamed(item, "buy_card_stack")->isVisible());

    // A paid refresh: new stacks until the next midnight of the server clock, and no second one before then.
    auto* section = FindBelow<ShopCardStackController>(shop);
    const int cost = RewardUtil::RewardTable()->UnlockablesConfigurationData->CardStackManualRefreshGemCost;
    Grant(EventReward(EventCurrencies::Gem, cost));
    const qint64 gems = Gems();
    EXPECT_FALSE(Shows(shop, "You have refreshed the stacks already"));
    QQuickItem* refresh = FindNamed(shop, "refresh_card_stacks");
    ScrollTo(driver, refresh);
    TapItem(driver, refresh);
    RunSeconds(3);
    const auto data = UserStateUtil::Data();
    EXPECT_EQ(Gems(), gems - cost);
    EXPECT_EQ(data->CardStacksManualRefreshAmount, 1);
    EXPECT_EQ(data->CardStackResetDate->Date(), ServerTimeUtil::GetServerTime().AddDays(1).Date());
    EXPECT_TRUE(std::none_of(data->CardStacks.begin(), data->CardStacks.end(),
                             [](const CardStackData& each) { return each.Purchased; }));
    EXPECT_EQ(section->CardStacks().size(), data->CardStacks.size());
    EXPECT_TRUE(Shows(shop, "You have refreshed the stacks already"));
}

TEST(ShopGame, EachGemPackSaysHowManyGemsItGivesAndItsWholeDescription)
{
    ShopContainer* shop = OpenShop(TemporaryFolder());
    Driver driver;
    for (ShopItemScript* pack : FindAllBelow<ShopItemScript>(shop)) {
        ASSERT_TRUE(pack->Product().HasWalletData());
        const qint64 gems = pack->Product().WalletData()->Amount();
        QQuickItem* buy = FindNamed(pack, "buy_" + pack->Product().Name());
        ASSERT_TRUE(buy);
        ScrollTo(driver, buy, 200, 1150);
        // As the player reads it, with the thousands grouped: "80 gems", "14,000 gems".
        const QString amount = QLocale(QLocale::English).toString(gems) + " gems";
        // The packs are made a few a frame as the shop comes in; each says its gems once it stands.
        QQuickItem* shown = nullptr;
        (void)RunUntil([&] { return (shown = driver.Find(amount)) != nullptr; }, 10);
        EXPECT_TRUE(shown && (shown == FindNamed(pack, "gemPackAmount")))
            << pack->Product().Name().toStdString() << " does not show " << amount.toStdString();
        QQuickItem* description = FindNamed(pack, "gemPackDescription");
        ASSERT_TRUE(description);
        EXPECT_FALSE(description->property("text").toString().isEmpty());
        EXPECT_FALSE(description->property("truncated").toBool())
            << description->property("text").toString().toStdString();
    }
}

TEST(ShopGame, TheShopListsItsStacksAndPacksOnRowsMadeWithItsTemplate)
{
    // The shop tab is made over a few frames before it slides in; the frames that list the offer make no rows.
    ShopContainer* shop = OpenShop(TemporaryFolder());
    auto* section = FindBelow<ShopCardStackController>(shop);
    ASSERT_FALSE(section->CardStacks().isEmpty());
    const QList<QQuickItem*> stacksAhead = section->CardStacksMadeAheadRows()->Rows();
    ASSERT_EQ(stacksAhead.size(), section->CardStacks().size());
    for (qsizetype i = 0; i < section->CardStacks().size(); ++i)
        EXPECT_EQ(section->CardStacks()[i], stacksAhead[i]);
    const QList<ShopItemScript*> packs = FindAllBelow<ShopItemScript>(shop);
    const QList<QQuickItem*> packsAhead = shop->GemPacksMadeAheadRows()->Rows();
    ASSERT_EQ(packs.size(), shop->ListedPacks().size());
    ASSERT_EQ(packsAhead.size(), packs.size());
    for (qsizetype i = 0; i < packs.size(); ++i) {
        EXPECT_EQ(packs[i], packsAhead[i]);
        // Each was made with its own picture, which it keeps.
        EXPECT_EQ(packs[i]->property("packPicture").toString(), Format("shop/gems_{0}", i + 1));
        EXPECT_TRUE(packs[i]->isVisible());
    }
    // What the offer did not need is gone, and nothing else was made.
    EXPECT_EQ(FindAllBelow<ShopItemCardStack>(section).size(), section->CardStacks().size());
}

TEST(ShopGame, AnOfferOfFewerStacksThanTheTemplateMadeHoldsNoneOfTheListedRowsAsMadeAheadAgain)
{
    // The rows not needed go once the offer is listed; the rows listed must not come back as rows still to take,
    // or the next listing would take a row that shows another stack.
    OpenShop(TemporaryFolder());
    Driver driver;
    ASSERT_TRUE(driver.Tap("HomeTab"));
    ASSERT_TRUE(RunUntil([] { return FindBelow<ShopCardStackController>(Stage::Root()) == nullptr; }, 10));
    // Today's offer, cut to two stacks, is kept until the reset.
    const auto data = UserStateUtil::Data();
    ASSERT_GE(data->CardStacks.size(), 3);
    data->CardStacks.resize(2);
    ASSERT_TRUE(driver.Tap("ShopTab"));
    ShopCardStackController* section = nullptr;
    ASSERT_TRUE(RunUntil(
        [&] {
            section = FindBelow<ShopCardStackController>(Stage::Root());
            return section && section->CardStacks().size() == 2;
        },
        10));
    RunSeconds(1);
    EXPECT_EQ(FindAllBelow<ShopItemCardStack>(section).size(), 2);
    EXPECT_TRUE(section->CardStacksMadeAhead().isEmpty()) << section->CardStacksMadeAhead().size();
}

TEST(ShopGame, TheFrameThatMakesTheShopTabsTreeMakesFewOfItsPacksAndStacksWhichComeAPieceEach)
{
    // The tab is made over frames, but a frame that makes a template's tree makes all of it: the rows made ahead
    // are pieces of their own, which the frames after make, so that the frame that makes the shop's tree makes at
    // most the first of them that its share has room for.
    AtHomeForTheShop(TemporaryFolder());
    const RowsMade made = RowsMadeWithTheView<ShopContainer, ShopItemScript, ShopItemCardStack>("ShopTab");
    EXPECT_GE(made.inAll, 12);
    EXPECT_LE(made.withTheView, made.inAll / 4) << made.inAll;
}

TEST(ShopGame, TheFrameInWhichTheShopArrivesFillsNoCardStackAndEachFrameAfterItOne)
{
    AtHomeForTheShop(TemporaryFolder());
    ASSERT_TRUE(Driver().Tap("ShopTab"));
    ShopCardStackController* section = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (section = FindBelow<ShopCardStackController>(Stage::Root())) != nullptr; }, 5));
    EXPECT_TRUE(section->CardStacks().isEmpty());
    const QList<CardStackData> offer = UserStateUtil::Data()->CardStacks;
    ASSERT_GE(offer.size(), 2);
    for (qsizetype i = 0; i < offer.size(); ++i) {
        RunFrames(1);
        ASSERT_EQ(section->CardStacks().size(), i + 1);
        EXPECT_EQ(section->CardStacks().last()->StackData().CardID, offer[i].CardID);
        EXPECT_TRUE(section->CardStacks().last()->isVisible());
    }
    // The rows the offer did not need go once it is filled.
    RunFrames(1);
    EXPECT_EQ(FindAllBelow<ShopItemCardStack>(section).size(), offer.size());
}

TEST(ShopGame, EachHomeViewTellsOfItsOpeningInTheFrameAfterItArrives)
{
    AtHomeForTheShop(TemporaryFolder());
    const auto told = [](const QString& event) {
        return QString::fromUtf8(Files::Read(Profile::Path("analytics.log")).value_or(QByteArray()))
            .count("\"" + event + "\"");
    };
    const struct {
        QString tab;
        Default::Model::View view;
        QString event;
    } cases[] = {{"ShopTab", Default::Model::View::shop, "ShopTabOpened"},
                 {"EventsTab", Default::Model::View::events, "EventsTabOpened"},
                 {"RewardsTab", Default::Model::View::rewards, "RewardsTabOpened"},
                 {"HomeTab", Default::Model::View::home, "HomeTabOpened"}};
    Driver driver;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.tab.toStdString());
        const qsizetype before = told(each.event);
        ASSERT_TRUE(driver.Tap(each.tab));
        ASSERT_TRUE(RunUntil(
            [&] {
                const auto* view = qobject_cast<View*>(ViewContainerScript::getInstance()->CurrentScreen());
                return view && view->ViewType() == each.view;
            },
            5));
        EXPECT_EQ(told(each.event), before);
        RunFrames(1);
        EXPECT_EQ(told(each.event), before + 1);
        RunSeconds(1);
    }
}

TEST(ShopGame, TheHiddenCardPackRowSellsOnceATapAndOnlyForGemsOrDust)
{
    const QString profile = TemporaryFolder();
    ShopContainer* shop = OpenShop(profile);
    // The game plays with the blast setting on: the row stays hidden in the shop.
    EXPECT_FALSE(FindBelow<ShopBundleController>(shop)->isVisible());
    EXPECT_FALSE(shop->property("dailyDealsGO").value<QQuickItem*>()->isVisible());
    EXPECT_TRUE(FindBelow<ShopCardStackController>(shop)->isVisible()) << "dust can be spent on card stacks";

    // The row by itself, as the settings serve it.
    auto* row = Templates::Create("ShopCardPacks", Stage::At(Layer::Scene));
    auto* controller = FindBelow<ShopBundleController>(row);
    ASSERT_TRUE(controller);
    ASSERT_EQ(controller->Items().size(), 3);
    QList<EventCurrencies> sold;
    for (const ShopItem& item : controller->Items())
        sold.append(item.SaleItem.Currency);
    EXPECT_EQ(sold, QList<EventCurrencies>({EventCurrencies::CardPackEpic, EventCurrencies::CardPackRare,
                                            EventCurrencies::CardPackCommon}));
    // Activated again, the row's tiles are initialised again; a tap still buys once.
    row->setVisible(false);
    row->setVisible(true);
    const QList<ShopBundle*> tiles = FindAllBelow<ShopBundle>(row);
    // Each pack turns, out of step with its neighbours.
    QList<double> phases;
    for (ShopBundle* tile : tiles) {
        auto* spin = tile->property("animator").value<Node*>();
        ASSERT_TRUE(spin);
        EXPECT_TRUE(spin->FindClip("CardPack_IdleSpin").IsPlaying());
        phases.append(spin->property("phase").toDouble());
    }
    EXPECT_EQ(phases, QList<double>({0, 0.33, 0.66}));
    ShopBundle* common = tiles.last();
    ASSERT_EQ(common->Item().PurchaseCurrency, CorvaneConfig::CurrencyId::CustomCurrency1);
    EXPECT_EQ(FindNamed(common, "buy_card_pack")->property("text").toString(), QString::number(common->Item().Cost));

    Driver rowDriver;
    Shot(rowDriver, "shop-card-pack-row");
    SetDust(common->Item().Cost);
    ASSERT_EQ(Dust(), common->Item().Cost);
    QMetaObject::invokeMethod(FindNamed(common, "buy_card_pack"), "clicked");
    RunSeconds(3);
    EXPECT_EQ(Dust(), 0); // exactly the price buys, once: a second purchase would have found the wallet short
    EXPECT_NE(PopupManager::Instance()->CurrentPopupType(), PopupTypes::GenericMessage);
    EXPECT_EQ(ServerNumber(profile, "SELECT amount FROM wallets WHERE currency = 30"), 0);
    // The bought pack opens in its reveal, which pays it even when closed unopened.
    EXPECT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::CardPackPopup);
    PopupManager::Instance()->DismissAllPopups();
    RunSeconds(2);
    // A new player's first pack is the graduation pack, whose Diploma then unlocks in a popup of its own.
    PopupManager::Instance()->DismissAllPopups();
    RunSeconds(1);

    // One dust short: the shortage message, nothing spent.
    common->PurchaseBundle();
    EXPECT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::GenericMessage);
    PopupManager::Instance()->DismissAllPopups();

    // A ticket price shows the ticket and buys nothing.
    ShopItem tickets = common->Item();
    tickets.PurchaseCurrency = CorvaneConfig::CurrencyId::Coin;
    common->Init(tickets);
    EXPECT_EQ(FindNamed(common, "buy_card_pack")->property("name").toString(), "🎫");
    const qint64 ticketsBefore = MoneyManager::Instance()->CoinWalletData()->GetAmount();
    common->PurchaseBundle();
    RunSeconds(2);
    EXPECT_EQ(MoneyManager::Instance()->CoinWalletData()->GetAmount(), ticketsBefore);

    // A pack of a themed set wears the set's sticker.
    ShopItem themed = controller->Items().last();
    themed.SaleItem.ItemId = "ThemedSet_Ocean";
    common->Init(themed);
    ASSERT_TRUE(common->LootboxAndSet()->ThemedSet);
    EXPECT_EQ(FindNamed(common, "sticker")->property("name").toString(),
              common->LootboxAndSet()->ThemedSet->CardPackStickerSprite);
    EXPECT_TRUE(FindNamed(common, "sticker")->isVisible());
    Shot(rowDriver, "shop-card-pack-themed");
    common->ShowInfoPopup();
    RunSeconds(0.5);
    EXPECT_EQ(FindNamed(PopupManager::Instance()->CurrentPopup().popup, "sticker")->property("name").toString(),
              common->LootboxAndSet()->ThemedSet->CardPackStickerSprite);
    PopupManager::Instance()->DismissAllPopups();
    RunSeconds(0.5);

    // The information popup counts the pack's cards and shows its chances.
    common->Init(controller->Items().last());
    common->ShowInfoPopup();
    ASSERT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::CardPackShopPopup);
    auto* info = qobject_cast<CardPackShopPopup*>(PopupManager::Instance()->CurrentPopup().popup);
    ASSERT_TRUE(info);
    RunSeconds(0.5);
    Driver driver;
    Shot(driver, "shop-card-pack-info");
    const int cards = CardPackPurchase::ShardCount(*common->LootboxAndSet());
    EXPECT_GT(cards, 0);
    EXPECT_TRUE(Shows(info, QString::number(cards) + " cards"));
    EXPECT_TRUE(Shows(info, QString::number(common->LootboxAndSet()->LootBox->ChanceSettings.EpicChance) + "%"));
    info->DismissPopup();
    Destroy(row);
}

TEST(ShopGame, TheVideoOfferCountsOffersAndWatchesAndItsConfirmationOutlivesThePopupAndAdFreeKeepsVideos)
{
    const QString profile = TemporaryFolder();
    ShopContainer* shop = OpenShop(profile);
    AdManager* ads = AdManager::Instance();
    ads->Init();
    ASSERT_TRUE(RunUntil([ads] { return ads->AdAvailable(); }, 15));
    UserStateUtil::Data()->CurrentLevel = 3;
    UserStateUtil::Data()->CompletedGameTutorial = true;
    ASSERT_TRUE(RunUntil([ads] { return ads->CanWatchRewardedAd(RewardedAdType::Interstitial); }, 10));

    // Ad-free from the shop's banner: the banner goes, interstitials stop, rewarded videos stay.
    auto* banner = FindBelow<AdFreeBanner>(shop);
    ASSERT_TRUE(banner && banner->isVisible());
    Driver driver;
    ASSERT_TRUE(driver.Tap("buy_ad_free"));
    ASSERT_TRUE(RunUntil([] { return UserStateUtil::Data()->PurchasedAdFree; }, 10));
    RunSeconds(1);
    EXPECT_FALSE(banner->isVisible());
    EXPECT_FALSE(ads->CanWatchRewardedAd(RewardedAdType::Interstitial));
    EXPECT_FALSE(ads->ShowInterstitial(InterstitialGameType::Classic, false));
    EXPECT_TRUE(ads->CanWatchRewardedAd(RewardedAdType::ShopClose));
    PopupManager::Instance()->DismissAllPopups();
    PopupManager* popups = PopupManager::Instance();
    SaveDataManager* saveData = SaveDataManager::Instance();
    const auto countOf = [](const QList<RewardedAdUsage>& list, RewardedAdType type) {
        for (const RewardedAdUsage& each : list)
            if (each.AdType == type)
                return each.AmountWatched;
        return 0;
    };
    popups->ShowWatchAdPopup(RewardedAdType::Leaderboard, EventCurrencies::Ticket, 3);
    popups->DismissAllPopups();
    popups->ShowWatchAdPopup(RewardedAdType::Leaderboard, EventCurrencies::Ticket, 3);
    EXPECT_EQ(countOf(*saveData->RewardedAdOffers(), RewardedAdType::Leaderboard), 2);
    auto* offer = qobject_cast<IncentivisedAdPopup*>(popups->CurrentPopup().popup);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->Reward(), EventReward(EventCurrencies::Ticket, 3));

    // The reward: granted, the popup gone, and the backend's confirmation then reaches no popup.
    const qint64 tickets = MoneyManager::Instance()->CoinWalletData()->GetAmount();
    offer->RewardCurrency();
    RunSeconds(3);
    EXPECT_NE(popups->CurrentPopupType(), PopupTypes::WatchAd);
    EXPECT_EQ(MoneyManager::Instance()->CoinWalletData()->GetAmount(), tickets + 3);
    RewardManager::Instance()->RemoteItemsAwarded.Raise(); // a later confirmation finds nothing to call

    // The shop-close offer: watching counts, and the video pays once it has played.
    popups->ShowWatchAdPopup(RewardedAdType::ShopClose, EventCurrencies::Gem, 5);
    offer = qobject_cast<IncentivisedAdPopup*>(popups->CurrentPopup().popup);
    ASSERT_TRUE(offer);
    const qint64 gems = MoneyManager::Instance()->DiamondWalletData()->GetAmount();
    RunSeconds(1);
    Shot(driver, "shop-close-video-offer");
    ASSERT_TRUE(driver.Tap("watch_ad"));
    EXPECT_EQ(countOf(*saveData->RewardedAdWatches(), RewardedAdType::ShopClose), 1);
    EXPECT_EQ(countOf(*saveData->RewardedAdOffers(), RewardedAdType::ShopClose), 0); // counted by its caller
    RunSeconds(1);
    ASSERT_TRUE(FindBelow<AdPlaybackScreen>(Stage::Root())) << "no video played";
    ASSERT_TRUE(RunUntil([&] { return MoneyManager::Instance()->DiamondWalletData()->GetAmount() == gems + 5; }, 25));
    EXPECT_NE(popups->CurrentPopupType(), PopupTypes::WatchAd);
}

TEST(ShopGame, TheShopPopupOffersAVideoWhenClosedShortOfASwapButNotByTheBackKeyOrAfterAPurchase)
{
    const QString profile = TemporaryFolder();
    OpenShop(profile);
    AdManager* ads = ReadyAds();
    ASSERT_LT(Gems(),
              MoneyManager::Instance()->FindProduct(MoneyManager::SWAP_TILES_PRODUCT_ID)->Prices().first().Amount());
    PopupManager* popups = PopupManager::Instance();
    const auto openPopup = OpenShopPopup;

    // The back key closes it without an offer.
    ShopPopup* popup = openPopup();
    int closed = 0;
    popup->Shop()->ShopClosed.Subscribe(popup, [&] { ++closed; });
    popup->EscapeClicked();
    RunSeconds(1);
    EXPECT_EQ(popups->CurrentPopupType(), PopupTypes::None);
    EXPECT_EQ(closed, 0);

    // The close button offers the shop-close video.
    popup = openPopup();
    Driver driver;
    Shot(driver, "shop-popup");
    popup->Shop()->ShopClosed.Subscribe(popup, [&] { ++closed; });
    QMetaObject::invokeMethod(FindNamed(popup, "close_shop"), "clicked");
    RunSeconds(1);
    EXPECT_EQ(closed, 1);
    ASSERT_EQ(popups->CurrentPopupType(), PopupTypes::WatchAd);
    auto* offer = qobject_cast<IncentivisedAdPopup*>(popups->CurrentPopup().popup);
    EXPECT_EQ(offer->AdType(), RewardedAdType::ShopClose);
    EXPECT_EQ(offer->Reward().Currency, ads->ShopCloseAdRewardedVideoSettings()->Settings()->RewardCurrency);
    offer->ClosePopup();
    RunSeconds(1);

    // A purchase in the popup closes it without the offer.
    popup = openPopup();
    popup->Shop()->BoughtItem(nullptr);
    RunSeconds(1);
    EXPECT_EQ(popups->CurrentPopupType(), PopupTypes::None);
}

TEST(ShopGame, AtHomeAfterAMatchTheShopPopupStillOffersTheVideoOnClose)
{
    const QString profile = TemporaryFolder();
    OpenShop(profile);
    AdManager* ads = ReadyAds();
    PopupManager* popups = PopupManager::Instance();
    // Whether closing the shop popup by its button offers the shop-close video.
    const auto offered = [popups] {
        ShopPopup* popup = OpenShopPopup();
        QMetaObject::invokeMethod(FindNamed(popup, "close_shop"), "clicked");
        RunSeconds(1);
        const bool offer = popups->CurrentPopupType() == PopupTypes::WatchAd;
        popups->DismissAllPopups();
        RunSeconds(1);
        return offer;
    };
    // A bot match played to its end, and home again.
    auto board = std::make_shared<StandardEventConfiguration>(*MatchController::StandardBotMode());
    popups->DismissAllPopups();
    MatchController::Instance()->StartBotMatch(50, board, StartLocation::HomeScreen, StartState::Regular);
    ASSERT_TRUE(RunUntil([] { return MatchMain::Controller::getInstance() != nullptr; }, 30));
    Driver driver;
    const QByteArray played = driver.Run("autoplay");
    ASSERT_TRUE(driver.IsSound()) << played.toStdString();
    ASSERT_TRUE(RunUntil([] { return MatchOverlayCanvasScript::getInstance()->OutroActive(); }, 20));
    MatchMain::Controller::getInstance()->HomeButtonClick();
    ASSERT_TRUE(RunUntil([] { return Default::Controller::getInstance() != nullptr; }, 30));
    RunSeconds(6);
    popups->DismissAllPopups();
    RunSeconds(1);
    ASSERT_TRUE(RunUntil([ads] { return ads->AdAvailable(); }, 15));
    ASSERT_LT(Gems(),
              MoneyManager::Instance()->FindProduct(MoneyManager::SWAP_TILES_PRODUCT_ID)->Prices().first().Amount());

    EXPECT_TRUE(offered()) << "as before any match: the match that was played is over and its free swaps with it";
    EXPECT_EQ(MatchMain::Model::Existing(), nullptr) << "the shop made no match of its own";
}
