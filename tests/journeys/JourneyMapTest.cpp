#include "JourneyTesting.h"
#include "engine/core/Texts.h"
#include "events/journeys/JourneyPieces.h"
#include "game/modes/util/EventUtil.h"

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

    // Checkpoints are explained once, and then the first round's kind.
    ASSERT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::JourneyCheckpointIntro);
    ASSERT_TRUE(driver.Tap("checkpointIntroOk"));
    RunSeconds(1);
    Shot(driver, "journey-tooltip");
    EXPECT_TRUE(QString::fromUtf8(driver.Look()).contains(Translate("journeys_scoretarget_tooltip")));
    EXPECT_TRUE(UserStateUtil::Data()->JourneysSeenTooltip.contains("CheckpointIntro"));
    EXPECT_TRUE(UserStateUtil::Data()->JourneysSeenTooltip.contains("ScoreTarget"));
    CloseMap();
    OpenMap(journey);
    RunSeconds(6);
    EXPECT_NE(PopupManager::Instance()->CurrentPopupType(), PopupTypes::JourneyCheckpointIntro) << "once only";
}

TEST(JourneyMap, TheMatchIntroOfAJourneyShowsTheRoundAndItsTarget)
{
    StartAtHome();
    Driver driver;
    const auto journey = LiveJourney("EndlessTrail");
    ASSERT_TRUE(journey);
    SetProgress(*journey, 2); // round 2 asks for 110 points
    MatchController::SetEvent(journey);
    auto* intro = Templates::Create<QQuickItem>("JourneysIntro", Stage::At(Layer::Overlay));
    RunSeconds(0.8);
    Shot(driver, "journey-intro");
    auto* screen = FindBelow<JourneysIntroScreen>(intro);
    ASSERT_TRUE(screen);
    EXPECT_TRUE(QString::fromUtf8(driver.Look()).contains(Translate("solo_current_round", 3)));
    EXPECT_TRUE(QString::fromUtf8(driver.Look()).contains("110"));
}

TEST(JourneyMap, TheComingSoonTeaserShowsTheNextJourneysThumbnail)
{
    Stage::Open(QSize(750, 1334));
    auto* teaser = Templates::Create<JourneyComingSoonItem>("JourneyComingSoon", Stage::At(Layer::Scene));
    JourneysEventConfiguration journey;
    journey.EventGameType = EventGameType::Journey;
    journey.Theme = JourneysTheme::Christmas;
    teaser->Init(journey);
    RunFrames(2);
    const auto* icon = teaser->property("icon").value<QQuickItem*>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->property("name").toString(), EventUtil::GetThumbIcon(journey).value());
    EXPECT_TRUE(icon->property("name").toString().endsWith("Christmas"));
}
