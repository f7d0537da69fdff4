/*
 * Plays the journey map through the running game: each test sets the player's record, opens the
 * map and checks wallet, record and avatar while the map's own sequence runs. SetProgress marks
 * every round below the given one as won and rewarded, and FinishRound then adds one more result,
 * so that last round is the only one the map still has to act on. Both must run before OpenMap, in
 * that order. Tests wait on SequenceDone before they look at the play button. The two JourneyPhase
 * tests run only through RunPhase, which hands them a shared profile folder.
 */
#include "JourneyTesting.h"
#include "analytics/AnalyticsInterface.h"
#include "economy/rewards/RewardManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Texts.h"
#include "events/journeys/JourneyPopups.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "scenarios/Phases.h"

#include <QLineF>

using Global::EventCurrencies;
using Global::EventReward;

namespace {

const QString Trail = "EndlessTrail";

// Two points count as the same spot when they lie less than 4 units apart: (0,0) and (2,3) match
// at about 3.6, (0,0) and (0,4) do not.
bool Near(QPointF a, QPointF b)
{
    return QLineF(a, b).length() < 4;
}

// Looks at the popup on show and at those queued behind it, so a second popup waiting its turn is
// counted as well.
int PopupsOfKind(PopupTypes kind)
{
    PopupManager* popups = PopupManager::Instance();
    int count = popups->CurrentPopupType() == kind ? 1 : 0;
    for (const auto& entry : popups->Queue())
        count += entry.type == kind ? 1 : 0;
    return count;
}

/// Brings the wallet to `amount` gems through the backend, as grants and spends do.
void SetGems(qint64 amount)
{
    // The difference becomes the quantity of a one-gem product: going from 15 to 12 spends three,
    // going from 0 to 12 grants twelve. When nothing differs no purchase is made.
    MoneyManager* money = MoneyManager::Instance();
    const qint64 difference = amount - Gems();
    if (difference != 0)
        money->PurchaseProduct(difference < 0, money->FindProduct(difference < 0 ? "spend_one_gem" : "product_gems_1"),
                               {}, {}, int(std::abs(difference)), false, "Test", "", nullptr, std::nullopt);
    // The purchase needs time on the clock to settle. Stopping here on a wrong balance keeps a
    // later price check from failing for an unrelated reason.
    RunSeconds(2);
    Require(Gems() == amount, "The wallet did not settle");
}

} // namespace

