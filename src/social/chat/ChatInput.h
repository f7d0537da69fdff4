#pragma once

#include "engine/scene/Node.h"

#include <QPointer>

#include <functional>

class ChatInputLine;
class PresetMessageContainer;

/// The quick messages, in the shelf's order.
enum class ChatMessages { hello, goodLuck, amazing, wellPlayed, thanks, angry };

/// The phone's on-screen keyboard, as the chat uses it. On the desktop our own stand-in takes its place: an unseen
/// text field of the input line that takes the keys while the keyboard is open. Enter there reports lost focus (what
/// a tap beside the phone's keyboard reports, and what sends), the escape key reports cancelled, and the focus going
/// elsewhere reports done.
class ChatMobileKeyboard {
public:
    enum class Status { Visible, Done, Canceled, LostFocus };

    static void OpenKeyboard(const QString& startText);
    static void CloseKeyboard();
    /// Empty when no keyboard is open.
    static QString text();
    /// Empties the keyboard's text, whatever the value.
    static void setText(const QString& value);
    static bool isActive();
    /// A keyboard is open, whatever its status.
    static bool IsOpen() { return !_keyboard.isNull(); }
    static bool LostFocus();
    static Status GetStatus();
    /// The share of the screen's height that the keyboard covers; the stand-in covers none.
    static double PercentOfScreenHeight() { return 0; }
    /// Whether the keyboard shows a text field of its own; some systems must keep it.
    static void SetHideInput(bool hide);

    // The stand-in's side.
    static void Attach(QQuickItem* field);
    static void Finish(Status status);

private:
    static inline QPointer<QQuickItem> _keyboard;
    static inline QPointer<QQuickItem> _device;
    static inline Status _status = Status::Done;
    static constexpr int _characterLimit = 450;
};

/// The line that one types into, with a blinking caret while the keyboard is open and a hint while it is empty. It
/// grows with its text.
class ChatInputLine : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* bgRect MEMBER _bgRect REQUIRED)
    Q_PROPERTY(QQuickItem* targetText MEMBER _targetText REQUIRED)
    Q_PROPERTY(QQuickItem* placeholderText MEMBER _placeholderText REQUIRED)
    Q_PROPERTY(QQuickItem* inputField MEMBER _inputField REQUIRED)

public:
    /// Called when the keyboard loses its focus: the message manager sends what was typed.
    std::function<void()> OnLostFocus;

    Q_INVOKABLE void OnPointerDown() { Activate(); }
    void Activate();
    void Deactivate();
    void ClearText();
    QString text() const { return _typedText; }
    void setText(const QString& value) { _typedText = value; }
    bool CurrentlyActive() const { return _currentlyActive; }
    void SyncTextWithKeyboardInput();
    /// Typing without the keyboard: backspace takes the last character, line breaks are ignored.
    void HandleEditorInput(const QString& typed);
    QString ShownText() const;

    // The stand-in keyboard's field reports here.
    Q_INVOKABLE void KeyboardAccepted() { ChatMobileKeyboard::Finish(ChatMobileKeyboard::Status::LostFocus); }
    Q_INVOKABLE void KeyboardCancelled() { ChatMobileKeyboard::Finish(ChatMobileKeyboard::Status::Canceled); }
    Q_INVOKABLE void KeyboardFocusChanged(bool focused);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    double PreferredTextHeight() const;

    QPointer<QQuickItem> _bgRect;
    QPointer<QQuickItem> _targetText;
    QPointer<QQuickItem> _placeholderText;
    QPointer<QQuickItem> _inputField;
    QPointer<QQuickItem> _selfRect;
    bool _currentlyActive = false;
    double _backgroundSizeOffset = 0;
    double _verticalPadding = 30;
    QString _typedText;
};

/// One quick message of the shelf.
class ChatOption : public Node {
    Q_OBJECT
    Q_PROPERTY(int chatMessage MEMBER ChatMessage)
    Q_PROPERTY(QQuickItem* button MEMBER Button REQUIRED)
    Q_PROPERTY(QQuickItem* myText MEMBER MyText REQUIRED)

public:
    /// A value of ChatMessages.
    int ChatMessage = 0;
    QPointer<QQuickItem> Button;
    QPointer<QQuickItem> MyText;

    Q_INVOKABLE void Pressed();

protected:
    void OnCreate() override;
};

/// The shelf of quick messages above the input line. A quick message goes as its text in the sender's language.
class PresetMessageContainer : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* closeButton MEMBER _closeButton)
    Q_PROPERTY(bool closeOnSend MEMBER _closeOnSend)
    Q_PROPERTY(QPointF activePosition MEMBER _activePosition)
    Q_PROPERTY(QPointF inactivePosition MEMBER _inactivePosition)
    Q_PROPERTY(double transitionSpeed MEMBER _transitionSpeed)
    Q_PROPERTY(bool onScreen READ OnScreen NOTIFY onScreenChanged)

public:
    /// The text that a quick message sends.
    static QString Text(int chatMessage);

    Q_INVOKABLE void ToggleActive();
    void SetEnabled();
    Q_INVOKABLE void SetDisabled();
    void ChatPressed(int chatMessage);
    bool OnScreen() const { return _onScreen; }

signals:
    void onScreenChanged();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    QList<QPointer<ChatOption>> _chatOptions;
    QPointer<QQuickItem> _closeButton;
    bool _closeOnSend = true;
    QPointF _activePosition;
    QPointF _inactivePosition;
    double _transitionSpeed = 14;
    bool _onScreen = false;
};

/// Opens and closes the shelf of quick messages.
class ChatStickerButton : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* stickerButton MEMBER _stickerButton)
    Q_PROPERTY(ChatInputLine* chatInput MEMBER _chatInput)
    Q_PROPERTY(PresetMessageContainer* presetMessageShelf MEMBER _presetMessageShelf REQUIRED)

public:
    Q_INVOKABLE void StickerButtonPressed();

private:
    QPointer<QQuickItem> _stickerButton;
    QPointer<ChatInputLine> _chatInput;
    QPointer<PresetMessageContainer> _presetMessageShelf;
};
