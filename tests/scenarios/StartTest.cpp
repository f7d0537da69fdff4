/*
 * Starts the game in a 375 by 667 window and checks through the driver what the first scene shows,
 * that a screenshot can be taken, and how commands report success and failure.
 */
#include "app/Game.h"
#include "drive/Driver.h"
#include "engine/audio/Sound.h"
#include "engine/core/Files.h"
#include "support/Testing.h"

#include <QImage>

TEST(Start, OpensOnTheFirstSceneWithTheSpinner)
{
    Game::Start(Options{.profile = Profile::Folder()}, QSize(375, 667));
    Driver driver;
    driver.Wait(1);
    const QString screen = driver.Look();
    EXPECT_TRUE(screen.contains(R"("scene":"Start")")) << screen;
    EXPECT_TRUE(screen.contains("Five rounds. Seven tiles. One word a row.")) << screen;
    EXPECT_NE(driver.Find("spinner"), nullptr);

    const QString shot = TemporaryFolder() + "/start.png";
    ASSERT_TRUE(driver.Shot(shot));
    // The picture has the size given to Game::Start, one pixel for each unit of the window.
    EXPECT_EQ(QImage(shot).size(), QSize(375, 667));
    EXPECT_TRUE(driver.IsSound());
    // The sound device opened while the game started, not in the frame of home's first sound.
    EXPECT_TRUE(Sound::IsOpen());
}

TEST(Start, AFailedCommandIsReportedAndRemembered)
{
    Game::Start(Options{.profile = Profile::Folder()}, QSize(375, 667));
    Driver driver;
    EXPECT_TRUE(driver.Run("wait 0.5").contains(R"("ok":true)"));
    EXPECT_TRUE(driver.Run("tap nowhere").contains(R"("ok":false)"));
    EXPECT_TRUE(driver.Run("fly away").contains("unknown command"));
    // One success does not make up for the two failures: the driver stays marked as failed.
    EXPECT_FALSE(driver.IsSound());
    // Quotes keep a name with a space as one argument and are themselves dropped.
    EXPECT_EQ(SplitCommand(R"(tap "Play now" 3)"), (QStringList{"tap", "Play now", "3"}));
}
