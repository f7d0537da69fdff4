#include "shell/model/Model.h"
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
    model.blastSettings.IsBlast = true;
    EXPECT_FALSE(model.HasClassicGames());

    const auto reports = model.activeMatchReports();
    ASSERT_NE(reports, nullptr);
    EXPECT_EQ(model.activeMatchReports(), reports); // the same object, not a copy
    model.setActiveMatchReports(nullptr);
    EXPECT_NE(model.activeMatchReports(), nullptr); // read again

    const auto preferences = model.localPreferences();
    ASSERT_NE(preferences, nullptr);
    EXPECT_EQ(model.localPreferences(), preferences);
}
