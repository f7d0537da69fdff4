/*
 * Checks what the journey's screens tell the player: the map with its explanations, the event
 * card, the match intro and the coming-soon teaser. Texts are verified by searching the driver's
 * view of the screen for the translated string, so the tests follow the wording of the
 * translations. SetProgress also marks the explanations as seen, so only the first-visit test,
 * which leaves it out, meets them. The repeating-journey tests work on a changed copy of the
 * served trail.
 */
#include "JourneyTesting.h"
#include "engine/core/Texts.h"
#include "events/journeys/JourneyPieces.h"
#include "events/screens/EventCards.h"
#include "foundation/core/DateTimeExtensions.h"
#include "game/modes/util/EventUtil.h"

TEST(JourneyMap, TheFirstVisitScrollsFromTheFinalRewardDownToTheFirstRound)
{
    StartAtHome();
    Driver driver;
    const auto journey = LiveJourney("EndlessTrail");
    ASSERT_TRUE(journey);
    // The record has no seen explanations at this point, because SetProgress was not called; that
    // makes this a first visit.
    JourneysEventSlide* slide = OpenMap(journey);
    RunSeconds(0.5);
    Shot(driver, "journey-top");
    ASSERT_TRUE(RunUntil([&] { return slide->SequenceDone(); }, 20));
    RunSeconds(1.5);
    Shot(driver, "journey-first");
    // The map holds one segment more than the journey has rounds.
    EXPECT_EQ(slide->SpawnedRounds().size(), journey->RoundConfigurations->size() + 1);

    // Checkpoints are explained once, and then the first round's kind.
    ASSERT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::JourneyCheckpointIntro);
    ASSERT_TRUE(driver.Tap("checkpointIntroOk"));
    RunSeconds(1);
    Shot(driver, "journey-tooltip");
    EXPECT_TRUE(QString::fromUtf8(driver.Look()).contains(Translate("journeys_scoretarget_tooltip")));
    // It is the round's bubble, which the next tap anywhere closes.
    const auto tips = FindAllBelow<JourneysTooltip>(slide);
    EXPECT_TRUE(std::any_of(tips.begin(), tips.end(), [](const JourneysTooltip* tip) { return tip->IsShowing(); }));
    // Both keys must be stored in the record, as they are what keeps the explanations away when
    // the map is opened again below.
    EXPECT_TRUE(UserStateUtil::Data()->JourneysSeenTooltip.contains("CheckpointIntro"));
    EXPECT_TRUE(UserStateUtil::Data()->JourneysSeenTooltip.contains("ScoreTarget"));
    CloseMap();
    OpenMap(journey);
    RunSeconds(6);
    EXPECT_NE(PopupManager::Instance()->CurrentPopupType(), PopupTypes::JourneyCheckpointIntro) << "once only";
}

TEST(JourneyMap, TheHeadersInfoButtonExplainsTheKindOfTheRoundToPlayAndTheFlags)
{
    StartAtHome();
    Driver driver;
    const auto journey = LiveJourney("EndlessTrail");
    ASSERT_TRUE(journey);
    // Looks the key up in its translation and searches everything on screen at the moment of the
    // call, so each use takes a fresh look.
    const auto shows = [&](const char* key) { return QString::fromUtf8(driver.Look()).contains(Translate(key)); };
    // The second round is played against a bot.
    SetProgress(*journey, 1);
    JourneysEventSlide* slide = OpenMap(journey);
    ASSERT_TRUE(RunUntil([&] { return slide->SequenceDone(); }, 20));
    RunSeconds(1);
    EXPECT_FALSE(shows("journeys_round_info_title")) << "closed until asked for";
    ASSERT_TRUE(driver.Tap("journeyRoundInfo"));
    RunSeconds(0.5);
    Shot(driver, "journey-round-info");
    EXPECT_TRUE(shows("journeys_round_info_title"));
    EXPECT_TRUE(shows("journeys_bot_tooltip"));
    EXPECT_TRUE(shows("journeys_round_info_checkpoint")) << "this journey has flags";
    // The bubble describes only the kind of the current round, here the bot round, and leaves out
    // the other kinds.
    EXPECT_FALSE(shows("journeys_scoretarget_tooltip"));
    EXPECT_FALSE(shows("journeys_instant_tooltip"));
    // The next tap anywhere closes it.
    driver.TapAt(QPointF(375, 70));
    RunSeconds(0.5);
    EXPECT_FALSE(shows("journeys_round_info_title"));
}

