/*
 * Measures when the parts of the program become ready during startup and sends all the times in
 * one event, then destroys itself. OnCreate subscribes to login, settings, user states and scene
 * changes, which only record times and hold nothing up. OnUpdate polls for five further parts, and
 * three of them, the backend, the events and the store, must also report before startup counts as
 * complete. The shared count _pending ties this together: each open wait raises it, Done lowers
 * it, and the call that brings it down sends the report.
 */
#include "analytics/StartupTracker.h"

#include "analytics/AnalyticsInterface.h"
#include "backend/CommonMethods.h"
#include "backend/Corvane.h"
#include "backend/UserMethods.h"
#include "backend/commerce/CommerceMethods.h"
#include "economy/store/IAPPurchaser.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "events/runtime/EventController.h"
#include "multiplayer/adapter/MvBackend.h"
#include "playerstate/userstate/MvUserStateMethods.h"
#include "social/friends/FriendsListController.h"

float StartupTracker::Now()
{
    return float(Clock::RealTime());
}

void StartupTracker::Note(const QString& message) const
{
    Log::Info("<color=#99f>StartupTracker: " + message + " @ " + QString::number(double(Now()), 'f', 1) + "s</color>");
}

void StartupTracker::OnCreate()
{
    // These parts are looked up once, here, and OnUpdate does not try again. If one does not exist
    // yet, its time is never recorded, but completion does not wait for it.
    if (Corvane* backend = Corvane::Existing()) {
        if (UserMethods* user = backend->Get<UserMethods>()) {
            user->OnLoginSuccess().Subscribe(this, [this] {
                _loginTime = Now();
                Note("OnLoginSuccess");
            });
            user->OnLoginError().Subscribe(this, [this] { Note("OnLoginFailed"); });
        }
        if (CommonMethods* common = backend->Get<CommonMethods>())
            common->SettingsData().OnUpdated.Subscribe(this, [this] {
                // Written on every update, so the report holds the latest one before completion,
                // not the first.
                _settingsTime = Now();
                Note("SettingsReceived");
            });
        if (MvUserStateMethods* userStates = backend->Get<MvUserStateMethods>())
            userStates->UserstatesMergedAndValidated.Subscribe(this, [this] {
                _userStateTime = Now();
                Note("UserStatesMergedAndValidated");
            });
    }
    Scenes::OnActiveSceneChanged().Subscribe(this, [this](const QString& previous, const QString& next) {
        // Loading the first scene, again or not, is not timed.
        if (next != FirstScene)
            _loadingTime = Now();
        Note("OnSceneLoaded=" + next);
        Note("OnActiveSceneChanged=" + (previous.isEmpty() ? QString("(none)") : previous) + "=>" + next);
    });
}

void StartupTracker::OnStart()
{
    // Held until all five parts are found. Without it, a backend that refreshed before the store
    // existed would bring the count down and end the tracking early.
    ++_pending; // for the five waits together
    _waiting = true;
}

