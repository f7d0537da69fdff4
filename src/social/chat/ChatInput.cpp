/*
 * Runs typing in the chat and the shelf of quick messages, two ways that both end in the message
 * manager's SendMessageFromSelf. A tap activates the input line, which opens the static keyboard
 * on the attached field. The field's events set the keyboard's status, and the line's next
 * OnUpdate notices it, takes over the text and calls the send hook if the focus was lost. The
 * keyboard's state is static, so it serves one field at a time. A pressed option climbs to its
 * shelf, which sends the option's text and by default closes.
 */
#include "social/chat/ChatInput.h"

#include "engine/core/Clock.h"
#include "engine/core/Enums.h"
#include "engine/core/Log.h"
#include "engine/core/Texts.h"
#include "engine/scene/QmlType.h"
#include "shell/sound/AudioManager.h"
#include "social/chat/ChatMessageManager.h"
#include "social/chat/ChatScreenParts.h"
#include "social/chat/ChatSlideScript.h"

#include <QFontMetricsF>

#include <cmath>

QML_TYPE(ChatInputLine)
QML_TYPE(ChatOption)
QML_TYPE(PresetMessageContainer)
QML_TYPE(ChatStickerButton)

void ChatMobileKeyboard::Attach(QQuickItem* field)
{
    _device = field;
    if (field)
        field->setProperty("maximumLength", _characterLimit);
}

void ChatMobileKeyboard::OpenKeyboard(const QString& startText)
{
    // The welcome message goes away even when no field is attached, because this comes before that
    // test.
    if (ChatSlideScript* slide = ChatSlideScript::Current())
        if (ChatWelcomeMessage* welcome = slide->WelcomeMessage())
            welcome->HideMessage(false);
    if (!_device)
        return;
    _keyboard = _device;
    _status = Status::Visible;
    // A start text of 460 characters opens with its first 450.
    _keyboard->setProperty("text", startText.left(_characterLimit));
    _keyboard->forceActiveFocus();
}

void ChatMobileKeyboard::CloseKeyboard()
{
    if (!_keyboard)
        return;
    // Forgetting the keyboard before dropping the focus matters: the focus change can come back
    // through KeyboardFocusChanged, and Finish then finds no open keyboard and changes nothing.
    QPointer<QQuickItem> closing = _keyboard;
    _keyboard = nullptr;
    if (_status == Status::Visible)
        _status = Status::Done;
    closing->setFocus(false);
}

QString ChatMobileKeyboard::text()
{
    return _keyboard ? _keyboard->property("text").toString() : QString();
}

void ChatMobileKeyboard::setText(const QString&)
{
    if (_keyboard)
        _keyboard->setProperty("text", QString());
}

bool ChatMobileKeyboard::isActive()
{
    return _keyboard && _status == Status::Visible;
}

bool ChatMobileKeyboard::LostFocus()
{
    return _keyboard && _status == Status::LostFocus;
}

ChatMobileKeyboard::Status ChatMobileKeyboard::GetStatus()
{
    if (!_keyboard) {
        Log::Error("Keyboard was null");
        return Status::Done;
    }
    return _status;
}

void ChatMobileKeyboard::SetHideInput(bool hide)
{
    if (_device)
        _device->setOpacity(hide ? 0 : 1);
}

void ChatMobileKeyboard::Finish(Status status)
{
    // The first result wins. After Enter has set LostFocus, the focus leaving the field would
    // report Done, and overwriting the status would keep the message from being sent.
    if (_keyboard && _status == Status::Visible)
        _status = status;
}

void ChatInputLine::OnCreate()
{
    _selfRect = this;
    ChatMobileKeyboard::Attach(_inputField);
    // The paddings as the template lays them out.
    _verticalPadding = height() - PreferredTextHeight();
    _backgroundSizeOffset = _bgRect->height() - height();
}

void ChatInputLine::KeyboardFocusChanged(bool focused)
{
    if (!focused)
        ChatMobileKeyboard::Finish(ChatMobileKeyboard::Status::Done);
}

void ChatInputLine::Activate()
{
    _currentlyActive = true;
    ChatMobileKeyboard::OpenKeyboard(_typedText);
}

void ChatInputLine::Deactivate()
{
    ChatMobileKeyboard::CloseKeyboard();
    _currentlyActive = false;
}

void ChatInputLine::ClearText()
{
    _typedText.clear();
    _targetText->setProperty("text", QString());
    // The field must be emptied too, or the next sync of an active line would bring the old text
    // back.
    ChatMobileKeyboard::setText(QString());
}

void ChatInputLine::SyncTextWithKeyboardInput()
{
    if (_currentlyActive)
        _typedText = ChatMobileKeyboard::text();
}

void ChatInputLine::HandleEditorInput(const QString& typed)
{
    for (const QChar c : typed) {
        if (c == '\b') {
            _typedText.chop(1);
        } else if (c != '\n' && c != '\r') {
            _typedText.append(c);
        }
    }
}

