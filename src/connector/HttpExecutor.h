#pragma once

#include "platform/Http.h"

#include <QByteArray>
#include <QString>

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
};

/// Posts request bodies.
class HttpExecutor {
public:
    virtual ~HttpExecutor() = default;
    virtual std::shared_ptr<HttpResponse> Request(const QString& url, const QByteArray& body,
                                                  const HttpHeaders& headers) = 0;
};

/// Posts through the platform's HTTP client.
class WebRequestHttpExecutor : public HttpExecutor {
public:
    static constexpr int TimeoutMilliseconds = 30000;

    explicit WebRequestHttpExecutor(Http& http) : _http(http) {}
    std::shared_ptr<HttpResponse> Request(const QString& url, const QByteArray& body,
                                          const HttpHeaders& headers) override;

    /// Over a running exchange of the platform's client.
    class WebRequestHttpResponse : public HttpResponse {
    public:
        explicit WebRequestHttpResponse(Promise<HttpAnswer> answer) : _answer(std::move(answer)) {}
        bool Done() const override { return !_answer.IsPending(); }
        bool Error() const override { return Done() && _answer.Value().failed; }
        QString ErrorMessage() const override { return Done() ? _answer.Value().errorMessage : QString(); }
        int Status() const override { return Done() ? _answer.Value().status : 0; }
        QByteArray Body() const override { return Done() ? _answer.Value().body : QByteArray(); }
        QString GetHeader(const QString& name) const override
        {
            return Done() ? _answer.Value().Header(name) : QString();
        }

    private:
        Promise<HttpAnswer> _answer;
    };

private:
    Http& _http;
};

namespace HttpExecutorFactory {
/// Over the platform's HTTP client, which must have been provided.
std::shared_ptr<HttpExecutor> Create();
} // namespace HttpExecutorFactory

/// A prepared answer, its values set by hand.
class MockHttpResponse : public HttpResponse {
public:
    bool done = true;
    bool error = false;
    QString errorMessage;
    int status = 200;
    QByteArray body;
    HttpHeaders headers;

    bool Done() const override { return done; }
    bool Error() const override { return error; }
    QString ErrorMessage() const override { return errorMessage; }
    int Status() const override { return status; }
    QByteArray Body() const override { return body; }
    QString GetHeader(const QString& name) const override { return headers.value(name); }
};

/// Gives the same prepared answer to every request.
class MockHttpExecutor : public HttpExecutor {
public:
    explicit MockHttpExecutor(std::shared_ptr<MockHttpResponse> response) : _response(std::move(response)) {}
    std::shared_ptr<HttpResponse> Request(const QString&, const QByteArray&, const HttpHeaders&) override
    {
        return _response;
    }

private:
    std::shared_ptr<MockHttpResponse> _response;
};
