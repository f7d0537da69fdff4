/*
 * Opens the highscore slide on a stage and reads the standings from its items: label texts,
 * visibility and the order of siblings. A room comes from submitting a score once nextRoomEnd is
 * set; further entrants are written into the server's room and refreshed before the slide is
 * opened. Rows and panels take some frames to fill and settle, so the tests wait before they read
 * them. A slide is destroyed, and two frames run, before the next one is opened in the same test.
 */
#include "EventsTesting.h"
#include "engine/core/Texts.h"
#include "engine/scene/Items.h"
#include "engine/scene/Templates.h"
#include "events/screens/EventSlide.h"
#include "events/screens/LeaderboardWidgets.h"

// The standings of a leaderboard event's slide over a stand-in server: every entrant of the room in score order,
// the player's own row marked, and the payout brackets among the rows.

namespace {

std::shared_ptr<LeaderboardEventConfiguration> Cup()
{
    auto config = std::make_shared<LeaderboardEventConfiguration>();
    config->EventName = "WordSprint";
    config->EventDescription = "event_word_sprint_description";
    config->EventGameType = EventGameType::Leaderboard;
    config->EventLength = EventLength::Weekly;
    config->LeaderboardType = LeaderBoardTypes::BestScore;
    config->MaxPeopleInLeaderboard = 12;
    // Together the four brackets cover all twelve places without a gap. The first two end at place
    // 3, inside the podium, so only those starting at 4 and 11 get a panel among the rows.
    config->LeaderboardConfigs =
        QList<Global::LeaderboardConfig>{{1, 1, {Global::EventReward(Global::EventCurrencies::Gem, 100)}},
                                         {2, 3, {Global::EventReward(Global::EventCurrencies::Gem, 50)}},
                                         {4, 10, {Global::EventReward(Global::EventCurrencies::Ticket, 2)}},
                                         {11, 12, {Global::EventReward(Global::EventCurrencies::XP, 20)}}};
    config->SetDates(TestStartTime.AddDays(-1), TestStartTime.AddDays(2));
    config->SetUpForUseInGame();
    return config;
}

// The order of the calls matters: entrants with equal scores are shown in the order they were
// added. The raised version marks the room as changed.
void Entrant(ServerRoom& room, qint64 user, qint64 score)
{
    room.participants.append(user);
    room.MutableParticipantState(user).SetByteArray(ToJson(MvEventPlayerState{score, false, {}}));
    ++room.version;
}

// What one line of the standings shows on screen, whether it stands on the podium or below it.
struct Row {
    QString name;
    QString score;
    bool own = false;

    bool operator==(const Row&) const = default;
};

// Reaches the labels through the item's properties, which works for podium rows and standings rows
// alike. The player's own row is recognised by its visible background. In Qt Quick isVisible() is
// also false when a parent is hidden, so the row has to be on show when it is read.
Row Read(LeaderboardItem* item)
{
    const auto label = [&](const char* name) { return item->property(name).value<QQuickItem*>(); };
    return {label("nameText")->property("text").toString(), label("scoreText")->property("text").toString(),
            label("bg")->isVisible()};
}

/// The slide as the slide stack opens it, once its rows are filled.
EventSlide* Open(const std::shared_ptr<LeaderboardEventConfiguration>& cup)
{
    auto* slide = Templates::Create<EventSlide>("HighscoreEventSlide", Stage::At(Layer::Scene));
    slide->Init("Test", false, cup, "");
    slide->InitLeaderboard();
    // Filling goes on over several frames; reading the rows before it is done would give
    // incomplete standings. The wait has a limit of 5, after which the test fails with this
    // message.
    Require(RunUntil([&] { return slide->LeaderboardPopulated(); }, 5), "The standings were never filled");
    return slide;
}

} // namespace

