#pragma once

#include <QtGlobal>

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

    /// Tells every node of the quit and destroys them, then the services. Harmless when repeated.
    static void ShutDown();
};
