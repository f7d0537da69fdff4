#pragma once

#include "backend/CorvaneConfig.h"
#include "backend/CorvaneMethods.h"
#include "backend/Utils.h"
#include "connector/BrisolCache.h"
#include "connector/ClientPushHandler.h"
#include "connector/QueueExecutor.h"
#include "engine/scene/Singleton.h"
#include "multiplayer/MultiplayerMethods.h"

#include <QList>

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

/// The modules a facade runs, as the game configures them. A null slot is left out.
struct CorvaneModules {
    std::shared_ptr<CorvaneMethods<>> userMethods;
    std::shared_ptr<CorvaneMethods<>> commonMethods;
    std::shared_ptr<CorvaneMethods<>> commerceMethods;
    std::shared_ptr<CorvaneMethods<>> eventMethods;
    QList<std::shared_ptr<CorvaneMethods<>>> additionalMethods;

    /// The library's user, settings, commerce and event modules, the commerce module keeping these wallets.
    static CorvaneModules Default(const QList<CorvaneConfig::CurrencyId>& walletCurrencies = {
                                      CorvaneConfig::CurrencyId::Gem, CorvaneConfig::CurrencyId::Dust});
};

/// The one way into the backend. When created it builds the request executor, the two encrypted stores, the
/// response cache, the push handler and its modules; when started it logs in; each frame it pumps the request
/// queues and the modules; and it tells the modules of login, logout and regained focus.
class Corvane : public Singleton<Corvane> {
    Q_OBJECT
public:
    static inline const QString Tag = "Corvane";

    /// The modules of the facade that is created next; the default ones unless set. The user module must also be
    /// an IUserMethods.
    static void SetModules(CorvaneModules modules);

    /// Starts the modules and logs in or registers, once: at its first frame, or sooner when asked, so that the
    /// server answers while the rest of the game is made.
    void Start();

    /// The module registered as exactly T, or null (logged).
    template <class T>
    T* Get() const
    {
        const auto found = _methodLookup.find(std::type_index(typeid(T)));
        if (found == _methodLookup.end()) {
            CorvaneApi::Utils::LogError(Tag, Format("Methods {0} not found!", TypeName(typeid(T))));
            return nullptr;
        }
        return static_cast<T*>(found->second);
    }
    /// The first module, in registration order, that is a T, or null (logged).
    template <class T>
    T* GetInterface() const
    {
        for (const auto& module : _modules)
            if (auto* found = dynamic_cast<T*>(module.get()))
                return found;
        CorvaneApi::Utils::LogError(Tag, Format("Interface {0} not found!", TypeName(typeid(T))));
        return nullptr;
    }

    /// Asks every module to let go, then clears what is asked for and tells the modules.
    void Logout(bool clearPersistence, bool clearCache, bool clearQueueExecutorJobs, bool clearQueueExecutorListeners,
                std::function<void()> onLoggedOut = {});

    bool IsLoggedIn() const;

    ::QueueExecutor* QueueExecutor() const { return _queueExecutor.get(); }
    IPersistence* Persistence() const { return _persistence.get(); }
    IPersistence* CachePersistence() const { return _cachePersistence.get(); }
    ::BrisolCache* BrisolCache() const { return _brisolCache.get(); }
    ::ClientPushHandler* ClientPushHandler() const { return _clientPushHandler.get(); }
    CorvaneApi::Utils* Utils() const { return _utils.get(); }
    MultiplayerMethods* Multiplayer() const { return _multiplayer.get(); }
    const QList<std::shared_ptr<CorvaneMethods<>>>& Modules() const { return _modules; }

    /// The profile's folders of the two stores, with the environment's level where it has one.
    static QString PersistenceFolder();
    static QString CacheFolder();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnFocus(bool hasFocus) override;

private:
    static QString TypeName(const std::type_info& type);
    void Register(const std::shared_ptr<CorvaneMethods<>>& module);
    void OnLoginSuccess(const LoginResult& result);

    std::shared_ptr<IPersistence> _cachePersistence;
    std::shared_ptr<IPersistence> _persistence;
    std::unique_ptr<::BrisolCache> _brisolCache;
    std::unique_ptr<CorvaneApi::Utils> _utils;
    std::unique_ptr<::QueueExecutor> _queueExecutor;
    std::unique_ptr<MultiplayerMethods> _multiplayer;
    std::unique_ptr<::ClientPushHandler> _clientPushHandler;
    QList<std::shared_ptr<CorvaneMethods<>>> _modules;
    std::unordered_map<std::type_index, CorvaneMethods<>*> _methodLookup;
    IUserMethods* _userMethods = nullptr;
    /// False for a duplicate, and for a facade whose set-up failed: it then does nothing.
    bool _isSetUp = false;
    bool _isStarted = false;
};
