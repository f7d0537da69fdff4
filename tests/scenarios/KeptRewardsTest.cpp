#include "drive/Road.h"
#include "economy/cardstacks/ShopCardStackController.h"
#include "economy/money/MoneyManager.h"
#include "economy/recurring/DailyRewardController.h"
#include "economy/recurring/DailyRewardPopup.h"
#include "economy/recurring/PvPChestController.h"
#include "economy/recurring/ReturnGiftController.h"
#include "economy/reveals/RevealGrant.h"
#include "economy/rewards/LootBox.h"
#include "economy/rewards/ProgressionRewardUnlockable.h"
#include "economy/rewards/RewardManager.h"
#include "economy/rewards/RewardUtil.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/scene/Stage.h"
#include "events/dailychallenge/DailyChallengeController.h"
#include "events/runtime/EventController.h"
#include "game/modes/records/LeaderboardEventConfiguration.h"
#include "game/modes/records/SoloEventConfiguration.h"
#include "match/intro/MatchOverlayCanvasScript.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "playerstate/stats/StatsManager.h"
#include "scenarios/AtHome.h"
#include "shell/slides/SlidesScript.h"
#include "support/Taps.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QQuickWindow>

// What a player has earned or paid is kept whatever moment the game is stopped at, by a kill or by its window: the
// next launch pays what was earned, once, and plays what was paid for without taking the fee again. Each launch is a
// process of its own on one profile; the moment and the way of stopping are handed to the first in files of the
// profile.

namespace {

QString PhaseFolder()
{
    return qEnvironmentVariable(PhaseProfile);
}

void Note(const QString& name, const QByteArray& value)
{
    Require(Files::Write(PhaseFolder() + "/" + name, value), "Cannot write a note");
}

QByteArray Noted(const QString& name)
{
    return Files::Read(PhaseFolder() + "/" + name).value_or("");
}

/// Ends the run as the moment's note says: killed, or closed by the window's close button.
void Stop()
{
    if (Noted("how") == "kill")
        KillTheGame();
    QCloseEvent close;
    QCoreApplication::sendEvent(Stage::Window(), &close);
    RunFrames(2);
}

qint64 Tickets()
{
    return MoneyManager::Instance()->CoinWalletData()->GetAmount();
}

qint64 Gems()
{
    return MoneyManager::Instance()->DiamondWalletData()->GetAmount();
}

/// A moment of a stop: seconds after the screen opened, a negative one at its buttons, and how; for a table of
/// several kinds, which.
struct Moment {
    double seconds;
    const char* how;
    const char* what = "";
};

std::string NameOf(const testing::TestParamInfo<Moment>& info)
{
    const double at = info.param.seconds;
    const std::string when = at < 0 ? "AtTheButtons" : "After" + std::to_string(int(at * 10)) + "Tenths";
    return std::string(info.param.what) + info.param.how + when;
}

void RunStoppedThenAgain(const QString& stopped, const QString& again, const Moment& moment)
{
    const QString profile = TemporaryFolder();
    ASSERT_TRUE(Files::Write(profile + "/how", moment.how));
    ASSERT_TRUE(Files::Write(profile + "/seconds", QByteArray::number(moment.seconds)));
    ASSERT_TRUE(Files::Write(profile + "/what", moment.what));
    ASSERT_EQ(RunPhase(stopped, profile), 0);
    ASSERT_EQ(RunPhase(again, profile), 0);
}

} // namespace

class MatchEarnings : public testing::TestWithParam<Moment> {};

TEST_P(MatchEarnings, AreKeptWhenTheGameStopsOnTheResultScreen)
{
    RunStoppedThenAgain("KeptPhase.WinsAMatchAndStops", "KeptPhase.TheMatchWasPaid", GetParam());
}

// A won match, and a daily challenge on the day its streak earns a tile.
INSTANTIATE_TEST_SUITE_P(Moments, MatchEarnings,
                         testing::Values(Moment{0, "kill"}, Moment{1, "kill"}, Moment{2.5, "kill"}, Moment{-1, "kill"},
                                         Moment{0, "quit"}, Moment{1.5, "quit"}, Moment{-1, "quit"},
                                         Moment{0, "kill", "Daily"}, Moment{2, "kill", "Daily"},
                                         Moment{-1, "kill", "Daily"}, Moment{0, "quit", "Daily"},
                                         Moment{-1, "quit", "Daily"}),
                         NameOf);

