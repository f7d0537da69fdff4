#include "JourneyTesting.h"

TEST(JourneyMap, TheFirstVisitScrollsFromTheFinalRewardDownToTheFirstRound)
{
    StartAtHome();
    Driver driver;
    const auto journey = LiveJourney("EndlessTrail");
    ASSERT_TRUE(journey);
    JourneysEventSlide* slide = OpenMap(journey);
    RunSeconds(0.5);
    Shot(driver, "journey-top");
    ASSERT_TRUE(RunUntil([&] { return slide->SequenceDone(); }, 20));
    RunSeconds(1.5);
    Shot(driver, "journey-first");
    EXPECT_EQ(slide->SpawnedRounds().size(), journey->RoundConfigurations->size() + 1);
}
