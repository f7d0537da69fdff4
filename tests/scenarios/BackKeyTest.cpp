/*
 * Puts layers over the settings slide or over a match, presses back through the driver, and checks
 * after each press what has gone and what is still there. Each test starts the game at home on a
 * new temporary profile, so none depends on what another left behind. The tests over the settings
 * open them with the same helper, and the scenes, popups and slides are read through the game's
 * own singletons. A pause follows a press before the state is read, because the game has to run on
 * for a layer to go.
 */
#include "debug/DebugPanel.h"
#include "drive/Driver.h"
#include "economy/ads/AdManager.h"
#include "engine/core/Services.h"
#include "engine/scene/Items.h"
#include "engine/scene/Stage.h"
#include "game/rules/MatchModel.h"
#include "helpcenter/BrennCenter.h"
#include "match/scene/Controller.h"
#include "match/session/MatchController.h"
#include "platform/AdPlaybackScreen.h"
#include "platform/AdService.h"
#include "scenarios/AtHome.h"
#include "shell/popups/PopupManager.h"
#include "shell/slides/SlidesScript.h"
#include "support/Taps.h"

#include <functional>

// The back key as a player presses it with one layer over another: each press closes one layer, the one on top,
// and what lies under it stays as it was.

namespace {

// Asks for the current slide's type only once there is a slides script and it has a slide. Help
// centre panels, popups and advertisements do not change the answer, which is why it can be asked
// while they cover the settings.
bool SettingsUp()
{
    const SlidesScript* slides = SlidesScript::getInstance();
    return slides && !slides->isEmpty() && slides->CurrentSlideType() == SlideType::Settings;
}

/// The settings slide, open and settled.
bool OpenSettings(Driver& driver)
{
    // A failed tap returns at once without the wait; helpCentre is an item on the settings, so
    // finding it shows that the slide has come.
    if (!driver.Tap("settings") || !driver.Until("helpCentre", 5))
        return false;
    RunSeconds(1);
    return SettingsUp();
}

} // namespace

TEST(BackKey, OverTheSettingsTheHelpCentreStepsBackAndClosesOnePressAtATime)
{
    ASSERT_TRUE(StartAtHome());
    Driver driver;
    ASSERT_TRUE(OpenSettings(driver));
    // Two taps lead two levels into the centre, so the first press has a level to step back to
    // before the centre itself closes.
    ASSERT_TRUE(driver.TapInTurn({"helpCentre", "Category_101"}));
    ASSERT_TRUE(driver.Until("Section_201", 10));
    Shot(driver, "back-centre-section");

    driver.Back();
    RunSeconds(1);
    Shot(driver, "back-centre-categories");
    EXPECT_TRUE(BrennCenterTool::BrennCenter::IsOpen());
    EXPECT_NE(driver.Find("Category_101"), nullptr) << "the centre stepped back to its categories";
    EXPECT_TRUE(SettingsUp()) << "and the settings below it stayed";

    driver.Back();
    RunSeconds(1);
    Shot(driver, "back-centre-closed");
    EXPECT_FALSE(BrennCenterTool::BrennCenter::IsOpen());
    EXPECT_TRUE(SettingsUp());

    driver.Back();
    RunSeconds(1);
    EXPECT_FALSE(SettingsUp());
    EXPECT_EQ(Scenes::ActiveName(), "Default");
    EXPECT_TRUE(driver.IsSound());
}

TEST(BackKey, OverThePrivacyControlsEachPressClosesThePanelOnTopThenTheScreen)
{
    ASSERT_TRUE(StartAtHome());
    Driver driver;
    ASSERT_TRUE(OpenSettings(driver));
    // Each tap brings up the item that the next one needs, and the last brings ConfirmRemove,
    // which is looked for but never tapped.
    ASSERT_TRUE(driver.TapInTurn({"privacyControls", "DataRemove", "RemoveSend"}, 5));
    ASSERT_TRUE(driver.Until("ConfirmRemove", 5));
    const auto shows = [&](const char* name) { return driver.Find(name) != nullptr; };

    // Each press closes the panel on top, as its close button would, and leaves the rest as it was.
    const struct {
        const char* gone;
        const char* stays;
    } presses[] = {{"ConfirmRemove", "RemoveSend"}, {"RemoveSend", "DataRemove"}, {"DataRemove", "helpCentre"}};
    // What stays in one row is what goes in the next: the first press takes ConfirmRemove and
    // leaves RemoveSend, the second takes RemoveSend and leaves DataRemove. A press that closed
    // two layers at once would fail on the item that should stay.
    for (const auto& press : presses) {
        driver.Back();
        RunSeconds(1);
        EXPECT_FALSE(shows(press.gone)) << press.gone;
        EXPECT_TRUE(shows(press.stays)) << press.stays;
    }
    EXPECT_FALSE(BrennCenterTool::BrennCenter::IsOpen());
    EXPECT_TRUE(SettingsUp()) << "the settings below stayed";
}

