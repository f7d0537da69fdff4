#pragma once

#include "engine/scene/Node.h"
#include "match/lists/SortableItem.h"

#include <QList>

/// Orders the tiles of a home list, which are the children of one container: by kind, online players first, the
/// soonest date, then the name. Right after, it may point the rivalry hint at the first tile's picture.
namespace TileSorterUtil {

void SortItems(QQuickItem* tileItemContainer, QQuickItem* scrollView);
/// The tiles among the container's children, in child order; other children and tiles on their way out are left out.
QList<SortableItem*> GetTileItemsAsList(QQuickItem* tileItemContainer);
/// Whether `a` comes before `b`.
bool Before(const SortableItem* a, const SortableItem* b);

} // namespace TileSorterUtil

namespace Default {

/// Orders its container by itself whenever the friends, the rooms or the suggested opponents change.
class TileSorter : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* tileItemContainer MEMBER _tileItemContainer REQUIRED)
    /// A Flickable.
    Q_PROPERTY(QQuickItem* scrollView MEMBER _scrollView)

public:
    void SortItems();
    QList<SortableItem*> GetTileItemsAsList() const;
    void FriendsRefreshed(bool success);
    void EnableScrolling();
    void DisableScrolling();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    QPointer<QQuickItem> _tileItemContainer;
    QPointer<QQuickItem> _scrollView;
};

} // namespace Default
