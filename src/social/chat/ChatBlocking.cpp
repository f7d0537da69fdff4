/*
 * Shows and hides the chat's block panel, options menu and report form, and leaves the blocking,
 * unblocking and reporting to ChatController. The options menu leads either to a block or to the
 * report menu, where the chosen reason is turned into a ReportContext and sent before the
 * completion popup appears.
 */
#include "social/chat/ChatBlocking.h"

#include "backend/Corvane.h"
#include "backend/UserMethods.h"
#include "engine/core/Log.h"
#include "engine/scene/QmlType.h"
#include "shell/slides/SlidesScript.h"
#include "social/chat/ChatController.h"
#include "social/chat/ChatScreenParts.h"
#include "social/chat/ChatSlideScript.h"

QML_TYPE(ChatBlockManager)
QML_TYPE(ChatOptionsMenu)
QML_TYPE(ReportPlayerMenu)
QML_TYPE(ReportCompletePopup)

namespace {

void HideWelcome()
{
    if (ChatSlideScript* slide = ChatSlideScript::Current())
        if (ChatWelcomeMessage* welcome = slide->WelcomeMessage())
            welcome->HideMessage(false);
}

} // namespace

bool ChatBlockManager::IsOpponentBlocked()
{
    Corvane* backend = Corvane::Existing();
    UserMethods* user = backend ? backend->Get<UserMethods>() : nullptr;
    const qint64 opponent = ChatController::OpponentUserId();
    // Opponent 0 means there is nobody to look up, so the answer is false, as it is without a
    // backend.
    return user && opponent != 0 && user->CorePlayerData().GetBlockedUsers().contains(opponent);
}

void ChatBlockManager::SetBlockStatus(bool blocked)
{
    // Visibility is set even if the status is unchanged, because ClosePressed hides the panel
    // without touching _blocked. Returning earlier would leave the panel hidden the next time a
    // blocked chat is opened.
    setVisible(blocked);
    _chatParentArea->setVisible(!blocked);
    if (_blocked == blocked)
        return;
    _blocked = blocked;
    emit blockedChanged();
}

void ChatBlockManager::UnblockPressed()
{
    // The panel does not hide itself here; it changes when SetBlockStatus is called.
    if (ChatController* controller = ChatController::Instance())
        controller->UnblockPlayer();
}

void ChatBlockManager::ClosePressed()
{
    setVisible(false);
    if (SlidesScript* slides = SlidesScript::getInstance())
        slides->GoBack();
}

void ChatOptionsMenu::BtnPressOpen()
{
    HideWelcome();
    setVisible(true);
}

void ChatOptionsMenu::BtnPressClose()
{
    setVisible(false);
}

void ChatOptionsMenu::BtnPressBlock()
{
    HideWelcome();
    if (ChatController* controller = ChatController::Instance())
        controller->BlockPlayer();
    setVisible(false);
}

void ChatOptionsMenu::BtnPressReport()
{
    HideWelcome();
    _reportMenu->OpenMenu();
    setVisible(false);
}

std::optional<ReportContext> ReportPlayerMenu::ContextFor(int reason, const QString& text, qint64 threadId)
{
    // The text is used only for the other reason and the thread only for chat abuse. An unknown
    // reason gives no context, which stops the report.
    switch (reason) {
    case _chatAbuseReason:
        return ReportContext::createChatReport(threadId);
    case _offensiveUsernameReason:
        return ReportContext::cretaeBadUsernameReport();
    case _offensiveProfileImageReason:
        return ReportContext::createBadProfileImageReport();
    case _otherReason:
        return ReportContext::createGenericReport(text);
    default:
        Log::Error("[ReportPlayerMenu] Unknown reason for report! ({0})", reason);
        return std::nullopt;
    }
}

void ReportPlayerMenu::OpenMenu()
{
    setVisible(true);
}

void ReportPlayerMenu::CloseButtonPressed()
{
    setVisible(false);
}

void ReportPlayerMenu::DropdownChanged(int value)
{
    _reason = value;
    // The text field is needed only for the reason that the player has to describe.
    _reasonForReport->setVisible(value == _otherReason);
    emit reasonChanged();
}

void ReportPlayerMenu::ReportButtonPressed()
{
    ChatController* controller = ChatController::Instance();
    const std::optional<ReportContext> context = ContextFor(_reason, _reasonForReport->property("text").toString(),
                                                            controller ? controller->CurrentThreadID() : 0);
    // Without a context the menu stays open and neither a report nor the completion popup follows,
    // so another reason can be chosen.
    if (!context)
        return;
    if (controller)
        controller->ReportPlayer(*context);
    setVisible(false);
    _reportCompletePopup->setVisible(true);
}
