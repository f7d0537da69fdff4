#include "app/Game.h"
#include "drive/Driver.h"
#include "economy/EconomyGameTesting.h"
#include "economy/money/MoneyManager.h"
#include "economy/progression/LevelLockItem.h"
#include "economy/rewards/RewardManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Texts.h"
#include "engine/scene/Items.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "events/runtime/EventController.h"
#include "events/runtime/LeaderboardManager.h"
#include "events/screens/EventCards.h"
#include "events/screens/EventSlide.h"
#include "events/screens/EventViews.h"
#include "events/screens/LeaderboardPopups.h"
#include "foundation/ui/carousel/ScrollSnapNew.h"
#include "game/modes/assets/MorvaleEventBuilder.h"
#include "game/modes/records/LeaderboardEventConfiguration.h"
#include "game/modes/records/ShowdownEventConfiguration.h"
#include "game/modes/util/EventUtil.h"
#include "match/session/MatchController.h"
#include "multiplayer/adapter/MvBackend.h"
#include "platform/AdPlaybackScreen.h"
#include "platform/Network.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "scenarios/Phases.h"
#include "shell/home/DefaultController.h"
#include "shell/popups/PopupManager.h"
#include "shell/slides/SlidesScript.h"
#include "support/FullDisk.h"
#include "support/PastTheTutorials.h"
#include "support/Testing.h"

#include <QFile>

// The event screens in the real game against its built-in server: a player past the events' unlock level finds the
// leaderboard events in the carousel and the events tab, enters them, and collects a finished one's prize.

namespace {

void Shot(Driver& driver, const QString& name)
{
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/" + name + ".png");
}

/// Starts a player at home, lifts them to level 10 past the tutorial, and waits for the event lists.
void StartHome(const QString& profile)
{
    AcceptTermsWhenShown();
    PastTheTutorialGames(false, true);
    Game::Start(Options{.profile = profile}, QSize(750, 1334));
    Require(RunUntil([] { return Default::Controller::getInstance() != nullptr; }, 60), "Never home");
    Require(RunUntil([] { return MoneyManager::Instance()->CoinWalletData()->IsSet(); }, 30), "No wallets");
    RunSeconds(2);
    const auto data = UserStateUtil::Data();
    data->CurrentLevel = 10;
    data->CompletedGameTutorial = true;
    EventController::Instance()->RefreshEvents();
    Require(RunUntil([] { return !EventController::Instance()->ActiveEvents().isEmpty(); }, 30), "No live events");
    RunSeconds(1);
}

std::shared_ptr<LeaderboardEventConfiguration> Live(LeaderBoardTypes type)
{
    for (const EventConfig& config : EventController::Instance()->ActiveEvents())
        if (auto leaderboard = std::dynamic_pointer_cast<LeaderboardEventConfiguration>(config))
            if (leaderboard->LeaderboardType == type)
                return leaderboard;
    return nullptr;
}

/// The slide now on top, once it has slid in and filled its standings.
EventSlide* OpenSlide(const EventConfig& config)
{
    MatchController::SetEvent(config);
    EventController::Instance()->EventPanelClicked("EventPage");
    EventSlide* slide = nullptr;
    Require(RunUntil(
                [&] {
                    slide = qobject_cast<EventSlide*>(SlidesScript::getInstance()->CurrentScreen());
                    return slide && slide->EventConfigValue() == config;
                },
                10),
            "The event's slide never opened");
    RunSeconds(2);
    return slide;
}

void CloseSlides()
{
    SlidesScript::getInstance()->CloseAllSlides();
    RunSeconds(1.5);
}

/// A finished match of the event, as the result screen books it: the score and one more match played.
void FinishMatch(const std::shared_ptr<LeaderboardEventConfiguration>& config, qint64 score)
{
    const int before = LeaderboardManager::Instance()->GetMyScore(config.get(), false);
    // The result screen hands a totaliser the stored score plus the match's.
    LeaderboardManager::Instance()->SubmitLeaderboardScore(
        config, config->LeaderboardType == LeaderBoardTypes::AdditiveScore ? before + score : score);
    auto& played = UserStateUtil::Data()->EventCompletionAmounts;
    played.insert(config->EventID(), played.value(config->EventID(), 0) + 1);
    Require(RunUntil(
                [&] {
                    return LeaderboardManager::Instance()->GetMyScore(config.get(), false) != before ||
                           config->LeaderboardType == LeaderBoardTypes::BestScore;
                },
                10),
            "The score never reached the room");
    RunSeconds(1);
}

/// Both live leaderboards, a high score and a totaliser, of a player at home.
struct TwoBoards {
    std::shared_ptr<LeaderboardEventConfiguration> sprint = Live(LeaderBoardTypes::BestScore);
    std::shared_ptr<LeaderboardEventConfiguration> tally = Live(LeaderBoardTypes::AdditiveScore);
};

/// A player at home who has played one match of each leaderboard, for 150 and 60 points.
TwoBoards BothBoardsPlayed()
{
    StartHome(TemporaryFolder());
    TwoBoards boards;
    FinishMatch(boards.sprint, 150);
    FinishMatch(boards.tally, 60);
    return boards;
}

/// Five minutes past the end of the event's occurrence, with the rooms read again.
void PastItsEnd(const std::shared_ptr<LeaderboardEventConfiguration>& config)
{
    Clock::Shift(config->GetEndDate(false) - ServerTimeUtil::GetServerTime() + TimeSpan::FromMinutes(5));
    MvBackend::getInstance()->Refresh();
    RunSeconds(3);
}

/// A live leaderboard of `type` played once for `score` points and past its end, its room finished.
std::shared_ptr<LeaderboardEventConfiguration> PlayedPastItsEnd(LeaderBoardTypes type, qint64 score)
{
    const auto config = Live(type);
    FinishMatch(config, score);
    PastItsEnd(config);
    return config;
}

} // namespace

