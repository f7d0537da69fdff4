/*
 * Turns a drag or a tap into single mouse events and runs frames after each, so the scene handles
 * one event before the next arrives.
 */
#include "WidgetTesting.h"

#include "support/Testing.h"

void DragOnStage(QPointF from, QPointF to, int steps)
{
    Mouse(QEvent::MouseButtonPress, from);
    RunFrames();
    for (int step = 1; step <= steps; ++step) {
        Mouse(QEvent::MouseMove, from + (to - from) * step / steps);
        RunFrames();
    }
    Mouse(QEvent::MouseButtonRelease, to);
    RunFrames();
}

void TapOnStage(QPointF at)
{
    Mouse(QEvent::MouseButtonPress, at);
    RunFrames();
    Mouse(QEvent::MouseButtonRelease, at);
    RunFrames();
}