TEST(JourneyFlow, AWinWalksTheAvatarToTheNextNodeAndOpensTheWonNodesRewardOnce)
{
    StartAtHome();
    Driver driver;
    const auto journey = LiveJourney(Trail);
    ASSERT_TRUE(journey);
    // Round 5 carries 15 gems; the result screen has booked the round and its experience.
    SetProgress(*journey, 5);
    // Two scores are passed because FinishRound stores them only when the list has exactly two
    // entries. The win moves the current round from 5 to 6 and leaves 5 out of the rewarded
    // rounds, which gives the map something to walk and pay.
    FinishRound(*journey, true, {182, 140});
    SaveDataManager::Instance()->SaveLastMatchRewards(QList<EventReward>{EventReward(EventCurrencies::XP, 20)});
    // The balances are read before the map opens, since its sequence changes them; every later
    // check is relative to these values.
    const qint64 gems = Gems();
    const int exp = UserStateUtil::Data()->CurrentExp;
    const int level = UserStateUtil::Data()->CurrentLevel;

    JourneysEventSlide* slide = OpenMap(journey);
    RunSeconds(0.3);
    EXPECT_TRUE(Near(AvatarCentre(slide), NodeSpot(slide, 5))) << "the walk starts on the won node";
    // What the game reports while the map is open names the journey.
    AnalyticsData context;
    AnalyticsInterface::GetEventAndAddGameData(context, false, false, false);
    const AnalyticsValue* name = context.find("EventName");
    // A missing entry turns into an empty text, so the comparison fails with a message instead of
    // following a null pointer.
    EXPECT_EQ(name ? name->Text() : QString(), journey->EventName);
    Shot(driver, "walk-start");
    ASSERT_TRUE(RunUntil([&] { return slide->RewardingXp(); }, 5)) << "the experience comes first";
    Shot(driver, "walk-xp");
    ASSERT_TRUE(RunUntil([&] { return Gems() == gems + 15; }, 15)) << "the node's gems are paid on the way";
    Shot(driver, "walk-reward");
    ASSERT_TRUE(RunUntil([&] { return slide->SequenceDone(); }, 20));
    RunSeconds(1);
    Shot(driver, "walk-end");
    EXPECT_TRUE(Near(AvatarCentre(slide), NodeSpot(slide, 6)));
    // The experience is in, through a level-up when it brought one (whose popups the sequence waited for).
    EXPECT_TRUE(UserStateUtil::Data()->CurrentLevel > level || UserStateUtil::Data()->CurrentExp == exp + 20);
    EXPECT_TRUE(UserStateUtil::Data()->EventRoundRewarded.value(journey->EventID()).contains(5));
    // Round 6 is now the one to play, so its segment must hold the visible play button.
    JourneyNode* current = slide->SegmentOfRound(6)->GetActiveNode();
    EXPECT_TRUE(current->PlayButton()->isVisible());
    EXPECT_FALSE(current->PlayButton()->Waiting()) << "the round's victory wait is none";
    EXPECT_EQ(Gems(), gems + 15);

    // Opened again, the win is not walked or paid twice.
    CloseMap();
    // The closed map's pointer is replaced here; the checks below must look at the newly opened
    // slide.
    slide = OpenMap(journey);
    RunSeconds(0.3);
    EXPECT_TRUE(Near(AvatarCentre(slide), NodeSpot(slide, 6)));
    ASSERT_TRUE(RunUntil([&] { return slide->SequenceDone(); }, 20));
    EXPECT_EQ(Gems(), gems + 15);
    // Counting the entries, unlike contains above, also catches a round that was recorded a second
    // time when the map reopened.
    EXPECT_EQ(UserStateUtil::Data()->EventRoundRewarded.value(journey->EventID()).count(5), 1);
}

TEST(JourneyFlow, ALossBetweenCheckpointsOffersToKeepProgressOrWalksBackToTheCheckpoint)
{
    StartAtHome();
    Driver driver;
    const auto journey = LiveJourney(Trail);
    ASSERT_TRUE(journey);
    const QString id = journey->EventID();
    // Checkpoints at 2, 5 and 7: a loss at 4 stands to lose two rounds.
    SetProgress(*journey, 4);
    // A loss leaves the current round at 4 and sets its completion flag to false; that pair is
    // what brings up the re-entry offer.
    FinishRound(*journey, false);
    JourneysEventSlide* slide = OpenMap(journey);
    RunSeconds(1);
    ASSERT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::JourneysPurchaseReEntry);
    auto* offer = qobject_cast<JourneysPurchaseReEntryPopup*>(PopupManager::Instance()->CurrentPopup().popup.data());
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->GemCost(), 5);
    Shot(driver, "reentry-offer");
    // The back key must leave the offer standing, because the player's progress is undecided until
    // one of the two buttons is pressed.
    driver.Back();
    RunSeconds(0.5);
    EXPECT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::JourneysPurchaseReEntry) << "one must choose";

    ASSERT_TRUE(driver.Tap("loseProgress"));
    RunSeconds(1.2);
    Shot(driver, "reentry-walk-back");
    ASSERT_TRUE(RunUntil([&] { return slide->SequenceDone(); }, 20));
    // Declining moves the stored round itself from 4 back to the checkpoint at 2, not just the
    // avatar.
    EXPECT_EQ(UserStateUtil::Data()->EventCompletionAmounts.value(id), 2);
    EXPECT_TRUE(Near(AvatarCentre(slide), NodeSpot(slide, 2)));
    EXPECT_TRUE(slide->SegmentOfRound(2)->GetActiveNode()->PlayButton()->isVisible());
    Shot(driver, "reentry-back-at-checkpoint");
    CloseMap();

    // The same loss again, and this time the player pays to keep the rounds.
    SetProgress(*journey, 4);
    // The walk back left the record at round 2, so SetProgress has to restore 4 before the loss is
    // written again.
    FinishRound(*journey, false);
    SetGems(12);
    slide = OpenMap(journey);
    RunSeconds(1);
    ASSERT_TRUE(driver.Tap("keepProgress"));
    ASSERT_TRUE(RunUntil([&] { return slide->SequenceDone(); }, 20));
    // The offer costs 5 gems, so 12 leave 7.
    EXPECT_EQ(Gems(), 7);
    EXPECT_EQ(UserStateUtil::Data()->EventCompletionAmounts.value(id), 4);
    // Paying keeps round 4 and also turns the completion flag back to true, so the record no
    // longer holds an open loss.
    EXPECT_TRUE(UserStateUtil::Data()->EventRoundCompletion.value(id));
    EXPECT_TRUE(slide->SegmentOfRound(4)->GetActiveNode()->PlayButton()->isVisible());
    Shot(driver, "reentry-kept");
    CloseMap();

    // Too few gems opens the shop over the offer, which stays.
    SetProgress(*journey, 4);
    FinishRound(*journey, false);
    // One gem short of the price of 5. The wallet must still read 4 at the end, as opening the
    // shop takes nothing.
    SetGems(4);
    slide = OpenMap(journey);
    RunSeconds(1);
    ASSERT_TRUE(driver.Tap("keepProgress"));
    RunSeconds(1);
    EXPECT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::Shop);
    // The offer may be waiting in the queue or still count as active beneath the shop; either way
    // it has not been lost.
    EXPECT_TRUE(PopupManager::Instance()->IsPopupQueued(PopupTypes::JourneysPurchaseReEntry) ||
                PopupManager::Instance()->HasPopupTypeActive(PopupTypes::JourneysPurchaseReEntry));
    EXPECT_EQ(Gems(), 4);
}

