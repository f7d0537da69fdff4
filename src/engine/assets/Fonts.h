#pragma once

namespace Fonts {

/// Makes the game's fonts known to Qt. Harmless when repeated.
void Load();

} // namespace Fonts
