#pragma once

#include "platform/Http.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

/// One exchange with the server, polled each frame until Done.
class HttpResponse {
public:
    virtual ~HttpResponse() = default;
    virtual bool Done() const = 0;
    /// The exchange failed at network level; an HTTP error status is not an error here.
    virtual bool Error() const = 0;
    virtual QString ErrorMessage() const = 0;
    virtual int Status() const = 0;
    /// Empty when there is none.
    virtual QByteArray Body() const = 0;
    virtual QString GetHeader(const QString& name) const = 0;
    /// Calls `then` on the main thread as soon as the exchange is done, or false when this exchange cannot tell and
    /// is only polled.
    virtual bool WhenDone(std::function<void()> /*then*/) { return false; }
};

/// Posts request bodies.
class HttpExecutor {
public:
    virtual ~HttpExecutor() = default;
    virtual std::shared_ptr<HttpResponse> Request(const QString& url, const QByteArray& body,
                                                  const HttpHeaders& headers) = 0;
    /// While false, no request starts.
    virtual bool NetworkReachable() const { return true; }
};
