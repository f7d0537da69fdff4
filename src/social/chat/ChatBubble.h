#pragma once

#include "engine/scene/Node.h"
#include "playerstate/profile/DisplayUser.h"
#include "social/chat/ChatSystem.h"

#include <QColor>
#include <QPointer>

class QQmlComponent;

/// How one side's bubbles look and where they sit.
class ChatBubbleAppearance : public QObject {
    Q_OBJECT
    /// The bubble's fill.
    Q_PROPERTY(QColor bubbleSprite MEMBER bubbleSprite)
    Q_PROPERTY(QColor textColor MEMBER textColor)
    Q_PROPERTY(QColor dateTextColor MEMBER dateTextColor)
    Q_PROPERTY(bool shouldDisplayPlayerIcon MEMBER shouldDisplayPlayerIcon)
    Q_PROPERTY(bool isRightSide MEMBER isRightSide)

public:
    /// The edge of the conversation that the bubble keeps to: 0 on the left, 1 on the right.
    double GetAnchorX() const { return isRightSide ? 1 : 0; }
    /// The bubble's own point that sits at that edge, as fractions of its size.
    QPointF GetPivot() const { return isRightSide ? _rightSidePivot : _leftSidePivot; }
    /// Distances from the edge point inwards: -1 from the right, +1 from the left.
    double PositionMultiplier() const { return isRightSide ? -1 : 1; }

    QColor bubbleSprite;
    QColor textColor;
    QColor dateTextColor;
    bool shouldDisplayPlayerIcon = false;
    bool isRightSide = false;

private:
    static inline const QPointF _rightSidePivot{1, 0};
    static inline const QPointF _leftSidePivot{0, 0};
};

/// The table that lays the conversation out: bubble widths, side offsets and the spaces between rows.
class ChatAppearanceConfig : public QObject {
    Q_OBJECT
    Q_PROPERTY(int bubbleMinimumWidth MEMBER bubbleMinimumWidth)
    Q_PROPERTY(int bubbleMaximumWidth MEMBER bubbleMaximumWidth)
    Q_PROPERTY(int bubbleXPosition MEMBER bubbleXPosition)
    Q_PROPERTY(int spaceForPortrait MEMBER spaceForPortrait)
    Q_PROPERTY(ChatBubbleAppearance* remotePlayerAppearance MEMBER remotePlayerAppearance)
    Q_PROPERTY(ChatBubbleAppearance* localPlayerAppearance MEMBER localPlayerAppearance)
    Q_PROPERTY(double spacingBetweenMessages MEMBER spacingBetweenMessages)
    Q_PROPERTY(double spacingForNewPersonSpeaking MEMBER spacingForNewPersonSpeaking)
    Q_PROPERTY(double spacingAroundDateBubble MEMBER spacingAroundDateBubble)
    Q_PROPERTY(double chatAreaPaddingTop MEMBER chatAreaPaddingTop)
    Q_PROPERTY(double chatAreaPaddingBottom MEMBER chatAreaPaddingBottom)

public:
    int bubbleMinimumWidth = 120;
    int bubbleMaximumWidth = 440;
    int bubbleXPosition = 0;
    int spaceForPortrait = 80;
    QPointer<ChatBubbleAppearance> remotePlayerAppearance;
    QPointer<ChatBubbleAppearance> localPlayerAppearance;
    double spacingBetweenMessages = 10;
    double spacingForNewPersonSpeaking = 14;
    double spacingAroundDateBubble = 12;
    double chatAreaPaddingTop = 88;
    double chatAreaPaddingBottom = 24;
};

/// One speech bubble of the conversation: the text, the time it was sent (none until the server has it) and, for a
/// player with a portrait, the portrait beside the first bubble of a run.
class ChatBubble : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* textRect MEMBER textRect)
    Q_PROPERTY(QQuickItem* messageText MEMBER messageText)
    Q_PROPERTY(QQuickItem* timeText MEMBER timeText)
    Q_PROPERTY(QQuickItem* bubbleBackground MEMBER bubbleBackground)

public:
    virtual void SetMessage(const Global::ChatSystem::ChatMessage& message);
    /// Whether the bubble shows what a message holds.
    virtual bool TextMatches(const QString& content) const;
    virtual void FitBubbleToContents();
    virtual void SetBubbleAppearance(const ChatBubbleAppearance& visuals, bool isContinuous);
    /// The bubble's bottom edge (and its portrait's) at `y` from the top of the conversation.
    void SetVerticalPosition(double y);
    QString Text() const;
    QString Time() const;
    QQuickItem* Portrait() const { return _playerPortraitRect; }

    QPointer<ChatAppearanceConfig> config;
    QPointer<QQmlComponent> portraitPrefab;

protected:
    void SetTime(const Global::ChatSystem::ChatMessage& message);
    void PlaceOnSide(const ChatBubbleAppearance& visuals);
    /// The portrait beside the first bubble of a run, on the same side.
    void SpawnPortrait(const ChatBubbleAppearance& visuals);

    QPointer<QQuickItem> selfRect;
    QPointer<QQuickItem> textRect;
    QPointer<QQuickItem> messageText;
    QPointer<QQuickItem> timeText;
    QPointer<QQuickItem> bubbleBackground;
    QPointer<QQuickItem> _playerPortraitRect;
    std::shared_ptr<DisplayUser> _displayUser;
    /// From the side of the conversation that the bubble keeps to, before a portrait's room is added.
    double _sideOffset = 0;
    bool _rightSide = false;
};

/// A bubble whose whole message is a sticker code: the sticker's picture instead of the text.
class StickerChatBubble : public ChatBubble {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* stickerImage MEMBER stickerImage)

public:
    void SetMessage(const Global::ChatSystem::ChatMessage& message) override;
    bool TextMatches(const QString& content) const override { return content == _stickerText; }
    void FitBubbleToContents() override {}
    void SetBubbleAppearance(const ChatBubbleAppearance& visuals, bool isContinuous) override;
    void SetSticker(const QString& picture);

private:
    QPointer<QQuickItem> stickerImage;
    QString _stickerText;
};

/// The day between the bubbles of two days.
class DateBubble : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* bubbleText MEMBER _bubbleText REQUIRED)

public:
    static inline const QString dateFormat = "d MMM";

    /// "Today", "Yesterday" or the day and month.
    void SetDate(const DateTime& day);
    static QString Label(const DateTime& day);
    QString Text() const;

private:
    QPointer<QQuickItem> _bubbleText;
};
