#include "platform/Desktop.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>

void SystemDesktop::OpenUrl(const QUrl& url)
{
    Log::Info("Opening {0}", url);
    if (!Clock::IsVirtual() && !QDesktopServices::openUrl(url)) // a driven game starts no browser
        Log::Warning("Nothing here can open {0} links", url.scheme());
}

void SystemDesktop::CopyToClipboard(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}
