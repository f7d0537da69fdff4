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
    /// to the observer, for measurements. Off, and free, while none is set; an empty function sets none.
    static void TimeFrames(std::function<void(double seconds)> observer);

    /// Tells every node of the quit and destroys them, then the services. Harmless when repeated.
    static void ShutDown();
};