TEST(EventScreensGame, TheCarouselAndTheTabShowTheLiveEventsAndEachOpensItsSlide)
{
    StartHome(TemporaryFolder());
    Driver driver;
    auto* carousel = FindBelow<HomePageEventView>(Stage::Root());
    ASSERT_TRUE(carousel);
    const auto sprint = Live(LeaderBoardTypes::BestScore);
    const auto tally = Live(LeaderBoardTypes::AdditiveScore);
    ASSERT_TRUE(sprint && tally);
    // Only the event that may show at home gets a banner, beside the special ones the order lists.
    EXPECT_TRUE(carousel->ScrollObjects().contains(sprint->SortOrderTag));
    EXPECT_FALSE(carousel->ScrollObjects().contains(tally->SortOrderTag));
    auto* sprintBanner = qobject_cast<EventCard*>(carousel->ScrollObjects().value(sprint->SortOrderTag).data());
    ASSERT_TRUE(sprintBanner);
    FindBelow<ScrollSnapNew>(Stage::Root())->SnapToBanner(sprintBanner);
    RunSeconds(1);
    Shot(driver, "home");
    EXPECT_TRUE(driver.Look().contains("WORD SPRINT"));

    ASSERT_TRUE(driver.Tap("EventsTab"));
    RunSeconds(1);
    auto* tab = FindBelow<EventPageEventView>(Stage::Root());
    ASSERT_TRUE(tab);
    QList<EventCard*> cards;
    for (const auto& card : tab->SpawnedEvents())
        cards.append(card);
    std::sort(cards.begin(), cards.end(), [](EventCard* a, EventCard* b) { return a->y() < b->y(); });
    QStringList shown;
    for (EventCard* card : cards)
        shown.append(card->GetEventConfig()->EventID());
    QStringList live;
    for (const EventConfig& config : EventController::Instance()->ActiveEvents())
        if (EventCardAvailable(*config))
            live.append(config->EventID());
    EXPECT_EQ(shown, live) << "one card for each live event, in the controller's order";
    Shot(driver, "events-tab");
    for (QQuickItem* flick : FindAllBelow<QQuickItem>(tab))
        if (flick->inherits("QQuickFlickable"))
            flick->setProperty("contentY", flick->property("contentHeight").toDouble() - flick->height());
    RunSeconds(0.5);
    Shot(driver, "events-tab-end");

    // A card's press opens its event's slide; with no room yet, the prizes stand in for the standings.
    for (const auto& card : tab->SpawnedEvents())
        if (card->GetEventConfig() == tally)
            card->EventPressed();
    ASSERT_TRUE(RunUntil([] { return qobject_cast<EventSlide*>(SlidesScript::getInstance()->CurrentScreen()); }, 10));
    RunSeconds(1.5);
    Shot(driver, "totaliser-slide-empty");
    EXPECT_TRUE(driver.Look().contains("DAILY TALLY"));
    EXPECT_TRUE(driver.Look().contains("Play a match to join the standings"));
    CloseSlides();
    EventSlide* slide = OpenSlide(sprint);
    EXPECT_TRUE(slide->AllowFreeEntry()) << "the first match is free";
    Shot(driver, "highscore-slide-empty");
    CloseSlides();

    // Two events of one tag make one banner, and a banner whose tag no pass confirms goes.
    ASSERT_TRUE(driver.Tap("HomeTab"));
    RunSeconds(1);
    for (HomePageEventView* view : FindAllBelow<HomePageEventView>(Stage::Root()))
        if (view->IsActive())
            carousel = view;
    // The lists as the home page's refresh rebuilt them.
    const auto homeSprint = Live(LeaderBoardTypes::BestScore);
    const auto homeTally = Live(LeaderBoardTypes::AdditiveScore);
    const QString sprintTag = homeSprint->SortOrderTag;
    homeTally->SortOrderTag = sprintTag;
    homeTally->ShowOnHomeScreen = true;
    carousel->DoRefresh(); // the lists as they are
    const auto bannersOf = [&] {
        int count = 0;
        for (EventCard* card : FindAllBelow<EventCard>(carousel->parentItem()))
            count += card->_sortOrderTag == sprintTag && !IsDestroyed(card);
        return count;
    };
    RunSeconds(0.5);
    EXPECT_EQ(bannersOf(), 1);
    ASSERT_GE(carousel->ScrollObjects().size(), 2) << "the starter pack is up too";
    // Every live event on that one tag, and the special banners no longer allowed: only the event's stays, however
    // many events confirmed its tag.
    QList<EventConfig> sharing;
    for (const EventConfig& config : EventController::Instance()->ActiveEvents())
        if (EventCardAvailable(*config)) {
            config->SortOrderTag = sprintTag;
            config->ShowOnHomeScreen = true;
            sharing.append(config);
        }
    UserStateUtil::Data()->CompletedGameTutorial = false;
    carousel->DoRefresh(); // the lists as they are
    RunSeconds(0.5);
    EXPECT_EQ(carousel->ScrollObjects().keys(), QStringList{sprintTag});
    for (const EventConfig& config : sharing)
        config->ShowOnHomeScreen = false;
    homeSprint->ShowOnHomeScreen = false;
    homeTally->ShowOnHomeScreen = false;
    carousel->DoRefresh(); // the lists as they are
    RunSeconds(0.5);
    EXPECT_EQ(bannersOf(), 0);
    EXPECT_FALSE(carousel->ScrollObjects().contains(sprintTag));
    EXPECT_TRUE(driver.IsSound());
}

