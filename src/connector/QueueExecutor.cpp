/*
 * Sends requests through named queues and hands their answers back. QueueRequest puts a job into
 * its queue, or sets it aside until login; Update advances the queues, whose jobs call
 * ExecuteRequest to sign, encrypt and send, and in a later frame EndJob to sort the outcome. A
 * failed connection within the retry limit, or a request the server calls stale, goes back to the
 * front of its queue; other outcomes end at the receiver. Persisted requests also stay in the
 * store until they are settled, and QueuePersistedRequests queues them again.
 */
#include "connector/QueueExecutor.h"

#include "connector/LogMask.h"
#include "connector/wire/Utils.h"
#include "connector/wire/records/requests/user/RequestUpdateOnlinePresence.h"
#include "engine/core/Clock.h"
#include "engine/core/Faults.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"

#include <utility>

namespace {

QString Unescaped(QString text)
{
    text.replace("\\\"", "\"").replace("\\n", "\n").replace("\\t", "\t").replace("\\/", "/");
    return text;
}

/// An exchange that starts once the files asked for before it are on disk, and is then that exchange.
class AfterWritesResponse : public HttpResponse {
public:
    void Start(std::shared_ptr<HttpResponse> started)
    {
        // From here on the other methods answer from the real exchange; before, they report not
        // done, no error and status 0, which keeps the job in flight in its queue.
        _started = std::move(started);
        // An exchange that cannot tell when it is done is polled, and its answer read as it is handed on.
        if (_whenDone)
            _started->WhenDone(std::exchange(_whenDone, {}));
    }
    bool Done() const override { return _started && _started->Done(); }
    bool Error() const override { return _started && _started->Error(); }
    QString ErrorMessage() const override { return _started ? _started->ErrorMessage() : QString(); }
    int Status() const override { return _started ? _started->Status() : 0; }
    QByteArray Body() const override { return _started ? _started->Body() : QByteArray(); }
    QString GetHeader(const QString& name) const override { return _started ? _started->GetHeader(name) : QString(); }
    bool WhenDone(std::function<void()> then) override
    {
        if (_started)
            return _started->WhenDone(std::move(then));
        // Held until Start passes it on. There is room for one callback, so a second one set
        // before the start replaces the first.
        _whenDone = std::move(then);
        return true;
    }

private:
    std::shared_ptr<HttpResponse> _started;
    std::function<void()> _whenDone;
};

} // namespace

QueueExecutor::QueueExecutor(QString apiUrl, const ConnectorSecrets& secrets, IPersistence* persistence,
                             std::shared_ptr<HttpExecutor> executor)
    : ApiUrl(std::move(apiUrl)),
      ApplicationKey(secrets.applicationKey),
      Executor(std::move(executor)),
      Persistence(persistence),
      _sharedKey(secrets.SharedKeyBytes()),
      _ticketSalt(secrets.ticketSalt)
{
}

QueueExecutor::QueueExecutor(QString apiUrl, int applicationId, const ConnectorSecrets& secrets,
                             IPersistence* persistence, std::shared_ptr<HttpExecutor> executor)
    : QueueExecutor(std::move(apiUrl), secrets, persistence, std::move(executor))
{
    // The delegated constructor has taken the key from the secrets, so it is cleared afterwards:
    // this executor identifies the application by its id instead.
    ApplicationID = applicationId;
    ApplicationKey.clear();
}

void QueueExecutor::FillHeader(RequestBase& request) const
{
    request.platform = Platform;
    request.deviceModel = DeviceModel;
    request.osVersion = OSVersion;
    request.version = Version;
    request.locale = Locale;
    request.premium = Premium;
    // The three ids are set only when known. The test is for null, so an id that is empty but not
    // null is still filled in.
    if (!AdvertisingId.isNull())
        request.advertisingId = AdvertisingId;
    if (!DeviceId.isNull())
        request.deviceId = DeviceId;
    if (!ClientGeneratedId.isNull())
        request.clientGeneratedId = ClientGeneratedId;
    request.applicationId = ApplicationID;
    request.applicationKey = ApplicationKey;
    request.applicationActivityStatus = _applicationActivityStatus;
}

