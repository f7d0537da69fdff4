// The whole game against its budgets, offscreen, in one run:
// - the first frame within twice the time of an empty Qt Quick window, both from the start of their process;
// - a returning player at home within 0.25 s beyond the start-up's fixed pause, and able to tap within 0.5 s;
// - the frame's own work on the main thread, with the presses it handles, timed both on the wall clock and in the
//   main thread's CPU time, which other processes' load does not stretch: at most 2 ms of CPU time at the 99th
//   percentile through a hundred matches, and in every frame in which a scene, a home view, a slide or a popup opens
//   at most 16 ms of CPU time and 16.7 ms on the wall clock, within one frame at 60 Hz (two frames, 33 ms, on a busy
//   machine);
// - home left alone draws nothing new;
// - at most 250 MB resident, and under 5% more after 100 matches than after 10.
//
// Each measurement runs in a process of its own, which this program starts from itself: the start-ups on the real
// clock, as a player's are, and the play on the virtual clock, through the headless driver. `--smoke` runs every
// measurement briefly and checks only that each gave its figures. `--busy` keeps the machine busy meanwhile, with a
// thread for each core that spins until the measurements end, so that the budgets hold where players are too;
// `--matches N` plays N matches instead of a hundred.

#include "app/Game.h"
#include "drive/Driver.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Faults.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/Texts.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Headless.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/ScriptHeap.h"
#include "engine/scene/Stage.h"
#include "match/intro/MatchOverlayCanvasScript.h"
#include "match/scene/Controller.h"
#include "scenarios/Phases.h"
#include "shell/blockers/ScreenBlockerManager.h"
#include "shell/home/DefaultController.h"
#include "shell/popups/PopupManager.h"
#include "support/PastTheTutorials.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QMap>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <thread>

#include <malloc.h>

namespace {

/// The monotonic time at which the parent started a measuring process, which that process reads.
const char* const SpawnedAt = "LETTARO_BENCHMARK_SPAWNED_AT";

/// The start-up's fixed pause after the player's record, which a returning player waits through on every start.
constexpr double StartUpPause = 1.5;
/// The home scene's own fixed block of every tap when it starts.
constexpr double HomeBlock = 1;

double MonotonicSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

double SinceSpawn()
{
    return MonotonicSeconds() - qEnvironmentVariable(SpawnedAt).toDouble();
}

/// A measuring process hands each figure to the parent as one line.
void Report(const char* key, double value)
{
    std::printf("@ %s %.6f\n", key, value);
    std::fflush(stdout);
}

/// A field of /proc/self/status, such as VmRSS, in megabytes.
double StatusMegabytes(const QByteArray& field)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toDouble() / 1024;
    return -1;
}

/// What the heap holds in use, in megabytes, apart from what it keeps free.
double HeapMegabytes()
{
    return double(mallinfo2().uordblks) / (1024 * 1024);
}

/// A frame's own work: on the wall clock and in the main thread's CPU time, in seconds.
struct FrameTime {
    double wall = 0;
    double cpu = 0;
};

/// The worst of the frames, by each measure apart.
FrameTime Worst(const std::vector<FrameTime>& frames)
{
    FrameTime worst;
    for (const FrameTime& frame : frames)
        worst = {std::max(worst.wall, frame.wall), std::max(worst.cpu, frame.cpu)};
    return worst;
}

FrameTime Worst(const FrameTime& a, const FrameTime& b)
{
    return {std::max(a.wall, b.wall), std::max(a.cpu, b.cpu)};
}

/// The frame times of many matches, counted by the microsecond, so that the benchmark's own figures take the same
/// memory after a hundred matches as after ten and leave the game's growth alone.
class FrameHistogram {
public:
    void Add(double seconds)
    {
        const auto micros = size_t(std::clamp(seconds * 1e6, 0.0, double(_counts.size() - 1)));
        ++_counts[micros];
        ++_total;
        _worst = std::max(_worst, seconds);
    }

