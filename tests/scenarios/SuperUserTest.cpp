#include "debug/SuperUser.h"
#include "backend/CommonMethods.h"
#include "backend/Corvane.h"
#include "backend/UserMethods.h"
#include "debug/DebugPanel.h"
#include "drive/Driver.h"
#include "engine/core/Files.h"
#include "engine/scene/Stage.h"
#include "scenarios/AtHome.h"
#include "scenarios/Phases.h"

#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickWindow>

// The debug panel opens only for the players that the server lists, and its crash option alone ends the game.

namespace {

/// A new profile whose server lists these user ids as super users; the first player of a new server is 1.
QString ProfileListing(const QString& superUsers)
{
    const QString profile = TemporaryFolder();
    Require(Files::Write(profile + "/server/settings.json",
                         (R"({"environment":"Production","superUsers":[)" + superUsers + "]}").toUtf8()),
            "The server's settings cannot be written");
    return profile;
}

/// Five shakes, as the desktop's F9 key stands for one, each a little apart.
void ShakeFiveTimes()
{
    for (int shake = 0; shake < 5; ++shake) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F9, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_F9, Qt::NoModifier);
        QGuiApplication::sendEvent(Stage::Window(), &press);
        RunFrames(2);
        QGuiApplication::sendEvent(Stage::Window(), &release);
        RunSeconds(0.3);
    }
}

} // namespace

TEST(SuperUser, APlayerTheServerDoesNotListCannotOpenThePanel)
{
    ASSERT_TRUE(StartAtHome(ProfileListing(R"("2")")));
    ShakeFiveTimes();
    RunFrames(2);
    EXPECT_FALSE(DebugPanel::Instance().IsVisible());
    EXPECT_EQ(Driver().Find("debugClose"), nullptr);
}

TEST(SuperUser, EverySettingsAnswerNamesTheSuperUsersAnew)
{
    ASSERT_TRUE(StartAtHome(ProfileListing(R"("1")")));
    ASSERT_TRUE(SuperUser::IsSuperUser());
    SettingsPersistedData& settings = Corvane::Existing()->Get<CommonMethods>()->SettingsData();
    const auto serveSuperUsers = [&](const QString& list) {
        Settings answer;
        answer.hasProperties = true;
        for (const SettingsPropertyData& property : settings.Get()->_properties)
            if (property._key != "SuperUserList")
                answer.properties.append({property._key, property._value});
        answer.properties.append({"SuperUserList", list});
        settings.Set(answer);
        RunFrames(2);
    };
    // The settings were applied at the start; a later answer that lists nobody ends the player's rights.
    serveSuperUsers("[]");
    EXPECT_FALSE(SuperUser::IsSuperUser());
    ShakeFiveTimes();
    EXPECT_FALSE(DebugPanel::Instance().IsVisible());
    serveSuperUsers(R"([")" + Corvane::Existing()->Get<UserMethods>()->CorePlayerData().GetUsername().toLower() +
                    R"("])");
    EXPECT_TRUE(SuperUser::IsSuperUser());
}

TEST(SuperUser, ThreeQuickTapsOnThePanelsTitleTestTheCrashReporterAndSlowOnesDoNot)
{
    ASSERT_TRUE(StartAtHome(ProfileListing(R"("1")")));
    Driver driver;
    ShakeFiveTimes();
    ASSERT_TRUE(driver.Until("debugCrashTest", 2));
    QQuickItem* title = driver.Find("debugCrashTest");
    ASSERT_NE(title, nullptr);
    const QPointF centre = title->mapToItem(Stage::Root(), QPointF(title->width() / 2, title->height() / 2));
    ExpectedFaults faults;
    for (int tap = 0; tap < 3; ++tap) {
        driver.TapAt(centre);
        RunSeconds(0.35);
    }
    EXPECT_TRUE(faults.seen.isEmpty());
    for (int tap = 0; tap < 3; ++tap)
        driver.TapAt(centre);
    RunFrames(2);
    ASSERT_EQ(faults.seen.size(), 1);
    EXPECT_TRUE(faults.seen.first().contains("Test exception"));
    EXPECT_TRUE(Files::Read(Profile::Path("crashes.log")).value_or(QByteArray()).contains("Test log"));
    // The game goes on, with the panel open.
    EXPECT_TRUE(DebugPanel::Instance().IsVisible());
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/debug-panel-after-crash-test.png");
}

TEST(SuperUser, AListedPlayerOpensThePanelByShakingAndItsCrashOptionAloneEndsTheGame)
{
    // The phase runs on in a process of its own, which the crash option ends.
    const QString profile = ProfileListing(R"("1")");
    EXPECT_EQ(RunPhase("SuperUserPhase.OpenThePanelAndCrash", profile), -1);
    EXPECT_TRUE(QFile::exists(profile + "/panel-was-open"));
}

TEST(SuperUserPhase, OpenThePanelAndCrash)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of SuperUser";
    const QString profile = qEnvironmentVariable(PhaseProfile);
    ASSERT_TRUE(StartAtHome(profile));
    Driver driver;
    ShakeFiveTimes();
    ASSERT_TRUE(driver.Until("debugClose", 2));
    ASSERT_TRUE(DebugPanel::Instance().IsVisible());
    ASSERT_TRUE(driver.Tap("debugTabOptions"));
    RunFrames(2);
    // Raising options report to the panel; the game goes on.
    {
        ExpectedFaults faults;
        ASSERT_TRUE(driver.Tap("ForceCrash2"));
        RunFrames(2);
    }
    EXPECT_TRUE(driver.Look().contains("ForceCrash2: Force crash 2"));
    ASSERT_TRUE(Files::Write(profile + "/panel-was-open", "yes"));
    driver.Tap("ForceCrash");
    RunFrames(2);
    ADD_FAILURE() << "the crash option should have ended the game";
}
