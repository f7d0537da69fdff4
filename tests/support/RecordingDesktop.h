#pragma once

#include "platform/Desktop.h"

#include <QStringList>
#include <QUrl>

/// The desktop's links and clipboard, kept for the test instead of going to the system.
class RecordingDesktop : public Desktop {
public:
    bool OpenUrl(const QUrl& url) override
    {
        opened.append(url.toString());
        return true;
    }
    void CopyToClipboard(const QString& text) override { copied.append(text); }
    QStringList opened;
    QStringList copied;
};
