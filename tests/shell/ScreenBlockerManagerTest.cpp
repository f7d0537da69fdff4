/*
 * Checks which taps get through the screen blocker and when a block ends, using a test scene that
 * writes down the taps it receives. The stage is opened and the scene loaded before the manager is
 * fetched.
 */
#include "shell/blockers/ScreenBlockerManager.h"
#include "drive/Driver.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "support/Testing.h"

namespace {

ScreenBlockerManager& Open()
{
    Stage::Open(QSize(375, 667));
    Scenes::Load("BlockersTest");
    RunFrames(2);
    return *ScreenBlockerManager::getInstance();
}

QString Pressed()
{
    // The scene's record grows through a test and is not cleared, so each expected text includes
    // the earlier taps.
    return Scenes::Active()->property("pressed").toString();
}

} // namespace

TEST(ScreenBlockerManager, BlocksAroundAHoleOrOverTheObject)
{
    ScreenBlockerManager& blockers = Open();
    Driver driver;
    // With true the area stays open and its surroundings are blocked, so just "in " is recorded.
    // With false it is the reverse, and only "out " is added.
    blockers.BlockArea("areaHole", true);
    driver.Tap("outside");
    driver.Tap("inHole");
    EXPECT_EQ(Pressed(), "in ");

    blockers.BlockArea("areaHole", false);
    driver.TapAt({250, 360});
    driver.TapAt({250, 860});
    EXPECT_EQ(Pressed(), "in out ");

    blockers.UnblockArea();
    EXPECT_FALSE(blockers.IsBlocking());

    CapturedLog log;
    blockers.BlockArea("areaNowhere", true);
    EXPECT_TRUE(log.Contains("Cannot find object areaNowhere to block!"));
    EXPECT_FALSE(blockers.IsBlocking());
    EXPECT_TRUE(driver.IsSound());
}

TEST(ScreenBlockerManager, ALaterBlockOutlastsTheTemporaryOne)
{
    ScreenBlockerManager& blockers = Open();
    blockers.TempBlockAll(1);
    EXPECT_TRUE(blockers.IsBlocking());
    RunSeconds(1.2);
    EXPECT_FALSE(blockers.IsBlocking());

    // The temporary block would end after 1 second. After 1.2 the area block still holds, so the
    // old timer must not lift a block set later.
    blockers.TempBlockAll(1);
    blockers.BlockArea("areaHole", true);
    RunSeconds(1.2);
    EXPECT_TRUE(blockers.IsBlocking());

    blockers.HighlightArea("areaHole", 320, 140);
    RunSeconds(0.6);
    blockers.ClearHighlight();
    blockers.ClearHighlight(); // nothing shown: nothing played
    blockers.DimBackground();
    blockers.SetSkipTutorialActive(true);
    Driver driver;
    EXPECT_TRUE(driver.Tap("skipTutorial"));
    // The tap on the skip button also takes the button away.
    EXPECT_EQ(driver.Find("skipTutorial"), nullptr);
}
