/*
 * Feeds the chat bubbles from two sides: the thread's message list and what the player sends. A
 * running count marks how far into the list the display has come, so each update adds just the
 * messages after it. Sending passes the text to the controller and then draws a temporary bubble
 * without waiting for an answer.
 */
#include "social/chat/ChatMessageManager.h"

#include "engine/core/Clock.h"
#include "engine/scene/QmlType.h"
#include "playerstate/profile/LocalProfileManager.h"
#include "social/chat/ChatBubbleSpawner.h"
#include "social/chat/ChatController.h"
#include "social/chat/ChatInput.h"
#include "social/chat/ChatSystem.h"

using namespace Global::ChatSystem;

QML_TYPE(ChatMessageManager)

void ChatMessageManager::OnCreate()
{
    _chatInput->OnLostFocus = [this] { SendMessageFromSelf(); };
}

void ChatMessageManager::GetPlayerIcons()
{
    _localUser = LocalProfileManager::GetLocalDisplayUser();
    LocalProfileManager* profiles = LocalProfileManager::getInstance();
    _remoteUser = profiles ? profiles->GetDisplayUserForCurrentMatch(false) : nullptr;
}

void ChatMessageManager::SetInitialMessageCount(int numberOfMessages, int maxMessages)
{
    _maxMessages = maxMessages;
    // With 200 messages and a limit of 128 the display starts from index 72; with 50 it starts
    // from 0.
    _messageToStartFrom = std::max(0, numberOfMessages - maxMessages);
    ChatDebug::Log(Format("Initial Message count = {0}", numberOfMessages));
    ChatDebug::Log(Format("    - Limiting to {0} messages", maxMessages));
    ChatDebug::Log(Format("    - Will start from message {0}", _messageToStartFrom));
}

void ChatMessageManager::UpdateMessageList(const QList<CorvaneApi::ChatMessage>& messages)
{
    // Either user may still be missing, so the lookup is repeated at each update until both are
    // there.
    if (!_localUser || !_remoteUser)
        GetPlayerIcons();
    // Skipped messages are counted too. The list must therefore be the whole thread in a stable
    // order, not just its new messages.
    for (; _numMessagesDisplayed < messages.size(); ++_numMessagesDisplayed) {
        if (_numMessagesDisplayed < _messageToStartFrom)
            continue;
        ChatMessage message(messages[_numMessagesDisplayed]);
        message.SetDisplayUser(_localUser, _remoteUser);
        _chatSpawner->PutMessageOnScreen(message, true);
    }
}

void ChatMessageManager::SendMessageFromSelf()
{
    // Copied first, because ClearText empties the line.
    const QString typed = _chatInput->text();
    _chatInput->ClearText();
    SendMessageFromSelf(typed);
}

void ChatMessageManager::SendMessageFromSelf(const QString& text)
{
    if (text.isEmpty())
        return;
    if (ChatController* controller = ChatController::Instance())
        controller->SendChat(text);
    ChatMessage message(text, QString::number(ChatMessage::LocalPlayerId()), Clock::Now(), true);
    message.isTempMessage = true;
    _chatSpawner->PutMessageOnScreen(message, false);
}
