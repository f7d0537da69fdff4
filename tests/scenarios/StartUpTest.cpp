#include "app/Game.h"
#include "backend/Corvane.h"
#include "backend/UserMethods.h"
#include "drive/Driver.h"
#include "engine/scene/Scenes.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/controller/Controller.h"
#include "support/Testing.h"

#include <QCoreApplication>
#include <QProcess>

namespace {

UserMethods& StartGame(const QString& profile)
{
    Game::Start(Options{.profile = profile}, QSize(375, 667));
    auto* user = Corvane::Existing()->Get<UserMethods>();
    // As the terms of service would: a new player accepts them and is registered.
    user->OnRegistrationRequired().Subscribe(Owner::Process(), [user] { user->RequestAutoRegister(true); });
    return *user;
}

} // namespace

TEST(StartUp, ANewPlayerIsGivenAGuestNameAndGoesHome)
{
    CapturedLog log;
    UserMethods& user = StartGame(Profile::Folder());
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "Default"; }, 60)) << log.Text().toStdString();
    auto* controller = Global::Controller::getInstance();
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->Initialized());
    EXPECT_TRUE(controller->ReceivedSettings());
    EXPECT_TRUE(user.CorePlayerData().HasUsername()) << user.CorePlayerData().GetUsername();
    EXPECT_TRUE(Global::Model::getInstance().IsBlast());
    EXPECT_FALSE(Global::Model::getInstance().HasClassicGames());
    EXPECT_FALSE(UserStateUtil::PublicData()->IsPlayable);
    EXPECT_TRUE(UserStateUtil::Data()->SelectedLanguageFirstTime);
    EXPECT_NE(UserStateUtil::Data()->FirstLaunchDate, DateTime::MinValue());
    EXPECT_TRUE(log.Contains("INIT WAITING DONE"));
}
