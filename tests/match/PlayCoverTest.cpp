/*
 * Loads the home scene for a player with five resignations on record and checks when the play
 * button's cover shows. The record and the limits are written before the scene loads. The test
 * then calls UpdateDisabledCover() itself after each change, and reads the result from the cover
 * item and from the record.
 */
#include "backend/BackendServer.h"
#include "backend/Corvane.h"
#include "drive/Driver.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "match/session/RandomMatchmakerHandler.h"
#include "playerstate/PlayerStateSetup.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/records/UserStatePersistedData.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/model/Model.h"
#include "support/Testing.h"

// The cover over the home page's play button while random matches rest after too many resignations.

TEST(PlayCover, CoversThePlayButtonOnlyWhileThePlayerIsOverTheLimit)
{
    BackendServer server;
    CorvaneModules modules = CorvaneModules::Default();
    PlayerStateSetup::AddModules(modules);
    PlayerStateSetup::ProvideServices();
    Corvane::SetModules(modules);
    Corvane::Instance();
    MvPrivateUserStateData record;
    const DateTime now = ServerTimeUtil::GetServerTime();
    // Dates are appended from newest to oldest, 1 to 5 hours back, and together they just reach
    // the limit of five in 24 hours.
    for (int hour = 1; hour <= 5; ++hour)
        record.ResignationDates.append(SerializableDateTime(now.AddHours(-hour)));
    UserStateUtil::PersistedData()->Set(record);
    Global::Model::getInstance().blastSettings.IsBlast = true;
    Global::Model::getInstance().resignCooldownSettings = {true, 5, 24};
    Stage::Open({375, 667});
    Templates::Create("ScreenBlockers", Stage::At(Layer::Blockers));
    Scenes::Load("Default");
    RunSeconds(1.2);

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
    // The 5 hour old date was last and is gone; this one is 30 hours old and outside the period.
    // Four of the five entries still count, one short of the limit, and the size checked below
    // shows that the update also drops the expired entry from the record.
    UserStateUtil::Data()->ResignationDates.prepend(SerializableDateTime(now.AddHours(-30)));
    handler->UpdateDisabledCover();
    EXPECT_FALSE(cover->isVisible());
    EXPECT_EQ(UserStateUtil::Data()->ResignationDates.size(), 4);
}
