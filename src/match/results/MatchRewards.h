/*
 * Declares the node that holds a match's reward icons, the items for a match without rewards, and
 * the gem offer tied to a video. The template supplies the items through properties, some of them
 * required at creation, while C++ hands over the rewards and match facts through Initialize. The
 * offer's amount lives inside _watchAdDoubleReward, so the property, its getter and the reward
 * read one value. Items and icons are held through QPointer, which turns null when its object is
 * destroyed.
 */
#pragma once

#include "engine/scene/Node.h"
#include "game/modes/records/EventTypes.h"
#include "game/modes/rewards/EventReward.h"
#include "game/rules/MatchReport.h"

#include <QMap>
#include <QPointer>

// This type and the icon type below appear here just as pointers, so declarations suffice; code
// that calls their members has to include the full headers.
class QQmlComponent;

namespace Economy {
class IconRewardItem;
}

/// A row of reward icons, or a message that the match brings none, with the offer to add gems for watching a
/// rewarded video.
class MatchRewards : public Node {
    Q_OBJECT
    Q_PROPERTY(QQmlComponent* iconRewardItem MEMBER _iconRewardItem REQUIRED)
    Q_PROPERTY(QQuickItem* rewardSpawn MEMBER _rewardSpawn REQUIRED)
    Q_PROPERTY(QQuickItem* gemOnlySpawn MEMBER _gemOnlySpawn)
    Q_PROPERTY(QQuickItem* rewardsParent MEMBER _rewardsParent REQUIRED)
    Q_PROPERTY(QQuickItem* noRewardsText MEMBER _noRewardsText REQUIRED)
    Q_PROPERTY(QQuickItem* noRewardsObject MEMBER _noRewardsObject REQUIRED)
    Q_PROPERTY(QQuickItem* expParticles MEMBER _expParticles)
    Q_PROPERTY(bool ignoreXpReward MEMBER _ignoreXpReward)
    Q_PROPERTY(float adClaimedAnimWaitTime MEMBER _adClaimedAnimWaitTime)
    /// The amount of gems of the extra reward; the template may change it.
    Q_PROPERTY(int watchAdDoubleRewardAmount READ WatchAdDoubleRewardAmount WRITE SetWatchAdDoubleRewardAmount NOTIFY
                   watchAdDoubleRewardChanged)
    Q_PROPERTY(QQuickItem* levelText MEMBER _levelText)
    Q_PROPERTY(QQuickItem* xpText MEMBER _xpText)
    Q_PROPERTY(QQuickItem* xpRewardText MEMBER _xpRewardText)
    Q_PROPERTY(QQuickItem* xpBar MEMBER _xpBar)
    /// Offered only with a gem reward, while a video can be watched.
    Q_PROPERTY(QQuickItem* watchAdButton MEMBER _watchAdButton)

public:
    explicit MatchRewards(QQuickItem* parent = nullptr);

    void Initialize(const QList<Global::EventReward>& rewards, bool alwaysShowReward, bool playerResigned,
                    OpponentType opponentType, ::MatchType matchType);
    void SetRewardsInactive(bool playerResigned, OpponentType opponentType, ::MatchType matchType);
    Q_INVOKABLE void ActivateExpParticles();
    Q_INVOKABLE void WatchAdButtonPressed();
    void WatchAdCallback();
    void HideGemSpawnAndAdButton();

    QQuickItem* LevelText() const { return _levelText; }
    void SetLevelText(QQuickItem* item) { _levelText = item; }
    QQuickItem* XpText() const { return _xpText; }
    void SetXpText(QQuickItem* item) { _xpText = item; }
    QQuickItem* XpRewardText() const { return _xpRewardText; }
    void SetXpRewardText(QQuickItem* item) { _xpRewardText = item; }
    QQuickItem* XpBar() const { return _xpBar; }
    void SetXpBar(QQuickItem* item) { _xpBar = item; }

    /// The extra reward granted after the video: gems.
    const Global::EventReward& WatchAdDoubleReward() const { return _watchAdDoubleReward; }
    int WatchAdDoubleRewardAmount() const { return _watchAdDoubleReward.Amount; }
    // Changes the amount and leaves the currency alone. The signal goes out even when the amount
    // stays the same, so a handler that sets this property again would loop.
    void SetWatchAdDoubleRewardAmount(int amount)
    {
        _watchAdDoubleReward.Amount = amount;
        emit watchAdDoubleRewardChanged();
    }
    // Returns the map by reference, so it must not be used after this node is gone. A value turns
    // null once its icon is destroyed; test it before use.
    const QMap<Global::EventCurrencies, QPointer<Economy::IconRewardItem>>& CurrencyRewards() const
    {
        return _currencyRewardDict;
    }
    bool ShownAd() const { return _shownAd; }

signals:
    void watchAdDoubleRewardChanged();

private:
    Routine UpdateRewardAfterAd();
    /// The amount of the last gem reward of the list; 0 when there is none.
    int BaseGems() const;

    QPointer<QQmlComponent> _iconRewardItem;
    QPointer<QQuickItem> _rewardSpawn;
    QPointer<QQuickItem> _gemOnlySpawn;
    QPointer<QQuickItem> _rewardsParent;
    QPointer<QQuickItem> _noRewardsText;
    QPointer<QQuickItem> _noRewardsObject;
    QPointer<QQuickItem> _expParticles;
    bool _ignoreXpReward = false;
    float _adClaimedAnimWaitTime = 0.5f;
    // Starts as 10 gems; writing 25 to watchAdDoubleRewardAmount makes it 25 gems, and bindings on
    // the property follow through the signal.
    Global::EventReward _watchAdDoubleReward{Global::EventCurrencies::Gem, 10};
    QPointer<QQuickItem> _levelText;
    QPointer<QQuickItem> _xpText;
    QPointer<QQuickItem> _xpRewardText;
    QPointer<QQuickItem> _xpBar;
    QPointer<QQuickItem> _watchAdButton;

    QList<Global::EventReward> _rewards;
    // A map keeps one icon per currency, so inserting a second gem icon would replace the first
    // here; the list below can hold both.
    QMap<Global::EventCurrencies, QPointer<Economy::IconRewardItem>> _currencyRewardDict;
    QList<QPointer<Economy::IconRewardItem>> _icons;
    bool _shownAd = false;
    double _lastAdPress = -1;
};
