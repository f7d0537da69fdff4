/*
 * Taps the home page's play button, or updates its cover directly, on a home scene put together by
 * hand without starting the whole game. A test first sets up the network, the settings or the
 * player's record it needs and then calls OpenHome, so that the scene loads on top of them. What
 * play did is read from the game model: the current report, and the active reports filed by event
 * ID.
 */
#include "backend/BackendServer.h"
#include "backend/Corvane.h"
#include "connector/FakeServer.h"
#include "drive/Driver.h"
#include "engine/core/Services.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "game/modes/records/StandardEventConfiguration.h"
#include "match/session/MatchController.h"
#include "match/session/RandomMatchmakerHandler.h"
#include "playerstate/PlayerStateSetup.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/records/UserStatePersistedData.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/model/Model.h"
#include "support/Testing.h"

// The home page's play button: a bot match when offline, and a cover while random matches rest after too many
// resignations.

namespace {

/// A device that knows it has no network.
class NoNetwork : public FakeServer {
public:
    // The rest of FakeServer's behaviour is kept; only this answer changes.
    bool Reachable() const override { return false; }
};

/// The home scene on a backend that never logs in, with the player's record as given.
void OpenHome(const MvPrivateUserStateData& record)
{
    // The order matters: the player state's modules join the list before Corvane receives it, the
    // record is set before the scene loads, and the stage is open before the blockers are placed
    // on one of its layers.
    CorvaneModules modules = CorvaneModules::Default();
    PlayerStateSetup::AddModules(modules);
    PlayerStateSetup::ProvideServices();
    Corvane::SetModules(modules);
    Corvane::Instance();
    UserStateUtil::PersistedData()->Set(record);
    Global::Model::getInstance().blastSettings.IsBlast = true;
    Stage::Open({375, 667});
    Templates::Create("ScreenBlockers", Stage::At(Layer::Blockers));
    Scenes::Load("Default");
    RunSeconds(1.2);
}

} // namespace

TEST(HomePlay, OfflinePlayStartsABotMatch)
{
    BackendServer server;
    Services::Provide<Http>(std::make_shared<NoNetwork>());
    OpenHome(MvPrivateUserStateData());
    Driver driver;
    ASSERT_TRUE(driver.Tap("play"));
    // Read without a further wait: the report must exist by the time the tap returns.
    const auto report = Global::Model::getInstance().currentMatchReport();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->MatchType, MatchType::standAloneOffline);
    EXPECT_EQ(report->Opponent, OpponentType::Bot);
    EXPECT_EQ(report->AnalyticsGameStartLocation, StartLocation::HomeScreen);
    EXPECT_EQ(Global::Model::getInstance().activeMatchReports()->value(MatchController::StandardBotMode()->EventID()),
              report);
}

TEST(HomePlay, TheCoverHidesThePlayButtonOnlyWhileThePlayerIsOverTheLimit)
{
    BackendServer server;
    MvPrivateUserStateData record;
    const DateTime now = ServerTimeUtil::GetServerTime();
    // Five resignations, 1 to 5 hours old, newest first.
    for (int hour = 1; hour <= 5; ++hour)
        record.ResignationDates.append(SerializableDateTime(now.AddHours(-hour)));
    Global::Model::getInstance().resignCooldownSettings = {true, 5, 24};
    OpenHome(record);

    Driver driver;
    auto* cover = Scenes::Active()->findChild<QQuickItem*>("playCover");
    ASSERT_TRUE(cover);
    auto* handler = Scenes::Active()->findChild<RandomMatchmakerHandler*>();
    ASSERT_TRUE(handler);
    handler->UpdateDisabledCover();
    EXPECT_TRUE(cover->isVisible());
    if (const QString shots = qEnvironmentVariable("LETTARO_SHOTS"); !shots.isEmpty())
        driver.Shot(shots + "/play-cover.png");

    // One resignation leaves the period: the button is free again.
    UserStateUtil::Data()->ResignationDates.removeLast();
    // The 5-hour-old date makes way for one 30 hours old, put in front, so the list again holds
    // five. The update drops the expired one, which leaves four and lifts the cover.
    UserStateUtil::Data()->ResignationDates.prepend(SerializableDateTime(now.AddHours(-30)));
    handler->UpdateDisabledCover();
    EXPECT_FALSE(cover->isVisible());
    EXPECT_EQ(UserStateUtil::Data()->ResignationDates.size(), 4);
}

TEST(HomePlay, PlayGoesOnWithAnUnfinishedBotMatchInsteadOfReplacingIt)
{
    BackendServer server;
    Services::Provide<Http>(std::make_shared<NoNetwork>());
    OpenHome(MvPrivateUserStateData());
    // A bot match that came back while home was already up: one round is played.
    const QString key = MatchController::StandardBotMode()->EventID();
    auto unfinished = std::make_shared<MatchReport>(MatchController::CreateMatchReport(
        DictionaryCode::en, MatchType::standAloneOffline, 1234, 0, OpponentType::Bot));
    unfinished->RoundData1.append(RoundData{"WORD", 24, 1, 7});
    // Filed under the key that a new offline bot match uses too, and after home has loaded, so the
    // tap has to find it there.
    MatchController::Instance()->AddMatchReport(key, unfinished);

    Driver driver;
    ASSERT_TRUE(driver.Tap("play"));
    const auto report = Global::Model::getInstance().currentMatchReport();
    // The pointers are compared, so an equal copy would fail; the seed and round count below also
    // catch a report reset in place.
    ASSERT_EQ(report, unfinished);
    EXPECT_EQ(report->MasterSeed, 1234);
    EXPECT_EQ(report->RoundData1.size(), 1);
    EXPECT_EQ(report->AnalyticsGameStartState, StartState::Continue);
    EXPECT_EQ(Global::Model::getInstance().activeMatchReports()->value(key), unfinished);
}
