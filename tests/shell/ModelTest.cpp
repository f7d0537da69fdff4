/*
 * Checks the shared model's defaults and the records it loads on demand, then that resignations
 * are pruned by the cooldown the client properties serve. The second test sets those properties
 * before it calls the pruning, and never fills the model itself.
 */
#include "shell/model/Model.h"
#include "engine/core/Clock.h"
#include "engine/core/Services.h"
#include "foundation/core/SerializableDateTime.h"
#include "game/GameTesting.h"
#include "shell/controller/ShellForPlayerState.h"
#include "support/Testing.h"

TEST(GlobalModel, StartsWithItsDefaultsAndLoadsWhatItHoldsOnFirstUse)
{
    Global::Model& model = Global::Model::getInstance();
    for (const BadgeType badge : {BadgeType::Home, BadgeType::TilesHub, BadgeType::Events, BadgeType::Rewards,
                                  BadgeType::Shop, BadgeType::Social})
        EXPECT_EQ(model.badgeAlertLevels().value(badge), -1);
    EXPECT_FALSE(model.badgeAlertLevels().contains(BadgeType::None));
    EXPECT_TRUE(model.HasClassicGames());
    EXPECT_FALSE(model.IsBlast());
    // Only this setting changes between the two calls, so HasClassicGames must work out its answer
    // at each call.
    model.blastSettings.IsBlast = true;
    EXPECT_FALSE(model.HasClassicGames());

    const auto reports = model.activeMatchReports();
    ASSERT_NE(reports, nullptr);
    EXPECT_EQ(model.activeMatchReports(), reports); // the same object, not a copy
    // Setting null means "forget what is held": the next getter call supplies an object again, so
    // callers do not get the null back.
    model.setActiveMatchReports(nullptr);
    EXPECT_NE(model.activeMatchReports(), nullptr); // read again

    const auto preferences = model.localPreferences();
    ASSERT_NE(preferences, nullptr);
    EXPECT_EQ(model.localPreferences(), preferences);
}

TEST(GlobalModel, TheLoginMergePrunesResignationsWithTheServedCooldownBeforeStartUpHasReadIt)
{
    // The login merges the records before start-up reads the cooldown into the model.
    FakeClientProperties& properties = FakeClientProperties::Provide();
    properties.properties.insert("ResignCooldownSettings",
                                 R"({"FeatureEnabled":true,"TrackedResignationsPerPeriod":5,"PeriodLengthHours":48})");
    // At 30 hours the resignation lies inside the served 48-hour period, and one entry is below
    // the limit of 5, so neither age nor count removes it. A period of 24 hours would have dropped
    // it.
    const SerializableDateTime yesterday(Clock::UtcNow().AddHours(-30));
    const auto kept = Global::ShellForPlayerState().RemoveExpiredAndExcessResignations({yesterday});
    EXPECT_EQ(kept.size(), 1) << "a resignation of 30 hours ago counts for 48 hours";
}
