#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Routine.h"

#include <QEasingCurve>
#include <QPointF>

class QQuickItem;

/// A value that moves over time. It starts with the next frame, from where things stand then, and ends with its
/// target. The handle may be dropped, kept to Kill or Complete it, or awaited by a routine.
///
///     co_await Tween::Scale(tile, 1.2, 0.15).Ease(QEasingCurve::OutBack);
class Tween {
public:
    Tween() = default;

    static Tween Value(Owner target, double from, double to, double seconds, std::function<void(double)> set);
    /// Any number, point or colour property of the target.
    static Tween Property(QObject* target, const char* name, const QVariant& to, double seconds);
    static Tween Move(QQuickItem* item, QPointF position, double seconds);
    static Tween MoveX(QQuickItem* item, double x, double seconds);
    static Tween MoveY(QQuickItem* item, double y, double seconds);
    static Tween Scale(QQuickItem* item, double scale, double seconds);
    static Tween Rotate(QQuickItem* item, double degrees, double seconds);
    static Tween Fade(QQuickItem* item, double opacity, double seconds);
    /// Along a Catmull-Rom curve through the positions, at an even speed.
    static Tween Path(QQuickItem* item, QList<QPointF> positions, double seconds);

    /// OutQuad unless told otherwise.
    Tween Ease(QEasingCurve easing);
    Tween Ease(Curve curve);
    Tween Delay(double seconds);
    /// -1 is for ever. With `yoyo` every second run goes backwards.
    Tween Loops(int count, bool yoyo = false);
    Tween InRealTime();
    Tween OnComplete(std::function<void()> action);

    bool IsPlaying() const;
    /// Jumps to the end and runs OnComplete.
    void Complete();
    /// Stops where it is, without OnComplete.
    void Kill();
    Wait operator co_await() const;

    static bool IsTweening(Owner target);
    /// Whether any tween is playing, on anything.
    static bool AnyPlaying();
    static void CompleteAll(Owner target);
    static void KillAll(Owner target);

    // For the frame loop.
    static void UpdateAll();
    static void KillEverything();

    struct State;

private:
    using Apply = std::function<void(double progress)>;
    /// `begin` reads the starting point.
    Tween(Owner target, double seconds, std::function<Apply()> begin);
    Tween Change(const std::function<void(State&)>& change);

    std::weak_ptr<State> _state;
};
