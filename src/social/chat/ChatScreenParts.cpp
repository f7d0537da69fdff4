/*
 * Fills the chat screen's title bar, its welcome message and the unread badge. The title bar takes
 * the opponent from the current match, the welcome message is spoken by the guide character, and
 * the badge shows a count handed to it.
 */
#include "social/chat/ChatScreenParts.h"

#include "engine/core/Texts.h"
#include "engine/scene/QmlType.h"
#include "playerstate/profile/LocalProfileManager.h"
#include "shell/guide/NpcGuideManager.h"
#include "social/avatar/Avatar.h"

QML_TYPE(ChatTitleBar)
QML_TYPE(ChatWelcomeMessage)
QML_TYPE(UnreadChatCountIcon)

void ChatTitleBar::SetOpponentNameAndAvatar()
{
    LocalProfileManager* profiles = LocalProfileManager::getInstance();
    const std::shared_ptr<DisplayUser> opponent = profiles ? profiles->GetDisplayUserForCurrentMatch(false) : nullptr;
    // The name as the player chose it, never as markup.
    _opponentNameText->setProperty("text", opponent ? opponent->displayName : QString());
    // Without an opponent both name and picture are cleared, so nothing stays from an earlier one.
    if (opponent)
        _opponentAvatar->TrySetProfileImageFromDisplayUser(*opponent);
    else
        _opponentAvatar->SetToBlank();
}

QString ChatTitleBar::OpponentName() const
{
    return _opponentNameText->property("text").toString();
}

QString ChatWelcomeMessage::Text()
{
    return "<color=#D04EFD>" + Translate("chat_welcome_01") + "</color> \r\n \r\n" + Translate("chat_welcome_02");
}

void ChatWelcomeMessage::Show()
{
    if (!_canShow)
        return;
    if (NpcGuideManager* guide = NpcGuideManager::getInstance()) {
        guide->ShowNpcChat(NpcPosition::Middle, Text(), false);
        // Set only when a guide was there to show the text, so that HideMessage knows there is
        // something to hide.
        _isOnScreen = true;
    }
}

void ChatWelcomeMessage::HideMessage(bool instant)
{
    // Hiding also bars later calls of Show, even if the message was never on screen. Opening the
    // keyboard comes through here.
    _canShow = false;
    // The guide's chat is left alone unless this message put it up.
    if (!_isOnScreen)
        return;
    _isOnScreen = false;
    if (NpcGuideManager* guide = NpcGuideManager::getInstance())
        guide->HideNpcChat(instant);
}

void UnreadChatCountIcon::UpdateMessageCount(int unreadCount)
{
    // At zero the badge is hidden and keeps its old number, so CountText alone does not tell
    // whether anything is unread.
    setVisible(unreadCount > 0);
    if (unreadCount > 0)
        _countText->setProperty("text", QString::number(unreadCount));
}

QString UnreadChatCountIcon::CountText() const
{
    return _countText->property("text").toString();
}
