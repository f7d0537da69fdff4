#include "backend/Corvane.h"
#include "backend/UserMethods.h"
#include "backend/social/ChatMethods.h"
#include "connector/wire/records/social/CacheableChatThread.h"
#include "drive/Driver.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "match/session/MatchController.h"
#include "multiplayer/RoomParticipant.h"
#include "multiplayer/adapter/MvRoom.h"
#include "scenarios/TwoPlayers.h"
#include "server/EmbeddedServer.h"
#include "server/TestClient.h"
#include "shell/slides/SlidesScript.h"
#include "social/chat/ChatBlocking.h"
#include "social/chat/ChatBubbleSpawner.h"
#include "social/chat/ChatController.h"
#include "social/chat/ChatPreviewBubbles.h"
#include "social/chat/ChatSlideScript.h"
#include "support/Taps.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickWindow>

// Two players in one match, each a game of their own on one server: the second challenges the first, who accepts;
// each one's message reaches the other by push, shows as a preview bubble on the match screen and in the chat; the
// first reports the second, which blocks them too, and finds the chat again on the result screen; a third player can
// neither read the thread nor write to it.

namespace {

UserMethods* Account()
{
    return Corvane::Instance()->Get<UserMethods>();
}

qint64 MyId()
{
    return Account()->CorePlayerData().GetUserId();
}

/// In the match scene with the chat button shown.
::testing::AssertionResult InMatchWithChat()
{
    const auto shown = [] {
        ChatController* chat = ChatController::Instance();
        QQuickItem* button = chat ? chat->property("chatButton").value<QQuickItem*>() : nullptr;
        return chat && chat->ChatInitialized() && button && button->isVisible();
    };
    if (RunUntilReal([&] { return Scenes::ActiveName() == "MatchMain" && shown(); }, 90))
        return ::testing::AssertionSuccess();
    const auto room = MatchController::GetCurrentRoom();
    return ::testing::AssertionFailure() << "scene " << Scenes::ActiveName() << ", controller "
                                         << (ChatController::Instance() != nullptr) << ", room "
                                         << (room ? room->Id() : QString("none")) << ", opponent "
                                         << (room && room->HasOpponent());
}

/// The texts that the thread of the match holds.
QStringList ThreadTexts()
{
    QStringList texts;
    if (ChatController* chat = ChatController::Instance())
        for (const auto& message : chat->ThreadManager()->Messages())
            texts.append(message.Message);
    return texts;
}

QStringList ShownBubbles()
{
    QStringList texts;
    ChatSlideScript* slide = ChatSlideScript::Current();
    if (slide)
        for (ChatBubble* bubble : slide->MessageManager()->Spawner()->Bubbles())
            texts.append(bubble->Text());
    return texts;
}

/// Opens the chat, types the line and sends it with Enter, as on the desktop.
void Say(Driver& driver, const QString& line)
{
    ASSERT_TRUE(driver.Tap("chatInput"));
    RunFrames(2);
    driver.Type(line);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QGuiApplication::sendEvent(Stage::Window(), &enter);
    RunFrames(3);
}

} // namespace

TEST(ChatBetweenPlayers, MessagesGoBothWaysByPushAndAReportBlocksWhileOutsidersCannotRead)
{
    EmbeddedServer server(TemporaryFolder());
    const QString config = server.ClientConfigPath();
    const QString notes = TemporaryFolder();
    auto host = StartPlayerPhase("ChatPhase.Host", TemporaryFolder(), config, notes);
    auto guest = StartPlayerPhase("ChatPhase.Guest", TemporaryFolder(), config, notes);
    // Both run at once, each waiting for the other's notes.
    EXPECT_EQ(FinishPlayerPhase(*host), 0);
    EXPECT_EQ(FinishPlayerPhase(*guest), 0);

    // The server lets only the thread's members read it.
    const QString thread = QString::fromUtf8(Files::Read(notes + "/thread").value_or(QByteArray())).trimmed();
    ASSERT_FALSE(thread.isEmpty());
    TestClient outsider = NewPlayer(server.Server(), "outsider");
    EXPECT_EQ(outsider.Refusal("chatthread/getChatThread", Format(R"({{"chatThreadId":{0}}})", thread).toUtf8()),
              "wrong user");
    EXPECT_EQ(outsider.Refusal("chatthread/sendMessageToThread",
                               Format(R"({{"chatThreadId":{0},"message":"hi"}})", thread).toUtf8()),
              "wrong user");
}

