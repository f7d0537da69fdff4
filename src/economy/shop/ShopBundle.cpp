/*
 * Shows the shop's card pack offers and sells them, from the row of tiles to the information
 * popup. The row controller reads the offers from the backend settings, at once or when they
 * arrive, sorts them and gives one to each tile. A tile resolves its offer to a loot box and
 * themed set, and can pass both on to the popup. Tile and popup buy through the same
 * CardPackPurchase::Buy, which checks connection, currency, wallet and box in that order before it
 * spends, and rolls the box when the purchase succeeds.
 */
#include "economy/shop/ShopBundle.h"

#include "analytics/AnalyticsInterface.h"
#include "backend/CommonMethods.h"
#include "backend/Corvane.h"
#include "economy/money/MoneyManager.h"
#include "economy/rewards/LootBox.h"
#include "economy/rewards/RewardManager.h"
#include "economy/rewards/RewardUtil.h"
#include "economy/rewards/ThemedUnlockableSet.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/Texts.h"
#include "engine/scene/QmlType.h"
#include "foundation/ui/widgets/SpinnerCanvasScript.h"
#include "game/modes/EventRuntime.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/connection/ConnectionManager.h"
#include "shell/popups/PopupManager.h"

#include <QColor>

#include <algorithm>

QML_TYPE(Economy::ShopBundle, "ShopBundle")
QML_TYPE(Economy::ShopBundleController, "ShopBundleController")
QML_TYPE(Economy::CardPackShopPopup, "CardPackShopPopupScript")
QML_TYPE(Economy::ShopItemCardPack, "ShopItemCardPack")

using CurrencyId = CorvaneConfig::CurrencyId;
using Global::EventCurrencies;

