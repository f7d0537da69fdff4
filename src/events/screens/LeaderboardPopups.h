#pragma once

#include "events/screens/LeaderboardWidgets.h"
#include "game/modes/records/EventConfigurationBase.h"
#include "shell/popups/PopUp.h"
#include "shell/popups/PopupTypes.h"

#include <QQmlComponent>

#include <functional>
#include <memory>

class LeaderboardEventConfiguration;
class LeaderboardChestPopUp;
class MultiTextTitle;

namespace Economy {
class LootboxRewardItem;
}

/// Tells the player the place reached in a finished leaderboard event, records it, and on the claim marks the room
/// as claimed and opens the chest that pays the place's rewards. It claims once: afterwards the back key goes to the
/// chest.
class EventCompletedPopup : public PopUp {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* titleText MEMBER _titleText REQUIRED)
    Q_PROPERTY(QQuickItem* descriptionText MEMBER _descriptionText REQUIRED)
    Q_PROPERTY(QQmlComponent* rewardPopup MEMBER _rewardPopup REQUIRED)
    Q_PROPERTY(QQuickItem* claimRewardBtn MEMBER _claimRewardBtn REQUIRED)
    Q_PROPERTY(QList<QQuickItem*> rewardSlots MEMBER _rewardSlots)

public:
    void Init(EventConfig eventConfig, const QList<LeaderboardParticipant>& leaderboardPlayers, const QString& eventID);
    Q_INVOKABLE void ContinueButtonClick();
    void EscapeClicked() override;
    Q_INVOKABLE void DismissPopup();
    Q_INVOKABLE void ShowCompleteEventSlide();
    void CheckShowRateGame(PopupTypes popupType);
    void LeaveRoomAndSetupCompletedEvent();

    const EventConfig& GetEventConfig() const { return _eventConfig; }
    QString EventID() const { return _eventID; }
    int Rank() const { return _rank; }
    const QList<Global::EventReward>& Rewards() const { return _rewards; }
    bool Claimed() const { return _claimed; }
    LeaderboardChestPopUp* Chest() const { return _chest; }

    /// The player's 1-based place among the participants ordered by score: 1 for none, one past the last when the
    /// player is not among them.
    static int RankOf(const QList<LeaderboardParticipant>& participants, qint64 self);

private:
    QPointer<QQuickItem> _titleText;
    QPointer<QQuickItem> _descriptionText;
    QPointer<QQmlComponent> _rewardPopup;
    QPointer<QQuickItem> _claimRewardBtn;
    QList<QQuickItem*> _rewardSlots;
    EventConfig _eventConfig;
    QString _eventID;
    QList<Global::EventReward> _rewards;
    int _rank = 1;
    bool _claimed = false;
    bool _dismissed = false;
    QPointer<LeaderboardChestPopUp> _chest;
};

/// The chest over a completion popup: grants a reward list once and lets the rewards rise one by one. The first
/// press skips the reveal; the next closes the popup that opened it.
class LeaderboardChestPopUp : public PopUp {
    Q_OBJECT
    Q_PROPERTY(QQmlComponent* lootboxRewardItemPrefab MEMBER _lootboxRewardItemPrefab REQUIRED)
    Q_PROPERTY(QQuickItem* spawnParentTransform MEMBER _spawnParentTransform REQUIRED)
    /// The resting places of the rewards are its children, in order.
    Q_PROPERTY(QQuickItem* itemPositions MEMBER _itemPositionsRoot REQUIRED)
    Q_PROPERTY(QQuickItem* chestTransform MEMBER _chestTransform REQUIRED)
    Q_PROPERTY(QString lootOpenShineAudio MEMBER _lootOpenShineAudio)

public:
    void Initialize(const QList<Global::EventReward>& rewards, EventConfig config, const QString& eventID);
    void Initialize(const QList<Global::EventReward>& rewards, EventCompletedPopup* parent, EventConfig config,
                    const QString& eventID);
    Q_INVOKABLE void SkipToEnd();
    Q_INVOKABLE void ClaimRewards();
    void EscapeClicked() override { ClaimRewards(); }

    const EventConfig& Config() const { return _config; }
    const QList<Global::EventReward>& StoredRewards() const { return _storedRewards; }
    bool RewardsClaimed() const { return _rewardsClaimed; }
    bool FinishedSequence() const { return _finishedSequence; }
    int ShownRewards() const { return int(_rewardObjects.size()); }

protected:
    /// Over a completion popup, that popup hands it the back key.
    bool WantsBackKey() const override { return !_parentPopupEventCompleted && PopUp::WantsBackKey(); }

private:
    Routine LootBoxSequence();
    QPointF RestingPlace(int i) const;

