/*
 * Flies icons through the shared TargetParticlesManager on a freshly opened stage and checks the
 * callbacks, the pool of idle icons, and the random flight times and starting points. Simulated
 * time moves only through RunSeconds, so what is read right after a launch is the state before any
 * icon has moved. The last test needs no stage, as it checks only static lookups.
 */
#include "LevelsTesting.h"
#include "economy/widgets/TargetParticlesManager.h"

using namespace LevelsTesting;

namespace {

// Tallies filled by callbacks that hold a reference to it, so it must outlive the flight it
// counts.
struct Counts {
    int firstImpacts = 0;
    int completions = 0;
    QList<int> sequenceEnds;
};

// Launches from around (100, 1000) towards (600, 100) under sequence id 10, the id the first test
// expects back from OnParticleSequenceComplete. Without settings, the flight's length is read from
// DefaultFlySettings.
void Fly(int amount, Counts& counts, const TargetParticleFlySettings* settings = nullptr)
{
    TargetParticlesManager::Instance()->CreateFlyTargetParticles(
        amount, {"💎", "🎫"}, {100, 1000}, {600, 100}, settings, 10, [&] { ++counts.firstImpacts; },
        [&] { ++counts.completions; });
}

} // namespace

TEST(FlyingIcons, ASequenceGrowsThePoolReportsItsFirstArrivalOnceAndReturnsEveryIcon)
{
    Stage::Open(QSize(750, 1334));
    TargetParticlesManager& manager = *TargetParticlesManager::Instance();
    EXPECT_EQ(manager.InactiveParticles().size(), 20);
    Counts counts;
    manager.OnParticleSequenceComplete.Subscribe(Owner::Process(), [&](int id) { counts.sequenceEnds.append(id); });
    Fly(25, counts);
    // The pool starts with 20 idle icons, so a flight of 25 takes them all and adds five. The pool
    // keeps the extra ones, hence 25 idle at the end.
    EXPECT_EQ(manager.ActiveParticles().size(), 25);
    EXPECT_TRUE(manager.InactiveParticles().isEmpty());
    const double length = manager.DefaultFlySettings().TotalPossibleTime();
    RunSeconds(length - 0.3);
    EXPECT_EQ(counts.firstImpacts, 1);
    EXPECT_EQ(counts.completions, 0); // only once the sequence's full time has run
    RunSeconds(0.6);
    EXPECT_EQ(counts.firstImpacts, 1);
    EXPECT_EQ(counts.completions, 1);
    EXPECT_EQ(counts.sequenceEnds, QList<int>{10});
    EXPECT_EQ(manager.InactiveParticles().size(), 25);
    for (const auto& icon : manager.InactiveParticles())
        EXPECT_FALSE(icon->isVisible());

    // No icons: the completion still comes, the first arrival never.
    Counts empty;
    Fly(0, empty);
    RunSeconds(length + 0.2);
    EXPECT_EQ(empty.completions, 1);
    EXPECT_EQ(empty.firstImpacts, 0);
}

TEST(FlyingIcons, ClearingEndsEveryFlightWithoutItsCallbacks)
{
    Stage::Open(QSize(750, 1334));
    TargetParticlesManager& manager = *TargetParticlesManager::Instance();
    Counts counts;
    Fly(8, counts);
    RunSeconds(0.1);
    manager.ClearAllFlyingParticles();
    // Runs on after the clear so that a callback still pending would have time to show in the
    // counts.
    RunSeconds(3);
    EXPECT_EQ(counts.firstImpacts + counts.completions, 0);
    EXPECT_TRUE(manager.ActiveParticles().isEmpty());
    EXPECT_EQ(manager.InactiveParticles().size(), 20);
    for (const auto& icon : manager.InactiveParticles())
        EXPECT_FALSE(icon->isVisible());
}

TEST(FlyingIcons, FlightTimesTakeTheWholePartOfTheLongestAndTheScatterStaysInItsBox)
{
    Stage::Open(QSize(750, 1334));
    TargetParticlesManager& manager = *TargetParticlesManager::Instance();
    struct Case {
        float flyMax;
        double lowest;
        double highest;
    };
    // The longest time loses its fraction before use: 0.8 becomes 0, below the minimum of 0.5, so
    // times fall between 0 and 0.5; 1.8 becomes 1, giving 0.5 to 1.
    for (const Case& test : {Case{0.8f, 0, 0.5}, Case{1.8f, 0.5, 1}, Case{3, 0.5, 3}}) {
        TargetParticleFlySettings settings;
        settings.FlyTimeMin = 0.5f;
        settings.FlyTimeMax = test.flyMax;
        settings.SpawnVariationX = 40.5f;
        settings.SpawnVariationY = 20;
        Counts counts;
        Fly(20, counts, &settings);
        for (const auto& icon : manager.ActiveParticles()) {
            // The target time includes the icon's delay after spawning, which must come off to
            // leave the flight itself.
            const double flight = icon->TargetFlyTime() - icon->DelayAfterSpawnFlyTime();
            EXPECT_GE(flight, std::min(test.lowest, test.highest) - 1e-6) << test.flyMax;
            EXPECT_LE(flight, std::max(test.lowest, test.highest) + 1e-6) << test.flyMax;
            EXPECT_GE(icon->FinalSpawnPos().x(), 100 - 40.5 - 1e-3);
            // The scatter of 40.5 counts in full to the left but only as 40 to the right, so x
            // lies between 59.5 and 140.
            EXPECT_LE(icon->FinalSpawnPos().x(), 100 + 40 + 1e-3);
            EXPECT_GE(icon->FinalSpawnPos().y(), 1000 - 20 - 1e-3);
            EXPECT_LE(icon->FinalSpawnPos().y(), 1000 + 20 + 1e-3);
        }
        // Lets the flight finish before its settings and counts go out of scope, and empties the
        // active list for the next case.
        RunSeconds(settings.TotalPossibleTime() + 0.2);
        EXPECT_EQ(counts.completions, 1);
    }
}

TEST(FlyingIcons, OriginTagsByRewardLocationAndGameType)
{
    using Location = RewardLocation;
    const QList<std::pair<int, QString>> tags = {
        {0, "areaFullScreen"},        {1, "areaHomeStartButton"}, {2, "areaHomeLeaderboardComplete"},
        {3, "areaJourneysSlideGems"}, {4, "areaHomeStartButton"}, {6, "areaHomeStartButton"},
        {7, "areaHomeStartButton"},   {11, "areaFullScreen"},     {13, "areaFullScreen"},
        {-1, "areaFullScreen"}};
    for (const auto& [location, tag] : tags)
        EXPECT_EQ(TargetParticlesManager::GetRewardLocationTag(Location(location)), tag) << location;
    EXPECT_EQ(TargetParticlesManager::GetRewardLocationTag(EventGameType::Journey), Location::JourneysGame);
    for (EventGameType type :
         {EventGameType::Standard, EventGameType::Solo, EventGameType::DailyChallenge, EventGameType::None})
        EXPECT_EQ(TargetParticlesManager::GetRewardLocationTag(type), Location::PvpGame);
    // An unlisted game type gives None, whereas EventGameType::None itself gives PvpGame.
    EXPECT_EQ(TargetParticlesManager::GetRewardLocationTag(EventGameType(42)), Location::None);
}
