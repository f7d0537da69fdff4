#pragma once

#include "backend/LoginResult.h"
#include "engine/core/Promise.h"

#include <QObject>

#include <memory>

class BrisolCache;
class ClientPushHandler;
class IPersistence;
class IUserMethods;
class QueueExecutor;
namespace CorvaneApi {
class Utils;
}

/// The services the facade hands every module.
struct CorvaneMethodsParams {
    ::QueueExecutor* QueueExecutor = nullptr;
    IPersistence* Persistence = nullptr;
    CorvaneApi::Utils* Utils = nullptr;
    ::BrisolCache* BrisolCache = nullptr;
    ::ClientPushHandler* ClientPushHandler = nullptr;
    IUserMethods* UserMethods = nullptr;
};

template <class TRequests = void>
class CorvaneMethods;

/// The base of every backend module. The facade calls the slots of all modules in the order it registered them.
template <>
class CorvaneMethods<void> : public QObject {
public:
    /// Copies the services. Every override calls it first.
    virtual void Init(const CorvaneMethodsParams& parameters)
    {
        Utils = parameters.Utils;
        Persistence = parameters.Persistence;
        QueueExecutor = parameters.QueueExecutor;
        BrisolCache = parameters.BrisolCache;
        UserMethods = parameters.UserMethods;
        ClientPushHandler = parameters.ClientPushHandler;
    }
    virtual void OnLogin(const LoginResult& /*loginResult*/) {}
    virtual Promise<> OnWillLogout() { return Promise<>::Resolved(); }
    virtual void OnLogout(bool /*clearPersistence*/) {}
    virtual void Start() {}
    virtual void Update() {}
    /// Fetches again what has grown old.
    virtual void TryRefreshData() {}

    void OnApplicationFocus(bool hasFocus)
    {
        if (hasFocus)
            TryRefreshData();
    }

    CorvaneApi::Utils* Utils = nullptr;
    IPersistence* Persistence = nullptr;
    ::QueueExecutor* QueueExecutor = nullptr;
    ::BrisolCache* BrisolCache = nullptr;
    IUserMethods* UserMethods = nullptr;
    ::ClientPushHandler* ClientPushHandler = nullptr;
};

/// A module with its request builder.
template <class TRequests>
class CorvaneMethods : public CorvaneMethods<> {
public:
    void Init(const CorvaneMethodsParams& parameters) override
    {
        CorvaneMethods<>::Init(parameters);
        Requests = std::make_unique<TRequests>(QueueExecutor, Utils);
    }

    std::unique_ptr<TRequests> Requests;
};
