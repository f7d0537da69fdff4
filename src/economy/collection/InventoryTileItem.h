#pragma once

#include "economy/collection/RewardTileItem.h"
#include "engine/scene/Node.h"

#include <memory>

namespace Economy {

class ProgressionRewardUnlockableContainer;

class TilesHubSlide;

/// One tile of the tiles hub slide's inventory: its preview, name and rarity, a lock when the player does not own
/// it and a mark when it is the equipped one. Tapping an owned tile equips it.
class InventoryTileItem : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* nameText MEMBER _nameText REQUIRED)
    Q_PROPERTY(QQuickItem* rarityImage MEMBER _rarityImage REQUIRED)
    Q_PROPERTY(QQuickItem* lockedState MEMBER _lockedState REQUIRED)
    Q_PROPERTY(QQuickItem* selectedState MEMBER _selectedState REQUIRED)
    Q_PROPERTY(Economy::RewardTileItem* tileItem MEMBER _tileItem REQUIRED)

public:
    void Initialize(std::shared_ptr<ProgressionRewardUnlockableContainer> unlockable, TilesHubSlide* hubSlide,
                    bool acquired);
    void UpdateGraphicsSelected(bool tileSelected);
    Q_INVOKABLE void Button_SelectTile();

    const std::shared_ptr<ProgressionRewardUnlockableContainer>& Unlockable() const { return _unlockable; }
    bool Acquired() const { return _acquired; }

private:
    QPointer<QQuickItem> _nameText;
    QPointer<QQuickItem> _rarityImage;
    QPointer<QQuickItem> _lockedState;
    QPointer<QQuickItem> _selectedState;
    QPointer<RewardTileItem> _tileItem;
    QPointer<TilesHubSlide> _tilesHubSlide;
    std::shared_ptr<ProgressionRewardUnlockableContainer> _unlockable;
    bool _acquired = false;
};

} // namespace Economy
