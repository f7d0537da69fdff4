/*
 * Settles which level opens a feature, compares it with the player's level and switches three
 * lists of items to match. OnCreate picks the level and calls Init, which sets the first state
 * without animation. A later CheckUnlock with playAnim only starts the clip; a step of that clip
 * calls CheckUnlock again without it, and that call opens the button and hides the lock. Flags let
 * each of the three outcomes happen once in the item's lifetime.
 */
#include "economy/progression/LevelLockItem.h"

#include "economy/progression/LevelProgress.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Items.h"
#include "engine/scene/QmlType.h"
#include "events/dailychallenge/DailyChallengeButton.h"
#include "events/runtime/EventController.h"
#include "events/screens/EventCards.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/userstate/UserStateUtil.h"

QML_TYPE(Economy::LevelLockItem, "LevelLockItem")

namespace Economy {

QQmlListProperty<QQuickItem> LevelLockItem::LockStateActiveTargets()
{
    // Wraps the member list itself, so items declared in QML are appended straight to it.
    return QQmlListProperty<QQuickItem>(this, &_lockStateActiveTargets);
}

QQmlListProperty<QQuickItem> LevelLockItem::LockStateButtons()
{
    return QQmlListProperty<QQuickItem>(this, &_lockStateButtons);
}

QQmlListProperty<QQuickItem> LevelLockItem::UnlockStateActiveTargets()
{
    return QQmlListProperty<QQuickItem>(this, &_unlockStateActiveTargets);
}

void LevelLockItem::OnCreate()
{
    int level = _unlockLevel;
    // The daily challenge flag wins when both flags are set; with neither, the level given in QML
    // stands.
    if (_useDailyChallengeUnlockLevel)
        level = LevelProgress::DailyChallengeUnlockLevel();
    else if (_useEventsUnlockLevel)
        level = LevelProgress::EventsUnlockLevel();
    _unlockLevel = level;
    Init(level, UserStateUtil::Data()->CurrentLevel);
}

void LevelLockItem::Init(int unlockLevel, int currentLevel)
{
    _unlockLevel = unlockLevel;
    _currentLevel = currentLevel;
    // Levels are indices from 0 but are shown from 1: an unlock level of 4 reads "5".
    if (_levelText)
        _levelText->setProperty("text", QString::number(unlockLevel + 1));
    CheckUnlock(currentLevel, false, 0);
}

// Lock items and unlock items take opposite visibility; the buttons stay visible and only change
// whether they accept input.
void LevelLockItem::ApplyState(bool unlocked)
{
    for (QQuickItem* target : _lockStateActiveTargets)
        if (target)
            target->setVisible(!unlocked);
    for (QQuickItem* button : _lockStateButtons)
        if (button)
            button->setEnabled(unlocked);
    for (QQuickItem* target : _unlockStateActiveTargets)
        if (target)
            target->setVisible(unlocked);
}

void LevelLockItem::RefreshEvents()
{
    if (auto* button = qobject_cast<HomePageEventButton*>(parentItem()))
        button->ButtonTheme()->LockFromChanges(false);
    if (EventController* events = EventController::Existing())
        events->RefreshEventsOnArrival();
}

void LevelLockItem::CheckUnlock(int currentLevel, bool playAnim, double deactivateDelay)
{
    _currentLevel = currentLevel;
    // Reaching the level exactly is enough. With an unlock level of 4, Init at 3 locks;
    // CheckUnlock(4, true, 0) plays the clip, whose step then opens the button and hides the lock
    // 0.5 seconds later.
    const bool reached = currentLevel >= _unlockLevel;
    if (reached && !playAnim && !_updatedUnlockStateThisLifetime) {
        _updatedUnlockStateThisLifetime = true;
        ApplyState(true);
        RefreshEvents();
        // The daily challenge's lock stands on its button and locks only the face, so that the lock takes presses.
        if (auto* dailyButton = qobject_cast<DailyChallengeButton*>(parentItem()))
            dailyButton->UpdateDisplay();
        DeactivateAfterDelay(deactivateDelay);
    } else if (reached && playAnim && !_unlockedAnimThisLifetime) {
        _unlockedAnimThisLifetime = true;
        // The glow and its target may have different parents, so the target's centre goes through
        // screen coordinates into those of the glow's parent.
        if (_glowObject && _glowPositionTarget && _glowObject->parentItem())
            SetCentre(_glowObject, FromScreen(_glowObject->parentItem(), ScreenCentre(_glowPositionTarget)));
        // The lists are not touched here: the button stays locked until the clip's step comes back
        // through the first branch.
        PlayClip(_unlockAnimClip);
    } else if (!reached && !_updatedLockedStateThisLifetime) {
        _updatedLockedStateThisLifetime = true;
        ApplyState(false);
        RefreshEvents();
        SetActive(true);
    }
}

void LevelLockItem::DeactivateAfterDelay(double seconds)
{
    // Zero or less hides at once, with no timer; Init relies on this for a lock already open at
    // creation.
    if (seconds <= 0) {
        SetActive(false);
        return;
    }
    Routines::After(this, seconds, [this] { SetActive(false); });
}

void LevelLockItem::Anim_ScalePulseTarget()
{
    if (!_unlockScalePulseTarget)
        return;
    // The lambda takes copies and a guarded pointer, so the target may be destroyed while the
    // pulse runs.
    const QPointer<QQuickItem> target(_unlockScalePulseTarget);
    const Curve curve = _unlockScalePulseCurve;
    Tween::Value(this, 0, 1, _unlockScalePulseTime, [target, curve](double p) {
        // Easing is linear because the curve already shapes the motion.
        if (target)
            target->setScale(curve.Evaluate(float(p)));
    }).Ease(QEasingCurve::Linear);
}

} // namespace Economy
