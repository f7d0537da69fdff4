/*
 * Checks the settings screen, from its time texts to its rows, both as plain static functions and
 * inside the started game. The game tests tap the settings button, wait for the screen to be built
 * and slide in, and then take the current screen from SlidesScript. Player data, preferences and
 * the model are shared with the game, so tests change them before opening the screen and read them
 * back after a tap.
 */
#include "shell/settings/SettingsSlide.h"
#include "StartedGame.h"
#include "app/Game.h"
#include "backend/Corvane.h"
#include "backend/UserMethods.h"
#include "drive/Driver.h"
#include "engine/scene/Items.h"
#include "engine/scene/Stage.h"
#include "helpcenter/BrennCenter.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/records/MvPublicUserStateData.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/controller/Controller.h"
#include "shell/model/Model.h"
#include "shell/slides/SlidesScript.h"
#include "support/Testing.h"

namespace {

/// Whether the named object is on screen, tappable or not.
bool Visible(const QString& name)
{
    // A name that is not found gives a null item, which counts as not visible. The driver's Find
    // and Until are not used for this, since a row may be shown but not accept taps.
    QQuickItem* item = FindNamed(Stage::Root(), name);
    return item && item->isVisible();
}

/// The real game started up to home, with the settings screen open.
SettingsSlide& OpenSettings()
{
    StartedGame();
    Driver driver; // after the window opened
    Require(driver.Tap("settings"), "No settings button");
    Require(driver.Until("soundToggle", 5), "No settings screen");
    // The toggle can be found before the slide has settled, so another second runs before anyone
    // works with the screen.
    RunSeconds(1);
    // The cast gives null for any other kind of screen, so the waits above must have succeeded
    // before the result is dereferenced.
    return *qobject_cast<SettingsSlide*>(SlidesScript::getInstance()->CurrentScreen());
}

} // namespace

TEST(SettingsSlide, TimeLeftIsWrittenInTheTwoLargestUnits)
{
    struct Case {
        TimeSpan span;
        const char* text;
    };
    // 50 hours are 2 days and 2 hours, 135 minutes are 2 hours and 15 minutes, and 125 seconds are
    // 2 minutes and 5 seconds. A zero in the second unit is still written, as in "2d 0h".
    for (const Case& row : {Case{TimeSpan::FromHours(50), "2d 2h"}, Case{TimeSpan::FromMinutes(135), "2h 15m"},
                            Case{TimeSpan::FromSeconds(125), "2m 5s"}, Case{TimeSpan::FromDays(2), "2d 0h"}})
        EXPECT_EQ(SettingsSlide::GetTimeRemainingText(row.span), row.text);
    // With whole days and no hours the timer looks again within the second.
    EXPECT_LT(SettingsSlide::NextTick(TimeSpan::FromDays(2) + TimeSpan::FromMilliseconds(400)), 1);
    // At 3 hours and 12 seconds the text shows hours and minutes, so it next changes when the 12
    // odd seconds have run out.
    EXPECT_EQ(SettingsSlide::NextTick(TimeSpan::FromHours(3) + TimeSpan::FromSeconds(12)), 12);
}

TEST(SettingsSlide, TheAdFreeTimeCountsDownAndThePanelGoesAtZero)
{
    StartedGame();
    Driver driver;
    // The ad-free time is set before the screen opens.
    UserStateUtil::Data()->AdFreeEndTime = ServerTimeUtil::GetServerTime() + TimeSpan::FromSeconds(65);
    ASSERT_TRUE(driver.Tap("settings"));
    ASSERT_TRUE(RunUntil([] { return Visible("adFreeTime"); }, 5));
    auto& slide = *qobject_cast<SettingsSlide*>(SlidesScript::getInstance()->CurrentScreen());
    EXPECT_TRUE(slide.AdFreeTimerRunning());
    // Of the 65 seconds, 5.5 pass here and a little more while the screen opens, which leaves just
    // under 59.5. Either 58 or 59 is therefore accepted.
    RunSeconds(5.5);
    const QString left = FindNamed(Stage::Root(), "adFreeTime")->property("text").toString();
    EXPECT_TRUE(left == "0m 58s" || left == "0m 59s") << left;
    const QString shot = qEnvironmentVariable("LETTARO_SETTINGS_SHOT");
    if (!shot.isEmpty())
        EXPECT_TRUE(driver.Shot(shot));
    // Together with the 5.5 seconds before, this makes 66.5, past the 65 granted, so the timer has
    // stopped and the panel is hidden.
    RunSeconds(61);
    EXPECT_FALSE(slide.AdFreeTimerRunning());
    EXPECT_FALSE(Visible("adFree"));
}

