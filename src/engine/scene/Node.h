#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/motion/Clip.h"

#include <QPointer>
#include <QQuickItem>

/// Everything in the scene that has behaviour: a screen, a widget, a manager.
///
/// Its life: OnCreate once its whole template stands (children before parents; also when hidden), OnEnable and
/// OnDisable as it becomes active or not, OnStart before its first active frame, OnUpdate each active frame, and
/// OnDestroy. A node is active while it and all its parents are `visible`. Becoming inactive stops its routines;
/// subscriptions, tweens and promise handlers last until it is destroyed.
class Node : public QQuickItem {
    Q_OBJECT
    /// For FindWithTag.
    Q_PROPERTY(QString tag READ Tag WRITE SetTag)

public:
    explicit Node(QQuickItem* parent = nullptr);

    bool IsActive() const { return isVisible() && !_destroyed; }
    void SetActive(bool active) { setVisible(active); }

    QString Tag() const;
    void SetTag(const QString& tag);

    /// A clip that this node's template declares. A missing one is a fault, and gives an empty clip.
    Clip FindClip(const QString& name) const;
    /// Plays the clip from its start; await the result to wait for its end.
    Clip PlayClip(const QString& name);
    /// A clip's key-frame event: `ScriptAction { script: root.KeyFrame("Landed") }`.
    Q_INVOKABLE void KeyFrame(const QString& event);
    /// Raised after OnKeyFrame.
    Event<QString>& OnKeyFrameEvent() { return _keyFrames; }

    RoutineHandle StartRoutine(Routine routine) { return Routines::Start(this, std::move(routine)); }
    RoutineHandle After(double seconds, std::function<void()> action);
    void StopAllRoutines() { Routines::StopAll(this); }

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    /// Every active node is asked before any is told, so that all judge a press by what was up before it.
    virtual bool WantsBackKey() const { return false; }
    virtual void OnBackKey() {}

    virtual void OnKeyFrame(const QString& /*event*/) {}

    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    friend class Lifecycle;
    void FollowVisibility();

    bool _held = false;
    bool _created = false;
    bool _enabled = false;
    bool _started = false;
    bool _destroyed = false;
    /// Buried: deleted a few frames later.
    bool _left = false;
    Event<QString> _keyFrames;
};

/// Destroys the item and all below it at the end of this frame; it takes no more input. Null is ignored.
void Destroy(QQuickItem* item);
/// Prefer Destroy. After this, the caller must not touch the item, even from inside one of its functions.
void DestroyImmediately(QQuickItem* item);
void DestroyChildren(QQuickItem* item);
/// True also while Destroy waits for the end of the frame.
bool IsDestroyed(const QQuickItem* item);