QString ChatInputLine::ShownText() const
{
    if (!_currentlyActive)
        return _typedText;
    double whole = 0;
    // The caret shows in the first half of each second: at time 12.3 the fraction 0.3 gives the
    // bar, at 12.7 a space.
    return _typedText + (std::modf(Clock::Time(), &whole) <= 0.5 ? "|" : " ");
}

double ChatInputLine::PreferredTextHeight() const
{
    const QString shown = _targetText->property("text").toString();
    // Empty text still measures as one row of its font, so the line keeps its height.
    if (shown.isEmpty())
        return QFontMetricsF(_targetText->property("font").value<QFont>()).height();
    return _targetText->implicitHeight();
}

void ChatInputLine::OnUpdate()
{
    // Runs once for each closing, as the flag is cleared below. The text has to be read before
    // CloseKeyboard, after which text() is empty. A keyboard that ended as done or cancelled sends
    // nothing; the typed text stays in the line and is the start text at the next Activate.
    if (_currentlyActive && !ChatMobileKeyboard::isActive()) {
        // What was typed up to the key that closed it.
        _typedText = ChatMobileKeyboard::text();
        _currentlyActive = false;
        if (ChatMobileKeyboard::LostFocus()) {
            if (OnLostFocus)
                OnLostFocus();
            ChatMobileKeyboard::CloseKeyboard();
        }
    }
    SyncTextWithKeyboardInput();
    const QString shown = ShownText();
    _targetText->setProperty("text", shown);
    // An active line always shows at least the caret or its space, so the hint is hidden as soon
    // as typing starts, even with nothing typed.
    _placeholderText->setVisible(shown.isEmpty());
    const double line = PreferredTextHeight() + _verticalPadding;
    setHeight(line);
    _bgRect->setHeight(line + _backgroundSizeOffset);
}

void ChatOption::OnCreate()
{
    MyText->setProperty("text", PresetMessageContainer::Text(ChatMessage));
}

void ChatOption::Pressed()
{
    // The option may sit at any depth below its shelf: the nearest shelf among its ancestors takes
    // the press, and without one nothing happens.
    for (QQuickItem* up = parentItem(); up; up = up->parentItem())
        if (auto* shelf = qobject_cast<PresetMessageContainer*>(up)) {
            shelf->ChatPressed(ChatMessage);
            return;
        }
}

QString PresetMessageContainer::Text(int chatMessage)
{
    // The translation key comes from the enumerator's name in lower case, so renaming a value of
    // ChatMessages also changes the key it looks up.
    return Translate("chat_" + EnumName(ChatMessages(chatMessage)).toLower());
}

void PresetMessageContainer::OnCreate()
{
    // The options label themselves as they are made.
    QList<QQuickItem*> below = childItems();
    // Walks all items below the shelf level by level, so options nested in layout items are found
    // as well.
    while (!below.isEmpty()) {
        QQuickItem* item = below.takeFirst();
        if (auto* option = qobject_cast<ChatOption*>(item))
            _chatOptions.append(option);
        below.append(item->childItems());
    }
    // Placed directly, so the shelf does not slide when the screen is first built.
    setPosition(_onScreen ? _activePosition : _inactivePosition);
}

void PresetMessageContainer::ToggleActive()
{
    if (_onScreen)
        SetDisabled();
    else
        SetEnabled();
}

void PresetMessageContainer::SetEnabled()
{
    AudioManager::Play("UIClickForward");
    AudioManager::Play("ChatMenuAppear");
    // Only the flag changes here; OnUpdate does the moving over the next frames. It is set before
    // the signal so that listeners read the new value.
    _onScreen = true;
    emit onScreenChanged();
}

void PresetMessageContainer::SetDisabled()
{
    AudioManager::Play("UIClickBackward");
    AudioManager::Play("ChatMenuDisappear");
    _onScreen = false;
    emit onScreenChanged();
}

void PresetMessageContainer::ChatPressed(int chatMessage)
{
    Log::Info("Chat pressed index: {0}", chatMessage);
    if (ChatSlideScript* slide = ChatSlideScript::Current())
        if (ChatMessageManager* messages = slide->MessageManager())
            messages->SendMessageFromSelf(Text(chatMessage));
    if (_closeOnSend)
        SetDisabled();
}

void PresetMessageContainer::OnUpdate()
{
    const QPointF target = _onScreen ? _activePosition : _inactivePosition;
    const QPointF now = position();
    const QPointF step = target - now;
    // Each step covers a share of what is left and might never quite arrive, so a tiny remainder
    // is snapped to the target.
    if (std::hypot(step.x(), step.y()) < 0.00001) {
        setPosition(target);
        return;
    }
    // At speed 14 a frame of 0.02 s covers 28% of the remaining way, so 100 units become 72. The
    // cap of 1 keeps a long frame from overshooting the target.
    const double t = std::min(1.0, Clock::DeltaTime() * _transitionSpeed);
    setPosition(now + step * t);
}

void ChatStickerButton::StickerButtonPressed()
{
    _presetMessageShelf->ToggleActive();
}