std::shared_ptr<connector::Queue> QueueExecutor::GetOrMakeQueue(const QString& queueId)
{
    // A reference into the map, so a queue made here is stored under its name by the assignment.
    std::shared_ptr<connector::Queue>& queue = _queues[queueId];
    if (!queue)
        queue = std::make_shared<connector::Queue>(queueId);
    return queue;
}

const connector::Queue* QueueExecutor::FindQueue(const QString& queueId) const
{
    // Looks without creating, unlike GetOrMakeQueue, and gives null for a name that has no queue.
    const auto* found = _queues.find(queueId);
    return found ? found->get() : nullptr;
}

void QueueExecutor::QueueRequest(const std::shared_ptr<::RawRequest>& raw, ReceiveDelegate receiver,
                                 bool addFirstInQueue)
{
    // Checked before the job is made, because making it moves the receiver away. The request gets
    // its queue and its duplicate check only when QueueWaitingForLogin passes it in again.
    if (IsLoggedOut() && raw->RequiresLogin) {
        _waitingForLogin.append({raw, std::move(receiver)});
        return;
    }
    std::shared_ptr<connector::QueueJob> job = MakeJob(raw, std::move(receiver));
    const std::shared_ptr<connector::Queue> queue = GetOrMakeQueue(raw->QueueId);
    if (!raw->AllowDuplicate) {
        const QString text = raw->JsonText();
        // Only waiting jobs are compared, so a request equal to the one in flight is still queued.
        // A duplicate has the same URI and the same JSON text.
        for (const auto& waiting : queue->WaitingJobs()) {
            if (waiting->RawRequest->URI == raw->URI && waiting->RawRequest->JsonText() == text) {
                Log::Warning("Cannot queue duplicate request({0}):{1}", raw->URI, MaskSecrets(text));
                // A stored copy would come back at the next login as a second request.
                if (raw->Persisted)
                    RemovePersistedRequest(raw);
                return;
            }
        }
    }
    if (addFirstInQueue)
        queue->AddFirst(std::move(job));
    else
        queue->AddLast(std::move(job));
}

std::shared_ptr<connector::QueueJob> QueueExecutor::MakeJob(const std::shared_ptr<::RawRequest>& raw,
                                                            ReceiveDelegate receiver)
{
    // The outer function runs when the queue starts the job and sends the request; of the two it
    // returns, the first is polled for completion and the second runs once to end the job. The
    // response is shared between them, so it lives as long as the job does.
    return std::make_shared<connector::QueueJob>(raw, [this, raw, receiver = std::move(receiver)] {
        auto response = std::make_shared<ExecuteResponse>(ExecuteRequest(*raw, raw->QueueId));
        if (raw->ReadAnswer)
            ReadAhead(*response, *raw);
        // With an answer read ahead, the arrival of the response is not enough: the job also waits
        // until the worker has finished reading, so that EndJob does not hand on a half-read
        // answer.
        return connector::QueueJob::QueueJobStartMethodReturn{
            [response] { return response->Response->Done() && !(response->Ahead && response->Ahead->Reading()); },
            [this, raw, response, receiver](connector::Queue& queue) { EndJob(queue, raw, *response, receiver); }};
    });
}

void QueueExecutor::ReadAhead(ExecuteResponse& response, const ::RawRequest& raw)
{
    auto ahead = std::make_shared<AnswerAhead>();
    response.Ahead = ahead;
    // Started as the answer arrives, between frames, so that the frame that hands it on finds it read; on the
    // virtual clock that frame waits for the worker, and so comes when it would have without it.
    response.Response->WhenDone([ahead = std::weak_ptr(ahead), http = std::weak_ptr(response.Response),
                                 iv = response.Request.EncryptionSalt, read = raw.ReadAnswer] {
        const std::shared_ptr<AnswerAhead> reading = ahead.lock();
        const std::shared_ptr<HttpResponse> exchange = http.lock();
        // Failed, empty or non-200 answers are left to EndJob, which sorts them without a decoded
        // answer.
        if (!reading || !exchange || exchange->Error() || exchange->Status() != 200 || exchange->Body().isEmpty())
            return;
        reading->reading =
            std::make_unique<Worker>([into = reading.get(), iv, body = exchange->Body(), read](std::stop_token) {
                try {
                    into->answer = read(iv, body);
                } catch (...) {
                    // Kept beside the answer, so that a decoding failure does not leave the
                    // worker's function as an exception.
                    into->failure = std::current_exception();
                }
            });
    });
}

