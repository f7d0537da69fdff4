#pragma once

#include "economy/tileshub/TilesHubSelector.h"
#include "shell/home/views/View.h"
#include "shell/model/Model.h"

#include <memory>

class QQmlComponent;

namespace Economy {

class InventoryTileItemBlast;
class ProgressionRewardUnlockable;

/// One filter of the tiles hub tab.
class FilterSettings : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(int type READ TypeNumber WRITE SetTypeNumber)
    /// When empty, `name` is shown as it stands.
    Q_PROPERTY(QString localisationKey MEMBER localisationKey)
    Q_PROPERTY(QString icon MEMBER icon)

public:
    QString name;
    TilesFilterType type = TilesFilterType::AllTiles;
    QString localisationKey;
    QString icon;

    int TypeNumber() const { return int(type); }
    void SetTypeNumber(int value) { type = TilesFilterType(value); }
    /// The name to show.
    QString Label() const;
};

/// The home tab of every tile design, as a grid filtered by where a tile is earned: all of them, the chapters' tiles,
/// the journeys' or the daily challenge's. Each item says how its tile is unlocked, and an owned tile is equipped
/// from it.
class TilesHubView : public View {
    Q_OBJECT
    Q_PROPERTY(QQmlComponent* tileItemPrefab MEMBER _tileItemPrefab REQUIRED)
    Q_PROPERTY(QQuickItem* inventoryItemSpawnRoot MEMBER _inventoryItemSpawnRoot REQUIRED)
    Q_PROPERTY(Economy::TilesHubSelector* filterSelector MEMBER _filterSelector REQUIRED)
    Q_PROPERTY(QQmlListProperty<Economy::FilterSettings> filterSettings READ FilterSettingsList)
    /// A Flickable, which goes back to the top on every filter.
    Q_PROPERTY(QQuickItem* scrollRect MEMBER _scrollRect REQUIRED)
    /// Shown while a filter lists nothing.
    Q_PROPERTY(QQuickItem* emptyState MEMBER _emptyState)

public:
    void SelectFilter(TilesFilterType filter, bool appendTiles, bool showMysteryTiles);
    Q_INVOKABLE void SelectFilter(int filter) { SelectFilter(TilesFilterType(filter), false, true); }
    Q_INVOKABLE void PreviousFilter();
    Q_INVOKABLE void NextFilter();
    void EquipTile(InventoryTileItemBlast* tileEquipped);

    QString GetTranslatedFilterName(TilesFilterType filterType) const;
    QList<InventoryTileItemBlast*>
    GetTileItemsForUnlockables(const QList<std::shared_ptr<ProgressionRewardUnlockable>>& unlockables) const;
    InventoryTileItemBlast* GetTileItemForUnlockable(const ProgressionRewardUnlockable& unlockable) const;
    void ActivateTileItems(const QList<InventoryTileItemBlast*>& items);
    void HideAllTileItems(const QList<InventoryTileItemBlast*>& items);

    const QList<FilterSettings*>& Filters() const { return _filterSettings; }
    TilesFilterType CurrentFilter() const { return _currentFilter; }
    const QList<QPointer<InventoryTileItemBlast>>& TileItems() const { return _tileItems; }
    /// The items shown, in their order on the screen.
    QList<InventoryTileItemBlast*> ShownItems() const;
    /// Whether every tile stands; the grid is filled over a few frames after the tab opens.
    bool Built() const { return _built; }
    /// Tiles made a frame; each costs a millisecond or two, and a frame on a busy phone has room for few.
    static constexpr int ItemsPerFrame = 3;

protected:
    void OnStart() override;

private:
    QQmlListProperty<FilterSettings> FilterSettingsList();
    QList<InventoryTileItemBlast*> AllItems() const;
    void Step(int direction);
    Routine FillGrid();

    QPointer<QQmlComponent> _tileItemPrefab;
    QPointer<QQuickItem> _inventoryItemSpawnRoot;
    TilesFilterType _currentFilter = TilesFilterType::AllTiles;
    QPointer<TilesHubSelector> _filterSelector;
    QList<FilterSettings*> _filterSettings;
    QPointer<QQuickItem> _scrollRect;
    QPointer<QQuickItem> _emptyState;
    QList<QPointer<InventoryTileItemBlast>> _tileItems;
    bool _built = false;
};

} // namespace Economy
