/*
 * Sends the chat requests and holds the state of a single thread. Refresh and SendMessage put the
 * server's answer through the cache and then into Update, which replaces the messages and raises
 * OnUpdate. A thread started here has no id at first: SendMessage queues its work in
 * _runWhenReady, and the first Update sets the id and runs the queue. Exactly one of _id and
 * _runWhenReady has a value, and SendMessage relies on that.
 */
#include "backend/social/ChatThread.h"

#include "engine/core/Clock.h"

using namespace wire::ChatRequests;

namespace {

// The rejection for an answer that refers to the stored copy when the cache holds none.
const char* const NoStoredThread = "The server kept the stored chat thread, but none is stored";

} // namespace

// The keys of the cached overview tell the server which copy is held here, so it can confirm that
// copy instead of sending it again.
auto ChatCorvaneRequests::GetChatOverview(const std::shared_ptr<CacheableChatThreadOverviewList>& cached) const
    -> Answer<RequestAllMyChatThreads>
{
    RequestAllMyChatThreads request;
    request.CopyCacheKeys(cached);
    return Send(std::move(request));
}

auto ChatCorvaneRequests::GetChatThread(qint64 chatThreadId, const std::shared_ptr<CacheableChatThread>& cached) const
    -> Answer<RequestGetChatThread>
{
    RequestGetChatThread request;
    request.chatThreadId = chatThreadId;
    request.CopyCacheKeys(cached);
    return Send(std::move(request));
}

auto ChatCorvaneRequests::SendMessageToThread(qint64 chatThreadId, const QString& message, bool systemMessage) const
    -> Answer<RequestSendMessageToThread>
{
    RequestSendMessageToThread request;
    request.chatThreadId = chatThreadId;
    request.message = message;
    request.system = systemMessage;
    return Send(std::move(request));
}

// Reduces the answer to a promise without a value. The failure handler passes on the current
// exception, so it has to run while that exception is being handled.
Promise<> ChatCorvaneRequests::MarkThreadAsRead(qint64 chatThreadId) const
{
    RequestMarkThreadAsRead request;
    request.chatThreadId = chatThreadId;
    const Promise<> done;
    Send(std::move(request))
        .Then(Owner::Process(), [done](const std::shared_ptr<Response>&) { done.Resolve(); })
        .Catch(Owner::Process(), [done](const std::exception&) { done.Reject(std::current_exception()); });
    return done;
}

auto ChatCorvaneRequests::StartNewChatThread(const QString& message, bool sendAsSystemMessage,
                                             const QList<qint64>& recipients, bool tryFindExistingChatThread) const
    -> Answer<RequestStartNewChatThread>
{
    RequestStartNewChatThread request;
    request.message = message;
    request.system = sendAsSystemMessage;
    request.recipientUserIds = recipients;
    request.tryFindExistingThread = tryFindExistingChatThread;
    return Send(std::move(request));
}

qint64 ChatCorvaneRequests::GetUserId() const
{
    return QueueExecutor()->UserId;
}

// The id is set before Update runs, so Update skips its step for waiting messages. Update does not
// touch _type, which is why it is taken here.
ChatThread::ChatThread(const CacheableChatThread& thread, ChatCorvaneRequests* requests, BrisolCache* brisolCache)
    : _id(ChatThreadId::Create(thread.ChatThreadId)), _type(thread.Type), _requests(requests), _brisolCache(brisolCache)
{
    Update(thread);
}

// Without a cached copy the thread knows its participants but has no messages, and its last update
// stays 0 until Refresh succeeds.
ChatThread::ChatThread(const ChatThreadStripped& entry, const std::shared_ptr<CacheableChatThread>& cached,
                       ChatCorvaneRequests* requests, BrisolCache* brisolCache)
    : _id(ChatThreadId::Create(entry.ChatThreadId)),
      _type(entry.Type),
      _participants(entry.ThreadMemberUserIdsList),
      _requests(requests),
      _brisolCache(brisolCache)
{
    if (cached)
        Update(*cached);
}

// Leaves _id empty and gives _runWhenReady an empty list, which marks the thread as waiting for
// the server.
ChatThread::ChatThread(const StartNewChatParameter& parameter, ChatCorvaneRequests* requests, BrisolCache* brisolCache)
    : _type(parameter.Type),
      _participants(parameter.Recipients),
      _requests(requests),
      _brisolCache(brisolCache),
      _runWhenReady(QList<std::function<void()>>())
{
    if (parameter.FirstMessage)
        _messages.append(LocalMessage(*parameter.FirstMessage, parameter.FirstMessageAsSystemMessage));
}