TEST(EventScreensGame, HighscoreKeepsTheBetterOfTwoScoresAndTotaliserAddsThem)
{
    StartHome(TemporaryFolder());
    Driver driver;
    const auto [sprint, tally] = TwoBoards();
    FinishMatch(sprint, 120);
    FinishMatch(sprint, 90);
    FinishMatch(tally, 50);
    FinishMatch(tally, 70);
    EXPECT_EQ(LeaderboardManager::Instance()->GetMyScore(sprint.get(), false), 120);
    EXPECT_EQ(LeaderboardManager::Instance()->GetMyScore(tally.get(), false), 120);

    EventSlide* slide = OpenSlide(sprint);
    ASSERT_TRUE(slide->LeaderboardPopulated());
    ASSERT_FALSE(slide->PodiumRows().isEmpty());
    EXPECT_TRUE(slide->PodiumRows()[0]->ShowsPlayer());
    EXPECT_TRUE(driver.Look().contains("\"120\""));
    EXPECT_FALSE(slide->AllowFreeEntry()) << "the one free entry is used";
    EXPECT_EQ(slide->StandingsRows().size(), sprint->MaxPeopleInLeaderboard - 3);
    Shot(driver, "highscore-standings");
    CloseSlides();
    slide = OpenSlide(tally);
    EXPECT_TRUE(driver.Look().contains("\"120\""));
    EXPECT_EQ(slide->StandingsRows().size(), tally->MaxPeopleInLeaderboard - 3);
    Shot(driver, "totaliser-standings");
    EXPECT_TRUE(driver.IsSound());
}

TEST(EventScreensGame, AnEntryThatCannotBeAffordedOrAVideoClosedEarlyLeavesTheSlideAlive)
{
    StartHome(TemporaryFolder());
    Driver driver;
    const auto sprint = Live(LeaderBoardTypes::BestScore);
    UserStateUtil::Data()->EventCompletionAmounts.insert(sprint->EventID(), 1);
    sprint->EventEntryCosts =
        QList<Global::EventEntryCost>{{Global::EventCurrencies::Ticket, 5, ""}, {Global::EventCurrencies::Gem, 10, ""}};
    EventSlide* slide = OpenSlide(sprint);
    Shot(driver, "entry-gems-or-video");
    const auto shownButton = [&](const char* name) {
        for (QQuickItem* item : FindAllBelow<QQuickItem>(slide))
            if (item->objectName() == name)
                return item->isVisible();
        return false;
    };
    EXPECT_TRUE(shownButton("eventPlayGems") && shownButton("eventPlayVideo"));
    EXPECT_FALSE(shownButton("eventPlay")) << "tickets that cannot be paid give way to gems";

    // No gems: the shop opens, and the slide takes presses again.
    QMetaObject::invokeMethod(slide, "PurchaseEntryGems");
    RunSeconds(1);
    EXPECT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::Shop);
    EXPECT_FALSE(slide->HasClickedAndStarted());
    PopupManager::Instance()->DismissAllPopups();
    RunSeconds(1);

    // A video closed before its end pays nothing and starts nothing.
    ASSERT_TRUE(driver.Tap("eventPlayVideo"));
    ASSERT_TRUE(RunUntil([] { return FindBelow<AdPlaybackScreen>(Stage::Root()) != nullptr; }, 5));
    RunSeconds(2);
    FindBelow<AdPlaybackScreen>(Stage::Root())->Close();
    RunSeconds(1);
    EXPECT_FALSE(MatchController::Instance()->StoredReport(sprint->EventID()));
    EXPECT_FALSE(slide->HasClickedAndStarted());

    // With the tickets, the next press pays them at once and starts the match.
    RewardManager::Instance()->AwardVariousDirect({Global::EventReward(Global::EventCurrencies::Ticket, 6)}, "Test", "",
                                                  UserStateUtil::Data(), false);
    RunSeconds(2);
    slide->RefreshEntry();
    RunSeconds(0.5);
    Shot(driver, "entry-tickets");
    // The match starts at once: the next frame replaces the home scene, and the slide with it.
    const QPointer<EventSlide> shown = slide;
    ASSERT_TRUE(driver.Tap("eventPlay"));
    EXPECT_EQ(MoneyManager::Instance()->CoinWalletData()->GetAmount(), 1);
    EXPECT_TRUE(MatchController::Instance()->StoredReport(sprint->EventID()));
    EXPECT_TRUE(!shown || shown->HasClickedAndStarted());
    RunSeconds(0.5);
    EXPECT_TRUE(Scenes::ActiveName() == "MatchIntro" || Scenes::ActiveName() == "MatchMain") << Scenes::ActiveName();
    EXPECT_TRUE(driver.IsSound());
}

