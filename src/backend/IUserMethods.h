#pragma once

#include "backend/LoginResult.h"
#include "connector/wire/records/user/SessionUser.h"
#include "connector/wire/records/user/SessionUserAndWallet.h"
#include "connector/wire/records/user/UserList.h"
#include "engine/core/Event.h"
#include "engine/core/Promise.h"

#include <exception>
#include <memory>

/// The registration-required event: a listener that subscribes while a registration is pending hears it at once.
class RegistrationRequiredEvent {
public:
    Subscription Subscribe(Owner owner, std::function<void()> handler)
    {
        const Subscription id = _event.Subscribe(owner, std::move(handler));
        if (_pending) {
            _pending = false;
            _event.Raise();
        }
        return id;
    }
    void Unsubscribe(Owner owner) { _event.Unsubscribe(owner); }
    bool HasListeners() const { return _event.HasListeners(); }

    bool IsPending() const { return _pending; }
    void SetPending(bool pending) { _pending = pending; }
    /// Raises it when someone listens, and then it is no longer pending.
    void TryRaise()
    {
        if (!_event.HasListeners())
            return;
        _pending = false;
        _event.Raise();
    }

private:
    Event<> _event;
    bool _pending = false;
};

/// The user module as the facade and the other modules see it.
class IUserMethods {
public:
    virtual ~IUserMethods() = default;

    virtual void LoginOrRegister() = 0;
    virtual Event<LoginResult>& OnLoginSuccess() = 0;
    virtual Event<std::exception_ptr>& OnLoginError() = 0;
    virtual RegistrationRequiredEvent& OnRegistrationRequired() = 0;
    virtual Event<QList<SessionUserAndWallet>>& OnUserSelectionRequired() = 0;
    virtual bool RegistrationRequired() const = 0;
    virtual void SetRegistrationRequired(bool required) = 0;
    virtual void TryRaiseOnRegistrationRequired() = 0;
    virtual bool HasLocalUserData() = 0;
    virtual qint64 GetUserId() = 0;
    virtual QString GetPushToken() = 0;
    virtual Promise<std::shared_ptr<SessionUser>> RequestRegisterPushId(const QString& pushToken) = 0;
    virtual Promise<> RequestUnregisterPushId(const QString& pushToken) = 0;
    virtual Promise<std::shared_ptr<UserList>> RequestReadUsers(const QList<qint64>& userIds) = 0;
};
