#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Promise.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

/// What one HTTP exchange came to. An error status is an answer; `failed` means no answer came at all.
struct HttpAnswer {
    bool failed = false;
    QString errorMessage;
    int status = 0;
    OrderedMap<QString, QString> headers;
    QByteArray body;

    /// Empty when the answer has no such header; names match in any case.
    QString Header(const QString& name) const;
};

using HttpHeaders = OrderedMap<QString, QString>;

/// Talks to web servers. The promise always resolves, also when the exchange fails, on the main thread.
class Http {
public:
    virtual ~Http() = default;

    virtual Promise<HttpAnswer> Post(const QUrl& url, const QByteArray& body, const HttpHeaders& headers,
                                     int timeoutMilliseconds) = 0;
    virtual Promise<HttpAnswer> Get(const QUrl& url, const HttpHeaders& headers, int timeoutMilliseconds) = 0;
    /// False while the device knows it has no network; true when it cannot tell.
    virtual bool Reachable() const { return true; }
};

/// Over Qt Network. While an exchange is in flight it holds an Activity.
class NetworkHttp : public Http {
public:
    NetworkHttp();
    ~NetworkHttp() override;

    Promise<HttpAnswer> Post(const QUrl& url, const QByteArray& body, const HttpHeaders& headers,
                             int timeoutMilliseconds) override;
    Promise<HttpAnswer> Get(const QUrl& url, const HttpHeaders& headers, int timeoutMilliseconds) override;
    bool Reachable() const override;

private:
    class Manager;
    std::unique_ptr<Manager> _manager;
};