TEST(EventScreensGame, AfterTheEndTheClaimPaysItsBracketOnceWhateverTheBackKeyDoes)
{
    StartHome(TemporaryFolder());
    Driver driver;
    const auto tally = Live(LeaderBoardTypes::AdditiveScore);
    FinishMatch(tally, 80);
    const QString id = tally->EventID();

    // The slide open at the end closes itself.
    OpenSlide(tally);
    Clock::Shift(tally->GetEndDate(false) - ServerTimeUtil::GetServerTime() - TimeSpan::FromSeconds(3));
    // The countdown wakes when its shown value can change: within the minute, then by the second.
    RunSeconds(65);
    EXPECT_TRUE(SlidesScript::getInstance()->isEmpty()) << "the slide went back when its event ended";

    // Past the end of the occurrence the room is finished, and the tab asks for the claim.
    Clock::Shift(TimeSpan::FromMinutes(5));
    MvBackend::getInstance()->Refresh();
    RunSeconds(3);
    ASSERT_EQ(LeaderboardIdsToClaim(), QStringList{id});
    ASSERT_TRUE(driver.Tap("EventsTab"));
    ASSERT_TRUE(
        RunUntil([] { return PopupManager::Instance()->CurrentPopupType() == PopupTypes::LeaderboardComplete; }, 10));
    auto* popup = qobject_cast<EventCompletedPopup*>(PopupManager::Instance()->CurrentPopup().popup.data());
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->Rank(), 1);
    RunSeconds(1);
    Shot(driver, "leaderboard-complete");
    // Refreshes while it waits queue no second popup.
    EventController::Instance()->RefreshEvents();
    RunSeconds(1);
    EXPECT_FALSE(PopupManager::Instance()->IsPopupQueued(PopupTypes::LeaderboardComplete));

    // Other popups wait behind it (the day's gifts); only this one's presses are counted.
    const qint64 before = Gems();
    driver.Back(); // the claim
    RunSeconds(2);
    Shot(driver, "leaderboard-chest");
    ASSERT_TRUE(popup->Claimed());
    const qint64 paid = Gems() - before;
    EXPECT_EQ(paid, 40) << "the first place's gems";
    int presses = 0;
    while (PopupManager::Instance()->CurrentPopup().popup == popup && presses < 5) {
        driver.Back();
        RunSeconds(0.5);
        ++presses;
        EXPECT_EQ(Gems() - before, paid) << "a press on the claimed popup pays nothing more";
    }
    EXPECT_EQ(presses, 2) << "one press skips the reveal, the next closes it";
    EXPECT_TRUE(LeaderboardIdsToClaim().isEmpty());
    RunSeconds(2);
    EXPECT_FALSE(PopupManager::Instance()->HasPopupTypeActive(PopupTypes::LeaderboardComplete));
    PopupManager::Instance()->DismissAllPopups();
    RunSeconds(1);
    auto* tab = FindBelow<EventPageEventView>(Stage::Root());
    ASSERT_TRUE(tab);
    EXPECT_TRUE(std::any_of(tab->SpawnedEvents().begin(), tab->SpawnedEvents().end(), [](const auto& card) {
        return card->Completed();
    })) << "the claimed event is listed as finished";
    for (QQuickItem* flick : FindAllBelow<QQuickItem>(tab))
        if (flick->inherits("QQuickFlickable"))
            flick->setProperty("contentY", flick->property("contentHeight").toDouble() - flick->height());
    RunSeconds(0.5);
    Shot(driver, "events-tab-finished");
    // The finished card opens the final standings, with nothing left to start.
    for (const auto& card : tab->SpawnedEvents())
        if (card->Completed())
            card->EventPressed();
    ASSERT_TRUE(RunUntil([] { return qobject_cast<EventSlide*>(SlidesScript::getInstance()->CurrentScreen()); }, 10));
    RunSeconds(2);
    auto* final = qobject_cast<EventSlide*>(SlidesScript::getInstance()->CurrentScreen());
    EXPECT_TRUE(final->IsComplete());
    EXPECT_TRUE(final->LeaderboardPopulated());
    EXPECT_FALSE(driver.Find("eventPlay"));
    Shot(driver, "totaliser-final-standings");
    CloseSlides();

    // An hour after the claim the room is left.
    Clock::Shift(TimeSpan::FromMinutes(61));
    MvBackend::getInstance()->Refresh();
    RunSeconds(3);
    EXPECT_FALSE(LeaderboardManager::Instance()->GetRoomFromID(id));
    EXPECT_TRUE(EventController::Instance()->RewardedLeaderboardRooms().isEmpty());
    EXPECT_TRUE(driver.IsSound());
}

