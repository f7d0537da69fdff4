#pragma once

#include "engine/scene/Node.h"
#include "social/chat/ChatBlocking.h"
#include "social/chat/ChatMessageManager.h"
#include "social/chat/ChatScreenParts.h"

#include <QPointer>

/// The chat screen over a match: the title bar with the opponent, the conversation with its input line and quick
/// messages, the options and report menus, and the block overlay in place of the conversation. Its template is
/// "ChatSlide".
class ChatSlideScript : public Node {
    Q_OBJECT
    Q_PROPERTY(ChatBlockManager* blockManager MEMBER blockManager REQUIRED)
    Q_PROPERTY(ChatTitleBar* titleBar MEMBER _titleBar REQUIRED)
    Q_PROPERTY(ChatWelcomeMessage* welcomeMessage MEMBER _welcomeMessage REQUIRED)
    Q_PROPERTY(ChatMessageManager* messageManager MEMBER _messageManager REQUIRED)

public:
    /// The chat screen on the stage, or null.
    static ChatSlideScript* Current() { return _current; }

    ChatWelcomeMessage* WelcomeMessage() const { return _welcomeMessage; }
    ChatMessageManager* MessageManager() const { return _messageManager; }
    ChatBlockManager* BlockManager() const { return blockManager; }
    ChatTitleBar* TitleBar() const { return _titleBar; }

    /// Closes the keyboard; false when none was open.
    bool CloseKeyboard();
    Q_INVOKABLE void GoBack();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnPause(bool paused) override;

private:
    static inline ChatSlideScript* _current = nullptr;
    QPointer<ChatBlockManager> blockManager;
    QPointer<ChatTitleBar> _titleBar;
    QPointer<ChatWelcomeMessage> _welcomeMessage;
    QPointer<ChatMessageManager> _messageManager;
    bool _subscribed = false;
};
