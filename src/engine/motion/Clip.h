#pragma once

#include "engine/core/Routine.h"

#include <QPointer>

/// A named animation of a template, for C++ to play:
///
///     Clip { name: "Bounce"; Pop { target: root } ScriptAction { script: root.KeyFrame("Landed") } }
///
/// A `ScriptAction` that calls the node's `KeyFrame` is a key-frame event. A clip belongs to the node whose template
/// declares it; the clips of nodes inside it are theirs.
class Clip {
public:
    Clip() = default;
    /// An empty clip when `owner` declares none of that name.
    static Clip Find(const QObject* owner, const QString& name);

    explicit operator bool() const { return !_animation.isNull(); }
    QString Name() const;
    /// Seconds, one run of any loops.
    double Length() const;
    bool IsPlaying() const;

    /// From the start.
    void Play();
    /// Jumps to the end, passing the key-frame events on the way.
    void JumpToEnd();
    void Stop();
    /// Holds it where it is, or lets it go on.
    void Pause(bool paused);
    /// Plays it faster (above 1) or slower from its next start; 1 is as the template made it.
    void SetSpeed(double speed);
    /// Until it has stopped playing.
    Wait operator co_await() const;

private:
    explicit Clip(QObject* animation) : _animation(animation) {}
    QPointer<QObject> _animation;
};