TEST(EventScreensGame, APrizeClaimedOnAFullDiskIsOwedAndPaidOnceAtTheNextVisitHome)
{
    StartHome(TemporaryFolder());
    Driver driver;
    const auto tally = PlayedPastItsEnd(LeaderBoardTypes::AdditiveScore, 80);
    ASSERT_EQ(LeaderboardIdsToClaim().size(), 1);
    ASSERT_TRUE(driver.Tap("EventsTab"));
    ASSERT_TRUE(
        RunUntil([] { return PopupManager::Instance()->CurrentPopupType() == PopupTypes::LeaderboardComplete; }, 10));
    RunSeconds(1);
    const qint64 gems = Gems();
    const qint64 dust = MoneyManager::Instance()->DustWalletData()->GetAmount();

    // The prize's gems and dust cannot be paid; its chest has opened, so they are owed rather than lost.
    FillTheDisk();
    driver.Back(); // the claim
    RunSeconds(2);
    PopupManager::Instance()->DismissAllPopups();
    RunSeconds(2);
    EXPECT_EQ(Gems(), gems) << "nothing was paid";
    EXPECT_EQ(Owed(Global::EventCurrencies::Gem), 40) << "the first place's gems were lost";
    EXPECT_EQ(Owed(Global::EventCurrencies::CraftingDust), 50) << "the first place's dust was lost";
    FillTheDisk(false);
    MvBackend::getInstance()->Refresh();
    RunSeconds(3);
    EXPECT_TRUE(LeaderboardIdsToClaim().isEmpty()) << "offered again besides being owed";

    RewardManager::Instance()->AwardMatchRewards(0.5, true); // the next visit home
    RunSeconds(3);
    EXPECT_EQ(Gems(), gems + 40);
    EXPECT_EQ(MoneyManager::Instance()->DustWalletData()->GetAmount(), dust + 50);
    EXPECT_EQ(Owed(Global::EventCurrencies::Gem), 0);
    RewardManager::Instance()->AwardMatchRewards(0.5, true);
    RunSeconds(3);
    EXPECT_EQ(Gems(), gems + 40) << "paid twice";
}

TEST(EventScreensGame, TheHomeButtonClaimsEveryFinishedLeaderboardAtOnceAndOnce)
{
    const auto [sprint, tally] = BothBoardsPlayed();
    Driver driver;
    // The home event button leads to the event it wears.
    auto* button = FindBelow<HomePageEventButton>(Stage::Root());
    ASSERT_TRUE(button && button->GetEventConfig());
    // Its title is written as the other tiles beside it are, not in capitals.
    const QString title = Translate(button->GetEventConfig()->EventName);
    EXPECT_TRUE(driver.Look().contains("\"" + title.toUtf8() + "\"")) << driver.Look().toStdString();
    EXPECT_FALSE(driver.Look().contains("\"" + title.toUpper().toUtf8() + "\"")) << driver.Look().toStdString();
    button->ButtonClick();
    ASSERT_TRUE(RunUntil([] { return qobject_cast<EventSlide*>(SlidesScript::getInstance()->CurrentScreen()); }, 10));
    CloseSlides();

    PastItsEnd(sprint);
    ASSERT_EQ(LeaderboardIdsToClaim().size(), 2);
    PopupManager::Instance()->DismissAllPopups();
    RunSeconds(1);
    ASSERT_TRUE(RunUntil([&] { return driver.Find("claimEventRewards") != nullptr; }, 10));
    Shot(driver, "home-claim-button");
    ASSERT_TRUE(driver.Tap("claimEventRewards"));
    ASSERT_TRUE(RunUntil(
        [] { return PopupManager::Instance()->CurrentPopupType() == PopupTypes::LeaderboardCompleteBlast; }, 5));
    RunSeconds(1.5);
    Shot(driver, "claim-all");
    EXPECT_TRUE(driver.Look().contains("Claim all 2"));
    const qint64 before = Gems();
    ASSERT_TRUE(driver.Tap("claimAllLeaderboards"));
    RunSeconds(1);
    EXPECT_EQ(Gems() - before, 100 + 40) << "both first places, added together";
    EXPECT_TRUE(LeaderboardIdsToClaim().isEmpty());
    EXPECT_EQ(EventController::Instance()->RewardedLeaderboardRooms().size(), 2);
    EXPECT_FALSE(PopupManager::Instance()->HasPopupTypeActive(PopupTypes::LeaderboardCompleteBlast));
    EXPECT_FALSE(driver.Tap("claimAllLeaderboards"));
    RunSeconds(2);
    EXPECT_FALSE(driver.Find("claimEventRewards")) << "nothing left to claim";
    EXPECT_TRUE(driver.IsSound());
}

