#pragma once

#include <QList>
#include <QMap>
#include <QPointF>

namespace MatchMain {

/// Where tiles stand on the rack, and how long a move takes.
namespace LayoutUtil {

/// For every tile count from 1 to 7, the positions that keep a word centred on the rack: an odd count uses the
/// middle slotPositions, an even one the points half a gap to the right of them. `slotPositions` are the seven
/// slotPositions' positions.
QMap<int, QList<QPointF>> SetRackPositions(const QList<QPointF>& slotPositions, float gap);
/// The distance between the points divided by the speed, in seconds.
float GetDuration(QPointF startPoint, QPointF endPoint, float relativeSpeed);

} // namespace LayoutUtil

} // namespace MatchMain
