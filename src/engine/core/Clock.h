#pragma once

#include "engine/core/DateTime.h"

/// The one clock. Nothing else asks the system for the time, so a test can drive all of it.
namespace Clock {

// The wall clock, which any thread may read.
DateTime UtcNow();
DateTime Now();
qint64 UnixMilliseconds();

// Seconds as of the start of this frame. Game time follows the time scale and stands still while paused.
double Time();
double DeltaTime();
double RealTime();
double RealDeltaTime();
qint64 FrameCount();

double TimeScale();
void SetTimeScale(double scale);

/// For the frame loop: starts a frame that comes `seconds` after the last.
void BeginFrame(double seconds);

/// Detaches the wall clock from the system's: from `utc` on, only frames and Shift move it.
void UseVirtualTime(DateTime utc);
bool IsVirtual();
/// Moves the wall clock, and not game time.
void Shift(TimeSpan span);

} // namespace Clock
