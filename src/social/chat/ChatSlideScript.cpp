/*
 * Sets up the chat screen and takes it down again. On start it fills the title bar, checks the
 * block status and gives the message list what the thread manager of the ChatController already
 * holds. On destroy it ends the slide subscription, closes the keyboard and tells the controller
 * that the screen has gone.
 */
#include "social/chat/ChatSlideScript.h"

#include "engine/scene/QmlType.h"
#include "shell/slides/SlidesScript.h"
#include "social/chat/ChatBlocking.h"
#include "social/chat/ChatController.h"
#include "social/chat/ChatInput.h"
#include "social/chat/ChatMessageManager.h"
#include "social/chat/ChatScreenParts.h"

#include <QSysInfo>

QML_TYPE(ChatSlideScript)

void ChatSlideScript::OnCreate()
{
    _current = this;
    if (SlidesScript* slides = SlidesScript::getInstance()) {
        // Remembers that a subscription exists, since the slides script may be missing here and
        // present later.
        _subscribed = true;
        slides->SlideUnloading.Subscribe(this, [this](SlideType type) {
            if (type == SlideType::Chat)
                _welcomeMessage->HideMessage(true);
        });
    }
}

void ChatSlideScript::OnStart()
{
    _titleBar->SetOpponentNameAndAvatar();
    blockManager->CheckBlockStatus();
    // Some systems' keyboards must keep their own text field.
    ChatMobileKeyboard::SetHideInput(!QSysInfo::prettyProductName().contains("API-30"));
    if (ChatController* controller = ChatController::Instance()) {
        const auto settings = controller->GetChatSettings();
        const auto messages = controller->ThreadManager()->Messages();
        // The count and limit go in before the messages themselves; without settings the limit is
        // 100.
        _messageManager->SetInitialMessageCount(int(messages.size()), settings ? settings->MessageHistoryLimit : 100);
        _messageManager->UpdateMessageList(messages);
    }
}

void ChatSlideScript::OnDestroy()
{
    if (_subscribed)
        if (SlidesScript* slides = SlidesScript::getInstance())
            slides->SlideUnloading.Unsubscribe(this);
    _welcomeMessage->HideMessage(true);
    ChatMobileKeyboard::CloseKeyboard();
    // Clears the pointer only while it still names this screen, so a chat screen created in the
    // meantime stays current.
    if (_current == this)
        _current = nullptr;
    if (ChatController* controller = ChatController::Instance())
        controller->ChatSlideDestroyed();
}

bool ChatSlideScript::CloseKeyboard()
{
    // Read before closing, as afterwards the earlier state could no longer be told.
    const bool open = ChatMobileKeyboard::isActive();
    ChatMobileKeyboard::CloseKeyboard();
    return open;
}

void ChatSlideScript::OnPause(bool paused)
{
    // Acts on the return from a pause, not on its start.
    if (!paused)
        ChatMobileKeyboard::CloseKeyboard();
}

void ChatSlideScript::GoBack()
{
    if (SlidesScript* slides = SlidesScript::getInstance())
        slides->GoBack();
}
