#pragma once

#include "economy/recurring/DailyGiftTable.h"
#include "shell/popups/PopUp.h"

#include <memory>

class MvPrivateUserStateData;

namespace Economy {

class DailyRewardDayItem;

/// The daily gift: the five days with today's marked, the streak, a claim button and a video that doubles the gift.
/// In award mode the gift is granted once, whichever way the popup goes.
class DailyRewardPopup : public PopUp {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* dayRow MEMBER _dayRow REQUIRED)
    Q_PROPERTY(QQuickItem* currentStreakText MEMBER _currentStreakText REQUIRED)
    Q_PROPERTY(QQuickItem* continueBtn MEMBER _continueBtn REQUIRED)
    Q_PROPERTY(QQuickItem* doubleVideoRewardBtn MEMBER _doubleVideoRewardBtn REQUIRED)
    Q_PROPERTY(QQuickItem* continueBtnText MEMBER _continueBtnText REQUIRED)

public:
    void Initialize(const QList<Global::EventReward>& rewards, int currentStreak, const DailyGiftTable& giftTable,
                    const std::shared_ptr<MvPrivateUserStateData>& data, bool awardMode);

    Q_INVOKABLE void Button_DoubleDailyRewardClick();
    void DoubleDailyReward();
    Q_INVOKABLE void TryClaimAndDismiss();
    void CheckVideoAvailability(bool videoAvailable);
    void EscapeClicked() override { TryClaimAndDismiss(); }

    const QList<Global::EventReward>& StoredRewards() const { return _storedRewards; }
    bool Claimed() const { return _claimed; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// Marks the gift taken, once, in award mode: it was paid when it was claimed, before the popup opened.
    void Claim();
    Routine DoubleDailyRewardSequence();

    QList<DailyRewardDayItem*> _dayItems;
    QPointer<QQuickItem> _dayRow;
    QPointer<QQuickItem> _currentStreakText;
    QPointer<QQuickItem> _continueBtn;
    QPointer<QQuickItem> _doubleVideoRewardBtn;
    QPointer<QQuickItem> _continueBtnText;
    QList<Global::EventReward> _storedRewards;
    bool _awardMode = false;
    int _currentStreak = 0;
    int _rewardIndex = 0;
    bool _doubledReward = false;
    bool _claimed = false;
    std::shared_ptr<MvPrivateUserStateData> _data;
};

} // namespace Economy