TEST(JourneyFlow, TheEndPaysOnceAndANeverEndingJourneyGoesOnToItsNextMapAlsoAfterARestart)
{
    // Both phases get the same folder, and their order matters: the second one reads the record
    // that the first left behind.
    const QString profile = TemporaryFolder();
    ASSERT_EQ(RunPhase("JourneyPhase.FinishTheTrail", profile), 0);
    ASSERT_EQ(RunPhase("JourneyPhase.TheNextMapAfterARestart", profile), 0);
}

TEST(JourneyPhase, FinishTheTrail)
{
    // Without the profile variable there is no record to share between the phases, so a plain run
    // of all tests skips this one.
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of JourneyFlow";
    StartAtHome(qEnvironmentVariable(PhaseProfile));
    Driver driver;
    const auto journey = LiveJourney(Trail);
    ASSERT_TRUE(journey);
    const QString id = journey->EventID();
    // Reaching the last index is enough to complete the journey. With ten rounds, last is 9:
    // progress is set to 8 and the win moves it to 9.
    const int last = int(journey->RoundConfigurations->size()) - 1;
    SetProgress(*journey, last - 1);
    FinishRound(*journey, true, {160, 120});
    JourneysEventSlide* slide = OpenMap(journey);
    ASSERT_TRUE(
        RunUntil([] { return PopupManager::Instance()->CurrentPopupType() == PopupTypes::ChallengeComplete; }, 20));
    RunSeconds(0.6);
    Shot(driver, "journey-complete");
    Q_UNUSED(slide);

    // The back key and the button, pressed one after the other, pay the final chest once.
    driver.Back();
    // The result of the tap is not checked, since the back key may already have taken the button
    // away. What counts is that both presses together lead to one chest and one completion.
    driver.Tap("continue");
    RunSeconds(0.2);
    EXPECT_EQ(PopupsOfKind(PopupTypes::CurrencyChestPopup), 1);
    EXPECT_EQ(UserStateUtil::Data()->JourneyCompletions.value(id), 1);
    // The entry is removed, and readers that fall back to 0 for a missing key, as FinishRound
    // does, then start at the first round.
    EXPECT_FALSE(UserStateUtil::Data()->EventCompletionAmounts.contains(id)) << "the next map starts afresh";
    RunSeconds(3);
    Shot(driver, "journey-complete-chest");
    KillTheGame();
}

