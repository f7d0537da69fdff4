#pragma once

#include "engine/core/Json.h"

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0; ///< the slope on arriving
    float outTangent = 0;

    void Members(JsonMembers& member);
    bool operator==(const Keyframe&) const = default;
};

/// A smooth curve through key frames, which are in order of time. Beyond its ends it stays level.
struct Curve {
    QList<Keyframe> keys;

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    /// 0 for a curve without keys.
    float Evaluate(float time) const;

    void Members(JsonMembers& member) { member("keys", keys); }
    bool operator==(const Curve&) const = default;
};
