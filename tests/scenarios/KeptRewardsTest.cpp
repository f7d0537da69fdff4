#include "drive/Road.h"
#include "economy/money/MoneyManager.h"
#include "economy/recurring/DailyRewardController.h"
#include "economy/recurring/DailyRewardPopup.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/scene/Stage.h"
#include "events/runtime/EventController.h"
#include "game/modes/records/SoloEventConfiguration.h"
#include "match/intro/MatchOverlayCanvasScript.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "scenarios/AtHome.h"
#include "shell/slides/SlidesScript.h"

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

/// A moment of a stop: seconds after the screen opened, a negative one at its buttons, and how.
struct Moment {
    double seconds;
    const char* how;
};

std::string NameOf(const testing::TestParamInfo<Moment>& info)
{
    const double at = info.param.seconds;
    const std::string when = at < 0 ? "AtTheButtons" : "After" + std::to_string(int(at * 10)) + "Tenths";
    return std::string(info.param.how) + when;
}

void RunStoppedThenAgain(const QString& stopped, const QString& again, const Moment& moment)
{
    const QString profile = TemporaryFolder();
    ASSERT_TRUE(Files::Write(profile + "/how", moment.how));
    ASSERT_TRUE(Files::Write(profile + "/seconds", QByteArray::number(moment.seconds)));
    ASSERT_EQ(RunPhase(stopped, profile), 0);
    ASSERT_EQ(RunPhase(again, profile), 0);
}

} // namespace

class MatchEarnings : public testing::TestWithParam<Moment> {};

TEST_P(MatchEarnings, AreKeptWhenTheGameStopsOnTheResultScreen)
{
    RunStoppedThenAgain("KeptPhase.WinsAMatchAndStops", "KeptPhase.TheMatchWasPaid", GetParam());
}

INSTANTIATE_TEST_SUITE_P(Moments, MatchEarnings,
                         testing::Values(Moment{0, "kill"}, Moment{1, "kill"}, Moment{2.5, "kill"}, Moment{-1, "kill"},
                                         Moment{0, "quit"}, Moment{1.5, "quit"}, Moment{-1, "quit"}),
                         NameOf);

TEST(KeptPhase, WinsAMatchAndStops)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of MatchEarnings";
    ASSERT_TRUE(StartAtHome(PhaseFolder(), true, true));
    const auto data = UserStateUtil::Data();
    Note("exp", QByteArray::number(data->TotalExp));
    Note("games", QByteArray::number(data->TotalGamesPlayed));
    Driver driver;
    ASSERT_TRUE(driver.Tap("play"));
    ASSERT_TRUE(RunUntil(&Road::OurHandIsReady, 60)) << driver.Look().toStdString();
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
}

class GiftEarnings : public testing::TestWithParam<Moment> {};

TEST_P(GiftEarnings, AreKeptWhenTheGameStopsBeforeTheGiftIsTapped)
{
    RunStoppedThenAgain("KeptPhase.OpensTheGiftAndStops", "KeptPhase.TheGiftWasPaid", GetParam());
}

INSTANTIATE_TEST_SUITE_P(Moments, GiftEarnings,
                         testing::Values(Moment{0, "kill"}, Moment{1, "kill"}, Moment{-1, "kill"}, Moment{0, "quit"},
                                         Moment{-1, "quit"}),
                         NameOf);

TEST(KeptPhase, OpensTheGiftAndStops)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of GiftEarnings";
    ASSERT_TRUE(StartAtHome(PhaseFolder(), true, true));
    ASSERT_TRUE(RunUntil([] { return MoneyManager::Instance()->CoinWalletData()->IsSet(); }, 30));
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
    EXPECT_EQ(Tickets(), Noted("tickets").toLongLong() + Noted("gift").toLongLong())
        << "the gift was lost, or paid twice";
}

namespace {

/// Opens the live solo event's screen, as its card at home does.
void OpenTheSoloEvent()
{
    std::shared_ptr<SoloEventConfiguration> live;
    for (const EventConfig& config : EventController::Instance()->AllEvents())
        if (auto solo = std::dynamic_pointer_cast<SoloEventConfiguration>(config); solo && solo->IsActive())
            live = solo;
    Require(live != nullptr, "the built-in events have a live solo event");
    MatchController::SetEvent(live);
    SlidesScript::getInstance()->ShowSolo("Test", false);
    RunSeconds(3);
}

bool InAMatch()
{
    return Scenes::ActiveName() == "MatchIntro" || Scenes::ActiveName() == "MatchMain";
}

} // namespace

class PaidEntries : public testing::TestWithParam<Moment> {};

TEST_P(PaidEntries, AreTakenOnceForOneMatchWhenTheGameIsKilledBeforeItsFirstRound)
{
    RunStoppedThenAgain("KeptPhase.PaysTheSoloEntryAndStops", "KeptPhase.TheEntryIsPlayedOnce", GetParam());
}

INSTANTIATE_TEST_SUITE_P(Moments, PaidEntries,
                         testing::Values(Moment{0, "kill"}, Moment{1, "kill"}, Moment{4, "kill"}, Moment{1, "quit"}),
                         NameOf);

TEST(KeptPhase, PaysTheSoloEntryAndStops)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of PaidEntries";
    ASSERT_TRUE(StartAtHome(PhaseFolder(), true, true));
    ASSERT_TRUE(RunUntil([] { return MoneyManager::Instance()->CoinWalletData()->IsSet(); }, 30));
    OpenTheSoloEvent();
    const qint64 before = Tickets();
    Note("tickets", QByteArray::number(before));
    Driver driver;
    ASSERT_TRUE(driver.Tap("soloStart"));
    RunFrames(2);
    ASSERT_GT(before - Tickets(), 0) << "the entry costs tickets";
    Note("fee", QByteArray::number(before - Tickets()));
    RunSeconds(Noted("seconds").toDouble());
    ASSERT_TRUE(InAMatch());
    Stop();
}

TEST(KeptPhase, TheEntryIsPlayedOnce)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of PaidEntries";
    ASSERT_TRUE(StartAtHome(PhaseFolder(), true, true));
    ASSERT_TRUE(RunUntil([] { return MoneyManager::Instance()->CoinWalletData()->IsSet(); }, 30));
    Driver driver;
    if (!InAMatch()) {
        OpenTheSoloEvent();
        ASSERT_TRUE(driver.Tap("soloStart"));
        ASSERT_TRUE(RunUntil(InAMatch, 10));
    }
    RunSeconds(1);
    EXPECT_EQ(Tickets(), Noted("tickets").toLongLong() - Noted("fee").toLongLong()) << "one fee for the one match";
}