    qint64 Count() const { return _total; }
    double Worst() const { return _worst; }

    /// In seconds, to the microsecond.
    double Percentile(double fraction) const
    {
        const auto wanted = qint64(fraction * double(_total));
        qint64 seen = 0;
        for (size_t micros = 0; micros < _counts.size(); ++micros)
            if ((seen += _counts[micros]) > wanted)
                return double(micros) / 1e6;
        return _worst;
    }

private:
    std::vector<qint64> _counts = std::vector<qint64>(100'000); // up to a tenth of a second; longer ones in the last
    qint64 _total = 0;
    double _worst = 0;
};

bool IsHome()
{
    return Scenes::ActiveName() == "Default" && Default::Controller::getInstance() != nullptr;
}

bool HomeTakesTaps()
{
    const ScreenBlockerManager* blockers = ScreenBlockerManager::getInstance();
    return IsHome() && blockers && !blockers->IsBlocking();
}

// ---- An empty Qt Quick window: the floor for the first frame -----------------------------------------------------

int EmptyWindow(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    QQuickView view;
    view.resize(750, 1334);
    QQmlComponent component(view.engine());
    component.setData("import QtQuick\nItem {}", QUrl());
    view.setContent(QUrl(), &component, component.create());
    QObject::connect(&view, &QQuickWindow::frameSwapped, &application, [&] {
        Report("empty_first_frame", SinceSpawn());
        application.exit(0);
    });
    view.show();
    return application.exec();
}

// ---- A returning player's start, on the real clock ---------------------------------------------------------------

/// Hands each Qt Quick window to `made` at its first event, before it can draw.
class WindowWatch : public QObject {
public:
    explicit WindowWatch(std::function<void(QQuickWindow*)> made) : _made(std::move(made)) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (auto* window = qobject_cast<QQuickWindow*>(watched); window && !_seen.contains(window)) {
            _seen.insert(window);
            _made(window);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(QQuickWindow*)> _made;
    QSet<QQuickWindow*> _seen;
};

/// Starts the game as a player does, reports its first frame and when home is shown and takes taps, then counts the
/// frames that home left alone draws.
int StartUp(int argc, char** argv, const QString& profile, double idleSeconds)
{
    QGuiApplication application(argc, argv);
    const FrameLoop loop;
    bool first = false, shown = false, interactive = false, counting = false;
    int idleFrames = 0;
    int result = 1;
    const auto onFrame = [&](QQuickWindow* window) {
        if (!first) {
            first = true;
            Report("game_first_frame", SinceSpawn());
        }
        if (!shown && IsHome()) {
            shown = true;
            Report("home_shown", SinceSpawn());
        }
        if (!interactive && HomeTakesTaps()) {
            interactive = true;
            Report("home_interactive", SinceSpawn());
            // Whatever home opens by itself on arrival has its time; then home is left alone.
            QTimer::singleShot(3000, window, [&, window] {
                if (PopupManager* popups = PopupManager::Instance())
                    popups->DismissAllPopups();
                QTimer::singleShot(idleSeconds > 0 ? 14'000 : 0, window, [&, window] {
                    counting = true;
                    QTimer::singleShot(int(idleSeconds * 1000), window, [&] {
                        Report("idle_frames_real_clock", idleFrames);
                        Report("idle_seconds_real_clock", idleSeconds);
                        result = 0;
                        Application::Quit();
                    });
                });
            });
        }
        if (counting)
            ++idleFrames;
    };
    // The game's window draws its first frame while it opens, so it is watched from its making on.
    WindowWatch watch([&](QQuickWindow* window) {
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [&onFrame, window] { onFrame(window); });
    });
    application.installEventFilter(&watch);
    Game::Start(Options{.profile = profile}, QSize(750, 1334));
    QQuickWindow* window = Stage::Window();
    QTimer::singleShot(60'000, window, [] { Application::Quit(); });
    FrameLoop::Run();
    FrameLoop::ShutDown();
    return result;
}

// ---- Play on the virtual clock -----------------------------------------------------------------------------------

/// The frame times that are being collected.
std::vector<FrameTime> frameTimes;
/// What is being measured, for the list of slow frames.
QString measuring;
/// Of the frames collected while a match is played, the first that showed its result screen, once one has.
std::optional<std::size_t> resultScreenFrame;
/// The work of the taps, drags and keys handled since the last frame: a player's press is handled on the main
/// thread between two frames, so it counts as part of the next one.
FrameTime inputTime;

/// Times the handling of every press and key that reaches the game.
class TimedApplication : public QGuiApplication {
public:
    using QGuiApplication::QGuiApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (!IsInput(event->type()) || _depth > 0)
            return QGuiApplication::notify(receiver, event);
        ++_depth;
        QElapsedTimer timer;
        const double cpuBefore = FrameLoop::ThreadCpuSeconds();
        timer.start();
        const bool handled = QGuiApplication::notify(receiver, event);
        inputTime.wall += double(timer.nsecsElapsed()) / 1e9;
        inputTime.cpu += FrameLoop::ThreadCpuSeconds() - cpuBefore;
        --_depth;
        return handled;
    }

private:
    static bool IsInput(QEvent::Type type)
    {
        return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease || type == QEvent::MouseMove ||
               type == QEvent::KeyPress || type == QEvent::KeyRelease;
    }

