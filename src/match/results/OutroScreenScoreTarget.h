#pragma once

#include "match/results/OutroScreenBase.h"

#include "game/modes/rewards/EventEntryCost.h"
#include "match/results/MatchRewards.h"

#include <optional>

class JourneysEventConfiguration;

/// The twin result screens of score-target rounds, played without an opponent: the round label, the score
/// counting up against the round's target with a reached or missed mark, the rewards block and the buttons.
class OutroScreenScoreTarget : public OutroScreenBase {
    Q_OBJECT
    Q_PROPERTY(QString winAnimClip MEMBER _winAnimClip)
    Q_PROPERTY(QString loseAnimClip MEMBER _loseAnimClip)
    Q_PROPERTY(QQuickItem* scoreTargetText MEMBER _scoreTargetText REQUIRED)
    Q_PROPERTY(QQuickItem* scoreTargetTitleText MEMBER _scoreTargetTitleText)
    Q_PROPERTY(QQmlListProperty<QQuickItem> roundNumberText READ RoundNumberTexts)
    Q_PROPERTY(QQuickItem* reachedScoreTargetObject MEMBER _reachedScoreTargetObject REQUIRED)
    Q_PROPERTY(QQuickItem* missedScoreTargetObject MEMBER _missedScoreTargetObject REQUIRED)
    Q_PROPERTY(QQuickItem* rewardsObject MEMBER _rewardsObject)
    Q_PROPERTY(QQuickItem* reEntryButton MEMBER _reEntryButton REQUIRED)
    Q_PROPERTY(QQuickItem* reEntryTickets MEMBER _reEntryTickets)
    Q_PROPERTY(QQuickItem* reEntryGems MEMBER _reEntryGems)
    Q_PROPERTY(QQuickItem* reEntryTicketCost MEMBER _reEntryTicketCost)
    Q_PROPERTY(QQuickItem* reEntryGemsCost MEMBER _reEntryGemsCost)
    Q_PROPERTY(MatchRewards* matchRewards MEMBER _matchRewards)
    Q_PROPERTY(float wonAndScoreDelay MEMBER _wonAndScoreDelay)
    Q_PROPERTY(float scoreActiveAndScoreAnimDelay MEMBER _scoreActiveAndScoreAnimDelay)
    Q_PROPERTY(float scoreAndShowXpDelay MEMBER _scoreAndShowXpDelay)
    Q_PROPERTY(float showXpAndXpAnimDelay MEMBER _showXpAndXpAnimDelay)
    Q_PROPERTY(float xpAnimAndButtonsDelay MEMBER _xpAnimAndButtonsDelay)

public:
    explicit OutroScreenScoreTarget(QQuickItem* parent = nullptr);

    void Initialize(const std::shared_ptr<MvPrivateUserStateData>& data) override;
    Routine OutroSequence(std::shared_ptr<MvPrivateUserStateData> data) override;
    Routine DisableButtonsTemporarily(float delay) override;
    /// Offers a second try at the round just missed, at the price the purchase will charge.
    void ConfigureReEntry();

    bool ReEntryShown() const;
    QString ReEntryPrice() const;

protected:
    /// The event kind of the screen's own rounds.
    virtual EventGameType OwnGameType() const = 0;
    /// Hands the match over at the rewards step of the sequence.
    virtual void HandOverRewards(const std::shared_ptr<MvPrivateUserStateData>& data) = 0;
    /// The re-entry costs that the offer shows: those of the round just missed, which the purchase charges; none
    /// when the event has no such round.
    virtual std::optional<QList<Global::EventEntryCost>> ReEntryCosts() const = 0;
    /// The event's completed rounds, 0 when none are stored.
    int CompletedRounds() const;
    /// The affordable ticket and gem prices of the costs, the later one of a currency winning.
    static std::pair<int, int> AffordablePrices(const QList<Global::EventEntryCost>& costs);
    /// Pays the round just missed, ticket price first; the currency and amount paid, or none.
    std::optional<std::pair<QString, int>> PayReEntry(const QString& source);
    /// False for a second tap within half a second of real time.
    bool TapAccepted();

    QString _winAnimClip = "Win";
    QString _loseAnimClip = "Lose";
    QPointer<QQuickItem> _scoreTargetText;
    QPointer<QQuickItem> _scoreTargetTitleText;
    QList<QQuickItem*> _roundNumberText;
    QPointer<QQuickItem> _reachedScoreTargetObject;
    QPointer<QQuickItem> _missedScoreTargetObject;
    QPointer<QQuickItem> _rewardsObject;
    QPointer<QQuickItem> _reEntryButton;
    QPointer<QQuickItem> _reEntryTickets;
    QPointer<QQuickItem> _reEntryGems;
    QPointer<QQuickItem> _reEntryTicketCost;
    QPointer<QQuickItem> _reEntryGemsCost;
    /// Shows what the round brought, once it was handed over.
    QPointer<MatchRewards> _matchRewards;
    float _wonAndScoreDelay = 1.2f;
    float _scoreActiveAndScoreAnimDelay = 0.35f;
    float _scoreAndShowXpDelay = 1;
    float _showXpAndXpAnimDelay = 0.35f;
    float _xpAnimAndButtonsDelay = 1;
    double _lastPurchaseTap = -1;

private:
    QQmlListProperty<QQuickItem> RoundNumberTexts() { return {this, &_roundNumberText}; }
};

/// The result of a solo event's round: it also offers a second try at a missed round and grants the event's final
/// loot box when the last round is reached.
class OutroScreenSolo : public OutroScreenScoreTarget {
    Q_OBJECT

public:
    using OutroScreenScoreTarget::HandleRewards;
    using OutroScreenScoreTarget::OutroScreenScoreTarget;

    /// Hands the match over, and grants the final box of a completed event, once.
    bool HandleRewards(const std::shared_ptr<MvPrivateUserStateData>& data);
    Q_INVOKABLE void SoloRematchClicked();

protected:
    EventGameType OwnGameType() const override { return EventGameType::Solo; }
    void HandOverRewards(const std::shared_ptr<MvPrivateUserStateData>& data) override { HandleRewards(data); }
    std::optional<QList<Global::EventEntryCost>> ReEntryCosts() const override;
};

/// The result of a journey's score-target round: it also refreshes the events and schedules the journey-ending
/// reminder.
class OutroScreenJourney : public OutroScreenScoreTarget {
    Q_OBJECT

public:
    using OutroScreenScoreTarget::OutroScreenScoreTarget;

    void Initialize(const std::shared_ptr<MvPrivateUserStateData>& data) override;
    static void ScheduleJourneyNotification(const JourneysEventConfiguration& journey);
    Q_INVOKABLE void PurchaseReEntry();

protected:
    EventGameType OwnGameType() const override { return EventGameType::Journey; }
    void HandOverRewards(const std::shared_ptr<MvPrivateUserStateData>& data) override { HandleRewards(data, false); }
    std::optional<QList<Global::EventEntryCost>> ReEntryCosts() const override;
};
