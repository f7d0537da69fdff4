/*
 * Logs when the app goes to the background and returns, and leaves the same trail in the crash
 * report. OnPause stores the clock time on pausing, and on resuming DurationText turns the
 * difference into text.
 */
#include "analytics/BackgroundTracker.h"

#include "engine/core/Clock.h"
#include "engine/core/Faults.h"
#include "engine/core/Log.h"
#include "platform/wrappers/CrashReportWrapper.h"
#include "playerstate/clock/ServerTimeUtil.h"

#include <QLocale>

using ServiceWrappers::CrashReportWrapper;

// The unit changes at 100, not at 60: 75 seconds stay seconds, 125 give "2m5s", and 6000 seconds,
// being 100 minutes, give "1h40m".
QString BackgroundTracker::DurationText(double seconds)
{
    // Seconds in the device's number format, with its decimal separator.
    if (seconds < 100)
        return QLocale().toString(seconds, 'f', 2) + "s";
    if (seconds / 60 < 100) {
        const qint64 whole = qint64(seconds);
        return QString("%1m%2s").arg(whole / 60).arg(whole % 60);
    }
    const qint64 minutes = qint64(seconds / 60);
    return QString("%1h%2m").arg(minutes / 60).arg(minutes % 60);
}

void BackgroundTracker::OnPause(bool paused)
{
    const QString serverTime = ServerTimeUtil::GetServerTime().ToString("yyyy-MM-dd'T'HH:mm:ss");
    const float now = float(Clock::RealTime());
    QString message;
    if (paused) {
        backgroundStarted = now;
        message = "paused @ " + serverTime;
    } else {
        message = "resumed @ " + serverTime + " after " + DurationText(double(now - backgroundStarted));
    }
    Log::Info("<color=#FF9900>[BackgroundTracker.OnApplicationPause]</color> " + message);
    CrashReportWrapper::Log(message);
    // The key holds the latest state, so a later crash report shows whether the app was in the
    // background.
    CrashReportWrapper::SetCustomKey("Background", paused ? "true" : "false");
}

// Exercises both reporting paths: one exception is handed to the wrapper, then another is really
// thrown and leaves this method.
void CrashReportInit::ThrowException()
{
    Log::Error("Throw test error");
    CrashReportWrapper::LogException(std::make_exception_ptr(Exception("test exception please ignore")));
    throw Exception("test exception please ignore");
}
