#pragma once

#include <QList>

#include <utility>

/// Sorts a short list, keeping the list order of equal entries. (The standard library's stable sort is refused by
/// the compiler with this library version.)
template <class T, class Less>
void StableSort(QList<T>& list, Less less)
{
    for (qsizetype next = 1; next < list.size(); ++next)
        for (qsizetype at = next; at > 0 && less(list[at], list[at - 1]); --at)
            std::swap(list[at], list[at - 1]);
}
