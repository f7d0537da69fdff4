#pragma once

#include "engine/core/Event.h"

/// The running program. Nodes hear the same news through their own OnFocus, OnPause and OnQuit.
namespace Application {

QString Version();

/// A minimised window is paused, and then also counts as having lost focus. Working in another window is neither.
bool IsPaused();
void SetPaused(bool paused);
/// Ends the program once this frame is over: pause, then quit.
void Quit();
bool IsQuitting();

/// Frames a second.
int TargetFrameRate();
void SetTargetFrameRate(int rate);

Event<bool>& OnPause();

} // namespace Application
