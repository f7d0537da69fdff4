/*
 * Builds the backend's parts, connects them and drives them through login, frames and logout.
 * OnCreate makes the stores, cache and request executor first, because the modules get raw
 * pointers to them, and the facade stays their owner. Start then starts the modules and asks the
 * user module to log in; its success event reaches OnLoginSuccess, which gives the executor the
 * user and session before the modules hear of it. Calls to the modules go out in the order in
 * which they were registered.
 */
#include "backend/Corvane.h"

#include "backend/CommonMethods.h"
#include "backend/EventMethods.h"
#include "backend/IUserMethods.h"
#include "backend/PersistedData.h"
#include "backend/PushModule.h"
#include "backend/UserMethods.h"
#include "backend/commerce/CommerceMethods.h"
#include "connector/FilePersistence.h"
#include "engine/core/Files.h"

#include <cxxabi.h>

using CorvaneApi::Utils;

namespace {

// Empty means that the next facade takes the default modules. As a static inside a function it is
// built at the first call, so SetModules works however early it is called.
std::optional<CorvaneModules>& NextModules()
{
    static std::optional<CorvaneModules> modules;
    return modules;
}

} // namespace

CorvaneModules CorvaneModules::Default(const QList<CorvaneConfig::CurrencyId>& walletCurrencies)
{
    CorvaneModules modules;
    const auto user = std::make_shared<UserMethods>();
    modules.userMethods = user;
    modules.commonMethods = std::make_shared<CommonMethods>();
    const auto commerce = std::make_shared<CommerceMethods>(walletCurrencies);
    // Both modules share one inventory object, so what one changes the other sees.
    commerce->SetInventoryData(user->SharedInventoryData());
    modules.commerceMethods = commerce;
    modules.eventMethods = std::make_shared<EventMethods>();
    return modules;
}

void Corvane::SetModules(CorvaneModules modules)
{
    // Replaces an earlier choice that no facade has used yet; a facade already created keeps its
    // modules.
    NextModules() = std::move(modules);
}

QString Corvane::TypeName(const std::type_info& type)
{
    // The demangled text is allocated with malloc and must be released with free. On failure the
    // pointer is null and the raw type name is used. Only the part after the last "::" is
    // returned: "CorvaneApi::Utils" gives "Utils".
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      free);
    return QString::fromUtf8(name ? name.get() : type.name()).section("::", -1);
}

QString Corvane::PersistenceFolder()
{
    return Profile::Path(PersistedData<>::EnvironmentFolder("corvane"));
}

QString Corvane::CacheFolder()
{
    return Profile::Path("cache/" + PersistedData<>::EnvironmentFolder("corvane-cache"));
}

void Corvane::OnCreate()
{
    // A duplicate leaves before it builds anything. _isSetUp stays false, so its later start,
    // frame and focus calls return at once.
    if (Instance() != this) {
        Utils::LogWarning(Tag, "A scene containing Corvane was reloaded and another instance was created and had to "
                               "be destroyed!");
        Destroy(this);
        return;
    }
    const CorvaneConfig& config = CorvaneConfig::Instance();
    const ConnectorSecrets& secrets = config.GetSecrets();

    // Created before the response cache, which is built on a reference to this store.
    _cachePersistence = PersistenceFactory::Create(CacheFolder(), secrets);
    _brisolCache = std::make_unique<::BrisolCache>(*_cachePersistence);
    _persistence = PersistenceFactory::Create(PersistenceFolder(), secrets);
    _utils = std::make_unique<CorvaneApi::Utils>(config);

    // A copy, because the application key is added for the executor only; the configuration and
    // the two stores keep the secrets as configured.
    ConnectorSecrets executorSecrets = secrets;
    executorSecrets.applicationKey = config.GetApplicationKey();
    _queueExecutor = std::make_unique<::QueueExecutor>(config.GetServerUrl(), executorSecrets, _persistence.get(),
                                                       HttpExecutorFactory::Create());
    _queueExecutor->ApplicationID = config.GetApplicationId();
    _queueExecutor->Locale = _utils->GetLocale();
    _queueExecutor->TimeZoneId = _utils->GetTimeZoneId();
    _queueExecutor->Version = _utils->GetVersion();
    _queueExecutor->DeviceModel = _utils->GetDeviceModel();
    _queueExecutor->OSVersion = _utils->GetOperatingSystem();
    _queueExecutor->Platform = _utils->GetPlatform();
    _queueExecutor->UserAgent = _utils->GetUserAgent();
    _queueExecutor->DeviceId = _utils->GetDeviceId();
    const ClientGeneratedId clientId = _utils->GetClientGeneratedId();
    // An id with the status Error has an empty Value, so a failure also leaves the executor
    // without an id.
    _queueExecutor->ClientGeneratedId =
        clientId.Status == ClientGeneratedId::State::Unavailable ? QString() : clientId.Value;

    // Set-up does not wait for this id; it is filled in when the promise resolves, and a failure
    // is only logged.
    _utils->GetAdvertisingId()
        .Then(this, [this](const QString& id) { _queueExecutor->AdvertisingId = id; })
        .Catch(this, [](const std::exception& failure) {
            Utils::LogError(Tag, "No advertising id: " + QString::fromUtf8(failure.what()));
        });

    _multiplayer = std::make_unique<MultiplayerMethods>(*_queueExecutor, *_brisolCache);
    _clientPushHandler = std::make_unique<::ClientPushHandler>();

    CorvaneModules modules = NextModules().value_or(CorvaneModules::Default());
    // The choice serves one facade; the next one gets the default modules unless SetModules is
    // called again.
    NextModules().reset();
    // This order is also the order of Init, Start, Update and the login and logout calls. The
    // game's additional modules follow, then the push module.
    for (const auto& module :
         {modules.userMethods, modules.commonMethods, modules.commerceMethods, modules.eventMethods})
        Register(module);
    for (const auto& module : modules.additionalMethods)
        Register(module);
    Register(std::make_shared<PushModule>());

    // Register skips a null slot, but the user slot cannot be left empty: the cast would give null
    // and the check below fails. The pointer stays valid because _modules shares ownership of the
    // module.
    _userMethods = dynamic_cast<IUserMethods*>(modules.userMethods.get());
    Require(_userMethods != nullptr, "Give the facade a user module that is an IUserMethods");
    const CorvaneMethodsParams parameters{_queueExecutor.get(), _persistence.get(),       _utils.get(),
                                          _brisolCache.get(),   _clientPushHandler.get(), _userMethods};
    // Runs after the last registration, when every part named in the parameters exists.
    for (const auto& module : _modules)
        module->Init(parameters);

    // A user known from an earlier run gives the executor an id before login. IsLoggedIn stays
    // false until there is a session too.
    if (_userMethods->HasLocalUserData())
        _queueExecutor->UserId = _userMethods->GetUserId();
    _userMethods->OnLoginSuccess().Subscribe(this, &Corvane::OnLoginSuccess);
    _isSetUp = true;
}

