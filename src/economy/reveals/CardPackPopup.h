#pragma once

#include "economy/rewards/LootBox.h"
#include "economy/widgets/CurrencyItem.h"
#include "game/modes/rewards/EventReward.h"
#include "shell/popups/PopUp.h"

#include <QQmlComponent>
#include <QStack>

class MvPrivateUserStateData;
struct ShardRarityThresholdSettings;

namespace Economy {

class ProgressionRewardUnlockable;
class ProgressionRewardUnlockableContainer;
class RewardTileItem;
class TileCardController2D;
class TileCardController2D_Simple;
class TileCardController3D;

/// Opens one card pack: rolls it when nobody did, grants everything once, then deals the cards as four face-up
/// stacks and flies them into the tile's cards, the cards the tile no longer needs into the dust wallet.
class CardPackPopup : public PopUp {
    Q_OBJECT
    Q_PROPERTY(RewardTileItem* currentTile MEMBER _currentTile REQUIRED)
    /// The tile's cards, as many as a tile has, and the four stacks, found below these two.
    Q_PROPERTY(QQuickItem* currentTileCards2D MEMBER _currentTileCards2DRoot REQUIRED)
    Q_PROPERTY(QQuickItem* rewardTileCards3D MEMBER _rewardTileCards3DRoot REQUIRED)
    Q_PROPERTY(QQuickItem* cardPackLogoRenderer MEMBER _cardPackLogoRenderer REQUIRED)
    Q_PROPERTY(QQuickItem* cardPackRenderer MEMBER _cardPackRenderer REQUIRED)
    Q_PROPERTY(QQuickItem* openButton MEMBER _openButton REQUIRED)
    Q_PROPERTY(QQuickItem* tileCardTweenRoot MEMBER _tileCardTweenRoot REQUIRED)
    Q_PROPERTY(QQuickItem* dustWalletIconTransform MEMBER _dustWalletIconTransform REQUIRED)
    /// The dust wallet's counter, which counts the pack's dust up.
    Q_PROPERTY(CurrencyItem* currencyItem MEMBER _currencyItem REQUIRED)
    Q_PROPERTY(QQuickItem* skipButtonAnimRoot MEMBER _skipButtonAnimRoot REQUIRED)
    Q_PROPERTY(QQmlComponent* tileCard2DSimplePrefab MEMBER _tileCard2DSimplePrefab REQUIRED)
    /// The design with the player's cards of it, as the tiles tab says it, counting up as the cards land.
    Q_PROPERTY(QQuickItem* designProgress MEMBER _designProgress REQUIRED)
    /// The pack's appear clip, played by its name when the popup shows without opening by itself.
    Q_PROPERTY(QString cardPackAnimAppearClip MEMBER _cardPackAnimAppearClip)
    Q_PROPERTY(double afterOpenPackWaitTime MEMBER _afterOpenPackWaitTime)
    Q_PROPERTY(double afterFadeInRelevantCardTime MEMBER _afterFadeInRelevantCardTime)
    Q_PROPERTY(double targetCardFlyTime MEMBER _targetCardFlyTime)
    Q_PROPERTY(double maxCardFlyTime MEMBER _maxCardFlyTime)
    Q_PROPERTY(double minCardFlyTime MEMBER _minCardFlyTime)
    Q_PROPERTY(double waitBetweenEachCardTime MEMBER _waitBetweenEachCardTime)
    Q_PROPERTY(double fadeOutCardDelayTime MEMBER _fadeOutCardDelayTime)
    Q_PROPERTY(double activate2DCardTime MEMBER _activate2DCardTime)
    Q_PROPERTY(double duplicateCardFlyTime MEMBER _duplicateCardFlyTime)
    Q_PROPERTY(double duplicateWaitBetweenEachCardTime MEMBER _duplicateWaitBetweenEachCardTime)
    Q_PROPERTY(double noDuplicateAwardingTime MEMBER _noDuplicateAwardingTime)
    Q_PROPERTY(double afterShowingDustWalletTime MEMBER _afterShowingDustWalletTime)
    Q_PROPERTY(double afterDuplicateAwardingTime MEMBER _afterDuplicateAwardingTime)

public:
    using Rewards = QList<Global::EventReward>;

    static inline const QString TriggerAppear = "TriggerAppear";
    static inline const QString TriggerOpen = "TriggerOpen";
    static inline const QString TriggerDustWallet = "TriggerDustWallet";
    static inline const QString TriggerIdle = "TriggerIdle";
    static constexpr int StackCount = 4;

