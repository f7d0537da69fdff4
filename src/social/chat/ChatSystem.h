#pragma once

#include "backend/social/ChatThread.h"
#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "playerstate/profile/DisplayUser.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace Global::ChatSystem {

/// The client property "ChatSettings": whether chat exists, what it asks of the players and how much it shows.
struct ChatSettings {
    bool ChatEnabled = false;
    bool LocalChatSettingEnabled = false;
    int ChatXPLevelRequired = 0;
    int ChatRivalryMatchesRequired = -1;
    int MessageHistoryLimit = 100;

    void Members(JsonMembers& member)
    {
        member("ChatEnabled", ChatEnabled);
        member("LocalChatSettingEnabled", LocalChatSettingEnabled);
        member("ChatXPLevelRequired", ChatXPLevelRequired);
        member("ChatRivalryMatchesRequired", ChatRivalryMatchesRequired);
        member("MessageHistoryLimit", MessageHistoryLimit);
    }
};

/// The client property "ChatAlertSettings": the words whose use in a sent message is reported.
struct ChatAlertSettings {
    bool AlertsEnabled = false;
    QStringList AlertKeywords;

    void Members(JsonMembers& member)
    {
        member("AlertsEnabled", AlertsEnabled);
        member("AlertKeywords", AlertKeywords);
    }
};

/// The served "ChatSettings" and "ChatAlertSettings" as they are, also a record that holds only what a fresh one
/// holds; nothing when the property is missing, null or cannot be read (which is logged).
std::optional<ChatSettings> ServedChatSettings();
std::optional<ChatAlertSettings> ServedChatAlertSettings();

/// A message as the chat screen shows it.
class ChatMessage {
public:
    ChatMessage(QString content, QString sender, DateTime time, bool fromSelf);
    explicit ChatMessage(const CorvaneApi::ChatMessage& message);

    void SetDisplayUser(const std::shared_ptr<DisplayUser>& local, const std::shared_ptr<DisplayUser>& remote);
    /// The stored player's id, read each time, so that another account's messages never count as one's own.
    static qint64 LocalPlayerId();

    QString senderName;
    QString messageContent;
    DateTime dateSent;
    bool isFromLocalPlayer = false;
    std::shared_ptr<DisplayUser> displayUser;
    bool isTempMessage = false;
};

/// The chat's log lines, all with one prefix.
namespace ChatDebug {
void Log(const QString& text);
}

/// Per thread, the time of the newest message already previewed on the match screen, kept in the save data.
namespace MessageCountCache {
void Load();
void Save();
qint64 GetTimeOfLastPreviewedMessage(qint64 threadId);
void SetTimeOfLastPreviewedMessage(qint64 threadId, qint64 timestamp);
} // namespace MessageCountCache

} // namespace Global::ChatSystem
