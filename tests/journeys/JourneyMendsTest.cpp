/*
 * Drives the map through awkward records and popup orders and checks that its sequence still ends,
 * or that it starts nothing when the stored round does not exist. WinRoundCarrying prepares a won
 * but unrewarded round 5 with chosen rewards, and the tests then open the map and wait for
 * SequenceDone. Popups are part of that flow: the sequence can stand behind one until it is
 * dismissed or leaves by itself.
 */
#include "JourneyTesting.h"
#include "playerstate/savedata/SaveDataManager.h"

using Global::EventCurrencies;
using Global::EventReward;

// What the journey map does where its first design stalled, paid twice or crashed.

namespace {

const QString Trail = "EndlessTrail";

/// Round 5 of the trail carries these rewards; the player has just won it.
std::shared_ptr<JourneysEventConfiguration> WinRoundCarrying(const QList<EventReward>& rewards)
{
    // This is the live configuration and not a copy, so each call replaces the rewards of the call
    // before. Round 5 stays marked as displaying a reward even when the list is empty.
    auto journey = LiveJourney(Trail);
    Require(journey != nullptr, "No trail");
    (*journey->RoundConfigurations)[5].DisplayReward = true;
    (*journey->RoundConfigurations)[5].Rewards = rewards;
    // SetProgress first, as it rewrites the list of rewarded rounds to 0 to 4; the win then moves
    // the player to 6 and leaves 5 to be handled by the map.
    SetProgress(*journey, 5);
    FinishRound(*journey, true, {150, 90});
    return journey;
}

} // namespace

TEST(JourneyMends, ANodeRewardOfATileOrOfNothingShowableStillEndsTheWalk)
{
    StartAtHome();
    Driver driver;
    // Three kinds of node: a tile that opens its own popup, a ticket while the match left gems but
    // no experience, and no reward at all.
    const struct {
        QList<EventReward> rewards;
        QList<EventReward> pendingFromTheMatch;
        bool tilePopup;
    } cases[] = {
        {{EventReward(EventCurrencies::TileBack, 1, "TileBack_Lagoon")}, {}, true},
        {{EventReward(EventCurrencies::Ticket, 1)}, {EventReward(EventCurrencies::Gem, 5)}, false},
        {{}, {}, false},
    };
    for (const auto& c : cases) {
        const auto journey = WinRoundCarrying(c.rewards);
        // Saved before the map opens and replaced in each case, so no match reward carries over
        // from the previous one.
        SaveDataManager::Instance()->SaveLastMatchRewards(c.pendingFromTheMatch);
        JourneysEventSlide* slide = OpenMap(journey);
        if (c.tilePopup) {
            ASSERT_TRUE(
                RunUntil([] { return PopupManager::Instance()->HasPopupTypeActive(PopupTypes::UnlockableChest); }, 15));
            EXPECT_TRUE(UserStateUtil::Data()->Unlockables.value("TileBack_Lagoon")) << "the node grants its tile";
            RunSeconds(1);
            Shot(driver, "node-tile");
            // The tile popup is closed by hand so that the walk can go on to its end.
            PopupManager::Instance()->DismissAllPopups();
        }
        ASSERT_TRUE(RunUntil([&] { return slide->SequenceDone(); }, 20)) << c.rewards.size();
        EXPECT_TRUE(UserStateUtil::Data()->EventRoundRewarded.value(journey->EventID()).contains(5))
            << "the round is recorded in any case";
        EXPECT_TRUE(slide->SegmentOfRound(6)->GetActiveNode()->PlayButton()->isVisible());
        EXPECT_FALSE(slide->RewardingXp()) << "a match without experience sends the bar away too";
        CloseMap();
    }
}

TEST(JourneyMends, AQueuedCheckpointPopupWaitsItsTurnAndOnlyItselfIsDismissedByTime)
{
    StartAtHome();
    Driver driver;
    const auto journey = LiveJourney(Trail);
    ASSERT_TRUE(journey);
    // Winning round 4 reaches the checkpoint at 5.
    SetProgress(*journey, 4);
    FinishRound(*journey, true);
    JourneysEventSlide* slide = OpenMap(journey);
    PopupManager* popups = PopupManager::Instance();
    // The current round is tested first because it can be empty. Waiting for the avatar to arrive
    // at 5 lets the next popup get in front just before the checkpoint popup is asked for.
    ASSERT_TRUE(RunUntil(
        [&] { return slide->CurrentRound() && (AvatarCentre(slide) - NodeSpot(slide, 5)).manhattanLength() < 4; }, 15));
    popups->ShowGenericPopup("In front", false);
    ASSERT_TRUE(RunUntil([&] { return popups->IsPopupQueued(PopupTypes::JourneyCheckpoint); }, 10));
    // Four seconds is longer than the two that the checkpoint popup stays, so a timer that ran
    // while it was queued would show itself here.
    RunSeconds(4);
    EXPECT_EQ(popups->CurrentPopupType(), PopupTypes::GenericMessage) << "the popup in front is not timed out";
    EXPECT_TRUE(popups->IsPopupQueued(PopupTypes::JourneyCheckpoint));
    popups->DismissPopup();
    RunSeconds(0.5);
    EXPECT_EQ(popups->CurrentPopupType(), PopupTypes::JourneyCheckpoint);
    Shot(driver, "checkpoint-popup");
    ASSERT_TRUE(RunUntil([&] { return slide->SequenceDone(); }, 20));
    EXPECT_FALSE(popups->HasPopupTypeActive(PopupTypes::JourneyCheckpoint)) << "it leaves after its own two seconds";
    RunSeconds(1);
    Shot(driver, "checkpoint-reached");
}

TEST(JourneyMends, AStoredRoundPastTheEndOfAShrunkenTableOpensTheMapAndStartsNothing)
{
    StartAtHome();
    const auto journey = LiveJourney(Trail);
    ASSERT_TRUE(journey);
    SetProgress(*journey, 3);
    // Written after SetProgress, which would reset both values. Round 20 lies beyond the table,
    // and the false flag makes it look like a lost round, which normally brings the re-entry
    // offer.
    UserStateUtil::Data()->EventCompletionAmounts[journey->EventID()] = 20;
    UserStateUtil::Data()->EventRoundCompletion[journey->EventID()] = false;
    JourneysEventSlide* slide = OpenMap(journey);
    RunSeconds(6);
    // With no round to match the stored number, the map stays open with no current round and makes
    // no offer.
    EXPECT_FALSE(slide->CurrentRound());
    EXPECT_FALSE(slide->ShowingReEntryPopup());
    EXPECT_EQ(SlidesScript::getInstance()->CurrentScreen(), slide);
}