TEST(Standings, EveryEntrantSeesTheSameOrderWithTheirOwnRowMarkedAndTheBracketsAmongTheRows)
{
    // The stage comes first because slides are created under its scene layer.
    Stage::Open(QSize(750, 1334));
    EventsWorld world;
    world.Start();
    const auto cup = Cup();
    world.nextRoomEnd = cup->GetEndDate(false);
    world.leaderboards->SubmitLeaderboardScore(cup, 120);
    ASSERT_TRUE(RunUntil([&] { return world.leaderboards->GetMyScore(cup.get(), false) == 120; }));
    ServerRoom& room = *world.rooms.rooms.values().first();
    Entrant(room, 8, 150);
    Entrant(room, 9, 120);
    Entrant(room, 10, 40);
    world.RefreshRooms();

    // Reads places in order: the podium rows, then the rows below. Rows without a player are
    // skipped, so four entrants give four entries, three of them from the podium, although the
    // slide has rows for more.
    const auto rows = [](EventSlide* slide) {
        QList<Row> read;
        for (LeaderboardPodiumItem* row : slide->PodiumRows())
            read.append(Read(row));
        for (LeaderboardItem* row : slide->StandingsRows())
            if (row->ShowsPlayer())
                read.append(Read(row));
        return read;
    };
    EventSlide* mine = Open(cup);
    const QList<Row> seen = rows(mine);
    ASSERT_EQ(seen.size(), 4);
    QStringList scores;
    for (const Row& row : seen)
        scores.append(row.score);
    // The room's order is 7, 8, 9, 10 with 120, 150, 120 and 40. Sorting moves 8 to the front and
    // leaves 7 ahead of 9, so the player's own row is the second.
    EXPECT_EQ(scores, (QStringList{"150", "120", "120", "40"})) << "an equal score keeps the room's order";
    EXPECT_EQ(QList<bool>({seen[0].own, seen[1].own, seen[2].own, seen[3].own}),
              QList<bool>({false, true, false, false}));
    // Twelve places less the three on the podium leave nine rows.
    EXPECT_EQ(mine->StandingsRows().size(), 9) << "the rows past the twelfth place are gone";
    // The bracket panels of places 4 and 11 stand right before those places' rows.
    QList<LeaderboardRewardPanel*> panels;
    // The search also returns panels that are hidden, so only those on show are kept.
    for (LeaderboardRewardPanel* panel : FindAllBelow<LeaderboardRewardPanel>(mine))
        if (panel->isVisible() && panel->parentItem()->isVisible())
            panels.append(panel);
    ASSERT_EQ(panels.size(), 2);
    // Panels and rows are children of the same column, so their index among its children gives the
    // order from top to bottom.
    const QList<QQuickItem*> order = panels[0]->parentItem()->childItems();
    EXPECT_EQ(order.indexOf(panels[0]) + 1, order.indexOf(mine->StandingsRows()[0]));
    // The rows below the podium start at place 4, so index 7 is place 11.
    EXPECT_EQ(order.indexOf(panels[1]) + 1, order.indexOf(mine->StandingsRows()[7]));
    Destroy(mine);
    RunFrames(2);

    // Another entrant of the room sees the same standings, with their own row marked instead.
    Corvane::Instance()->QueueExecutor()->UserId = 8;
    const QList<Row> theirs = rows(Open(cup));
    ASSERT_EQ(theirs.size(), seen.size());
    for (qsizetype at = 0; at < seen.size(); ++at) {
        EXPECT_EQ(theirs[at].score, seen[at].score) << at;
        // Names are compared as well, so the label of a row must not depend on who is looking at
        // it.
        EXPECT_EQ(theirs[at].name, seen[at].name) << at;
        // User 8 leads with 150, so the mark moves from the second row to the first.
        EXPECT_EQ(theirs[at].own, at == 0) << at;
    }
}

TEST(Standings, TheTutorialsEntryOfferFallsBackToTheNormalOneWithoutATicketPrice)
{
    Stage::Open(QSize(750, 1334));
    EventsWorld world;
    world.Start();
    // The leaderboard-tickets hint is still running.
    world.Record()->HandyHints.insert("LeaderboardTickets", HandyHintRecord{{"currentLevel", 0}});
    // The first item with the name decides, and a name that is not found counts as not visible.
    const auto visible = [](EventSlide* slide, const char* name) {
        for (QQuickItem* item : FindAllBelow<QQuickItem>(slide))
            if (item->objectName() == name)
                return item->isVisible();
        return false;
    };
    // The entry prices of an event and which of its two play buttons should then be on show.
    struct Case {
        QList<Global::EventEntryCost> costs;
        bool tickets;
        bool gems;
    };
    // With both prices set, the running hint brings up the ticket button alone. With only a gem
    // price there is no ticket offer to make, so the gem button shows in spite of the hint.
    const Case cases[] = {
        {{{Global::EventCurrencies::Ticket, 2, ""}, {Global::EventCurrencies::Gem, 10, ""}}, true, false},
        {{{Global::EventCurrencies::Gem, 10, ""}}, false, true},
    };
    for (const Case& test : cases) {
        // Each case gets a cup of its own, with the prices in place before the slide is
        // initialised from it.
        const auto cup = Cup();
        cup->EventEntryCosts = test.costs;
        auto* slide = Templates::Create<EventSlide>("HighscoreEventSlide", Stage::At(Layer::Scene));
        slide->Init("Test", false, cup, "");
        // The standings are not initialised here, as only the entry buttons are read; two frames
        // let the slide settle.
        RunFrames(2);
        // The number of prices, 2 or 1, tells in a failure message which case it was.
        EXPECT_EQ(visible(slide, "eventPlay"), test.tickets) << test.costs.size();
        EXPECT_EQ(visible(slide, "eventPlayGems"), test.gems) << test.costs.size();
        Destroy(slide);
        RunFrames(2);
    }
}

