/*
 * Fills and switches the two pages of a chat debug popup: details of the thread in use, and a list
 * of the threads shared with the opponent. ChatDebugPopup takes the current thread and the
 * opponent's id from the ChatController and hands them to its pages. A tapped list item passes its
 * own thread back to the controller. The button that shows the popup hides itself unless the super
 * user flag is set, so that flag must be worked out before the button is enabled.
 */
#include "debug/chat/ChatDebugPopup.h"

#include "backend/Corvane.h"
#include "debug/SuperUser.h"
#include "engine/core/Random.h"
#include "engine/scene/Items.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/Templates.h"
#include "game/dictionary/WordDictionary.h"
#include "shell/slides/SlidesScript.h"
#include "social/chat/ChatController.h"
#include "social/chat/ChatSlideScript.h"

#include <QColor>

QML_TYPE(DebugChatRootMenu)
QML_TYPE(DebugChatItem)
QML_TYPE(DebugChatListMenu)
QML_TYPE(ChatDebugPopup)
QML_TYPE(ChatDebugButton)

namespace {

const WordDictionary& EnglishWords()
{
    // Loaded on first use and kept; a failed load leaves an empty dictionary, which makes the
    // nicknames empty.
    static const WordDictionary words = WordDictionary::Load("en_bot").value_or(WordDictionary());
    return words;
}

QString LocalTime(qint64 epochMilliseconds, const QString& format)
{
    return DateTime::FromUnixMilliseconds(epochMilliseconds).ToLocalTime().ToString(format);
}

ChatMethods* Chat()
{
    Corvane* backend = Corvane::Existing();
    return backend ? backend->Get<ChatMethods>() : nullptr;
}

} // namespace

QString _GenerateRandomString(qint64 chatId)
{
    const QStringList& words = EnglishWords().words;
    if (words.isEmpty())
        return {};
    // Ids that differ only above the low 32 bits share a nickname: 4294967301 (2^32 + 5) is seeded
    // with 5, just as id 5 is.
    Random random(qint32(quint32(quint64(chatId) & 0xFFFFFFFFu)));
    QStringList picked;
    for (int i = 0; i < 3; ++i)
        picked.append(words[random.Range(0, int(words.size()))]);
    return picked.join(' ');
}

// Covers the four fields drawn from the thread's contents; id, type and words are left to
// SetChatThread.
void DebugChatRootMenu::Reset()
{
    SetText(_messageCountText, "?");
    SetText(_firstMessageDateText, "?");
    SetText(_lastMessageDateText, "?");
    SetText(_participantsText, "???");
}

void DebugChatRootMenu::SetChatThread(const ChatThread* thread)
{
    Reset();
    if (!thread)
        return;
    SetText(_chatIDText, thread->Id() ? QString::number(thread->Id()->LongId()) : QString("???"));
    SetText(_chatTypeText, thread->Type());
    SetText(_randomWordsText, thread->Id() ? _GenerateRandomString(thread->Id()->LongId()) : QString());
    const auto& messages = thread->Messages();
    SetText(_messageCountText, QString::number(messages.size()));
    // The list's own order decides which message is first and last. The empty check has to come
    // first, because first() and last() need an element.
    SetText(_firstMessageDateText,
            messages.isEmpty() ? QString("n/a") : LocalTime(messages.first().Timestamp, _dateFormat));
    SetText(_lastMessageDateText,
            messages.isEmpty() ? QString("n/a") : LocalTime(messages.last().Timestamp, _dateFormat));
    QString participants;
    for (qint64 id : thread->Participants())
        participants += QString::number(id) + "\n";
    SetText(_participantsText, participants);
}

QString DebugChatRootMenu::Field(const char* name) const
{
    // An unknown name or an unset item gives an empty string.
    const QQuickItem* item = property(name).value<QQuickItem*>();
    return item ? item->property("text").toString() : QString();
}

