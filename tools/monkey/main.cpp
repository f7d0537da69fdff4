/*
 * Runs the monkey from the command line, with one executable in two roles. Started normally, it
 * reads the options, clears the run's folder and lets Monkey::RunLives call Launch for each life.
 * Launch starts the same executable again with `--life` and the plan as JSON; that child plays in
 * PlayOneLife and answers through the report file and its exit code. Keeping each life in its own
 * process lets the run go on after a crash.
 */
#include "Monkey.h"

#include "engine/core/DateTime.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Headless.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>

#include <cstdio>

namespace {

/// A child: one life of the game, whose report goes to the file that the plan names.
int PlayOneLife(int argc, char** argv, const MonkeyLife& plan)
{
    // Prepared before the application object exists. The fixed start time makes runs repeat;
    // RunLife replaces it when the plan carries the clock of an earlier life.
    Headless::Prepare(DateTime(2027, 3, 10, 12, 0, 0, DateTimeKind::Utc));
    const QGuiApplication application(argc, argv);
    const FrameLoop loop;
    const MonkeyReport report = Monkey::RunLife(plan);
    // Without this file the launching process takes the life for a crash and builds a report from
    // the trace.
    if (!Files::Write(plan.report, ToJson(report)))
        std::fprintf(stderr, "lettaro-monkey: the report cannot be written: %s\n", qPrintable(plan.report));
    // Comes after the report is written, so that a failure while shutting down still leaves the
    // findings on disk.
    FrameLoop::ShutDown();
    return report.problems.isEmpty() ? 0 : 1;
}

// Plays one life in a child process and waits for it. `wrap` holds the words of a command to put
// in front, and may be empty.
MonkeyReport Launch(const MonkeyLife& life, bool quiet, const QStringList& wrap)
{
    QProcess child;
    // Standard error is captured either way, since a crash report quotes it; `quiet` only decides
    // whether standard output is passed on.
    child.setProcessChannelMode(quiet ? QProcess::SeparateChannels : QProcess::ForwardedOutputChannel);
    // The lives share one report path, so a file left by the last life would otherwise be read as
    // the result of one that crashed.
    QFile::remove(life.report);
    child.setProcessEnvironment(Monkey::EnvironmentOfLife());
    QStringList command = wrap;
    command << QCoreApplication::applicationFilePath() << "--life" << QString::fromUtf8(ToJson(life));
    // The first word is the program and the rest are its arguments: this executable itself, or the
    // wrapping command when there is one.
    child.start(command.takeFirst(), command);
    // No time limit, as a life under a debugger may be slow.
    child.waitForFinished(-1);
    const QString errors = QString::fromUtf8(child.readAllStandardError());
    if (!quiet)
        std::fputs(errors.toUtf8().constData(), stderr);
    const MonkeyReport report =
        Monkey::ReportOfLaunch(life, child.exitStatus() == QProcess::NormalExit, child.exitCode(), errors);
    std::fprintf(stderr, "lettaro-monkey: life %d: %d events from %d, %d problems\n", life.life, report.events,
                 life.firstEvent, int(report.problems.size()));
    return report;
}

} // namespace

/// Plays the game at random: --seed N --events N --profile new|advanced. Each life of the game is a process of
/// its own. Prints the run's report as JSON and exits 1 when it found a problem.
int main(int argc, char** argv)
{
    // Looked for by hand before any application object is made, because a child needs a
    // QGuiApplication and a process can hold only one. The loop stops one short of the end, so the
    // plan after `--life` is there to read.
    for (int index = 1; index + 1 < argc; ++index)
        if (QByteArray(argv[index]) == "--life")
            return PlayOneLife(argc, argv, FromJson<MonkeyLife>(argv[index + 1]));

    const QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Plays Lettaro offscreen at random: taps, drags, back keys, typing, pauses, "
                                     "network drops, clock jumps and rounds, over a new or an advanced player. "
                                     "Reports faults, crashes and screens that stay stuck, each with its seed.");
    parser.addHelpOption();
    parser.addOptions({
        {"seed", "The run's seed: the same seed plays the same run.", "N", "1"},
        {"events", "How many events to play.", "N", "1000"},
        {"profile", "Whom to play as: new (from the terms on) or advanced.", "KIND", "new"},
        {"folder", "Where the profile and the traces go; a new temporary folder by default.", "DIR"},
        {"stuck", "Seconds of game time online for which a screen may resist every input.", "S", "60"},
        {"quiet", "Keeps the game's own output to itself."},
        {"wrap", "Runs each life under this command, such as \"gdb -batch -ex run -ex bt --args\".", "COMMAND"},
    });
    parser.process(application);
    const auto kind = Monkey::ProfileKind(parser.value("profile"));
    bool numbers = true, number = true;
    MonkeyLife plan;
    plan.seed = parser.value("seed").toInt(&number);
    // Each conversion overwrites `number`, so the results are gathered here: a bad seed followed
    // by a good event count still leaves `numbers` false.
    numbers = numbers && number;
    plan.events = parser.value("events").toInt(&number);
    numbers = numbers && number;
    plan.stuckSeconds = parser.value("stuck").toDouble(&number);
    numbers = numbers && number;
    if (!kind || !numbers || plan.events <= 0) {
        std::fprintf(stderr, "lettaro-monkey: see --help\n");
        // Differs from 1, which means that the run found a problem.
        return 2;
    }
    plan.kind = *kind;
    const QString folder = parser.isSet("folder") ? QDir(parser.value("folder")).absolutePath()
                                                  : QDir::tempPath() + Format("/lettaro-monkey-{0}-{1}",
                                                                              parser.value("profile"), plan.seed);
    // Whatever the folder held is deleted, also when it was given by option: the first life needs
    // an empty profile, and the trace is only ever appended to.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    plan.profile = folder + "/profile";
    plan.report = folder + "/report.json";
    plan.trace = folder + "/trace.txt";

    QElapsedTimer timer;
    timer.start();
    const bool quiet = parser.isSet("quiet");
    // Split at spaces alone, so quotes do not hold words together.
    const QStringList wrap = parser.value("wrap").split(' ', Qt::SkipEmptyParts);
    const MonkeyReport report =
        Monkey::RunLives(plan, [&](const MonkeyLife& life) { return Launch(life, quiet, wrap); });
    std::printf("%s\n", ToJson(report, JsonFlag::Indented).constData());
    std::fprintf(stderr, "lettaro-monkey: seed %d, %s: %d events over %d lives in %.0f s, %d problems\n", plan.seed,
                 qPrintable(parser.value("profile")), report.events, report.lives, timer.elapsed() / 1000.0,
                 int(report.problems.size()));
    return report.problems.isEmpty() ? 0 : 1;
}
