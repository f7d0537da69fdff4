/*
 * Keeps the player's chat threads in step with the server through overviews that name each thread
 * and the time of its last change. Login, the refresher and RefreshAll feed ApplyOverview, which
 * creates, refetches and drops the threads in _chatThreads. Threads started here wait in
 * _predictedChatThreads until the server's answer gives them an id, then move over. RefreshAll and
 * GetChatThread put their answers through DoCache first, which supplies the stored copy when the
 * server has nothing newer.
 */
#include "backend/social/ChatMethods.h"

#include "backend/Utils.h"

using namespace wire::ChatRequests;

std::shared_ptr<CacheableChatThreadOverviewList> ChatMethods::CachedOverview() const
{
    return BrisolCache->GetCacheEntry<CacheableChatThreadOverviewList>(
        CacheableChatThreadOverviewList::GetCachedIdentifier());
}

std::shared_ptr<CacheableChatThread> ChatMethods::CachedThread(qint64 id) const
{
    return BrisolCache->GetCacheEntry<CacheableChatThread>(CacheableChatThread::GetCachedIdentifier(id));
}

void ChatMethods::OnLogin(const LoginResult&)
{
    // OnLogout does nothing, so the threads of an earlier login are still here and must go before
    // the stored overview is applied.
    _chatThreads.clear();
    _predictedChatThreads.clear();
    if (const auto cached = CachedOverview())
        ApplyOverview(BrisolCache->DoCache(cached));
    if (refreshAtLogin)
        RefreshAll();
    // The refresher of an earlier login would go on refreshing on every push: it goes first.
    if (_cachedRequestObservableHandler)
        _cachedRequestObservableHandler->Destroy();
    _cachedRequestObservableHandler = std::make_unique<Refresher>(
        *QueueExecutor, *BrisolCache, *ClientPushHandler, ObservablePath(QStringList{"chats"}),
        [](const ObservablePath&) { return RequestAllMyChatThreads(); },
        [this](const ObservablePath&, const std::shared_ptr<CacheableChatThreadOverviewList>& overview) {
            ApplyOverview(overview);
        },
        [this] { return CachedOverview(); }, automaticRefreshInterval);
}

// Drives the refresher, which does not exist before the first login.
void ChatMethods::Update()
{
    if (_cachedRequestObservableHandler)
        _cachedRequestObservableHandler->Update();
}

Promise<> ChatMethods::RefreshAll()
{
    return Requests->GetChatOverview(CachedOverview())
        .Then(this, [this](const std::shared_ptr<CacheableChatThreadOverviewList>& overview) {
            ApplyOverview(BrisolCache->DoCache(overview));
        });
}

// Works in two passes: the first creates missing threads and refetches stale ones, the second
// removes those the overview no longer names. A known thread keeps its ChatThread object, so
// pointers and OnUpdate handlers held elsewhere go on working. Predicted threads are left alone.
void ChatMethods::ApplyOverview(const std::shared_ptr<CacheableChatThreadOverviewList>& overview)
{
    if (!overview || overview->ChatThreads.isEmpty()) {
        _chatThreads.clear();
        return;
    }
    QSet<ChatThreadId> seen;
    // Shared by the callbacks below, which can run after this method has returned.
    const auto refreshing = std::make_shared<QSet<ChatThreadId>>();
    for (const ChatThreadStripped& entry : overview->ChatThreads) {
        const auto cached = CachedThread(entry.ChatThreadId);
        const ChatThreadId id = ChatThreadId::Create(entry.ChatThreadId);
        ThreadPointer thread;
        if (const ThreadPointer* known = _chatThreads.find(id)) {
            thread = *known;
        } else {
            thread = std::make_shared<ChatThread>(entry, cached, Requests.get(), BrisolCache);
            // Inserted before the event is raised, so a handler that calls GetChatThread finds the
            // thread instead of fetching it.
            _chatThreads.insert(id, thread);
            OnNewChatThreadCreated.Raise(thread);
        }
        // Fetches only what is missing or older than the overview says: a stored 100 against 120
        // is fetched, 120 against 120 is not.
        if (!cached || cached->LastUpdated < entry.LastUpdated) {
            refreshing->insert(id);
            // A failed refresh also leaves the set, so it cannot hold back OnOverviewRefresh. When
            // no thread needs a refresh, the event is not raised.
            thread->Refresh().Finally(this, [this, refreshing, id] {
                refreshing->remove(id);
                if (refreshing->isEmpty())
                    OnOverviewRefresh.Raise();
            });
        }
        seen.insert(id);
    }
    for (const ChatThreadId& id : _chatThreads.keys())
        if (!seen.contains(id))
            _chatThreads.remove(id);
}

