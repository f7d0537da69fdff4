#pragma once

#include "platform/Desktop.h"

#include <QStringList>
#include <QUrl>

/// The desktop's links and clipboard, kept for the test instead of going to the system. `opens` false stands for a
/// device with nothing that opens links.
class RecordingDesktop : public Desktop {
public:
    bool OpenUrl(const QUrl& url) override
    {
        opened.append(url.toString());
        return opens;
    }
    void CopyToClipboard(const QString& text) override { copied.append(text); }
    QStringList opened;
    QStringList copied;
    bool opens = true;
};
