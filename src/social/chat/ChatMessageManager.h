#pragma once

#include "backend/social/ChatThread.h"
#include "engine/scene/Node.h"
#include "playerstate/profile/DisplayUser.h"
#include "social/chat/ChatBubbleSpawner.h"
#include "social/chat/ChatInput.h"

#include <QPointer>

/// Between the thread and the chat screen: hands the thread's messages to the bubbles once each, only the newest
/// ones of a long history, and shows what the player sends at once, before the server has it.
class ChatMessageManager : public Node {
    Q_OBJECT
    Q_PROPERTY(ChatInputLine* chatInput MEMBER _chatInput REQUIRED)
    Q_PROPERTY(ChatBubbleSpawner* chatSpawner MEMBER _chatSpawner REQUIRED)

public:
    void SetInitialMessageCount(int numberOfMessages, int maxMessages);
    void UpdateMessageList(const QList<CorvaneApi::ChatMessage>& messages);
    /// The input line lost focus: sends what was typed.
    void SendMessageFromSelf();
    void SendMessageFromSelf(const QString& text);
    void GetPlayerIcons();
    ChatBubbleSpawner* Spawner() const { return _chatSpawner; }

protected:
    void OnCreate() override;

private:
    QPointer<ChatInputLine> _chatInput;
    QPointer<ChatBubbleSpawner> _chatSpawner;
    int _numMessagesDisplayed = 0;
    int _messageToStartFrom = 0;
    int _maxMessages = 128;
    std::shared_ptr<DisplayUser> _localUser;
    std::shared_ptr<DisplayUser> _remoteUser;
};
