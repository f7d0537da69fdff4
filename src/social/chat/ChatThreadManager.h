#pragma once

#include "backend/social/ChatMethods.h"
#include "engine/core/Event.h"
#include "engine/scene/Node.h"

#include <QStringList>

/// The one conversation of a match with the opponent: the newest thread with them, or one made with the first
/// message. Messages typed while the thread is on its way wait for its id.
class ChatThreadManager : public Node {
    Q_OBJECT

public:
    using ThreadPointer = ChatMethods::ThreadPointer;

    /// The thread's unread messages, oldest first, and its id.
    Event<QList<CorvaneApi::ChatMessage>, qint64> OnChatThreadManagerUpdate;

    void Initialize(qint64 playerId, qint64 opponentId);
    void SendChatMessage(const QString& message);
    void MarkAsRead();
    void SendAnalyticsDataAndReset();
    void ForceChatThread(ThreadPointer thread);

    /// None until the thread has an id.
    ThreadPointer GetChatThread() const;
    qint64 ThreadId() const;
    int UnreadCount() const;
    QList<CorvaneApi::ChatMessage> Messages() const;
    qint64 LocalPlayerID() const { return _localPlayerId; }
    qint64 OtherPlayerID() const { return _otherPlayerId; }
    int MessagesSent() const { return _messagesSent; }

protected:
    void OnDestroy() override;

private:
    static ChatMethods* Chat();
    ThreadPointer FindNewestThread() const;
    void Load(ThreadPointer stripped);
    void OnOverviewRefresh();
    void StopListeningForNewThread();
    void StopListeningToThread();
    void GotChatThread(ThreadPointer thread);
    void ChatThreadUpdated(ChatThread* thread);
    Routine WaitForPendingThread();

    ThreadPointer _chatThread;
    ThreadPointer _pendingChatThread;
    ThreadPointer _strippedChatThread;
    qint64 _localPlayerId = 0;
    qint64 _otherPlayerId = 0;
    bool _gotChatThread = false;
    bool _startedConnecting = false;
    bool _listeningForNewThread = false;
    bool _listeningForChatThreadUpdate = false;
    QStringList _pendingMessages;
    static inline const QString _threadType = "direct";
    int _messagesSent = 0;
};
