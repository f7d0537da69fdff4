#pragma once

#include "connector/IPersistence.h"
#include "connector/Queue.h"
#include "connector/WebRequestHttpExecutor.h"
#include "connector/wire/Brisol.h"
#include "connector/wire/ConnectorError.h"
#include "connector/wire/ConnectorSecrets.h"
#include "connector/wire/ServerError.h"
#include "engine/core/Activity.h"
#include "engine/core/Event.h"
#include "engine/core/Faults.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"

#include <QList>

#include <any>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>

/// The caller's receiver of one request: the answer and no error, or no answer and the error.
template <class T>
using RequestReceiver = std::function<void(std::shared_ptr<T> response, std::shared_ptr<const Error> error)>;
/// Hears every successful answer to requests of given classes; the answer is a std::shared_ptr of its record.
using ResponseListener = std::function<void(std::type_index requestType, const std::any& response)>;
using FuncVoid = std::function<void()>;

/// The one way to the game server: fills each request's header, stores the persisted ones, holds those that need a
/// login until there is one, and sends one request at a time on each named queue. Driven once a frame.
class QueueExecutor {
public:
    static inline const QString PersistedRequestPrefixKey = "persisted_requests2_";
    static inline const QString PersistedRequestPrefixKeyOld = "persisted_requests_";

    /// An answer that a worker decrypts and reads as soon as it arrives, for a request that reads its answer ahead.
    struct AnswerAhead {
        std::shared_ptr<void> answer;
        std::exception_ptr failure;
        /// Declared last, so that it is stopped before what it writes goes.
        std::unique_ptr<Worker> reading;

        bool Reading() const { return reading && reading->IsAlive(); }
        bool Read() const { return reading && !reading->IsAlive(); }
    };
    struct ExecuteResponse {
        std::shared_ptr<HttpResponse> Response;
        SerializedRequest Request;
        /// Null when the answer is read on the main thread as it is handed on.
        std::shared_ptr<AnswerAhead> Ahead;
    };
    /// The internal receiver of a queued request: the exchange that answered it, or an error.
    using ReceiveDelegate = std::function<void(const ExecuteResponse* response, std::shared_ptr<const Error> error)>;
    using PersistedRequests = ::PersistedRequests;
    struct WaitingForLoginRequest {
        std::shared_ptr<::RawRequest> RawRequest;
        ReceiveDelegate ReceiveDelegate;
    };

    /// The shared key, ticket salt and application key come from the settings. The store may be null.
    QueueExecutor(QString apiUrl, const ConnectorSecrets& secrets, IPersistence* persistence,
                  std::shared_ptr<HttpExecutor> executor);
    QueueExecutor(QString apiUrl, int applicationId, const ConnectorSecrets& secrets, IPersistence* persistence,
                  std::shared_ptr<HttpExecutor> executor);

    QString ApiUrl;
    qint64 UserId = 0;
    QString Session;
    QString Platform, OSVersion, DeviceModel, Version, Locale, TimeZoneId;
    bool Premium = false;
    int ApplicationID = 0;
    QString ApplicationKey;
    std::shared_ptr<HttpExecutor> Executor;
    QString UserAgent;
    QString AdvertisingId, DeviceId, ClientGeneratedId; ///< written only when not null
    IPersistence* Persistence = nullptr;
    /// No queue advances while set; a "force upgrade" answer sets it for the rest of the run.
    bool Stop = false;
    bool LogHTTPBodies = false;
    Event<> ForceUpgradeReceivedEvent;
    /// Raised before a typed request is queued, before the queues advance and before a logout, so that a module that
    /// holds a request back within a frame queues it first, where it was asked.
    Event<> BeforeQueueing;

    bool IsLoggedOut() const { return UserId == 0 || Session.isEmpty(); }

    /// At the back of its queue, with unlimited retries.
    template <class R>
    void QueueRequest(R request, RequestReceiver<typename R::ResponseType> receiver = {})
    {
        QueueRequest(std::move(request), std::move(receiver), false, false, 3);
    }
    template <class R>
    void QueueRequest(R request, RequestReceiver<typename R::ResponseType> receiver, bool limitedRetries,
                      int retryLimit)
    {
        QueueRequest(std::move(request), std::move(receiver), false, limitedRetries, retryLimit);
    }
    template <class R>
    void QueueRequestFirst(R request, RequestReceiver<typename R::ResponseType> receiver)
    {
        QueueRequest(std::move(request), std::move(receiver), true, false, 3);
    }
    template <class R>
    void QueueRequest(R request, RequestReceiver<typename R::ResponseType> receiver, bool addFirstInQueue,
                      bool limitedRetries, int retryLimit)
    {
        BeforeQueueing.Raise();
        FillHeader(request);
        std::shared_ptr<::RawRequest> raw = Brisol::CreateRawRequest(request);
        if (request.GetAttribute().readAhead)
            raw->ReadAnswer = [key = _sharedKey](const QByteArray& iv, const QByteArray& body) {
                return std::shared_ptr<void>(Brisol::DeserializeResponse<typename R::ResponseType>(key, iv, body));
            };
        raw->LimitedRetries = limitedRetries;
        raw->RetryLimit = retryLimit;
        if (raw->Persisted)
            PersistRequest(raw);
        QueueRequest(raw, CreateInternalRequestReceiver<typename R::ResponseType>(raw, std::move(receiver)),
                     addFirstInQueue);
    }
    /// Queues a flattened request, or holds it until login. A duplicate that its class refuses is dropped, and its
    /// receiver is never called.
    void QueueRequest(const std::shared_ptr<::RawRequest>& raw, ReceiveDelegate receiver, bool addFirstInQueue);

