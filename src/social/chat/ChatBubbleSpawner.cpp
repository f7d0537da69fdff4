/*
 * Turns chat messages, one at a time and in the order they arrive, into rows of the conversation,
 * with _currentBubbleY as the cursor from which the next row is placed. Each message is compared
 * with the one before it to decide on a date row, extra space and a portrait. The server's copy of
 * an own message is first looked up among the waiting bubbles and adds no row if one matches.
 */
#include "social/chat/ChatBubbleSpawner.h"

#include "engine/scene/QmlType.h"
#include "engine/scene/Templates.h"
#include "social/chat/ChatScreenParts.h"

using Global::ChatSystem::ChatMessage;

QML_TYPE(ChatStickerHandler)
QML_TYPE(ChatBubbleSpawner)

std::optional<QString> ChatStickerHandler::TryGetSticker(const QString& message)
{
    // The whole message must be the code, letter case included: ":smile:" can match, "hi :smile:"
    // cannot.
    if (message.isEmpty() || !message.startsWith(_stickerDelimiter) || !message.endsWith(_stickerDelimiter))
        return std::nullopt;
    // Built on the first lookup after the list is set. Of two stickers with the same code the
    // later one wins.
    if (_stickerDict.isEmpty())
        for (const StickerMeta& sticker : _stickerList)
            _stickerDict.insert(_stickerDelimiter + sticker.stickerString + _stickerDelimiter, sticker);
    const auto found = _stickerDict.constFind(message);
    if (found == _stickerDict.constEnd())
        return std::nullopt;
    return found->stickerSprite;
}

void ChatStickerHandler::SetStickerList(const QVariantList& list)
{
    _stickerList.clear();
    // Emptied so that the next lookup builds it from the new list; otherwise old codes would go on
    // matching.
    _stickerDict.clear();
    for (const QVariant& entry : list) {
        const QVariantMap map = entry.toMap();
        _stickerList.append({map.value("stickerString").toString(), map.value("stickerSprite").toString()});
    }
}

QVariantList ChatStickerHandler::StickerList() const
{
    QVariantList list;
    for (const StickerMeta& sticker : _stickerList)
        list.append(QVariantMap{{"stickerString", sticker.stickerString}, {"stickerSprite", sticker.stickerSprite}});
    return list;
}

QList<ChatBubble*> ChatBubbleSpawner::Bubbles() const
{
    QList<ChatBubble*> bubbles;
    for (QQuickItem* item : _shown)
        if (auto* bubble = qobject_cast<ChatBubble*>(item))
            bubbles.append(bubble);
    return bubbles;
}

void ChatBubbleSpawner::AddPaddingToStart()
{
    if (_currentBubbleY == 0)
        _currentBubbleY = _config->chatAreaPaddingTop;
}

static bool SameDay(const DateTime& a, const DateTime& b)
{
    return a.Year() == b.Year() && a.Month() == b.Month() && a.Day() == b.Day();
}

// With the default spacings, a first message starts at 88; a 24 high date goes to 100 and moves
// the cursor to 136; a 40 high bubble ends at 176, the conversation becomes 200 high and the next
// row starts from 186.
void ChatBubbleSpawner::PutMessageOnScreen(const ChatMessage& message, bool)
{
    if (_welcomeMessage)
        _welcomeMessage->HideMessage(false);
    AddPaddingToStart();
    // Both comparisons must come before _previousMessage is overwritten.
    const bool newDate = !_previousMessage || !SameDay(_previousMessage->dateSent, message.dateSent);
    const bool newSender = !_previousMessage || _previousMessage->senderName != message.senderName;
    _previousMessage = message;
    // A bubble that waits for this copy of an own message gets its time; a message typed again gets one of its own.
    if (message.isFromLocalPlayer && !message.isTempMessage)
        if (ChatBubble* waiting = FindTemporaryBubble(message.messageContent)) {
            waiting->SetMessage(message);
            _tempLocalBubbles.removeOne(waiting);
            return;
        }
    // A date row brings its own spacing, so the extra for a new speaker is not added to it.
    if (newDate)
        SpawnDateBubble(message.dateSent);
    else if (newSender)
        _currentBubbleY += _config->spacingForNewPersonSpeaking;
    SpawnNewChatBubble(message, newDate || newSender);
    _chatBubbleParent->setHeight(_currentBubbleY + _config->chatAreaPaddingBottom);
    _currentBubbleY += _config->spacingBetweenMessages;
}

ChatBubble* ChatBubbleSpawner::FindTemporaryBubble(const QString& content) const
{
    // Oldest first, so of two equal messages the one sent first gets its time first.
    for (const QPointer<ChatBubble>& bubble : _tempLocalBubbles)
        if (bubble && bubble->TextMatches(content))
            return bubble;
    return nullptr;
}

void ChatBubbleSpawner::SpawnDateBubble(const DateTime& day)
{
    auto* date = Templates::Create<DateBubble>(datePrefab.data(), _chatBubbleParent);
    date->SetDate(day);
    _currentBubbleY += _config->spacingAroundDateBubble;
    date->setY(_currentBubbleY);
    date->setX((_chatBubbleParent->width() - date->width()) / 2);
    _currentBubbleY += date->height() + _config->spacingAroundDateBubble;
    _shown.append(date);
}

void ChatBubbleSpawner::SpawnNewChatBubble(const ChatMessage& message, bool isNewSender)
{
    const std::optional<QString> sticker = _stickerManager->TryGetSticker(message.messageContent);
    ChatBubble* bubble = nullptr;
    if (sticker) {
        auto* stickerBubble = Templates::Create<StickerChatBubble>(stickerPrefab.data(), _chatBubbleParent);
        stickerBubble->SetSticker(*sticker);
        bubble = stickerBubble;
    } else {
        bubble = Templates::Create<ChatBubble>(bubblePrefab.data(), _chatBubbleParent);
    }
    // The config has to be there before SetMessage, which skips the fit without it. The appearance
    // then needs the fitted width and the display user, and the height is read once it is final.
    bubble->config = _config;
    bubble->portraitPrefab = portraintPrefab;
    bubble->SetMessage(message);
    const ChatBubbleAppearance* visuals =
        message.isFromLocalPlayer ? _config->localPlayerAppearance : _config->remotePlayerAppearance;
    if (visuals)
        bubble->SetBubbleAppearance(*visuals, !isNewSender);
    const double y = _currentBubbleY + bubble->height();
    _currentBubbleY = y;
    bubble->SetVerticalPosition(y);
    if (message.isTempMessage)
        _tempLocalBubbles.append(bubble);
    _shown.append(bubble);
}