TEST(ChatPhase, Host)
{
    if (!InPlayerPhase())
        GTEST_SKIP() << "a phase of ChatBetweenPlayers";
    ASSERT_TRUE(StartPlayable(true));
    WriteNote("host", QString::number(MyId()));

    // The guest's challenge arrives; accepting it leads into the match.
    ASSERT_TRUE(AwaitNote("guest"));
    const qint64 guestId = ReadNote("guest").value(0).toLongLong();
    RoomParticipant guest;
    guest.userId = guestId;
    std::shared_ptr<MvRoom> invite;
    ASSERT_TRUE(RunUntilReal(
        [&] {
            MatchController::Instance()->RefreshBackend();
            RunSeconds(1);
            invite = MatchController::Instance()->GetReceivedInvite(guest);
            return invite != nullptr;
        },
        90));
    MatchController::Instance()->AcceptRoomInvite(invite, StartLocation::HomeScreen, StartState::Accept);
    ASSERT_TRUE(InMatchWithChat());
    RunSeconds(2);
    Driver driver;
    Shot(driver, "chat-match-button");

    // The first message makes the thread.
    ASSERT_TRUE(driver.Tap("chatButton"));
    RunSeconds(1.5);
    ASSERT_TRUE(SlidesScript::getInstance()->ChatIsVisible());
    CapturedLog log;
    Say(driver, "Good luck, <b>have fun</b>!");
    ASSERT_TRUE(RunUntilReal([] { return ChatController::Instance()->CurrentThreadID() != 0; }, 30))
        << log.Text().toStdString();
    WriteNote("thread", QString::number(ChatController::Instance()->CurrentThreadID()));
    EXPECT_EQ(ShownBubbles(), QStringList{"Good luck, <b>have fun</b>!"});

    // Back on the match screen, the answer comes by push: a preview bubble of its start and the unread count.
    driver.Back();
    RunSeconds(1.5);
    ASSERT_FALSE(SlidesScript::getInstance()->ChatIsVisible());
    WriteNote("back", "1");
    ChatPreviewBubbleManager* previews = ChatController::Instance()->PreviewBubbles();
    auto* bubble = previews->property("opponentChatMessageContainer").value<ChatMessageContainer*>();
    ASSERT_TRUE(RunUntilReal([&] { return bubble->Shown() == "Thanks, <i>you</i> t..."; }, 90));
    RunSeconds(0.5);
    EXPECT_EQ(ChatController::Instance()->UnreadBadge(), 1);
    Shot(driver, "chat-match-preview");

    // A tap on the preview opens the chat with both messages, as plain text, and reads them.
    ASSERT_TRUE(driver.Tap("chatPreview"));
    RunSeconds(1.5);
    ASSERT_TRUE(SlidesScript::getInstance()->ChatIsVisible());
    EXPECT_EQ(ShownBubbles(), QStringList({"Good luck, <b>have fun</b>!", "Thanks, <i>you</i> too!"}));
    EXPECT_EQ(ChatController::Instance()->UnreadBadge(), 0);
    RunSeconds(1);
    Shot(driver, "chat-match-conversation");

    // A report for abuse in the chat; it blocks the guest too.
    ASSERT_TRUE(driver.Tap("chatOptions"));
    RunSeconds(0.5);
    ASSERT_TRUE(driver.Tap("chatReport"));
    RunSeconds(0.5);
    ASSERT_TRUE(driver.Tap("reportReason0"));
    ASSERT_TRUE(driver.Tap("reportSubmit"));
    RunSeconds(0.5);
    ASSERT_TRUE(driver.Tap("reportDismiss"));
    ASSERT_TRUE(RunUntilReal([&] { return Account()->CorePlayerData().GetBlockedUsers().contains(guestId); }, 30));
    EXPECT_TRUE(ChatSlideScript::Current()->BlockManager()->Blocked());
    RunSeconds(1);
    Shot(driver, "chat-match-blocked");
    WriteNote("blocked", "1");

    // Closing the overlay goes back to the match screen.
    ASSERT_TRUE(driver.Tap("chatBlockedClose"));
    RunSeconds(1.5);
    EXPECT_FALSE(SlidesScript::getInstance()->ChatIsVisible());
    EXPECT_EQ(Scenes::ActiveName(), "MatchMain");

    // The match's result screen offers the chat too, which opens over it.
    ASSERT_TRUE(driver.Tap("MenuButton"));
    RunSeconds(1);
    ASSERT_TRUE(driver.Tap("ResignButton"));
    ASSERT_TRUE(RunUntilReal(
        [&] {
            QQuickItem* chat = driver.Find("outro_chat");
            return chat && chat->isVisible();
        },
        60));
    RunSeconds(2);
    Shot(driver, "chat-outro");
    ASSERT_TRUE(driver.Tap("outro_chat"));
    RunSeconds(1.5);
    EXPECT_TRUE(SlidesScript::getInstance()->ChatIsVisible());
    Shot(driver, "chat-over-outro");
}

TEST(ChatPhase, Guest)
{
    if (!InPlayerPhase())
        GTEST_SKIP() << "a phase of ChatBetweenPlayers";
    ASSERT_TRUE(StartPlayable(true));
    ASSERT_TRUE(AwaitNote("host"));
    const qint64 hostId = ReadNote("host").value(0).toLongLong();
    MatchController::Instance()->SendChallenge(std::make_shared<UserIdParticipant>(hostId), StartLocation::HomeScreen,
                                               StartState::Regular);
    ASSERT_TRUE(RunUntilReal([] { return Scenes::ActiveName() == "MatchMain"; }, 90));
    WriteNote("guest", QString::number(MyId()));
    // The chat opens once the host has joined.
    ASSERT_TRUE(InMatchWithChat());

    // The host's first message makes the thread, which the guest's game finds by push; a thread found with messages
    // previews none of them, but they count as unread.
    CapturedLog log;
    ASSERT_TRUE(RunUntilReal([] { return ChatController::Instance()->UnreadBadge() == 1; }, 90)) << log.Text();
    EXPECT_EQ(ThreadTexts(), QStringList{"Good luck, <b>have fun</b>!"});
    Driver driver;
    RunSeconds(0.5);
    Shot(driver, "chat-match-unread");

    ASSERT_TRUE(driver.Tap("chatButton"));
    RunSeconds(1.5);
    ASSERT_TRUE(SlidesScript::getInstance()->ChatIsVisible());
    EXPECT_EQ(ShownBubbles(), QStringList{"Good luck, <b>have fun</b>!"});
    EXPECT_EQ(ChatController::Instance()->UnreadBadge(), 0);
    ASSERT_TRUE(AwaitNote("back"));
    Say(driver, "Thanks, <i>you</i> too!");
    ASSERT_TRUE(RunUntilReal([] { return ThreadTexts().contains("Thanks, <i>you</i> too!"); }, 30));

    ASSERT_TRUE(AwaitNote("blocked", 120));
}