    QPointer<QQmlComponent> _lootboxRewardItemPrefab;
    QPointer<QQuickItem> _spawnParentTransform;
    QPointer<QQuickItem> _itemPositionsRoot;
    QList<QPointer<QQuickItem>> _itemPositions;
    QPointer<QQuickItem> _chestTransform;
    QString _lootOpenShineAudio = "LootBoxOpening";
    QList<Global::EventReward> _storedRewards;
    QList<QPointer<Economy::LootboxRewardItem>> _rewardObjects;
    bool _rewardsClaimed = false;
    bool _finishedSequence = false;
    bool _skippedToEnd = false;
    bool _closing = false;
    QPointer<EventCompletedPopup> _parentPopupEventCompleted;
    EventConfig _config;
};

/// The claim popup of the home page: the standings of the first finished leaderboard, a claim of it, and a claim of
/// every listed one at once.
class LeaderboardCompleteBlast : public PopUp {
    Q_OBJECT
    Q_PROPERTY(Leaderboard* leaderboard MEMBER _leaderboard REQUIRED)
    Q_PROPERTY(QQuickItem* claimRewardBtn MEMBER _claimRewardBtn REQUIRED)
    Q_PROPERTY(QQuickItem* claimAllRewardsBtn MEMBER _claimAllRewardsBtn REQUIRED)
    Q_PROPERTY(QQuickItem* claimAllRewardsText MEMBER _claimAllRewardsText REQUIRED)
    Q_PROPERTY(QQuickItem* eventNameText MEMBER _eventNameText REQUIRED)
    Q_PROPERTY(QQuickItem* eventTitleImage MEMBER _eventTitleImage REQUIRED)
    Q_PROPERTY(QString eventTitleSpriteHighscore MEMBER _eventTitleSpriteHighscore)
    Q_PROPERTY(QString eventTitleSpriteTotaliser MEMBER _eventTitleSpriteTotaliser)

public:
    struct ClaimableLeaderboard {
        QList<Global::EventReward> EarntRewards;
        std::shared_ptr<LeaderboardEventConfiguration> EventConfig;
        QString EventID;
    };

    void Init(const QStringList& allEventsToClaim, std::function<void(QList<Global::EventReward>)> onRewardsCalculated);
    Q_INVOKABLE void ClaimRewards();
    Q_INVOKABLE void ClaimAllRewards();
    static QList<Global::EventReward> CombineEventRewards(const QList<ClaimableLeaderboard>& completedLeaderboards);
    void LeaveRoomAndSetupCompletedEvent();
    void LeaveRoomsAndSetupCompletedEvents(const QList<ClaimableLeaderboard>& completedLeaderboards);
    Q_INVOKABLE void DismissPopup();
    void EscapeClicked() override { DismissPopup(); }

    QString EventID() const { return _eventID; }
    const QList<Global::EventReward>& Rewards() const { return _rewards; }

private:
    QPointer<Leaderboard> _leaderboard;
    QPointer<QQuickItem> _claimRewardBtn;
    QPointer<QQuickItem> _claimAllRewardsBtn;
    QPointer<QQuickItem> _claimAllRewardsText;
    QPointer<QQuickItem> _eventNameText;
    QPointer<QQuickItem> _eventTitleImage;
    QString _eventTitleSpriteHighscore = "Textures/EventThumbs/Highscore";
    QString _eventTitleSpriteTotaliser = "Textures/EventThumbs/Totaliser";
    std::shared_ptr<LeaderboardEventConfiguration> _currentConfig;
    QString _eventID;
    QStringList _allEventsToClaim;
    QList<Global::EventReward> _rewards;
    std::function<void(QList<Global::EventReward>)> OnRewardsCalculated;
    bool _claimed = false;
};

/// The home page's button that counts the finished leaderboards with rewards to collect and opens the claim popup.
class HomePageEventRewardsButton : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* button MEMBER _button REQUIRED)
    Q_PROPERTY(QQuickItem* notificationText MEMBER _notificationText REQUIRED)

public:
    void Init(const QStringList& eventsToReward);
    Q_INVOKABLE void ButtonClick();
    void RewardsCalculated(const QList<Global::EventReward>& allRewards) { _rewards = allRewards; }
    void AnimateRewards(PopupTypes popupType);
    const QStringList& EventsToReward() const { return _eventsToReward; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    QPointer<QQuickItem> _button;
    QPointer<QQuickItem> _notificationText;
    QStringList _eventsToReward;
    QList<Global::EventReward> _rewards;
};

/// The ids of the finished leaderboard rooms whose rewards the player has still to collect.
QStringList LeaderboardIdsToClaim();
/// Queues one completion popup for the finished leaderboard of that room, set up by `initialise` as it is made,
/// unless its event is no longer known.
void QueueLeaderboardCompletePopup(
    const std::shared_ptr<MvEventRoom>& room,
    const std::function<void(QQuickItem*, EventConfig, const QList<LeaderboardParticipant>&, const QString&)>&
        initialise);
