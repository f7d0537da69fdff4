#pragma once

#include <QList>

#include <optional>

// The two steps that every kind takes with its own lists: absent ones become empty for play, empty ones absent for
// export.

template <class T>
void FillIfAbsent(std::optional<QList<T>>& list)
{
    if (!list)
        list = QList<T>();
}

template <class T>
void DropIfEmpty(std::optional<QList<T>>& list)
{
    if (list && list->isEmpty())
        list.reset();
}