TEST(EventScreensGame, AClaimMadeOfflineIsNotOfferedAgainByTheHomeButton)
{
    StartHome(TemporaryFolder());
    Driver driver;
    const auto sprint = PlayedPastItsEnd(LeaderBoardTypes::BestScore, 150);
    ASSERT_EQ(LeaderboardIdsToClaim().size(), 1);
    PopupManager::Instance()->DismissAllPopups();
    ASSERT_TRUE(RunUntil([&] { return driver.Find("claimEventRewards") != nullptr; }, 10));
    const auto claim = [&] {
        if (auto* button = FindBelow<HomePageEventRewardsButton>(Stage::Root()))
            button->ButtonClick();
        if (!RunUntil(
                [] { return PopupManager::Instance()->CurrentPopupType() == PopupTypes::LeaderboardCompleteBlast; }, 3))
            return false;
        RunSeconds(1.5);
        EXPECT_TRUE(driver.Tap("claimLeaderboardBlast"));
        RunSeconds(1);
        PopupManager::Instance()->DismissAllPopups(); // the bracket's chest opens and pays as it goes
        RunSeconds(1);
        return true;
    };

    // Offline no refresh sorts the rooms again, so the button still holds the id it was given.
    Network::SetOffline(true);
    ASSERT_TRUE(claim());
    const qint64 paid = Gems();
    EXPECT_FALSE(claim()) << "a claimed event is not offered again";
    Network::SetOffline(false);
    RunSeconds(8);
    EXPECT_EQ(Gems(), paid) << "the prize is paid once, when the connection is back";
}

TEST(EventScreensGame, ClaimingAllPassesOverAFinishedEventThatIsServedNoMore)
{
    const auto [sprint, tally] = BothBoardsPlayed();
    Driver driver;
    PastItsEnd(sprint);
    ASSERT_EQ(LeaderboardIdsToClaim().size(), 2);
    QString sprintId;
    for (const QString& id : LeaderboardIdsToClaim())
        if (id.contains(sprint->EventName))
            sprintId = id;
    ASSERT_FALSE(sprintId.isEmpty());

    // The sprint's definition is gone from the served list; its room was sorted before, so it stays.
    MorvaleEvent kept;
    kept.SetEventConfig(tally);
    MorvaleEventBuilder served;
    served.SetEventData({kept});
    EventController::Instance()->UseLocalEventData(served);
    EventController::Instance()->RefreshEvents();
    RunSeconds(1);
    ASSERT_TRUE(EventUtil::GetEventFromID(sprintId, EventController::Instance()->AllEvents()) == nullptr);
    EXPECT_EQ(LeaderboardIdsToClaim().size(), 1) << "an event that is not known is not offered";

    PopupManager::Instance()->DismissAllPopups();
    ASSERT_TRUE(RunUntil([&] { return driver.Find("claimEventRewards") != nullptr; }, 10));
    const qint64 before = Gems();
    ASSERT_TRUE(driver.Tap("claimEventRewards"));
    ASSERT_TRUE(RunUntil(
        [] { return PopupManager::Instance()->CurrentPopupType() == PopupTypes::LeaderboardCompleteBlast; }, 5));
    RunSeconds(1.5);
    ASSERT_TRUE(driver.Tap("claimLeaderboardBlast"));
    RunSeconds(1);
    EXPECT_EQ(Gems() - before, 40) << "the tally's first place";
    const auto room = LeaderboardManager::Instance()->GetRoomFromID(sprintId);
    ASSERT_TRUE(room);
    const auto state = LeaderboardManager::GetMyPlayerState(*room);
    ASSERT_TRUE(state);
    EXPECT_FALSE(state->ClaimedRewards) << "the sprint is not claimed for nothing";
}

namespace {

/// Plays the daily tally to its end and lets the room finish, as both runs of the restart test see it.
std::shared_ptr<LeaderboardEventConfiguration> TallyPastItsEnd(bool play)
{
    if (play)
        return PlayedPastItsEnd(LeaderBoardTypes::AdditiveScore, 80);
    const auto tally = Live(LeaderBoardTypes::AdditiveScore);
    PastItsEnd(tally);
    return tally;
}

QString ClaimedFile()
{
    return qEnvironmentVariable(PhaseProfile) + "/claimed-gems.txt";
}

} // namespace

