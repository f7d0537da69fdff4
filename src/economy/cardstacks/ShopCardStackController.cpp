/*
 * Runs the shop section that sells stacks of cards for gems or dust. Init is the hub: it compares
 * the reset date in the player's record with server time, keeps or regenerates the stacks, and
 * starts a routine that creates one item per stack. It runs again after a server time update, a
 * language change, the dismissal of certain popups and the answer to a paid refresh. Both kinds of
 * spend record what is being bought before the wallet answers, and their callbacks then settle or
 * undo that record.
 */
#include "economy/cardstacks/ShopCardStackController.h"

#include "analytics/AnalyticsInterface.h"
#include "economy/collection/RewardTileItem.h"
#include "economy/collection/TileTexts.h"
#include "economy/money/MoneyManager.h"
#include "economy/reveals/OwedBoxes.h"
#include "economy/rewards/ProgressionRewardContainers.h"
#include "economy/rewards/ProgressionRewardUnlockable.h"
#include "economy/rewards/RewardManager.h"
#include "economy/rewards/RewardUtil.h"
#include "economy/shop/ShopBundle.h"
#include "economy/tiles/TileCardController.h"
#include "engine/core/Log.h"
#include "engine/core/Texts.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/Templates.h"
#include "foundation/ui/widgets/SpinnerCanvasScript.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/connection/ConnectionManager.h"
#include "shell/popups/PopupManager.h"

QML_TYPE(Economy::ShopCardStackController, "ShopCardStackController")
QML_TYPE(Economy::ShopItemCardStack, "ShopItemCardStack")

using CurrencyId = CorvaneConfig::CurrencyId;

