/*
 * Evaluates a curve by finding the keys on both sides of a time and blending their values and
 * tangents.
 */
#include "engine/core/Curve.h"

void Keyframe::Members(JsonMembers& member)
{
    member("time", time);
    member("value", value);
    member("inTangent", inTangent);
    member("outTangent", outTangent);
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue)
{
    // Two keys at one time would divide by zero, so they get level tangents.
    const float slope = endTime == startTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return {{{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}}};
}

float Curve::Evaluate(float time) const
{
    if (keys.isEmpty())
        return 0;
    // Strictly later, so `from.time <= time < next->time` below and the length is never zero. Of
    // several keys at one time, the last counts.
    const auto next = std::find_if(keys.begin(), keys.end(), [&](const Keyframe& key) { return key.time > time; });
    if (next == keys.begin())
        return next->value;
    const Keyframe& from = *std::prev(next);
    if (next == keys.end())
        return from.value;

    // Cubic Hermite interpolation.
    const double length = double(next->time) - from.time;
    const double t = (time - from.time) / length;
    // With level tangents only this blend is left: a quarter of the way from 0 to 10 it is
    // 0.15625, which gives 1.5625.
    const double blend = t * t * (3 - 2 * t);
    return float(from.value + (next->value - from.value) * blend +
                 length * t * (1 - t) * (from.outTangent * (1 - t) - next->inTangent * t));
}
