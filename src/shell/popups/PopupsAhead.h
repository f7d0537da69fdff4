#pragma once

#include "shell/popups/PopupTypes.h"

class QQuickItem;

/// Popups made ahead while they are likely to be shown next, a share each frame, so that showing one then takes it
/// whole within a short frame. Their nodes get no calls until then. One of a kind waits at most, and what waits goes
/// with the popup manager.
namespace PopupsAhead {

/// Starts making a popup of the kind's template, unless one is made or being made: from the frame after its
/// template is compiled in the background.
void Prepare(PopupTypes kind);
/// Whether a popup asked for is not yet made in full.
bool Making();
/// Compiles the kind's template in the background, for a popup that may come later.
void Preload(PopupTypes kind);
/// The one made of the kind's template, finished if need be, under `parent` and with its nodes let in; null when
/// none was prepared or its template is still compiling.
QQuickItem* Take(PopupTypes kind, QQuickItem* parent);

} // namespace PopupsAhead
