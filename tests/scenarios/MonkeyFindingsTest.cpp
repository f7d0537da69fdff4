#include "drive/Driver.h"
#include "engine/scene/Scenes.h"
#include "match/scene/Controller.h"
#include "scenarios/AtHome.h"
#include "shell/tutorial/TutorialManager.h"
#include "support/Testing.h"

// What random play once broke, played again on purpose.

TEST(MonkeyFindings, AnIdlePlayerInAMatchIsShownHowToMakeWords)
{
    // The idle hint's routine held on to a copy of the hint settings that was gone by its first second.
    ASSERT_TRUE(StartAtHome(Profile::Folder(), true, false));
    Driver driver;
    ASSERT_TRUE(driver.Tap("play"));
    ASSERT_TRUE(
        RunUntil([] { return MatchMain::Controller::getInstance() && Scenes::ActiveName() == "MatchMain"; }, 60));
    driver.CloseWhatCovers();
    EXPECT_TRUE(RunUntil([] { return TutorialManager::getInstance()->CurrentHandyHintRunning() == "MakeWords"; }, 90));
}
