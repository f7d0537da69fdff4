/*
 * Connects the match screen's chat controls with the chat thread that a ChatThreadManager holds.
 * QML hands in the buttons, badge, bubbles and slide host as properties and calls the invokable
 * methods, while other chat code finds the node through a static pointer. Typed and quick messages
 * arrive from ChatMessageManager at SendChat, and a tapped preview bubble arrives at OpenChat. The
 * thread and its id are read through the manager, and both groups of settings start out empty.
 */
#pragma once

#include "connector/wire/records/user/ReportContext.h"
#include "engine/scene/Node.h"
#include "playerstate/profile/DisplayUser.h"
#include "social/chat/ChatPreviewBubbles.h"
#include "social/chat/ChatScreenParts.h"
#include "social/chat/ChatSystem.h"
#include "social/chat/ChatThreadManager.h"

#include <QPointer>

#include <optional>

// Names are enough here, since this header passes these types only through shared pointers. Code
// that reads their fields needs the full definitions.
struct Response;
struct SessionUser;
class MvPublicUserStateData;

/// The match screen's way into the chat: which chat button shows, the thread with the opponent, the unread badge,
/// sending with its keyword alert, and blocking and reporting the opponent.
class ChatController : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* chatButton MEMBER _chatButton)
    Q_PROPERTY(QQuickItem* chatExplanationButton MEMBER _chatExplanationButton)
    Q_PROPERTY(QQuickItem* chatToolTipButton MEMBER _chatToolTipButton)
    Q_PROPERTY(UnreadChatCountIcon* newMessageAlert MEMBER _newMessageAlert)
    Q_PROPERTY(ChatPreviewBubbleManager* previewBubbles MEMBER _previewBubbles)
    /// Where the chat screen opens: lifted above the match's result screens, and gone with the match screen.
    Q_PROPERTY(QQuickItem* slideHost MEMBER _slideHost)

public:
    // Starts as null, so callers test it before use, as the message manager and the preview bubble
    // do.
    static ChatController* Instance() { return _instance; }

    Q_INVOKABLE void TestChatAvailability();
    Q_INVOKABLE void OpenChat();
    Q_INVOKABLE void ShowChatExplanation();
    void SendChat(const QString& message);
    void UpdateAlertIcon();
    void OnChatThreadUpdate(const QList<CorvaneApi::ChatMessage>& unreadMessages, qint64 threadId);
    void DisplayChatMessagesOnScreen();
    void ChatSlideDestroyed();

    void BlockPlayer();
    void UnblockPlayer();
    void ReportPlayer(const ReportContext& context);
    void UpdateBlockScreen(bool blocked);
    void UpdateBlockScreen();
    void ReportUserResponse(const std::shared_ptr<Response>& response);
    void BlockUserResponse(const std::shared_ptr<SessionUser>& response);
    void UnblockUserResponse(const std::shared_ptr<SessionUser>& response);

    bool ChatInitialized() const { return _chatInitialized; }
    // Reads through the thread manager without a null test, as CurrentThreadID does, so the
    // manager must exist. ThreadManager() returns the bare pointer, which can be tested first.
    ChatThreadManager::ThreadPointer GetChatThread() const { return _chatThreadManager->GetChatThread(); }
    qint64 CurrentThreadID() const { return _chatThreadManager->ThreadId(); }
    // An empty optional means there are no settings yet, so test it before reading a value. The
    // reference is valid no longer than the controller.
    const std::optional<Global::ChatSystem::ChatSettings>& GetChatSettings() const { return _chatSettings; }
    void ForceChatThread(ChatThreadManager::ThreadPointer thread);
    ChatThreadManager* ThreadManager() const { return _chatThreadManager; }
    int UnreadBadge() const { return _unreadBadge; }
    ChatPreviewBubbleManager* PreviewBubbles() const { return _previewBubbles; }

    /// The opponent's public record from the current room; none when it is absent or cannot be read.
    static std::shared_ptr<MvPublicUserStateData> OpponentPublicData();
    static qint64 OpponentUserId();
    static int GetMatchCountVsOpponent(const std::shared_ptr<DisplayUser>& opponent);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void InitializeSubcomponents();

    static inline ChatController* _instance = nullptr;
    // None of the properties behind these items is REQUIRED, so a screen may leave them null. A
    // QPointer also turns null when its item is destroyed.
    QPointer<QQuickItem> _chatButton;
    QPointer<QQuickItem> _chatExplanationButton;
    QPointer<QQuickItem> _chatToolTipButton;
    QPointer<UnreadChatCountIcon> _newMessageAlert;
    QPointer<ChatPreviewBubbleManager> _previewBubbles;
    QPointer<QQuickItem> _slideHost;
    QPointer<ChatThreadManager> _chatThreadManager;
    bool _chatInitialized = false;
    std::optional<Global::ChatSystem::ChatSettings> _chatSettings;
    std::optional<Global::ChatSystem::ChatAlertSettings> _chatAlertSettings;
    int _matchesPlayedAgainstRival = 0;
    std::shared_ptr<DisplayUser> _opponent;
    int _unreadBadge = 0;
};
