#include "platform/Http.h"

#include "engine/core/Activity.h"
#include "platform/Network.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

QString HttpAnswer::Header(const QString& name) const
{
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

class NetworkHttp::Manager : public QNetworkAccessManager {};

NetworkHttp::NetworkHttp() : _manager(std::make_unique<Manager>()) {}
NetworkHttp::~NetworkHttp() = default;

namespace {

QNetworkRequest MakeRequest(const QUrl& url, const HttpHeaders& headers, int timeoutMilliseconds)
{
    QNetworkRequest request(url);
    for (const auto& [name, value] : headers)
        request.setRawHeader(name.toUtf8(), value.toUtf8());
    request.setTransferTimeout(timeoutMilliseconds);
    return request;
}

/// What a request comes to while the device is offline: no answer at all.
Promise<HttpAnswer> Unreachable()
{
    HttpAnswer result;
    result.failed = true;
    result.errorMessage = "The network is unreachable";
    return Promise<HttpAnswer>::Resolved(std::move(result));
}

Promise<HttpAnswer> Follow(QNetworkReply* reply)
{
    const Promise<HttpAnswer> answer;
    auto busy = std::make_shared<Activity>();
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, answer, busy]() mutable {
        HttpAnswer result;
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        result.status = status.isValid() ? status.toInt() : 0;
        // An HTTP error status still brings an answer; only a missing one is a failure.
        result.failed = !status.isValid();
        result.errorMessage = result.failed ? reply->errorString() : QString();
        for (const auto& [name, value] : reply->rawHeaderPairs())
            result.headers.insert(QString::fromUtf8(name), QString::fromUtf8(value));
        result.body = reply->readAll();
        reply->deleteLater();
        answer.Resolve(std::move(result));
        busy.reset();
    });
    return answer;
}

} // namespace

Promise<HttpAnswer> NetworkHttp::Post(const QUrl& url, const QByteArray& body, const HttpHeaders& headers,
                                      int timeoutMilliseconds)
{
    if (Network::IsOffline())
        return Unreachable();
    return Follow(_manager->post(MakeRequest(url, headers, timeoutMilliseconds), body));
}

Promise<HttpAnswer> NetworkHttp::Get(const QUrl& url, const HttpHeaders& headers, int timeoutMilliseconds)
{
    if (Network::IsOffline())
        return Unreachable();
    return Follow(_manager->get(MakeRequest(url, headers, timeoutMilliseconds)));
}

// The game's server is ours, most often on this very machine, so the system's view of the wider network does not
// decide: only being told that the device is offline does.
bool NetworkHttp::Reachable() const
{
    return !Network::IsOffline();
}
