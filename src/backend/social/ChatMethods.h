#pragma once

#include "backend/CorvaneMethods.h"
#include "backend/social/ChatThread.h"
#include "connector/CachedRequestObservableHandler.h"
#include "engine/core/OrderedMap.h"

#include <QSet>

/// The player's chat threads: an overview of all of them, refreshed at an interval and on the server's pushes
/// under "chats", the full threads with their messages, and threads started here before the server has them.
/// The last copies are kept in the response cache, so threads show at once after a restart.
class ChatMethods : public CorvaneMethods<ChatCorvaneRequests> {
public:
    using ThreadPointer = std::shared_ptr<ChatThread>;

    void OnLogin(const LoginResult& loginResult) override;
    void OnLogout(bool) override {}
    void Update() override;

    /// A confirmed thread at once; otherwise fetched. Started threads without an id are not looked at.
    Promise<ThreadPointer> GetChatThread(const ChatThreadId& id);
    /// The confirmed threads, then those started here.
    QList<ThreadPointer> GetAllChatThreads() const;
    Promise<> RefreshAll();
    /// Over the threads of that type, or of every type when none is given.
    int GetUnreadMessages(const std::optional<QString>& type = std::nullopt) const;
    QList<ThreadPointer> GetChatThreadsWithUser(qint64 userId) const;
    ThreadPointer StartNewChatThread(const StartNewChatParameter& parameter);

    /// Only after the first login.
    bool IsAutomaticRefreshEnabled() const { return !_cachedRequestObservableHandler->IsPaused(); }
    void PauseAutomaticRefresh() { _cachedRequestObservableHandler->Pause(); }
    void ResumeAutomaticRefresh() { _cachedRequestObservableHandler->Unpause(); }

    bool refreshAtLogin = false;
    float automaticRefreshInterval = 60;

    Event<> OnOverviewRefresh;
    Event<ThreadPointer> OnNewChatThreadCreated;

private:
    using Refresher = CachedRequestObservableHandler<wire::ChatRequests::RequestAllMyChatThreads>;

    std::shared_ptr<CacheableChatThreadOverviewList> CachedOverview() const;
    std::shared_ptr<CacheableChatThread> CachedThread(qint64 id) const;
    /// Takes an overview that has been through the cache, or the cached one.
    void ApplyOverview(const std::shared_ptr<CacheableChatThreadOverviewList>& overview);

    OrderedMap<ChatThreadId, ThreadPointer> _chatThreads;
    QList<ThreadPointer> _predictedChatThreads;
    std::unique_ptr<Refresher> _cachedRequestObservableHandler;
};
