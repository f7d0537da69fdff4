/*
 * Registers LettaroTip with QML and holds no other logic.
 */
#include "match/screens/tutorial/LettaroTip.h"

#include "engine/scene/QmlType.h"

QML_TYPE(LettaroTip)
