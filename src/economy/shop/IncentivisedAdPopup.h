#pragma once

#include "game/modes/rewards/EventReward.h"
#include "playerstate/savedata/SaveDataRecords.h"
#include "shell/popups/PopUp.h"

namespace Economy {

/// Offers a small reward for watching a rewarded video: from the shop when it closes without a purchase, and from a
/// solo event's entry when the gems fall short.
class IncentivisedAdPopup : public PopUp {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* rewardItem MEMBER _rewardItem REQUIRED)
    Q_PROPERTY(QQuickItem* watchAdButton MEMBER _watchAdButton REQUIRED)
    /// Every button that closes the popup; each calls ClosePopup.
    Q_PROPERTY(QList<QQuickItem*> closeButtons MEMBER _closeButtons)
    Q_PROPERTY(QQuickItem* title MEMBER _title REQUIRED)
    Q_PROPERTY(QQuickItem* bodyText MEMBER _bodyText REQUIRED)
    Q_PROPERTY(QString fromShopAdTitle MEMBER _fromShopAdTitle)
    Q_PROPERTY(QString fromShopAdBody MEMBER _fromShopAdBody)
    Q_PROPERTY(QString fromLeaderboardAdTitle MEMBER _fromLeaderboardAdTitle)
    Q_PROPERTY(QString fromLeaderboardAdBody MEMBER _fromLeaderboardAdBody)

public:
    void Init(RewardedAdType adType, Global::EventCurrencies currency, int amount);
    Q_INVOKABLE void WatchAdClick();
    /// The video's callback: grants the reward and closes the popup.
    void RewardCurrency();
    Q_INVOKABLE void ClosePopup();
    void EscapeClicked() override { ClosePopup(); }

    /// Once the backend has confirmed the reward: refreshes the screen that asked for it. The popup is gone by
    /// then, so this belongs to no popup.
    static void OnRewardedCurrency(RewardedAdType adType);

    const Global::EventReward& Reward() const { return _reward; }
    RewardedAdType AdType() const { return _adType; }

    /// The reward type the ad manager reports for the two offers.
    static QString RewardTypeOf(RewardedAdType adType);

private:
    QPointer<QQuickItem> _rewardItem;
    QPointer<QQuickItem> _watchAdButton;
    QList<QQuickItem*> _closeButtons;
    QPointer<QQuickItem> _title;
    QPointer<QQuickItem> _bodyText;
    QString _fromShopAdTitle = "watch_ad_shop_title";
    QString _fromShopAdBody = "watch_ad_shop_body";
    QString _fromLeaderboardAdTitle = "watch_ad_leaderboard_title";
    QString _fromLeaderboardAdBody = "watch_ad_leaderboard_body";
    Global::EventReward _reward;
    RewardedAdType _adType = RewardedAdType::Pvp;
};

} // namespace Economy
