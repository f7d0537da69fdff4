#pragma once

#include "economy/widgets/RowsAhead.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <algorithm>

namespace Economy {

/// Rows that a template makes hidden, for a list that its screen fills once it arrives: made with the template,
/// over the frames that it takes to come, so that the frame that fills the list makes none of them. The template
/// makes them with a `RowsAhead`, a step each.
template <class T>
class MadeAhead {
public:
    QList<QQuickItem*> Items() const
    {
        Collect();
        QList<QQuickItem*> items;
        for (const auto& item : _items)
            items.append(item);
        return items;
    }

    /// Its rows, taken once they are all made: by the time the screen has its calls.
    void SetRows(RowsAhead* rows)
    {
        _items.clear();
        _rows = rows;
        _collected = false;
    }
    RowsAhead* Rows() const { return _rows; }

    /// The next row made ahead, shown; once none is left, one made now from `prefab` under `parent`.
    T* TakeOrCreate(QQmlComponent* prefab, QQuickItem* parent)
    {
        Collect();
        _items.removeAll(nullptr);
        if (_items.isEmpty())
            return Templates::Create<T>(prefab, parent);
        T* row = _items.takeFirst();
        row->setVisible(true);
        return row;
    }

    /// One of its rows, or what makes them.
    bool Holds(const QQuickItem* item) const
    {
        Collect();
        return (_rows && item == _rows.data()) ||
               std::any_of(_items.begin(), _items.end(), [item](const QPointer<T>& row) { return row == item; });
    }

    /// Those the list did not need go, so that the screen holds what it shows.
    void DestroyRest()
    {
        Collect();
        for (const auto& row : std::exchange(_items, {}))
            Destroy(row);
    }

private:
    void Collect() const
    {
        if (_collected || !_rows || !_rows->IsMade())
            return;
        for (QQuickItem* item : _rows->Rows())
            if (auto* row = qobject_cast<T*>(item))
                _items.append(row);
        _collected = true;
    }

    mutable QList<QPointer<T>> _items;
    QPointer<RowsAhead> _rows;
    mutable bool _collected = false;
};

} // namespace Economy
