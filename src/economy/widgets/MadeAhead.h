#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <algorithm>

namespace Economy {

/// Rows that a template makes hidden, for a list that its screen fills once it arrives: made with the template,
/// over the frames that it takes to come, so that the frame that fills the list makes none of them.
template <class T>
class MadeAhead {
public:
    QList<QQuickItem*> Items() const
    {
        QList<QQuickItem*> items;
        for (const auto& item : _items)
            items.append(item);
        return items;
    }

    void SetItems(const QList<QQuickItem*>& items)
    {
        _items.clear();
        for (QQuickItem* item : items)
            if (auto* row = qobject_cast<T*>(item))
                _items.append(row);
    }

    /// The next row made ahead, shown; once none is left, one made now from `prefab` under `parent`.
    T* TakeOrCreate(QQmlComponent* prefab, QQuickItem* parent)
    {
        _items.removeAll(nullptr);
        if (_items.isEmpty())
            return Templates::Create<T>(prefab, parent);
        T* row = _items.takeFirst();
        row->setVisible(true);
        return row;
    }

    bool Holds(const QQuickItem* item) const
    {
        return std::any_of(_items.begin(), _items.end(), [item](const QPointer<T>& row) { return row == item; });
    }

    /// Those the list did not need go, so that the screen holds what it shows.
    void DestroyRest()
    {
        for (const auto& row : std::exchange(_items, {}))
            Destroy(row);
    }

private:
    QList<QPointer<T>> _items;
};

} // namespace Economy