void StartupTracker::OnUpdate()
{
    if (!_waiting)
        return;
    if (!_backendFound)
        _backendFound = ListenForFirstRefresh(BackendRefreshed(), "MvBackend", "MvBackend Refreshed", _refreshTime);
    if (!_eventsFound)
        _eventsFound =
            ListenForFirstRefresh(EventsRefreshed(), "EventController", "EventController EventsRefreshed", _eventsTime);
    // The list is polled, so the time is that of the first update that sees it. Nothing is left to
    // wait for, hence no change to _pending.
    if (!_friendsFound && FriendsListReceived()) {
        _friendsFound = true;
        _friendsTime = Now();
        Note("FriendsListReceived");
    }
    if (!_productsFound && HasProducts()) {
        _productsFound = true;
        _productsTime = Now();
        Note("ProductListReceived");
    }
    if (!_storeFound) {
        if (const auto store = StorePurchaser()) {
            _storeFound = true;
            // Must come before the finished test, because StoreFinished calls Done at once and
            // would otherwise use up the count taken in OnStart.
            ++_pending;
            if (store->finished) {
                // It finished before anyone listened: that is the end of its start.
                StoreFinished(true);
            } else {
                // Whichever outcome comes first removes both subscriptions, so the store lowers
                // the count only once.
                if (store->initializeSuccess)
                    store->initializeSuccess->Subscribe(this, [this, store] {
                        store->initializeSuccess->Unsubscribe(this);
                        if (store->initializeFailed)
                            store->initializeFailed->Unsubscribe(this);
                        StoreFinished(true);
                    });
                if (store->initializeFailed)
                    store->initializeFailed->Subscribe(this, [this, store] {
                        store->initializeFailed->Unsubscribe(this);
                        if (store->initializeSuccess)
                            store->initializeSuccess->Unsubscribe(this);
                        StoreFinished(false);
                    });
            }
        }
    }
    // Found does not mean finished: refreshes and the store may still be open, and each holds its
    // own count. Clearing _waiting makes sure the count from OnStart is given back only once.
    if (_backendFound && _eventsFound && _friendsFound && _productsFound && _storeFound) {
        _waiting = false;
        Done();
    }
}

// Returns false while the source does not exist, so the caller tries again on the next update. The
// callback writes to time later, so it must refer to a member and not to a local variable.
bool StartupTracker::ListenForFirstRefresh(Event<>* refreshed, const QString& source, const QString& message,
                                           float& time)
{
    if (!refreshed)
        return false;
    Note(source + " Created");
    // Clears any earlier subscription of this tracker, so that one refresh cannot call Done twice.
    refreshed->Unsubscribe(this);
    refreshed->Subscribe(this, [this, refreshed, message, &time] {
        refreshed->Unsubscribe(this);
        time = Now();
        Note(message);
        Done();
    });
    ++_pending;
    return true;
}

void StartupTracker::StoreFinished(bool success)
{
    // A failure leaves _storeTime untouched but still ends the wait, so a store that cannot start
    // does not block the report.
    if (success)
        _storeTime = Now();
    Note(success ? "InitializeIAPSuccess" : "InitializeIAPFailed");
    Done();
}

void StartupTracker::Done()
{
    // Only the call that closes the last wait gets past this point. The report must precede
    // Destroy, as it reads the recorded times from this object.
    if (--_pending > 0)
        return;
    Note("Startup Completed!");
    AnalyticsInterface::OnStartupSequenceDone(Now(), _loginTime, _loadingTime, _refreshTime, _settingsTime,
                                              _userStateTime, _friendsTime, _eventsTime, _productsTime, _storeTime);
    Destroy(this);
}

Event<>* StartupTracker::BackendRefreshed() const
{
    // Null means that the backend does not exist yet, which ListenForFirstRefresh takes as a
    // reason to ask again.
    MvBackend* backend = MvBackend::getInstance();
    return backend ? &backend->OnRefresh : nullptr;
}

Event<>* StartupTracker::EventsRefreshed() const
{
    EventController* events = EventController::Existing();
    return events ? &events->OnEventsRefresh : nullptr;
}

bool StartupTracker::FriendsListReceived() const
{
    auto* friends = Global::FriendsListController::Existing();
    return friends && friends->ReceivedFriendsList();
}

bool StartupTracker::HasProducts() const
{
    Corvane* backend = Corvane::Existing();
    CommerceMethods* commerce = backend ? backend->Get<CommerceMethods>() : nullptr;
    return commerce && commerce->CommerceData().HasProducts();
}

std::optional<StartupTracker::StoreWatch> StartupTracker::StorePurchaser() const
{
    IAPPurchaser* purchaser = IAPPurchaser::Existing();
    if (!purchaser)
        return std::nullopt;
    // Holds pointers to the purchaser's own events and a snapshot of its state; an empty result
    // means there is no purchaser yet.
    return StoreWatch{&purchaser->InitializeSuccess, &purchaser->InitializeFailed, purchaser->IsInitialized()};
}
