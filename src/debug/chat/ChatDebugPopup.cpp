#include "debug/chat/ChatDebugPopup.h"

#include "backend/Corvane.h"
#include "debug/SuperUser.h"
#include "engine/core/Random.h"
#include "engine/scene/QmlType.h"
#include "game/dictionary/WordDictionary.h"
#include "shell/slides/SlidesScript.h"
#include "social/chat/ChatController.h"
#include "social/chat/ChatSlideScript.h"

QML_TYPE(ChatDebugPopup)

namespace {

const WordDictionary& EnglishWords()
{
    static const WordDictionary words = WordDictionary::Load("en_bot").value_or(WordDictionary());
    return words;
}

QString LocalTime(qint64 epochMilliseconds, const QString& format)
{
    return DateTime::FromUnixMilliseconds(epochMilliseconds).ToLocalTime().ToString(format);
}

} // namespace

bool ChatDebugPopup::SuperUser() const
{
    return SuperUser::IsSuperUser();
}

QString ChatDebugPopup::_GenerateRandomString(qint64 chatId)
{
    const QStringList& words = EnglishWords().words;
    if (words.isEmpty())
        return {};
    Random random(qint32(quint32(quint64(chatId) & 0xFFFFFFFFu)));
    QStringList picked;
    for (int i = 0; i < 3; ++i)
        picked.append(words[random.Range(0, int(words.size()))]);
    return picked.join(' ');
}

QVariantMap ChatDebugPopup::SetChatThread(const ChatThread* thread)
{
    QVariantMap page{{"count", "?"}, {"first", "?"}, {"last", "?"},   {"participants", "???"},
                     {"id", ""},     {"type", ""},   {"nickname", ""}};
    if (!thread)
        return page;
    page["id"] = thread->Id() ? QString::number(thread->Id()->LongId()) : QString("???");
    page["type"] = thread->Type();
    page["nickname"] = thread->Id() ? _GenerateRandomString(thread->Id()->LongId()) : QString();
    const auto& messages = thread->Messages();
    page["count"] = QString::number(messages.size());
    page["first"] = messages.isEmpty() ? QString("n/a") : LocalTime(messages.first().Timestamp, _dateFormat);
    page["last"] = messages.isEmpty() ? QString("n/a") : LocalTime(messages.last().Timestamp, _dateFormat);
    QString participants;
    for (qint64 id : thread->Participants())
        participants += QString::number(id) + "\n";
    page["participants"] = participants;
    return page;
}

QVariantMap ChatDebugPopup::ItemOf(const ChatThread& thread, qint64 currentThreadId)
{
    QVariantMap item;
    item["id"] =
        thread.Id()
            ? QString("%1 (%2)").arg(thread.Id()->LongId()).arg(LocalTime(thread.LastUpdated(), "d MMM - HH:mm"))
            : QString("???");
    item["nickname"] = thread.Id() ? _GenerateRandomString(thread.Id()->LongId()) : QString();
    item["type"] = thread.Type().isEmpty() ? QString() : thread.Type().left(1).toUpper();
    item["current"] = thread.Id() && thread.Id()->LongId() == currentThreadId;
    item["count"] = QString::number(thread.Messages().size());
    return item;
}

void ChatDebugPopup::Refresh()
{
    ChatController* controller = ChatController::Instance();
    const auto thread = controller ? controller->GetChatThread() : nullptr;
    _rootMenu = SetChatThread(thread.get());
    _listMenu.clear();
    _threads.clear();
    Corvane* backend = Corvane::Existing();
    ChatMethods* chat = backend ? backend->Get<ChatMethods>() : nullptr;
    const qint64 opponent = ChatController::OpponentUserId();
    const qint64 current = controller ? controller->CurrentThreadID() : 0;
    if (chat)
        for (const auto& each : chat->GetAllChatThreads())
            if (each->Participants().contains(opponent)) {
                _threads.append(each);
                _listMenu.append(ItemOf(*each, current));
            }
    emit changed();
}

void ChatDebugPopup::BtnPressSwap()
{
    _currentScreen = (_currentScreen + 1) % 2;
    emit changed();
}

void ChatDebugPopup::BtnPress(int row)
{
    if (row < 0 || row >= _threads.size())
        return;
    if (SlidesScript* slides = SlidesScript::getInstance())
        slides->GoBack();
    if (ChatSlideScript* slide = ChatSlideScript::Current())
        slide->CloseKeyboard();
    if (ChatController* controller = ChatController::Instance())
        controller->ForceChatThread(_threads[row]);
}
