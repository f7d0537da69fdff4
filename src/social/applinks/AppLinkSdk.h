#pragma once

#include "engine/core/Promise.h"

#include <QStringList>

/// The social SDK's app links: the deferred link (followed before the game was installed) and the link the game
/// was launched with. An empty text is no link.
class AppLinkSdk {
public:
    virtual ~AppLinkSdk() = default;
    virtual Promise<QString> FetchDeferredAppLink() = 0;
    virtual Promise<QString> GetAppLink() = 0;
    virtual void ClearAppLink() = 0;
};

/// On the desktop the launch link is the game's first "lettaro://" argument, and nothing is ever deferred.
class DesktopAppLinkSdk : public AppLinkSdk {
public:
    explicit DesktopAppLinkSdk(const QStringList& arguments = {});
    Promise<QString> FetchDeferredAppLink() override { return Promise<QString>::Resolved(QString()); }
    Promise<QString> GetAppLink() override { return Promise<QString>::Resolved(_launchLink); }
    void ClearAppLink() override { _launchLink.clear(); }
    /// As if the game were brought to the front by this link.
    void Launch(const QString& link) { _launchLink = link; }

private:
    QString _launchLink;
};
