/*
 * Turns server pushes and elapsed time into calls of the listeners. Both ways end in Notify, which
 * drops the call once the handler is stopped or destroyed and restarts the timer otherwise. The
 * constructor registers with the push handler under this object's address, and Destroy, called by
 * the destructor at the latest, takes that registration back.
 */
#include "connector/ObservableHandler.h"

#include "engine/core/Clock.h"
#include "engine/core/Faults.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

ObservableHandler::ObservableHandler(ClientPushHandler& clientPushHandler, ObservablePath observablePath)
    : ObservableHandler(clientPushHandler, std::move(observablePath), std::nullopt)
{
}

ObservableHandler::ObservableHandler(ClientPushHandler& clientPushHandler, ObservablePath observablePathPrefix,
                                     std::optional<float> minimumNotifyintervalInSec)
    : ObservablePathPrefix(std::move(observablePathPrefix)),
      _clientPushHandler(clientPushHandler),
      _minimumNotifyintervalInSec(minimumNotifyintervalInSec)
{
    // The lambda holds a bare this, so the registration must not outlast the object.
    _clientPushHandler.RegisterListener<NotifyObservableMessage>(
        this, [this](const NotifyObservableMessage& message) { OnClientPushNotify(message); });
}

ObservableHandler::~ObservableHandler()
{
    Destroy();
}

void ObservableHandler::Destroy()
{
    // The destructor calls this again after an owner has done so; the flag makes the second call
    // do nothing.
    if (_destroyed)
        return;
    _destroyed = true;
    _clientPushHandler.DeregisterListener<NotifyObservableMessage>(this);
}

void ObservableHandler::Notify(const ObservablePath& observablePath)
{
    if (_stopped || _destroyed)
        return;
    // Pushes restart the timer too: with an interval of 10 seconds and a push at second 7, the
    // next timed notify comes after second 17.
    _timeSinceLastNotify = 0;
    const QList<NotifyListener> listeners = NotfiyListeners; // a listener may add others
    for (const NotifyListener& listener : listeners) {
        try {
            listener(observablePath);
        } catch (const std::exception& failure) {
            Faults::Report(Format("A notify listener of {0} failed: {1}", ObservablePathPrefix.ToString(),
                                  QString::fromUtf8(failure.what())));
        }
    }
}

void ObservableHandler::Update()
{
    if (!_minimumNotifyintervalInSec)
        return;
    // Time adds up while paused as well, so if the interval ran out meanwhile, the first Update
    // after Unpause notifies.
    _timeSinceLastNotify += Clock::RealDeltaTime();
    if (_timeSinceLastNotify > *_minimumNotifyintervalInSec && !_paused)
        Notify();
}

void ObservableHandler::OnClientPushNotify(const NotifyObservableMessage& message)
{
    // An empty prefix would match whatever path is pushed, so a handler without one hears no
    // pushes.
    if (ObservablePathPrefix.Path.isEmpty())
        return;
    const ObservablePath path = message.ObservablePath();
    if (!path.BeginsWith(ObservablePathPrefix))
        return;
    Log::Info("notifyObservableRequestMessage={0} notifies {1}", message.ToString(), ObservablePathPrefix.ToString());
    Notify(path);
}