QueueExecutor::ExecuteResponse QueueExecutor::ExecuteRequest(::RawRequest& raw, const QString& queueName)
{
    // User and session are set at the send rather than at queueing, so a request that waited goes
    // out with the current ones. This comes before the ticket check, which has to see the session
    // the request will carry.
    raw.SetUserId(UserId);
    raw.SetText("session", Session);
    // A retry is the same request sent again: it keeps its time and ticket, by which the server knows it and answers
    // it as it answered the first send, if that one reached it. A new session signs anew.
    if (!Brisol::HoldsTicket(raw, _ticketSalt)) {
        raw.SetText("localTimestamp", QString::number(wire::Utils::GetLocalEpochTimestamp()));
        raw.SetText("localTimeZone", TimeZoneId.isNull() ? QString("UTC") : TimeZoneId);
        Brisol::SignRequest(raw, _ticketSalt, NextStamp());
    }
    // Comes after signing, so that the encrypted body includes the ticket and the timestamps. The
    // salt goes to the server in the payload-session header and is needed again to decrypt the
    // answer.
    SerializedRequest serialized = Brisol::SerializeRequest(raw, _sharedKey);

    HttpHeaders headers;
    headers.insert("Content-Type", "application/json");
    headers.insert("User-Agent", UserAgent);
    headers.insert("payload-session", Encryption::ByteArrayToHexString(serialized.EncryptionSalt));
    headers.insert("X-Brisol-GZIP-Compression", "True");

    const QString url = GetUrl(raw.URI);
    if (LogHTTPBodies)
        Log::Info("Request({0})({1}):{2}", queueName, url, MaskSecrets(raw.JsonText()));
    // What the game stored before it tells the server, such as a claim that this request pays, is on disk first.
    // The request leaves once the writer's thread is past those writes, and the main thread goes on meanwhile.
    // It leaves even if its queue was dropped meanwhile, as one sent at once would have, but not after the executor
    // is gone, for the transport may have gone with it.
    auto response = std::make_shared<AfterWritesResponse>();
    Files::AfterWrites(
        [response, executor = Executor, alive = std::weak_ptr(_alive), url, body = serialized.EncryptedBody, headers] {
            if (!alive.expired())
                response->Start(executor->Request(url, body, headers));
        });
    // The response may not have started yet. The serialized request goes with it because
    // GetResponseBody and ReadServerError need its salt.
    return {std::move(response), std::move(serialized)};
}

// Gives the send time on the server's clock, raised where needed so that close sends differ. With
// a last stamp of 5000, two sends at 5000 get 5001 and 5002, and one at 4500 gets 5003; at 3000
// the gap is 1000 or more, so the stamp is 3000 itself.
qint64 QueueExecutor::NextStamp()
{
    qint64 stamp = Clock::UnixMilliseconds() + _serverClockOffset;
    // Sends within one millisecond (on the virtual clock, within one frame) still get tickets of their own; a clock
    // set back further starts from where it now stands.
    if (stamp <= _lastStamp && _lastStamp - stamp < 1000)
        stamp = _lastStamp + 1;
    _lastStamp = stamp;
    return stamp;
}

QString QueueExecutor::GetResponseBody(const ExecuteResponse& executeResponse) const
{
    // An empty body has nothing to decrypt and reads as empty text. Decryption of any other body
    // may throw, so both callers here run this inside a try.
    const QByteArray body = executeResponse.Response->Body();
    if (body.isEmpty())
        return "";
    return Brisol::DeserializeResponseToString(_sharedKey, executeResponse.Request.EncryptionSalt, body);
}

