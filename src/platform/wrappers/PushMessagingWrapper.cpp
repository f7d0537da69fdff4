#include "platform/wrappers/PushMessagingWrapper.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "platform/wrappers/ServicesAppWrapper.h"

using namespace ServiceWrappers;

Promise<> PushMessagingWrapper::SubscribeAsync(const QString& topic)
{
    return Services::Get<PushMessagingService>().SubscribeAsync(topic);
}

Promise<> PushMessagingWrapper::UnsubscribeAsync(const QString& topic)
{
    return Services::Get<PushMessagingService>().UnsubscribeAsync(topic);
}

QString PushMessagingWrapper::Token()
{
    const PushMessagingService* service = Services::Find<PushMessagingService>();
    return service ? service->Token() : QString();
}

void PushMessagingWrapper::Init()
{
    Log::Info("[PushMessagingWrapper] Init");
    PushMessagingService& service = Services::Get<PushMessagingService>();
    OnTokenReceived().Attach(service.OnTokenReceived);
    OnMessageReceived().Attach(service.OnMessageReceived);
    _isAvailable = true;
}

void PushMessagingWrapper::ListenForInit()
{
    ServicesAppWrapper::OnAvailable().Subscribe(Owner::Process(), &PushMessagingWrapper::Init);
}
