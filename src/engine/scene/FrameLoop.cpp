#include "engine/scene/FrameLoop.h"

#include "engine/audio/Sound.h"
#include "engine/core/Activity.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/ScriptHeap.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"

#include <QAnimationDriver>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QVariantAnimation>

#include <ctime>

namespace {

/// Moves QML's animations and timers with the virtual clock.
class VirtualAnimationDriver : public QAnimationDriver {
public:
    /// Runs from the first frame on.
    void Begin()
    {
        start();
        // Qt restarts its animation clock from zero whenever no animation runs, which against a driver that keeps
        // running makes the next animation jump ahead by all the time before. One animation that never ends keeps
        // that clock going.
        _keepAlive.setStartValue(0.0);
        _keepAlive.setEndValue(1.0);
        _keepAlive.setDuration(1000);
        _keepAlive.setLoopCount(-1);
        _keepAlive.start();
    }

    qint64 elapsed() const override { return std::llround((Clock::RealTime() - _startedAt) * 1000); }

protected:
    void start() override
    {
        if (isRunning())
            return;
        _startedAt = Clock::RealTime();
        QAnimationDriver::start();
    }

    /// Qt stops the driver while only pauses and timers run, and times those on the system's clock. Running on,
    /// it keeps them on ours.
    void stop() override {}

private:
    double _startedAt = 0;
    QVariantAnimation _keepAlive;
};

std::unique_ptr<VirtualAnimationDriver> animationDriver;
std::function<void(double, double)> frameObserver;
std::function<void()> frameBeginning;

/// Times what it runs when someone asks for frame times.
template <class Work>
void Timed(const Work& work)
{
    if (!frameObserver) {
        work();
        return;
    }
    if (frameBeginning)
        frameBeginning();
    QElapsedTimer timer;
    const double cpuBefore = FrameLoop::ThreadCpuSeconds();
    timer.start();
    work();
    const double wall = double(timer.nsecsElapsed()) / 1e9;
    frameObserver(wall, FrameLoop::ThreadCpuSeconds() - cpuBefore);
}

void RunFrame()
{
    Guard(Scenes::Update);
    Lifecycle::Update();
    Routines::Resume();
    Tween::UpdateAll();
    Lifecycle::LateUpdate();
    // What left in an earlier frame is deleted a share at a time before this frame's leavers are buried.
    Lifecycle::TakeApart();
    Lifecycle::DestroyDoomed();
    Files::WriteWaiting();
    ScriptHeap::EndFrame();
}

void HandleQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const bool isFromQml = message.contains(".qml") || QByteArray(context.file).endsWith(".qml");
    if (type == QtDebugMsg || type == QtInfoMsg)
        Log::Info(message);
    else if (isFromQml)
        Faults::Report(message);
    else
        Log::Warning(message);
}

void ProcessEvents()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

/// Counts the events the main thread handles.
class EventCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        ++count;
        return QObject::eventFilter(watched, event);
    }
};

/// Handles what is posted until nothing more comes. A pass handles only what was posted before it began, and Qt
/// starts an animation over two such hops, so a frame that waited on a worker for more passes would start it a
/// frame early: on a loaded machine, where workers take longer, a popup's opening ran a frame ahead.
void ProcessAllEvents()
{
    constexpr int mostPasses = 64;
    EventCounter counter;
    QCoreApplication::instance()->installEventFilter(&counter);
    for (int pass = 0; pass < mostPasses; ++pass) {
        counter.count = 0;
        ProcessEvents();
        if (counter.count == 0)
            break;
    }
    QCoreApplication::instance()->removeEventFilter(&counter);
}

} // namespace

FrameLoop::FrameLoop()
{
    qInstallMessageHandler(HandleQtMessage);
    Application::OnPause().Subscribe(Owner::Process(), Lifecycle::Pause);
    // A paused game may be ended without a word, so what it stored is on disk before it sleeps.
    Application::OnPause().Subscribe(Owner::Process(), [](bool paused) {
        if (paused)
            Files::Settle();
    });
    if (Clock::IsVirtual()) {
        animationDriver = std::make_unique<VirtualAnimationDriver>();
        animationDriver->install();
        animationDriver->Begin();
    }
}

FrameLoop::~FrameLoop()
{
    ShutDown();
    animationDriver.reset();
}

void FrameLoop::Run()
{
    QElapsedTimer sinceLastFrame;
    sinceLastFrame.start();
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.callOnTimeout([&] {
        const double seconds = double(sinceLastFrame.nsecsElapsed()) / 1e9;
        sinceLastFrame.start();
        if (!Application::IsPaused()) {
            Clock::BeginFrame(seconds);
            Timed(RunFrame);
        }
        if (const int interval = 1000 / Application::TargetFrameRate(); interval != timer.interval())
            timer.setInterval(interval);
        if (Application::IsQuitting())
            QCoreApplication::exit();
    });
    timer.start();
    QCoreApplication::exec();
}

void FrameLoop::Step()
{
    Require(animationDriver != nullptr, "Call Clock::UseVirtualTime before making the FrameLoop");
    for (ProcessAllEvents(); Activity::Any(); ProcessAllEvents())
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    if (Application::IsPaused()) {
        Clock::Shift(TimeSpan::FromSeconds(StepSeconds));
        return;
    }
    Clock::BeginFrame(StepSeconds);
    Timed([] {
        if (animationDriver->isRunning())
            animationDriver->advance();
        RunFrame();
    });
    // Outside the frame's time, as the window's drawing is: what a frame changed is laid out by its end, as on the
    // real clock the next drawn frame lays it out. The window draws on a timer of the wall clock, which frames on the
    // virtual clock outrun by as much as the machine is fast, and a later frame would otherwise find columns, lists
    // and layouts placed or not, and their delegates made or not, as the machine's speed had it.
    Stage::LayOut();
    // Outside the frame's time, as any worker is: a virtual frame ends with its files on disk, so that what runs
    // between frames finds them there, on any machine alike.
    Files::Settle();
}

void FrameLoop::TimeFrames(std::function<void(double seconds, double cpuSeconds)> observer,
                           std::function<void()> beginning)
{
    frameObserver = std::move(observer);
    frameBeginning = frameObserver ? std::move(beginning) : nullptr;
}

double FrameLoop::ThreadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

void FrameLoop::ShutDown()
{
    Application::Quit();
    Application::SetPaused(true);
    Lifecycle::Quit();
    Routines::StopEverything();
    Tween::KillEverything();
    Scenes::Close();
    Stage::Close();
    Sound::ShutDown();
    Routines::StopEverything();
    Templates::Unload();
    Services::Reset();
    ProcessEvents();
    Files::Settle();
    Worker::StopEverything();
}
