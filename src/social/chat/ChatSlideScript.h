#pragma once

#include "engine/scene/Node.h"
#include "playerstate/profile/DisplayUser.h"
#include "social/chat/ChatSystem.h"

#include <QPointer>
#include <QVariantMap>

/// The quick messages, in the shelf's order.
enum class ChatMessages { hello, goodLuck, amazing, wellPlayed, thanks, angry };

/// The chat screen over a match: the title bar, the conversation (the message list with its date separators and
/// bubbles, own messages shown at once and confirmed when the server has them), the input line, the quick
/// messages, the block overlay and the options and report menus. Its template is "ChatSlide".
class ChatSlideScript : public Node {
    Q_OBJECT
    Q_PROPERTY(QObject* messageModel MEMBER _messageModel REQUIRED)
    Q_PROPERTY(QString opponentName READ OpponentName NOTIFY opponentChanged)
    Q_PROPERTY(bool blocked READ Blocked NOTIFY blockedChanged)
    Q_PROPERTY(bool welcomeShown READ WelcomeShown NOTIFY welcomeChanged)

public:
    /// The chat screen on the stage, or null.
    static ChatSlideScript* Current() { return _current; }

    static inline const int _chatAbuseReason = 0;
    static inline const int _offensiveUsernameReason = 1;
    static inline const int _offensiveProfileImageReason = 2;
    static inline const int _otherReason = 3;

    // The message manager.
    void SetInitialMessageCount(int numberOfMessages, int maxMessages);
    void UpdateMessageList(const QList<CorvaneApi::ChatMessage>& messages);
    /// The input line lost focus (Enter on the desktop): sends what was typed.
    Q_INVOKABLE void SendMessageFromSelf(const QString& text);
    /// A quick message, sent as translated text.
    Q_INVOKABLE void ChatPressed(int value);
    Q_INVOKABLE QString QuickMessageText(int value) const;

    // The bubbles.
    void PutMessageOnScreen(const Global::ChatSystem::ChatMessage& message);
    int ShownCount() const;
    /// A shown row: its text, time, side, date separator and whether it continues the one before.
    QVariantMap Row(int index) const { return _rows.value(index); }

    // Blocking and reporting.
    bool IsOpponentBlocked() const;
    void SetBlockStatus(bool blocked);
    void CheckBlockStatus() { SetBlockStatus(IsOpponentBlocked()); }
    Q_INVOKABLE void BtnPressBlock();
    Q_INVOKABLE void UnblockPressed();
    /// Sends the report of the selector's reason; false, leaving the menu open, for an unknown reason.
    Q_INVOKABLE bool ReportButtonPressed(int reason, const QString& text);
    Q_INVOKABLE void HideWelcome();
    Q_INVOKABLE void GoBack();
    /// The desktop's stand-in for the on-screen keyboard is the input line's focus: closing it takes the focus away.
    /// False when it was not open.
    bool CloseKeyboard();

    QString OpponentName() const { return _remoteUser ? _remoteUser->displayName : QString(); }
    bool Blocked() const { return _blocked; }
    bool WelcomeShown() const { return _welcomeShown; }

signals:
    void opponentChanged();
    void blockedChanged();
    void welcomeChanged();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnPause(bool paused) override;

private:
    void GetPlayerIcons();
    static QString DateLabel(const DateTime& day);

    static inline ChatSlideScript* _current = nullptr;
    QPointer<QObject> _messageModel;
    int _numMessagesDisplayed = 0;
    int _messageToStartFrom = 0;
    int _maxMessages = 128;
    std::shared_ptr<DisplayUser> _localUser;
    std::shared_ptr<DisplayUser> _remoteUser;
    std::optional<Global::ChatSystem::ChatMessage> _previousMessage;
    /// Rows of own messages not yet confirmed, in the order they were made.
    QList<int> _tempLocalBubbles;
    QList<QVariantMap> _rows;
    QStringList _tempTexts;
    bool _blocked = false;
    bool _welcomeShown = true;
};
