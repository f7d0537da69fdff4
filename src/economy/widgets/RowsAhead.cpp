#include "economy/widgets/RowsAhead.h"

#include "engine/core/Faults.h"
#include "engine/scene/Items.h"
#include "engine/scene/QmlType.h"

#include <QQmlIncubator>

#include <algorithm>

QML_TYPE(Economy::RowsAhead, "RowsAhead")

namespace Economy {

/// One row: nested in the making of the template that holds it when that is made over frames, so that the
/// template is ready only once the row is, and made at once otherwise.
class RowsAhead::Making : public QQmlIncubator {
public:
    Making(RowsAhead* rows, int index) : QQmlIncubator(AsynchronousIfNested), _rows(rows), _index(index) {}

    QPointer<QObject> made;

protected:
    void setInitialState(QObject* object) override
    {
        if (object->metaObject()->indexOfProperty("index") >= 0)
            object->setProperty("index", _index);
        auto* item = qobject_cast<QQuickItem*>(object);
        if (!item || !_rows || !_rows->parentItem())
            return;
        SetParent(item, _rows->parentItem());
        // In the order of their places, whatever order they are made in: after the nearest one before it.
        QQuickItem* before = _rows;
        for (int index = _index - 1; index >= 0 && before == _rows; --index)
            if (auto* row = qobject_cast<QQuickItem*>(_rows->_making[index]->_started.data()))
                before = row;
        item->stackAfter(before);
        _started = object;
    }

    void statusChanged(Status status) override
    {
        if (status == Ready)
            made = object();
        if (status != Error)
            return;
        QStringList errors;
        for (const QQmlError& error : this->errors())
            errors.append(error.toString());
        Faults::Report("A row made ahead could not be made: " + errors.join("; "));
    }

private:
    QPointer<RowsAhead> _rows;
    int _index;
    /// Made, and placed, though not yet complete.
    QPointer<QObject> _started;
};

RowsAhead::RowsAhead() = default;

RowsAhead::~RowsAhead() = default;

void RowsAhead::componentComplete()
{
    QQuickItem::componentComplete();
    if (!_row || !parentItem())
        return;
    for (int index = 0; index < _count; ++index) {
        auto& making = _making.emplace_back(std::make_unique<Making>(this, index));
        _row->create(*making, _row->creationContext());
    }
}

bool RowsAhead::IsMade() const
{
    return std::none_of(_making.begin(), _making.end(),
                        [](const std::unique_ptr<Making>& making) { return making->isLoading(); });
}

QList<QQuickItem*> RowsAhead::Rows() const
{
    QList<QQuickItem*> rows;
    for (const auto& making : _making)
        if (auto* row = qobject_cast<QQuickItem*>(making->made.data()))
            rows.append(row);
    return rows;
}

} // namespace Economy
