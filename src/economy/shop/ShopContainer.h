#pragma once

#include "economy/shop/ShopItemScript.h"
#include "economy/widgets/MadeAhead.h"
#include "engine/core/Event.h"
#include "shell/home/views/View.h"
#include "shell/popups/PopUp.h"

#include <QQmlComponent>

struct ProductData;

namespace Economy {

class AdFreeBanner;
class SaleBanner;

/// The shop: the store's gem packs, the starter and ad-free banners, the card stacks and the card-pack and daily-deal
/// sections. One class serves the home tab, the popup of kind Shop and an overlay that closes itself.
class ShopContainer : public View {
    Q_OBJECT
    Q_PROPERTY(bool isPopup MEMBER _isPopup)
    Q_PROPERTY(bool isIndependent MEMBER _isIndependent)
    Q_PROPERTY(bool disableInsteadOfDestroy MEMBER _disableInsteadOfDestroy)
    Q_PROPERTY(bool showStarterPack MEMBER _showStarterPack)
    Q_PROPERTY(bool showAdFreePack MEMBER _showAdFreePack)
    Q_PROPERTY(QQuickItem* gemContainer MEMBER _gemContainer REQUIRED)
    Q_PROPERTY(QQmlComponent* shopItemPrefab MEMBER _shopItemPrefab REQUIRED)
    Q_PROPERTY(QQuickItem* closeButton MEMBER _closeButton)
    Q_PROPERTY(Economy::SaleBanner* starterPackBanner MEMBER _starterPackBanner)
    Q_PROPERTY(QQuickItem* starterPackHolder MEMBER _starterPackHolder REQUIRED)
    Q_PROPERTY(QQuickItem* cardPacksGO MEMBER _cardPacksGO REQUIRED)
    Q_PROPERTY(QQuickItem* dailyDealsGO MEMBER _dailyDealsGO REQUIRED)
    Q_PROPERTY(Economy::AdFreeBanner* adFreeBanner MEMBER _adFreeBanner REQUIRED)
    Q_PROPERTY(QQuickItem* adFreeHolder MEMBER _adFreeHolder REQUIRED)
    Q_PROPERTY(QStringList gemPackSprites MEMBER _gemPackSprites REQUIRED)
    Q_PROPERTY(QQuickItem* availabilityBanner MEMBER _availabilityBanner REQUIRED)
    Q_PROPERTY(QQuickItem* starterPurchasedSpacer MEMBER _starterPurchasedSpacer REQUIRED)
    /// Gem packs that the template made hidden, each with the picture of its place; they serve before any is made.
    Q_PROPERTY(Economy::RowsAhead* gemPacksMadeAhead READ GemPacksMadeAheadRows WRITE SetGemPacksMadeAhead)

public:
    void GetAllProducts();
    /// After any purchase made in this shop.
    void BoughtItem(QQuickItem* purchasedFromTransform);
    /// The close path: ShopClosed, then the shop-close offer and the dismissal, or the overlay's own close.
    Q_INVOKABLE void ClosePopup();
    void CheckShowAd();
    void OnStarterPurchased(QQuickItem* transform);
    void OnAdFreePurchased(bool showPopup);
    /// The back key of the popup and overlay forms.
    void EscapeClicked();

    QList<QQuickItem*> GemPacksMadeAhead() const { return _gemPacksAhead.Items(); }
    RowsAhead* GemPacksMadeAheadRows() const { return _gemPacksAhead.Rows(); }
    void SetGemPacksMadeAhead(RowsAhead* rows) { _gemPacksAhead.SetRows(rows); }
    bool IsPopup() const { return _isPopup; }
    bool BoughtSomething() const { return _boughtSomething; }
    /// The gem packs listed, in display order, with the picture each was given.
    const QList<std::pair<QString, QString>>& ListedPacks() const { return _listedPacks; }

    /// The store's gem packs of the backend products: those with a wallet deposit, priced in the store's currency
    /// and not the starter pack, by deposited amount, smallest first (equal amounts keep the backend order).
    static QList<ProductData> GemPacksOf(const QList<ProductData>& products);

    Event<> ShopClosed;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    bool WantsBackKey() const override;
    void OnBackKey() override;

private:
    void OnStoreInitialized();
    void SetUpStarterPack();
    void SetUpAdFreePack();
    void ShowSections(bool show);
    /// This shop is the popup that the popup manager shows now.
    bool IsCurrentPopup() const;

    bool _isPopup = false;
    bool _isIndependent = false;
    bool _disableInsteadOfDestroy = false;
    bool _showStarterPack = true;
    bool _showAdFreePack = true;
    QPointer<QQuickItem> _gemContainer;
    QPointer<QQmlComponent> _shopItemPrefab;
    QPointer<QQuickItem> _closeButton;
    QPointer<SaleBanner> _starterPackBanner;
    QPointer<QQuickItem> _starterPackHolder;
    QPointer<QQuickItem> _cardPacksGO;
    QPointer<QQuickItem> _dailyDealsGO;
    QPointer<AdFreeBanner> _adFreeBanner;
    QPointer<QQuickItem> _adFreeHolder;
    QStringList _gemPackSprites;
    QPointer<QQuickItem> _availabilityBanner;
    QPointer<QQuickItem> _starterPurchasedSpacer;
    bool _boughtSomething = false;
    QList<std::pair<QString, QString>> _listedPacks;
    MadeAhead<ShopItemScript> _gemPacksAhead;
    Subscription _initialized = Subscription::None;
    Subscription _starterBought = Subscription::None;
    Subscription _starterShown = Subscription::None;
    Subscription _adFreeBought = Subscription::None;
};

/// The root of the shop's popup template: it hands the back key to its shop.
class ShopPopup : public PopUp {
    Q_OBJECT
    Q_PROPERTY(Economy::ShopContainer* shop MEMBER _shop REQUIRED)

public:
    ShopContainer* Shop() const { return _shop; }
    void EscapeClicked() override;

private:
    QPointer<ShopContainer> _shop;
};

} // namespace Economy
