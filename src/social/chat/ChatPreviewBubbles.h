#pragma once

#include "backend/social/ChatThread.h"
#include "engine/scene/Node.h"

#include <QPointer>

/// One preview bubble of the match screen: a short piece of a message, which opens the chat when tapped.
class ChatMessageContainer : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* text MEMBER _text REQUIRED)

public:
    static inline const int maxCharacters = 20;

    /// Cut to its first characters when it is long.
    static QString Shortened(const QString& message);
    void DisplayChatMessage(const QString& message);
    void HideChatMessage();
    Q_INVOKABLE void PressChatBubble();
    QString Shown() const;

private:
    QPointer<QQuickItem> _text;
};

/// Shows the opponent's new messages one after another on the match screen, each once, also across match screens
/// (the newest previewed time of each thread is kept in the save data).
class ChatPreviewBubbleManager : public Node {
    Q_OBJECT
    Q_PROPERTY(ChatMessageContainer* myChatMessageContainer MEMBER _myChatMessageContainer REQUIRED)
    Q_PROPERTY(ChatMessageContainer* opponentChatMessageContainer MEMBER _opponentChatMessageContainer REQUIRED)

public:
    void Initialize(qint64 playerId) { _localPlayerId = playerId; }
    void OnChatThreadUpdated(const QList<CorvaneApi::ChatMessage>& unreadMessages, qint64 threadId);
    /// An own message's preview; nothing in the game asks for it.
    Routine DisplayPlayerChat(QString message);
    int Queued() const { return int(_messagesToShow.size()); }

    qint64 _localPlayerId = 0;

private:
    Routine ShowMessages();

    QPointer<ChatMessageContainer> _myChatMessageContainer;
    QPointer<ChatMessageContainer> _opponentChatMessageContainer;
    double _showOurChatTime = 2;
    double _showOpponentChatTime = 3;
    double _timeBetweenChat = 0.5;
    double _timeBetweenChatPressAndShowOurChat = 0.25;
    QList<CorvaneApi::ChatMessage> _messagesToShow;
    RoutineHandle _showMessageRoutine;
};