namespace {

/// Starts today's daily challenge on the day of its streak that earns a tile, as its completion raises the streak;
/// notes the tile.
void StartTheDailyChallengeOnATilesDay()
{
    const auto data = UserStateUtil::Data();
    data->CurrentLevel = std::max(data->CurrentLevel, DailyChallengeController::Instance()->UnlockLevel());
    int streak = 1;
    int days = 0;
    std::optional<Global::EventReward> reward;
    std::shared_ptr<Economy::ProgressionRewardUnlockable> tile;
    for (; streak < 60; ++streak) {
        DailyChallengeController::Instance()->RewardCheck(streak, *data, days, reward, tile);
        if (days == 0 && tile)
            break;
    }
    Require(tile != nullptr, "the daily challenge's streak earns tiles");
    Note("tile", tile->UnlockableID().toUtf8());
    MatchController::Instance()->StartDailyChallenge(StartLocation::HomeScreen);
    Require(RunUntil(&Road::OurHandIsReady, 60), "the daily challenge deals its hand");
    UserStateUtil::Data()->DailyChallengeStreak = streak;
}

} // namespace

TEST(KeptPhase, WinsAMatchAndStops)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of MatchEarnings";
    ASSERT_TRUE(StartAtHome(PhaseFolder(), true, true));
    const auto data = UserStateUtil::Data();
    Note("exp", QByteArray::number(data->TotalExp));
    Note("games", QByteArray::number(data->TotalGamesPlayed));
    Driver driver;
    if (Noted("what") == "Daily") {
        StartTheDailyChallengeOnATilesDay();
    } else {
        ASSERT_TRUE(driver.Tap("play"));
        ASSERT_TRUE(RunUntil(&Road::OurHandIsReady, 60)) << driver.Look().toStdString();
    }
    // The last round: a word that wins the match outright.
    MatchMain::Controller::getInstance()->AutoWinEventMatch();
    ASSERT_TRUE(RunUntil(
        [] {
            return MatchOverlayCanvasScript::getInstance() && MatchOverlayCanvasScript::getInstance()->OutroActive();
        },
        20));
    const double seconds = Noted("seconds").toDouble();
    if (seconds < 0)
        ASSERT_TRUE(driver.Until("Home", 20)) << driver.Look().toStdString();
    else
        RunSeconds(seconds);
    Stop();
}

TEST(KeptPhase, TheMatchWasPaid)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of MatchEarnings";
    ASSERT_TRUE(StartAtHome(PhaseFolder(), true, true));
    Driver driver;
    // A match stopped before its result comes back and is left by its result screen.
    if (Scenes::ActiveName() == "MatchMain")
        ASSERT_TRUE(HomeFromTheResultScreen(driver));
    RunSeconds(8);
    DismissPopups();
    const auto data = UserStateUtil::Data();
    EXPECT_EQ(data->TotalGamesPlayed, Noted("games").toInt() + 1) << "the game is counted once";
    EXPECT_GT(data->TotalExp, Noted("exp").toInt()) << "the match's experience was lost";
    const auto pending = SaveDataManager::Instance()->LastMatchRewards();
    EXPECT_TRUE(!pending || pending->isEmpty()) << "the match's rewards still wait";
    if (const QString tile = Noted("tile"); !tile.isEmpty())
        EXPECT_TRUE(Economy::RewardUtil::UnlockableAcquired(tile, *data)) << "the streak's tile was lost";
}

class GiftEarnings : public testing::TestWithParam<Moment> {};

TEST_P(GiftEarnings, AreKeptWhenTheGameStopsBeforeTheGiftIsTapped)
{
    RunStoppedThenAgain("KeptPhase.OpensTheGiftAndStops", "KeptPhase.TheGiftWasPaid", GetParam());
}

// The day's gift, and the gift of a player back after two weeks away.
INSTANTIATE_TEST_SUITE_P(Moments, GiftEarnings,
                         testing::Values(Moment{0, "kill"}, Moment{1, "kill"}, Moment{-1, "kill"}, Moment{0, "quit"},
                                         Moment{-1, "quit"}, Moment{0, "kill", "Return"}, Moment{1, "kill", "Return"},
                                         Moment{0, "quit", "Return"}),
                         NameOf);

