/*
 * Keeps frame times, which BeginFrame alone advances, beside a wall clock worked out on demand
 * from an atomic offset. While the clock is virtual the offset is the whole reading, and
 * BeginFrame advances that too.
 */
#include "engine/core/Clock.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace {

/// After a stall the game goes on from where it was rather than jump.
constexpr double LongestStep = 1.0 / 3;

std::atomic<bool> isVirtual;
std::atomic<qint64> offsetMicroseconds; // from the system's clock, or from 1970 when virtual
double gameTime, gameStep, realTime, realStep;
double timeScale = 1;
qint64 frameCount;

} // namespace

qint64 Clock::UnixMilliseconds()
{
    return (isVirtual ? 0 : QDateTime::currentMSecsSinceEpoch()) + offsetMicroseconds / 1000;
}

DateTime Clock::UtcNow()
{
    return DateTime::FromUnixMilliseconds(UnixMilliseconds());
}

DateTime Clock::Now()
{
    return UtcNow().ToLocalTime();
}

double Clock::Time()
{
    return gameTime;
}

double Clock::DeltaTime()
{
    return gameStep;
}

double Clock::RealTime()
{
    return realTime;
}

double Clock::RealDeltaTime()
{
    return realStep;
}

qint64 Clock::FrameCount()
{
    return frameCount;
}

double Clock::TimeScale()
{
    return timeScale;
}

void Clock::SetTimeScale(double scale)
{
    timeScale = scale;
}

void Clock::BeginFrame(double seconds)
{
    ++frameCount;
    realStep = seconds;
    realTime += realStep;
    // The cap comes before the scale: a stall of 2 s at scale 0.5 gives a game step of 1/6 s,
    // while real time gains the full 2 s.
    gameStep = std::min(seconds, LongestStep) * timeScale;
    gameTime += gameStep;
    if (isVirtual)
        offsetMicroseconds += std::llround(seconds * 1e6);
}

void Clock::UseVirtualTime(DateTime utc)
{
    offsetMicroseconds = utc.ToUnixMilliseconds() * 1000;
    isVirtual = true;
}

bool Clock::IsVirtual()
{
    return isVirtual;
}

void Clock::Shift(TimeSpan span)
{
    // A tick is 100 ns, so ten make a microsecond; a remainder is dropped.
    offsetMicroseconds += span.Ticks() / 10;
}