TEST(EventScreensGame, AClaimedPrizeIsNotPaidAgainAfterARestart)
{
    const QString profile = TemporaryFolder();
    ASSERT_EQ(RunPhase("EventClaimPhase.Claim", profile), 0);
    ASSERT_EQ(RunPhase("EventClaimPhase.Restart", profile), 0);
}

TEST(EventClaimPhase, Claim)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of the restart test";
    StartHome(qEnvironmentVariable(PhaseProfile));
    Driver driver;
    TallyPastItsEnd(true);
    ASSERT_TRUE(driver.Tap("EventsTab"));
    ASSERT_TRUE(
        RunUntil([] { return PopupManager::Instance()->CurrentPopupType() == PopupTypes::LeaderboardComplete; }, 10));
    const qint64 before = Gems();
    driver.Back(); // the claim; the game stops before the chest is closed
    RunSeconds(3);
    ASSERT_EQ(Gems() - before, 40);
    QFile file(ClaimedFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::number(Gems()));
}

TEST(EventClaimPhase, Restart)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of the restart test";
    QFile file(ClaimedFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const qint64 claimed = file.readAll().toLongLong();
    StartHome(qEnvironmentVariable(PhaseProfile));
    Driver driver;
    TallyPastItsEnd(false);
    EXPECT_TRUE(LeaderboardIdsToClaim().isEmpty()) << "the claim reached the room";
    ASSERT_TRUE(driver.Tap("EventsTab"));
    RunSeconds(3);
    EXPECT_FALSE(PopupManager::Instance()->HasPopupTypeActive(PopupTypes::LeaderboardComplete));
    EXPECT_EQ(EventController::Instance()->RewardedLeaderboardRooms().size(), 1);
    // A new day may bring its own small gift; the place's 40 gems do not come again.
    EXPECT_GE(Gems(), claimed);
    EXPECT_LT(Gems() - claimed, 40);
}

TEST(EventScreensGame, AChestWithMoreRewardsThanPlacesGrantsThemAllAndShowsThoseThatFit)
{
    StartHome(TemporaryFolder());
    const qint64 before = Gems();
    auto* chest = Templates::Create<LeaderboardChestPopUp>("LeaderboardChest", Stage::At(Layer::Popups));
    QList<Global::EventReward> rewards;
    for (int at = 0; at < 8; ++at)
        rewards.append(Global::EventReward(Global::EventCurrencies::Gem, 1));
    chest->Initialize(rewards, Live(LeaderBoardTypes::BestScore), "test");
    RunSeconds(2);
    EXPECT_EQ(chest->ShownRewards(), 6) << "the chest has six places";
    EXPECT_EQ(Gems() - before, 8) << "every reward is granted";
    chest->ClaimRewards();
    chest->ClaimRewards();
    RunSeconds(1);
    EXPECT_EQ(Gems() - before, 8);
}

TEST(EventScreensGame, TheEventsTabScrollsByADragFromACardAndTheLastCardOpensByATap)
{
    StartHome(TemporaryFolder());
    Driver driver;
    ASSERT_TRUE(driver.Tap("EventsTab"));
    RunSeconds(1.5);
    auto* tab = FindBelow<EventPageEventView>(Stage::Root());
    ASSERT_TRUE(tab);
    QQuickItem* list = nullptr;
    for (QQuickItem* item : FindAllBelow<QQuickItem>(tab))
        if (item->inherits("QQuickFlickable"))
            list = item;
    ASSERT_TRUE(list);
    EventCard* last = nullptr;
    for (const auto& card : tab->SpawnedEvents())
        if (card && (!last || card->y() > last->y()))
            last = card;
    ASSERT_TRUE(last);
    const auto top = [&] { return last->mapToItem(list, QPointF()).y(); };
    ASSERT_GT(top(), list->height()) << "enough live events to reach below the fold";
    EXPECT_GE(list->property("contentHeight").toDouble(), top() + last->height()) << "the list is as tall as its cards";

    // Drags that start on a card: the list follows the finger, and the card takes no tap from them.
    MatchController::SetEvent(nullptr);
    for (int drag = 0; drag < 4 && top() + last->height() > list->height(); ++drag) {
        const double before = list->property("contentY").toDouble();
        driver.Drag({375, 900}, {375, 500});
        RunSeconds(1);
        EXPECT_GT(list->property("contentY").toDouble(), before) << "drag " << drag;
        EXPECT_TRUE(SlidesScript::getInstance()->isEmpty()) << "a drag is not a tap";
    }
    ASSERT_LE(top() + last->height(), list->height() + 1) << "the last card came into view";

    // A tap on the card that was below the fold opens its event.
    const QPointF centre = last->mapToItem(Stage::Root(), QPointF(last->width() / 2, last->height() / 2));
    ASSERT_TRUE(driver.TapAt(centre));
    ASSERT_TRUE(RunUntil([] { return SlidesScript::getInstance()->CurrentScreen() != nullptr; }, 10));
    EXPECT_EQ(MatchController::GetCurrentEvent(), last->GetEventConfig());
}

