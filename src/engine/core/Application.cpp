/*
 * Keeps the pause, quit and frame rate state in plain unsynchronised variables that callers ask
 * for; only a change of pause raises an event.
 */
#include "engine/core/Application.h"

namespace {

bool isPaused = false;
bool isQuitting = false;
int targetFrameRate = 60;

} // namespace

QString Application::Version()
{
    return LETTARO_VERSION;
}

bool Application::IsPaused()
{
    return isPaused;
}

void Application::SetPaused(bool paused)
{
    // The new value is stored before the event is raised, so a listener that asks IsPaused sees
    // it.
    if (std::exchange(isPaused, paused) != paused)
        OnPause().Raise(paused);
}

void Application::Quit()
{
    isQuitting = true;
}

bool Application::IsQuitting()
{
    return isQuitting;
}

int Application::TargetFrameRate()
{
    return targetFrameRate;
}

void Application::SetTargetFrameRate(int rate)
{
    targetFrameRate = rate > 0 ? rate : 60;
}

Event<bool>& Application::OnPause()
{
    static Event<bool> event;
    return event;
}
