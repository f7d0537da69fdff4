#include "match/screens/tiles/LayoutUtil.h"

#include <QLineF>

namespace MatchMain::LayoutUtil {

QMap<int, QList<QPointF>> SetRackPositions(const QList<QPointF>& slotPositions, float gap)
{
    QMap<int, QList<QPointF>> positions;
    if (slotPositions.size() < 7)
        return positions;
    QList<QPointF> odd = slotPositions.mid(0, 7);
    QList<QPointF> even;
    for (int k = 0; k < 6; ++k)
        even.append(slotPositions[k] + QPointF(gap / 2.0, 0));
    positions[7] = odd;
    positions[6] = even;
    // Each smaller count drops the first and last entry of the next larger one of its parity.
    for (int count = 5; count >= 1; --count) {
        QList<QPointF> larger = positions[count + 2];
        positions[count] = larger.mid(1, larger.size() - 2);
    }
    return positions;
}

float GetDuration(QPointF startPoint, QPointF endPoint, float relativeSpeed)
{
    if (relativeSpeed <= 0)
        return 0;
    return float(QLineF(startPoint, endPoint).length() / relativeSpeed);
}

} // namespace MatchMain::LayoutUtil
