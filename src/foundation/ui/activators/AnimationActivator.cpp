/*
 * Plays one clip at a time on one player, with m_currentAnimationClip holding the latest. Show and
 * Hide first settle the cases that need no animation, then stop the running routines and start
 * their own, which plays its clip, awaits its end and calls back.
 */
#include "foundation/ui/activators/AnimationActivator.h"

#include "engine/scene/QmlType.h"

QML_TYPE(AnimationActivator)

void AnimationActivator::LookUpAnimation()
{
    if (!m_animation)
        m_animation = this;
}

void AnimationActivator::PlayFromStart(const QString& name, double speed)
{
    LookUpAnimation();
    m_currentAnimationClip.Stop();
    m_currentAnimationClip = m_animation->FindClip(name);
    m_currentAnimationClip.SetSpeed(speed);
    m_currentAnimationClip.Play();
}

void AnimationActivator::Show(std::optional<double> delay, ActivatorCallback callback)
{
    // Comes before the visibility test, so without a show clip even an invisible item is switched
    // and the callback runs.
    if (SwitchWithoutClip(!m_animClipShow.isEmpty(), true, callback))
        return;
    if (!isVisible())
        return;
    StopAllRoutines();
    // With a default of 0.5, Show(2) waits 0.5; with a default of 0 it waits 2.
    const double used = m_defaultDelay > 0 ? m_defaultDelay : delay.value_or(m_defaultDelay);
    StartRoutine(ShowRoutine(used, std::move(callback)));
}

void AnimationActivator::Hide(ActivatorCallback callback)
{
    if (SwitchWithoutClip(!m_animClipHide.isEmpty(), false, callback))
        return;
    if (!isVisible())
        return;
    LookUpAnimation();
    // A hide already playing goes on, and the callback of this second call is dropped.
    if (m_animation->FindClip(m_animClipHide).IsPlaying())
        return;
    StopAllRoutines();
    StartRoutine(HideRoutine(std::move(callback)));
}

Routine AnimationActivator::ShowRoutine(double delay, ActivatorCallback callback)
{
    m_delay = delay;
    m_boolValue = true;
    if (delay > 0) {
        // The item shows the first frame of its appearance while it waits.
        PlayFromStart(m_animClipShow);
        m_currentAnimationClip.Pause(true);
        co_await Seconds(delay);
    }
    PlayFromStart(m_animClipShow, m_randomAnimSpeed.Draw());
    m_active = true;
    if (!m_dontMessWithColliders)
        SetColliders(true);
    // A handle of its own, since the next play replaces m_currentAnimationClip.
    const Clip show = m_currentAnimationClip;
    co_await show;
    Call(callback);
    if (!m_animClipIdle.isEmpty())
        PlayFromStart(m_animClipIdle);
}

Routine AnimationActivator::HideRoutine(ActivatorCallback callback)
{
    m_boolValue = false;
    PlayFromStart(m_animClipHide, m_randomAnimSpeed.Draw());
    m_active = false;
    if (!m_dontMessWithColliders)
        SetColliders(false);
    const Clip hide = m_currentAnimationClip;
    co_await hide;
    Call(callback);
    SetActive(false);
}
