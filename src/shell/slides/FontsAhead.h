#pragma once

#include "engine/core/Routine.h"

#include <QFont>

/// The game's face loaded at each size and weight that screens lay text out in, before a screen needs it: loading
/// it at a new size costs about a millisecond, which the first frame of a slide has no room for.
namespace FontsAhead {

/// The sizes loaded, in pixels, smallest first, each in the weights of the kit's labels and body texts.
QList<int> Sizes();
const QList<QFont::Weight>& Weights();
bool IsLoaded(int pixelSize, int weight);
/// Loads one size and weight in each quiet frame (one that made nothing) until all are loaded, then ends.
Routine LoadInQuietFrames();

} // namespace FontsAhead
