#include "drive/Driver.h"
#include "drive/Road.h"
#include "engine/core/Texts.h"
#include "engine/scene/Scenes.h"
#include "events/runtime/EventController.h"
#include "game/modes/records/LeaderboardEventConfiguration.h"
#include "game/rules/MatchModel.h"
#include "match/scene/Controller.h"
#include "match/session/MatchController.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "scenarios/AtHome.h"
#include "scenarios/ScreenTexts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// A game of the daily tally played by taps to its result: the card says the score went to the day's total and shows
// the experience that the event's table pays for a game, which the player then receives once.

TEST(LeaderboardResult, ATallyGameSaysItWasAddedToTheTotalAndShowsAndPaysItsExperience)
{
    ASSERT_TRUE(StartAtHome(true, true));
    std::shared_ptr<LeaderboardEventConfiguration> tally;
    for (const EventConfig& config : EventController::Instance()->AllEvents())
        if (auto board = std::dynamic_pointer_cast<LeaderboardEventConfiguration>(config);
            board && board->IsActive() && board->LeaderboardType == LeaderBoardTypes::AdditiveScore)
            tally = board;
    ASSERT_TRUE(tally);
    int experience = 0;
    for (const Global::EventReward& reward : tally->EventRewards.value_or(QList<Global::EventReward>()))
        if (reward.Currency == Global::EventCurrencies::XP)
            experience += reward.Amount;
    ASSERT_GT(experience, 0) << "the tally pays experience for a game";
    const int before = UserStateUtil::Data()->TotalExp;

    MatchController::SetEvent(tally);
    MatchController::Instance()->EventClicked(StartLocation::HomeScreen, StartState::Regular);
    ASSERT_TRUE(RunUntil([] { return Road::OurHandIsReady(); }, 60));
    Driver driver;
    int played = 0;
    ASSERT_EQ(driver.Autoplay(-1, played), "");
    ASSERT_TRUE(driver.Until("outro_home", 60));
    RunSeconds(8); // the score has counted and the standing has come
    const QStringList texts = TextsShown(driver);
    EXPECT_TRUE(texts.contains(Translate("outro_added_to_total"))) << texts.join(" | ").toStdString();
    EXPECT_FALSE(texts.contains("Round complete")) << texts.join(" | ").toStdString();
    EXPECT_TRUE(texts.contains(Translate("outro_xp_earned", QString("+%1").arg(experience))))
        << texts.join(" | ").toStdString();

    // Back from the match, the experience is the player's: paid on the way back or waiting to be, once.
    ASSERT_TRUE(HomeFromTheResultScreen(driver));
    RunSeconds(3);
    int waiting = 0;
    if (const auto pending = SaveDataManager::Instance()->LastMatchRewards())
        for (const Global::EventReward& reward : *pending)
            if (reward.Currency == Global::EventCurrencies::XP)
                waiting += reward.Amount;
    EXPECT_EQ(UserStateUtil::Data()->TotalExp - before + waiting, experience);
}
