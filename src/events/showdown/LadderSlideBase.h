#pragma once

#include "shell/slides/SlideBase.h"

#include <QColor>
#include <QPointF>

#include <memory>

class EventConfigurationBase;
class RoundCardBase;

/// What the showdown and the solo event's slides share: the header with the event's name, description and time left,
/// the "new" badge, the cards of the rounds (last round first) and the entrance sequence that plays the change made
/// by the last match.
class LadderSlideBase : public SlideBase {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* titleText MEMBER _titleText REQUIRED)
    Q_PROPERTY(QQuickItem* descriptionText MEMBER _descriptionText REQUIRED)
    Q_PROPERTY(QQuickItem* timeRemainingText MEMBER _timeRemainingText REQUIRED)
    Q_PROPERTY(float waitForFirstAnim MEMBER _waitForFirstAnim)
    Q_PROPERTY(QString timeCountdownLoopClip MEMBER _timeCountdownLoopClip)
    Q_PROPERTY(QString timeCountdownFlashClip MEMBER _timeCountdownFlashClip)
    Q_PROPERTY(QQuickItem* newBanner MEMBER _newBanner)
    Q_PROPERTY(QColor itemLockedColour MEMBER _itemLockedColour)

public:
    /// Where the scroll view's content must go to show the item; true when that is more than the item's height
    /// away from where it is.
    static bool GetSnapToPositionToBringChildIntoView(QQuickItem* scrollRect, QQuickItem* item,
                                                      QPointF& snapToPosition);

    /// In the event's last 10 minutes the first tap of a play or skip button only warns: true when it did now.
    static bool ShowTimeoutWarning(const EventConfigurationBase& config, bool& hasSeenTimeoutWarning);

    /// Starts the current event's match, from the events tab or the home screen, wherever the player is.
    static void StartEventMatch();

protected:
    /// The header: name, description, the badge, and the time left, refreshed every frame.
    void ConfigureSlide(const std::shared_ptr<EventConfigurationBase>& config);
    void SetTimeTillStartOrRemainingText();
    /// The card of a round, or null outside the ladder.
    RoundCardBase* CardOfRound(int round) const;
    /// The entrance: after a win the card just won plays, then the current one; after the last win the whole
    /// screen waits, then the event's completion. Otherwise the current card plays.
    Routine StartAnims(bool playBothAnims);
    /// Rounds won, which is the current round's index.
    virtual int CurrentRoundNumber() const = 0;
    /// The last round has just been won: the popup and the statistic of the event's kind.
    virtual void OnLadderCompleted() = 0;

    QPointer<QQuickItem> _titleText;
    QPointer<QQuickItem> _descriptionText;
    QPointer<QQuickItem> _timeRemainingText;
    float _waitForFirstAnim = 0.5f;
    QString _timeCountdownLoopClip = "TimerLoop";
    QString _timeCountdownFlashClip = "TimerFlash";
    QPointer<QQuickItem> _newBanner;
    QColor _itemLockedColour = QColor(43, 33, 112);
    /// Last round first: the card of round r of n stands at n - 1 - r.
    QList<QPointer<RoundCardBase>> _spawnedCards;

private:
    Routine CountdownTime();

    std::shared_ptr<EventConfigurationBase> _headerConfig;
    QString _currentClip;
};