    void Initialize(std::shared_ptr<LootboxAndThemedSet> lootboxAndSet, const Rewards& rewards,
                    const QString& fromLocation, const QString& linkID, bool autoOpen);
    Q_INVOKABLE void OpenLootBox();
    Q_INVOKABLE void SkipSequence() { DismissPopup(); }
    Q_INVOKABLE void DismissPopup();
    Q_INVOKABLE void ReadyForHints();
    void EscapeClicked() override;

    /// Splits the card rewards into stacks until there are four (or a pass splits nothing), then puts the card
    /// rewards in the order of the tile's cards behind the others.
    static void SplitIntoStacks(Rewards& rewards, const ProgressionRewardUnlockable* tile);

    bool RewardsClaimed() const { return _rewardsClaimed; }
    bool StartedSequence() const { return _startedSequence; }
    bool FinishedSequence() const { return _finishedSequence; }
    const Rewards& StoredRewards() const { return _storedRewards; }
    int DustReward() const { return _dustReward; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// Rolls when nothing was handed over, sums the dust, finds the tile and lays out the stacks.
    void PrepareRewards(MvPrivateUserStateData& data);
    /// Prepares and grants, once.
    void ClaimRewards();
    void GrantPrepared(const std::shared_ptr<MvPrivateUserStateData>& data);
    void InitRewardsAndUI();
    Routine LootBoxSequence();
    /// The dust wallet counts up to what the pack brings, as the duplicates fly into it.
    void CountDustUp(int waiting);
    void SetTrigger(const QString& trigger);
    TileCardController2D_Simple* MakeFlyingCard(TileCardController3D* stack);
    /// The design's cards as its shard cards show them now.
    void ShowDesignProgress();

    QPointer<RewardTileItem> _currentTile;
    QPointer<QQuickItem> _currentTileCards2DRoot;
    QPointer<QQuickItem> _rewardTileCards3DRoot;
    QList<QPointer<TileCardController2D>> _currentTileCards2D;
    QList<QPointer<TileCardController3D>> _rewardTileCards3D;
    QPointer<QQuickItem> _cardPackLogoRenderer;
    QPointer<QQuickItem> _cardPackRenderer;
    QPointer<QQuickItem> _openButton;
    QPointer<QQuickItem> _tileCardTweenRoot;
    QPointer<QQuickItem> _dustWalletIconTransform;
    QPointer<CurrencyItem> _currencyItem;
    QPointer<QQuickItem> _skipButtonAnimRoot;
    QPointer<QQmlComponent> _tileCard2DSimplePrefab;
    QPointer<QQuickItem> _designProgress;
    QString _cardPackAnimAppearClip = "Appear";

    double _afterOpenPackWaitTime = 6.5;
    double _afterFadeInRelevantCardTime = 0.25;
    double _targetCardFlyTime = 2.25;
    double _maxCardFlyTime = 0.28;
    double _minCardFlyTime = 0.28;
    double _waitBetweenEachCardTime = 0.5;
    double _fadeOutCardDelayTime = 0.4;
    double _activate2DCardTime = 0.1;
    double _duplicateCardFlyTime = 0.25;
    double _duplicateWaitBetweenEachCardTime = 0.1;
    double _noDuplicateAwardingTime = 1.0;
    double _afterShowingDustWalletTime = 0.5;
    double _afterDuplicateAwardingTime = 1.5;

    bool _rewardsClaimed = false;
    bool _autoOpen = false;
    bool _initialized = false;
    bool _startedSequence = false;
    bool _setIdle = false;
    // How far the reveal has come, so that one hidden for a while (another popup in front) goes on from there.
    bool _packOpened = false;
    int _stacksDone = 0;
    bool _dustStarted = false;
    bool _finishedSequence = false;
    QList<QPointer<TileCardController2D_Simple>> _waitingCards;
    int _currentDustAmount = 0;
    int _dustReward = 0;
    QString _fromLocation;
    QString _linkID;
    /// The pack's entry among the owed boxes, until it is granted.
    QString _owedKey;
    std::shared_ptr<LootboxAndThemedSet> _lootboxAndSet;
    Rewards _storedRewards;
    Rewards _cardRewardsForAnalytics;
    std::shared_ptr<ProgressionRewardUnlockable> _tile;
    std::shared_ptr<ProgressionRewardUnlockableContainer> _tileContainer;
    std::shared_ptr<ShardRarityThresholdSettings> _thresholds;
    QList<std::pair<QPointer<TileCardController3D>, QStack<QPointer<TileCardController2D_Simple>>>>
        _duplicateCardStructure;
};

} // namespace Economy
