#include "monkey/Monkey.h"
#include "engine/core/Files.h"
#include "support/Testing.h"

#include <QCoreApplication>
#include <QProcess>

// The monkey's short run: thousands of random events over a new player and an advanced one, with no fault, crash
// or stuck screen, each life of the game a process of its own; and one seed always plays the same run. Longer runs
// are for build/bin/lettaro-monkey.

namespace {

const char* const LifeVariable = "LETTARO_MONKEY_LIFE";

/// Plays a life in the phase test of a process of its own.
MonkeyReport LaunchLife(const MonkeyLife& life)
{
    QProcess run;
    QProcessEnvironment environment = Monkey::EnvironmentOfLife();
    environment.insert(LifeVariable, QString::fromUtf8(ToJson(life)));
    run.setProcessEnvironment(environment);
    run.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=MonkeyPhase.Life"});
    run.waitForFinished(-1);
    return Monkey::ReportOfLaunch(life, run.exitStatus() == QProcess::NormalExit, run.exitCode(),
                                  QString::fromUtf8(run.readAllStandardError() + run.readAllStandardOutput()));
}

MonkeyReport RunMonkey(MonkeyProfile kind, qint32 seed, int events)
{
    const QString folder = TemporaryFolder();
    MonkeyLife plan;
    plan.seed = seed;
    plan.kind = kind;
    plan.events = events;
    plan.profile = folder + "/profile";
    plan.report = folder + "/report.json";
    plan.trace = folder + "/trace.txt";
    return Monkey::RunLives(plan, LaunchLife);
}

} // namespace

TEST(Monkey, ANewPlayerComesThroughRandomPlayFromTheTermsOn)
{
    const MonkeyReport report = RunMonkey(MonkeyProfile::New, 15, 1000);
    EXPECT_EQ(report.events, 1000);
    EXPECT_TRUE(report.problems.isEmpty()) << report.problems.join("\n");
}

TEST(Monkey, AnAdvancedPlayerComesThroughRandomPlay)
{
    const MonkeyReport report = RunMonkey(MonkeyProfile::Advanced, 15, 1000);
    EXPECT_EQ(report.events, 1000);
    EXPECT_TRUE(report.problems.isEmpty()) << report.problems.join("\n");
}

TEST(Monkey, OneSeedAlwaysPlaysTheSameRun)
{
    const MonkeyReport first = RunMonkey(MonkeyProfile::Advanced, 4, 150);
    const MonkeyReport again = RunMonkey(MonkeyProfile::Advanced, 4, 150);
    const MonkeyReport other = RunMonkey(MonkeyProfile::Advanced, 5, 150);
    EXPECT_EQ(first.digest, again.digest);
    EXPECT_EQ(first.lives, again.lives);
    EXPECT_EQ(first.clock, again.clock);
    EXPECT_NE(first.digest, other.digest);
}

TEST(MonkeyPhase, Life)
{
    if (!qEnvironmentVariableIsSet(LifeVariable))
        GTEST_SKIP() << "a life of Monkey";
    const MonkeyLife life = FromJson<MonkeyLife>(qgetenv(LifeVariable));
    const MonkeyReport report = Monkey::RunLife(life);
    ASSERT_TRUE(Files::Write(life.report, ToJson(report)));
    EXPECT_TRUE(report.problems.isEmpty()) << report.problems.join("\n");
}
