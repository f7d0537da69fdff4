/*
 * Follows chat from the button that opens it to its debug pages: availability from served
 * settings, bubbles, history, typing, reports and blocking, previews and the checklist. A Gate
 * starts the player state server and waits for the merge before it builds a controller; a Screen
 * holds a Gate and opens the chat slide over it, while Previews relies on a Gate made beforehand
 * by the test. Input comes either from direct calls to the managers or from a Driver tapping named
 * items, with frames or seconds run in between so that the scene can catch up. Pictures are
 * written only when Shots() names a folder.
 */
#include "backend/CommonMethods.h"
#include "backend/Corvane.h"
#include "backend/CorvaneConfig.h"
#include "backend/UserMethods.h"
#include "debug/SuperUser.h"
#include "debug/chat/ChatDebugPopup.h"
#include "drive/Driver.h"
#include "engine/core/Clock.h"
#include "engine/scene/Items.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "playerstate/PlayerStateTesting.h"
#include "shell/model/Model.h"
#include "shell/popups/PopupManager.h"
#include "shell/slides/SlidesScript.h"
#include "social/SocialScreens.h"
#include "social/chat/ChatBubbleSpawner.h"
#include "social/chat/ChatController.h"
#include "social/chat/ChatInput.h"
#include "social/chat/ChatMessageManager.h"
#include "social/chat/ChatPopups.h"
#include "social/chat/ChatPreviewBubbles.h"
#include "social/chat/ChatSlideScript.h"
#include "support/Testing.h"

#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQuickWindow>

namespace {

/// A merged player and a controller over three stand-in buttons.
struct Gate {
    PlayerStateServer server;
    ChatController* controller = nullptr;

    explicit Gate(bool classic)
    {
        Stage::Open(QSize(750, 1334));
        server.Start();
        // The merge and the classic games flag both come before the controller is created, so that
        // it starts from a finished player state.
        Require(RunUntil([&] { return server.Merged(); }), "The user states were never merged");
        Global::Model::getInstance().classicGamesAvailability.HasClassicGames = classic;
        QQmlComponent component(&Templates::Engine());
        component.setData("import QtQuick\nimport Lettaro\nChatController { chatButton: Item { objectName: "
                          "\"chat\" }\n chatExplanationButton: Item {}\n chatToolTipButton: Item {} }",
                          QUrl("inline.qml"));
        controller = Templates::Create<ChatController>(&component, Stage::At(Layer::Scene));
    }
    // isVisible() is also false when a parent is hidden, so a true result means that the whole
    // chain above the button shows.
    bool Shown(const char* name) { return controller->property(name).value<QQuickItem*>()->isVisible(); }
};

} // namespace

TEST(Chat, WithoutClassicGamesOrWithoutServedSettingsNoChatButtonShows)
{
    // Each pass builds a new Gate. With classic games present the buttons still stay hidden,
    // because the default settings have ChatEnabled false.
    for (bool classic : {false, true}) {
        Gate gate(classic);
        EXPECT_FALSE(gate.Shown("chatButton"));
        EXPECT_FALSE(gate.Shown("chatExplanationButton"));
        EXPECT_FALSE(gate.Shown("chatToolTipButton"));
        EXPECT_FALSE(gate.controller->ChatInitialized());
        // Nothing served: chat is off by default.
        ASSERT_TRUE(gate.controller->GetChatSettings());
        EXPECT_FALSE(gate.controller->GetChatSettings()->ChatEnabled);
    }
}

