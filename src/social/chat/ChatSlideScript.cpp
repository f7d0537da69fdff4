#include "social/chat/ChatSlideScript.h"

#include "backend/Corvane.h"
#include "backend/UserMethods.h"
#include "engine/core/Clock.h"
#include "engine/core/Enums.h"
#include "engine/core/Log.h"
#include "engine/core/Texts.h"
#include "engine/scene/QmlType.h"
#include "playerstate/profile/LocalProfileManager.h"
#include "shell/slides/SlidesScript.h"
#include "social/chat/ChatController.h"

#include <QLocale>
#include <QQuickWindow>
#include <QVariantMap>

using namespace Global::ChatSystem;

QML_TYPE(ChatSlideScript)

void ChatSlideScript::OnCreate()
{
    _current = this;
}

void ChatSlideScript::OnStart()
{
    GetPlayerIcons();
    CheckBlockStatus();
    if (ChatController* controller = ChatController::Instance()) {
        const auto settings = controller->GetChatSettings();
        SetInitialMessageCount(int(controller->ThreadManager()->Messages().size()),
                               settings ? settings->MessageHistoryLimit : 100);
        UpdateMessageList(controller->ThreadManager()->Messages());
    }
}

void ChatSlideScript::OnDestroy()
{
    CloseKeyboard();
    if (_current == this)
        _current = nullptr;
    if (ChatController* controller = ChatController::Instance())
        controller->ChatSlideDestroyed();
}

void ChatSlideScript::GetPlayerIcons()
{
    _localUser = LocalProfileManager::GetLocalDisplayUser();
    LocalProfileManager* profiles = LocalProfileManager::getInstance();
    _remoteUser = profiles ? profiles->GetDisplayUserForCurrentMatch(false) : nullptr;
    emit opponentChanged();
}

void ChatSlideScript::SetInitialMessageCount(int numberOfMessages, int maxMessages)
{
    _maxMessages = maxMessages;
    _messageToStartFrom = std::max(0, numberOfMessages - maxMessages);
    ChatDebug::Log(Format("Initial Message count = {0}", numberOfMessages));
    ChatDebug::Log(Format("    - Limiting to {0} messages", maxMessages));
    ChatDebug::Log(Format("    - Will start from message {0}", _messageToStartFrom));
}

void ChatSlideScript::UpdateMessageList(const QList<CorvaneApi::ChatMessage>& messages)
{
    if (!_localUser || !_remoteUser)
        GetPlayerIcons();
    for (; _numMessagesDisplayed < messages.size(); ++_numMessagesDisplayed) {
        if (_numMessagesDisplayed < _messageToStartFrom)
            continue;
        ChatMessage message(messages[_numMessagesDisplayed]);
        message.SetDisplayUser(_localUser, _remoteUser);
        PutMessageOnScreen(message);
    }
}

void ChatSlideScript::SendMessageFromSelf(const QString& text)
{
    if (text.isEmpty())
        return;
    HideWelcome();
    if (ChatController* controller = ChatController::Instance())
        controller->SendChat(text);
    ChatMessage message(text, QString::number(ChatMessage::LocalPlayerId()), Clock::Now(), true);
    message.isTempMessage = true;
    PutMessageOnScreen(message);
}

QString ChatSlideScript::QuickMessageText(int value) const
{
    return Translate("chat_" + EnumName(ChatMessages(value)).toLower());
}

void ChatSlideScript::ChatPressed(int value)
{
    Log::Info("Chat pressed index: {0}", value);
    SendMessageFromSelf(QuickMessageText(value));
}

QString ChatSlideScript::DateLabel(const DateTime& day)
{
    const QDate date(day.Year(), day.Month(), day.Day());
    const DateTime now = Clock::Now();
    const QDate today(now.Year(), now.Month(), now.Day());
    if (date == today) {
        const QString text = Translate("chat_date_today");
        return text.isEmpty() ? QString("Today") : text;
    }
    if (date == today.addDays(-1)) {
        const QString text = Translate("chat_date_yesterday");
        return text.isEmpty() ? QString("Yesterday") : text;
    }
    return QLocale().toString(date, "d MMM");
}

