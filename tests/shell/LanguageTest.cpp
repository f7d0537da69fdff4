/*
 * Takes the started game into its first-language scene and checks that finishing there marks the
 * choice in the player's data, then tries the flag button alone on a bare stage. The scene test
 * relies on its order: the mark is cleared, the scene is entered, frames run, and after that the
 * items are looked up.
 */
#include "StartedGame.h"
#include "app/Game.h"
#include "backend/Corvane.h"
#include "backend/UserMethods.h"
#include "drive/Driver.h"
#include "engine/scene/Items.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/controller/Controller.h"
#include "shell/locale/LanguageButtons.h"
#include "support/Testing.h"

TEST(Language, TheFirstLanguageSceneOffersOnlyEnglishAndMarksTheChoice)
{
    StartedGame();
    const auto data = UserStateUtil::Data();
    // Cleared first, so the true expected at the end comes from going through the scene and not
    // from a value left by start-up.
    data->SelectedLanguageFirstTime = false;

    Global::Controller::getInstance()->GotoFirstTimeLanguageSelectScene();
    RunFrames(3);
    ASSERT_EQ(Scenes::ActiveName(), "FirstLanguageSelect");
    // With one language the selector hides itself.
    auto* selector = FindBelow<LanguageSelectorButton>(Stage::At(Layer::Scene));
    ASSERT_NE(selector, nullptr);
    EXPECT_FALSE(selector->isVisible());
    // The flag shows the language in use, and a tap on it keeps the only one there is.
    auto* toggle = FindBelow<LanguageToggleButton>(Stage::At(Layer::Scene));
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->Flag(), "ui/flag_uk");
    Driver driver;
    ASSERT_TRUE(driver.Tap("languageToggle"));
    RunFrames(1);
    EXPECT_EQ(toggle->Flag(), "ui/flag_uk");
    EXPECT_EQ(data->Preferences->PlayerLocale, LocaleUtil::LOCALE::en_GB);
    const QString shot = qEnvironmentVariable("LETTARO_LANGUAGE_SHOT");
    if (!shot.isEmpty())
        EXPECT_TRUE(driver.Shot(shot));
    ASSERT_TRUE(driver.Tap("languageDone"));
    RunFrames(1);
    EXPECT_TRUE(data->SelectedLanguageFirstTime);
}

TEST(Language, TheFlagFollowsTheStoredLanguage)
{
    Stage::Open(QSize(375, 667));
    LanguageToggleButton button;
    // No game is started here: a click on a button that stands alone must still leave a valid
    // flag.
    button.Click();
    EXPECT_EQ(button.Flag(), "ui/flag_uk");
}
