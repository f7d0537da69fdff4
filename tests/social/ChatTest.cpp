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
#include "social/SocialScreens.h"
#include "social/chat/ChatController.h"
#include "social/chat/ChatPopups.h"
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
        Require(RunUntil([&] { return server.Merged(); }), "The user states were never merged");
        Global::Model::getInstance().classicGamesAvailability.HasClassicGames = classic;
        QQmlComponent component(&Templates::Engine());
        component.setData("import QtQuick\nimport Lettaro\nChatController { chatButton: Item { objectName: "
                          "\"chat\" }\n chatExplanationButton: Item {}\n chatToolTipButton: Item {} }",
                          QUrl("inline.qml"));
        controller = Templates::Create<ChatController>(&component, Stage::At(Layer::Scene));
    }
    bool Shown(const char* name) { return controller->property(name).value<QQuickItem*>()->isVisible(); }
};

QString Shots()
{
    const QString folder = qEnvironmentVariable("LETTARO_SHOTS");
    if (!folder.isEmpty())
        QDir().mkpath(folder);
    return folder;
}

} // namespace

TEST(Chat, WithoutClassicGamesOrWithoutServedSettingsNoChatButtonShows)
{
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

TEST(Chat, AnOpponentWithoutAReadablePublicRecordCountsAsChatSwitchedOff)
{
    Gate gate(true);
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
    user->CorePlayerData().GetOrCreateNew()->_userId = first + 1;
    EXPECT_FALSE(Global::ChatSystem::ChatMessage(message).isFromLocalPlayer);
    EXPECT_EQ(Global::ChatSystem::ChatMessage(message).senderName, QString::number(first));
}

namespace {

/// The chat screen on its own, as the match would open it.
struct Screen {
    Gate gate{true};
    ChatSlideScript* slide = nullptr;

    Screen()
    {
        QQmlComponent component(&Templates::Engine());
        component.setData("import Templates\nChatSlide {}", QUrl("inline.qml"));
        slide = Templates::Create<ChatSlideScript>(&component, Stage::At(Layer::Scene));
        RunFrames(2);
    }
    int ListCount() { return slide->property("messageModel").value<QObject*>()->property("count").toInt(); }
    QVariant Row(int index, const char* role) { return slide->Row(index).value(role); }
};

Global::ChatSystem::ChatMessage Message(const QString& text, const QString& sender, DateTime when, bool mine)
{
    return Global::ChatSystem::ChatMessage(text, sender, when, mine);
}

} // namespace

TEST(Chat, BubblesGetADateOnANewDayAndOwnMessagesAreConfirmedInPlaceInTypingOrder)
{
    Stage::Open(QSize(750, 1334));
    Screen screen;
    const DateTime now = Clock::Now();
    screen.slide->PutMessageOnScreen(Message("<b>hi</b> there", "555", now.AddDays(-1), false));
    screen.slide->PutMessageOnScreen(Message("you there?", "555", now, false));
    screen.slide->PutMessageOnScreen(Message("and again", "555", now, false));
    EXPECT_EQ(screen.Row(0, "dateLabel").toString(), "Yesterday");
    EXPECT_EQ(screen.Row(1, "dateLabel").toString(), "Today");
    EXPECT_TRUE(screen.Row(2, "continuous").toBool());
    // Other players' words stay plain text.
    EXPECT_EQ(screen.Row(0, "text").toString(), "<b>hi</b> there");

    screen.slide->SendMessageFromSelf("gg");
    screen.slide->SendMessageFromSelf("gg");
    screen.slide->SendMessageFromSelf("");
    ASSERT_EQ(screen.slide->ShownCount(), 5);
    EXPECT_EQ(screen.ListCount(), 5);
    EXPECT_EQ(screen.Row(3, "time").toString(), "");
    EXPECT_FALSE(screen.Row(3, "continuous").toBool());
    const QString own = QString::number(Global::ChatSystem::ChatMessage::LocalPlayerId());
    screen.slide->PutMessageOnScreen(Message("gg", own, now.AddSeconds(1), true));
    EXPECT_EQ(screen.slide->ShownCount(), 5);
    EXPECT_EQ(screen.Row(3, "time").toString(), now.AddSeconds(1).ToString("HH:mm"));
    EXPECT_EQ(screen.Row(4, "time").toString(), "");
    screen.slide->PutMessageOnScreen(Message("gg", own, now.AddSeconds(2), true));
    EXPECT_EQ(screen.slide->ShownCount(), 5);
    EXPECT_NE(screen.Row(4, "time").toString(), "");
}

TEST(Chat, EnterSendsTheTypedLineAndAQuickMessageGoesAsItsText)
{
    Stage::Open(QSize(750, 1334));
    Screen screen;
    Driver driver;
    ASSERT_TRUE(driver.Tap("chatInput"));
    driver.Type("see you");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QGuiApplication::sendEvent(Stage::Window(), &enter);
    RunFrames(1);
    ASSERT_EQ(screen.slide->ShownCount(), 1);
    EXPECT_EQ(screen.Row(0, "text").toString(), "see you");
    ASSERT_TRUE(driver.Tap("chatQuickMessages"));
    RunSeconds(0.4);
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/chat-quick.png");
    ASSERT_TRUE(driver.Tap("quickMessage3"));
    ASSERT_EQ(screen.slide->ShownCount(), 2);
    EXPECT_EQ(screen.Row(1, "text").toString(), "Well played!");
    screen.slide->PutMessageOnScreen(Message("Thanks, you too! Rematch later?", "555", Clock::Now(), false));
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
    EXPECT_FALSE(screen.slide->ReportButtonPressed(4, ""));
    EXPECT_TRUE(log.Contains("[ReportPlayerMenu] Unknown reason for report! (4)"));
    ASSERT_TRUE(driver.Tap("chatOptions"));
    RunSeconds(0.4);
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/chat-options.png");
    ASSERT_TRUE(driver.Tap("chatReport"));
    RunSeconds(0.4);
    ASSERT_TRUE(driver.Tap("reportReason3"));
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/chat-report.png");
    ASSERT_TRUE(driver.Tap("reportSubmit"));
    RunSeconds(0.4);
    EXPECT_TRUE(log.Contains("Report Player pressed"));
    EXPECT_TRUE(log.Contains("reason: OTHER"));
    EXPECT_TRUE(log.Contains("[ChatController] Block Player pressed"));
    EXPECT_TRUE(screen.slide->Blocked());
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/chat-report-done.png");
    ASSERT_TRUE(driver.Tap("reportDismiss"));
    RunSeconds(0.4);
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/chat-blocked.png");
    ASSERT_TRUE(driver.Tap("chatUnblock"));
    EXPECT_FALSE(screen.slide->Blocked());
}

TEST(ChatDebug, NicknamesAreThreeWordsFixedByTheIdAndOnlySuperUsersSeeTheButton)
{
    const QString nickname = ChatDebugPopup::_GenerateRandomString(8'589'934'593);
    EXPECT_EQ(nickname.split(' ').size(), 3) << nickname;
    EXPECT_EQ(ChatDebugPopup::_GenerateRandomString(8'589'934'593), nickname);
    EXPECT_NE(ChatDebugPopup::_GenerateRandomString(2), nickname);
    // The low 32 bits seed the words.
    EXPECT_EQ(ChatDebugPopup::_GenerateRandomString(1), nickname);
    const QVariantMap empty = ChatDebugPopup::SetChatThread(nullptr);
    EXPECT_EQ(empty.value("participants").toString(), "???");
    EXPECT_EQ(empty.value("first").toString(), "?");
}

namespace {

/// The chat screen of a player on a backend where they are, or are not, a super user.
void ChatScreenAs(bool super)
{
    Stage::Open(QSize(750, 1334));
    CorvaneConfig::Instance().SetEnvironment(super ? CorvaneConfig::Environment::Staging
                                                   : CorvaneConfig::Environment::Production);
    SuperUser::SetSuperUserStatus();
    Screen screen;
    Driver driver;
    EXPECT_EQ(driver.Find("chatDebug") != nullptr, super);
    if (!super)
        return;
    ASSERT_TRUE(driver.Tap("chatDebug"));
    RunSeconds(0.4);
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/chat-debug-root.png");
    auto* debug = FindBelow<ChatDebugPopup>(Stage::Root());
    ASSERT_NE(debug, nullptr);
    ASSERT_TRUE(driver.Tap("chatDebugSwap"));
    RunSeconds(0.2);
    EXPECT_EQ(debug->CurrentScreen(), 1) << driver.Look().toStdString();
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/chat-debug-list.png");
    ASSERT_TRUE(driver.Tap("chatDebugSwap"));
    EXPECT_TRUE(RunUntil([&] { return driver.Look().contains("Participants"); }, 2))
        << debug->CurrentScreen() << driver.Look().toStdString();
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
    rival.displayName = "<b>Rex</b>";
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
    popup->Init(true, 1, 4, 0, -1, &rival);
    EXPECT_EQ(item("playerChatText")->property("text").toString(),
              "Reach level 5 to switch chat on. You're at level 2.");
    EXPECT_FALSE(item("matchesPlayedCross")->isVisible());
    EXPECT_EQ(item("matchesPlayedText")->property("text").toString(), "");
}
