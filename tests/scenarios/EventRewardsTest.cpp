/*
 * Checks a reward across two launches that share one profile folder. The EventRewards test runs
 * the phases in order through RunPhase; each phase starts the game itself and skips when the
 * profile variable is not set. The first wins a round, compares total experience before and after,
 * and leaves the paid total in a file. The second reads that file and expects the same total after
 * a fresh start.
 */
#include "app/Game.h"
#include "drive/Driver.h"
#include "engine/core/Files.h"
#include "engine/scene/Scenes.h"
#include "events/runtime/EventController.h"
#include "game/modes/records/ShowdownEventConfiguration.h"
#include "game/rules/MatchModel.h"
#include "match/intro/MatchOverlayCanvasScript.h"
#include "match/scene/Controller.h"
#include "match/session/MatchController.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "scenarios/Phases.h"
#include "shell/home/DefaultController.h"
#include "shell/popups/PopupManager.h"
#include "shell/slides/SlidesScript.h"
#include "support/PastTheTutorials.h"
#include "support/Testing.h"

// A won showdown round's rewards are paid on the way back to the event's screen, and only once.

namespace {

// Terms and tutorials are dealt with before Game::Start, so that home comes up without them. Gives
// false when home's controller has not appeared within the 60 allowed.
bool StartHome()
{
    AcceptTermsWhenShown();
    PastTheTutorialGames(true, true);
    Game::Start(Options{.profile = qEnvironmentVariable(PhaseProfile)}, QSize(750, 1334));
    if (!RunUntil([] { return Default::Controller::getInstance() != nullptr; }, 60))
        return false;
    RunSeconds(3);
    return true;
}

int TotalExp()
{
    return UserStateUtil::Data()->TotalExp;
}

} // namespace

TEST(EventRewards, ARoundsRewardsArePaidOnTheReturnToTheEventsScreenAndOnlyOnce)
{
    const QString profile = TemporaryFolder();
    // Must come first: it leaves the exp-paid file that NextLaunch reads from the same profile.
    ASSERT_EQ(RunPhase("EventRewardsPhase.WinARound", profile), 0);
    ASSERT_EQ(RunPhase("EventRewardsPhase.NextLaunch", profile), 0);
}

TEST(EventRewardsPhase, WinARound)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of EventRewards";
    ASSERT_TRUE(StartHome());
    PopupManager::Instance()->DismissAllPopups();
    RunSeconds(1);
    // Ends as the last active showdown without a time limit; the test stops below if there is
    // none.
    std::shared_ptr<ShowdownEventConfiguration> ladder;
    for (const EventConfig& config : EventController::Instance()->AllEvents())
        if (auto showdown = std::dynamic_pointer_cast<ShowdownEventConfiguration>(config);
            showdown && showdown->IsActive() && showdown->TimeLimitType == TimeLimitTypes::None)
            ladder = showdown;
    ASSERT_TRUE(ladder);
    const int before = TotalExp();
    MatchController::SetEvent(ladder);
    MatchController::Instance()->EventClicked(StartLocation::HomeScreen, StartState::Regular);
    ASSERT_TRUE(RunUntil(
        [] {
            return Scenes::ActiveName() == "MatchMain" && MatchMain::Controller::getInstance() &&
                   MatchMain::Model::getInstance().matchState == MatchMain::Model::MatchState::active;
        },
        40));
    MatchMain::Controller::getInstance()->AutoWinEventMatch();
    ASSERT_TRUE(RunUntil(
        [] {
            return MatchOverlayCanvasScript::getInstance() && MatchOverlayCanvasScript::getInstance()->OutroActive();
        },
        20));
    RunSeconds(3);
    MatchMain::Controller::getInstance()->HomeButtonClick();
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "Default"; }, 30));
    RunSeconds(1.5);
    if (!Shots().isEmpty())
        Driver().Shot(Shots() + "/showdown-round-paid.png");
    // Together with the wait above, the payment has six seconds to arrive before the total is
    // read.
    RunSeconds(4.5);
    if (!Shots().isEmpty())
        Driver().Shot(Shots() + "/showdown-round-paid-after.png");
    EXPECT_EQ(SlidesScript::getInstance()->CurrentSlideType(), SlideType::Showdown);
    const auto pending = SaveDataManager::Instance()->LastMatchRewards();
    EXPECT_TRUE(!pending || pending->isEmpty()) << "nothing waits";
    const int paid = TotalExp();
    // A lower bound, so other experience gained on the way does no harm: from 100, anything from
    // 120 up passes.
    EXPECT_GE(paid, before + 20) << "the round's 20 experience arrived on the event's screen";
    // Leaving the event's screen for home pays nothing more.
    SlidesScript::getInstance()->GoBack();
    RunSeconds(6);
    PopupManager::Instance()->DismissAllPopups();
    RunSeconds(2);
    // Exact this time, since a second payment would raise the total above the one just read.
    EXPECT_EQ(TotalExp(), paid);
    ASSERT_TRUE(Files::Write(qEnvironmentVariable(PhaseProfile) + "/exp-paid", QByteArray::number(paid)));
}

TEST(EventRewardsPhase, NextLaunch)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of EventRewards";
    ASSERT_TRUE(StartHome());
    // A missing file reads as 0 and fails the next check, so the phase cannot pass by comparing 0
    // with 0.
    const int paid = Files::Read(qEnvironmentVariable(PhaseProfile) + "/exp-paid").value_or("0").toInt();
    ASSERT_GT(paid, 0);
    // Gives a late payment time to show itself before the totals are compared.
    RunSeconds(5);
    EXPECT_EQ(TotalExp(), paid) << "the next launch pays nothing again";
}
