/*
 * Hands a tag on to the item that holds this one, whether the tag is set first or the parent is
 * given first.
 */
#include "engine/scene/Area.h"

#include "engine/scene/Items.h"
#include "engine/scene/QmlType.h"

QML_TYPE(Area)

Area::Area(QQuickItem* parent) : QQuickItem(parent) {}

void Area::SetTag(const QString& tag)
{
    _tag = tag;
    if (parentItem())
        ::SetTag(parentItem(), tag);
}

void Area::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemParentHasChanged && data.item)
        ::SetTag(data.item, _tag);
}
