#include "app/Game.h"
#include "engine/core/Clock.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/stats/StatsManager.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "scenarios/Phases.h"
#include "shell/controller/Controller.h"
#include "support/PastTheTutorials.h"
#include "support/Testing.h"

// This game has no classic or friend games, so no daily goal may ask for them: not the first one of a new player,
// not one kept from before, not the one drawn at the first start after midnight.

namespace {

const QStringList ClassicOrFriendGoals = {"social_invitefriend", "social_winfriends",   "social_playfriends",
                                          "social_startfriends", "social_startclassic", "social_playclassic",
                                          "social_winclassic"};

/// Starts the game on the phase's profile and gives every social goal it sets until start-up is over.
QStringList SocialGoalsOfAStart(bool newPlayer)
{
    if (!newPlayer)
        PastTheTutorialGames();
    AcceptTermsWhenShown();
    Game::Start(Options{.profile = qEnvironmentVariable(PhaseProfile)}, QSize(375, 667));
    QStringList set;
    StatsManager::Instance()->TrackedStatUpdated.Subscribe(Owner::Process(), [&] {
        const QString goal = UserStateUtil::Data()->TimedGoalSocial;
        if (!goal.isEmpty() && (set.isEmpty() || set.last() != goal))
            set.append(goal);
    });
    Require(
        RunUntil([] { return Global::Controller::getInstance() && Global::Controller::getInstance()->StartUpDone(); },
                 60),
        "Start-up never ended");
    RunSeconds(2);
    set.append(UserStateUtil::Data()->TimedGoalSocial);
    return set;
}

bool NoneIsClassic(const QStringList& goals)
{
    return std::ranges::none_of(goals, [](const QString& goal) { return ClassicOrFriendGoals.contains(goal); });
}

} // namespace

TEST(DailyGoals, NoPlayerIsGivenAGoalOfClassicOrFriendGames)
{
    const QString profile = TemporaryFolder();
    ASSERT_EQ(RunPhase("DailyGoalsPhase.NewPlayer", profile), 0);
    ASSERT_EQ(RunPhase("DailyGoalsPhase.KeptFromBefore", profile), 0);
    ASSERT_EQ(RunPhase("DailyGoalsPhase.NextDay", profile), 0);
}

TEST(DailyGoalsPhase, NewPlayer)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of DailyGoals";
    const QStringList goals = SocialGoalsOfAStart(true);
    EXPECT_TRUE(NoneIsClassic(goals)) << goals.join(", ");

    // A goal of classic games, set for today while they were on, as an older game would have left it.
    const auto data = UserStateUtil::Data();
    const DateTime tomorrow = ServerTimeUtil::GetServerTime().AddDays(1).Date();
    data->TimedGoalSocial = "social_playclassic";
    data->SetTrackedStatData("social_playclassic", "resetDay", tomorrow.Day());
    data->SetTrackedStatData("social_playclassic", "resetMonth", tomorrow.Month());
    data->SetTrackedStatData("social_playclassic", "resetYear", tomorrow.Year());
    UserStateUtil::WriteToDiskAndServer(data);
    RunSeconds(3);
}

TEST(DailyGoalsPhase, KeptFromBefore)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of DailyGoals";
    const QStringList goals = SocialGoalsOfAStart(false);
    EXPECT_TRUE(NoneIsClassic(goals)) << goals.join(", ");
    RunSeconds(3);
}

TEST(DailyGoalsPhase, NextDay)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of DailyGoals";
    Clock::Shift(TimeSpan::FromDays(1));
    const QStringList goals = SocialGoalsOfAStart(false);
    EXPECT_TRUE(NoneIsClassic(goals)) << goals.join(", ");
    const auto data = UserStateUtil::Data();
    EXPECT_EQ(data->GetTrackedStatData(data->TimedGoalSocial, "resetDay"),
              ServerTimeUtil::GetServerTime().AddDays(1).Date().Day());
}