TEST(SettingsSlide, WithClassicGamesTheChallengeAndChatRowsShowAndChatWaitsForItsLevel)
{
    SettingsSlide& first = OpenSettings();
    Driver driver;
    EXPECT_EQ(first.CentreLanguage(), "EN_US");
    {
        // The block keeps the log capture to the help centre's opening. The centre is closed and
        // given a second to go before the settings screen is used again.
        CapturedLog log;
        EXPECT_TRUE(driver.Tap("helpCentre"));
        RunFrames(2);
        EXPECT_TRUE(log.Contains("Help centre in EN_US")) << log.Text();
        EXPECT_TRUE(BrennCenterTool::BrennCenter::IsOpen());
        BrennCenterTool::BrennCenter::Instance()->CloseBrennCenter();
        RunSeconds(1);
    }
    EXPECT_EQ(driver.Find("chatToggle"), nullptr);
    SlidesScript::getInstance()->GoBack();
    RunSeconds(1);

    // As the server would have it without the game's own rule.
    Global::Model& model = Global::Model::getInstance();
    model.blastSettings.IsBlast = false;
    model.classicGamesAvailability.HasClassicGames = true;
    // Level 0 is below the 5 that chat needs, and -1 is the permission from which the later tap
    // has to move to 1.
    UserStateUtil::PublicData()->ChatPermissionLevel = -1;
    UserStateUtil::Data()->CurrentLevel = 0;
    ASSERT_TRUE(driver.Tap("settings"));
    ASSERT_TRUE(RunUntil([] { return Visible("chatToggle"); }, 5));
    RunSeconds(1);
    EXPECT_TRUE(Visible("challengesToggle"));
    auto* slide = qobject_cast<SettingsSlide*>(SlidesScript::getInstance()->CurrentScreen());
    EXPECT_EQ(slide->GetChatText(), "Chat opens at level 5.");
    // The row is visible but refuses the tap, which is why the wait above asks for visibility and
    // not for something tappable.
    EXPECT_FALSE(driver.Tap("chatToggle"));
    const QString shot = qEnvironmentVariable("LETTARO_SETTINGS_ROWS_SHOT");
    if (!shot.isEmpty())
        EXPECT_TRUE(driver.Shot(shot));

    UserStateUtil::Data()->CurrentLevel = 10;
    // The screen is left and opened again so that it is built with the new level.
    SlidesScript::getInstance()->GoBack();
    RunSeconds(1);
    ASSERT_TRUE(driver.Tap("settings"));
    ASSERT_TRUE(driver.Until("chatToggle", 5));
    RunSeconds(1);
    // The pointer is fetched anew, because the one from before belongs to the screen that was
    // left.
    slide = qobject_cast<SettingsSlide*>(SlidesScript::getInstance()->CurrentScreen());
    EXPECT_EQ(slide->GetChatText(), "Send and receive messages in your matches.");
    EXPECT_TRUE(driver.Tap("chatToggle"));
    RunFrames(2);
    EXPECT_EQ(UserStateUtil::PublicData()->ChatPermissionLevel, 1);
    // Changing the chat permission touches the public data, and the slide notes that it has to be
    // saved on leaving.
    EXPECT_TRUE(slide->SavesPublicDataOnExit());
}

TEST(SettingsSlide, IsMadeOverFramesBeforeItSlidesInAndAnswersEveryPressOnceItStands)
{
    StartedGame();
    Driver driver;
    // The starting value is remembered, not assumed. The first tap must turn it round and the
    // second must restore it, which also leaves the preference as it was found.
    const bool muted = Global::Model::getInstance().localPreferences()->MuteSound;
    ASSERT_TRUE(driver.Tap("settings"));
    // Still being made: there is nothing of it to press, and a press where its buttons will be does nothing.
    EXPECT_EQ(FindBelow<SettingsSlide>(Stage::Root()), nullptr);
    EXPECT_FALSE(driver.Tap("soundToggle"));
    EXPECT_FALSE(driver.Tap("helpCentre"));
    EXPECT_EQ(Global::Model::getInstance().localPreferences()->MuteSound, muted);
    // Once it stands, whole, each press answers at once.
    ASSERT_TRUE(driver.Until("soundToggle", 5));
    // Only the sound toggle was waited for. The other parts are looked up without further frames,
    // so they must have appeared together with it.
    for (const char* part : {"helpCentre", "privacyControls", "deviceSync", "settingsVersion"})
        EXPECT_NE(FindNamed(Stage::Root(), part), nullptr) << part;
    EXPECT_TRUE(driver.Tap("soundToggle"));
    EXPECT_EQ(Global::Model::getInstance().localPreferences()->MuteSound, !muted);
    EXPECT_TRUE(driver.Tap("soundToggle"));
    EXPECT_EQ(Global::Model::getInstance().localPreferences()->MuteSound, muted);
    EXPECT_TRUE(driver.Tap("helpCentre"));
    RunFrames(2);
    EXPECT_TRUE(BrennCenterTool::BrennCenter::IsOpen());
    BrennCenterTool::BrennCenter::Instance()->CloseBrennCenter();
    RunSeconds(1);
}
