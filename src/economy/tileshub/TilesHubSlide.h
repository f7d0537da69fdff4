#pragma once

#include "economy/collection/RewardTileItem.h"
#include "engine/core/Event.h"
#include "foundation/ui/carousel/ScrollSnapNew.h"
#include "shell/slides/SlideBase.h"

#include <memory>

class MvPrivateUserStateData;
class QQmlComponent;

namespace Economy {

class InventoryTileItem;
class ProgressionRewardUnlockableContainer;

class ThemedSetItem;
class TileAlbumItem;

/// The full-screen collection of tile designs: the equipped tile, banners of the themed sets still to complete, the
/// tiles being collected card by card, and the inventory of every tile, where an owned one is equipped. Both lists
/// sort five ways.
class TilesHubSlide : public SlideBase {
    Q_OBJECT
    Q_PROPERTY(QQmlComponent* themedSetPrefab MEMBER _themedSetPrefab REQUIRED)
    Q_PROPERTY(QQmlComponent* inventoryItemPrefab MEMBER _inventoryItemPrefab REQUIRED)
    Q_PROPERTY(QQmlComponent* tileAlbumPrefab MEMBER _tileAlbumPrefab REQUIRED)
    Q_PROPERTY(QQuickItem* themedSetContainer MEMBER _themedSetContainer REQUIRED)
    Q_PROPERTY(QQuickItem* themedSetSpawnRoot MEMBER _themedSetSpawnRoot REQUIRED)
    Q_PROPERTY(QQuickItem* inventoryItemSpawnRoot MEMBER _inventoryItemSpawnRoot REQUIRED)
    Q_PROPERTY(QQuickItem* tileAlbumSpawnRoot MEMBER _tileAlbumSpawnRoot REQUIRED)
    Q_PROPERTY(QQuickItem* inProgressLayoutObject MEMBER _inProgressLayoutObject REQUIRED)
    Q_PROPERTY(QQuickItem* inventoryLayoutObject MEMBER _inventoryLayoutObject REQUIRED)
    Q_PROPERTY(ScrollSnapNew* themedSetScroll MEMBER _themedSetScroll REQUIRED)
    Q_PROPERTY(QQuickItem* sortingTypeText MEMBER _sortingTypeText REQUIRED)
    Q_PROPERTY(Node* inProgressAnimation MEMBER _inProgressAnimation REQUIRED)
    Q_PROPERTY(Node* inventoryAnimation MEMBER _inventoryAnimation REQUIRED)
    Q_PROPERTY(Economy::RewardTileItem* equippedTileItem MEMBER _equippedTileItem REQUIRED)
    Q_PROPERTY(QQuickItem* inProgressTabText MEMBER _inProgressTabText REQUIRED)
    Q_PROPERTY(QQuickItem* allCompletedObject MEMBER _allCompletedObject REQUIRED)
    Q_PROPERTY(QString tabActivateClip MEMBER _tabActivateClip)
    Q_PROPERTY(QString tabDeactivateClip MEMBER _tabDeactivateClip)

public:
    enum class TilesSortType { CompletionPercent, RarityAscending, RarityDescending, NameAtoZ, NameZtoA };

    /// Fills the slide over a few frames; InventoryBuilt says when it is done.
    Routine Initialize();
    void RefreshSort(TilesSortType targetSortType, const MvPrivateUserStateData& data);
    void SelectTile(InventoryTileItem* tileSelected);
    void OnTilebackEquipped();

    Q_INVOKABLE void Button_InventoryClicked();
    Q_INVOKABLE void Button_InProgressClicked();
    Q_INVOKABLE void Button_AboutTilesClicked();
    Q_INVOKABLE void Button_EquippedTileClicked();
    Q_INVOKABLE void Button_PreviousSortClicked();
    Q_INVOKABLE void Button_NextSortClicked();

    TilesSortType CurrentSortType() const { return _currentTilesSortType; }
    const QList<QPointer<ThemedSetItem>>& ThemedSetItems() const { return _themedSetItems; }
    const QList<QPointer<TileAlbumItem>>& TileAlbumItems() const { return _tileAlbumItems; }
    const QList<QPointer<InventoryTileItem>>& InventoryTileItems() const { return _inventoryTileItems; }
    /// Whether the banners, the albums and every tile design on the inventory page stand: they are made over a few
    /// frames after the slide opens.
    bool InventoryBuilt() const { return _inventoryBuilt; }
    /// The inventory's items made a frame, behind the page that opens first; each costs about a millisecond, and a
    /// frame on a busy phone has room for few.
    static constexpr int InventoryItemsPerFrame = 4;

    /// The positions of `tiles` in the order of the sort; equal tiles keep their order. Throws std::out_of_range
    /// for a value that is no sort.
    static QList<int> SortOrder(const QStringList& tileIds, TilesSortType sortType, const MvPrivateUserStateData& data);

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    void ShowEquippedTile();
    void ShowPage(bool inventory);
    Routine FillInventory();
    Routine ReportOpening();

    /// A banner or an album costs a few milliseconds: one a frame.
    static constexpr int BannersPerFrame = 1;

    QPointer<QQmlComponent> _themedSetPrefab;
    QPointer<QQmlComponent> _inventoryItemPrefab;
    QPointer<QQmlComponent> _tileAlbumPrefab;
    QPointer<QQuickItem> _themedSetContainer;
    QPointer<QQuickItem> _themedSetSpawnRoot;
    QPointer<QQuickItem> _inventoryItemSpawnRoot;
    QPointer<QQuickItem> _tileAlbumSpawnRoot;
    QPointer<QQuickItem> _inProgressLayoutObject;
    QPointer<QQuickItem> _inventoryLayoutObject;
    QPointer<ScrollSnapNew> _themedSetScroll;
    QPointer<QQuickItem> _sortingTypeText;
    QPointer<Node> _inProgressAnimation;
    QPointer<Node> _inventoryAnimation;
    QPointer<RewardTileItem> _equippedTileItem;
    QPointer<QQuickItem> _inProgressTabText;
    QPointer<QQuickItem> _allCompletedObject;
    QString _tabActivateClip = "TabActivate";
    QString _tabDeactivateClip = "TabDeactivate";
    TilesSortType _currentTilesSortType = TilesSortType::CompletionPercent;
    int _maxTilesSortIndex = 4;
    QList<QPointer<ThemedSetItem>> _themedSetItems;
    QList<QPointer<TileAlbumItem>> _tileAlbumItems;
    QList<QPointer<InventoryTileItem>> _inventoryTileItems;
    bool _inventoryBuilt = false;
};

} // namespace Economy
