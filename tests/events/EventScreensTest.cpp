/*
 * Checks the static helpers behind the event screens on hand-made values, so no server or running
 * clock takes part. The countdown cases go through both the card and the slide, which must agree
 * on the wait. The reward slots need real QQuickItems, because their result is which items end up
 * visible.
 */
#include "engine/core/Texts.h"
#include "events/screens/EventCards.h"
#include "events/screens/EventSlide.h"
#include "events/screens/LeaderboardPopups.h"
#include "events/screens/LeaderboardWidgets.h"
#include "support/Testing.h"

// The plain rules of the event screens: countdown waits, journey progress, places, bracket labels and payout slots.

using Global::EventCurrencies;
using Global::EventReward;

TEST(EventScreens, CountdownsWakeOnlyWhenTheShownValueCanChange)
{
    struct Case {
        TimeSpan left;
        double wait;
        const char* reads;
    };
    // The wait is what lies below the smallest unit shown. 2d 5h 30m 20s gives the 30 whole
    // minutes, 1800 s, without the seconds; 3h 7m 9s gives 9 s; 10.4 s gives 0.4 s. Exactly 10 s
    // leaves no remainder, and the answer is then a full second, never a zero wait.
    const Case cases[] = {
        {TimeSpan(2, 5, 30, 20), 1800, "2d 5h"},
        {TimeSpan(0, 3, 7, 9), 9, "3h 7m"},
        {TimeSpan(0, 0, 45, 10) + TimeSpan::FromMilliseconds(400), 0.4, "45m 10s"},
        {TimeSpan(0, 0, 45, 10), 1, "45m 10s"},
    };
    for (const Case& test : cases) {
        EXPECT_DOUBLE_EQ(EventCard::NextWait(test.left, 7), test.wait) << test.reads;
        EXPECT_DOUBLE_EQ(EventSlide::NextWait(test.left), test.wait) << test.reads;
        EXPECT_EQ(EventCard::GetTimeRemainingText(test.left), test.reads);
    }
    EXPECT_DOUBLE_EQ(EventCard::NextWait(TimeSpan(), 7), 7) << "past the end the card keeps its last wait";
}

TEST(EventScreens, AJourneysProgressFillsByRoundsOverTheLastIndexAndOneRoundFillsNothing)
{
    EXPECT_DOUBLE_EQ(JourneysEventCard::ProgressFill(3, 10), 3.0 / 9);
    // With one round the divisor, the count minus one, is zero; the fill must be 0 there, not the
    // NaN of 0 / 0.
    EXPECT_DOUBLE_EQ(JourneysEventCard::ProgressFill(0, 1), 0);
    EXPECT_DOUBLE_EQ(JourneysEventCard::ProgressFill(0, 0), 0);
}

TEST(EventScreens, ThePlaceCountsByScoreWithTiesInTheRoomsOrder)
{
    const auto entrant = [](qint64 user, qint64 score) {
        LeaderboardParticipant participant;
        participant.State.Score = score;
        participant.RoomParticipant = std::make_shared<RoomParticipant>();
        participant.RoomParticipant->userId = user;
        return participant;
    };
    // The list is not sorted by score: user 1 stands first but places third. Users 2 and 3 tie at
    // 700 and still get separate places, 1 and 2.
    const QList<LeaderboardParticipant> room = {entrant(1, 500), entrant(2, 700), entrant(3, 700)};
    EXPECT_EQ(EventCompletedPopup::RankOf(room, 2), 1);
    EXPECT_EQ(EventCompletedPopup::RankOf(room, 3), 2);
    EXPECT_EQ(EventCompletedPopup::RankOf(room, 1), 3);
    EXPECT_EQ(EventCompletedPopup::RankOf(room, 9), 4) << "one past the last when not among them";
    EXPECT_EQ(EventCompletedPopup::RankOf({}, 9), 1);
}

TEST(EventScreens, ABracketReadsItsPlacesAndShowsAtMostThreeSlottedRewards)
{
    EXPECT_EQ(LeaderboardRewardPanel::PlacesText({4, 10, {}}), "4th - 10th " + Texts::Get("reward_panel_place"));
    EXPECT_EQ(LeaderboardRewardPanel::PlacesText({1, 1, {}}), "1st " + Texts::Get("reward_panel_place"));
    EXPECT_EQ(LeaderboardRewardPanel::PlacesText({21, 23, {}}), "21st - 23rd " + Texts::Get("reward_panel_place"));

    // The slots stand in a panel, as in the templates: an item with no parent that is hidden and shown again reads
    // as hidden in some Qts.
    QQuickItem panel;
    QList<QQuickItem*> slotItems;
    // The panel is the parent of the items and deletes them when the test ends.
    for (int at = 0; at < 6; ++at)
        slotItems.append(new QQuickItem(&panel));
    const auto shown = [&] {
        QList<int> visible;
        for (int at = 0; at < 6; ++at)
            if (slotItems[at]->isVisible())
                visible.append(at);
        return visible;
    };
    RewardSlots::Show(slotItems,
                      {EventReward(EventCurrencies::Ticket, 3), EventReward(EventCurrencies::Gem, 10),
                       EventReward(EventCurrencies::Lootbox, 1, "Lootbox_Gold"), EventReward(EventCurrencies::XP, 50)});
    // The limit of three counts rewards with a slot, not list entries: the experience is fourth in
    // the list but still shows, because the lootbox used up no place.
    EXPECT_EQ(shown(), (QList<int>{2, 4, 5})) << "experience, tickets, gems; the box has no slot";
    EXPECT_EQ(slotItems[5]->property("amount").toString(), "10");
    // The same items are filled again, so this call must also hide slots 2 and 4, which the first
    // one showed. The ticket is the fourth slotted reward and is dropped.
    RewardSlots::Show(slotItems, {EventReward(EventCurrencies::CurrencyChestGold, 1),
                                  EventReward(EventCurrencies::CraftingDust, 20), EventReward(EventCurrencies::Gem, 5),
                                  EventReward(EventCurrencies::Ticket, 2)});
    EXPECT_EQ(shown(), (QList<int>{0, 3, 5})) << "the first three in list order";
}
