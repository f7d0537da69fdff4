#include "drive/Driver.h"
#include "engine/core/Routine.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scenes.h"
#include "game/rules/MatchModel.h"
#include "match/scene/Controller.h"
#include "match/session/MatchController.h"
#include "scenarios/AtHome.h"
#include "shell/model/Model.h"
#include "shell/tutorial/TutorialManager.h"
#include "support/Testing.h"

// What random play once broke, played again on purpose.

namespace {

/// A player past the first chapter, its hints on, who has pressed play and sees the match with nothing over it.
bool InAMatch(Driver& driver)
{
    if (!StartAtHome(Profile::Folder(), true, false) || !driver.Tap("play"))
        return false;
    if (!RunUntil([] { return MatchMain::Controller::getInstance() && Scenes::ActiveName() == "MatchMain"; }, 60))
        return false;
    driver.CloseWhatCovers();
    return true;
}

} // namespace

TEST(MonkeyFindings, AnIdlePlayerInAMatchIsShownHowToMakeWords)
{
    // The idle hint's routine held on to a copy of the hint settings that was gone by its first second.
    Driver driver;
    ASSERT_TRUE(InAMatch(driver));
    EXPECT_TRUE(RunUntil([] { return TutorialManager::getInstance()->CurrentHandyHintRunning() == "MakeWords"; }, 90));
}

namespace {

/// The refusal of the round just played, in the very frame in which the word's animation goes on after its tiles
/// have flown onto the card: it waits 2.6 s from the frame before the one in which the tiles are seen there.
Routine RefuseTheRoundAsItsWordLands(QString roomId)
{
    co_await Until([] {
        const QList<TileData>& tiles = MatchMain::Model::getInstance().tiles();
        return std::any_of(tiles.begin(), tiles.end(),
                           [](const TileData& tile) { return tile.location() == TileData::Location::scoreCard; });
    });
    co_await Seconds(2.6 - FrameLoop::StepSeconds);
    MatchController::getInstance()->RoundPlayed(MatchController::RoomResult::CreateWithError("refused"), roomId);
}

} // namespace

TEST(MonkeyFindings, ARoundRefusedWhileItsWordIsShownTakesThePlayerHome)
{
    // Back online after a long while, the server refused the round just played: the session dropped the match's
    // model, and the word's animation, which ran on until the scene went, read it.
    Driver driver;
    ASSERT_TRUE(InAMatch(driver));
    const auto report = Global::Model::getInstance().currentMatchReport();
    ASSERT_TRUE(report);
    Routines::Start(Owner::Process(), RefuseTheRoundAsItsWordLands(report->RoomId));
    int played = 0;
    ASSERT_EQ(driver.Autoplay(1, played), "");
    ASSERT_EQ(played, 1);
    EXPECT_TRUE(RunUntil([] { return Scenes::ActiveName() == "Default"; }, 10));
    RunSeconds(8);
    EXPECT_TRUE(driver.IsSound());
}