namespace {

/// The return gift's check at home, on a player back within its days, stopped as its popup shows.
void OpenTheReturnGiftAndStop()
{
    const auto data = UserStateUtil::Data();
    Note("gems", QByteArray::number(MoneyManager::Instance()->DiamondWalletData()->GetAmount()));
    data->ReturnGiftDate = ServerTimeUtil::GetServerTime().AddDays(-1);
    Economy::ReturnGiftController::Instance()->CheckGift();
    Require(RunUntil([] { return PopupManager::Instance()->CurrentPopupType() != PopupTypes::None; }, 10),
            "the return gift says so");
    RunSeconds(std::max(0.0, Noted("seconds").toDouble()));
    Stop();
}

} // namespace

TEST(KeptPhase, OpensTheGiftAndStops)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of GiftEarnings";
    ASSERT_TRUE(StartAtHome(PhaseFolder(), true, true));
    ASSERT_TRUE(RunUntil([] { return MoneyManager::Instance()->CoinWalletData()->IsSet(); }, 30));
    if (Noted("what") == "Return") {
        OpenTheReturnGiftAndStop();
        return;
    }
    Note("tickets", QByteArray::number(Tickets()));
    // The next day's gift, as the home screen checks for it.
    const DateTime now = ServerTimeUtil::GetServerTime();
    Clock::Shift(now.AddDays(1).Date().AddHours(10) - now);
    Economy::DailyRewardController::Instance()->AllowAndCheckDailyGiftPopup();
    ASSERT_TRUE(RunUntil([] { return PopupManager::Instance()->CurrentPopupType() == PopupTypes::DailyReward; }, 10));
    const auto* popup = qobject_cast<Economy::DailyRewardPopup*>(PopupManager::Instance()->CurrentPopup().popup.data());
    ASSERT_TRUE(popup && !popup->StoredRewards().isEmpty());
    qint64 gift = 0;
    for (const Global::EventReward& reward : popup->StoredRewards())
        if (reward.Currency == Global::EventCurrencies::Ticket)
            gift += reward.Amount;
    ASSERT_GT(gift, 0);
    Note("gift", QByteArray::number(gift));
    const double seconds = Noted("seconds").toDouble();
    Driver driver;
    if (seconds < 0)
        ASSERT_TRUE(driver.Until("claimDailyReward", 5));
    else
        RunSeconds(seconds);
    Stop();
}

TEST(KeptPhase, TheGiftWasPaid)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of GiftEarnings";
    ASSERT_TRUE(StartAtHome(PhaseFolder(), true, true));
    ASSERT_TRUE(RunUntil([] { return MoneyManager::Instance()->CoinWalletData()->IsSet(); }, 30));
    RunSeconds(3);
    if (Noted("what") == "Return")
        EXPECT_EQ(MoneyManager::Instance()->DiamondWalletData()->GetAmount(),
                  Noted("gems").toLongLong() + Economy::ReturnGiftController::GiftGems)
            << "the return gift was lost, or paid twice";
    else
        EXPECT_EQ(Tickets(), Noted("tickets").toLongLong() + Noted("gift").toLongLong())
            << "the gift was lost, or paid twice";
}

namespace {

/// Counts in the profile, across launches, each box or pack that a reveal pays, and pays it as the game does.
void CountBoxGrants()
{
    Economy::RevealGrant::SetGrant([](const QList<Global::EventReward>& rewards, const QString& from,
                                      const QString& linkID, const std::shared_ptr<MvPrivateUserStateData>& data) {
        Files::AppendLine(PhaseFolder() + "/boxes", from.toUtf8());
        RewardManager::Instance()->AwardVariousDirect(rewards, from, linkID, data, false);
    });
}

/// Grants of the box noted, not of the boxes among its prizes.
int BoxGrants()
{
    const QByteArray box = Noted("box");
    int grants = 0;
    for (const QByteArray& from : Noted("boxes").split('\n'))
        grants += !from.isEmpty() && from == box;
    return grants;
}

/// Notes the box that the reveal of a box reward pays from.
void NoteTheBox(const Global::EventReward& reward)
{
    const auto box = Economy::RewardUtil::GetLootboxAndSetFromEventReward(reward);
    Require(box && box->LootBox, "the box is in the catalogue");
    Note("box", box->LootBox->LootboxID().toUtf8());
}

bool IsABox(PopupTypes type)
{
    return type == PopupTypes::CurrencyChestPopup || type == PopupTypes::CardPackPopup;
}

bool ABoxShows()
{
    return IsABox(PopupManager::Instance()->CurrentPopupType());
}

} // namespace

