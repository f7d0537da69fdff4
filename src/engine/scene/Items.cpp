/*
 * Finds, tags and places items, with the stage's root as the common frame for positions on screen.
 * Tags live twice, as a property on the item and in a table from tag to items, and SetTag keeps
 * the two in step. Deleted items turn null in the table and are dropped when their tag is next set
 * or searched. Searches by type or name walk the tree through ForEachItem instead.
 */
#include "engine/scene/Items.h"

#include "engine/scene/Stage.h"

#include <QHash>
#include <QLineF>
#include <QPointer>

#include <algorithm>
#include <optional>

namespace {

constexpr const char* TagProperty = "lettaroTag";

double ScaleOnScreen(const QQuickItem* item)
{
    // The mapped length of one unit along x takes in the scale of the item and all its parents,
    // and rotation does not change it.
    return QLineF(item->mapToScene({0, 0}), item->mapToScene({1, 0})).length();
}

/// The items that carry each tag, so that a search by tag need not walk the whole stage. Main thread only.
QHash<QString, QList<QPointer<QQuickItem>>>& Tagged()
{
    static QHash<QString, QList<QPointer<QQuickItem>>> tagged;
    return tagged;
}

/// Where the item stands below `root`, as the sibling index at each level down; nothing when it is not below it.
std::optional<QList<qsizetype>> PlaceBelow(const QQuickItem* root, QQuickItem* item)
{
    QList<qsizetype> place;
    // The second child of the root's first child gets [0, 1].
    for (; item && item != root; item = item->parentItem())
        place.prepend(item->parentItem() ? item->parentItem()->childItems().indexOf(item) : 0);
    return item == root ? std::optional(place) : std::nullopt;
}

} // namespace

void ForEachItem(QQuickItem* item, const std::function<void(QQuickItem*)>& visit)
{
    if (!item)
        return;
    visit(item);
    for (QQuickItem* child : item->childItems())
        ForEachItem(child, visit);
}

QQuickItem* FindNamed(QQuickItem* root, const QString& name)
{
    for (QQuickItem* item : FindAllBelow<QQuickItem>(root))
        if (item->objectName() == name)
            return item;
    return nullptr;
}

void Show(QQuickItem* item, bool visible)
{
    if (item)
        item->setVisible(visible);
}

void SetText(QQuickItem* label, const QString& text)
{
    if (label)
        label->setProperty("text", text);
}

QString TagOf(const QQuickItem* item)
{
    return item->property(TagProperty).toString();
}

void SetTag(QQuickItem* item, const QString& tag)
{
    const QString before = TagOf(item);
    if (before == tag)
        return;
    item->setProperty(TagProperty, tag);
    if (!before.isEmpty())
        Tagged()[before].removeAll(item);
    if (tag.isEmpty())
        return;
    QList<QPointer<QQuickItem>>& items = Tagged()[tag];
    items.removeIf([](const QPointer<QQuickItem>& each) { return each.isNull(); });
    items.append(item);
}

QQuickItem* FindWithTag(const QString& tag)
{
    return FindAllWithTag(tag).value(0);
}

QList<QQuickItem*> FindAllWithTag(const QString& tag)
{
    const auto tagged = Tagged().find(tag);
    if (tagged == Tagged().end())
        return {};
    tagged->removeIf([](const QPointer<QQuickItem>& each) { return each.isNull(); });
    // In the order of a walk down the stage from its root, which shows first what stands first.
    QList<std::pair<QList<qsizetype>, QQuickItem*>> placed;
    // isVisible also asks the parents, so an item in a hidden one is left out.
    for (QQuickItem* item : *tagged)
        if (item->isVisible())
            if (std::optional<QList<qsizetype>> place = PlaceBelow(Stage::Root(), item))
                placed.append({std::move(*place), item});
    // Lists compare index by index, and a shorter one goes before its own extension: [0], [0, 1],
    // [1].
    std::ranges::sort(placed, {}, &std::pair<QList<qsizetype>, QQuickItem*>::first);
    QList<QQuickItem*> found;
    for (const auto& [place, item] : placed)
        found.append(item);
    return found;
}

QRectF ScreenRect(const QQuickItem* item)
{
    return item->mapRectToItem(Stage::Root(), QRectF({}, item->size()));
}

QPointF ScreenCentre(const QQuickItem* item)
{
    return ScreenRect(item).center();
}

QPointF Centre(const QQuickItem* item)
{
    return QRectF(item->position(), item->size()).center();
}

QPointF PositionForCentre(const QQuickItem* item, QPointF centre)
{
    return centre - QPointF(item->width(), item->height()) / 2;
}

void SetCentre(QQuickItem* item, QPointF centre)
{
    item->setPosition(PositionForCentre(item, centre));
}

QPointF FromScreen(const QQuickItem* item, QPointF point)
{
    return item->mapFromItem(Stage::Root(), point);
}

void SetParent(QQuickItem* item, QQuickItem* parent)
{
    // The first call sets who deletes the item, the second who draws it; Qt keeps the two apart.
    item->setParent(parent);
    item->setParentItem(parent);
}

void ReparentInPlace(QQuickItem* item, QQuickItem* parent)
{
    // Both are measured before the move, as the new parent changes them.
    const QPointF centre = ScreenCentre(item);
    const double scale = ScaleOnScreen(item);
    SetParent(item, parent);
    // An item seen at 0.5 gets scale 0.25 in a parent seen at 2. A parent scaled to zero would
    // mean dividing by zero, so the item then keeps its own scale.
    if (const double parentScale = ScaleOnScreen(parent); parentScale > 0)
        item->setScale(scale / parentScale);
    SetCentre(item, FromScreen(parent, centre));
}

int SiblingIndex(const QQuickItem* item)
{
    return int(item->parentItem()->childItems().indexOf(item));
}

void SetSiblingIndex(QQuickItem* item, int index)
{
    QList<QQuickItem*> others = item->parentItem()->childItems();
    // The index counts without the item itself: moving A to 1 in A, B, C stacks it before C and
    // gives B, A, C. An index out of range puts it last.
    others.removeOne(item);
    if (index >= 0 && index < others.size())
        item->stackBefore(others[index]);
    else if (!others.isEmpty())
        item->stackAfter(others.last());
}
