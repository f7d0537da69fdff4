#pragma once

#include "engine/scene/Node.h"

namespace Economy {
class RewardTileItem;
}
Q_MOC_INCLUDE("economy/collection/RewardTileItem.h")

class MvPublicUserStateData;

/// The home header: the player's equipped tile design and level, and a sparkle of cards after cards were won.
class HeaderContainerScript : public Node {
    Q_OBJECT
    /// An item with a `running` property; optional.
    Q_PROPERTY(QQuickItem* shardParticles MEMBER _shardParticles)
    Q_PROPERTY(Economy::RewardTileItem* rewardTile MEMBER _rewardTile)
    /// The player's level as shown: the stored level + 1.
    Q_PROPERTY(int level READ Level NOTIFY levelChanged)

public:
    void UpdateEquippedTile();
    /// Arms the sparkle for the next reward counter update, unless a slide is up.
    void ShardsAwarded();
    /// Plays the armed sparkle once.
    void RewardUiUpdated();
    void CheckUpdateTile(const std::shared_ptr<MvPublicUserStateData>& data);
    bool CanTriggerShardParticles() const { return _canTriggerShardParticles; }

    int Level() const;

signals:
    void levelChanged();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    QPointer<QQuickItem> _shardParticles;
    QPointer<Economy::RewardTileItem> _rewardTile;
    bool _canTriggerShardParticles = false;
};