TEST(Chat, AServedRecordThatHoldsOnlyDefaultsReplacesTheRecordHeld)
{
    Gate gate(true);
    SettingsPersistedData& settings = Corvane::Existing()->Get<CommonMethods>()->SettingsData();
    // Puts one JSON string under "ChatSettings", makes the controller read it again, and returns
    // the record by value. The copy matters: `open` must keep its values after a later call
    // replaces the record held.
    const auto serve = [&](const QString& chat) {
        Settings answer;
        answer.hasProperties = true;
        answer.properties = {{"ChatSettings", chat}};
        settings.Set(answer);
        gate.controller->TestChatAvailability();
        return *gate.controller->GetChatSettings();
    };
    const Global::ChatSystem::ChatSettings open =
        serve(R"({"ChatEnabled":true,"ChatXPLevelRequired":4,"MessageHistoryLimit":5})");
    EXPECT_TRUE(open.ChatEnabled);
    EXPECT_EQ(open.MessageHistoryLimit, 5);
    // The server switches chat off with a record that holds what a fresh one holds: that is what it serves.
    const Global::ChatSystem::ChatSettings closed =
        serve(R"({"ChatEnabled":false,"LocalChatSettingEnabled":false,"ChatXPLevelRequired":0,
        "ChatRivalryMatchesRequired":-1,"MessageHistoryLimit":100})");
    EXPECT_FALSE(closed.ChatEnabled);
    EXPECT_EQ(closed.ChatXPLevelRequired, 0);
    // The limit was 5 and has to be 100 again, which shows that the whole record was replaced even
    // though its values equal the defaults.
    EXPECT_EQ(closed.MessageHistoryLimit, 100);
    EXPECT_FALSE(gate.Shown("chatButton"));
    // A value that cannot be read leaves the record held.
    EXPECT_FALSE(serve("{not json").ChatEnabled);
    // Chat is switched on before the next unreadable value, so that a record that was kept (on)
    // can be told from a fresh one (off).
    serve(R"({"ChatEnabled":true})");
    EXPECT_TRUE(serve("null").ChatEnabled);
}

TEST(Chat, AnOpponentWithoutAReadablePublicRecordCountsAsChatSwitchedOff)
{
    Gate gate(true);
    // No opponent record was set up here, so opening must end in a message popup instead of the
    // chat screen.
    gate.controller->OpenChat();
    RunSeconds(0.3);
    EXPECT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::GenericMessage);
}

TEST(Chat, OwnMessagesFollowTheStoredPlayerAcrossAnAccountSwitch)
{
    Gate gate(true);
    UserMethods* user = SocialScreens::Account();
    ASSERT_TRUE(user);
    const qint64 first = user->CorePlayerData().GetUserId();
    ASSERT_NE(first, 0);
    const CorvaneApi::ChatMessage message("hello", first, 1'700'000'000'000, false);
    EXPECT_TRUE(Global::ChatSystem::ChatMessage(message).isFromLocalPlayer);
    // Changes the stored id in place, as a switch of account would. The same message is then
    // converted again and must no longer count as one's own, so the id has to be looked up at each
    // conversion and not remembered from the first.
    user->CorePlayerData().GetOrCreateNew()->_userId = first + 1;
    EXPECT_FALSE(Global::ChatSystem::ChatMessage(message).isFromLocalPlayer);
    // Without a name to show, the sender is given as the id in decimal digits.
    EXPECT_EQ(Global::ChatSystem::ChatMessage(message).senderName, QString::number(first));
}

namespace {

/// The chat screen on its own, as the match would open it.
struct Screen {
    // As a member, the Gate is complete before the constructor body runs, so the slides are
    // created on an open stage with a merged player.
    Gate gate{true};
    ChatSlideScript* slide = nullptr;

    Screen()
    {
        QQmlComponent component(&Templates::Engine());
        component.setData(
            "import QtQuick\nimport Lettaro\nimport Templates\nItem { anchors.fill: parent\n Item { id: screens; "
            "anchors.fill: "
            "parent }\n SlidesScript { screenParent: screens; backButton: back }\n SlideBack { id: back } }",
            QUrl("inline.qml"));
        // The slides object has to exist before getInstance() is used below. The second that is
        // run after ShowChat() lets the slide open before Current() is read.
        Templates::Create(&component, Stage::At(Layer::Scene));
        SlidesScript::getInstance()->ShowChat();
        RunSeconds(1);
        slide = ChatSlideScript::Current();
        Require(slide && SlidesScript::getInstance()->ChatIsVisible(), "The chat screen did not open");
    }
    ChatBubbleSpawner* Spawner() { return slide->MessageManager()->Spawner(); }
    QList<ChatBubble*> Bubbles() { return Spawner()->Bubbles(); }
    // Goes straight to the spawner, past the controller and the message manager, so a test decides
    // the sender, time and order of every message itself.
    void Put(const Global::ChatSystem::ChatMessage& message) { Spawner()->PutMessageOnScreen(message, true); }
    // Shown() holds date rows and message bubbles together, in the order they appear, while
    // Bubbles() holds the messages alone. The two lists therefore have different indexes.
    int Dates()
    {
        int dates = 0;
        for (QQuickItem* item : Spawner()->Shown())
            dates += qobject_cast<DateBubble*>(item) ? 1 : 0;
        return dates;
    }
};

Global::ChatSystem::ChatMessage Message(const QString& text, const QString& sender, DateTime when, bool mine)
{
    return Global::ChatSystem::ChatMessage(text, sender, when, mine);
}

// The local player's id as text, the form in which a chat message carries its sender.
QString Own()
{
    return QString::number(Global::ChatSystem::ChatMessage::LocalPlayerId());
}

} // namespace

