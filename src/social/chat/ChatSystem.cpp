/*
 * Gives the chat code its served settings, its message record and the per-thread preview times.
 * Settings are looked up in the backend's client properties on each call and come back empty
 * without a backend. The preview times sit in one shared map, which is loaded from the save data
 * at first use and written back after each change.
 */
#include "social/chat/ChatSystem.h"

#include "backend/CommonMethods.h"
#include "backend/Corvane.h"
#include "backend/UserMethods.h"
#include "engine/core/Log.h"
#include "playerstate/savedata/SaveDataManager.h"

namespace Global::ChatSystem {

namespace {

template <class T>
std::optional<T> Served(const QString& key)
{
    Corvane* backend = Corvane::Existing();
    CommonMethods* common = backend ? backend->Get<CommonMethods>() : nullptr;
    return common ? common->SettingsData().GetClientProperty<std::optional<T>>(key) : std::nullopt;
}

} // namespace

std::optional<ChatSettings> ServedChatSettings()
{
    return Served<ChatSettings>("ChatSettings");
}

std::optional<ChatAlertSettings> ServedChatAlertSettings()
{
    return Served<ChatAlertSettings>("ChatAlertSettings");
}

ChatMessage::ChatMessage(QString content, QString sender, DateTime time, bool fromSelf)
    : senderName(std::move(sender)), messageContent(std::move(content)), dateSent(time), isFromLocalPlayer(fromSelf)
{
}

// The sender's id in digits serves as the name, and the Unix milliseconds become local time.
ChatMessage::ChatMessage(const CorvaneApi::ChatMessage& message)
    : ChatMessage(message.Message, QString::number(message.SenderUserId),
                  DateTime::FromUnixMilliseconds(message.Timestamp).ToLocalTime(),
                  message.SenderUserId == LocalPlayerId())
{
}

void ChatMessage::SetDisplayUser(const std::shared_ptr<DisplayUser>& local, const std::shared_ptr<DisplayUser>& remote)
{
    displayUser = isFromLocalPlayer ? local : remote;
}

// Gives 0 when there is no backend or no user methods.
qint64 ChatMessage::LocalPlayerId()
{
    Corvane* backend = Corvane::Existing();
    UserMethods* user = backend ? backend->Get<UserMethods>() : nullptr;
    return user ? user->CorePlayerData().GetUserId() : 0;
}

void ChatDebug::Log(const QString& text)
{
    ::Log::Info("[ChatSystem] " + text);
}

namespace {

// Null until the first Load; all functions of the cache share this one pointer.
std::shared_ptr<SaveDataManager::MessageCountMap>& ThreadDict()
{
    static std::shared_ptr<SaveDataManager::MessageCountMap> _threadDict;
    return _threadDict;
}

} // namespace

void MessageCountCache::Load()
{
    ThreadDict() = SaveDataManager::Instance()->MessageCountCache();
    if (!ThreadDict())
        ThreadDict() = std::make_shared<SaveDataManager::MessageCountMap>();
}

void MessageCountCache::Save()
{
    // Before a load there is nothing to write, so the saved map is left as it is.
    if (ThreadDict())
        SaveDataManager::Instance()->SaveMessageCountCache(ThreadDict());
}

qint64 MessageCountCache::GetTimeOfLastPreviewedMessage(qint64 threadId)
{
    if (!ThreadDict())
        Load();
    // A thread with no entry gives 0.
    return ThreadDict()->value(threadId, 0);
}

void MessageCountCache::SetTimeOfLastPreviewedMessage(qint64 threadId, qint64 timestamp)
{
    if (!ThreadDict())
        Load();
    // Replaces the stored time even when the new one is earlier.
    ThreadDict()->insert(threadId, timestamp);
    Save();
}

} // namespace Global::ChatSystem