void QueueExecutor::EndJob(connector::Queue& queue, const std::shared_ptr<::RawRequest>& raw,
                           const ExecuteResponse& response, const ReceiveDelegate& receiver)
{
    const QString url = GetUrl(raw->URI);
    const HttpResponse& http = *response.Response;
    // Tested first, for without a completed exchange there is no status to go by.
    if (http.Error()) {
        HandleNetworkFailure(queue, raw, response, receiver);
        return;
    }
    if (http.Status() == 500) {
        // An answer, even an error, shows that the server was reached, so the next connection
        // failure starts again from the shortest wait.
        queue.QueueWaitReset();
        std::shared_ptr<const Error> error = ReadServerError(queue.QueueId(), url, response);
        // The cast holds because every path of ReadServerError makes a ServerError.
        const auto* server = static_cast<const ServerError*>(error.get());
        // A stale request did nothing on the server: stamped again on the server's clock, it goes again at once.
        if (server->ServerMessage == ServerError::STALE_REQUEST && server->ServerTime != 0 && raw->Restamps < 2) {
            // If the server says 1000500 while our clock says 1000000, the offset is 500, and
            // NextStamp adds it to this and all later stamps.
            _serverClockOffset = server->ServerTime - Clock::UnixMilliseconds();
            Log::Info("Request({0})({1}): stamped again on the server's clock, {2} ms from ours", queue.QueueId(), url,
                      _serverClockOffset);
            // Counted on the request itself, which survives requeueing: after two new stamps, a
            // third stale answer goes to the receiver as an error.
            raw->Restamps += 1;
            // Without its ticket the request no longer counts as signed, so ExecuteRequest gives
            // it a new time and ticket instead of repeating the stale ones.
            raw->SetText("ticket", QString());
            QueueRequest(raw, receiver, true);
            return;
        }
        if (server->ServerMessage == ServerError::FORCE_UPGRADE) {
            // The stored request stays for the upgraded client.
            ForceUpgradeReceivedEvent.Raise();
            // Update checks this before each queue, so the queues after this one are not advanced
            // in the same frame either.
            Stop = true;
        } else if (raw->Persisted) {
            RemovePersistedRequest(raw);
        }
        if (receiver)
            receiver(nullptr, error);
        return;
    }
    if (http.Status() == 200) {
        queue.QueueWaitReset();
        if (LogHTTPBodies) {
            // Decoding here serves only the log, so a failure is logged and the receiver still
            // gets the response.
            try {
                Log::Info("Received Response({0})({1}): {2}", queue.QueueId(), url,
                          MaskSecrets(Unescaped(GetResponseBody(response))));
            } catch (const std::exception&) {
                Log::Error("Received Response({0})({1}): invalid error body={2}", queue.QueueId(), url,
                           MaskSecrets(QString::fromUtf8(http.Body())));
            }
        }
        // Removed before the receiver runs: if that throws, the queue catches it, and a request
        // already answered does not come back at the next login.
        if (raw->Persisted)
            RemovePersistedRequest(raw);
        if (receiver)
            receiver(&response, nullptr);
        return;
    }
    // Other codes are not retried: the stored copy goes and the receiver gets a ConnectorError.
    Log::Warning("server returned an invalid status code ({0})", http.Status());
    if (raw->Persisted)
        RemovePersistedRequest(raw);
    if (receiver)
        receiver(nullptr, std::make_shared<ConnectorError>(QString("invalid status code (%1").arg(http.Status()),
                                                           ConnectorErrorReason::InvalidHTTPStatusCode));
}

