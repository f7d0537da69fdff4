#pragma once

#include "backend/LoginResult.h"
#include "connector/wire/records/user/SessionUser.h"
#include "connector/wire/records/user/SessionUserAndWallet.h"
#include "connector/wire/records/user/UserList.h"
#include "engine/core/Event.h"
#include "engine/core/Promise.h"

#include <exception>
#include <memory>

/// The user module as the facade and the other modules see it.
class IUserMethods {
public:
    virtual ~IUserMethods() = default;

    virtual void LoginOrRegister() = 0;
    virtual Event<LoginResult>& OnLoginSuccess() = 0;
    virtual Event<std::exception_ptr>& OnLoginError() = 0;
    /// Subscribing while a registration is pending raises it at once.
    virtual Subscription SubscribeOnRegistrationRequired(Owner owner, std::function<void()> handler) = 0;
    virtual void UnsubscribeOnRegistrationRequired(Owner owner) = 0;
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