    int _depth = 0;
};

void CloseEveryPopup()
{
    for (int i = 0; i < 20 && PopupManager::Instance()->CurrentPopupType() != PopupTypes::None; ++i) {
        PopupManager::Instance()->DismissPopup();
        Headless::RunUntil([] { return false; }, 1);
    }
}

void RunSeconds(double seconds)
{
    Headless::RunUntil([] { return false; }, seconds);
}

/// Starts the game on the profile as a player past the tutorials and waits at home with nothing in front of it.
bool StartAtHome(const QString& profile)
{
    AcceptTermsWhenShown();
    PastTheTutorialGames(true, true);
    Game::Start(Options{.profile = profile, .verbose = qEnvironmentVariableIsSet("BENCH_VERBOSE")}, QSize(750, 1334));
    if (!Headless::RunUntil(&IsHome, 120))
        return false;
    RunSeconds(3);
    CloseEveryPopup();
    return Headless::RunUntil(&HomeTakesTaps, 10);
}

/// Whether the match's result screen has been spawned.
bool ResultScreenShown()
{
    return MatchOverlayCanvasScript::getInstance() && MatchOverlayCanvasScript::getInstance()->OutroActive();
}

/// Plays one match from home's play button to the result screen and back home. Empty, or what went wrong.
QString PlayMatch(Driver& driver, FrameHistogram& inMatch, FrameHistogram& inMatchCpu, FrameTime& worstStart,
                  FrameTime& worstResult, FrameTime& worstHome)
{
    frameTimes.clear();
    measuring = "match";
    // Home takes taps again once the match's rewards have flown in.
    for (int i = 0; i < 10 && IsHome(); ++i) {
        if (!Headless::RunUntil(&HomeTakesTaps, 30) || !driver.Tap("play"))
            return "home never took a tap on its play button";
        Headless::RunUntil([] { return !IsHome(); }, 2);
    }
    const auto dealt = [] {
        return Scenes::ActiveName() == "MatchMain" && MatchMain::Controller::getInstance() &&
               MatchMain::Model::getInstance().matchState == MatchMain::Model::MatchState::active;
    };
    // A chest or a banner that opens over the match's start is closed as a player would.
    for (int second = 0; second < 60 && !Headless::RunUntil(dealt, 1); ++second)
        if (Scenes::ActiveName() == "MatchMain")
            driver.CloseWhatCovers();
    if (!dealt())
        return "the match never began";
    worstStart = Worst(worstStart, Worst(frameTimes));
    frameTimes.clear();
    int played = 0;
    measuring = "autoplay";
    resultScreenFrame.reset();
    if (const QString error = driver.Autoplay(-1, played); !error.isEmpty())
        return error;
    if (!Headless::RunUntil(&ResultScreenShown, 20))
        return "no result screen";
    // The frame that spawned the result screen opened it: it counts as an opening, not as the match's.
    const std::size_t shown = std::min(resultScreenFrame.value_or(frameTimes.size()), frameTimes.size());
    for (std::size_t frame = 0; frame < shown; ++frame) {
        inMatch.Add(frameTimes[frame].wall);
        inMatchCpu.Add(frameTimes[frame].cpu);
    }
    const std::vector<FrameTime> opening(frameTimes.begin() + std::ptrdiff_t(shown), frameTimes.end());
    worstResult = Worst(worstResult, Worst(opening));
    frameTimes.clear();
    measuring = "home from the result screen";
    for (int i = 0; i < 15 && !IsHome(); ++i) {
        driver.Tap("Home");
        Headless::RunUntil(&IsHome, 2);
    }
    if (!IsHome())
        return "the result screen did not lead home";
    RunSeconds(6);
    worstHome = Worst(worstHome, Worst(frameTimes));
    CloseEveryPopup();
    return {};
}