// Local messages are created as seen, so the player's own text is not counted as unread.
CorvaneApi::ChatMessage ChatThread::LocalMessage(const QString& message, bool systemMessage) const
{
    return {message, systemMessage ? -1 : _requests->GetUserId(), Clock::UnixMilliseconds(), true};
}

void ChatThread::Update(const CacheableChatThread& thread)
{
    _participants = thread.MembersList;
    // The server's list replaces everything, including local copies of sent messages, so a message
    // is not shown twice once the server returns it.
    _messages.clear();
    for (const ChatThreadMessage& message : thread.MessagesList)
        _messages.append(CorvaneApi::ChatMessage(message));
    if (!_id) {
        _id = ChatThreadId::Create(thread.ChatThreadId);
        // The id is set first because each waiting action dereferences it. The actions run in the
        // order they were queued: "A" written before "B" is also sent first.
        const auto waiting = std::exchange(_runWhenReady, std::nullopt);
        for (const auto& action : waiting.value_or(QList<std::function<void()>>()))
            action();
    }
    _lastUpdated = thread.LastUpdated;
    // Raised last, so handlers see the new messages, id and time together.
    OnUpdate.Raise(this);
}

bool ChatThread::Apply(const std::shared_ptr<CacheableChatThread>& answer)
{
    if (!answer)
        return false;
    Update(*answer);
    return true;
}

// Sends the keys of the stored copy along; if the server confirms that copy, DoCache supplies it
// and the thread is still updated from it.
Promise<> ChatThread::Refresh()
{
    if (!_id)
        return Promise<>::Resolved();
    const auto cached =
        _brisolCache->GetCacheEntry<CacheableChatThread>(CacheableChatThread::GetCachedIdentifier(_id->LongId()));
    return _requests->GetChatThread(_id->LongId(), cached)
        .Then(this, [this](const std::shared_ptr<CacheableChatThread>& answer) {
            if (!Apply(_brisolCache->DoCache(answer)))
                return Promise<>::Rejected(Exception(NoStoredThread));
            return Promise<>::Resolved();
        });
}

Promise<> ChatThread::SendMessage(const QString& message, bool systemMessage)
{
    const Promise<> sent;
    // Reads _id when it runs, not when it is created, so the same closure serves both an immediate
    // send and a queued one.
    const auto send = [this, message, systemMessage, sent] {
        _requests->SendMessageToThread(_id->LongId(), message, systemMessage)
            .Then(this,
                  [this, sent](const std::shared_ptr<CacheableChatThread>& answer) {
                      if (Apply(_brisolCache->DoCache(answer)))
                          sent.Resolve();
                      else
                          sent.Reject(Exception(NoStoredThread));
                  })
            .Catch(this, [sent](const std::exception&) { sent.Reject(std::current_exception()); });
    };
    if (_id)
        send();
    else
        _runWhenReady->append(send);
    // Shows the message before the server confirms it; the list in the answer later takes its
    // place.
    _messages.append(LocalMessage(message, systemMessage));
    return sent;
}

Promise<> ChatThread::MarkAsRead()
{
    if (!_id)
        return Promise<>::Resolved();
    for (CorvaneApi::ChatMessage& message : _messages)
        message.MarkSeen();
    const auto cached =
        _brisolCache->GetCacheEntry<CacheableChatThread>(CacheableChatThread::GetCachedIdentifier(_id->LongId()));
    // The stored copy is marked as well. Otherwise a thread rebuilt from it, or a refresh that the
    // server answers by confirming it, would bring the unread marks back.
    if (cached && !cached->MessagesList.isEmpty()) {
        for (ChatThreadMessage& message : cached->MessagesList)
            message.SeenByRequestingUser = true;
        _brisolCache->DoCache(cached);
    }
    // Handlers hear of the change before the server has answered.
    OnUpdate.Raise(this);
    return _requests->MarkThreadAsRead(_id->LongId());
}

// Walks back from the newest message and stops at the first seen one. With unseen, seen, unseen,
// unseen from oldest to newest, the result is 2; the oldest is not counted.
int ChatThread::GetUnreadMessages() const
{
    int unread = 0;
    for (auto message = _messages.crbegin(); message != _messages.crend() && !message->Seen; ++message)
        ++unread;
    return unread;
}
