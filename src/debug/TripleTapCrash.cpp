/*
 * Counts quick presses and, on the third, plays a short animation, reports one exception and
 * throws another.
 */
#include "debug/TripleTapCrash.h"

#include "engine/core/Clock.h"
#include "engine/core/Faults.h"
#include "engine/motion/Tween.h"
#include "engine/scene/QmlType.h"
#include "platform/wrappers/CrashReportWrapper.h"

#include <numbers>

QML_TYPE(TripleTapCrash)

void TripleTapCrash::OnPointerDown()
{
    const double now = Clock::Time();
    // The gap runs from tap to tap: taps at 0, 0.2 and 0.4 seconds make three.
    if (now - _lastTap > MaxTapGap) {
        _taps = 1;
    } else if (++_taps == 3) {
        Punch();
        // Cleared before the throw, which skips the rest of the method.
        _taps = 0;
        ServiceWrappers::CrashReportWrapper::LogException(std::make_exception_ptr(Exception("Test log")));
        throw Exception("Test exception");
    }
    _lastTap = now;
}

void TripleTapCrash::Press()
{
    Guard([this] { OnPointerDown(); });
}

void TripleTapCrash::Punch()
{
    // A punch of a fifth of the scale that swings ten times and dies away.
    const double base = scale();
    Tween::Value(this, 0, 1, 0.5, [this, base](double t) {
        setScale(base * (1 + 0.2 * (1 - t) * std::sin(t * 10 * std::numbers::pi)));
    });
}