// Always gives an error to hand on: a body that cannot be decrypted or parsed becomes an internal
// server error instead of an exception, which would end the job without calling the receiver.
std::shared_ptr<const Error> QueueExecutor::ReadServerError(const QString& queueName, const QString& url,
                                                            const ExecuteResponse& response) const
{
    const QByteArray body = response.Response->Body();
    try {
        if (LogHTTPBodies) {
            const QString text = Unescaped(GetResponseBody(response));
            Log::Warning("Received Response({0})({1}): {2}", queueName, url, MaskSecrets(text));
            // Parses the text just decoded for the log, so the body is not decrypted a second
            // time.
            return std::make_shared<ServerError>(Brisol::DeserializeErrorResponse(text.toUtf8()));
        }
        return std::make_shared<ServerError>(
            Brisol::DeserializeErrorResponse(_sharedKey, response.Request.EncryptionSalt, body));
    } catch (const std::exception&) {
        QString description = "Unknown server error; could not deserialize response body.";
        if (LogHTTPBodies) {
            const QString text = QString::fromUtf8(body);
            Log::Error("Received Response({0})({1}): invalid error body={2}", queueName, url, MaskSecrets(text));
            description =
                "The response body could not be deserialized. Interpreted as an UTF8 string, the response body was: " +
                text;
        }
        return std::make_shared<ServerError>(Brisol::CreateInternalServerError(description));
    }
}

void QueueExecutor::HandleNetworkFailure(connector::Queue& queue, const std::shared_ptr<::RawRequest>& raw,
                                         const ExecuteResponse& response, const ReceiveDelegate& receiver)
{
    const QString url = GetUrl(raw->URI);
    // Retries counts the repeats already queued. From 0 with a limit of 3, the first three
    // failures queue it again and the fourth gives up, so it is sent four times in all.
    if (raw->LimitedRetries && raw->Retries >= raw->RetryLimit) {
        queue.QueueWaitReset();
        if (raw->Persisted)
            RemovePersistedRequest(raw);
        const QString text =
            Format("max({0}) ({1}) retries reached for {2}, aborting!!", queue.QueueId(), raw->RetryLimit, url);
        Log::Warning(text);
        if (receiver)
            receiver(nullptr, std::make_shared<ConnectorError>(text, ConnectorErrorReason::ConnectionLost));
        return;
    }
    // The whole queue waits, not just this request. Starting from a reset queue, successive
    // failures wait 5, 10 and 20 seconds.
    const double wait = queue.QueueWait();
    if (raw->LimitedRetries) {
        Log::Warning("Request({0})({1}): Failed to connect, retry attempts: {2} - Next retry in {3} seconds",
                     queue.QueueId(), url, raw->Retries, wait);
        raw->Retries += 1;
    } else {
        Log::Warning("Request({0})({1}): Failed to connect, retrying in {2} sec, reason={3}", queue.QueueId(), url,
                     wait, response.Response->ErrorMessage());
    }
    // At the front, so that requests queued later do not overtake it. It is the same request
    // object, so its ticket and counters carry over into the new job.
    QueueRequest(raw, receiver, true);
}

void QueueExecutor::QueueWaitingForLogin()
{
    if (IsLoggedOut())
        return;
    while (!_waitingForLogin.isEmpty()) {
        // Taken from the list before it is queued and added at the back, so the requests keep the
        // order in which they were made.
        WaitingForLoginRequest entry = _waitingForLogin.takeFirst();
        QueueRequest(entry.RawRequest, entry.ReceiveDelegate, false);
    }
}

void QueueExecutor::Update()
{
    // Raised even while stopped; only the queues stand still.
    BeforeQueueing.Raise();
    if (Stop)
        return;
    // Ending a job may add queues or log out and clear the map, so the loop walks a copy. The copy
    // also keeps dropped queues alive until the loop is past them.
    const QList<std::shared_ptr<connector::Queue>> snapshot = _queues.values();
    const std::shared_ptr<HttpExecutor> executor = Executor;
    const auto reachable = [executor] { return executor->NetworkReachable(); };
    for (const auto& queue : snapshot) {
        if (Stop)
            return;
        queue->Update(Clock::RealDeltaTime(), reachable);
    }
}

