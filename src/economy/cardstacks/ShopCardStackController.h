#pragma once

#include "economy/widgets/MadeAhead.h"
#include "engine/core/DateTime.h"
#include "engine/scene/Node.h"
#include "playerstate/records/CollectionRecords.h"

#include <QQmlComponent>

class MvPrivateUserStateData;

namespace Economy {

class ShopItemCardStack;

/// The shop's card stacks: a few stacks of one tile design's cards, each bought once for gems or dust, replaced at
/// their reset date or early for gems a limited number of times.
class ShopCardStackController : public Node {
    Q_OBJECT
    Q_PROPERTY(QQmlComponent* cardStackItemPrefab MEMBER _cardStackItemPrefab REQUIRED)
    Q_PROPERTY(QQuickItem* refreshTimeText MEMBER _refreshTimeText REQUIRED)
    Q_PROPERTY(QQuickItem* refreshButtonCostText MEMBER _refreshButtonCostText REQUIRED)
    Q_PROPERTY(QQuickItem* layoutTransform MEMBER _layoutTransform REQUIRED)
    Q_PROPERTY(QQuickItem* loadingTile MEMBER _loadingTile REQUIRED)
    Q_PROPERTY(QQuickItem* refreshTimerRoot MEMBER _refreshTimerRoot REQUIRED)
    Q_PROPERTY(QQuickItem* refreshPurchaseButton MEMBER _refreshPurchaseButton REQUIRED)
    Q_PROPERTY(QQuickItem* refreshPurchaseText MEMBER _refreshPurchaseText REQUIRED)
    Q_PROPERTY(QQuickItem* refreshedAlreadyText MEMBER _refreshedAlreadyText REQUIRED)
    Q_PROPERTY(QQuickItem* refreshBtn MEMBER _refreshBtn REQUIRED)
    /// Stacks that the template made hidden, in the layout's order; they serve before any is made.
    Q_PROPERTY(Economy::RowsAhead* cardStacksMadeAhead READ CardStacksMadeAheadRows WRITE SetCardStacksMadeAhead)

public:
    void Init();
    void GenerateStackObjects(const MvPrivateUserStateData& data);
    void RegenerateStackObjects();
    Q_INVOKABLE void Button_PurchaseRefreshPressed();

    const QList<QPointer<ShopItemCardStack>>& CardStacks() const { return _cardStacks; }
    QList<QQuickItem*> CardStacksMadeAhead() const { return _madeAhead.Items(); }
    RowsAhead* CardStacksMadeAheadRows() const { return _madeAhead.Rows(); }
    void SetCardStacksMadeAhead(RowsAhead* rows) { _madeAhead.SetRows(rows); }

    /// The automatic reset after `hoursToRefresh` hours from `now`; cut back to that day's midnight when the hours
    /// are whole days.
    static DateTime NextReset(const DateTime& now, int hoursToRefresh);
    /// The timer's text: the remaining time's hour and minute components.
    static QString RefreshTimeText(const QString& format, TimeSpan remaining);

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void OnLanguageChanged();
    /// Fills the stacks one a frame from the next, so that the frame in which the shop arrives, which has the rest
    /// of the shop to show, fills none of them.
    Routine FillStacks(QList<CardStackData> stacks);

    QPointer<QQmlComponent> _cardStackItemPrefab;
    QPointer<QQuickItem> _refreshTimeText;
    QPointer<QQuickItem> _refreshButtonCostText;
    QPointer<QQuickItem> _layoutTransform;
    QPointer<QQuickItem> _loadingTile;
    QPointer<QQuickItem> _refreshTimerRoot;
    QPointer<QQuickItem> _refreshPurchaseButton;
    QPointer<QQuickItem> _refreshPurchaseText;
    QPointer<QQuickItem> _refreshedAlreadyText;
    QPointer<QQuickItem> _refreshBtn;
    QList<QPointer<ShopItemCardStack>> _cardStacks;
    MadeAhead<ShopItemCardStack> _madeAhead;
    RoutineHandle _filling;
    std::optional<DateTime> _resetDate;
    QString _refreshTimeTranslation;
};

/// One stack on offer: its tile, how many cards, its price, and its purchase.
class ShopItemCardStack : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* tileCard MEMBER _tileCard REQUIRED)
    Q_PROPERTY(QQuickItem* cardStackAmount MEMBER _cardStackAmount REQUIRED)
    Q_PROPERTY(QQuickItem* relatedTile MEMBER _relatedTile REQUIRED)
    Q_PROPERTY(QQuickItem* purchasedTick MEMBER _purchasedTick REQUIRED)
    Q_PROPERTY(QQuickItem* buyBtn MEMBER _buyBtn REQUIRED)
    Q_PROPERTY(QQuickItem* costText MEMBER _costText REQUIRED)
    Q_PROPERTY(QQuickItem* currencyIconImage MEMBER _currencyIconImage REQUIRED)
    /// The design the cards fill, with the player's cards of it, as the tiles tab and the packs say it.
    Q_PROPERTY(QQuickItem* designProgress MEMBER _designProgress REQUIRED)
    Q_PROPERTY(QList<QQuickItem*> backgroundCards MEMBER _backgroundCards)
    Q_PROPERTY(QString gemSprite MEMBER _gemSprite)
    Q_PROPERTY(QString dustSprite MEMBER _dustSprite)

public:
    void Initialize(const CardStackData& stackData, ShopCardStackController* controller);
    void SetPurchased(bool purchased);
    Q_INVOKABLE void PurchaseCardStack();
    void TweenToCurrentProgress();

    const CardStackData& StackData() const { return _stackData; }

private:
    /// Marks the state's first stack of this stack's card as bought.
    static void MarkBought(MvPrivateUserStateData& data, const QString& cardID);
    void ShowDesignProgress();

    QPointer<QQuickItem> _tileCard;
    QPointer<QQuickItem> _cardStackAmount;
    QPointer<QQuickItem> _relatedTile;
    QPointer<QQuickItem> _purchasedTick;
    QPointer<QQuickItem> _buyBtn;
    QPointer<QQuickItem> _costText;
    QPointer<QQuickItem> _currencyIconImage;
    QPointer<QQuickItem> _designProgress;
    QList<QQuickItem*> _backgroundCards;
    QString _gemSprite = "💎";
    QString _dustSprite = "✨";
    QPointer<ShopCardStackController> _controller;
    CardStackData _stackData;
    bool _buying = false;
};

} // namespace Economy
