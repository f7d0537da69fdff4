/*
 * Finds or creates the thread with the opponent and passes its messages on. Initialize looks for
 * an existing thread and otherwise listens for overview refreshes, while the first sent message
 * can ask for a new thread. Both paths end in GotChatThread, which subscribes to the thread, sends
 * what was queued and raises the first update. _startedConnecting marks the time from the request
 * on, so that no second thread is asked for.
 */
#include "social/chat/ChatThreadManager.h"

#include "analytics/AnalyticsInterface.h"
#include "backend/Corvane.h"
#include "engine/core/Log.h"
#include "engine/scene/QmlType.h"
#include "social/chat/ChatSystem.h"

namespace {
void ChatLog(const QString& text)
{
    Global::ChatSystem::ChatDebug::Log(text);
}
} // namespace
namespace Cache = Global::ChatSystem::MessageCountCache;

QML_TYPE(ChatThreadManager)

ChatMethods* ChatThreadManager::Chat()
{
    Corvane* backend = Corvane::Existing();
    return backend ? backend->Get<ChatMethods>() : nullptr;
}

void ChatThreadManager::Initialize(qint64 playerId, qint64 opponentId)
{
    ChatLog(Format("Initializing ChatThreadManager with users {0} & {1}", playerId, opponentId));
    _localPlayerId = playerId;
    _otherPlayerId = opponentId;
    _messagesSent = 0;
    _strippedChatThread = FindNewestThread();
    if (_strippedChatThread) {
        ChatLog(Format("    - Found a chat thread with ID: {0}", _strippedChatThread->Id()->LongId()));
        Load(_strippedChatThread);
        return;
    }
    // The flag keeps a repeated Initialize from subscribing twice.
    if (ChatMethods* chat = Chat(); chat && !_listeningForNewThread) {
        chat->OnOverviewRefresh.Subscribe(this, &ChatThreadManager::OnOverviewRefresh);
        ChatLog("Started listening for an OverviewRefresh");
        _listeningForNewThread = true;
    }
    ChatLog("    - No previous chat thread could be found, will wait for first message to be sent");
}

// Picks the thread with the latest update among those that include the opponent. With updates at
// times 10 and 20 it returns the second; on a tie the first one met stays. Threads without an id
// are skipped, which is why callers may use Id() on the result unchecked.
ChatThreadManager::ThreadPointer ChatThreadManager::FindNewestThread() const
{
    ChatMethods* chat = Chat();
    if (!chat)
        return nullptr;
    ThreadPointer newest;
    for (const ThreadPointer& thread : chat->GetAllChatThreads())
        if (thread->Id() && thread->Participants().contains(_otherPlayerId) &&
            (!newest || thread->LastUpdated() > newest->LastUpdated()))
            newest = thread;
    return newest;
}

void ChatThreadManager::Load(ThreadPointer stripped)
{
    // Set before the request, so that messages sent while it runs are queued instead of starting
    // another thread.
    _startedConnecting = true;
    if (ChatMethods* chat = Chat())
        chat->GetChatThread(*stripped->Id()).Then(this, [this](const ThreadPointer& thread) { GotChatThread(thread); });
}

void ChatThreadManager::OnOverviewRefresh()
{
    // A sent message may have begun a thread since the subscription; then there is nothing left to
    // look for.
    if (_gotChatThread || _startedConnecting) {
        StopListeningForNewThread();
        return;
    }
    _strippedChatThread = FindNewestThread();
    if (!_strippedChatThread)
        return;
    ChatLog(Format("Just discovered a new chat thread with the current player (thread: {0})",
                   _strippedChatThread->Id()->LongId()));
    Load(_strippedChatThread);
    StopListeningForNewThread();
}

void ChatThreadManager::StopListeningForNewThread()
{
    if (!_listeningForNewThread)
        return;
    _listeningForNewThread = false;
    if (ChatMethods* chat = Chat()) {
        chat->OnOverviewRefresh.Unsubscribe(this);
        ChatLog("Stopped listening for an OverviewRefresh");
    }
}

// Must run before _chatThread is replaced, because it unsubscribes from the thread that pointer
// names at that moment.
void ChatThreadManager::StopListeningToThread()
{
    if (_chatThread && _listeningForChatThreadUpdate)
        _chatThread->OnUpdate.Unsubscribe(this);
    _listeningForChatThreadUpdate = false;
}

// Takes one of three ways: a ready thread gets the message at once, a thread under way leaves it
// in the queue, and with neither the message itself opens the conversation.
void ChatThreadManager::SendChatMessage(const QString& message)
{
    if (_chatThread) {
        ++_messagesSent;
        _chatThread->SendMessage(message);
        return;
    }
    if (_startedConnecting) {
        // Not counted yet; GotChatThread counts it when it is really sent.
        _pendingMessages.append(message);
        return;
    }
    ChatMethods* chat = Chat();
    if (!chat)
        return;
    // Counted here because this message travels with the request as FirstMessage and never enters
    // the queue.
    ++_messagesSent;
    ChatLog("Requesting a new chat thread, couldn't find an existing one");
    StartNewChatParameter parameter;
    parameter.Recipients = {_otherPlayerId};
    parameter.FirstMessage = message;
    parameter.TryFindExistingChatThread = true;
    parameter.Type = _threadType;
    _pendingChatThread = chat->StartNewChatThread(parameter);
    _startedConnecting = true;
    StartRoutine(WaitForPendingThread());
}

