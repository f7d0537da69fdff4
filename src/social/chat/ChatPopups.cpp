/*
 * Fills the two chat popups with translated text and ticks or crosses from the numbers passed to
 * Init. Neither popup looks anything up itself, and both close through the popup manager.
 */
#include "social/chat/ChatPopups.h"

#include "engine/core/Texts.h"
#include "engine/scene/QmlType.h"
#include "shell/popups/PopupManager.h"

QML_TYPE(ChatChecklistPopop)
QML_TYPE(ChatExplanationPopup02)

void ChatChecklistPopop::Init(bool chatEnabled, int currentXPLevel, int requiredXPLevel, int matchesPlayedAgainstRival,
                              int requiredMatches, const DisplayUser* displayUser)
{
    // A level that is too low takes the first row over, whatever the chat switch says. Levels are
    // shown one higher than they are passed: required 9 and current 4 appear as 10 and 5.
    if (currentXPLevel < requiredXPLevel) {
        _playerChatTick->setVisible(false);
        _playerChatCross->setVisible(true);
        _playerChatText->setProperty("text", Translate("chat_checklist_xp", requiredXPLevel + 1, currentXPLevel + 1));
    } else {
        _playerChatTick->setVisible(chatEnabled);
        _playerChatCross->setVisible(!chatEnabled);
        _playerChatText->setProperty("text", Translate("chat_checklist_setting"));
    }
    // No required matches means there is nothing to tick, so the second row is blanked, its tick
    // and cross included.
    if (requiredMatches <= 0) {
        _matchesPlayedTick->setVisible(false);
        _matchesPlayedCross->setVisible(false);
        _matchesPlayedText->setProperty("text", QString());
        return;
    }
    // Reaching the number is enough: 3 of 3 gets the tick, 2 of 3 the cross.
    const bool enough = matchesPlayedAgainstRival >= requiredMatches;
    _matchesPlayedTick->setVisible(enough);
    _matchesPlayedCross->setVisible(!enough);
    // The opponent's name is someone else's text: it goes in plain, as the label shows plain text.
    _matchesPlayedText->setProperty("text", Translate("chat_checklist_matches", requiredMatches,
                                                      displayUser ? displayUser->displayName : QString(),
                                                      matchesPlayedAgainstRival, requiredMatches));
}

void ChatChecklistPopop::OkPressed()
{
    PopupManager::Instance()->DismissPopup();
}

void ChatExplanationPopup02::Init(int requiredXPLevel)
{
    _descriptionText->setProperty("text", Translate("chat_setting_enable_description_xp", requiredXPLevel + 1));
}

void ChatExplanationPopup02::OkPressed()
{
    PopupManager::Instance()->DismissPopup();
}
