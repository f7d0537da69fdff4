#pragma once

#include <QString>
#include <QUrl>

/// Hands things to the rest of the device.
class Desktop {
public:
    virtual ~Desktop() = default;

    virtual void OpenUrl(const QUrl& url) = 0;
    virtual void CopyToClipboard(const QString& text) = 0;
};

class SystemDesktop : public Desktop {
public:
    void OpenUrl(const QUrl& url) override;
    void CopyToClipboard(const QString& text) override;
};
