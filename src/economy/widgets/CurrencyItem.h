#pragma once

#include "economy/rewards/RewardManager.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "game/modes/rewards/EventReward.h"

class WalletPersistedData;
class WalletData;

namespace Economy {

/// The counter of one wallet: its icon, the balance and a button to the shop. When a reward lands it flies icons
/// from where the reward came from and counts up to the new balance as the first one arrives. It follows the wallet
/// whatever moved it: a fall shows at once, a balance that the server corrected too, and a rise that no reward
/// animation comes for counts up on its own once nothing in front of it is left to bring one.
class CurrencyItem : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* iconImg MEMBER _iconImg REQUIRED)
    Q_PROPERTY(QQuickItem* amountTxt MEMBER _amountTxt REQUIRED)
    Q_PROPERTY(QQuickItem* shopButton MEMBER _shopButton)
    Q_PROPERTY(bool useShopPopup MEMBER _useShopPopup)
    Q_PROPERTY(int currencyType MEMBER _currencyType)
    Q_PROPERTY(bool canPlayOnSlide MEMBER _canPlayOnSlide)
    Q_PROPERTY(bool customButtonFunctionality MEMBER _customButtonFunctionality)
    Q_PROPERTY(bool enableParticlesAndAudio MEMBER _enableParticlesAndAudio)
    Q_PROPERTY(bool updateOnEnable MEMBER _updateOnEnable)
    Q_PROPERTY(QString preUIUpdateAnimClip MEMBER _preUIUpdateAnimClip)
    Q_PROPERTY(QString postUIUpdateAnimClip MEMBER _postUIUpdateAnimClip)
    Q_PROPERTY(QQuickItem* particleTarget MEMBER _particleTarget)

public:
    /// Picks a wallet other than the currency's own; call before the counter is shown.
    void SetWallet(std::shared_ptr<WalletPersistedData> wallet);
    std::shared_ptr<WalletPersistedData> Wallet() const { return _wallet; }
    bool CanPlayParticles() const;

    void OnRewardUiUpdated(RewardLocation rewardLocation, QQuickItem* startObj);
    void UpdateAmountText();
    void ParticlesComplete();
    void CompletedCurrencyUpdate();
    void WalletUpdated(const std::shared_ptr<WalletData>& wallet);
    /// Shows the wallet's balance at once: the server has set it.
    void FollowWallet();
    /// Shows a number that the screen counts itself; the counter no longer follows rises on its own.
    void SetAmountText(int amount);
    Q_INVOKABLE void ShopClicked();

    double CurrentAmount() const { return _currentAmount; }
    double DisplayAmount() const { return _displayAmount; }
    QString Text() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    qint64 WalletAmount() const;
    void ShowAmount(double amount);
    static bool NoSlideOpen();
    /// No popup is up, or the counter is on the one that is.
    bool InFront() const;
    Routine CountUpUnlessAnimated();

    std::shared_ptr<WalletPersistedData> _wallet;
    QPointer<QQuickItem> _iconImg;
    QPointer<QQuickItem> _amountTxt;
    QPointer<QQuickItem> _shopButton;
    bool _useShopPopup = false;
    int _currencyType = 10;
    bool _canPlayOnSlide = true;
    bool _customButtonFunctionality = false;
    bool _enableParticlesAndAudio = true;
    bool _updateOnEnable = false;
    QString _preUIUpdateAnimClip = "PreUpdate";
    QString _postUIUpdateAnimClip = "PostUpdate";
    QPointer<QQuickItem> _particleTarget;
    double _currentAmount = 0;
    double _displayAmount = 0;
    Tween _tweener;
    QList<Global::EventReward> _lastMatchRewards;
    bool _iconsFlying = false;
    bool _countedByScreen = false;
    RoutineHandle _riseWithoutAnimation;
};

} // namespace Economy