class BoxEarnings : public testing::TestWithParam<Moment> {};

TEST_P(BoxEarnings, ArePaidOnceWhenTheGameStopsWhileTheirRevealShows)
{
    RunStoppedThenAgain("KeptPhase.EarnsABoxAndStops", "KeptPhase.TheBoxWasPaid", GetParam());
}

// A chest among a match's rewards and a pack among them, stopped as the reveal shows, before it opens by itself and
// once it has opened; a pack that an achievement's claim pays after the row's animation; the cards of a stack bought
// in the shop, which come once the spend is answered; new stacks bought with gems; and the chest of match points
// that home pays as it opens, which shows once.
INSTANTIATE_TEST_SUITE_P(
    Moments, BoxEarnings,
    testing::Values(Moment{0, "kill", "Chest"}, Moment{1, "kill", "Chest"}, Moment{3, "kill", "Chest"},
                    Moment{0, "quit", "Chest"}, Moment{0, "kill", "Pack"}, Moment{1.5, "kill", "Pack"},
                    Moment{0, "quit", "Pack"}, Moment{0, "kill", "Achievement"}, Moment{0, "quit", "Achievement"},
                    Moment{0, "kill", "CardStack"}, Moment{0.1, "kill", "CardStack"}, Moment{0, "quit", "CardStack"},
                    Moment{0, "kill", "Refresh"}, Moment{0, "quit", "Refresh"}, Moment{0, "kill", "PointsChest"}),
    NameOf);

namespace {

/// Buys a card stack of the shop, as its button does, and notes it; the cards come, once the spend is
/// answered, without a reveal, and a stopped game reveals them in a pack.
void BuyACardStack(Driver& driver)
{
    const qint64 dust = MoneyManager::Instance()->DustWalletData()->GetAmount();
    RewardManager::Instance()->AwardVariousDirect({Global::EventReward(Global::EventCurrencies::Gem, 500),
                                                   Global::EventReward(Global::EventCurrencies::CraftingDust, 5000)},
                                                  "Test", "", UserStateUtil::Data(), true);
    Require(RunUntil([&] { return MoneyManager::Instance()->DustWalletData()->GetAmount() >= dust + 5000; }, 10),
            "the dust comes");
    Require(driver.Tap("ShopTab"), "the shop opens");
    Economy::ShopItemCardStack* stack = nullptr;
    Require(RunUntil(
                [&] {
                    const auto* shop = FindBelow<Economy::ShopCardStackController>(Stage::Root());
                    if (shop)
                        for (const auto& offer : shop->CardStacks())
                            if (offer && !offer->StackData().Purchased)
                                stack = offer.data();
                    return stack != nullptr;
                },
                10),
            "the shop offers a card stack");
    RunSeconds(1);
    Note("stack", stack->StackData().CardID.toUtf8());
    Note("box", Economy::RewardUtil::GetLootboxAndSetFromEventReward(
                    Global::EventReward(Global::EventCurrencies::CardPackCommon, 1))
                    ->LootBox->LootboxID()
                    .toUtf8());
    QQuickItem* buy = FindNamed(stack, "buy_card_stack");
    Require(buy != nullptr, "the stack has its button");
    ScrollTo(driver, buy);
    TapItem(driver, buy);
}

/// Buys new card stacks in the shop with gems, as its button does, and notes how many times they were bought.
void RefreshTheCardStacks(Driver& driver)
{
    const qint64 gems = Gems();
    RewardManager::Instance()->AwardVariousDirect({Global::EventReward(Global::EventCurrencies::Gem, 500)}, "Test", "",
                                                  UserStateUtil::Data(), true);
    Require(RunUntil([&] { return Gems() >= gems + 500; }, 10), "the gems come");
    Require(driver.Tap("ShopTab"), "the shop opens");
    QQuickItem* refresh = nullptr;
    Require(RunUntil([&] { return (refresh = FindNamed(Stage::Root(), "refresh_card_stacks")) != nullptr; }, 10),
            "the shop offers new stacks");
    RunSeconds(1);
    Note("refreshes", QByteArray::number(UserStateUtil::Data()->CardStacksManualRefreshAmount));
    ScrollTo(driver, refresh);
    TapItem(driver, refresh);
}

/// Whether the stack noted is marked bought, as the spend's answer marks it with its cards.
bool TheStackWasBought()
{
    for (const CardStackData& stack : UserStateUtil::Data()->CardStacks)
        if (stack.CardID == Noted("stack"))
            return stack.Purchased;
    return false;
}

/// Claims on the rewards tab an achievement whose level pays a pack, which the tab asks for after the row's
/// animation; stopped during it, or the pack's reveal once it shows.
void ClaimAnAchievementsPack(Driver& driver)
{
    StatsManager* stats = StatsManager::Instance();
    Require(RunUntil([&] { return stats->CurrentTrackedStats() != nullptr; }), "the achievements come");
    const auto data = UserStateUtil::Data();
    QString achievement;
    for (const auto& [name, info] : stats->CurrentTrackedStats()->Infos())
        if (achievement.isEmpty() && info.Type == TrackedStatType::Achievement && info.Usable &&
            data->TrackedStats.contains(name) && StatsManager::IsTrackedStatValidBasedOnClassic(name) &&
            data->GetTrackedStatData(name, "lastLevelUpgrade") < info.MaxLevel())
            achievement = name;
    Require(!achievement.isEmpty(), "an achievement can be claimed");
    auto& info = const_cast<TrackedStatInfo&>(*stats->CurrentTrackedStats()->GetTrackedStatInfo(achievement));
    const int level = int(data->GetTrackedStatData(achievement, "currentLevel"));
    info.Levels[level].Reward = Global::EventReward(Global::EventCurrencies::CardPackCommon, 1);
    NoteTheBox(info.Levels[level].Reward);
    data->SetTrackedStatData(achievement, "currentValue", info.Levels.at(level).Threshold);
    stats->TrackedStatUpdated.Raise();
    Require(driver.Tap("Rewards") && driver.Until("claim_" + achievement, 5), "the rewards tab offers the claim");
    RunSeconds(1);
    Require(driver.Tap("claim_" + achievement), "the claim is tapped");
    RunSeconds(0.3);
}

} // namespace

