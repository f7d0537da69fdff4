/*
 * Runs one long scenario on a temporary profile: start the daily challenge, take a hint, leave,
 * resume, finish, and try to start again. StartDailyChallenge is called three times with the same
 * argument, and the expected outcome depends on the day's state: a new match, the unfinished one,
 * or a refusal. The steps build on each other, so their order matters. The hint is followed from
 * one visit to the next through the game model's current report.
 */
#include "app/Game.h"
#include "backend/commerce/WalletPersistedData.h"
#include "debug/DebugOptions.h"
#include "drive/Driver.h"
#include "economy/money/MoneyManager.h"
#include "engine/scene/Scenes.h"
#include "events/dailychallenge/DailyChallengeController.h"
#include "game/rules/MatchModel.h"
#include "match/intro/MatchOverlayCanvasScript.h"
#include "match/scene/Controller.h"
#include "match/session/MatchController.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "scenarios/Phases.h"
#include "shell/home/DefaultController.h"
#include "shell/model/Model.h"
#include "shell/popups/PopupManager.h"
#include "support/PastTheTutorials.h"
#include "support/Taps.h"
#include "support/Testing.h"

#include <QColor>
#include <QQuickItem>

// Today's challenge played as a player plays it: a bought hint, leaving the match and coming back to it, the end,
// and no second try that day.

namespace {

// A named function, so that the first start and the resumed one are awaited by the same condition;
// the controller is checked before the model is read.
bool InMatch()
{
    return Scenes::ActiveName() == "MatchMain" && MatchMain::Controller::getInstance() &&
           MatchMain::Model::getInstance().matchState == MatchMain::Model::MatchState::active;
}

} // namespace

TEST(DailyChallengeMatch, AHintSurvivesLeavingTheMatchItEndsOnceAndTheDayAllowsNoSecondTry)
{
    AcceptTermsWhenShown();
    PastTheTutorialGames(true, true);
    Game::Start(Options{.profile = TemporaryFolder()}, QSize(750, 1334));
    ASSERT_TRUE(RunUntil([] { return Default::Controller::getInstance() != nullptr; }, 60));
    RunSeconds(6);
    PopupManager::Instance()->DismissAllPopups();
    // Given before the match starts, so that the player has it when the hint is bought.
    ASSERT_EQ(DebugOptions::Current().Run("GiveGem"), "");
    RunSeconds(2);
    DailyChallengeController& daily = *DailyChallengeController::Instance();
    ASSERT_FALSE(daily.HasCompletedToday());

    MatchController::Instance()->StartDailyChallenge(StartLocation::HomeScreen);
    ASSERT_TRUE(RunUntil(InMatch, 40));
    // The scene wears the daily challenge's backdrop and rack colour.
    Driver driver;
    RunSeconds(3);
    Shot(driver, "daily-challenge-match");
    const auto* scene = MatchMain::Controller::getInstance();
    const auto backdrops = scene->property("backgroundImages").value<QList<QQuickItem*>>();
    ASSERT_EQ(backdrops.size(), 1);
    EXPECT_EQ(backdrops[0]->property("name").toString(), "events/daily-background");
    const auto* rack = scene->property("rackBackgroundImage").value<QQuickItem*>();
    ASSERT_TRUE(rack);
    // Compared as 8-bit colour names: the three fractions come to 31, 26 and 94, or #1f1a5e, so
    // tiny float differences do not matter.
    EXPECT_EQ(rack->property("color").value<QColor>().name(), QColor::fromRgbF(0.1216f, 0.102f, 0.3686f).name());
    MatchMain::Controller::getInstance()->BonusHintClick(5);
    RunSeconds(3);
    const auto report = Global::Model::getInstance().currentMatchReport();
    ASSERT_TRUE(report && report->CurrentHint) << "the hint is kept in the match's report";
    // A copy by value, so the later comparison does not lean on the first report object.
    const auto hint = *report->CurrentHint;

    // Leaving for home and coming back finds the same hint on the same day's match.
    MatchMain::Controller::getInstance()->ReturnToHomeScreen();
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "Default"; }, 30));
    RunSeconds(3);
    PopupManager::Instance()->DismissAllPopups();
    MatchController::Instance()->StartDailyChallenge(StartLocation::HomeScreen);
    ASSERT_TRUE(RunUntil(InMatch, 40));
    const auto resumed = Global::Model::getInstance().currentMatchReport();
    ASSERT_TRUE(resumed && resumed->CurrentHint);
    EXPECT_EQ(*resumed->CurrentHint, hint);

    const QByteArray answer = driver.Run("autoplay");
    ASSERT_TRUE(driver.IsSound()) << answer.toStdString();
    ASSERT_TRUE(RunUntil(
        [] {
            return MatchOverlayCanvasScript::getInstance() && MatchOverlayCanvasScript::getInstance()->OutroActive();
        },
        10));
    EXPECT_TRUE(daily.HasCompletedToday());
    EXPECT_EQ(UserStateUtil::Data()->DailyChallengeStreak, 1);

    MatchMain::Controller::getInstance()->HomeButtonClick();
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "Default"; }, 30));
    RunSeconds(3);
    // Clears the popups left from the finished match, so that the one checked at the end comes
    // from the refused start.
    PopupManager::Instance()->DismissAllPopups();
    RunSeconds(1);
    MatchController::Instance()->StartDailyChallenge(StartLocation::HomeScreen);
    // A fixed wait, since home is already the active scene and waiting for it would return at
    // once, before a wrongly started match could show.
    RunSeconds(2);
    EXPECT_EQ(Scenes::ActiveName(), "Default") << "no second try today";
    EXPECT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::DailyChallengeCompletePopup);
}
