/*
 * Declares the lock with its QML settings, its current level and the flags that keep state changes
 * from repeating. OnCreate initialises it from the player's data; later changes of level enter
 * through CheckUnlock, and the unlock clip calls back through the two Anim_ methods.
 */
#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Node.h"

#include <QQmlListProperty>

namespace Economy {

/// A lock over a home button that opens at a level: it shows the level needed and keeps the button off until the
/// player reaches it, then plays its unlock clip and goes away.
class LevelLockItem : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* levelText MEMBER _levelText)
    Q_PROPERTY(QQmlListProperty<QQuickItem> lockStateActiveTargets READ LockStateActiveTargets)
    Q_PROPERTY(QQmlListProperty<QQuickItem> lockStateButtons READ LockStateButtons)
    Q_PROPERTY(QQmlListProperty<QQuickItem> unlockStateActiveTargets READ UnlockStateActiveTargets)
    Q_PROPERTY(bool useDailyChallengeUnlockLevel MEMBER _useDailyChallengeUnlockLevel)
    Q_PROPERTY(bool useEventsUnlockLevel MEMBER _useEventsUnlockLevel)
    Q_PROPERTY(int unlockLevel MEMBER _unlockLevel)
    Q_PROPERTY(bool listenForLevelUp MEMBER _listenForLevelUp)
    Q_PROPERTY(QString unlockAnimClip MEMBER _unlockAnimClip)
    Q_PROPERTY(QQuickItem* glowObject MEMBER _glowObject)
    Q_PROPERTY(QQuickItem* glowPositionTarget MEMBER _glowPositionTarget)
    Q_PROPERTY(QQuickItem* unlockScalePulseTarget MEMBER _unlockScalePulseTarget)
    Q_PROPERTY(double unlockScalePulseTime MEMBER _unlockScalePulseTime)

public:
    void Init(int unlockLevel, int currentLevel);
    // With playAnim true it starts the clip and leaves the lock in place; with false it applies
    // the state directly. deactivateDelay, in seconds, counts only in that direct unlock.
    void CheckUnlock(int currentLevel, bool playAnim, double deactivateDelay);
    void DeactivateAfterDelay(double seconds);

    // The steps of the unlock clip.
    Q_INVOKABLE void Anim_ScalePulseTarget();
    // Repeats the check with the level stored by the last call, now without animation, which opens
    // the button; the half second leaves the lock on screen a little longer.
    Q_INVOKABLE void Anim_CheckUnlock() { CheckUnlock(_currentLevel, false, 0.5); }

    int UnlockLevel() const { return _unlockLevel; }
    // Stays false while the clip plays and turns true when the direct unlock runs.
    bool ShowsUnlocked() const { return _updatedUnlockStateThisLifetime; }

    QQmlListProperty<QQuickItem> LockStateActiveTargets();
    QQmlListProperty<QQuickItem> LockStateButtons();
    QQmlListProperty<QQuickItem> UnlockStateActiveTargets();

protected:
    void OnCreate() override;

private:
    void ApplyState(bool unlocked);
    void RefreshEvents();

    QPointer<QQuickItem> _levelText;
    // Plain pointers, as QQmlListProperty wraps a QList of T*.
    QList<QQuickItem*> _lockStateActiveTargets;
    QList<QQuickItem*> _lockStateButtons;
    QList<QQuickItem*> _unlockStateActiveTargets;
    bool _useDailyChallengeUnlockLevel = false;
    bool _useEventsUnlockLevel = false;
    // A level index from 0. OnCreate overwrites it when one of the two flags above is set.
    int _unlockLevel = 0;
    bool _listenForLevelUp = false;
    QString _unlockAnimClip = "Unlock";
    QPointer<QQuickItem> _glowObject;
    QPointer<QQuickItem> _glowPositionTarget;
    QPointer<QQuickItem> _unlockScalePulseTarget;
    // Swells to 1.35, dips to 0.92 and settles at 1, where it began, so the target keeps its size.
    // At 0.45 seconds the peak comes after about 0.16.
    Curve _unlockScalePulseCurve = Curve{{{0, 1, 0, 0}, {0.35f, 1.35f, 0, 0}, {0.7f, 0.92f, 0, 0}, {1, 1, 0, 0}}};
    double _unlockScalePulseTime = 0.45;
    int _currentLevel = 0;
    // Three separate flags, so that a lock shown as locked can still animate and then open in the
    // same lifetime.
    bool _unlockedAnimThisLifetime = false;
    bool _updatedUnlockStateThisLifetime = false;
    bool _updatedLockedStateThisLifetime = false;
};

} // namespace Economy