TEST(KeptPhase, EarnsABoxAndStops)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of BoxEarnings";
    ASSERT_TRUE(StartAtHome(PhaseFolder(), true, true));
    CountBoxGrants();
    const QByteArray what = Noted("what");
    if (what == "PointsChest") {
        // The match points reach the chest's threshold; home pays it out when it next opens.
        auto* chests = Economy::PvPChestController::Instance();
        ASSERT_TRUE(chests->CurrentChest());
        const auto data = UserStateUtil::Data();
        data->PvPChestValue = chests->CurrentChest()->Threshold;
        UserStateUtil::WriteDataToDisk(data);
        RunFrames(2);
    } else if (what == "Achievement") {
        Driver driver;
        ClaimAnAchievementsPack(driver);
    } else if (what == "CardStack" || what == "Refresh") {
        Driver driver;
        if (what == "CardStack")
            BuyACardStack(driver);
        else
            RefreshTheCardStacks(driver);
        RunSeconds(Noted("seconds").toDouble());
    } else {
        // The result screen stored the match's rewards; home pays them.
        const auto box =
            what == "Pack" ? Global::EventCurrencies::CardPackCommon : Global::EventCurrencies::CurrencyChestGold;
        NoteTheBox(Global::EventReward(box, 1));
        SaveDataManager::Instance()->SaveLastMatchRewards(QList<Global::EventReward>{
            Global::EventReward(box, 1), Global::EventReward(Global::EventCurrencies::Ticket, 5)});
        RewardManager::Instance()->AwardMatchRewards(0.5, true);
        ASSERT_TRUE(RunUntil(ABoxShows, 10));
        RunSeconds(Noted("seconds").toDouble());
    }
    Note("paidBefore", QByteArray::number(BoxGrants()));
    Stop();
}