TEST(Chat, BubblesGetADateOnANewDayRoomForANewSpeakerAndOwnMessagesAreConfirmedInTypingOrder)
{
    Stage::Open(QSize(750, 1334));
    Screen screen;
    const DateTime now = Clock::Now();
    // The rows become: Today, "hi", Yesterday, "old news", "you there?". That is why the second
    // date is at index 2 of Shown(), while "old news" is at index 1 of Bubbles(). A date is added
    // whenever the day differs from that of the message before, even when it goes backwards.
    screen.Put(Message("<b>hi</b> there", "555", now, false));
    screen.Put(Message("old news", "555", now.AddDays(-1), false)); // the device's clock went back
    screen.Put(Message("you there?", "555", now.AddDays(-1), false));
    ASSERT_EQ(screen.Dates(), 2);
    auto shown = screen.Spawner()->Shown();
    EXPECT_EQ(qobject_cast<DateBubble*>(shown[0])->Text(), "Today");
    EXPECT_EQ(qobject_cast<DateBubble*>(shown[2])->Text(), "Yesterday");
    auto bubbles = screen.Bubbles();
    // Other players' words stay plain text.
    EXPECT_EQ(bubbles[0]->Text(), "<b>hi</b> there");
    // A run of one sender: no extra room, one portrait.
    EXPECT_TRUE(bubbles[1]->Portrait());
    EXPECT_FALSE(bubbles[2]->Portrait());
    // Within a run the gap is 10 from the bottom of one bubble to the top of the next.
    EXPECT_DOUBLE_EQ(bubbles[2]->y(), bubbles[1]->y() + bubbles[1]->height() + 10);
    // The opponent keeps to the left, past the portrait; one's own bubbles keep to the right.
    EXPECT_DOUBLE_EQ(bubbles[1]->x(), 80);

    // Sending shows a bubble at once, with no time on it until the message comes back. The empty
    // text is dropped, so 3 bubbles become 5.
    screen.slide->MessageManager()->SendMessageFromSelf("gg");
    screen.slide->MessageManager()->SendMessageFromSelf("gg");
    screen.slide->MessageManager()->SendMessageFromSelf("");
    bubbles = screen.Bubbles();
    ASSERT_EQ(bubbles.size(), 5);
    // The last message was dated yesterday, so the first "gg" brings a third date row. The second
    // falls on the same day and adds none.
    EXPECT_EQ(screen.Dates(), 3) << "own messages are dated now";
    EXPECT_DOUBLE_EQ(bubbles[3]->x() + bubbles[3]->width(), bubbles[3]->parentItem()->width());
    EXPECT_FALSE(bubbles[3]->Portrait());
    EXPECT_EQ(bubbles[3]->Time(), "");
    EXPECT_DOUBLE_EQ(bubbles[4]->y(), bubbles[3]->y() + bubbles[3]->height() + 10);

    // The message comes back with the server's time. It is matched by its text to the oldest own
    // bubble still without a time, so no sixth bubble appears. The first "gg" fills bubble 3 and
    // the next one fills bubble 4. `bubbles` still holds the earlier pointers, so this also shows
    // that the bubbles are updated in place and not rebuilt.
    screen.Put(Message("gg", Own(), now.AddSeconds(1), true));
    ASSERT_EQ(screen.Bubbles().size(), 5);
    EXPECT_EQ(bubbles[3]->Time(), now.AddSeconds(1).ToString("HH:mm"));
    EXPECT_EQ(bubbles[4]->Time(), "");
    screen.Put(Message("gg", Own(), now.AddSeconds(2), true));
    EXPECT_EQ(screen.Bubbles().size(), 5);
    EXPECT_NE(bubbles[4]->Time(), "");
    // The conversation is as tall as its rows.
    EXPECT_DOUBLE_EQ(bubbles[4]->parentItem()->height(), bubbles[4]->y() + bubbles[4]->height() + 24);
}

