/*
 * Passes links and text to the system through Qt; under a virtual clock a link is only logged.
 */
#include "platform/Desktop.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>

bool SystemDesktop::OpenUrl(const QUrl& url)
{
    Log::Info("Opening {0}", url);
    if (Clock::IsVirtual()) // a driven game starts no browser
        return false;
    if (QDesktopServices::openUrl(url))
        return true;
    Log::Warning("Nothing here can open {0} links", url.scheme());
    return false;
}

void SystemDesktop::CopyToClipboard(const QString& text)
{
    // The clipboard belongs to the application object, which must exist by now.
    QGuiApplication::clipboard()->setText(text);
}
