/*
 * Runs the controller inside a started game and checks the player records and model settings it
 * changes. The tests call the controller and then read the same records through UserStateUtil, so
 * they see its writes directly. Several of them compare a record's Modified counter before and
 * after, which tells a real change from a call that had nothing to do.
 */
#include "shell/controller/Controller.h"
#include "StartedGame.h"
#include "app/Game.h"
#include "backend/Corvane.h"
#include "backend/UserMethods.h"
#include "engine/scene/Scenes.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/records/MvPublicUserStateData.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "support/Testing.h"

using Global::Controller;
using LocaleUtil::LOCALE;

TEST(Controller, VersionsCompareAsDottedNumbers)
{
    struct Case {
        const char* a;
        const char* b;
        bool greater;
    };
    // Parts are compared as numbers from the left, so 1.10 beats 1.9 because 10 is more than 9. A
    // missing part counts as zero: 1.0.0 is not greater than 1.0, but 1.0.1 is.
    for (const Case& row : {Case{"1.10", "1.9", true}, Case{"1.9", "1.10", false}, Case{"1.0.0", "1.0", false},
                            Case{"2", "1.99.99", true}, Case{"1.0.1", "1.0", true}})
        EXPECT_EQ(Controller::IsVersionGreater(row.a, row.b), row.greater) << row.a << " vs " << row.b;
}

TEST(Controller, StartUpAppliesTheSettingsOnceAndTheControllerKeepsThePreferences)
{
    Controller& controller = StartedGame();
    Global::Model& model = Global::Model::getInstance();
    const auto data = UserStateUtil::Data();
    const auto publicData = UserStateUtil::PublicData();
    EXPECT_EQ(data->HighestPlayedGameVersion, "1.0.0");
    EXPECT_NE(data->TutorialMigrationPhase, 0);
    EXPECT_EQ(controller.PlayerData()->GetUserId(), Corvane::Existing()->Get<UserMethods>()->GetUserId());

    // Whatever the server says, the game plays with IsBlast on and says it has no classic games.
    model.blastSettings.IsBlast = false;
    // Both flags are set to the opposite of what is expected, so the checks fail if the call
    // leaves either one alone.
    publicData->IsPlayable = true;
    controller.SetClassicAndBlastAvailability();
    EXPECT_TRUE(model.IsBlast());
    EXPECT_FALSE(model.HasClassicGames());
    EXPECT_FALSE(publicData->IsPlayable);

    // The first launch date is set once.
    const DateTime firstLaunch = data->FirstLaunchDate;
    EXPECT_NE(firstLaunch, DateTime::MinValue());
    // Time has to pass first; otherwise a date written a second time could equal the first and go
    // unnoticed.
    RunSeconds(2);
    controller.SetFirstLaunchTime();
    EXPECT_EQ(data->FirstLaunchDate, firstLaunch);

    // A forced reload reads the tables again and stays where it is.
    model.swapAndHintSettings.VideoCapPerDay = 99;
    // The 99 above stands for a value changed in memory; getting 4 back shows that the tables were
    // really read again.
    controller.TestLoadingComplete(true);
    EXPECT_EQ(model.swapAndHintSettings.VideoCapPerDay, 4);
    RunFrames(2);
    EXPECT_EQ(Scenes::ActiveName(), "Default");

    // Another account's login applies the settings again.
    controller.ResetSettingsReceived();
    EXPECT_FALSE(controller.ReceivedSettings());
}

TEST(Controller, OnlyBritishEnglishIsAppliedAndOnlyAChangeIsWritten)
{
    Controller& controller = StartedGame();
    const auto preferences = UserStateUtil::Data()->Preferences;
    EXPECT_EQ(preferences->PlayerLocale, LOCALE::en_GB);
    const int modified = preferences->Modified;

    controller.SetupLocale(LOCALE::en_GB);
    // The locale is already British English, so the counter must not move: an unchanged record is
    // not marked as modified.
    EXPECT_EQ(preferences->Modified, modified);

    // An older version's Swedish becomes English, as a change.
    preferences->PlayerLocale = LOCALE::sv;
    controller.SetupLocale(LOCALE::sv);
    EXPECT_EQ(preferences->PlayerLocale, LOCALE::en_GB);
    EXPECT_EQ(preferences->Modified, modified + 1);

    // A language that is not supported leaves the player on British English, and since that is
    // already set, this is no change either.
    controller.ToggleLanguage(LOCALE::en_US);
    EXPECT_EQ(preferences->PlayerLocale, LOCALE::en_GB);
    EXPECT_EQ(preferences->Modified, modified + 1);
}

TEST(Controller, PreferencesAndBadges)
{
    Controller& controller = StartedGame();
    const auto data = UserStateUtil::Data();
    const int modified = data->Preferences->Modified;
    controller.SoundToggle();
    EXPECT_TRUE(data->Preferences->MuteSound);
    controller.SoundToggle();
    EXPECT_FALSE(data->Preferences->MuteSound);
    // Two toggles are two changes. A counter of 4 ends at 6, but a fresh record's -1 ends at 2 and
    // not at 1, because its first change skips zero.
    EXPECT_EQ(data->Preferences->Modified, modified == -1 ? 2 : modified + 2);

    // A fresh record's -1 toggles to on.
    const auto publicData = UserStateUtil::PublicData();
    publicData->ChatPermissionLevel = -1;
    controller.ToggleChat();
    EXPECT_EQ(publicData->ChatPermissionLevel, 1);
    controller.ToggleChat();
    EXPECT_EQ(publicData->ChatPermissionLevel, 0);

    data->ConsecutiveJFYRejections = 3;
    controller.JFYChallengeSnooze();
    EXPECT_EQ(data->ConsecutiveJFYRejections, 0);

    int raised = 0;
    controller.BadgeAlertsRefreshed.Subscribe(Owner::Process(), [&] { ++raised; });
    controller.SetBadgeAlertLevel(BadgeType::Shop, 2);
    // A level for None is not kept and reads back as 0, yet the refresh event is still raised,
    // which makes two in all.
    controller.SetBadgeAlertLevel(BadgeType::None, 5);
    EXPECT_EQ(controller.GetBadgeAlertLevel(BadgeType::Shop), 2);
    EXPECT_EQ(controller.GetBadgeAlertLevel(BadgeType::None), 0);
    EXPECT_EQ(raised, 2);
}
