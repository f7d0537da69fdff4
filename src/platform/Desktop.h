#pragma once

#include <QString>
#include <QUrl>

/// Hands things to the rest of the device.
class Desktop {
public:
    virtual ~Desktop() = default;

    /// False when nothing on the device opened it.
    virtual bool OpenUrl(const QUrl& url) = 0;
    virtual void CopyToClipboard(const QString& text) = 0;
};

class SystemDesktop : public Desktop {
public:
    bool OpenUrl(const QUrl& url) override;
    void CopyToClipboard(const QString& text) override;
};