TEST(Chat, AMessageThatIsExactlyAStickerCodeShowsTheSticker)
{
    Stage::Open(QSize(750, 1334));
    Screen screen;
    const DateTime now = Clock::Now();
    // Only the first text is a whole, known code. The others are an unknown code, a name without
    // its colons, and a code with other text before it.
    for (const char* text : {":heart:", ":nope:", "heart", "a :heart:"})
        screen.Put(Message(text, "555", now, false));
    const auto bubbles = screen.Bubbles();
    ASSERT_EQ(bubbles.size(), 4);
    EXPECT_TRUE(qobject_cast<StickerChatBubble*>(bubbles[0]));
    for (int i = 1; i < 4; ++i)
        EXPECT_FALSE(qobject_cast<StickerChatBubble*>(bubbles[i])) << i;
    EXPECT_EQ(bubbles[1]->Text(), ":nope:");
    // A long text wraps within the widest bubble; a short one is as narrow as it may be.
    screen.Put(Message(QString("word ").repeated(40), "555", now, false));
    screen.Put(Message("k", "555", now, false));
    const auto more = screen.Bubbles();
    // Both limits have the same 56 added: the widest bubble is 430 + 56 = 486, the narrowest 64 +
    // 56 = 120.
    EXPECT_DOUBLE_EQ(more[4]->width(), 430 + 56);
    // The long text must be more than one and a half times as tall as the one-line bubble, which
    // it can only be by wrapping.
    EXPECT_GT(more[4]->height(), 3 * more[5]->height() / 2);
    EXPECT_DOUBLE_EQ(more[5]->width(), 64 + 56);
}

TEST(Chat, TheHistoryShowsOnlyTheNewestMessagesAtOpeningAndAllThatArriveLater)
{
    Stage::Open(QSize(750, 1334));
    Screen screen;
    QList<CorvaneApi::ChatMessage> history;
    // The texts are "0" to "249", one second apart, so a text also tells its place in the history.
    for (int i = 0; i < 250; ++i)
        history.append(CorvaneApi::ChatMessage(QString::number(i), 555, 1'700'000'000'000 + i * 1000, true));
    ChatMessageManager* messages = screen.slide->MessageManager();
    // The manager is told the size of the history and the limit before the first update. Of 250
    // messages the newest 100 are shown, so the first bubble reads "150".
    messages->SetInitialMessageCount(int(history.size()), 100);
    messages->UpdateMessageList(history);
    ASSERT_EQ(screen.Bubbles().size(), 100);
    EXPECT_EQ(screen.Bubbles().first()->Text(), "150");
    history.append(CorvaneApi::ChatMessage("later", 555, 1'700'000'300'000, true));
    // The whole list is passed again, now with 251 entries. The 250 already dealt with must not
    // come back, and the limit of 100 no longer applies, so the count becomes 101.
    messages->UpdateMessageList(history);
    EXPECT_EQ(screen.Bubbles().size(), 101);
    EXPECT_EQ(screen.Bubbles().last()->Text(), "later");
}