/// Taps each of the targets in turn, waits as long again, and gives the worst frame in that time; a wall time below
/// zero when there was nothing to tap.
FrameTime WorstFrameOpening(Driver& driver, const QStringList& taps, double seconds = 2)
{
    frameTimes.clear();
    measuring = taps.join(' ');
    for (const QString& tap : taps) {
        if (!driver.Tap(tap) && !driver.Until(tap, 5) && !driver.Tap(tap)) {
            std::fprintf(stderr, "app_benchmark: nothing to tap called %s\n", qPrintable(tap));
            return {-1, -1};
        }
        RunSeconds(seconds);
    }
    return Worst(frameTimes);
}

int Play(int argc, char** argv, const QString& profile, int matches, int firstCheckpoint)
{
    Random::FixSeeds(1);
    TimedApplication application(argc, argv);
    const FrameLoop loop;
    int faults = 0;
    Faults::OnFault().Subscribe(Owner::Process(), [&](const QString& fault) {
        ++faults;
        std::fprintf(stderr, "app_benchmark: fault: %s\n", qPrintable(fault));
    });
    // BENCH_PUBLIC_QT=1 plays with only the ways that serve on any version of Qt, as a Qt that this is not built and
    // tested against would: the script heap collected after openings, a leaving scene's templates ended by their roots.
    if (qEnvironmentVariableIntValue("BENCH_PUBLIC_QT") == 1) {
        ScriptHeap::SetWay(ScriptHeap::Way::AfterOpenings);
        Lifecycle::SetEndOfBindings(Lifecycle::BindingsEnd::ByRoot);
    }
    // BENCH_SLOW_FRAMES=MS lists on stderr, on the monotonic clock, the frames whose CPU or wall time passes MS, so
    // that a profile taken on that clock (perf record -k CLOCK_MONOTONIC) can be cut down to them.
    const double slowFrame = qEnvironmentVariable("BENCH_SLOW_FRAMES", "-1").toDouble() / 1000;
    // The script engine's collections, those of quiet frames and the engine's own, which may fall in any frame.
    std::uint64_t collections = 0, quietCollections = 0;
    FrameLoop::TimeFrames([slowFrame, &collections, &quietCollections](double seconds, double cpuSeconds) {
        const FrameTime input = std::exchange(inputTime, {});
        frameTimes.push_back({seconds + input.wall, cpuSeconds + input.cpu});
        if (measuring == "autoplay" && !resultScreenFrame && ResultScreenShown()) {
            resultScreenFrame = frameTimes.size() - 1;
            measuring = "result screen";
        }
        const bool collected = std::exchange(collections, ScriptHeap::Collections()) != collections;
        const bool quiet = std::exchange(quietCollections, ScriptHeap::QuietCollections()) != quietCollections;
        if (slowFrame >= 0 && (frameTimes.back().cpu > slowFrame || frameTimes.back().wall > slowFrame))
            std::fprintf(stderr, "slow frame %.6f,%.6f cpu %.1f ms wall %.1f ms in %s while %s%s\n",
                         MonotonicSeconds() - seconds, MonotonicSeconds(), frameTimes.back().cpu * 1000,
                         frameTimes.back().wall * 1000, qPrintable(Scenes::ActiveName()), qPrintable(measuring),
                         collected ? (quiet ? ", collected in a quiet frame" : ", collected") : "");
    });
    const auto fail = [](const QString& what) {
        std::fprintf(stderr, "app_benchmark: %s\n", qPrintable(what));
        FrameLoop::ShutDown();
        return 1;
    };
    measuring = "start";
    if (!StartAtHome(profile))
        return fail("the game did not reach home");
    Driver driver;
    QMap<QString, FrameTime> openings;
    // The home scene's arrival, with the popups that it opens by itself.
    openings["scene: home at start"] = Worst(frameTimes);

    // Each kind of thing that opens: the home views, slides, popups and the match scene.
    struct Opening {
        QString label;
        QStringList taps;
        bool closeByBack = true;
    };
    const QList<Opening> toOpen = {
        {"home view: shop", {"ShopTab"}, false},
        {"home view: tiles", {"TilesTab"}, false},
        {"home view: events", {"EventsTab"}, false},
        {"home view: rewards", {"RewardsTab"}, false},
        {"home view: friends", {"FriendsTab"}, false},
        {"home view: home", {"HomeTab"}, false},
        {"slide: settings", {"settings"}},
        {"slide: chapters", {"chapter"}},
        {"slide: tiles hub", {"tiles"}},
        {"popup: shop", {"gemsShop"}},
        {"popup: profile name", {"profilePicture", "editName"}},
    };
    for (const Opening& opening : toOpen) {
        const FrameTime worst = WorstFrameOpening(driver, opening.taps);
        if (worst.wall < 0)
            return fail("could not open " + opening.label);
        openings[opening.label] = worst;
        if (opening.closeByBack) {
            driver.Back();
            RunSeconds(1);
            CloseEveryPopup();
            RunSeconds(1);
        }
    }
    frameTimes.clear();
    measuring = "message";
    PopupManager::Instance()->ShowGenericPopup(Translate("score_submit_offline_error"), true);
    RunSeconds(2);
    openings["popup: message"] = Worst(frameTimes);
    CloseEveryPopup();
    RunSeconds(1);

    FrameHistogram inMatch, inMatchCpu;
    for (int match = 1; match <= matches; ++match) {
        if (const QString error =
                PlayMatch(driver, inMatch, inMatchCpu, openings["scene: match intro and match"],
                          openings["scene: result screen"], openings["scene: home from the result screen"]);
            !error.isEmpty())
            return fail(Format("match {0}: {1}; on screen: {2}", match, error, QString::fromUtf8(driver.Look())));
        if (match == firstCheckpoint) {
            Report("rss_first_checkpoint", StatusMegabytes("VmRSS"));
            Report("heap_first_checkpoint", HeapMegabytes());
        }
    }
    Report("rss_last_checkpoint", StatusMegabytes("VmRSS"));
    Report("heap_last_checkpoint", HeapMegabytes());
    if (qEnvironmentVariableIsSet("BENCH_EXIT_NOW"))
        std::_Exit(0);
    Report("rss_peak", StatusMegabytes("VmHWM"));
    Report("match_frames", double(inMatch.Count()));
    Report("match_p99", inMatch.Percentile(0.99));
    Report("match_p50", inMatch.Percentile(0.5));
    Report("match_max", inMatch.Worst());
    Report("match_cpu_p99", inMatchCpu.Percentile(0.99));
    Report("match_cpu_p50", inMatchCpu.Percentile(0.5));
    Report("match_cpu_max", inMatchCpu.Worst());
    FrameTime worst;
    for (auto it = openings.begin(); it != openings.end(); ++it) {
        const QByteArray key = it.key().toUtf8().replace(' ', '_');
        Report(qPrintable("open_wall:" + key), it.value().wall);
        Report(qPrintable("open_cpu:" + key), it.value().cpu);
        worst = Worst(worst, it.value());
    }
    Report("open_worst", worst.wall);
    Report("open_worst_cpu", worst.cpu);
    Report("script_collections", double(ScriptHeap::Collections()));
    Report("script_collections_quiet", double(ScriptHeap::QuietCollections()));
    Report("faults", faults);
    FrameLoop::ShutDown();
    return faults == 0 ? 0 : 1;
}

