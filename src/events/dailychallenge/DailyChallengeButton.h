#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Node.h"

/// The daily challenge's button on the home page. It shows one of three states: nothing below the unlock level, a
/// lost streak that waits to be bought back, or today's challenge to play or already played, with a countdown to
/// the next day.
class DailyChallengeButton : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* activeText MEMBER _activeText REQUIRED)
    Q_PROPERTY(QQuickItem* countLostText MEMBER _countLostText REQUIRED)
    Q_PROPERTY(QQuickItem* playedText MEMBER _playedText REQUIRED)
    Q_PROPERTY(QQuickItem* timerText MEMBER _timerText REQUIRED)
    Q_PROPERTY(QQuickItem* activeGO MEMBER _activeGO REQUIRED)
    Q_PROPERTY(QQuickItem* lostGO MEMBER _lostGO REQUIRED)
    Q_PROPERTY(QQuickItem* playedGO MEMBER _playedGO REQUIRED)
    Q_PROPERTY(QString timeCountdownLoopClip MEMBER _timeCountdownLoopClip)
    Q_PROPERTY(QString timeCountdownFlashClip MEMBER _timeCountdownFlashClip)

public:
    /// The live one, or null.
    static DailyChallengeButton* Existing();

    /// Redraws the state and restarts the countdown.
    void UpdateDisplay();
    void ShowTime(TimeSpan timeLeft);
    static QString GetTimeRemainingText(TimeSpan span);
    Q_INVOKABLE void ButtonClicked();

    bool IsStreakActive() const { return _isStreakActive; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Routine UpdateTime();
    void Bind();

    QPointer<QQuickItem> _activeText;
    QPointer<QQuickItem> _countLostText;
    QPointer<QQuickItem> _playedText;
    QPointer<QQuickItem> _timerText;
    QPointer<QQuickItem> _activeGO;
    QPointer<QQuickItem> _lostGO;
    QPointer<QQuickItem> _playedGO;
    QString _timeCountdownLoopClip = "TimerLoop";
    QString _timeCountdownFlashClip = "TimerFlash";
    QString _currentClip;
    RoutineHandle _updateRoutine;
    bool _isStreakActive = true;
    bool _bound = false;
    bool _started = false;
};