TEST(JourneyPhase, TheNextMapAfterARestart)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of JourneyFlow";
    StartAtHome(qEnvironmentVariable(PhaseProfile));
    Driver driver;
    const auto journey = LiveJourney(Trail);
    ASSERT_TRUE(journey);
    const QString id = journey->EventID();
    EXPECT_EQ(UserStateUtil::Data()->JourneyCompletions.value(id), 1);
    // The completion count survives the restart while the round is back at 0, so the journey must
    // not report itself complete.
    EXPECT_EQ(journey->GetCurrentRoundNumber(), 0);
    EXPECT_FALSE(journey->IsComplete());
    JourneysEventSlide* slide = OpenMap(journey);
    ASSERT_TRUE(RunUntil([&] { return slide->SequenceDone(); }, 30));
    // The completion popup belongs to the map already finished; seeing it here would mean the end
    // is handled a second time.
    EXPECT_NE(PopupManager::Instance()->CurrentPopupType(), PopupTypes::ChallengeComplete);
    EXPECT_TRUE(slide->SegmentOfRound(0)->GetActiveNode()->PlayButton()->isVisible());
    Shot(driver, "journey-next-map");
}

TEST(JourneyFlow, AWaitIsSkippedForGemsOnceAndTooFewGemsOpenTheShopInstead)
{
    StartAtHome();
    Driver driver;
    const auto journey = LiveJourney(Trail);
    ASSERT_TRUE(journey);
    const QString id = journey->EventID();
    // Round 3 was won 45 minutes ago and asks an hour's wait: 15 minutes left, priced (15/60 + 0.1) × 10.
    (*journey->RoundConfigurations)[3].VictoryWaitTimeInMinutes = 60;
    SetProgress(*journey, 3);
    FinishRound(*journey, true);
    // Marking round 3 as rewarded leaves the map no win to walk or pay, so only the wait remains.
    UserStateUtil::Data()->EventRoundRewarded[id].append(3);
    // This must follow FinishRound, which writes the present time as the completion time and would
    // overwrite the 45 minutes.
    UserStateUtil::Data()->EventCompletionTimes[id] = ServerTimeUtil::GetServerTime().AddMinutes(-45);
    UserStateUtil::WriteDataToDisk(UserStateUtil::Data());

    // One gem less than the skip will cost.
    SetGems(2);
    JourneysEventSlide* slide = OpenMap(journey);
    ASSERT_TRUE(RunUntil([&] { return slide->SequenceDone(); }, 20));
    JourneyPlayButton* button = slide->SegmentOfRound(4)->GetActiveNode()->PlayButton();
    ASSERT_TRUE(button->Waiting()) << button->GetTimeTilCanPlay().TotalMinutes() << " " << button->isVisible() << " "
                                   << slide->EventConfig().get() << " " << journey.get() << " "
                                   << (*slide->EventConfig()->RoundConfigurations)[3].VictoryWaitTimeInMinutes;
    // A few seconds have passed since the win was dated, so the formula gives slightly under 3.5,
    // and the price is 3 gems.
    EXPECT_EQ(button->GemsToUnlock(), 3);
    Shot(driver, "skip-wait");
    ASSERT_TRUE(driver.Tap("journeySkipWait"));
    RunSeconds(1);
    EXPECT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::Shop);
    EXPECT_EQ(Gems(), 2);
    EXPECT_TRUE(button->Waiting());
    // The shop has to go before the skip button can be tapped again.
    PopupManager::Instance()->DismissAllPopups();
    RunSeconds(0.5);

    SetGems(3);
    // The skip plays the round at once, so the map may already be on its way out: held before the tap.
    const QPointer<JourneyPlayButton> shown = button;
    ASSERT_TRUE(driver.Tap("journeySkipWait"));
    // No time is run between the tap and this check, so the spend must be booked within the tap
    // itself.
    EXPECT_EQ(Gems(), 0) << "spent at once, before the server answers";
    if (shown) {
        EXPECT_FALSE(shown->Waiting()) << "the skip button goes at once, so it cannot charge again";
        EXPECT_LE(shown->GetTimeTilCanPlay(), TimeSpan());
    }
    // The tap is expected to find no skip button. The seconds that follow give a late answer the
    // chance to charge again, which the last check would show.
    EXPECT_FALSE(driver.Tap("journeySkipWait"));
    RunSeconds(3);
    EXPECT_EQ(Gems(), 0) << "charged once";
}

