/*
 * Registers the two entry types, whose code is all inline, with QML.
 */
#include "match/lists/SortableItem.h"

#include "engine/scene/QmlType.h"

QML_TYPE(SortableItem)
QML_TYPE(StaticItem)