TEST(Chat, EnterOnTheKeyboardSendsTheLineAndAQuickMessageGoesAsItsText)
{
    Stage::Open(QSize(750, 1334));
    Screen screen;
    Driver driver;
    // Reads the hint from what is on the screen, not from a property of the input.
    const auto hint = [&] { return driver.Look().contains("Write a message"); };
    EXPECT_TRUE(hint());
    ASSERT_TRUE(driver.Tap("chatInput"));
    RunFrames(2);
    EXPECT_TRUE(ChatMobileKeyboard::isActive());
    EXPECT_FALSE(hint()) << "the caret shows instead";
    // One letter more than the line holds: the last is cut off and 450 remain.
    driver.Type(QString("x").repeated(451));
    RunFrames(2);
    EXPECT_EQ(ChatMobileKeyboard::text().size(), 450);
    // Neither the 450 letters nor this text may be left in the line. The bubble below has to read
    // just "see you".
    ChatMobileKeyboard::setText("ignored");
    driver.Type("see you");
    // The key event goes to the window, as a real key would, and so also tests that the input has
    // the focus.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QGuiApplication::sendEvent(Stage::Window(), &enter);
    RunFrames(2);
    ASSERT_EQ(screen.Bubbles().size(), 1);
    EXPECT_EQ(screen.Bubbles()[0]->Text(), "see you");
    EXPECT_FALSE(ChatMobileKeyboard::IsOpen());
    // The hint is back because sending emptied the line as well as closing the keyboard.
    EXPECT_TRUE(hint());

    // Escape closes the keyboard and leaves the text unsent.
    ASSERT_TRUE(driver.Tap("chatInput"));
    driver.Type("later");
    RunFrames(2);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QGuiApplication::sendEvent(Stage::Window(), &escape);
    RunFrames(2);
    EXPECT_EQ(screen.Bubbles().size(), 1);
    EXPECT_TRUE(driver.Look().contains("later"));

    ASSERT_TRUE(driver.Tap("chatQuickMessages"));
    RunSeconds(1);
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/chat-quick.png");
    // "later" is still in the line, unsent. The quick message must go as its own text and not pick
    // that up.
    ASSERT_TRUE(driver.Tap("quickMessage3"));
    ASSERT_EQ(screen.Bubbles().size(), 2);
    EXPECT_EQ(screen.Bubbles()[1]->Text(), "Well played!");
    RunSeconds(1);
    EXPECT_FALSE(screen.slide->findChild<PresetMessageContainer*>()->OnScreen()) << "the shelf closes on sending";
    screen.Put(Message("Thanks, you too! Rematch later?", "555", Clock::Now(), false));
    screen.Put(Message(":trophy:", "555", Clock::Now(), false));
    RunSeconds(0.4);
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/chat-both.png");
}

TEST(Chat, AReportNeedsAKnownReasonAndTheBlockOverlayReplacesTheConversation)
{
    Stage::Open(QSize(750, 1334));
    Screen screen;
    Driver driver;
    CapturedLog log;
    const auto shown = [&](const char* name) { return screen.slide->findChild<QQuickItem*>(name)->isVisible(); };
    // An unknown reason code gives no context, only a log line, so callers have to check the
    // result before they use it.
    EXPECT_FALSE(ReportPlayerMenu::ContextFor(4, "", 0));
    EXPECT_TRUE(log.Contains("[ReportPlayerMenu] Unknown reason for report! (4)"));
    const auto abuse = ReportPlayerMenu::ContextFor(0, "ignored", 77);
    ASSERT_TRUE(abuse);
    EXPECT_EQ(abuse->chatThreadId, 77);
    // The text passed with reason 0 is dropped. The text field shows only once reason 3, logged as
    // OTHER, is chosen.
    EXPECT_EQ(abuse->message, "");
    ASSERT_TRUE(driver.Tap("chatOptions"));
    RunSeconds(0.4);
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/chat-options.png");
    ASSERT_TRUE(driver.Tap("chatReport"));
    RunSeconds(0.4);
    EXPECT_FALSE(shown("reportText"));
    ASSERT_TRUE(driver.Tap("reportReason3"));
    EXPECT_TRUE(shown("reportText"));
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/chat-report.png");
    // One tap does two things: it sends the report and blocks the player. That is why the block is
    // logged and the input is already hidden before the report is dismissed.
    ASSERT_TRUE(driver.Tap("reportSubmit"));
    RunSeconds(0.4);
    EXPECT_TRUE(log.Contains("Report Player pressed"));
    EXPECT_TRUE(log.Contains("reason: OTHER"));
    EXPECT_TRUE(log.Contains("[ChatController] Block Player pressed"));
    EXPECT_TRUE(screen.slide->BlockManager()->Blocked());
    EXPECT_FALSE(shown("chatInput"));
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/chat-report-done.png");
    ASSERT_TRUE(driver.Tap("reportDismiss"));
    RunSeconds(0.4);
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/chat-blocked.png");
    // Unblocking has to undo both effects, the blocked state and the hidden input.
    ASSERT_TRUE(driver.Tap("chatUnblock"));
    EXPECT_FALSE(screen.slide->BlockManager()->Blocked());
    EXPECT_TRUE(shown("chatInput"));
}

