#pragma once

#include "shell/popups/PopupTypes.h"

class QQuickItem;

/// Popups made ahead while they are likely to be shown next, a share each frame, so that showing one then takes it
/// whole within a short frame. Their nodes get no calls until then. One of a kind waits at most, and what waits goes
/// with the popup manager.
namespace PopupsAhead {

/// Starts making a popup of the kind's template, unless one is made or being made.
void Prepare(PopupTypes kind);
/// The one made of the kind's template, finished if need be, under `parent` and with its nodes let in; null when
/// none was prepared.
QQuickItem* Take(PopupTypes kind, QQuickItem* parent);

} // namespace PopupsAhead
