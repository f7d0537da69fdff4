/*
 * Ties four QML items, all required properties held through QPointer so that they read as null
 * once destroyed, to a shared event configuration and a gem price. QML drives it through the two
 * invokable click handlers, while C++ code reads the price and the waiting state through the
 * inline getters.
 */
#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Node.h"
#include "shell/popups/PopupTypes.h"

#include <memory>

class JourneysEventConfiguration;
namespace Global {
class JourneysConfig;
}

/// The current node's button: while the wait after the last round runs, a countdown and a button that skips the
/// rest for gems; afterwards the play button, which starts the round.
class JourneyPlayButton : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* playButtonHolder MEMBER _playButtonHolder REQUIRED)
    Q_PROPERTY(QQuickItem* skipWaitButtonHolder MEMBER _skipWaitButtonHolder REQUIRED)
    Q_PROPERTY(QQuickItem* timeRemainingText MEMBER _timeRemainingText REQUIRED)
    Q_PROPERTY(QQuickItem* gemCostText MEMBER _gemCostText REQUIRED)

public:
    void DisplayPlayButton(std::shared_ptr<JourneysEventConfiguration> config);
    TimeSpan GetTimeTilCanPlay();
    void SetGemsToUnlock(TimeSpan timeTilUnlock);
    static QString GetTimeRemainingText(TimeSpan span);

    Q_INVOKABLE void OnSkipWaitClick();
    void RemoveWait();
    Q_INVOKABLE void PlayClick();
    void CloseSlidesOnPause(PopupTypes popup);

    int GemsToUnlock() const { return _gemsToUnlock; }
    // Derived from the holder's visibility, not from a flag of its own, so hiding the holder or
    // one of its parents also ends the waiting state.
    bool Waiting() const { return _skipWaitButtonHolder && _skipWaitButtonHolder->isVisible(); }

protected:
    void OnDisable() override;

private:
    Routine CountdownTime();
    void ShowReady();

    QPointer<QQuickItem> _playButtonHolder;
    QPointer<QQuickItem> _skipWaitButtonHolder;
    QPointer<QQuickItem> _timeRemainingText;
    QPointer<QQuickItem> _gemCostText;

    int _gemsToUnlock = 0;
    // Not owned: valid only as long as the list that holds the round.
    const Global::JourneysConfig* _lastRoundPlayed = nullptr;
    std::shared_ptr<JourneysEventConfiguration> _eventConfig;
    bool _showingShop = false;
    bool _hasSeenTimeoutWarning = false;
    RoutineHandle _countdown;
};
