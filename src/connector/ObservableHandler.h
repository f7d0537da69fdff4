#pragma once

#include "connector/ClientPushHandler.h"
#include "connector/ObservablePath.h"

#include <QList>

#include <functional>
#include <optional>

/// Watches a path prefix: a push under it, or the timer when it has an interval, notifies the listeners. The push
/// handler must outlive it.
class ObservableHandler {
public:
    using NotifyListener = std::function<void(const ObservablePath& observablePath)>;

    ObservableHandler(ClientPushHandler& clientPushHandler, ObservablePath observablePath);
    ObservableHandler(ClientPushHandler& clientPushHandler, ObservablePath observablePathPrefix,
                      std::optional<float> minimumNotifyintervalInSec);
    virtual ~ObservableHandler();
    ObservableHandler(const ObservableHandler&) = delete;
    ObservableHandler& operator=(const ObservableHandler&) = delete;

    ObservablePath ObservablePathPrefix;
    /// Called with the full pushed path, or the prefix on the timer. One that throws is a fault; the others still hear.
    QList<NotifyListener> NotfiyListeners;

    void Notify(const ObservablePath& observablePath);
    void Notify() { Notify(ObservablePathPrefix); }
    /// Once a frame, from the owner.
    void Update();

    /// Pausing stops only the timed notifies.
    void Pause() { _paused = true; }
    void Unpause() { _paused = false; }
    bool IsPaused() const { return _paused; }
    void Start() { _stopped = false; }
    void Stop() { _stopped = true; }
    /// Final: no push reaches it afterwards.
    void Destroy();

private:
    void OnClientPushNotify(const NotifyObservableMessage& message);

    ClientPushHandler& _clientPushHandler;
    std::optional<float> _minimumNotifyintervalInSec;
    bool _paused = false;
    bool _stopped = false;
    bool _destroyed = false;
    double _timeSinceLastNotify = 0;
};
