#pragma once

#include <QtGlobal>

#include <functional>

/// Drives everything that moves. There is one, made after the QGuiApplication; destroying it ends the game's objects.
/// A frame: the scene change, OnStart, OnUpdate, routines, tweens, OnLateUpdate, destruction.
class FrameLoop {
public:
    FrameLoop();
    ~FrameLoop();
    Q_DISABLE_COPY_MOVE(FrameLoop)

    /// Runs on the real clock until Application::Quit.
    static void Run();
    /// One frame of the virtual clock, with QML's animations and timers, once no Activity is left.
    static void Step();
    static constexpr double StepSeconds = 1.0 / 60;

    /// Hands the seconds of each frame's own work (QML's animations and the frame above, not the render or the wait)
    /// to the observer, for measurements: on the wall clock, and in the main thread's CPU time, which other
    /// processes' load does not stretch. Off, and free, while none is set; an empty function sets none. `beginning`,
    /// if given, is called just before each frame's timed work.
    static void TimeFrames(std::function<void(double seconds, double cpuSeconds)> observer,
                           std::function<void()> beginning = {});
    /// The CPU time that the calling thread has spent, in seconds.
    static double ThreadCpuSeconds();

    /// Tells every node of the quit and destroys them, then the services. Harmless when repeated.
    static void ShutDown();
};
