/*
 * Holds links that open the game until OnDynamicLinkReceived has a listener, and builds long-form
 * links to share. Receive checks a link, unwraps it and queues it; DeliverWhenHeard then sees to
 * it that one routine waits for a listener and raises the queued links in order of arrival.
 * GetShortLinkAsync writes the same parameter that Receive unwraps.
 */
#include "platform/DynamicLinkService.h"

#include "engine/core/Log.h"
#include "engine/core/Routine.h"

#include <QUrlQuery>

namespace {

// Taking deliver by value keeps the callable in the coroutine's own frame across the wait.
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
    // The long form of a link, which the desktop shares for want of a shortener, wraps the link that the game opens,
    // as a phone's link service hands the game the link inside.
    const QUrl inside(QUrlQuery(url).queryItemValue("link", QUrl::FullyDecoded));
    // Without a usable inner link the outer address is held as it came.
    _held.append({inside.isValid() && !inside.isRelative() ? inside : url, LinkMatchStrength::Perfect});
    DeliverWhenHeard();
}

void DesktopDynamicLinkService::DeliverWhenHeard()
{
    // A routine that is already waiting will deliver this link too.
    if (std::exchange(_waiting, true))
        return;
    Routines::Start(&_owner, WaitForListeners(this, [this] {
        // The flag and the queue are both reset before the first event, so a listener may call
        // Receive: its link joins a new queue with a new wait.
        _waiting = false;
        for (const DynamicLink& link : std::exchange(_held, {}))
            OnDynamicLinkReceived.Raise({link});
    }));
}

Promise<ShortDynamicLink> DesktopDynamicLinkService::GetShortLinkAsync(const DynamicLinkComponents& components,
                                                                       DynamicLinkPathLength)
{
    QUrl url(components.domainUriPrefix.endsWith('/') ? components.domainUriPrefix : components.domainUriPrefix + "/");
    if (!url.isValid() || url.isRelative())
        return Promise<ShortDynamicLink>::Rejected(
            Exception("The link domain \"" + components.domainUriPrefix + "\" is no address"));
    QUrlQuery query;
    // Encoding keeps the inner address a single value: a %26 in it goes out as %2526 and decodes
    // once to %26.
    query.addQueryItem("link", QString::fromUtf8(QUrl::toPercentEncoding(components.link.toString())));
    for (const auto& [key, value] : {std::pair<QString, QString>{"apn", components.androidPackageName},
                                     {"ibi", components.iosBundleId},
                                     {"isi", components.iosAppStoreId}})
        if (!value.isEmpty())
            query.addQueryItem(key, QString::fromUtf8(QUrl::toPercentEncoding(value)));
    url.setQuery(query);
    return Promise<ShortDynamicLink>::Resolved(
        ShortDynamicLink{url, {"No link shortener on the desktop: this is the long form of the link"}});
}
