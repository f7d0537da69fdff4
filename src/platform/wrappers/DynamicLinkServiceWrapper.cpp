#include "platform/wrappers/DynamicLinkServiceWrapper.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "platform/wrappers/ServicesAppWrapper.h"

using namespace ServiceWrappers;

void DynamicLinkServiceWrapper::Init()
{
    Log::Info("[DynamicLinkServiceWrapper] Init");
    OnDynamicLinkReceived().Attach(Services::Get<DynamicLinkService>().OnDynamicLinkReceived);
    _isAvailable = true;
}

void DynamicLinkServiceWrapper::ListenForInit()
{
    ServicesAppWrapper::OnAvailable().Subscribe(Owner::Process(), &DynamicLinkServiceWrapper::Init);
}