Promise<ChatMethods::ThreadPointer> ChatMethods::GetChatThread(const ChatThreadId& id)
{
    if (const ThreadPointer* known = _chatThreads.find(id))
        return Promise<ThreadPointer>::Resolved(*known);
    return Requests->GetChatThread(id.LongId(), CachedThread(id.LongId()))
        .Then(this, [this](const std::shared_ptr<CacheableChatThread>& answer) {
            const auto thread = BrisolCache->DoCache(answer);
            if (!thread)
                return Promise<ThreadPointer>::Rejected(
                    Exception("The server kept the stored chat thread, but none is stored"));
            const ChatThreadId answered = ChatThreadId::Create(thread->ChatThreadId);
            // An overview or a second call may have added the thread while this request was under
            // way. Updating that one keeps a single object for each id.
            if (const ThreadPointer* known = _chatThreads.find(answered)) {
                (*known)->Update(*thread);
                return Promise<ThreadPointer>::Resolved(*known);
            }
            const auto created = std::make_shared<ChatThread>(*thread, Requests.get(), BrisolCache);
            _chatThreads.insert(answered, created);
            OnNewChatThreadCreated.Raise(created);
            return Promise<ThreadPointer>::Resolved(created);
        });
}

QList<ChatMethods::ThreadPointer> ChatMethods::GetAllChatThreads() const
{
    QList<ThreadPointer> all = _chatThreads.values();
    all.append(_predictedChatThreads);
    return all;
}

// Threads started here are included, but their local messages count as seen and add nothing.
int ChatMethods::GetUnreadMessages(const std::optional<QString>& type) const
{
    int unread = 0;
    for (const ThreadPointer& thread : GetAllChatThreads())
        if (!type || thread->Type() == *type)
            unread += thread->GetUnreadMessages();
    return unread;
}

// A thread started here is matched by its recipients until the server's answer brings the member
// list.
QList<ChatMethods::ThreadPointer> ChatMethods::GetChatThreadsWithUser(qint64 userId) const
{
    QList<ThreadPointer> found;
    for (const ThreadPointer& thread : GetAllChatThreads())
        if (thread->Participants().contains(userId))
            found.append(thread);
    return found;
}

// Returns the thread before the server has answered. The caller can send messages to it right
// away; they wait inside the thread for its id.
ChatMethods::ThreadPointer ChatMethods::StartNewChatThread(const StartNewChatParameter& parameter)
{
    const auto thread = std::make_shared<ChatThread>(parameter, Requests.get(), BrisolCache);
    Requests
        ->StartNewChatThread(parameter.FirstMessage.value_or(QString()), parameter.FirstMessageAsSystemMessage,
                             parameter.Recipients, parameter.TryFindExistingChatThread)
        .Then(this,
              [this, thread](const std::shared_ptr<CacheableChatThread>& answer) {
                  // Update gives the thread its id, so the insert, which needs Id(), has to follow
                  // it. The same object changes lists, so the pointer the caller received remains
                  // the live thread.
                  _predictedChatThreads.removeOne(thread);
                  thread->Update(*answer);
                  _chatThreads.insert(*thread->Id(), thread);
              })
        .Catch(this, [](const std::exception& failure) {
            CorvaneApi::Utils::LogError("ChatMethods",
                                        "Starting a chat thread failed: " + QString::fromUtf8(failure.what()));
        });
    _predictedChatThreads.append(thread);
    OnNewChatThreadCreated.Raise(thread);
    return thread;
}