TEST(KeptPhase, TheBoxWasPaid)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of BoxEarnings";
    CountBoxGrants();
    if (Noted("what") == "PointsChest") {
        // Home pays the chest as it opens, once, whatever else it offers again.
        AcceptTermsWhenShown();
        PastTheTutorialGames(true, true);
        Game::Start(Options{.profile = PhaseFolder()}, {750, 1334});
        ASSERT_TRUE(RunUntil([] { return Default::Controller::getInstance() != nullptr; }, 60));
        RunSeconds(1);
        PopupManager* popups = PopupManager::Instance();
        int chests = IsABox(popups->CurrentPopupType());
        for (const PopupManager::Entry& queued : popups->Queue())
            chests += IsABox(queued.type);
        EXPECT_EQ(chests, 1) << "the chest shows once";
        return;
    }
    ASSERT_TRUE(StartAtHome(PhaseFolder(), true, true));
    RunSeconds(3);
    DismissPopups();
    RunSeconds(1);
    if (Noted("what") == "Refresh") {
        EXPECT_EQ(UserStateUtil::Data()->CardStacksManualRefreshAmount, Noted("refreshes").toInt() + 1)
            << "the new stacks were lost, or bought twice";
        return;
    }
    const int bought = Noted("what") == "CardStack" && TheStackWasBought();
    EXPECT_EQ(BoxGrants() + bought, 1) << "the box was lost, or paid twice (" << Noted("paidBefore").toStdString()
                                       << " before the stop)";
    const auto pending = SaveDataManager::Instance()->LastMatchRewards();
    if (pending)
        for (const Global::EventReward& reward : *pending)
            EXPECT_FALSE(Economy::RewardUtil::IsRewardLootboxType(reward)) << "the box still waits among the rewards";
}

namespace {

/// The live event of a kind that `fits`, of the built-in ones.
template <class Kind>
std::shared_ptr<Kind> LiveEvent(const std::function<bool(const Kind&)>& fits, const char* missing)
{
    std::shared_ptr<Kind> live;
    for (const EventConfig& config : EventController::Instance()->AllEvents())
        if (auto event = std::dynamic_pointer_cast<Kind>(config); event && event->IsActive() && fits(*event))
            live = event;
    Require(live != nullptr, missing);
    return live;
}

/// Opens the live solo event's screen, as its card at home does.
void OpenTheSoloEvent()
{
    const auto live = LiveEvent<SoloEventConfiguration>([](const auto&) { return true; },
                                                        "the built-in events have a live solo event");
    MatchController::SetEvent(live);
    SlidesScript::getInstance()->ShowSolo("Test", false);
    RunSeconds(3);
}

/// Opens the screen of the live best-score leaderboard event, whose entry costs tickets, as its card does.
void OpenTheLeaderboardEvent()
{
    const auto live = LiveEvent<LeaderboardEventConfiguration>(
        [](const auto& board) { return board.LeaderboardType == LeaderBoardTypes::BestScore; },
        "the built-in events have a live best-score leaderboard");
    const auto data = UserStateUtil::Data();
    // At the event's level, its rewards paid.
    data->CurrentLevel = std::max(data->CurrentLevel, 10);
    data->LastLevelCashedOut = std::max(data->LastLevelCashedOut, data->CurrentLevel);
    // Its free entries are played.
    if (live->AllowFreeEntry)
        data->EventCompletionAmounts.insert(
            live->EventID(), std::max(data->EventCompletionAmounts.value(live->EventID()), live->AmountOfFreeEntries));
    MatchController::SetEvent(live);
    SlidesScript::getInstance()->ShowHighscore("Test", false, live, live->EventID());
    RunSeconds(3);
    DismissPopups();
}

bool InAMatch()
{
    return Scenes::ActiveName() == "MatchIntro" || Scenes::ActiveName() == "MatchMain";
}

/// Presses the event's play button on its screen, open already.
bool PressPlay(Driver& driver, const QByteArray& what)
{
    return driver.Tap(what == "Leaderboard" ? "eventPlay" : "soloStart");
}

void Open(const QByteArray& what)
{
    if (what == "Leaderboard")
        OpenTheLeaderboardEvent();
    else
        OpenTheSoloEvent();
}

} // namespace

class PaidEntries : public testing::TestWithParam<Moment> {};

TEST_P(PaidEntries, AreTakenOnceForOneMatchWhenTheGameIsKilledBeforeItsFirstRound)
{
    RunStoppedThenAgain("KeptPhase.PaysAnEntryAndStops", "KeptPhase.TheEntryIsPlayedOnce", GetParam());
}