namespace Economy {

namespace CardPackPurchase {

// A product exists for gems and for CustomCurrency1 only; Buy has turned every other currency away
// before it asks.
QString SpendProductOf(CurrencyId currency)
{
    if (currency == CurrencyId::Gem)
        return "spend_one_gem";
    if (currency == CurrencyId::CustomCurrency1)
        return "spend_one_dust";
    return {};
}

// An empty result means the currency has no picture, and callers then keep the icon already shown.
QString IconOf(CurrencyId currency, const QString& gem, const QString& dust, const QString& ticket)
{
    if (currency == CurrencyId::Gem)
        return gem;
    if (currency == CurrencyId::CustomCurrency1)
        return dust;
    if (currency == CurrencyId::Coin)
        return ticket;
    return {};
}

// The outcome tells how far the call got, not whether the purchase succeeded: Started is returned
// while the answer is still pending. The done callback runs after success or failure of a started
// purchase, and not at all for the other outcomes, so a caller has to handle those itself.
Outcome Buy(const ShopItem& item, const std::shared_ptr<LootboxAndThemedSet>& box, const QString& fromLocation,
            int rewardLocation, QQuickItem* transform, const std::function<void()>& done)
{
    if (!Global::ConnectionManager::HasConnectionElsePopup())
        return Outcome::Offline;
    const bool gems = item.PurchaseCurrency == CurrencyId::Gem;
    const bool dust = item.PurchaseCurrency == CurrencyId::CustomCurrency1;
    MoneyManager* money = MoneyManager::Instance();
    if (gems || dust) {
        const auto wallet = gems ? money->DiamondWalletData() : money->DustWalletData();
        // A balance equal to the cost is enough: with a cost of 100, a wallet of 100 passes and
        // one of 99 gets the popup.
        if (wallet->GetAmount() < item.Cost) {
            PopupManager::Instance()->ShowGenericPopup(
                Translate(gems ? "popup_insufficient_gems_desc" : "popup_insufficient_coins_desc"),
                Translate(gems ? "popup_insufficient_gems_title" : "popup_insufficient_coins_title"), true);
            return Outcome::ShortWallet;
        }
    } else {
        // Offers in other currencies are shown but cannot be bought.
        PopupManager::Instance()->DismissPopup();
        return Outcome::NotForSale;
    }
    // Checked before any money is spent, since the success handler dereferences the box to award
    // it.
    if (!box || !box->LootBox) {
        Log::Warning("[ShopBundle] The offer {0} names no box of the catalogue", item.SaleItem.ItemId);
        return Outcome::NotForSale;
    }
    // Shown after the last early return; both handlers below hide it again, so a new exit between
    // here and the purchase must hide it too.
    SpinnerCanvasScript::Instance()->ShowSpinner();
    // One id ties the spending, the awarded box and the analytics event together.
    const QString linkID = AnalyticsInterface::GetNewLinkID();
    // A copy, because the handlers can run after the caller's item is gone.
    const ShopItem bought = item;
    // The product stands for the currency alone and the price travels separately as item.Cost, so
    // one product serves offers of every price.
    money->PurchaseProduct(
        true, money->FindProduct(SpendProductOf(item.PurchaseCurrency)),
        [bought, box, fromLocation, rewardLocation, linkID, done](const QString&, QQuickItem* from) {
            RewardManager* rewards = RewardManager::Instance();
            rewards->RewardUiUpdated.Raise(RewardLocation(rewardLocation), from);
            SpinnerCanvasScript::Instance()->HideSpinner();
            rewards->AwardRollLootBox(box, fromLocation, linkID, false, true);
            AnalyticsInterface::OnCardPackPurchased(*box, bought.PurchaseCurrency, bought.Cost, fromLocation, linkID);
            if (done)
                done();
        },
        [done](const QString&, QQuickItem*) {
            SpinnerCanvasScript::Instance()->HideSpinner();
            PopupManager::Instance()->ShowGenericPopup(Translate("unexpected_error"), true);
            if (done)
                done();
        },
        item.Cost, true, fromLocation, linkID, transform, std::nullopt);
    return Outcome::Started;
}

// The picture follows the currency that is sold, not the loot box; anything but the three card
// packs gives a null string.
QString PackPictureOf(EventCurrencies sold)
{
    switch (sold) {
    case EventCurrencies::CardPackCommon:
        return "cards/common";
    case EventCurrencies::CardPackRare:
        return "cards/rare";
    case EventCurrencies::CardPackEpic:
        return "cards/epic";
    default:
        return {};
    }
}

// Adds up amounts, not entries: a box with 4 of Shard, 1 of ShardRare and 2 of some other currency
// counts 5. A missing box counts 0.
int ShardCount(const LootboxAndThemedSet& box)
{
    int count = 0;
    if (box.LootBox)
        for (const LootBoxReward& entry : box.LootBox->Rewards)
            if (entry.Reward.Currency == EventCurrencies::Shard ||
                entry.Reward.Currency == EventCurrencies::ShardCommon ||
                entry.Reward.Currency == EventCurrencies::ShardRare ||
                entry.Reward.Currency == EventCurrencies::ShardEpic)
                count += entry.Reward.Amount;
    return count;
}

} // namespace CardPackPurchase

void ShopItemCardPack::OnClick()
{
    Log::Info("ShopItemCardPack. OnClick()");
}

// The offer tile.

void ShopBundle::Init(const ShopItem& shopItem)
{
    _shopItem = shopItem;
    _lootboxAndSet = RewardUtil::GetLootboxAndSetFromEventReward(shopItem.SaleItem);
    if (_shopItem.DynamicSets && _lootboxAndSet) {
        const EventRuntime* runtime = Services::Find<EventRuntime>();
        const auto data = UserStateUtil::Data();
        // The loop does not stop at the first match, so with two running events whose sets are
        // both unfinished the later one wins. If no set qualifies, the one that came with the box
        // stays.
        for (const auto& [eventId, set] : RewardUtil::GetCurrentEventsForThemedSets(
                 runtime ? runtime->AllEvents() : decltype(runtime->AllEvents()){}))
            if (!eventId.isEmpty() && !RewardUtil::IsThemedSetCompleted(set, *data))
                _lootboxAndSet->ThemedSet = set;
    }
    // Each activation of the row initialises the tile again; its subscriptions are made once.
    if (!_initialized)
        Texts::OnLanguageChanged().Subscribe(this, &ShopBundle::ConfigureText);
    _initialized = true;
    ConfigureDisplay();
    ConfigureText();
    ConfigurePrice();
}

// Clearing the flag together with the subscription lets the next Init subscribe again; clearing
// just one would lose language changes or subscribe twice.
void ShopBundle::OnDisable()
{
    Texts::OnLanguageChanged().Unsubscribe(this);
    _initialized = false;
}

// An offer without a box counts as no card pack, so the plain bundle holder is shown with the
// image it already had.
void ShopBundle::ConfigureDisplay()
{
    const bool cardPack = _lootboxAndSet && _lootboxAndSet->LootBox && _lootboxAndSet->LootBox->IsCardPackType();
    if (!cardPack && _lootboxAndSet && _lootboxAndSet->LootBox)
        _bundleImage->setProperty("name", _lootboxAndSet->LootBox->LootBoxImage);
    _bundleHolder->setVisible(!cardPack);
    _cardPackHolder->setVisible(cardPack);
    if (cardPack && _animator) {
        _animator->setProperty("phase", _spinStartOffset);
        _animator->PlayClip("CardPack_IdleSpin");
    }
    // The foil material is stored as text and read as a colour name; an empty one leaves the foil
    // untouched.
    if (cardPack && !_lootboxAndSet->LootBox->CardPackFoilMaterial.isEmpty())
        _cardPackHolder->setProperty("foil", QColor(_lootboxAndSet->LootBox->CardPackFoilMaterial));
    if (const QString picture = CardPackPurchase::PackPictureOf(_shopItem.SaleItem.Currency); !picture.isEmpty())
        _cardPackHolder->setProperty("picture", picture);
    // The pack's sticker: its themed set's, else the plain pack.
    _cardPackHolder->setProperty("sticker", _lootboxAndSet && _lootboxAndSet->ThemedSet
                                                ? _lootboxAndSet->ThemedSet->CardPackStickerSprite
                                                : QString());
}

// Runs again on each language change, so it reads the stored offer and translates the name afresh.
void ShopBundle::ConfigureText()
{
    const QString name =
        _lootboxAndSet && _lootboxAndSet->LootBox ? _lootboxAndSet->LootBox->GetTranslatedNameSpaced() : QString();
    _productDescriptionText->setProperty("text", QString::number(_shopItem.SaleItem.Amount) + " " + name);
}

void ShopBundle::ConfigurePrice()
{
    const QString icon = CardPackPurchase::IconOf(_shopItem.PurchaseCurrency, _gemSprite, _dustSprite, _ticketSprite);
    if (!icon.isEmpty())
        _currencyIconImage->setProperty("name", icon);
    _costText->setProperty("text", QString::number(_shopItem.Cost));
}

void ShopBundle::ShowInfoPopup()
{
    PopupManager::Instance()->ShowCardPackShopPopup(_lootboxAndSet, _shopItem);
}

void ShopBundle::PurchaseBundle()
{
    // The tile has nothing to close afterwards, so it passes no done callback and ignores the
    // outcome.
    CardPackPurchase::Buy(_shopItem, _lootboxAndSet, "CardPackShop", int(RewardLocation::Shop), nullptr, {});
}

// The row.

QList<ShopItem> ShopBundleController::Ordered(QList<ShopItem> items)
{
    // std::sort does not keep the order of equal elements, so each offer carries its original
    // position as a tie-breaker. Offers with currency values 3, 5, 3 come out as 5, then the first
    // 3, then the last.
    QList<std::pair<qsizetype, ShopItem>> indexed;
    for (qsizetype i = 0; i < items.size(); ++i)
        indexed.append({i, items[i]});
    std::sort(indexed.begin(), indexed.end(), [](const auto& a, const auto& b) {
        if (a.second.SaleItem.Currency != b.second.SaleItem.Currency)
            return int(a.second.SaleItem.Currency) > int(b.second.SaleItem.Currency);
        return a.first < b.first;
    });
    QList<ShopItem> ordered;
    for (const auto& [index, item] : indexed)
        ordered.append(item);
    return ordered;
}

// Null as long as the backend or its CommonMethods does not exist; callers have to check.
static SettingsPersistedData* ShopSettings()
{
    Corvane* backend = Corvane::Existing();
    CommonMethods* common = backend ? backend->Get<CommonMethods>() : nullptr;
    return common ? &common->SettingsData() : nullptr;
}

// With settings at hand the row is filled straight away. Otherwise it waits for the settings
// update, and with no backend either it does nothing.
void ShopBundleController::OnEnable()
{
    SettingsPersistedData* settings = ShopSettings();
    if (settings && settings->Get() && settings->Get()->HasProperties()) {
        _shopItems.clear();
        _shopItems = settings->GetClientProperty<QList<ShopItem>>("ShopItems", _shopItems);
        Init();
    } else if (Corvane* backend = Corvane::Existing()) {
        if (CommonMethods* common = backend->Get<CommonMethods>())
            _settings = common->OnSettingsUpdated().Subscribe(
                this, [this](const std::shared_ptr<SettingsData>&) { OnSettingsUpdated(); });
    }
}

void ShopBundleController::OnSettingsUpdated()
{
    if (SettingsPersistedData* settings = ShopSettings())
        _shopItems = settings->GetClientProperty<QList<ShopItem>>("ShopItems", QList<ShopItem>());
    // The subscription serves one update only. Without this, each later settings update would fill
    // the tiles again while the row is on screen.
    if (Corvane* backend = Corvane::Existing())
        if (CommonMethods* common = backend->Get<CommonMethods>())
            common->OnSettingsUpdated().Unsubscribe(_settings);
    _settings = Subscription::None;
    Init();
}

void ShopBundleController::Init()
{
    if (!_shopItems.isEmpty())
        _shopItems = Ordered(_shopItems);
    // Stops at the shorter list: with five offers and three tiles the first three offers in sorted
    // order are shown, and with more tiles than offers the rest are not initialised. An entry that
    // is no ShopBundle uses up its offer.
    for (qsizetype i = 0; i < _shopItems.size() && i < _shopBundleItems.size(); ++i)
        if (auto* bundle = dynamic_cast<ShopBundle*>(_shopBundleItems[i]))
            bundle->Init(_shopItems[i]);
}

// The information popup.

void CardPackShopPopup::Init(const std::shared_ptr<LootboxAndThemedSet>& lootBoxAndSet, const ShopItem& shopItem)
{
    // The Configure methods read these two fields, so they are set first.
    _lootboxAndSet = lootBoxAndSet;
    _shopItem = shopItem;
    ConfigureBanner();
    ConfigureDescription();
    ConfigureCost();
}

void CardPackShopPopup::ConfigureBanner()
{
    if (!_lootboxAndSet || !_lootboxAndSet->LootBox)
        return;
    const LootBox& box = *_lootboxAndSet->LootBox;
    // The picture is tried in three steps: the box's own popup banner, then the picture of the
    // pack sold, then the box's general image.
    QString picture = box.CardPackShopPopupBanner;
    if (picture.isEmpty())
        picture = CardPackPurchase::PackPictureOf(_shopItem.SaleItem.Currency);
    _bannerImage->setProperty("name", picture.isEmpty() ? box.LootBoxImage : picture);
    _bannerText->setProperty("text", box.GetTranslatedName().toUpper());
    if (!box.CardPackShopPopupBannerTextColor.isEmpty())
        _bannerText->setProperty("color", QColor(box.CardPackShopPopupBannerTextColor));
    // The pack's sticker: its themed set's, else the plain pack.
    _bannerImage->setProperty("sticker",
                              _lootboxAndSet->ThemedSet ? _lootboxAndSet->ThemedSet->CardPackStickerSprite : QString());
}

void CardPackShopPopup::ConfigureDescription()
{
    if (!_lootboxAndSet)
        return;
    _descriptionText->setProperty(
        "text", Translate("cardpack_shop_popup_description", CardPackPurchase::ShardCount(*_lootboxAndSet)));
    if (const auto& box = _lootboxAndSet->LootBox) {
        // The chances are printed as stored, without scaling: a CommonChance of 70 reads "70%".
        _commonChance->setProperty("text", QString::number(box->ChanceSettings.CommonChance) + "%");
        _rareChance->setProperty("text", QString::number(box->ChanceSettings.RareChance) + "%");
        _epicChance->setProperty("text", QString::number(box->ChanceSettings.EpicChance) + "%");
    }
}

void CardPackShopPopup::ConfigureCost()
{
    _costText->setProperty("text", QString::number(_shopItem.Cost));
    const QString icon = CardPackPurchase::IconOf(_shopItem.PurchaseCurrency, _gemSprite, _dustSprite);
    if (!icon.isEmpty())
        _currencyIconImage->setProperty("name", icon);
}

void CardPackShopPopup::PurchaseClick()
{
    // The store may answer after the popup has been closed. The guarded pointer and the check for
    // the current popup make a late dismiss do nothing, so it cannot close a different popup.
    QPointer<CardPackShopPopup> self(this);
    const auto dismiss = [self] {
        if (self && PopupManager::Instance()->CurrentPopup().popup == self)
            PopupManager::Instance()->DismissPopup();
    };
    // A short wallet never reaches the done callback, so the dismissal is run here. When offline
    // the popup stays open for another try.
    if (CardPackPurchase::Buy(_shopItem, _lootboxAndSet, "CardPackShopPopup", int(RewardLocation::ShopPopup), _buyBtn,
                              dismiss) == CardPackPurchase::Outcome::ShortWallet)
        dismiss();
}

void CardPackShopPopup::DismissPopup()
{
    PopupManager::Instance()->DismissPopup();
}

} // namespace Economy
