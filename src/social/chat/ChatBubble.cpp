/*
 * Fills, sizes and places the rows of a conversation: text bubbles, sticker bubbles and date
 * labels. A bubble gets its config and portrait template first, then SetMessage,
 * SetBubbleAppearance and last SetVerticalPosition, because later steps read what earlier ones
 * leave: the fitted width, the display user and the final height. Sticker bubbles take the same
 * steps without the text and the fit.
 */
#include "social/chat/ChatBubble.h"

#include "engine/core/Clock.h"
#include "engine/core/Texts.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/Templates.h"
#include "social/avatar/Avatar.h"

#include <QLocale>

using Global::ChatSystem::ChatMessage;

QML_TYPE(ChatBubbleAppearance)
QML_TYPE(ChatAppearanceConfig)
QML_TYPE(ChatBubble)
QML_TYPE(StickerChatBubble)
QML_TYPE(DateBubble)

void ChatBubble::SetMessage(const ChatMessage& message)
{
    selfRect = this;
    // Other players' words are shown as they typed them, never as markup.
    messageText->setProperty("text", message.messageContent);
    _displayUser = message.displayUser;
    SetTime(message);
    FitBubbleToContents();
}

void ChatBubble::SetTime(const ChatMessage& message)
{
    if (timeText)
        timeText->setProperty("text", message.isTempMessage ? QString() : message.dateSent.ToString("HH:mm"));
}

bool ChatBubble::TextMatches(const QString& content) const
{
    return Text() == content;
}

QString ChatBubble::Text() const
{
    return messageText ? messageText->property("text").toString() : QString();
}

QString ChatBubble::Time() const
{
    return timeText ? timeText->property("text").toString() : QString();
}

// Keeps the bubble's margins while the text takes its clamped width: a 200 wide bubble around a
// 170 wide text has 30 to spare, so a text that wants 600 is held to a maximum of 440 and the
// bubble becomes 470.
void ChatBubble::FitBubbleToContents()
{
    if (!textRect || !config)
        return;
    const double bubbleWidth = width();
    const double bubbleHeight = height();
    const double textWidth = textRect->width();
    const double textHeight = textRect->height();
    const double preferred =
        std::clamp(textRect->implicitWidth(), double(config->bubbleMinimumWidth), double(config->bubbleMaximumWidth));
    const double fitted = bubbleWidth - textWidth + preferred;
    // The 32 is provisional. Both old heights were read above, so the sum below keeps the vertical
    // margin whatever this resize does to the text.
    setSize(QSizeF(fitted, 32));
    // The text wraps at its new width, which its height follows.
    textRect->setWidth(preferred);
    setHeight(bubbleHeight - textHeight + textRect->implicitHeight());
}

// Needs the fitted width. In an 800 wide conversation, a 300 wide bubble on the right with an
// offset of 20 lands at 800 - 300 - 20 = 480.
void ChatBubble::PlaceOnSide(const ChatBubbleAppearance& visuals)
{
    _rightSide = visuals.isRightSide;
    _sideOffset = config ? config->bubbleXPosition : 0;
    // Room is kept for each bubble of such a side, with or without a portrait of its own, so a
    // whole run lines up.
    if (visuals.shouldDisplayPlayerIcon && config)
        _sideOffset += config->spaceForPortrait;
    // The anchor and the pivot put the bubble against its edge; the offset moves it inwards.
    const double edge = parentItem() ? parentItem()->width() * visuals.GetAnchorX() : 0;
    const double pivot = width() * visuals.GetPivot().x();
    setX(edge - pivot + visuals.PositionMultiplier() * _sideOffset);
}

void ChatBubble::SetBubbleAppearance(const ChatBubbleAppearance& visuals, bool isContinuous)
{
    PlaceOnSide(visuals);
    if (bubbleBackground)
        bubbleBackground->setProperty("color", visuals.bubbleSprite);
    if (messageText)
        messageText->setProperty("color", visuals.textColor);
    if (timeText)
        timeText->setProperty("color", visuals.dateTextColor);
    if (visuals.shouldDisplayPlayerIcon && !isContinuous)
        SpawnPortrait(visuals);
}

// The portrait is a child of the conversation, not of the bubble, so it does not follow when the
// bubble moves; SetVerticalPosition has to move both.
void ChatBubble::SpawnPortrait(const ChatBubbleAppearance& visuals)
{
    if (!portraitPrefab || !config || !parentItem())
        return;
    _playerPortraitRect = Templates::Create(portraitPrefab.data(), parentItem());
    const double edge = parentItem()->width() * visuals.GetAnchorX();
    const double pivot = _playerPortraitRect->width() * visuals.GetPivot().x();
    _playerPortraitRect->setX(edge - pivot + visuals.PositionMultiplier() * config->bubbleXPosition);
    _playerPortraitRect->setY(y() + height() - _playerPortraitRect->height());
    if (_displayUser)
        if (auto* portrait = qobject_cast<PlayerPortrait*>(_playerPortraitRect.data()))
            portrait->SetDisplayUser(*_displayUser);
}

void ChatBubble::SetVerticalPosition(double y)
{
    setY(y - height());
    if (_playerPortraitRect)
        _playerPortraitRect->setY(y - _playerPortraitRect->height());
}

void StickerChatBubble::SetMessage(const ChatMessage& message)
{
    selfRect = this;
    // Kept for TextMatches, which cannot read a sticker's code back from a picture.
    _stickerText = message.messageContent;
    _displayUser = message.displayUser;
    SetTime(message);
}

void StickerChatBubble::SetSticker(const QString& picture)
{
    if (stickerImage)
        stickerImage->setProperty("name", picture);
}

void StickerChatBubble::SetBubbleAppearance(const ChatBubbleAppearance& visuals, bool isContinuous)
{
    // A sticker keeps its own colours.
    PlaceOnSide(visuals);
    if (visuals.shouldDisplayPlayerIcon && !isContinuous)
        SpawnPortrait(visuals);
}

QString DateBubble::Label(const DateTime& day)
{
    // Whole days are compared, without the time: at 00:01, a message of 23:59 is already
    // yesterday's.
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
    // No year is shown, so the same day of two years reads alike.
    return QLocale().toString(date, dateFormat);
}

void DateBubble::SetDate(const DateTime& day)
{
    _bubbleText->setProperty("text", Label(day));
}

QString DateBubble::Text() const
{
    return _bubbleText->property("text").toString();
}
