#pragma once

#include "engine/scene/Node.h"
#include "social/chat/ChatBubble.h"
#include "social/chat/ChatScreenParts.h"
#include "social/chat/ChatSystem.h"

#include <QHash>
#include <QPointer>
#include <QVariantList>

#include <optional>

class QQmlComponent;

/// A sticker: its code between colons and its picture.
struct StickerMeta {
    QString stickerString;
    QString stickerSprite;
};

/// The stickers that a message may be: a message that is exactly ":" + name + ":" of one shows its picture.
class ChatStickerHandler : public QObject {
    Q_OBJECT
    /// Each entry holds "stickerString" and "stickerSprite".
    Q_PROPERTY(QVariantList stickerList WRITE SetStickerList READ StickerList)

public:
    /// The sticker's picture, or nothing when the text is no sticker code.
    std::optional<QString> TryGetSticker(const QString& message);

    void SetStickerList(const QVariantList& list);
    QVariantList StickerList() const;

private:
    static inline const QChar _stickerDelimiter = ':';
    QList<StickerMeta> _stickerList;
    QHash<QString, StickerMeta> _stickerDict;
};

/// Lays the conversation out from the top: a date between days, a little more room when the other player speaks,
/// and bubbles of one's own messages that wait for the server's copy, which then only gets its time.
class ChatBubbleSpawner : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* chatBubbleParent MEMBER _chatBubbleParent REQUIRED)
    Q_PROPERTY(ChatAppearanceConfig* config MEMBER _config REQUIRED)
    Q_PROPERTY(ChatWelcomeMessage* welcomeMessage MEMBER _welcomeMessage)
    Q_PROPERTY(ChatStickerHandler* stickerManager MEMBER _stickerManager REQUIRED)
    Q_PROPERTY(QQmlComponent* bubblePrefab MEMBER bubblePrefab REQUIRED)
    Q_PROPERTY(QQmlComponent* stickerPrefab MEMBER stickerPrefab REQUIRED)
    Q_PROPERTY(QQmlComponent* portraintPrefab MEMBER portraintPrefab REQUIRED)
    Q_PROPERTY(QQmlComponent* datePrefab MEMBER datePrefab REQUIRED)

public:
    /// `hasComeFromServer` is not looked at: an own message is matched to its waiting bubble by its text.
    void PutMessageOnScreen(const Global::ChatSystem::ChatMessage& message, bool hasComeFromServer);
    void AddPaddingToStart();

    /// What is on screen, top down: bubbles and dates.
    QList<QQuickItem*> Shown() const { return _shown; }
    QList<ChatBubble*> Bubbles() const;
    double CurrentBubbleY() const { return _currentBubbleY; }

private:
    void SpawnDateBubble(const DateTime& day);
    void SpawnNewChatBubble(const Global::ChatSystem::ChatMessage& message, bool isNewSender);
    ChatBubble* FindTemporaryBubble(const QString& content) const;

    QPointer<QQuickItem> _chatBubbleParent;
    QPointer<ChatAppearanceConfig> _config;
    QPointer<ChatWelcomeMessage> _welcomeMessage;
    QPointer<ChatStickerHandler> _stickerManager;
    QPointer<QQmlComponent> bubblePrefab;
    QPointer<QQmlComponent> stickerPrefab;
    QPointer<QQmlComponent> portraintPrefab;
    QPointer<QQmlComponent> datePrefab;
    std::optional<Global::ChatSystem::ChatMessage> _previousMessage;
    double _currentBubbleY = 0;
    QList<QPointer<ChatBubble>> _tempLocalBubbles;
    QList<QQuickItem*> _shown;
};