namespace {

/// What the visible slots of a row or panel show: each slot's picture and amount, left to right.
QStringList ShownRewards(QQuickItem* holder)
{
    // Slots are gathered from the holder's list, in which empty places are possible, and then put
    // into display order. Sorting by child index relies on the slots having the same parent.
    QList<QQuickItem*> shownSlots;
    for (QQuickItem* slot : holder->property("rewardSlots").value<QList<QQuickItem*>>())
        if (slot && slot->isVisible())
            shownSlots.append(slot);
    // The slots stand in a row, in the order of the row's children.
    const auto order = [](QQuickItem* slot) { return slot->parentItem()->childItems().indexOf(slot); };
    std::sort(shownSlots.begin(), shownSlots.end(), [&](QQuickItem* a, QQuickItem* b) { return order(a) < order(b); });
    QStringList shown;
    // An entry is the picture, a space and the amount, such as "💎 20".
    for (QQuickItem* slot : shownSlots)
        shown.append(slot->property("picture").toString() + " " + slot->property("amount").toString());
    return shown;
}

/// The visible bracket panels below the slide, top to bottom: each its label and what it shows.
QStringList ShownPanels(EventSlide* slide)
{
    QList<LeaderboardRewardPanel*> panels;
    for (LeaderboardRewardPanel* panel : FindAllBelow<LeaderboardRewardPanel>(slide))
        if (panel->isVisible() && panel->parentItem()->isVisible())
            panels.append(panel);
    // The order in which the panels are found need not be the order on screen, so they are sorted
    // by their height in the scene. Before the column is laid out these heights mean little, which
    // is why callers repeat the reading until it settles.
    std::sort(panels.begin(), panels.end(),
              [](QQuickItem* a, QQuickItem* b) { return a->mapToScene({0, 0}).y() < b->mapToScene({0, 0}).y(); });
    QStringList shown;
    for (LeaderboardRewardPanel* panel : panels)
        shown.append(panel->property("positionText").value<QQuickItem*>()->property("text").toString() + ": " +
                     ShownRewards(panel).join(", "));
    return shown;
}

} // namespace

TEST(Standings, EveryPaidBracketShowsWithEveryRewardItPays)
{
    Stage::Open(QSize(750, 1334));
    EventsWorld world;
    world.Start();
    using Global::EventCurrencies;
    using Global::EventReward;
    auto cup = Cup();
    // Raised from 12 so that the last bracket, 16 to 30, lies within the leaderboard.
    cup->MaxPeopleInLeaderboard = 30;
    // The first place pays a box besides its gems; the second bracket runs on past the podium.
    cup->LeaderboardConfigs = QList<Global::LeaderboardConfig>{
        {1, 1, {EventReward(EventCurrencies::Gem, 100), EventReward(EventCurrencies::Lootbox, 1, "Lootbox_Gold")}},
        {2, 5, {EventReward(EventCurrencies::Gem, 20)}},
        {6, 15, {EventReward(EventCurrencies::Ticket, 2)}},
        {16, 30, {EventReward(EventCurrencies::XP, 50), EventReward(EventCurrencies::CardPackRare, 1)}}};
    const QString place = Texts::Get("reward_panel_place");
    // The bracket 2 to 5 is labelled from the 4th place, because places 2 and 3 already show their
    // reward on the podium; the first bracket has no panel at all. In the last one the card pack
    // stands before the XP, although the configuration lists the XP first.
    const QStringList panels = {"4th - 5th " + place + ": 💎 20", "6th - 15th " + place + ": 🎫 2",
                                "16th - 30th " + place + ": 🎴 1, ⭐ 50"};

    // Before the player has a room: the podium and the panels alone.
    auto* empty = Templates::Create<EventSlide>("HighscoreEventSlide", Stage::At(Layer::Scene));
    empty->Init("Test", false, cup, "");
    empty->InitLeaderboard();
    // The panels stand in a column laid out over the first frames: read once it has settled.
    (void)RunUntil([&] { return ShownPanels(empty) == panels; }, 5);
    // The result of the wait is dropped on purpose: this comparison is the actual check, and when
    // it fails it prints both lists.
    EXPECT_EQ(ShownPanels(empty), panels);
    QList<LeaderboardPodiumItem*> podium;
    for (LeaderboardPodiumItem* row : FindAllBelow<LeaderboardPodiumItem>(empty))
        if (row->parentItem()->isVisible())
            podium.append(row);
    ASSERT_EQ(podium.size(), 3);
    // The box stands left of the gems, again not in the order of the configuration. The second
    // place takes its 20 gems from the bracket 2 to 5.
    EXPECT_EQ(ShownRewards(podium[0]), (QStringList{"chests/gold 1", "💎 100"}));
    EXPECT_EQ(ShownRewards(podium[1]), QStringList{"💎 20"});
    Destroy(empty);
    RunFrames(2);

    // With a room: the same panels among the standings' rows.
    world.nextRoomEnd = cup->GetEndDate(false);
    // The submission opens the first room of this test; until here the slide had only the
    // configuration to go by.
    world.leaderboards->SubmitLeaderboardScore(cup, 120);
    ASSERT_TRUE(RunUntil([&] { return world.leaderboards->GetMyScore(cup.get(), false) == 120; }));
    EventSlide* slide = Open(cup);
    (void)RunUntil([&] { return ShownPanels(slide) == panels; }, 5);
    EXPECT_EQ(ShownPanels(slide), panels);
    EXPECT_EQ(ShownRewards(slide->PodiumRows()[0]), (QStringList{"chests/gold 1", "💎 100"}));
}