/// Prepares a returning player: the terms accepted and the tutorial games played, on the virtual clock.
int Prepare(int argc, char** argv, const QString& profile)
{
    const QGuiApplication application(argc, argv);
    const FrameLoop loop;
    const bool home = StartAtHome(profile);
    RunSeconds(5);
    Report("prepared", home ? 1 : 0);
    FrameLoop::ShutDown();
    return home ? 0 : 1;
}

// ---- The parent: runs the measurements and holds each figure against its bound -----------------------------------

using Figures = QMap<QString, double>;

/// Runs this program with the arguments and gives the figures it reported; empty when it failed.
Figures Measure(const QStringList& arguments)
{
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("QT_QUICK_BACKEND", "software");
    environment.insert("QT_NO_GLIB", "1");
    environment.insert("ALSOFT_DRIVERS", "null");
    environment.insert("LC_ALL", "C.UTF-8");
    environment.insert(SpawnedAt, QString::number(MonotonicSeconds(), 'f', 6));
    run.setProcessEnvironment(environment);
    run.start(QCoreApplication::applicationFilePath(), arguments);
    // A hundred matches on a busy machine take a good deal longer than on a quiet one.
    run.waitForFinished(3'600'000);
    Figures figures;
    for (const QByteArray& line : run.readAllStandardOutput().split('\n')) {
        if (line.startsWith("# "))
            std::printf("  %s\n", line.mid(2).constData());
        if (const QList<QByteArray> words = line.split(' '); words.size() == 3 && words[0] == "@")
            figures[QString::fromLatin1(words[1])] = words[2].toDouble();
    }
    if (run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0) {
        std::fprintf(stderr, "app_benchmark %s failed:\n%s\n", qPrintable(arguments.join(' ')),
                     run.readAllStandardError().right(4000).constData());
        return {};
    }
    return figures;
}