void ChatSlideScript::PutMessageOnScreen(const ChatMessage& message)
{
    HideWelcome();
    const auto sameDay = [](const DateTime& a, const DateTime& b) {
        return a.Year() == b.Year() && a.Month() == b.Month() && a.Day() == b.Day();
    };
    const bool newDate = !_previousMessage || !sameDay(_previousMessage->dateSent, message.dateSent);
    const bool newSender = !_previousMessage || _previousMessage->senderName != message.senderName;
    _previousMessage = message;
    const QString time = message.isTempMessage ? QString() : message.dateSent.ToString("HH:mm");
    if (message.isFromLocalPlayer && !message.isTempMessage) {
        const int at = int(_tempTexts.indexOf(message.messageContent));
        if (at >= 0) {
            const int row = _tempLocalBubbles[at];
            _rows[row]["time"] = time;
            QMetaObject::invokeMethod(this, "setRowTime", Q_ARG(QVariant, row), Q_ARG(QVariant, time));
            _tempLocalBubbles.removeAt(at);
            _tempTexts.removeAt(at);
            return;
        }
    }
    QVariantMap row;
    row["text"] = message.messageContent; // shown as plain text
    row["time"] = time;
    row["mine"] = message.isFromLocalPlayer;
    row["dateLabel"] = newDate ? DateLabel(message.dateSent) : QString();
    row["continuous"] = !newDate && !newSender;
    row["initial"] = message.displayUser && !message.displayUser->displayName.isEmpty()
                         ? message.displayUser->displayName.left(1).toUpper()
                         : QString("?");
    const int index = ShownCount();
    _rows.append(row);
    QMetaObject::invokeMethod(this, "addRow", Q_ARG(QVariant, row));
    if (message.isTempMessage) {
        _tempLocalBubbles.append(index);
        _tempTexts.append(message.messageContent);
    }
}

int ChatSlideScript::ShownCount() const
{
    return int(_rows.size());
}

bool ChatSlideScript::IsOpponentBlocked() const
{
    Corvane* backend = Corvane::Existing();
    UserMethods* user = backend ? backend->Get<UserMethods>() : nullptr;
    const qint64 opponent = ChatController::OpponentUserId();
    return user && opponent != 0 && user->CorePlayerData().GetBlockedUsers().contains(opponent);
}

void ChatSlideScript::SetBlockStatus(bool blocked)
{
    if (_blocked == blocked)
        return;
    _blocked = blocked;
    emit blockedChanged();
}

void ChatSlideScript::BtnPressBlock()
{
    HideWelcome();
    if (ChatController* controller = ChatController::Instance())
        controller->BlockPlayer();
}

void ChatSlideScript::UnblockPressed()
{
    if (ChatController* controller = ChatController::Instance())
        controller->UnblockPlayer();
}

bool ChatSlideScript::ReportButtonPressed(int reason, const QString& text)
{
    HideWelcome();
    std::optional<ReportContext> context;
    ChatController* controller = ChatController::Instance();
    switch (reason) {
    case _chatAbuseReason:
        context = ReportContext::createChatReport(controller ? controller->CurrentThreadID() : 0);
        break;
    case _offensiveUsernameReason:
        context = ReportContext::cretaeBadUsernameReport();
        break;
    case _offensiveProfileImageReason:
        context = ReportContext::createBadProfileImageReport();
        break;
    case _otherReason:
        context = ReportContext::createGenericReport(text);
        break;
    default:
        Log::Error("[ReportPlayerMenu] Unknown reason for report! ({0})", reason);
        return false;
    }
    if (controller)
        controller->ReportPlayer(*context);
    return true;
}

void ChatSlideScript::HideWelcome()
{
    if (!_welcomeShown)
        return;
    _welcomeShown = false;
    emit welcomeChanged();
}

bool ChatSlideScript::CloseKeyboard()
{
    QQuickItem* focus = window() ? window()->activeFocusItem() : nullptr;
    if (!focus || !isAncestorOf(focus))
        return false;
    focus->setFocus(false);
    return true;
}

void ChatSlideScript::OnPause(bool paused)
{
    if (!paused)
        CloseKeyboard();
}

void ChatSlideScript::GoBack()
{
    if (SlidesScript* slides = SlidesScript::getInstance())
        slides->GoBack();
}
