/*
 * Adapts the platform's promise-based client to the executor interface. Request starts a post and
 * returns a response object around its promise, which can be polled or given a callback. Until the
 * promise settles, the getters answer with neutral values instead of touching the promise's value.
 */
#pragma once

#include "connector/HttpExecutor.h"
#include "platform/Http.h"

/// Posts through the platform's HTTP client.
class WebRequestHttpExecutor : public HttpExecutor {
public:
    // Thirty seconds, passed with every post.
    static constexpr int TimeoutMilliseconds = 30000;

    explicit WebRequestHttpExecutor(Http& http) : _http(http) {}
    std::shared_ptr<HttpResponse> Request(const QString& url, const QByteArray& body,
                                          const HttpHeaders& headers) override;
    bool NetworkReachable() const override { return _http.Reachable(); }

    /// Over a running exchange of the platform's client.
    class WebRequestHttpResponse : public HttpResponse {
    public:
        explicit WebRequestHttpResponse(Promise<HttpAnswer> answer) : _answer(std::move(answer)) {}
        bool Done() const override { return !_answer.IsPending(); }
        // Done is tested first in each getter, since a pending promise has no answer to read. A
        // running exchange thus shows no error, status 0 and an empty body, so ask Done before
        // relying on them.
        bool Error() const override { return Done() && _answer.Value().failed; }
        QString ErrorMessage() const override { return Done() ? _answer.Value().errorMessage : QString(); }
        int Status() const override { return Done() ? _answer.Value().status : 0; }
        QByteArray Body() const override { return Done() ? _answer.Value().body : QByteArray(); }
        QString GetHeader(const QString& name) const override
        {
            return Done() ? _answer.Value().Header(name) : QString();
        }
        bool WhenDone(std::function<void()> then) override
        {
            _answer.Finally(Owner::Process(), std::move(then));
            return true;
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