namespace {

/// The trail, as a journey that runs three times and then ends; live now.
std::shared_ptr<JourneysEventConfiguration> TrailThatComesBackThreeTimes()
{
    const auto trail = LiveJourney("EndlessTrail");
    Require(trail != nullptr, "The trail is not served");
    // The changes go to a copy, so the journey held by the event controller keeps its own repeat
    // settings.
    auto repeating = std::make_shared<JourneysEventConfiguration>(*trail);
    repeating->NeverEnding = false;
    repeating->RepeatAmount = 3;
    // Checked after the repeat settings are changed, since the tests need a journey that is still
    // running under the new ones.
    Require(repeating->IsActive(), "The trail does not run now");
    return repeating;
}

} // namespace

TEST(JourneyMap, TheCardOfAJourneyThatComesBackNamesTheLastDayOfItsLastTimeBesideItsCountdown)
{
    StartAtHome();
    Driver driver;
    const auto repeating = TrailThatComesBackThreeTimes();
    auto* card = Templates::Create<JourneysEventCard>("JourneyCard", Stage::At(Layer::Overlay));
    card->Init(repeating, "EventPage", false, QString(), false);
    RunSeconds(4);
    Shot(driver, "journey-card-repeating");
    // The end is an exclusive moment, so one second is taken off to name the last day that can be
    // played: an end at midnight on the 5th shows the 4th.
    const QString until =
        Translate("themed_set_availability_until",
                  DateTimeExtensions::ToShortDateStringCultureDependent(repeating->GetFinalEndDate().AddSeconds(-1)));
    EXPECT_TRUE(QString::fromUtf8(driver.Look()).contains(until)) << driver.Look().toStdString();
}

TEST(JourneyMap, TheMapOfAJourneyThatComesBackNamesTheLastDayOfItsLastTimeInTurnWithItsCountdown)
{
    StartAtHome();
    Driver driver;
    const auto repeating = TrailThatComesBackThreeTimes();
    SetProgress(*repeating, 1);
    JourneysEventSlide* slide = OpenMap(repeating);
    ASSERT_TRUE(RunUntil([&] { return slide->SequenceDone(); }, 20));
    const QString date =
        DateTimeExtensions::ToShortDateStringCultureDependent(repeating->GetFinalEndDate().AddSeconds(-1));
    // The countdown is measured to GetEndDate, whereas the date above comes from GetFinalEndDate,
    // the end of the last repeat.
    const QString countdown =
        EventUtil::GetTimeRemainingText(repeating->GetEndDate(false) - ServerTimeUtil::GetServerTime());
    bool sawDate = false, sawCountdown = false;
    // Date and countdown take turns in the same place, so a single look could miss one. Up to 16
    // looks, half a second apart, cover about eight seconds, and the loop stops early once both
    // were seen.
    for (int step = 0; step < 16; ++step) {
        const QString shown = QString::fromUtf8(driver.Look());
        // The quotes demand that the date is a whole text of its own; a date inside a longer
        // sentence does not count.
        sawDate = sawDate || shown.contains("\"" + date + "\"");
        sawCountdown = sawCountdown || shown.contains("\"" + countdown + "\"");
        if (sawDate && sawCountdown)
            break;
        RunSeconds(0.5);
    }
    Shot(driver, "journey-map-repeating");
    EXPECT_TRUE(sawDate) << date.toStdString();
    EXPECT_TRUE(sawCountdown) << countdown.toStdString();
}

TEST(JourneyMap, TheMatchIntroOfAJourneyShowsTheRoundAndItsTarget)
{
    StartAtHome();
    Driver driver;
    const auto journey = LiveJourney("EndlessTrail");
    ASSERT_TRUE(journey);
    SetProgress(*journey, 2); // round 2 asks for 110 points
    // The intro is created without being handed a journey, so the match controller must know the
    // event beforehand.
    MatchController::SetEvent(journey);
    auto* intro = Templates::Create<QQuickItem>("JourneysIntro", Stage::At(Layer::Overlay));
    RunSeconds(0.8);
    Shot(driver, "journey-intro");
    auto* screen = FindBelow<JourneysIntroScreen>(intro);
    ASSERT_TRUE(screen);
    // Rounds are counted from 0 in the record and from 1 on screen, so round 2 is shown as 3.
    EXPECT_TRUE(QString::fromUtf8(driver.Look()).contains(Translate("solo_current_round", 3)));
    EXPECT_TRUE(QString::fromUtf8(driver.Look()).contains("110"));
}

TEST(JourneyMap, TheComingSoonTeaserShowsTheNextJourneysThumbnail)
{
    // A bare stage is enough here: the game is not started, and the teaser gets a hand-made
    // configuration with just its type and theme set.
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
