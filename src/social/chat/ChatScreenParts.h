#pragma once

#include "engine/scene/Node.h"

#include <QPointer>

class Avatar;

/// The opponent's name and picture over the conversation.
class ChatTitleBar : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* opponentNameText MEMBER _opponentNameText REQUIRED)
    Q_PROPERTY(Avatar* opponentAvatar MEMBER _opponentAvatar REQUIRED)

public:
    /// From the current match's opponent.
    void SetOpponentNameAndAvatar();
    QString OpponentName() const;

private:
    QPointer<QQuickItem> _opponentNameText;
    QPointer<Avatar> _opponentAvatar;
};

/// The guide's hello on a chat that opens without messages. Once hidden it stays hidden for this chat screen.
class ChatWelcomeMessage : public Node {
    Q_OBJECT

public:
    void Show();
    void HideMessage(bool instant);
    bool IsOnScreen() const { return _isOnScreen; }
    static QString Text();

protected:
    void OnStart() override { Show(); }

private:
    bool _isOnScreen = false;
    bool _canShow = true;
};

/// The count of unread messages on the chat button; hidden at none.
class UnreadChatCountIcon : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* countText MEMBER _countText REQUIRED)

public:
    void UpdateMessageCount(int unreadCount);
    QString CountText() const;

private:
    QPointer<QQuickItem> _countText;
};
