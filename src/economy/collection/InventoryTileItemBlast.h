#pragma once

#include "economy/collection/RewardTileItem.h"
#include "engine/core/DateTime.h"
#include "engine/scene/Node.h"
#include "shell/model/Model.h"

#include <memory>

namespace Economy {

class ProgressionRewardUnlockableContainer;

class TilesHubView;

/// One tile of the tiles hub tab: its preview and name, covers for a tile not owned and for the next one to come,
/// the equipped look, an equip button, and a tab that says how the tile is unlocked.
class InventoryTileItemBlast : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* unequippedBG MEMBER _unequippedBG REQUIRED)
    Q_PROPERTY(QQuickItem* equippedBG MEMBER _equippedBG REQUIRED)
    Q_PROPERTY(Economy::RewardTileItem* tileItem MEMBER _tileItem REQUIRED)
    Q_PROPERTY(QQuickItem* nameText MEMBER _nameText REQUIRED)
    Q_PROPERTY(QQuickItem* unlockTabLevelGO MEMBER _unlockTabLevelGO REQUIRED)
    Q_PROPERTY(QQuickItem* unlockTabLevelText MEMBER _unlockTabLevelText REQUIRED)
    Q_PROPERTY(QQuickItem* unlockTabDailyGO MEMBER _unlockTabDailyGO REQUIRED)
    Q_PROPERTY(QQuickItem* unlockTabDailyText MEMBER _unlockTabDailyText REQUIRED)
    Q_PROPERTY(QQuickItem* unlockTabJourneyGO MEMBER _unlockTabJourneyGO REQUIRED)
    Q_PROPERTY(QQuickItem* unlockTabJourneyText MEMBER _unlockTabJourneyText REQUIRED)
    /// The tab of a tile whose cards are being collected, with its count of cards; a template may leave it out.
    Q_PROPERTY(QQuickItem* unlockTabCardsGO MEMBER _unlockTabCardsGO)
    Q_PROPERTY(QQuickItem* unlockTabCardsText MEMBER _unlockTabCardsText)
    Q_PROPERTY(QQuickItem* mysteryCoverGO MEMBER _mysteryCoverGO REQUIRED)
    Q_PROPERTY(QQuickItem* lockedCoverGO MEMBER _lockedCoverGO REQUIRED)
    Q_PROPERTY(QQuickItem* equippedBannerGO MEMBER _equippedBannerGO REQUIRED)
    Q_PROPERTY(QQuickItem* equipBtn MEMBER _equipBtn REQUIRED)

public:
    void Initialize(std::shared_ptr<ProgressionRewardUnlockableContainer> unlockable, TilesHubView* tileHubView,
                    bool acquired, bool isMystery);
    void SetMysteryState(bool isMystery);
    void SetTileEquippedState(bool isEquipped);
    void SetUnlockTab(TilesFilterType tabType);
    void SetUnlockLevel(int unlockLevel);
    void SetDailyStreak(int dailyStreak);
    void SetDateUnlocked(const DateTime& unlockedDate);
    void SetDatesAvailable(const DateTime& startDate, const DateTime& endDate);
    void SetJourneysOfflineMessage();
    /// The cards held of the tile against those that complete it, as every screen of the collection says it.
    void SetCardsCollected(const QString& progress);
    Q_INVOKABLE void EquipTile();

    const std::shared_ptr<ProgressionRewardUnlockableContainer>& Unlockable() const { return _unlockable; }
    bool Acquired() const { return _acquired; }

protected:
    void OnCreate() override;

private:
    void SetTabText(QQuickItem* label, const QString& text);

    QPointer<QQuickItem> _unequippedBG;
    QPointer<QQuickItem> _equippedBG;
    QPointer<RewardTileItem> _tileItem;
    QPointer<QQuickItem> _nameText;
    QPointer<QQuickItem> _unlockTabLevelGO;
    QPointer<QQuickItem> _unlockTabLevelText;
    QPointer<QQuickItem> _unlockTabDailyGO;
    QPointer<QQuickItem> _unlockTabDailyText;
    QPointer<QQuickItem> _unlockTabJourneyGO;
    QPointer<QQuickItem> _unlockTabJourneyText;
    QPointer<QQuickItem> _unlockTabCardsGO;
    QPointer<QQuickItem> _unlockTabCardsText;
    QPointer<QQuickItem> _mysteryCoverGO;
    QPointer<QQuickItem> _lockedCoverGO;
    QPointer<QQuickItem> _equippedBannerGO;
    QPointer<QQuickItem> _equipBtn;
    QPointer<TilesHubView> _tilesHubView;
    std::shared_ptr<ProgressionRewardUnlockableContainer> _unlockable;
    bool _acquired = false;
};

} // namespace Economy
