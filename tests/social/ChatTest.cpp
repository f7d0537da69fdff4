#include "backend/UserMethods.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "playerstate/PlayerStateTesting.h"
#include "shell/model/Model.h"
#include "shell/popups/PopupManager.h"
#include "social/SocialScreens.h"
#include "social/chat/ChatController.h"
#include "support/Testing.h"

#include <QQmlComponent>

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
