/*
 * Turns unread messages into short bubbles on the match screen. An update is filtered by sender
 * and by the thread's last previewed time, the rest joins a queue, and a routine shows the queue
 * one message at a time. Tapping a bubble opens the chat through the controller.
 */
#include "social/chat/ChatPreviewBubbles.h"

#include "engine/scene/QmlType.h"
#include "shell/sound/AudioManager.h"
#include "social/chat/ChatController.h"
#include "social/chat/ChatSystem.h"

namespace Cache = Global::ChatSystem::MessageCountCache;

QML_TYPE(ChatMessageContainer)
QML_TYPE(ChatPreviewBubbleManager)

QString ChatMessageContainer::Shortened(const QString& message)
{
    // A text of 20 characters stays whole; one of 25 becomes its first 20 and three dots.
    return message.size() > maxCharacters ? message.left(maxCharacters) + "..." : message;
}

void ChatMessageContainer::DisplayChatMessage(const QString& message)
{
    // The opponent's words, as plain text.
    _text->setProperty("text", Shortened(message));
    AudioManager::Play("ChatOptionAppear");
    PlayClip("QuickChat_PlayerResponse_Show");
}

void ChatMessageContainer::HideChatMessage()
{
    AudioManager::Play("ChatOptionDisappear");
    PlayClip("QuickChat_PlayerResponse_Hide");
}

void ChatMessageContainer::PressChatBubble()
{
    if (ChatController* controller = ChatController::Instance())
        controller->OpenChat();
}

QString ChatMessageContainer::Shown() const
{
    return _text->property("text").toString();
}

void ChatPreviewBubbleManager::OnChatThreadUpdated(const QList<CorvaneApi::ChatMessage>& unreadMessages,
                                                   qint64 threadId)
{
    // With a stored time of 100, opponent messages at 90 and 100 are dropped and one at 120 is
    // kept, which moves the stored time to 120.
    const qint64 previewed = Cache::GetTimeOfLastPreviewedMessage(threadId);
    QList<CorvaneApi::ChatMessage> kept;
    for (const CorvaneApi::ChatMessage& message : unreadMessages)
        if (message.SenderUserId != _localPlayerId && message.Timestamp > previewed)
            kept.append(message);
    if (kept.isEmpty())
        return;
    // Takes the last kept message as the newest, so the list has to come oldest first. The time is
    // stored when messages are queued, not when they are shown.
    Cache::SetTimeOfLastPreviewedMessage(threadId, kept.last().Timestamp);
    _messagesToShow.append(kept);
    // The restarted routine goes on with the queue at once. The message on show has already left
    // the queue, so the next one replaces it early.
    if (_showMessageRoutine.IsRunning()) {
        StopAllRoutines();
        _showMessageRoutine = {};
    }
    _showMessageRoutine = StartRoutine(ShowMessages());
}

Routine ChatPreviewBubbleManager::ShowMessages()
{
    while (!_messagesToShow.isEmpty()) {
        _opponentChatMessageContainer->DisplayChatMessage(_messagesToShow.takeFirst().Message);
        co_await Seconds(_showOpponentChatTime);
        _opponentChatMessageContainer->HideChatMessage();
        co_await Seconds(_timeBetweenChat);
    }
}

Routine ChatPreviewBubbleManager::DisplayPlayerChat(QString message)
{
    co_await Seconds(_timeBetweenChatPressAndShowOurChat);
    _myChatMessageContainer->DisplayChatMessage(message);
    co_await Seconds(_showOurChatTime);
    _myChatMessageContainer->HideChatMessage();
}