// The thread must not be null, since it is read at once. It is kept for BtnPress.
void DebugChatItem::SetChatThread(ChatMethods::ThreadPointer thread)
{
    _chatThread = std::move(thread);
    const ChatThread& chat = *_chatThread;
    if (chat.Id()) {
        SetText(_chatIdText,
                QString("%1 (%2)").arg(chat.Id()->LongId()).arg(LocalTime(chat.LastUpdated(), "d MMM - HH:mm")));
        SetText(_randomWordsText, _GenerateRandomString(chat.Id()->LongId()));
    } else {
        SetText(_chatIdText, "???");
        SetText(_randomWordsText, QString());
    }
    _roomTypeBox->setVisible(!chat.Type().isEmpty());
    SetText(_roomTypeText, chat.Type().left(1).toUpper());
    ChatController* controller = ChatController::Instance();
    // This colour doubles as the mark that Highlighted looks for, so both places must use the same
    // value.
    if (chat.Id() && controller && chat.Id()->LongId() == controller->CurrentThreadID())
        _itemBg->setProperty("color", QColor(255, 200, 255, 255));
    SetText(_msgCountText, QString::number(chat.Messages().size()));
}

bool DebugChatItem::Highlighted() const
{
    return _itemBg->property("color").value<QColor>() == QColor(255, 200, 255, 255);
}

QString DebugChatItem::IdText() const
{
    return _chatIdText->property("text").toString();
}

void DebugChatItem::BtnPress()
{
    // Without a thread from SetChatThread a tap does nothing.
    if (!_chatThread)
        return;
    if (SlidesScript* slides = SlidesScript::getInstance())
        slides->GoBack();
    if (ChatSlideScript* slide = ChatSlideScript::Current())
        slide->CloseKeyboard();
    if (ChatController* controller = ChatController::Instance())
        controller->ForceChatThread(_chatThread);
}

// Adds a row for each thread that has the opponent among its participants, stacked from the top.
// The rows are placed by counting the children of _listParent, so that item should hold nothing
// but rows.
void DebugChatListMenu::InstantiateList(qint64 opponentId)
{
    ChatMethods* chat = Chat();
    double itemHeight = 0;
    if (chat)
        for (const auto& thread : chat->GetAllChatThreads()) {
            if (!thread->Participants().contains(opponentId))
                continue;
            auto* item = Templates::Create<DebugChatItem>(_listItemPrefab.data(), _listParent);
            item->SetChatThread(thread);
            itemHeight = item->height();
            // The new row is already counted, hence the minus one: with rows 40 high, the third
            // goes to y = 80 and the parent ends 120 high.
            item->setY(itemHeight * (_listParent->childItems().size() - 1));
        }
    _listParent->setHeight(itemHeight * _listParent->childItems().size());
}

QList<DebugChatItem*> DebugChatListMenu::Items() const
{
    QList<DebugChatItem*> items;
    for (QQuickItem* child : _listParent->childItems())
        if (auto* item = qobject_cast<DebugChatItem*>(child))
            items.append(item);
    return items;
}

void ChatDebugPopup::Fill()
{
    ChatController* controller = ChatController::Instance();
    // With no controller or thread the root page gets null and shows its placeholders.
    const auto thread = controller ? controller->GetChatThread() : nullptr;
    _rootMenu->SetChatThread(thread.get());
    _listMenu->InstantiateList(ChatController::OpponentUserId());
}

void ChatDebugPopup::BtnPressSwap()
{
    // Goes 0, 1, 0: 0 is the root page and 1 the list.
    currentScreen = (currentScreen + 1) % 2;
    _rootMenu->setVisible(currentScreen == 0);
    _listMenu->setVisible(currentScreen == 1);
    emit changed();
}

void ChatDebugButton::OnEnable()
{
    if (!SuperUser::IsSuperUser()) {
        setVisible(false);
        return;
    }
    // Mirroring twice would undo it: in a height of 800, a 60 high button at y = 20 moves to 720,
    // and a second pass would bring it back to 20. The flag lets later enables skip the step.
    if (!_mirrored) {
        // Mirrored in height, so that the template's spot from the top is its spot from the bottom.
        _rect->setY(height() - _rect->y() - _rect->height());
        _mirrored = true;
    }
}

void ChatDebugButton::ButtonPress()
{
    _popup->setVisible(true);
}