TEST(JourneyMap, EachThemePaintsTheSameIslandsAndTheSameJourneyAlwaysDrawsTheSameVariants)
{
    StartAtHome();
    Driver driver;
    const auto journey = LiveJourney(Trail);
    ASSERT_TRUE(journey);
    // Rewards of every kind on the nodes ahead.
    auto& rounds = *journey->RoundConfigurations;
    rounds[4].DisplayReward = true;
    rounds[4].Rewards = {EventReward(EventCurrencies::TileBack, 1, "TileBack_Lagoon")};
    rounds[6].DisplayReward = true;
    rounds[6].Rewards = {EventReward(EventCurrencies::CurrencyChestGold, 1)};
    SetProgress(*journey, 3);
    // Round 1 is already played and gets a score; round 3 is the current one and gets a named
    // opponent. Both are set after SetProgress, as is the reward setup's place on the rounds
    // ahead.
    UserStateUtil::Data()->EventRoundScores[journey->EventID()][1] = {176, 131};
    UserStateUtil::Data()->EventOpponents[journey->EventID()][3] = "Mira";
    const auto visibleOrnaments = [](JourneysEventSlide* slide) {
        int count = 0;
        for (auto* ornament : FindAllBelow<JourneyDecoration>(slide))
            count += ornament->isVisible() ? 1 : 0;
        return count;
    };
    // Makes a comparable list of the islands picked: the whole-number x of each island that sits
    // directly in its segment, and -1 for one parented elsewhere. Equal lists mean the same picks
    // in the same order.
    const auto chosen = [](JourneysEventSlide* slide) {
        QStringList names;
        for (const auto& segment : slide->SpawnedRounds())
            for (const auto& island : segment->ChosenIslands())
                names.append(QString::number(qintptr(island->parentItem() == segment ? island->x() : -1)));
        return names;
    };
    QMap<JourneysTheme, int> ornaments;
    QStringList first;
    for (const JourneysTheme theme : {JourneysTheme::SkyGarden, JourneysTheme::Christmas, JourneysTheme::CityNight,
                                      JourneysTheme::Ocean, JourneysTheme::Valentines, JourneysTheme::TuttiFrutti}) {
        // The theme is changed on the shared configuration while journey and progress stay the
        // same, so a difference between two maps can come only from the theme.
        journey->Theme = theme;
        JourneysEventSlide* slide = OpenMap(journey);
        ASSERT_TRUE(RunUntil([&] { return slide->SequenceDone(); }, 20));
        RunSeconds(1);
        Shot(driver, "theme-" + ThemeSlug(theme));
        ornaments[theme] = visibleOrnaments(slide);
        // The first theme supplies the reference list, and each later theme is compared with it.
        if (first.isEmpty())
            first = chosen(slide);
        else
            EXPECT_EQ(chosen(slide), first) << "the same occurrence draws the same islands";
        CloseMap();
    }
    EXPECT_LT(ornaments[JourneysTheme::SkyGarden], ornaments[JourneysTheme::Christmas])
        << "an ornament without sky-garden artwork is hidden there";
}

TEST(JourneyFlow, PlayingInTheLastTenMinutesWarnsOnceAndTheMapClosesWhenTheJourneyEnds)
{
    StartAtHome();
    Driver driver;
    const auto journey = LiveJourney(Trail);
    ASSERT_TRUE(journey);
    SetProgress(*journey, 1);
    const DateTime now = ServerTimeUtil::GetServerTime();
    // Only the end moves. Eight minutes left is inside the last ten, which is when pressing play
    // brings the warning.
    journey->SetDates(*journey->StartDate(), now.AddMinutes(8));
    JourneysEventSlide* slide = OpenMap(journey);
    ASSERT_TRUE(RunUntil([&] { return slide->SequenceDone(); }, 20));
    Shot(driver, "journey-last-minutes");
    ASSERT_TRUE(driver.Tap("journeyPlay"));
    RunSeconds(0.5);
    EXPECT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::GenericMessage);
    EXPECT_TRUE(QString::fromUtf8(driver.Look()).contains(Translate("event_finish_warning_body")));
    PopupManager::Instance()->DismissAllPopups();

    // Nine minutes is more than the eight that were left, so the journey is over while its map is
    // still open, and the map has to close by itself.
    Clock::Shift(TimeSpan::FromMinutes(9));
    EXPECT_TRUE(RunUntil([] { return SlidesScript::getInstance()->isEmpty(); }, 10)) << "the journey is over";
}
