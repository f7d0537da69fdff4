/*
 * Sets up the environment and clock for runs without a display, then steps frames until a
 * condition holds or time runs out.
 */
#include "engine/scene/Headless.h"

#include "engine/core/Clock.h"
#include "engine/scene/FrameLoop.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

void Headless::Prepare(DateTime utcNow)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QT_NO_GLIB", "1");
    qputenv("ALSOFT_DRIVERS", "null");
    qputenv("LC_ALL", "C.UTF-8");
    Headless::QuietRuntimeFolder();
    Clock::UseVirtualTime(utcNow);
}

void Headless::QuietRuntimeFolder()
{
    if (qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
        return;
    const QString folder = QDir::tempPath() + "/runtime-" + QString::number(getuid());
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", folder.toLocal8Bit());
}

bool Headless::RunUntil(const std::function<bool()>& condition, double seconds)
{
    // 0.5 seconds allow 30 steps. The condition is checked before each step and once after the
    // last, so one that already holds costs no frame.
    for (qint64 frames = qRound64(seconds / FrameLoop::StepSeconds); !condition(); --frames) {
        if (frames <= 0)
            return false;
        FrameLoop::Step();
    }
    return true;
}
