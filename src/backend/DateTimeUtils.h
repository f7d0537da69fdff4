#pragma once

#include "engine/core/DateTime.h"

namespace DateTimeUtils {

inline const DateTime UnixUtcEpoch(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc);
inline const DateTime UnixLocalEpoch(1970, 1, 1, 0, 0, 0, DateTimeKind::Local);

} // namespace DateTimeUtils
