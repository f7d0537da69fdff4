#pragma once

#include "engine/core/Event.h"
#include "engine/core/Promise.h"

#include <QObject>
#include <QStringList>
#include <QUrl>

enum class LinkMatchStrength { None, Weak, Strong, Perfect };

struct DynamicLink {
    QUrl url;
    LinkMatchStrength matchStrength = LinkMatchStrength::Perfect;
};

struct ReceivedDynamicLinkEventArgs {
    DynamicLink receivedDynamicLink;
};

/// What a link to the game is made of: where it leads, the domain it is served from, and the apps that open it.
struct DynamicLinkComponents {
    QUrl link;
    QString domainUriPrefix;
    QString androidPackageName;
    QString iosBundleId;
    QString iosAppStoreId;
};

enum class DynamicLinkPathLength { Default, Short, Unguessable };

struct ShortDynamicLink {
    QUrl url;
    QStringList warnings;
};

/// The link service gave up on a link before it was made.
class DynamicLinkCancelled : public Exception {
public:
    using Exception::Exception;
};

/// Links that opened the game, or that reach it while it runs, and links made to share.
class DynamicLinkService {
public:
    virtual ~DynamicLinkService() = default;
    Event<ReceivedDynamicLinkEventArgs> OnDynamicLinkReceived;

    /// Fails with DynamicLinkCancelled, or with the service's error.
    virtual Promise<ShortDynamicLink> GetShortLinkAsync(const DynamicLinkComponents& components,
                                                        DynamicLinkPathLength pathLength) = 0;
};

/// On the desktop a link comes on the command line, or is handed in later. A link that arrives before anyone
/// listens is held until someone does, as the phone holds the link that opened the game.
class DesktopDynamicLinkService : public DynamicLinkService {
public:
    explicit DesktopDynamicLinkService(const QStringList& links = {});
    void Receive(const QUrl& url);

    /// The desktop has no link shortener: it gives the long form of the link, which opens the same way.
    Promise<ShortDynamicLink> GetShortLinkAsync(const DynamicLinkComponents& components,
                                                DynamicLinkPathLength pathLength) override;

private:
    void DeliverWhenHeard();

    QList<DynamicLink> _held;
    bool _waiting = false;
    QObject _owner;
};