TEST(BackKey, APopupTheDebugPanelOrAnAdvertisementOverTheSettingsTakesThePressAlone)
{
    ASSERT_TRUE(StartAtHome());
    Economy::AdManager* ads = Economy::AdManager::Instance();
    ads->Init();
    ASSERT_TRUE(RunUntil([ads] { return ads->AdAvailable(); }, 15));
    struct Over {
        const char* name;
        std::function<void()> open;
        std::function<bool()> up;
        /// After the first press: gone, or still up where it keeps the key to itself.
        bool staysUp;
        std::function<void()> close;
    };
    // The first two layers go with the press and need no closing of their own. The advertisement
    // outlasts it, so its entry closes the screen directly, using the found item without a null
    // check; it may run only while up() is true.
    const QList<Over> layers = {
        {"a popup", [] { PopupManager::Instance()->ShowGenericPopup("Hello", "A title", false); },
         [] { return PopupManager::Instance()->HasPopup(); }, false, [] {}},
        {"the debug panel", [] { DebugPanel::Instance().Show(); }, [] { return DebugPanel::Instance().IsVisible(); },
         false, [] {}},
        {"an advertisement", [] { Services::Find<AdService>()->ShowRewardedVideo(); },
         [] { return FindBelow<AdPlaybackScreen>(Stage::At(Layer::System)) != nullptr; }, true,
         [] { FindBelow<AdPlaybackScreen>(Stage::At(Layer::System))->Close(); }},
    };
    Driver driver;
    for (const Over& layer : layers) {
        // Every round ends with the settings closed, so they are opened afresh for each layer.
        ASSERT_TRUE(OpenSettings(driver)) << layer.name;
        layer.open();
        RunSeconds(1);
        ASSERT_TRUE(layer.up()) << layer.name;
        Shot(driver, QString("back-over-settings-") + layer.name);
        driver.Back();
        RunSeconds(1);
        EXPECT_EQ(layer.up(), layer.staysUp) << layer.name;
        EXPECT_TRUE(SettingsUp()) << layer.name << ": the settings below stayed";
        if (layer.up())
            layer.close();
        RunSeconds(1);
        // A popup still in front here would take the next press in place of the settings.
        DismissPopups();
        driver.Back();
        RunSeconds(1);
        EXPECT_FALSE(SettingsUp()) << layer.name << ": the next press closes the settings";
    }
}

TEST(BackKey, InTheDailyChallengeAPopupClosesAloneAndTheNextPressGoesHome)
{
    ASSERT_TRUE(StartAtHome(true, true));
    MatchController::Instance()->StartDailyChallenge(StartLocation::HomeScreen);
    // The model is asked for its lock only after the match scene is active and its controller
    // exists.
    ASSERT_TRUE(RunUntil(
        [] {
            return Scenes::ActiveName() == "MatchMain" && MatchMain::Controller::getInstance() &&
                   MatchMain::Model::getInstance().lockState == MatchMain::Model::LockState::unlocked;
        },
        40));
    Driver driver;
    PopupManager::Instance()->ShowGenericPopup("Hello", "A title", false);
    RunSeconds(1);
    ASSERT_TRUE(PopupManager::Instance()->HasPopup());
    driver.Back();
    RunSeconds(2);
    EXPECT_FALSE(PopupManager::Instance()->HasPopup());
    EXPECT_EQ(Scenes::ActiveName(), "MatchMain") << "the match under the popup stayed";

    // With the popup gone this press reaches the match, and the change of scene is polled for, as
    // it has no fixed length.
    driver.Back();
    EXPECT_TRUE(RunUntil([] { return Scenes::ActiveName() == "Default"; }, 30)) << "the daily challenge lets go home";
}