namespace {

/// The match screen's preview bubbles and unread badge, without the match.
struct Previews {
    ChatPreviewBubbleManager* manager = nullptr;
    ChatMessageContainer* theirs = nullptr;
    UnreadChatCountIcon* badge = nullptr;

    // Needs an open stage and a merged player, so the test must create its Gate first and keep it
    // alive.
    Previews()
    {
        QQmlComponent component(&Templates::Engine());
        component.setData("import Templates\nChatLayer {}", QUrl("inline.qml"));
        auto* layer = Templates::Create<ChatController>(&component, Stage::At(Layer::Scene));
        manager = layer->PreviewBubbles();
        theirs = manager->property("opponentChatMessageContainer").value<ChatMessageContainer*>();
        badge = layer->property("newMessageAlert").value<UnreadChatCountIcon*>();
        // 1 is the sender of "mine" in the test below, which must never be previewed.
        manager->Initialize(1);
    }
};

} // namespace

TEST(Chat, TheOpponentsNewMessagesArePreviewedOnceEachShortenedAndTheBadgeCounts)
{
    Gate gate(true);
    Previews previews;
    EXPECT_EQ(ChatMessageContainer::Shortened(QString(20, 'a')), QString(20, 'a'));
    // The limit is 20 characters without the dots, so 21 letters become 20 and "...".
    EXPECT_EQ(ChatMessageContainer::Shortened(QString(21, 'a')), QString(20, 'a') + "...");

    // What the thread held when it was taken counts as previewed.
    Global::ChatSystem::MessageCountCache::SetTimeOfLastPreviewedMessage(9, 1000);
    const QList<CorvaneApi::ChatMessage> update{CorvaneApi::ChatMessage("old", 2, 1000, false),
                                                CorvaneApi::ChatMessage("mine", 1, 2000, true),
                                                CorvaneApi::ChatMessage("Nice move, <i>really</i>", 2, 3000, false)};
    // Of the three messages only the last is due: "old" is at 1000, which is not later than the
    // stored 1000, and "mine" is one's own. Previewing moves the stored time to 3000, so the
    // second, identical call finds nothing new and the queue is empty once the preview shows.
    previews.manager->OnChatThreadUpdated(update, 9);
    previews.manager->OnChatThreadUpdated(update, 9);
    RunFrames(2);
    // "Nice move, <i>really" is exactly 20 characters. The tag counts as ordinary text and is
    // shown as typed.
    EXPECT_EQ(previews.theirs->Shown(), "Nice move, <i>really...");
    EXPECT_EQ(previews.manager->Queued(), 0);
    EXPECT_EQ(Global::ChatSystem::MessageCountCache::GetTimeOfLastPreviewedMessage(9), 3000);
    if (!Shots().isEmpty())
        Driver().Shot(Shots() + "/chat-preview.png");
    // 4000 is later than the stored 3000, so this one is previewed and takes the place of the text
    // before it.
    previews.manager->OnChatThreadUpdated({CorvaneApi::ChatMessage("next", 2, 4000, false)}, 9);
    RunSeconds(1);
    EXPECT_EQ(previews.theirs->Shown(), "next");

    previews.badge->UpdateMessageCount(0);
    EXPECT_FALSE(previews.badge->isVisible());
    previews.badge->UpdateMessageCount(3);
    EXPECT_TRUE(previews.badge->isVisible());
    EXPECT_EQ(previews.badge->CountText(), "3");
}

