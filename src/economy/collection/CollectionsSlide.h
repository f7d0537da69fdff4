#pragma once

#include "economy/collection/RewardTileItem.h"
#include "engine/core/Event.h"
#include "foundation/ui/carousel/ScrollSnapNew.h"
#include "playerstate/records/CollectionRecords.h"
#include "shell/popups/PopUp.h"
#include "shell/popups/PopupTypes.h"
#include "shell/slides/SlideBase.h"

#include <QQmlComponent>

namespace Economy {

/// A collection screen that shows the equipped tile and leads to the inventory. It is kept for its template: the
/// home screen and the profile open the tiles hub instead.
class CollectionsSlide : public SlideBase {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* albumSpawnTransform MEMBER _albumSpawnTransform)
    Q_PROPERTY(QQuickItem* albumCompletedSpawnTransform MEMBER _albumCompletedSpawnTransform)
    Q_PROPERTY(QQuickItem* exclusiveTilesTransform MEMBER _exclusiveTilesTransform)
    Q_PROPERTY(QQuickItem* albumCompletedTitle MEMBER _albumCompletedTitle)
    Q_PROPERTY(QQmlComponent* albumPrefab MEMBER _albumPrefab)
    Q_PROPERTY(QQmlComponent* exclusiveTilePrefab MEMBER _exclusiveTilePrefab)
    Q_PROPERTY(QQuickItem* exclusiveTilesTitle MEMBER _exclusiveTilesTitle)
    Q_PROPERTY(Economy::RewardTileItem* equippedTile MEMBER _equippedTile REQUIRED)
    Q_PROPERTY(double animOffsetTime MEMBER _animOffsetTime)

public:
    void Refresh(PopupTypes popupType = PopupTypes::None);
    Q_INVOKABLE void GoToInventory();
    void IncrementAnimOffsetTime();
    double AnimOffsetTime() const { return _animOffsetTime; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    QPointer<QQuickItem> _albumSpawnTransform;
    QPointer<QQuickItem> _albumCompletedSpawnTransform;
    QPointer<QQuickItem> _exclusiveTilesTransform;
    QPointer<QQuickItem> _albumCompletedTitle;
    QPointer<QQmlComponent> _albumPrefab;
    QPointer<QQmlComponent> _exclusiveTilePrefab;
    QPointer<QQuickItem> _exclusiveTilesTitle;
    QPointer<RewardTileItem> _equippedTile;
    QList<QPointer<QQuickItem>> _allSpawnedObjects;
    QList<AlbumData> _allAlbums;
    QList<QString> _allExclusiveTiles;
    double _animOffsetTime = 0;
    Subscription _popupDismissed = Subscription::None;
};

/// The albums of the collections; a popup of its own template with no kind of its own, which nothing opens.
class CollectionsAlbumPopup : public PopUp {
    Q_OBJECT
};

} // namespace Economy
