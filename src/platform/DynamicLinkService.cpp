#include "platform/DynamicLinkService.h"

#include "engine/core/Log.h"
#include "engine/core/Routine.h"

namespace {

Routine WaitForListeners(DynamicLinkService* service, std::function<void()> deliver)
{
    co_await Until([service] { return service->OnDynamicLinkReceived.HasListeners(); });
    deliver();
}

} // namespace

DesktopDynamicLinkService::DesktopDynamicLinkService(const QStringList& links)
{
    for (const QString& link : links)
        Receive(QUrl(link));
}

void DesktopDynamicLinkService::Receive(const QUrl& url)
{
    if (!url.isValid() || url.isRelative()) {
        Log::Warning("Passing over the link {0}, which is no address", url.toString());
        return;
    }
    _held.append({url, LinkMatchStrength::Perfect});
    DeliverWhenHeard();
}

void DesktopDynamicLinkService::DeliverWhenHeard()
{
    if (std::exchange(_waiting, true))
        return;
    Routines::Start(&_owner, WaitForListeners(this, [this] {
        _waiting = false;
        for (const DynamicLink& link : std::exchange(_held, {}))
            OnDynamicLinkReceived.Raise({link});
    }));
}
