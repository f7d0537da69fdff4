#pragma once

#include "economy/shop/ShopItem.h"
#include "engine/scene/Node.h"
#include "shell/popups/PopUp.h"

#include <QQmlComponent>

namespace Economy {

struct LootboxAndThemedSet;

/// What a card-pack offer costs and where it was bought from; shared by the offer tile and its information popup.
namespace CardPackPurchase {
/// The spend product of the price currency: "spend_one_gem" for gems, "spend_one_dust" for dust, else empty.
QString SpendProductOf(CorvaneConfig::CurrencyId currency);
/// The picture of the price currency among the three given; empty for another currency.
QString IconOf(CorvaneConfig::CurrencyId currency, const QString& gem, const QString& dust, const QString& ticket = {});
enum class Outcome { Started, Offline, ShortWallet, NotForSale };
/// Checks the connection and the wallet, then spends and rolls the pack. `done` runs after a success or an error.
Outcome Buy(const ShopItem& item, const std::shared_ptr<LootboxAndThemedSet>& box, const QString& fromLocation,
            int rewardLocation, QQuickItem* transform, const std::function<void()>& done);
/// The picture of a card pack by its kind; empty for other boxes.
QString PackPictureOf(Global::EventCurrencies sold);
/// The number of cards a box holds, by its card entries.
int ShardCount(const LootboxAndThemedSet& box);
} // namespace CardPackPurchase

/// Marks a card-pack tile of a template; its click is only logged.
class ShopItemCardPack : public Node {
    Q_OBJECT

public:
    Q_INVOKABLE void OnClick();
};

/// One offer tile of the card-pack row.
class ShopBundle : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* cardPackHolder MEMBER _cardPackHolder REQUIRED)
    Q_PROPERTY(QQuickItem* bundleImage MEMBER _bundleImage REQUIRED)
    Q_PROPERTY(QQuickItem* bundleHolder MEMBER _bundleHolder REQUIRED)
    Q_PROPERTY(QQuickItem* productDescriptionText MEMBER _productDescriptionText REQUIRED)
    Q_PROPERTY(QQuickItem* infoButton MEMBER _infoButton REQUIRED)
    Q_PROPERTY(QQuickItem* buyBtn MEMBER _buyBtn REQUIRED)
    Q_PROPERTY(QQuickItem* costText MEMBER _costText REQUIRED)
    Q_PROPERTY(QQuickItem* currencyIconImage MEMBER _currencyIconImage REQUIRED)
    /// Plays the pack's idle spin, "CardPack_IdleSpin", from its `phase`; a tile without one keeps its pack still.
    Q_PROPERTY(Node* animator MEMBER _animator)
    Q_PROPERTY(double spinStartOffset MEMBER _spinStartOffset)
    Q_PROPERTY(QString gemSprite MEMBER _gemSprite)
    Q_PROPERTY(QString dustSprite MEMBER _dustSprite)
    Q_PROPERTY(QString ticketSprite MEMBER _ticketSprite)

public:
    void Init(const ShopItem& shopItem);
    Q_INVOKABLE void PurchaseBundle();
    Q_INVOKABLE void ShowInfoPopup();

    const ShopItem& Item() const { return _shopItem; }
    const std::shared_ptr<LootboxAndThemedSet>& LootboxAndSet() const { return _lootboxAndSet; }

protected:
    void OnDisable() override;

private:
    void ConfigureDisplay();
    void ConfigureText();
    void ConfigurePrice();

    QPointer<QQuickItem> _cardPackHolder;
    QPointer<QQuickItem> _bundleImage;
    QPointer<QQuickItem> _bundleHolder;
    QPointer<QQuickItem> _productDescriptionText;
    QPointer<QQuickItem> _infoButton;
    QPointer<QQuickItem> _buyBtn;
    QPointer<QQuickItem> _costText;
    QPointer<QQuickItem> _currencyIconImage;
    QPointer<Node> _animator;
    double _spinStartOffset = 0;
    QString _gemSprite = "💎";
    QString _dustSprite = "✨";
    QString _ticketSprite = "🎫";
    ShopItem _shopItem;
    std::shared_ptr<LootboxAndThemedSet> _lootboxAndSet;
    bool _initialized = false;
};

/// The row of card-pack offers, filled from the server's "ShopItems".
class ShopBundleController : public Node {
    Q_OBJECT
    Q_PROPERTY(QList<QQuickItem*> shopBundles MEMBER _shopBundleItems REQUIRED)

public:
    void Init();
    /// Highest sale currency first (epic, rare and common packs, then loot boxes, then chests); ties keep their order.
    static QList<ShopItem> Ordered(QList<ShopItem> items);
    const QList<ShopItem>& Items() const { return _shopItems; }

protected:
    void OnEnable() override;

private:
    void OnSettingsUpdated();

    QList<QQuickItem*> _shopBundleItems;
    QList<ShopItem> _shopItems;
    Subscription _settings = Subscription::None;
};

/// What a card pack on offer holds, with a second buy button.
class CardPackShopPopup : public PopUp {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* bannerImage MEMBER _bannerImage REQUIRED)
    Q_PROPERTY(QQuickItem* bannerText MEMBER _bannerText REQUIRED)
    Q_PROPERTY(QQuickItem* descriptionText MEMBER _descriptionText REQUIRED)
    Q_PROPERTY(QQuickItem* commonChance MEMBER _commonChance REQUIRED)
    Q_PROPERTY(QQuickItem* rareChance MEMBER _rareChance REQUIRED)
    Q_PROPERTY(QQuickItem* epicChance MEMBER _epicChance REQUIRED)
    Q_PROPERTY(QQuickItem* dismissBtn MEMBER _dismissBtn REQUIRED)
    Q_PROPERTY(QQuickItem* buyBtn MEMBER _buyBtn REQUIRED)
    Q_PROPERTY(QQuickItem* costText MEMBER _costText REQUIRED)
    Q_PROPERTY(QQuickItem* currencyIconImage MEMBER _currencyIconImage REQUIRED)
    Q_PROPERTY(QString gemSprite MEMBER _gemSprite)
    Q_PROPERTY(QString dustSprite MEMBER _dustSprite)

public:
    void Init(const std::shared_ptr<LootboxAndThemedSet>& lootBoxAndSet, const ShopItem& shopItem);
    Q_INVOKABLE void PurchaseClick();
    Q_INVOKABLE void DismissPopup();
    void EscapeClicked() override { DismissPopup(); }

private:
    void ConfigureBanner();
    void ConfigureDescription();
    void ConfigureCost();

    QPointer<QQuickItem> _bannerImage;
    QPointer<QQuickItem> _bannerText;
    QPointer<QQuickItem> _descriptionText;
    QPointer<QQuickItem> _commonChance;
    QPointer<QQuickItem> _rareChance;
    QPointer<QQuickItem> _epicChance;
    QPointer<QQuickItem> _dismissBtn;
    QPointer<QQuickItem> _buyBtn;
    QPointer<QQuickItem> _costText;
    QPointer<QQuickItem> _currencyIconImage;
    QString _gemSprite = "💎";
    QString _dustSprite = "✨";
    std::shared_ptr<LootboxAndThemedSet> _lootboxAndSet;
    ShopItem _shopItem;
};

} // namespace Economy