namespace Economy {

namespace {

const UnlockablesConfigurationData& Config()
{
    return *RewardUtil::RewardTable()->UnlockablesConfigurationData;
}

} // namespace

// Whole-day intervals end at midnight, others at the exact hour offset. From Monday 15:30, 24
// hours gives Tuesday 00:00, while 6 hours gives Monday 21:30.
DateTime ShopCardStackController::NextReset(const DateTime& now, int hoursToRefresh)
{
    const DateTime reset = now.AddHours(hoursToRefresh);
    return hoursToRefresh % 24 == 0 ? reset.Date() : reset;
}

// Fills the format with hours and minutes: 5 h 7 min 40 s left gives 5 and 7, the seconds being
// dropped. A reset that has already passed reads as 0 and 0.
QString ShopCardStackController::RefreshTimeText(const QString& format, TimeSpan remaining)
{
    if (remaining < TimeSpan())
        remaining = TimeSpan();
    return Format(format, remaining.Hours(), remaining.Minutes());
}

void ShopCardStackController::OnCreate()
{
    _refreshTimeTranslation = Texts::Get("shop_card_stacks_refresh_time");
    ServerTimeUtil::OnServerOffsetUpdated().Subscribe(this, &ShopCardStackController::Init);
    // Init rebuilds the items from the record, so progress that changed while one of these two
    // popups was open shows once it closes.
    PopupManager::Instance()->OnPopupDismissed.Subscribe(this, [this](PopupTypes type) {
        if (type == PopupTypes::CardPackPopup || type == PopupTypes::TileUnlockedPopup)
            Init();
    });
    Texts::OnLanguageChanged().Subscribe(this, &ShopCardStackController::OnLanguageChanged);
    // Stacks can't be judged without server time. Until it is known the loading tile stands in for
    // the timer, and the subscription made above runs Init when the offset arrives.
    if (ServerTimeUtil::InitServerOffset()) {
        Init();
    } else {
        _refreshTimerRoot->setVisible(false);
        _loadingTile->setVisible(true);
    }
}

void ShopCardStackController::OnLanguageChanged()
{
    // The format is cached because OnUpdate uses it on each update, so it has to be fetched again
    // here. Init then rebuilds the items, which set their translated texts while initializing.
    _refreshTimeTranslation = Texts::Get("shop_card_stacks_refresh_time");
    if (ServerTimeUtil::InitServerOffset())
        Init();
}

void ShopCardStackController::OnUpdate()
{
    // Empty until Init has run, so no countdown is written before the reset date is known.
    if (!_resetDate)
        return;
    _refreshTimeText->setProperty(
        "text", RefreshTimeText(_refreshTimeTranslation, *_resetDate - ServerTimeUtil::GetServerTime()));
}

void ShopCardStackController::OnDestroy()
{
    ServerTimeUtil::OnServerOffsetUpdated().Unsubscribe(this);
    Texts::OnLanguageChanged().Unsubscribe(this);
    // The popup manager may already be gone during teardown, hence the null check.
    if (PopupManager* popups = PopupManager::Existing())
        popups->OnPopupDismissed.Unsubscribe(this);
}

// Brings the record and the section up to date, and may be called repeatedly: before the reset
// date, with stacks stored, it keeps them and just rebuilds their items. A missing date, a date
// reached exactly or passed, or an empty list leads to new stacks, a new reset date and a manual
// refresh count of zero.
void ShopCardStackController::Init()
{
    _loadingTile->setVisible(false);
    _refreshTimerRoot->setVisible(true);
    const UnlockablesConfigurationData& config = Config();
    const DateTime now = ServerTimeUtil::GetServerTime();
    const DateTime nextReset = NextReset(now, config.CardStacksHoursToRefresh);

    const auto data = UserStateUtil::Data();
    const std::optional<DateTime> stored = data->CardStackResetDate ? data->CardStackResetDate->Date() : std::nullopt;
    bool regenerate = true;
    if (!stored)
        Log::Info("[ShopCardStackController] No reset date stored: new card stacks");
    else if (now >= *stored)
        Log::Info("[ShopCardStackController] The reset date has passed: new card stacks");
    else if (!data->CardStacks.isEmpty()) {
        Log::Info("[ShopCardStackController] Keeping the card stacks: server time {0}, reset {1}",
                  SerializableDateTime::ToCanonicalText(now), SerializableDateTime::ToCanonicalText(*stored));
        regenerate = false;
    } else
        Log::Info("[ShopCardStackController] No card stacks stored: new card stacks");

    if (regenerate) {
        data->CardStackResetDate = std::make_shared<SerializableDateTime>(nextReset);
        // Made while the old stacks are still in the record, so that none of their cards comes again.
        data->CardStacks = RewardUtil::GenerateNewCardStacks(*data);
        data->CardStacksManualRefreshAmount = 0;
        UserStateUtil::WriteToDiskAndServer(data);
    }
    // Read back from the record and not taken from nextReset, because kept stacks keep the date
    // stored with them.
    _resetDate = data->CardStackResetDate ? data->CardStackResetDate->Date() : std::nullopt;

    // With a daily maximum of 2, counts 0 and 1 still offer the button; at 2 the already-refreshed
    // text replaces it.
    const bool canRefresh = data->CardStacksManualRefreshAmount < config.CardStackManualRefreshDailyMax;
    if (canRefresh)
        _refreshButtonCostText->setProperty("text", QString::number(config.CardStackManualRefreshGemCost));
    _refreshPurchaseButton->setVisible(canRefresh);
    _refreshPurchaseText->setVisible(canRefresh);
    _refreshedAlreadyText->setVisible(!canRefresh);

    // A section hidden for want of stacks comes back with the next ones.
    setVisible(!data->CardStacks.isEmpty());
    if (!data->CardStacks.isEmpty())
        GenerateStackObjects(*data);
}

void ShopCardStackController::GenerateStackObjects(const MvPrivateUserStateData& data)
{
    for (const auto& item : _cardStacks)
        if (item)
            DestroyImmediately(item);
    _cardStacks.clear();
    // A fill still under way has to end before the next starts, or it would go on appending items
    // of the old stacks to the list just cleared.
    _filling.Stop();
    _filling = StartRoutine(FillStacks(data.CardStacks));
}

// Creates one item per frame, which spreads the cost of building them. The list is taken by value
// because the routine outlives the call that started it, and the record's own list may be replaced
// between frames.
Routine ShopCardStackController::FillStacks(QList<CardStackData> stacks)
{
    for (const CardStackData& stack : stacks) {
        co_await NextFrame();
        ShopItemCardStack* item = _madeAhead.TakeOrCreate(_cardStackItemPrefab.data(), _layoutTransform);
        item->Initialize(stack, this);
        _cardStacks.append(item);
    }
    // Items made ahead beyond the number of stacks are dropped once the last stack has its item.
    _madeAhead.DestroyRest();
}

// Updates the progress on the existing items without rebuilding them. All of them are refreshed,
// since stacks other than the one bought may show progress that the purchase changed.
void ShopCardStackController::RegenerateStackObjects()
{
    for (const auto& item : _cardStacks)
        if (item)
            item->TweenToCurrentProgress();
}

void ShopCardStackController::Button_PurchaseRefreshPressed()
{
    if (!Global::ConnectionManager::HasConnectionElsePopup())
        return;
    const int cost = Config().CardStackManualRefreshGemCost;
    MoneyManager* money = MoneyManager::Instance();
    if (money->DiamondWalletData()->GetAmount() < cost) {
        PopupManager::Instance()->ShowGenericPopup(Translate("popup_insufficient_gems_desc"),
                                                   Translate("popup_insufficient_gems_title"), true);
        return;
    }
    SpinnerCanvasScript::Instance()->ShowSpinner();
    const QString linkID = AnalyticsInterface::GetNewLinkID();
    // The answer can arrive after the section is destroyed. The guarded pointer then reads null,
    // and the callbacks still settle the record and hide the spinner.
    QPointer<ShopCardStackController> self(this);
    // The new stacks are stored with the spend, as the wallet moves, so that a game stopped before its answer keeps
    // what was paid for; a refused spend puts the old ones back.
    const auto data = UserStateUtil::Data();
    // Keeping the pointer is enough to restore the old date, because the record is given a new
    // date object below and the old one is not modified.
    const auto resetBefore = data->CardStackResetDate;
    const QList<CardStackData> stacksBefore = data->CardStacks;
    const int refreshesBefore = data->CardStacksManualRefreshAmount;
    // A paid refresh runs until the next server midnight, whatever the configured interval. The
    // date lies ahead, so the Init that follows a successful spend keeps the new stacks instead of
    // generating others.
    data->CardStackResetDate =
        std::make_shared<SerializableDateTime>(ServerTimeUtil::GetServerTime().AddDays(1).Date());
    data->CardStacks = RewardUtil::GenerateNewCardStacks(*data);
    data->CardStacksManualRefreshAmount += 1;
    UserStateUtil::WriteToDiskAndServer(data);
    money->PurchaseProduct(
        true, money->FindProduct("spend_one_gem"),
        [self](const QString&, QQuickItem* from) {
            RewardManager::Instance()->RewardUiUpdated.Raise(RewardLocation::Shop, from);
            SpinnerCanvasScript::Instance()->HideSpinner();
            if (self)
                self->Init();
            AnalyticsInterface::LogEvent("CardStackManualRefresh");
        },
        [self, resetBefore, stacksBefore, refreshesBefore](const QString&, QQuickItem*) {
            const auto data = UserStateUtil::Data();
            // All three values go back together, since Init reads the date, the stacks and the
            // count as one state. It runs after them, so that the section shows the restored
            // stacks.
            data->CardStackResetDate = resetBefore;
            data->CardStacks = stacksBefore;
            data->CardStacksManualRefreshAmount = refreshesBefore;
            UserStateUtil::WriteToDiskAndServer(data);
            SpinnerCanvasScript::Instance()->HideSpinner();
            if (self)
                self->Init();
            PopupManager::Instance()->ShowGenericPopup(Translate("unexpected_error"), true);
        },
        cost, true, "CardStackManualRefresh", linkID, _refreshBtn, std::nullopt);
}

// One stack.

void ShopItemCardStack::MarkBought(MvPrivateUserStateData& data, const QString& cardID)
{
    // Changes the stack in the record, not an item's copy of it. The first stack with this card ID
    // is marked, and an unknown ID changes nothing.
    for (CardStackData& stack : data.CardStacks)
        if (stack.CardID == cardID) {
            stack.Purchased = true;
            return;
        }
}

// Fills the item from its own copy of the stack. If the card or its tile can't be found, the
// preview and cards are left uninitialized, while the price, amount and purchase state are still
// set. A stack of 3 shows the front card and two behind it, provided the template has that many.
void ShopItemCardStack::Initialize(const CardStackData& stackData, ShopCardStackController* controller)
{
    _stackData = stackData;
    _controller = controller;
    const auto data = UserStateUtil::Data();
    if (!_stackData.Purchased && RewardUtil::GetShardAmount(_stackData.CardID, *data) < 0) {
        // A card the player's record does not list cannot be bought: it shows as bought.
        MarkBought(*data, _stackData.CardID);
        UserStateUtil::WriteToDiskAndServer(data);
        _stackData.Purchased = true;
    }

    _costText->setProperty("text", QString::number(_stackData.PurchaseCost));
    if (_stackData.PurchaseCurrency == CurrencyId::CustomCurrency1 || _stackData.PurchaseCurrency == CurrencyId::Gem)
        _currencyIconImage->setProperty("name",
                                        CardPackPurchase::IconOf(_stackData.PurchaseCurrency, _gemSprite, _dustSprite));

    const auto shard = RewardUtil::GetShard(_stackData.CardID);
    const auto tile = shard ? RewardUtil::GetUnlockableFromShard(shard->ConsumableID()) : nullptr;
    if (tile)
        if (auto* preview = dynamic_cast<RewardTileItem*>(_relatedTile.data()))
            preview->Initialize(*tile->GetContainer(), nullptr, true);
    if (tile && shard)
        for (QQuickItem* each : QList<QQuickItem*>{_tileCard.data()} + _backgroundCards)
            if (auto* card = qobject_cast<TileCardController*>(each))
                card->Initialize(*tile->GetContainer(), shard);
    // Behind the front card, one card for each further card of the stack, as many as the template draws.
    for (qsizetype i = 0; i < _backgroundCards.size(); ++i)
        _backgroundCards[i]->setVisible(i < _stackData.AmountOfCards - 1);
    // Comes after the cards are initialized, so that the front card already knows its tile when it
    // moves to the current progress.
    TweenToCurrentProgress();

    _cardStackAmount->setProperty(
        "text", TileTexts::CardsOf(shard ? shard->TranslatedDisplayName() : QString(), _stackData.AmountOfCards));
    SetPurchased(_stackData.Purchased);
}

void ShopItemCardStack::SetPurchased(bool purchased)
{
    _buyBtn->setVisible(!purchased);
    _purchasedTick->setVisible(purchased);
}

// Only a front card of the simple 2D kind is animated; the design progress text is refreshed for
// any kind.
void ShopItemCardStack::TweenToCurrentProgress()
{
    if (auto* card = qobject_cast<TileCardController2D_Simple*>(_tileCard.data()))
        card->TweenToCurrentProgress();
    ShowDesignProgress();
}

void ShopItemCardStack::ShowDesignProgress()
{
    const auto tile = RewardUtil::GetUnlockableFromShard(_stackData.CardID);
    _designProgress->setProperty("text", tile ? TileTexts::DesignProgress(*tile, *UserStateUtil::Data()) : QString());
}

// Checks the purchase state, the connection and the balance before anything is recorded or spent.
// From then on _buying blocks further taps until one of the two callbacks clears it.
void ShopItemCardStack::PurchaseCardStack()
{
    if (_buying || _stackData.Purchased)
        return;
    if (!Global::ConnectionManager::HasConnectionElsePopup())
        return;
    // Gems are paid from the diamond wallet and any other currency from the dust wallet. The same
    // flag picks the popup texts and the product, which keeps all three in step.
    const bool gems = _stackData.PurchaseCurrency == CurrencyId::Gem;
    MoneyManager* money = MoneyManager::Instance();
    const auto wallet = gems ? money->DiamondWalletData() : money->DustWalletData();
    if (wallet->GetAmount() < _stackData.PurchaseCost) {
        PopupManager::Instance()->ShowGenericPopup(
            Translate(gems ? "popup_insufficient_gems_desc" : "popup_insufficient_coins_desc"),
            Translate(gems ? "popup_insufficient_gems_title" : "popup_insufficient_coins_title"), true);
        return;
    }
    // One spend at a time: a second tap while the first is answered would pay twice for one stack.
    _buying = true;
    SpinnerCanvasScript::Instance()->ShowSpinner();
    const QString linkID = AnalyticsInterface::GetNewLinkID();
    QPointer<ShopItemCardStack> self(this);
    // The success callback works from this copy, because the item and its _stackData may be gone
    // by the time the answer comes.
    const CardStackData stack = _stackData;
    // The cards are the player's from the spend: a game stopped before its answer reveals them at the next visit
    // home, as a chest of the cards bought.
    const QString owed = OwedBoxes::Keep(nullptr, {{Global::EventCurrencies::Shard, stack.AmountOfCards, stack.CardID}},
                                         "CardStackPurchase", linkID, true, false, true);
    money->PurchaseProduct(
        true, money->FindProduct(gems ? "spend_one_gem" : "spend_one_dust"),
        [self, stack, linkID, owed](const QString&, QQuickItem* from) {
            RewardManager* rewards = RewardManager::Instance();
            rewards->RewardUiUpdated.Raise(RewardLocation::Shop, from);
            SpinnerCanvasScript::Instance()->HideSpinner();
            const auto data = UserStateUtil::Data();
            // Marked even if the item no longer exists, so that a later rebuild from the record
            // shows the stack as bought.
            MarkBought(*data, stack.CardID);
            QList<Global::EventReward> granted{{Global::EventCurrencies::Shard, stack.AmountOfCards, stack.CardID}};
            // Worked out before the cards are awarded, because the result depends on the player's
            // record as it stands. Dust joins the same grant only when the amount is above zero.
            if (const auto dust = RewardUtil::GetDustRewardForShardReward(granted.first(), *data);
                dust && dust->Amount > 0)
                granted.append(*dust);
            // The owed entry is settled because the cards are granted directly on the next line;
            // left open, it would hand them out again later.
            OwedBoxes::Paid(owed);
            rewards->AwardVariousDirect(granted, "CardStackPurchase", linkID, data, true);
            if (self) {
                if (self->_controller)
                    self->_controller->RegenerateStackObjects();
                // The item holds its own copy of the stack, so it is marked here as well as in the
                // record. This keeps the check at the top of PurchaseCardStack closed once _buying
                // is cleared.
                self->_stackData.Purchased = true;
                self->_buying = false;
                self->SetPurchased(true);
            }
            if (const auto shard = RewardUtil::GetShard(stack.CardID))
                AnalyticsInterface::OnCardStackPurchased(*shard, stack.AmountOfCards, stack.PurchaseCurrency,
                                                         stack.PurchaseCost, "CardStackPurchase", linkID);
        },
        [self, owed](const QString&, QQuickItem*) {
            // Nothing was bought, so the owed entry must go as well, or the cards would be
            // revealed without payment. Clearing _buying lets the player try again.
            OwedBoxes::Paid(owed);
            if (self)
                self->_buying = false;
            SpinnerCanvasScript::Instance()->HideSpinner();
            PopupManager::Instance()->ShowGenericPopup(Translate("unexpected_error"), true);
        },
        _stackData.PurchaseCost, true, "CardStackPurchase", linkID, _buyBtn, std::nullopt);
}

} // namespace Economy
