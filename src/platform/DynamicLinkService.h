#pragma once

#include "engine/core/Event.h"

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

/// Links that opened the game, or that reach it while it runs.
class DynamicLinkService {
public:
    virtual ~DynamicLinkService() = default;
    Event<ReceivedDynamicLinkEventArgs> OnDynamicLinkReceived;
};

/// On the desktop a link comes on the command line, or is handed in later. A link that arrives before anyone
/// listens is held until someone does, as the phone holds the link that opened the game.
class DesktopDynamicLinkService : public DynamicLinkService {
public:
    explicit DesktopDynamicLinkService(const QStringList& links = {});
    void Receive(const QUrl& url);

private:
    void DeliverWhenHeard();

    QList<DynamicLink> _held;
    bool _waiting = false;
    QObject _owner;
};
