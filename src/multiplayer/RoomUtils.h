#pragma once

#include "multiplayer/IRoom.h"

namespace RoomUtils {

/// Whether two rooms show the same content: texts, the same parsed game state, and equal participant lists. Reads
/// (and so parses) both game states.
bool IsDeepEqual(IRoom& room1, IRoom& room2);

} // namespace RoomUtils

namespace multiplayer::Utils {

/// UTC epoch milliseconds as local time.
DateTime ToDateTime(qint64 utcTimestamp);

} // namespace multiplayer::Utils
