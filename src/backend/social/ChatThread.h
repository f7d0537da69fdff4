#pragma once

#include "backend/CorvaneRequests.h"
#include "connector/BrisolCache.h"
#include "connector/wire/records/requests/chatthread/RequestAllMyChatThreads.h"
#include "connector/wire/records/requests/chatthread/RequestGetChatThread.h"
#include "connector/wire/records/requests/chatthread/RequestMarkThreadAsRead.h"
#include "connector/wire/records/requests/chatthread/RequestSendMessageToThread.h"
#include "connector/wire/records/requests/chatthread/RequestStartNewChatThread.h"
#include "engine/core/Event.h"

#include <QHashFunctions>
#include <QObject>

#include <optional>

/// A chat thread's id on the server.
class ChatThreadId {
public:
    static ChatThreadId Create(qint64 id) { return ChatThreadId(id); }
    qint64 LongId() const { return _longId; }
    bool operator==(const ChatThreadId& other) const { return _longId == other._longId; }

private:
    explicit ChatThreadId(qint64 id) : _longId(id) {}
    qint64 _longId = 0;
};

inline size_t qHash(const ChatThreadId& id, size_t seed = 0)
{
    return ::qHash(id.LongId(), seed);
}

namespace CorvaneApi {

/// One message of a thread. A system message written on this device has the sender -1.
class ChatMessage {
public:
    ChatMessage(QString message, qint64 senderUserId, qint64 timestamp, bool seen)
        : Message(std::move(message)), SenderUserId(senderUserId), Timestamp(timestamp), Seen(seen)
    {
    }
    explicit ChatMessage(const ChatThreadMessage& message)
        : ChatMessage(message.Message, message.SenderUserId, message.Timestamp, message.SeenByRequestingUser)
    {
    }
    void MarkSeen() { Seen = true; }

    QString Message;
    qint64 SenderUserId = 0;
    qint64 Timestamp = 0;
    bool Seen = false;
};

} // namespace CorvaneApi

/// The chat calls.
class ChatCorvaneRequests : public CorvaneRequests {
public:
    using CorvaneRequests::CorvaneRequests;

    Answer<wire::ChatRequests::RequestAllMyChatThreads>
    GetChatOverview(const std::shared_ptr<CacheableChatThreadOverviewList>& cached) const;
    Answer<wire::ChatRequests::RequestGetChatThread>
    GetChatThread(qint64 chatThreadId, const std::shared_ptr<CacheableChatThread>& cached) const;
    Answer<wire::ChatRequests::RequestSendMessageToThread>
    SendMessageToThread(qint64 chatThreadId, const QString& message, bool systemMessage) const;
    Promise<> MarkThreadAsRead(qint64 chatThreadId) const;
    Answer<wire::ChatRequests::RequestStartNewChatThread> StartNewChatThread(const QString& message,
                                                                             bool sendAsSystemMessage,
                                                                             const QList<qint64>& recipients,
                                                                             bool tryFindExistingChatThread) const;
    qint64 GetUserId() const;
};

/// What a new thread starts with.
struct StartNewChatParameter {
    QList<qint64> Recipients;
    std::optional<QString> FirstMessage;
    bool FirstMessageAsSystemMessage = false;
    bool TryFindExistingChatThread = false;
    QString Type;
};

/// One chat thread with its messages. A thread started on this device has no id until the server answers the
/// start; messages sent meanwhile wait for it.
class ChatThread : public QObject {
public:
    /// From a full copy of the server.
    ChatThread(const CacheableChatThread& thread, ChatCorvaneRequests* requests, BrisolCache* brisolCache);
    /// From an overview entry, and the cached full copy when there is one.
    ChatThread(const ChatThreadStripped& entry, const std::shared_ptr<CacheableChatThread>& cached,
               ChatCorvaneRequests* requests, BrisolCache* brisolCache);
    /// Started here, not yet known to the server.
    ChatThread(const StartNewChatParameter& parameter, ChatCorvaneRequests* requests, BrisolCache* brisolCache);

    const std::optional<ChatThreadId>& Id() const { return _id; }
    const QString& Type() const { return _type; }
    const QList<qint64>& Participants() const { return _participants; }
    const QList<CorvaneApi::ChatMessage>& Messages() const { return _messages; }
    qint64 LastUpdated() const { return _lastUpdated; }

    /// Fetches the full copy again; at once without an id.
    Promise<> Refresh();
    /// Marks every message seen, also in the cached copy, and tells the server.
    Promise<> MarkAsRead();
    Promise<> SendMessage(const QString& message) { return SendMessage(message, false); }
    Promise<> SendSystemMessage(const QString& message) { return SendMessage(message, true); }
    /// The unseen messages after the last seen one.
    int GetUnreadMessages() const;
    /// Takes the server's copy; a thread without an id takes its id and sends what waited for it.
    void Update(const CacheableChatThread& thread);

    Event<ChatThread*> OnUpdate;

private:
    Promise<> SendMessage(const QString& message, bool systemMessage);
    /// Applies an answer that went through the cache; false, with nothing changed, for a "CACHE_OK" with no copy.
    bool Apply(const std::shared_ptr<CacheableChatThread>& answer);
    CorvaneApi::ChatMessage LocalMessage(const QString& message, bool systemMessage) const;

    std::optional<ChatThreadId> _id;
    QString _type;
    QList<qint64> _participants;
    QList<CorvaneApi::ChatMessage> _messages;
    qint64 _lastUpdated = 0;
    ChatCorvaneRequests* _requests;
    BrisolCache* _brisolCache;
    std::optional<QList<std::function<void()>>> _runWhenReady;
};
