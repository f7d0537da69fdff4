/*
 * Turns a show or hide into one Transition routine that waits, swaps the clips, polls StateTag
 * each frame until the new clip has stopped, and then calls back. Show and Hide stop the running
 * routines first, so two transitions never compete for the clips.
 */
#include "foundation/ui/activators/AnimatedActivator.h"

#include "engine/scene/QmlType.h"

QML_TYPE(AnimatedActivator)

namespace {

const QString ShowClip = "Show";
const QString HideClip = "Hide";

} // namespace

void AnimatedActivator::LookUpAnimation()
{
    if (!m_animator)
        m_animator = this;
}

// A given delay wins even when it is 0: with a default of 2, Show(0) does not wait.
void AnimatedActivator::Show(std::optional<double> delay, ActivatorCallback callback)
{
    if (!isVisible())
        return;
    StopAllRoutines();
    StartRoutine(Transition(true, delay ? *delay : m_defaultDelay, std::move(callback)));
}

void AnimatedActivator::Hide(ActivatorCallback callback)
{
    if (!isVisible())
        return;
    StopAllRoutines();
    StartRoutine(Transition(false, 0, std::move(callback)));
}

void AnimatedActivator::SetShowParameter(bool show)
{
    LookUpAnimation();
    m_showParameter = show;
    m_animator->FindClip(show ? HideClip : ShowClip).Stop();
    m_animator->PlayClip(show ? ShowClip : HideClip);
}

// Before any transition the parameter is false, so an animator whose hide clip is not playing
// reads as "Hidden".
QString AnimatedActivator::StateTag() const
{
    if (!m_animator || m_animator->FindClip(m_showParameter ? ShowClip : HideClip).IsPlaying())
        return {};
    return m_showParameter ? "Showing" : "Hidden";
}

Routine AnimatedActivator::Transition(bool show, double delay, ActivatorCallback callback)
{
    m_delay = delay;
    m_boolValue = show;
    co_await Delay(delay);
    // Must come before the polling, which would otherwise read the tag of the previous direction.
    SetShowParameter(show);
    m_active = show;
    SetColliders(show);
    const QString done = show ? "Showing" : "Hidden";
    while (StateTag() != done)
        co_await NextFrame();
    Call(callback);
    if (!show)
        SetActive(false);
}

void AnimatedActivator::SetTrigger(const QString& id, double delay)
{
    _trigger.Stop();
    _trigger = StartRoutine(Trigger(id, delay));
}

Routine AnimatedActivator::Trigger(QString id, double delay)
{
    co_await Seconds(delay);
    LookUpAnimation();
    m_animator->PlayClip(id);
}
