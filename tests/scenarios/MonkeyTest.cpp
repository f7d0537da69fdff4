#include "monkey/Monkey.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Routine.h"
#include "engine/scene/Stage.h"
#include "support/Testing.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QProcess>

// The monkey's short run: hundreds of random events over a new player and an advanced one, with no fault, crash
// or stuck screen, each life of the game a process of its own; and one seed always plays the same run. Longer runs
// are for build/bin/lettaro-monkey.

namespace {

const char* const LifeVariable = "LETTARO_MONKEY_LIFE";

/// Plays a life in the phase test of a process of its own; with `seldomDrawn`, the window draws of itself only once a
/// minute of the wall clock, as frames on the virtual clock outrun it on a fast machine.
MonkeyReport LaunchLife(const MonkeyLife& life, const QString& phase = "Life", bool seldomDrawn = false)
{
    QProcess run;
    QProcessEnvironment environment = Monkey::EnvironmentOfLife();
    environment.insert(LifeVariable, QString::fromUtf8(ToJson(life)));
    if (seldomDrawn)
        environment.insert("QT_QPA_UPDATE_IDLE_TIME", "60000");
    run.setProcessEnvironment(environment);
    run.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=MonkeyPhase." + phase});
    run.waitForFinished(-1);
    return Monkey::ReportOfLaunch(life, run.exitStatus() == QProcess::NormalExit, run.exitCode(),
                                  QString::fromUtf8(run.readAllStandardError() + run.readAllStandardOutput()));
}

MonkeyLife Plan(MonkeyProfile kind, qint32 seed, int events)
{
    const QString folder = TemporaryFolder();
    MonkeyLife plan;
    plan.seed = seed;
    plan.kind = kind;
    plan.events = events;
    plan.profile = folder + "/profile";
    plan.report = folder + "/report.json";
    plan.trace = folder + "/trace.txt";
    return plan;
}

MonkeyReport RunMonkey(const MonkeyLife& plan, bool seldomDrawn = false)
{
    return Monkey::RunLives(plan,
                            [seldomDrawn](const MonkeyLife& life) { return LaunchLife(life, "Life", seldomDrawn); });
}

MonkeyReport RunMonkey(MonkeyProfile kind, qint32 seed, int events, bool seldomDrawn = false)
{
    return RunMonkey(Plan(kind, seed, events), seldomDrawn);
}

/// Where the traces of two runs of one seed part: the first line that differs, with the few before it.
QString WhereTheyPart(const MonkeyLife& one, const MonkeyLife& other)
{
    const auto lines = [](const MonkeyLife& run) {
        return QString::fromUtf8(Files::Read(run.trace).value_or(QByteArray())).split('\n');
    };
    const QStringList first = lines(one);
    const QStringList second = lines(other);
    for (qsizetype i = 0; i < std::max(first.size(), second.size()); ++i)
        if (first.value(i) != second.value(i))
            return Format("after\n  {0}\none run goes\n  {1}\nand the other\n  {2}",
                          first.mid(std::max<qsizetype>(0, i - 4), std::min<qsizetype>(i, 4)).join("\n  "),
                          first.value(i), second.value(i));
    return "the traces are the same";
}

/// Takes every press over the whole stage and does nothing with it.
class Swallower : public QQuickItem {
public:
    explicit Swallower(QQuickItem* parent) : QQuickItem(parent)
    {
        setAcceptedMouseButtons(Qt::AllButtons);
        setSize({Stage::Width, Stage::Height()});
    }

protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
};

Routine SwallowEveryPress()
{
    co_await Until([] { return Stage::Window() != nullptr; });
    new Swallower(Stage::At(Layer::System));
}

} // namespace

TEST(Monkey, ANewPlayerComesThroughRandomPlayFromTheTermsOn)
{
    const MonkeyReport report = RunMonkey(MonkeyProfile::New, 15, 600);
    EXPECT_EQ(report.events, 600);
    EXPECT_TRUE(report.problems.isEmpty()) << report.problems.join("\n");
}

TEST(Monkey, AnAdvancedPlayerComesThroughRandomPlay)
{
    const MonkeyReport report = RunMonkey(MonkeyProfile::Advanced, 15, 600);
    EXPECT_EQ(report.events, 600);
    EXPECT_TRUE(report.problems.isEmpty()) << report.problems.join("\n");
}

TEST(Monkey, OneSeedAlwaysPlaysTheSameRun)
{
    const MonkeyLife firstPlan = Plan(MonkeyProfile::New, 4, 200);
    const MonkeyLife againPlan = Plan(MonkeyProfile::New, 4, 200);
    const MonkeyReport first = RunMonkey(firstPlan);
    const MonkeyReport again = RunMonkey(againPlan);
    const MonkeyReport other = RunMonkey(MonkeyProfile::New, 5, 200);
    EXPECT_EQ(first.digest, again.digest) << WhereTheyPart(firstPlan, againPlan).toStdString();
    EXPECT_EQ(first.lives, again.lives);
    EXPECT_EQ(first.clock, again.clock);
    EXPECT_NE(first.digest, other.digest);
}

TEST(Monkey, OneSeedPlaysTheSameRunHoweverSeldomTheWindowDraws)
{
    // This seed's run reaches a result screen whose card grows to fit its column, which was placed only as the window
    // drew: the card, and the home button on it, began to grow as many frames late as the draws lagged the frames.
    // Its start also goes offline before the push token is registered, which the token's announcements, once made
    // as the poll's thread heard the server, registered in frames that the machine's speed chose.
    const MonkeyLife drawnPlan = Plan(MonkeyProfile::New, 7, 300);
    const MonkeyLife seldomPlan = Plan(MonkeyProfile::New, 7, 300);
    const MonkeyReport drawn = RunMonkey(drawnPlan);
    const MonkeyReport seldom = RunMonkey(seldomPlan, true);
    EXPECT_EQ(drawn.digest, seldom.digest) << WhereTheyPart(drawnPlan, seldomPlan).toStdString();
    EXPECT_EQ(drawn.clock, seldom.clock);
}

TEST(Monkey, ReportsAScreenThatSwallowsEveryInputWithItsSeed)
{
    MonkeyLife plan = Plan(MonkeyProfile::New, 8, 400);
    plan.stuckSeconds = 10;
    const MonkeyReport report = LaunchLife(plan, "BlockedLife");
    ASSERT_EQ(report.problems.size(), 1) << report.problems.join("\n");
    EXPECT_TRUE(report.problems[0].startsWith("seed 8, event ")) << report.problems[0];
    EXPECT_TRUE(report.problems[0].contains("stuck for 1")) << report.problems[0];
    EXPECT_TRUE(report.problems[0].contains("no button nor the back key changes it")) << report.problems[0];
    EXPECT_LT(report.events, 400);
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

/// A life in which something over the terms takes every press.
TEST(MonkeyPhase, BlockedLife)
{
    if (!qEnvironmentVariableIsSet(LifeVariable))
        GTEST_SKIP() << "a life of Monkey";
    Routines::Start(Owner::Process(), SwallowEveryPress());
    const MonkeyLife life = FromJson<MonkeyLife>(qgetenv(LifeVariable));
    ASSERT_TRUE(Files::Write(life.report, ToJson(Monkey::RunLife(life))));
}
