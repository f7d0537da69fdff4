/*
 * Starts posts on the platform's client and builds the executor over the registered Http service.
 */
#include "connector/WebRequestHttpExecutor.h"

#include "engine/core/Services.h"

#include <QUrl>

std::shared_ptr<HttpResponse> WebRequestHttpExecutor::Request(const QString& url, const QByteArray& body,
                                                              const HttpHeaders& headers)
{
    // Wraps the promise at once without waiting; callers poll Done or register with WhenDone.
    return std::make_shared<WebRequestHttpResponse>(_http.Post(QUrl(url), body, headers, TimeoutMilliseconds));
}

std::shared_ptr<HttpExecutor> HttpExecutorFactory::Create()
{
    return std::make_shared<WebRequestHttpExecutor>(Services::Get<Http>());
}