// Looks for the id every half second and hands the thread on once it has one. Messages typed
// meanwhile land in the queue.
Routine ChatThreadManager::WaitForPendingThread()
{
    if (!_pendingChatThread) {
        Log::Error("[ChatThreadManager] Waiting for a chat thread that doesn't exist!");
        co_return;
    }
    while (!_pendingChatThread->Id())
        co_await Seconds(0.5);
    GotChatThread(_pendingChatThread);
}

void ChatThreadManager::GotChatThread(ThreadPointer thread)
{
    if (!thread)
        return;
    ChatLog(Format("Got chat thread with thread ID: {0} (There are {1} messages)",
                   thread->Id() ? thread->Id()->LongId() : 0, thread->Messages().size()));
    // Opening the conversation counts as having previewed its newest message, so that message's
    // time goes into the cache.
    if (!thread->Messages().isEmpty() && thread->Id())
        Cache::SetTimeOfLastPreviewedMessage(thread->Id()->LongId(), thread->Messages().last().Timestamp);
    // Ends the subscription to the former thread while _chatThread still points to it.
    StopListeningToThread();
    _chatThread = thread;
    _chatThread->OnUpdate.Subscribe(this, &ChatThreadManager::ChatThreadUpdated);
    _listeningForChatThreadUpdate = true;
    _gotChatThread = true;
    if (ChatMethods* chat = Chat(); chat && !chat->IsAutomaticRefreshEnabled())
        chat->ResumeAutomaticRefresh();
    // The queue is emptied before the first send, so that no message can go out twice from it.
    const QStringList pending = std::exchange(_pendingMessages, {});
    for (const QString& message : pending) {
        ++_messagesSent;
        _chatThread->SendMessage(message);
    }
    // Raises the first update by hand, so that listeners learn of messages that were in the thread
    // before the subscription.
    ChatThreadUpdated(_chatThread.get());
}

void ChatThreadManager::ChatThreadUpdated(ChatThread* thread)
{
    // Guards against an update from a thread that has since been replaced.
    if (!_chatThread || thread != _chatThread.get()) {
        ChatLog("The chat thread being updated did not match!");
        return;
    }
    const int unread = thread->GetUnreadMessages();
    const qint64 id = thread->Id() ? thread->Id()->LongId() : 0;
    ChatLog(Format("Thread {0} upated - unread count: {1}", id, unread));
    const QList<CorvaneApi::ChatMessage>& all = thread->Messages();
    // The unread messages are the tail of the list: with 10 messages and 3 unread it starts at
    // index 7. A count above the size, such as 12 of 10, is held at index 0 and gives the whole
    // list.
    OnChatThreadManagerUpdate.Raise(all.mid(std::max<qsizetype>(0, all.size() - unread)), id);
}

void ChatThreadManager::MarkAsRead()
{
    if (!_chatThread || _chatThread->GetUnreadMessages() == 0)
        return;
    // The callback holds its own pointer, so the refresh reaches the thread that was marked even
    // if _chatThread has changed by then.
    ThreadPointer thread = _chatThread;
    thread->MarkAsRead().Then(this, [thread] { thread->Refresh(); });
}

void ChatThreadManager::SendAnalyticsDataAndReset()
{
    // The count is reported before it is set back to zero.
    AnalyticsInterface::ChatMessagesSentThisGame(_otherPlayerId, _messagesSent);
    _messagesSent = 0;
}

void ChatThreadManager::ForceChatThread(ThreadPointer thread)
{
    ChatLog(Format("Forcing the chat thread ID to {0}", thread && thread->Id() ? thread->Id()->LongId() : 0));
    StopListeningToThread();
    _chatThread = std::move(thread);
}

ChatThreadManager::ThreadPointer ChatThreadManager::GetChatThread() const
{
    // A thread whose id has not arrived counts as none, so ThreadId and UnreadCount give 0 and
    // Messages an empty list until then.
    return _chatThread && _chatThread->Id() ? _chatThread : nullptr;
}

qint64 ChatThreadManager::ThreadId() const
{
    return GetChatThread() ? _chatThread->Id()->LongId() : 0;
}

int ChatThreadManager::UnreadCount() const
{
    return GetChatThread() ? _chatThread->GetUnreadMessages() : 0;
}

QList<CorvaneApi::ChatMessage> ChatThreadManager::Messages() const
{
    return GetChatThread() ? _chatThread->Messages() : QList<CorvaneApi::ChatMessage>();
}

void ChatThreadManager::OnDestroy()
{
    if (Corvane::Existing())
        StopListeningForNewThread();
    StopListeningToThread();
}
