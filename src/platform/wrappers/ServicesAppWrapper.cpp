/*
 * Starts the outside services and announces once when they may be used. Init begins an
 * asynchronous dependency check; when that succeeds, it stores the app, sets the available flag
 * and raises the event. Handlers subscribed through AvailableEvent run at that raise, or at once
 * if the flag is already set.
 */
#include "platform/wrappers/ServicesAppWrapper.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "platform/ServicesApp.h"
#include "platform/wrappers/AnalyticsServiceWrapper.h"
#include "platform/wrappers/CrashReportWrapper.h"
#include "platform/wrappers/DynamicLinkServiceWrapper.h"
#include "platform/wrappers/PushMessagingWrapper.h"

using namespace ServiceWrappers;

Subscription ServicesAppWrapper::AvailableEvent::Subscribe(Owner owner, std::function<void()> handler)
{
    const Subscription id = _onAvailable.Subscribe(owner, handler);
    // The event is not raised again after the check, so a handler that comes later would otherwise
    // wait forever.
    if (ServicesAppWrapper::IsAvailable())
        Guard(handler);
    return id;
}

ServicesAppWrapper::AvailableEvent& ServicesAppWrapper::OnAvailable()
{
    static AvailableEvent event;
    return event;
}

void ServicesAppWrapper::Init()
{
    Log::Info("[ServicesAppWrapper] Init");
    ServicesApp& app = Services::Get<ServicesApp>();
    app.CheckAndFixDependenciesAsync().Then(Owner::Process(), [&app](DependencyStatus status) {
        if (status != DependencyStatus::Available) {
            Log::Error("[ServicesAppWrapper] Could not resolve all dependencies: {0} ({1})", status, int(status));
            return;
        }
        _app = &app;
        // Set before the raise, so a handler that asks IsAvailable gets true.
        _isAvailable = true;
        OnAvailable()._onAvailable.Raise();
    });
}

void ServiceWrappers::RunLoadTimeHooks()
{
    ServicesAppWrapper::Init();
    AnalyticsServiceWrapper::ListenForInit();
    CrashReportWrapper::ListenForInit();
    PushMessagingWrapper::ListenForInit();
    DynamicLinkServiceWrapper::ListenForInit();
}