namespace {

/// A player at home whose server serves only the Ladder, from `start` to `end`, and the home button bound to it,
/// with the padlocks open as a player of this level finds them.
HomePageEventButton* HomeWithOnlyTheLadder(std::shared_ptr<ShowdownEventConfiguration>& ladder, TimeSpan fromNow,
                                           TimeSpan length)
{
    StartHome(TemporaryFolder());
    for (const EventConfig& config : EventController::Instance()->AllEvents())
        if (auto showdown = std::dynamic_pointer_cast<ShowdownEventConfiguration>(config);
            showdown && showdown->TimeLimitType == TimeLimitTypes::None)
            ladder = std::make_shared<ShowdownEventConfiguration>(*showdown);
    Require(ladder != nullptr, "No ladder is served");
    const DateTime start = ServerTimeUtil::GetServerTime() + fromNow;
    ladder->StartTime = SerializableDateTime(start);
    ladder->EndTime = SerializableDateTime(start + length);
    ladder->RepeatIntervalDays = 0;
    MorvaleEvent kept;
    kept.SetEventConfig(ladder);
    MorvaleEventBuilder served;
    served.SetEventData({kept});
    EventController::Instance()->UseLocalEventData(served);
    EventController::Instance()->RefreshEvents();
    RunSeconds(2);
    for (auto* lock : FindAllBelow<Economy::LevelLockItem>(Stage::Root()))
        lock->CheckUnlock(UserStateUtil::Data()->CurrentLevel, false, 0);
    RunSeconds(1);
    auto* button = FindBelow<HomePageEventButton>(Stage::Root());
    Require(button && button->isVisible() && button->GetEventConfig(), "The home button shows no event");
    return button;
}

} // namespace

TEST(EventScreensGame, TheHomeButtonOfAnEventStillToComeSaysThatItStartsAndWearsItsKind)
{
    // The only event served begins in a little under 21 hours.
    std::shared_ptr<ShowdownEventConfiguration> upcoming;
    auto* button = HomeWithOnlyTheLadder(upcoming, TimeSpan::FromMinutes(20 * 60 + 57) + TimeSpan::FromSeconds(30),
                                         TimeSpan::FromDays(2));
    Driver driver;
    ASSERT_TRUE(EventController::Instance()->ActiveEvents().isEmpty());
    ASSERT_EQ(EventController::Instance()->InactiveEvents().size(), 1);
    EXPECT_EQ(button->GetEventConfig()->EventID(), upcoming->EventID());
    Shot(driver, "home-upcoming-event");
    EventButton* look = button->ButtonTheme()->Shown();
    ASSERT_TRUE(look);
    EXPECT_TRUE(look->property("upcoming").toBool());
    // The time counts down to the start, and says so: not the stopwatch of an event's time left.
    const QByteArray shown = driver.Look();
    EXPECT_TRUE(shown.contains("\"" + Translate("event_starts_in").toUtf8() + "\"")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("\"20h 57m\"")) << shown.toStdString();
    bool prefixShown = false;
    for (const QQuickItem* item : FindAllBelow<QQuickItem>(look)) {
        if (item->objectName() == "eventButtonPrefix")
            prefixShown = item->isVisible();
        if (item->property("name").toString() == u"⏱️")
            EXPECT_FALSE(item->isVisible()) << "no stopwatch on an event that has not begun";
    }
    EXPECT_TRUE(prefixShown);
    // It wears the picture of its kind, as the events tab shows it.
    EXPECT_EQ(look->property("picture").toString(), QString::fromUtf8("⚔️"));
}

TEST(EventScreensGame, TheHomeButtonOfARunningLadderWearsItsKindAndCountsDownToItsEnd)
{
    // The Ladder is the only event served, and it runs for 2 h 30 min more.
    std::shared_ptr<ShowdownEventConfiguration> running;
    auto* button = HomeWithOnlyTheLadder(running, TimeSpan::FromHours(-1),
                                         TimeSpan::FromMinutes(3 * 60 + 30) + TimeSpan::FromSeconds(30));
    Driver driver;
    ASSERT_EQ(EventController::Instance()->ActiveEvents().size(), 1);
    Shot(driver, "home-running-ladder");
    // The tile is not an empty hole: it wears the Ladder's picture and name and counts down to the end.
    EventButton* look = button->ButtonTheme()->Shown();
    ASSERT_TRUE(look) << "no look is shown for a running ladder";
    EXPECT_FALSE(look->property("upcoming").toBool());
    EXPECT_EQ(look->property("picture").toString(), QString::fromUtf8("⚔️"));
    const QByteArray shown = driver.Look();
    EXPECT_TRUE(shown.contains("\"2h 30m\"")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("\"" + Translate(running->EventName).toUtf8() + "\"")) << shown.toStdString();
    ASSERT_TRUE(driver.Tap("eventButtonPress"));
    EXPECT_TRUE(RunUntil([] { return SlidesScript::getInstance()->CurrentSlideType() == SlideType::Showdown; }, 10));
}
