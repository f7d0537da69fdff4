#pragma once

#include "app/Options.h"

#include <QSize>

/// The one place where everything is wired together. It needs a FrameLoop, which also takes it all down again.
namespace Game {

/// Provides every service and opens nothing. Throws, with a message for the player, when the game cannot run.
void ProvideServices(const Options& options);

/// Provides the services, opens a window of `windowSize` and loads the first scene.
void Start(const Options& options, QSize windowSize);

} // namespace Game
