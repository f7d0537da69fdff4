#pragma once

#include "events/showdown/LadderSlideBase.h"
#include "game/modes/records/SoloConfig.h"

#include <QEasingCurve>

class QQmlComponent;
class SoloEventConfiguration;
class SoloRoundCard;

/// A solo event: a ladder of score targets played alone, each round entered for its fee. A lost round falls back to
/// the latest checkpoint reached, or to the first round. Built from the stored progress each time it opens.
class SoloEventSlide : public LadderSlideBase {
    Q_OBJECT
    Q_PROPERTY(QQmlComponent* soloRoundPrefab MEMBER _soloRoundPrefab REQUIRED)
    Q_PROPERTY(QQuickItem* soloRoundHolder MEMBER _soloRoundHolder REQUIRED)
    Q_PROPERTY(QQuickItem* soloScrollRect MEMBER _soloScrollRect REQUIRED)
    Q_PROPERTY(QQuickItem* headerGemsContainer MEMBER _headerGemsContainer REQUIRED)
    Q_PROPERTY(QQuickItem* headerCoinsContainer MEMBER _headerCoinsContainer REQUIRED)
    Q_PROPERTY(float waitBeforeScroll MEMBER _waitBeforeScroll)
    Q_PROPERTY(float scrollTime MEMBER _scrollTime)
    Q_PROPERTY(QEasingCurve scrollCurve MEMBER _scrollCurve)
    Q_PROPERTY(QQuickItem* startButton MEMBER _startButton REQUIRED)
    Q_PROPERTY(QQuickItem* entryFeeCoinsObject MEMBER _entryFeeCoinsObject REQUIRED)
    Q_PROPERTY(QQuickItem* entryFeeCoinsText MEMBER _entryFeeCoinsText REQUIRED)
    Q_PROPERTY(QQuickItem* entryFeeGemsObject MEMBER _entryFeeGemsObject REQUIRED)
    Q_PROPERTY(QQuickItem* entryFeeGemsText MEMBER _entryFeeGemsText REQUIRED)
    Q_PROPERTY(QQuickItem* tapBookTextObject MEMBER _tapBookTextObject REQUIRED)
    Q_PROPERTY(QQuickItem* rewardSprite MEMBER _rewardSprite REQUIRED)

public:
    void Init(const QString& fromLocation, bool fromHomeScreen);
    std::shared_ptr<SoloEventConfiguration> EventConfig() const { return _eventConfig; }
    /// Last round first.
    QList<SoloRoundCard*> Cards() const;

    /// The start button and the current round's card: takes the fee and starts the match.
    Q_INVOKABLE void PurchaseEventEntry();
    void StartEvent(bool fromCoin, bool fromGem, bool fromXp);
    void OnPurchaseEntryError(const QString& purchasedProduct, QQuickItem* purchasedFromTransform);
    /// Shows the fee of the next entry again, as after a video that paid for it.
    void SetupEntryCost(bool fromHomeScreen);

    void CheckResetProgress();
    bool HasReachedCheckpoint(int currentRound) const;
    int GetLatestCheckpoint(int currentRound) const;
    QList<int> GetCheckpointIndexes() const;

protected:
    int CurrentRoundNumber() const override;
    void OnLadderCompleted() override;

private:
    void SetupSolo();
    void ConfigureRewardSprite();
    void ShowFee(bool tickets, int amount);
    void HideFees();
    /// Nothing started: the next tap may try again.
    void ClearEntry();
    Routine UpdateScrollPos(QPointer<QQuickItem> objToScrollTo, QPointF startPos, int currentRound,
                            bool startAnimsAfter, bool playBothAnims);
    QList<Global::SoloConfig> Rounds() const;

    QPointer<QQmlComponent> _soloRoundPrefab;
    QPointer<QQuickItem> _soloRoundHolder;
    QPointer<QQuickItem> _soloScrollRect;
    QPointer<QQuickItem> _headerGemsContainer;
    QPointer<QQuickItem> _headerCoinsContainer;
    float _waitBeforeScroll = 1;
    float _scrollTime = 0.5f;
    QEasingCurve _scrollCurve = QEasingCurve::InOutQuad;
    QPointer<QQuickItem> _startButton;
    QPointer<QQuickItem> _entryFeeCoinsObject;
    QPointer<QQuickItem> _entryFeeCoinsText;
    QPointer<QQuickItem> _entryFeeGemsObject;
    QPointer<QQuickItem> _entryFeeGemsText;
    QPointer<QQuickItem> _tapBookTextObject;
    QPointer<QQuickItem> _rewardSprite;
    std::shared_ptr<SoloEventConfiguration> _eventConfig;
    QString _eventID = QString("");
    bool _waitForCoin = false;
    bool _waitForGem = false;
    bool _waitForXp = false;
    bool _hasClickedEnter = false;
    bool _hasSeenTimeoutWarning = false;
};