TEST(ChatDebug, NicknamesAreThreeWordsFixedByTheIdAndOnlySuperUsersSeeTheButton)
{
    // The id is 2 * 2^32 + 1, so its low 32 bits are 1. It therefore has to give the same nickname
    // as id 1 and a different one from id 2.
    const QString nickname = _GenerateRandomString(8'589'934'593);
    EXPECT_EQ(nickname.split(' ').size(), 3) << nickname;
    EXPECT_EQ(_GenerateRandomString(8'589'934'593), nickname);
    EXPECT_NE(_GenerateRandomString(2), nickname);
    // The low 32 bits seed the words.
    EXPECT_EQ(_GenerateRandomString(1), nickname);
}

namespace {

/// The chat screen of a player on a backend where they are, or are not, a super user.
void ChatScreenAs(bool super)
{
    Stage::Open(QSize(750, 1334));
    // The environment decides the status, and the chat screen reads the status, so the order is:
    // environment, SetSuperUserStatus(), then Screen. Staging makes a super user here and
    // Production does not.
    CorvaneConfig::Instance().SetEnvironment(super ? CorvaneConfig::Environment::Staging
                                                   : CorvaneConfig::Environment::Production);
    SuperUser::SetSuperUserStatus();
    Screen screen;
    Driver driver;
    EXPECT_EQ(driver.Find("chatDebug") != nullptr, super);
    // Without the button there is nothing more to open, so the rest runs for super users only.
    if (!super)
        return;
    ASSERT_TRUE(driver.Tap("chatDebug"));
    RunSeconds(0.4);
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/chat-debug-root.png");
    // Searched from the root of the stage, not from the chat slide.
    auto* debug = FindBelow<ChatDebugPopup>(Stage::Root());
    ASSERT_NE(debug, nullptr);
    // The same button goes both ways: the first tap leads from the thread page to the list, which
    // is screen 1, and the second leads back.
    ASSERT_TRUE(driver.Tap("chatDebugSwap"));
    RunSeconds(0.2);
    EXPECT_EQ(debug->CurrentScreen(), 1) << driver.Look().toStdString();
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/chat-debug-list.png");
    ASSERT_TRUE(driver.Tap("chatDebugSwap"));
    EXPECT_TRUE(RunUntil([&] { return driver.Look().contains("Participants"); }, 2));
    // No thread yet: the page's fields are reset.
    auto* page = screen.slide->findChild<DebugChatRootMenu*>();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->Field("participantsText"), "???");
    EXPECT_EQ(page->Field("firstMessageDateText"), "?");
}

} // namespace

TEST(ChatDebug, APlayerWhoIsNoSuperUserHasNoDebugButton)
{
    ChatScreenAs(false);
}

TEST(ChatDebug, ASuperUserSwapsBetweenTheThreadAndTheListAndBack)
{
    ChatScreenAs(true);
}

TEST(Chat, TheChecklistShowsTheLevelOrTheSwitchAndTheMatchesAgainstTheRival)
{
    Gate gate(true);
    DisplayUser rival;
    // The tags must come out unchanged in the checklist text, so a player's name cannot format it.
    rival.displayName = "<b>Rex</b>";
    // Level 5 meets the required 4, so what is missing is the switch in the settings. 2 of the 3
    // matches are played, so that row gets a cross.
    auto* popup = PopupManager::Instance()->Show<ChatChecklistPopop>(
        PopupTypes::ChatChecklist, [&](ChatChecklistPopop& shown) { shown.Init(false, 5, 4, 2, 3, &rival); });
    ASSERT_TRUE(popup);
    RunSeconds(0.4);
    const auto item = [&](const char* name) { return popup->property(name).value<QQuickItem*>(); };
    EXPECT_EQ(item("playerChatText")->property("text").toString(), "Switch chat on in your settings.");
    EXPECT_TRUE(item("playerChatCross")->isVisible());
    EXPECT_EQ(item("matchesPlayedText")->property("text").toString(),
              "Play 3 matches against <b>Rex</b> (2 of 3 played).");
    EXPECT_TRUE(item("matchesPlayedCross")->isVisible());
    EXPECT_FALSE(item("matchesPlayedTick")->isVisible());
    if (!Shots().isEmpty())
        Driver().Shot(Shots() + "/chat-checklist.png");
    // Levels are counted from 0 but shown from 1: the required 4 reads as level 5 and the player's
    // 1 as level 2. The level is now what is missing, so it replaces the hint about the switch. A
    // requirement of -1 means that no matches are needed, which leaves that row empty and without
    // a cross.
    popup->Init(true, 1, 4, 0, -1, &rival);
    EXPECT_EQ(item("playerChatText")->property("text").toString(),
              "Reach level 5 to switch chat on. You're at level 2.");
    EXPECT_FALSE(item("matchesPlayedCross")->isVisible());
    EXPECT_EQ(item("matchesPlayedText")->property("text").toString(), "");
}