void QueueExecutor::Logout(bool clearJobs, bool clearListeners)
{
    // Raised before the user and session are cleared, so handlers still act for the user who is
    // leaving.
    BeforeQueueing.Raise();
    UserId = 0;
    Session = "";
    if (clearJobs) {
        // Clearing the map is not enough, since Update may be walking its own copy of the queues;
        // the mark stops those too.
        for (const auto& [name, queue] : _queues)
            queue->Drop();
        _queues.clear();
    }
    if (clearListeners)
        _listeners.clear();
}

void QueueExecutor::ListenToRequests(ResponseListener listener, const QList<std::type_index>& requestTypes)
{
    for (const std::type_index& type : requestTypes)
        _listeners[type].append(listener);
}

void QueueExecutor::CallListeners(std::type_index requestType, const std::any& response)
{
    const auto found = _listeners.find(requestType);
    if (found == _listeners.end())
        return;
    const QList<ResponseListener> listeners = found->second; // a listener may add others
    for (const ResponseListener& listener : listeners) {
        // Caught for each listener separately, so one that throws is reported and the rest are
        // still called.
        try {
            listener(requestType, response);
        } catch (const std::exception& failure) {
            Faults::Report(Format("An error occured when executing a request listener ({0}) {1}",
                                  QString::fromUtf8(requestType.name()), QString::fromUtf8(failure.what())));
        }
    }
}

void QueueExecutor::UpdateApplicationActivity(const ApplicationActivityStatus& newApplicationActivityStatus,
                                              bool sendRequestChange)
{
    // Stored first, so headers filled from now on carry the new status, even when logged out or
    // when no request is to be sent.
    _applicationActivityStatus = newApplicationActivityStatus;
    if (!IsLoggedOut() && sendRequestChange)
        QueueRequest(RequestUpdateOnlinePresence());
}

// Counts the jobs waiting in the queues, leaving out those in flight and the requests held back
// for login.
int QueueExecutor::GetRequestsOut() const
{
    int count = 0;
    for (const auto& [name, queue] : _queues)
        count += int(queue->WaitingJobs().size());
    return count;
}

void QueueExecutor::PersistRequest(const std::shared_ptr<::RawRequest>& raw)
{
    if (!CanPersist())
        return;
    // The default is an empty list, so the first request stored for a key needs no separate case.
    std::shared_ptr<PersistedRequests> stored =
        Persistence->Get<PersistedRequests>(PersistedKey(), std::make_shared<PersistedRequests>());
    stored->Requests.append(raw);
    Persistence->PutSoon(PersistedKey(), stored);
}

void QueueExecutor::RemovePersistedRequest(const std::shared_ptr<::RawRequest>& raw)
{
    if (!CanPersist())
        return;
    std::shared_ptr<PersistedRequests> stored = Persistence->Get<PersistedRequests>(PersistedKey());
    if (!stored)
        return;
    // Matched by identity, not by content, so an equal request stored separately keeps its entry.
    // The list is written back only if something was removed.
    if (stored->Requests.removeIf([&](const auto& request) { return request == raw; }) > 0)
        Persistence->PutSoon(PersistedKey(), stored);
}

void QueueExecutor::QueuePersistedRequests()
{
    if (!CanPersist())
        return;
    // The entry under the old prefix is deleted without being read, so its requests are not
    // queued.
    Persistence->Remove(PersistedRequestPrefixKeyOld + QString::number(UserId));
    const std::shared_ptr<PersistedRequests> stored = Persistence->Get<PersistedRequests>(PersistedKey());
    if (!stored)
        return;
    // Each goes to the front of its queue, so walking from the newest leaves the oldest first.
    const QList<std::shared_ptr<::RawRequest>> requests = stored->Requests;
    // For stored A, B, C in one queue, C goes to the front, then B, then A, which leaves A, B, C
    // ahead of whatever was waiting. They carry no receiver, so their answers are not handed to
    // one.
    for (qsizetype at = requests.size() - 1; at >= 0; --at)
        QueueRequest(requests[at], nullptr, true);
}
