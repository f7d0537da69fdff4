#pragma once

#include <QQuickItem>

// Finding and placing items. Stage units are 750 across the window, with y down.

/// Visits `item` and everything below it, parents first.
void ForEachItem(QQuickItem* item, const std::function<void(QQuickItem*)>& visit);

/// `item` and the items below it that are a T, hidden ones too.
template <class T>
QList<T*> FindAllBelow(QQuickItem* item)
{
    QList<T*> found;
    ForEachItem(item, [&](QQuickItem* each) {
        if (auto* match = dynamic_cast<T*>(each))
            found.append(match);
    });
    return found;
}

template <class T>
T* FindBelow(QQuickItem* item)
{
    return FindAllBelow<T>(item).value(0);
}

/// `item` or its nearest parent that is a T.
template <class T>
T* FindAbove(QQuickItem* item)
{
    for (; item; item = item->parentItem())
        if (auto* match = dynamic_cast<T*>(item))
            return match;
    return nullptr;
}

/// By objectName, hidden ones too.
QQuickItem* FindNamed(QQuickItem* root, const QString& name);

/// Shows or hides an item; nothing for a missing one, such as a part that a template leaves out.
void Show(QQuickItem* item, bool visible = true);
/// Sets a label's `text`; nothing for a missing label.
void SetText(QQuickItem* label, const QString& text);

/// A Node, and so each control of the kit, has a `tag`. To tag another item put an `Area { tag: "..." }` in it.
QString TagOf(const QQuickItem* item);
void SetTag(QQuickItem* item, const QString& tag);
/// Only active items count.
QQuickItem* FindWithTag(const QString& tag);
QList<QQuickItem*> FindAllWithTag(const QString& tag);

/// Where the item is, in stage units.
QRectF ScreenRect(const QQuickItem* item);
QPointF ScreenCentre(const QQuickItem* item);
/// The item's middle in its parent's units, and the position that would put it at `centre`.
QPointF Centre(const QQuickItem* item);
QPointF PositionForCentre(const QQuickItem* item, QPointF centre);
void SetCentre(QQuickItem* item, QPointF centre);
/// A point of the stage in `item`'s own units.
QPointF FromScreen(const QQuickItem* item, QPointF point);

/// Makes `parent` show and own the item, keeping its local position.
void SetParent(QQuickItem* item, QQuickItem* parent);
/// The same, but the item stays where it is on screen, at the same size.
void ReparentInPlace(QQuickItem* item, QQuickItem* parent);
int SiblingIndex(const QQuickItem* item);
/// Sets the order that a Row or Column lays out, and that equal `z` draws in.
void SetSiblingIndex(QQuickItem* item, int index);