/// Keeps every core busy while it lives, as other programs keep a player's phone busy: a thread for each core
/// that spins at the normal priority. It stops at its end, and in any case after an hour.
class BusyMachine {
public:
    BusyMachine()
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(60);
        for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i)
            _threads.emplace_back([this, until] {
                volatile double sink = 1;
                while (!_stop.load(std::memory_order_relaxed) && std::chrono::steady_clock::now() < until)
                    for (int step = 0; step < 10'000; ++step)
                        sink = sink * 1.000001 + 1e-9;
            });
    }
    ~BusyMachine()
    {
        _stop = true;
        for (std::thread& thread : _threads)
            thread.join();
    }
    Q_DISABLE_COPY_MOVE(BusyMachine)

    static int Threads() { return int(std::max(1u, std::thread::hardware_concurrency())); }

private:
    std::atomic<bool> _stop = false;
    std::vector<std::thread> _threads;
};

double LoadAverage()
{
    double load = -1;
    getloadavg(&load, 1);
    return load;
}

double Median(QList<double> values)
{
    std::ranges::sort(values);
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

int Parent(bool smoke, bool busy, int matchesAsked)
{
    const QTemporaryDir folder(QDir::tempPath() + "/lettaro-benchmark-XXXXXX");
    const QString returning = folder.path() + "/returning";
    const QString player = folder.path() + "/player";
    bool measured = true;

    std::printf("Lettaro against its budgets%s%s; load average %.1f on %d cores\n",
                busy ? ", on a machine kept busy" : "", smoke ? " (smoke run: the figures only show that it runs)" : "",
                LoadAverage(), BusyMachine::Threads());
    std::optional<BusyMachine> load;
    if (busy)
        load.emplace();
    measured &= !Measure({"--phase", "prepare", returning}).isEmpty();

    // Start-ups, alternated so that both meet the same machine; the median of each.
    QList<double> empty, first, shown, interactive, idleReal;
    const int starts = smoke ? 1 : 3;
    for (int i = 0; i < starts && measured; ++i) {
        const Figures window = Measure({"--phase", "empty"});
        const Figures game = Measure({"--phase", "start", returning, smoke ? "1" : "5"});
        measured &= window.contains("empty_first_frame") && game.contains("idle_frames_real_clock");
        empty.append(window.value("empty_first_frame"));
        first.append(game.value("game_first_frame"));
        shown.append(game.value("home_shown"));
        interactive.append(game.value("home_interactive"));
        idleReal.append(game.value("idle_frames_real_clock") / game.value("idle_seconds_real_clock", 1));
    }
    const int matches = smoke ? 2 : matchesAsked;
    const Figures play =
        measured ? Measure({"--phase", "play", player, QString::number(matches), QString::number(smoke ? 1 : 10)})
                 : Figures();
    measured &= play.contains("open_worst");
    const double loadDuring = LoadAverage();
    load.reset();
    if (!measured) {
        std::fprintf(stderr, "app_benchmark: a measurement did not run to its end\n");
        return 1;
    }

    bool within = true;
    const auto line = [&](const char* what, double value, const char* unit, const char* bound, bool holds) {
        std::printf("  %-58s %9.2f %-3s %-16s %s\n", what, value, unit, bound, holds ? "ok" : "MISSED");
        within &= holds;
    };
    const double emptyMs = Median(empty) * 1000, firstMs = Median(first) * 1000;
    line("empty Qt Quick window, start to first frame", emptyMs, "ms", "", true);
    line("game, start to first frame", firstMs, "ms", "<= 2x the empty", firstMs <= 2 * emptyMs);
    const double shownBeyond = (Median(shown) - StartUpPause) * 1000;
    line("returning player, start to home shown, less the 1.5 s pause", shownBeyond, "ms", "<= 250 ms",
         shownBeyond <= 250);
    const double tapsBeyond = (Median(interactive) - StartUpPause - HomeBlock) * 1000;
    line("... to home taking taps, less the pause and home's 1 s block", tapsBeyond, "ms", "<= 500 ms",
         tapsBeyond <= 500);
    const double cpuP99 = play.value("match_cpu_p99") * 1000;
    line(qPrintable(Format("frame work through {0} matches, 99th percentile, CPU", matches)), cpuP99, "ms", "<= 2 ms",
         cpuP99 <= 2);
    const double p99 = play.value("match_p99") * 1000;
    // Another process's load stretches the wall clock, so the wall time is held to a bound on a quiet machine only.
    line("... on the wall clock", p99, "ms", busy ? "" : "< 4 ms", busy || p99 < 4);
    line("frame work through the matches, median, CPU", play.value("match_cpu_p50") * 1000, "ms", "", true);
    line("... on the wall clock", play.value("match_p50") * 1000, "ms", "", true);
    line("frame work through the matches, worst, CPU", play.value("match_cpu_max") * 1000, "ms", "", true);
    line("... on the wall clock", play.value("match_max") * 1000, "ms", "", true);
    // Each opening, then the worst of them.
    const double wallBound = busy ? 33 : 16.7, cpuBound = 16;
    const QByteArray wallText = Format("<= {0} ms", wallBound).toUtf8();
    for (auto it = play.begin(); it != play.end(); ++it)
        if (it.key().startsWith("open_cpu:")) {
            const QString label = it.key().mid(9).replace('_', ' ');
            const double cpu = it.value() * 1000, wall = play.value("open_wall:" + it.key().mid(9)) * 1000;
            line(qPrintable("opening " + label + ", CPU"), cpu, "ms", "<= 16 ms", cpu <= cpuBound);
            line("... on the wall clock", wall, "ms", wallText.constData(), wall <= wallBound);
        }
    const double openingCpu = play.value("open_worst_cpu") * 1000;
    line("worst frame opening a scene, view, slide or popup, CPU", openingCpu, "ms", "<= 16 ms",
         openingCpu <= cpuBound);
    const double opening = play.value("open_worst") * 1000;
    line("... on the wall clock", opening, "ms", wallText.constData(), opening <= wallBound);
    // Home left alone keeps its tab bar's tile turning and its carousel scrolling, so it draws; the figure is shown.
    line("frames drawn by home left alone", Median(idleReal), "/s", "", true);
    const double rssFirst = play.value("rss_first_checkpoint"), rssLast = play.value("rss_last_checkpoint");
    const double peak = play.value("rss_peak");
    line("resident memory, peak", peak, "MB", "<= 250 MB", peak <= 250);
    line(qPrintable(Format("resident memory after {0} matches", smoke ? 1 : 10)), rssFirst, "MB", "", true);
    const double growth = (rssLast / rssFirst - 1) * 100;
    line(qPrintable(Format("resident memory after {0} matches, growth", matches)), growth, "%", "< 5%", growth < 5);
    const double heapFirst = play.value("heap_first_checkpoint"), heapLast = play.value("heap_last_checkpoint");
    line(qPrintable(Format("heap in use after {0} matches", smoke ? 1 : 10)), heapFirst, "MB", "", true);
    line(qPrintable(Format("heap in use after {0} matches, growth", matches)), (heapLast / heapFirst - 1) * 100, "%",
         "", true);
    line("script engine collections while playing", play.value("script_collections"), "", "", true);
    line("... of them in quiet frames", play.value("script_collections_quiet"), "", "", true);
    std::printf("  load average at the end of the measurements: %.1f\n", loadDuring);
    return smoke || within ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int index = 1; index < argc; ++index)
        arguments.append(QString::fromLocal8Bit(argv[index]));
    Headless::QuietRuntimeFolder();
    if (arguments.value(0) != "--phase") {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        const QCoreApplication application(argc, argv);
        const qsizetype matches = arguments.indexOf("--matches");
        return Parent(arguments.contains("--smoke"), arguments.contains("--busy"),
                      matches < 0 ? 100 : arguments.value(matches + 1).toInt());
    }
    const QString phase = arguments.value(1), profile = arguments.value(2);
    if (phase == "empty")
        return EmptyWindow(argc, argv);
    if (phase == "start")
        return StartUp(argc, argv, profile, arguments.value(3).toDouble());
    // The real date, a little in the past, so that what the virtual clock stores is not ahead of the real starts.
    Headless::Prepare(Clock::UtcNow() - TimeSpan::FromMinutes(30));
    if (phase == "prepare")
        return Prepare(argc, argv, profile);
    if (phase == "play")
        return Play(argc, argv, profile, arguments.value(3).toInt(), arguments.value(4).toInt());
    std::fprintf(stderr, "usage: app_benchmark [--smoke] [--busy] [--matches N]\n");
    return 2;
}
