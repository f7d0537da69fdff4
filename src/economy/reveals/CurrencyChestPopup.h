#pragma once

#include "economy/rewards/LootBox.h"
#include "game/modes/rewards/EventReward.h"
#include "shell/popups/PopUp.h"

#include <QQmlComponent>

#include "foundation/ui/widgets/MultiTextTitle.h"

namespace Economy {

class LootboxPopupItem;
class LootboxRewardItem;

/// Opens a chest of currencies and items: grants it once, then lets the rewards rise from the chest one by one and
/// settle in a tray.
class CurrencyChestPopup : public PopUp {
    Q_OBJECT
    Q_PROPERTY(QQmlComponent* lootboxRewardItemPrefab MEMBER _lootboxRewardItemPrefab REQUIRED)
    Q_PROPERTY(QQuickItem* spawnParentTransform MEMBER _spawnParentTransform REQUIRED)
    Q_PROPERTY(MultiTextTitle* popUpTitle MEMBER _popUpTitle REQUIRED)
    /// The tray positions are its children, in order.
    Q_PROPERTY(QQuickItem* itemPositions MEMBER _itemPositionsRoot REQUIRED)
    Q_PROPERTY(QQuickItem* boxRootTransform MEMBER _boxRootTransform REQUIRED)
    /// The chest model; it takes the box's picture in `picture`.
    Q_PROPERTY(QQmlComponent* lootboxPopupPrefab MEMBER _lootboxPopupPrefab REQUIRED)
    /// The shine's sound as the chest opens.
    Q_PROPERTY(QString lootOpenShineAudio MEMBER _lootOpenShineAudio)

public:
    using Rewards = QList<Global::EventReward>;

    void Initialize(const Rewards& rewards, std::shared_ptr<LootboxAndThemedSet> lootboxAndSet,
                    const QString& fromLocation, const QString& linkID, bool autoOpen, bool storeMatchRewards);
    Q_INVOKABLE void OpenLootBox();
    Q_INVOKABLE void SkipToEnd();
    Q_INVOKABLE void ClaimRewards();
    void EscapeClicked() override;

    const Rewards& StoredRewards() const { return _storedRewards; }
    const QList<QPointer<LootboxRewardItem>>& RewardObjects() const { return _rewardObjects; }
    bool RewardsClaimed() const { return _rewardsClaimed; }
    bool Opened() const { return _opened; }
    bool FinishedSequence() const { return _finishedSequence; }

protected:
    void OnEnable() override;
    /// Makes the next reward's item while the chest comes in.
    void OnUpdate() override;
    void OnDestroy() override;

private:
    QString BoxID() const;
    /// Grants once: everything, or for the daily chest's payout the first gems now and the rest with the match.
    void Grant();
    Routine LootBoxSequence();
    /// The items of the first `count` rewards that have a place in the tray, made if need be; they stay hidden until
    /// they rise from the chest.
    void MakeRewardItems(qsizetype count);
    QPointF TrayPosition(int i) const;

    QPointer<QQmlComponent> _lootboxRewardItemPrefab;
    QPointer<QQuickItem> _spawnParentTransform;
    QPointer<MultiTextTitle> _popUpTitle;
    QPointer<QQuickItem> _itemPositionsRoot;
    QList<QPointer<QQuickItem>> _itemPositions;
    QPointer<QQuickItem> _boxRootTransform;
    QPointer<QQmlComponent> _lootboxPopupPrefab;
    QString _lootOpenShineAudio = "LootBoxOpening";
    Rewards _storedRewards;
    QList<QPointer<LootboxRewardItem>> _rewardObjects;
    bool _rewardsClaimed = false;
    bool _finishedSequence = false;
    bool _skippedToEnd = false;
    bool _opened = false;
    bool _initialized = false;
    bool _startedSequence = false;
    /// The prizes that have reached the tray.
    int _revealed = 0;
    bool _autoOpen = false;
    bool _storeMatchRewards = false;
    QString _fromLocation;
    QString _linkID;
    /// The box's entry among the owed boxes, until it is paid.
    QString _owedKey;
    std::shared_ptr<LootboxAndThemedSet> _lootboxAndSet;
    QPointer<LootboxPopupItem> _lootboxPopupItem;
};

} // namespace Economy
