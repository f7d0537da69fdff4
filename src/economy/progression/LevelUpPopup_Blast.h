#pragma once

#include "economy/collection/RewardTileItem.h"
#include "economy/widgets/IconRewardItem.h"
#include "shell/popups/PopUp.h"

class MvPrivateUserStateData;

namespace Economy {
struct ProgressionLevel;
}

namespace Economy {

/// The level-up popup: it pays every level passed since the last one paid, the moment it is made, and shows the
/// first reward of the level it is given, or what that level unlocks.
class LevelUpPopup_Blast : public PopUp {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* continueButton MEMBER _continueButton REQUIRED)
    Q_PROPERTY(QQuickItem* equipTileButton MEMBER _equipTileButton REQUIRED)
    Q_PROPERTY(Economy::IconRewardItem* currencyReward MEMBER _currencyReward REQUIRED)
    Q_PROPERTY(QQuickItem* rewardDescText MEMBER _rewardDescText REQUIRED)
    Q_PROPERTY(QQuickItem* levelText MEMBER _levelText)
    Q_PROPERTY(Economy::RewardTileItem* tileReward MEMBER _tileReward)
    Q_PROPERTY(QString popupAppearAnim MEMBER _popupAppearAnim)
    Q_PROPERTY(QString popupDisappearAnim MEMBER _popupDisappearAnim)
    Q_PROPERTY(QString buttonFadeIn MEMBER _buttonFadeIn)

public:
    /// The rewards of the levels passed and not yet paid, in level order; the record is marked paid up to its
    /// current level. Paying twice pays nothing the second time.
    static QList<Global::EventReward> TakeUnpaidRewards(MvPrivateUserStateData& data);
    /// The same rewards, with the record left as it is.
    static QList<Global::EventReward> UnpaidRewards(const MvPrivateUserStateData& data);
    /// Makes the popup ahead, with the popups that paying it will open, while it is likely to come next.
    static void Prepare(const MvPrivateUserStateData& data);

    /// `observedReward` and `cashoutLevel` choose what is shown; the rewards paid are always the unpaid ones.
    void Initialize(const std::optional<Global::EventReward>& observedReward, int cashoutLevel);
    void InitUI();
    Q_INVOKABLE void Button_ContinueClicked() { Close(); }
    Q_INVOKABLE void Button_EquipTileClicked();
    Q_INVOKABLE void DismissPopup() { Close(); }
    void EscapeClicked() override { Close(); }

    const QList<Global::EventReward>& StoredRewards() const { return _storedRewards; }
    QString LatestTileUnlock() const { return _latestTileUnlock; }
    QString Description() const;

private:
    void Close();
    Routine Closing();

    QPointer<QQuickItem> _continueButton;
    QPointer<QQuickItem> _equipTileButton;
    QPointer<IconRewardItem> _currencyReward;
    QPointer<QQuickItem> _rewardDescText;
    QPointer<QQuickItem> _levelText;
    QPointer<RewardTileItem> _tileReward;
    QString _popupAppearAnim = "Appear";
    QString _popupDisappearAnim = "Disappear";
    QString _buttonFadeIn = "ButtonFadeIn";
    QList<Global::EventReward> _storedRewards;
    std::optional<Global::EventReward> _observedReward;
    int _cashoutLevel = 0;
    const QList<ProgressionLevel>* _levelTable = nullptr;
    QString _latestTileUnlock;
    bool _closing = false;
};

/// The level-up popup of the classic interface: every reward of the level, paid when it is closed.
class LevelUpPopup : public PopUp {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* rewardTransform MEMBER _rewardTransform REQUIRED)
    Q_PROPERTY(QQmlComponent* rewardItemPrefab MEMBER _rewardItemPrefab REQUIRED)
    Q_PROPERTY(QQuickItem* descriptionTest MEMBER _descriptionTest REQUIRED)
    Q_PROPERTY(QQuickItem* levelCoinText MEMBER _levelCoinText REQUIRED)
    Q_PROPERTY(QQuickItem* dismissBtn MEMBER _dismissBtn REQUIRED)

public:
    void Initialize(const QList<Global::EventReward>& rewards, int currentLevel);
    Q_INVOKABLE void DismissPopup();
    void EscapeClicked() override { DismissPopup(); }

    const QList<Global::EventReward>& StoredRewards() const { return _storedRewards; }
    bool RewardsClaimed() const { return _rewardsClaimed; }

private:
    QPointer<QQuickItem> _rewardTransform;
    QPointer<QQmlComponent> _rewardItemPrefab;
    QPointer<QQuickItem> _descriptionTest;
    QPointer<QQuickItem> _levelCoinText;
    QPointer<QQuickItem> _dismissBtn;
    QList<Global::EventReward> _storedRewards;
    bool _rewardsClaimed = false;
    int _level = 0;
};

} // namespace Economy
