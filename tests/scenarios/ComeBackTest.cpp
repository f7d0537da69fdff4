#include "drive/Road.h"
#include "engine/core/Files.h"
#include "engine/scene/Stage.h"
#include "game/rules/MatchReport.h"
#include "platform/Network.h"
#include "scenarios/AtHome.h"
#include "shell/model/Model.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QQuickWindow>

#include <csignal>
#include <unistd.h>

// A match in play comes back at the next launch, however the game ended: killed, or closed by its window, online or
// offline. Each launch is a process of its own on one profile.

namespace {

QString PhaseFolder()
{
    return qEnvironmentVariable(PhaseProfile);
}

/// The points of the player's rounds in the match in play, "-" without one.
QString PointsInPlay()
{
    const auto report = Global::Model::getInstance().currentMatchReport();
    if (!report)
        return "-";
    QStringList points;
    for (const RoundData& round : report->RoundData1)
        points.append(QString::number(round.Score));
    return points.join(' ');
}

/// Taps Play at home and plays the first round of the match it starts; empty, or what went wrong.
QString PlayTheFirstRound(Driver& driver)
{
    if (!driver.Tap("play"))
        return "no play button";
    if (!RunUntil(&Road::OurHandIsReady, 60))
        return "no hand was dealt";
    int played = 0;
    const QString error = driver.Autoplay(1, played);
    if (played != 1)
        return "no round was played: " + error;
    RunSeconds(4); // the opponent's answer
    return {};
}

/// The match in play is the one of the first launch, with its points, and our hand is dealt again.
void ExpectTheSameMatch(Driver& driver, const QString& shot)
{
    ASSERT_TRUE(RunUntil(&Road::OurHandIsReady, 60)) << Scenes::ActiveName() << " " << driver.Look().toStdString();
    const QString points = QString::fromUtf8(Files::Read(PhaseFolder() + "/points").value_or(""));
    ASSERT_FALSE(points.isEmpty());
    EXPECT_EQ(PointsInPlay(), points);
    EXPECT_TRUE(QString::fromUtf8(driver.Look()).contains("\"text\":\"" + points + "\""))
        << driver.Look().toStdString();
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/" + shot);
}

} // namespace

TEST(ComeBack, AMatchKilledOfflineComesBackOfflineWithItsPoints)
{
    const QString profile = TemporaryFolder();
    EXPECT_TRUE(RunKilledThenAgain("ComeBackPhase.PlaysOfflineAndIsKilled", "ComeBackPhase.ComesBackOffline", profile));
}

TEST(ComeBackPhase, PlaysOfflineAndIsKilled)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of ComeBack";
    ASSERT_TRUE(StartAtHome(PhaseFolder(), true, true));
    Network::SetOffline(true);
    RunSeconds(1);
    Driver driver;
    ASSERT_EQ(PlayTheFirstRound(driver), "");
    ASSERT_EQ(Global::Model::getInstance().currentMatchReport()->MatchType, MatchType::standAloneOffline);
    ASSERT_TRUE(Files::Write(PhaseFolder() + "/points", PointsInPlay().toUtf8()));
    ::kill(::getpid(), SIGKILL);
}

TEST(ComeBackPhase, ComesBackOffline)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of ComeBack";
    Network::SetOffline(true);
    AcceptTermsWhenShown();
    Game::Start(Options{.profile = PhaseFolder()}, {750, 1334});
    Driver driver;
    ExpectTheSameMatch(driver, "killed-offline-comes-back.png");
}

TEST(ComeBack, AMatchClosedByTheWindowComesBack)
{
    const QString profile = TemporaryFolder();
    ASSERT_EQ(RunPhase("ComeBackPhase.PlaysAndClosesTheWindow", profile), 0);
    ASSERT_EQ(RunPhase("ComeBackPhase.ComesBackAfterTheClose", profile), 0);
}

TEST(ComeBackPhase, PlaysAndClosesTheWindow)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of ComeBack";
    ASSERT_TRUE(StartAtHome(PhaseFolder(), true, true));
    Driver driver;
    ASSERT_EQ(PlayTheFirstRound(driver), "");
    ASSERT_TRUE(Files::Write(PhaseFolder() + "/points", PointsInPlay().toUtf8()));
    // The window's close button; the program then ends as it does after it.
    QCloseEvent close;
    QCoreApplication::sendEvent(Stage::Window(), &close);
    RunFrames(2);
}

TEST(ComeBackPhase, ComesBackAfterTheClose)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of ComeBack";
    ASSERT_TRUE(StartAtHome(PhaseFolder(), true, true));
    Driver driver;
    if (Scenes::ActiveName() == "Default")
        ASSERT_TRUE(driver.Tap("play"));
    ExpectTheSameMatch(driver, "closed-comes-back.png");
}