void Corvane::Register(const std::shared_ptr<CorvaneMethods<>>& module)
{
    if (!module)
        return;
    const CorvaneMethods<>& methods = *module;
    // Taken through a reference to a polymorphic class, typeid gives the module's real class. A
    // subclass of CommonMethods is thus filed under its own type, and Get<CommonMethods>() does
    // not find it; GetInterface does.
    const std::type_index type = typeid(methods);
    if (_methodLookup.contains(type))
        throw Exception("The facade was given two modules of the class " + TypeName(typeid(methods)));
    _methodLookup.emplace(type, module.get());
    _modules.append(module);
}

void Corvane::OnStart()
{
    Start();
}

void Corvane::Start()
{
    // The order of the tests matters: a call before set-up returns without marking the facade as
    // started, so a later call still works.
    if (!_isSetUp || std::exchange(_isStarted, true))
        return;
    // Modules start before the login is requested, so each has started when OnLogin reaches it.
    for (const auto& module : _modules)
        module->Start();
    _userMethods->LoginOrRegister();
}

void Corvane::OnUpdate()
{
    if (!_isSetUp)
        return;
    _queueExecutor->Update();
    for (const auto& module : _modules)
        module->Update();
}

void Corvane::OnFocus(bool hasFocus)
{
    if (!_isSetUp)
        return;
    for (const auto& module : _modules)
        module->OnApplicationFocus(hasFocus);
}

void Corvane::OnLoginSuccess(const LoginResult& result)
{
    // User and session come first, since the requests released below, and those that modules send
    // from OnLogin, such as the settings request, belong to this session.
    _queueExecutor->UserId = result.UserId;
    _queueExecutor->Session = result.Session;
    _queueExecutor->QueuePersistedRequests();
    _queueExecutor->QueueWaitingForLogin();
    for (const auto& module : _modules)
        module->OnLogin(result);
}

bool Corvane::IsLoggedIn() const
{
    // Also answers false before set-up, when there is no executor.
    return _queueExecutor && _queueExecutor->UserId != 0 && !_queueExecutor->Session.isEmpty();
}

void Corvane::Logout(bool clearPersistence, bool clearCache, bool clearQueueExecutorJobs,
                     bool clearQueueExecutorListeners, std::function<void()> onLoggedOut)
{
    if (!_isSetUp)
        return;
    // Every module is asked before anything is cleared, so it can still use its stored data and
    // the session while it lets go.
    QList<Promise<>> leaving;
    for (const auto& module : _modules)
        leaving.append(module->OnWillLogout());
    // A module that fails to let go does not stop the logout.
    WhenAll(leaving).Finally(this, [=, this] {
        // The flags are captured by value because this may run after Logout has returned. Clearing
        // persistence empties both stores, the cache store included.
        if (clearPersistence) {
            for (const QString& key : _persistence->Keys())
                _persistence->Remove(key);
            for (const QString& key : _cachePersistence->Keys())
                _cachePersistence->Remove(key);
        }
        if (clearCache)
            _brisolCache->Clear();
        _queueExecutor->Logout(clearQueueExecutorJobs, clearQueueExecutorListeners);
        // Comes after the stores are emptied and the executor has logged out; modules now drop
        // what they hold in memory, as CommonMethods does with its settings.
        for (const auto& module : _modules)
            module->OnLogout(clearPersistence);
        _multiplayer->OnLogout();
        // Called last, so the callback finds the logout complete and can begin a new login.
        if (onLoggedOut)
            onLoggedOut();
    });
}
