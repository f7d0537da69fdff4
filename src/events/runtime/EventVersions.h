#pragma once

#include <QString>

#include <optional>

/// The application versions that event definitions name: two to four dotted numbers, compared from the left, where
/// a missing number counts lower than any present one ("1.2" is lower than "1.2.0").
namespace EventVersions {

/// Negative, zero or positive as `a` is lower than, equal to or higher than `b`; a text that is no version counts
/// lower than every version.
int Compare(const QString& a, const QString& b);
/// Whether the application runs the definition: always without a minimum, never for a minimum that is no version.
bool Admits(const QString& minimumVersion, const QString& applicationVersion);
/// What definitions are ordered by: the minimum, or "1.0" without one.
inline QString SortKey(const QString& minimumVersion)
{
    return minimumVersion.isEmpty() ? QString("1.0") : minimumVersion;
}

} // namespace EventVersions
