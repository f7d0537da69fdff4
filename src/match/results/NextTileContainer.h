#pragma once

#include "economy/collection/RewardTileItem.h"
#include "economy/rewards/ProgressionRewardContainers.h"
#include "engine/scene/Node.h"

#include <QPointer>

/// The tile that a later day of the daily-challenge streak awards, when its day lies beyond the visible dots: after a
/// pause it shows the tile and in how many days it is earned.
class NextTileContainer : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* days MEMBER _days REQUIRED)
    Q_PROPERTY(QString anim MEMBER _anim)
    Q_PROPERTY(Economy::RewardTileItem* nextTileReward MEMBER _nextTileReward REQUIRED)
    Q_PROPERTY(QQuickItem* nextTileIndicator MEMBER _nextTileIndicator REQUIRED)

public:
    using Node::Node;

    Routine PlayAnim(float delay, int days, Economy::ProgressionRewardUnlockableContainer container);

    bool Shown() const;
    QString DaysText() const;

protected:
    void OnCreate() override;

private:
    QPointer<QQuickItem> _days;
    QString _anim = "Reveal";
    QPointer<Economy::RewardTileItem> _nextTileReward;
    QPointer<QQuickItem> _nextTileIndicator;
};