    /// At login, first: the stored requests of this user, oldest first, ahead of those waiting in their queues.
    void QueuePersistedRequests();
    /// At login, second: the requests that waited for it, in the order they were made.
    void QueueWaitingForLogin();
    void Update();
    /// Safe to call from within a receiver.
    void Logout(bool clearJobs, bool clearListeners);

    template <class... Requests>
    void ListenToRequests(ResponseListener listener)
    {
        ListenToRequests(std::move(listener), {std::type_index(typeid(Requests))...});
    }
    void ListenToRequests(ResponseListener listener, const QList<std::type_index>& requestTypes);

    /// The activity record written into every later request. When logged in and asked to, tells the server.
    void UpdateApplicationActivity(const ApplicationActivityStatus& newApplicationActivityStatus,
                                   bool sendRequestChange);

    /// Waiting jobs over all queues, not counting those in flight.
    int GetRequestsOut() const;
    int QueueSize() const { return int(_queues.size()); }
    const connector::Queue* FindQueue(const QString& queueId) const;
    QList<WaitingForLoginRequest> WaitingForLogin() const { return _waitingForLogin; }

    ExecuteResponse ExecuteRequest(::RawRequest& raw, const QString& queueName);
    QString GetUrl(const QString& path) const { return ApiUrl + path; }
    /// The decrypted answer text, empty for an empty body.
    QString GetResponseBody(const ExecuteResponse& executeResponse) const;

    template <class T>
    ReceiveDelegate CreateInternalRequestReceiver(const std::shared_ptr<::RawRequest>& raw, RequestReceiver<T> receiver)
    {
        return [this, raw, receiver](const ExecuteResponse* response, std::shared_ptr<const Error> error) {
            if (error) {
                InvokeReceiver<T>(receiver, nullptr, error);
                return;
            }
            std::shared_ptr<T> answer;
            try {
                const QByteArray body = response->Response->Body();
                if (const AnswerAhead* ahead = response->Ahead.get(); ahead && ahead->Read()) {
                    if (ahead->failure)
                        std::rethrow_exception(ahead->failure);
                    answer = std::static_pointer_cast<T>(ahead->answer);
                } else {
                    answer = body.isEmpty()
                                 ? std::make_shared<T>()
                                 : Brisol::DeserializeResponse<T>(_sharedKey, response->Request.EncryptionSalt, body);
                }
            } catch (const std::exception& failure) {
                Log::Error("An error occurred when deserializing a response body ({0}): {1}", raw->URI,
                           QString::fromUtf8(failure.what()));
                InvokeReceiver<T>(receiver, nullptr,
                                  std::make_shared<ConnectorError>("Failed to deserialize response body.",
                                                                   ConnectorErrorReason::DeserializationError));
                return;
            }
            InvokeReceiver<T>(receiver, answer, nullptr);
            if (raw->RequestType)
                CallListeners(*raw->RequestType, std::any(answer));
        };
    }

    template <class T>
    static void InvokeReceiver(const RequestReceiver<T>& receiver, std::shared_ptr<T> response,
                               std::shared_ptr<const Error> error)
    {
        if (!receiver)
            return;
        try {
            receiver(std::move(response), std::move(error));
        } catch (const std::exception& failure) {
            // The queue goes on; the receiver's own fault is reported, so that no test passes over it.
            Faults::Report(Format("An error occured when executing a request receiver ({0}) {1}",
                                  QString::fromUtf8(typeid(T).name()), QString::fromUtf8(failure.what())));
        }
    }

    void PersistRequest(const std::shared_ptr<::RawRequest>& raw);
    /// Removes that very request object from the stored list.
    void RemovePersistedRequest(const std::shared_ptr<::RawRequest>& raw);

private:
    void FillHeader(RequestBase& request) const;
    bool CanPersist() const { return Persistence && UserId != 0 && !Session.isEmpty(); }
    QString PersistedKey() const { return PersistedRequestPrefixKey + QString::number(UserId); }
    std::shared_ptr<connector::Queue> GetOrMakeQueue(const QString& queueId);
    std::shared_ptr<connector::QueueJob> MakeJob(const std::shared_ptr<::RawRequest>& raw, ReceiveDelegate receiver);
    /// Has a worker read the answer as soon as the exchange brings one.
    static void ReadAhead(ExecuteResponse& response, const ::RawRequest& raw);
    void EndJob(connector::Queue& queue, const std::shared_ptr<::RawRequest>& raw, const ExecuteResponse& response,
                const ReceiveDelegate& receiver);
    void HandleNetworkFailure(connector::Queue& queue, const std::shared_ptr<::RawRequest>& raw,
                              const ExecuteResponse& response, const ReceiveDelegate& receiver);
    std::shared_ptr<const Error> ReadServerError(const QString& queueName, const QString& url,
                                                 const ExecuteResponse& response) const;
    void CallListeners(std::type_index requestType, const std::any& response);

    /// The time a send is stamped with: the server's clock as last learnt, one millisecond past the last stamp at
    /// least.
    qint64 NextStamp();

    QByteArray _sharedKey;
    QString _ticketSalt;
    /// The server's clock less ours, learnt from a refusal of a stale request.
    qint64 _serverClockOffset = 0;
    qint64 _lastStamp = 0;
    OrderedMap<QString, std::shared_ptr<connector::Queue>> _queues;
    QList<WaitingForLoginRequest> _waitingForLogin;
    ApplicationActivityStatus _applicationActivityStatus;
    std::map<std::type_index, QList<ResponseListener>> _listeners;
    /// Held while the executor lives, so that a send still waiting for the writer knows when it is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
