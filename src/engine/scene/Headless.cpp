#include "engine/scene/Headless.h"

#include "engine/core/Clock.h"
#include "engine/scene/FrameLoop.h"

void Headless::Prepare(DateTime utcNow)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QT_NO_GLIB", "1");
    qputenv("ALSOFT_DRIVERS", "null");
    qputenv("LC_ALL", "C.UTF-8");
    Clock::UseVirtualTime(utcNow);
}

bool Headless::RunUntil(const std::function<bool()>& condition, double seconds)
{
    for (qint64 frames = qRound64(seconds / FrameLoop::StepSeconds); !condition(); --frames) {
        if (frames <= 0)
            return false;
        FrameLoop::Step();
    }
    return true;
}