// The solo event's entry, the leaderboard's entry, and the solo event's second try from the result of a missed
// round: stopped in the frame after the fee, in the match's intro, and in the match before its first round; and the
// solo event's entry of a game next launched after that event has ended, which gives the fee back.
INSTANTIATE_TEST_SUITE_P(Moments, PaidEntries,
                         testing::Values(Moment{0, "kill"}, Moment{1, "kill"}, Moment{4, "kill"}, Moment{1, "quit"},
                                         Moment{0, "kill", "Leaderboard"}, Moment{1, "kill", "Leaderboard"},
                                         Moment{4, "kill", "Leaderboard"}, Moment{1, "quit", "Leaderboard"},
                                         Moment{0, "kill", "SoloRetry"}, Moment{1, "kill", "SoloRetry"},
                                         Moment{4, "kill", "SoloRetry"}, Moment{1, "quit", "SoloRetry"},
                                         Moment{1, "kill", "SoloEnded"}),
                         NameOf);

TEST(KeptPhase, PaysAnEntryAndStops)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of PaidEntries";
    ASSERT_TRUE(StartAtHome(PhaseFolder(), true, true));
    ASSERT_TRUE(RunUntil([] { return MoneyManager::Instance()->CoinWalletData()->IsSet(); }, 30));
    const QByteArray what = Noted("what");
    Open(what);
    Driver driver;
    if (what == "SoloRetry") {
        // A solo round played and missed by a player with the gems of a second try: its result offers one.
        const qint64 gems = Gems();
        RewardManager::Instance()->AwardVariousDirect({Global::EventReward(Global::EventCurrencies::Gem, 20)}, "Test",
                                                      "", UserStateUtil::Data(), true);
        ASSERT_TRUE(RunUntil([&] { return Gems() >= gems + 20; }, 10));
        RunSeconds(1);
        ASSERT_TRUE(driver.Tap("soloStart"));
        ASSERT_TRUE(RunUntil(&Road::OurHandIsReady, 60)) << driver.Look().toStdString();
        MatchMain::Controller::getInstance()->GameOver();
        ASSERT_TRUE(driver.Until("outro_retry", 30)) << driver.Look().toStdString();
        RunSeconds(1);
    }
    const qint64 tickets = Tickets();
    const qint64 gems = Gems();
    Note("tickets", QByteArray::number(tickets));
    Note("gems", QByteArray::number(gems));
    ASSERT_TRUE(what == "SoloRetry" ? driver.Tap("outro_retry") : PressPlay(driver, what));
    RunFrames(2);
    ASSERT_GT(tickets - Tickets() + gems - Gems(), 0) << "the entry costs tickets or gems";
    Note("ticketFee", QByteArray::number(tickets - Tickets()));
    Note("gemFee", QByteArray::number(gems - Gems()));
    if (what == "SoloEnded") {
        // No day's gift comes when the game is next launched, a week on.
        const auto data = UserStateUtil::Data();
        data->DailyRewardNextClaimDate =
            std::make_shared<SerializableDateTime>(ServerTimeUtil::GetServerTime().AddDays(30));
        UserStateUtil::WriteDataToDisk(data);
    }
    RunSeconds(Noted("seconds").toDouble());
    ASSERT_TRUE(InAMatch());
    Stop();
}

TEST(KeptPhase, TheEntryIsPlayedOnce)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of PaidEntries";
    const QByteArray what = Noted("what");
    if (what == "SoloEnded") {
        // A week on, the event of the match paid for is over: its fee comes back, once.
        Clock::Shift(TimeSpan::FromDays(8));
        ASSERT_TRUE(StartAtHome(PhaseFolder(), true, true));
        ASSERT_TRUE(RunUntil([] { return MoneyManager::Instance()->CoinWalletData()->IsSet(); }, 30));
        RunSeconds(3);
        EXPECT_EQ(Tickets(), Noted("tickets").toLongLong()) << "the fee was not given back, or twice";
        EXPECT_EQ(Gems(), Noted("gems").toLongLong()) << "the fee was not given back, or twice";
        return;
    }
    ASSERT_TRUE(StartAtHome(PhaseFolder(), true, true));
    ASSERT_TRUE(RunUntil([] { return MoneyManager::Instance()->CoinWalletData()->IsSet(); }, 30));
    Driver driver;
    if (!InAMatch()) {
        Open(what);
        ASSERT_TRUE(PressPlay(driver, what));
        ASSERT_TRUE(RunUntil(InAMatch, 10));
    }
    RunSeconds(1);
    EXPECT_EQ(Tickets(), Noted("tickets").toLongLong() - Noted("ticketFee").toLongLong())
        << "one fee for the one match";
    EXPECT_EQ(Gems(), Noted("gems").toLongLong() - Noted("gemFee").toLongLong()) << "one fee for the one match";
}
