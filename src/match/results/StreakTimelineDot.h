#pragma once

#include "economy/collection/RewardTileItem.h"
#include "economy/rewards/ProgressionRewardContainers.h"
#include "engine/scene/Node.h"

#include <QPointer>

/// One day on the daily-challenge streak row: a tick once the day is played, or the tile that the day awards.
class StreakTimelineDot : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* tick MEMBER _tick REQUIRED)
    Q_PROPERTY(Economy::RewardTileItem* tile MEMBER _tile REQUIRED)
    Q_PROPERTY(QString anim MEMBER _anim)

public:
    using Node::Node;

    void ShowTick();
    void ShowTile(const Economy::ProgressionRewardUnlockableContainer& container);
    /// After the pause shows the tick and plays the dot's clip.
    Routine PlayAnim(float delay);

    bool TickShown() const;
    bool TileShown() const;

private:
    QPointer<QQuickItem> _tick;
    QPointer<Economy::RewardTileItem> _tile;
    QString _anim = "Tick";
};
