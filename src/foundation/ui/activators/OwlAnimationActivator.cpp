/*
 * Starts the parts in order from a single Transition routine, and leaves each part's change to its
 * idle clip to a routine of its own. The transition then polls until no part plays its show or
 * hide clip, calls back and, after a hide, switches the item off.
 */
#include "foundation/ui/activators/OwlAnimationActivator.h"

#include "engine/scene/QmlType.h"

QML_TYPE(OwlAnimationActivator)

void OwlAnimationActivator::Show(std::optional<double> delay, ActivatorCallback callback)
{
    if (SwitchWithoutClip(!m_animClipsShow.isEmpty(), true, callback))
        return;
    if (!isVisible())
        return;
    StopAllRoutines();
    const double used = delay.value_or(m_defaultDelay);
    if (used > 0)
        for (qsizetype part = 0; part < m_animation.Count(); ++part)
            m_animation.PlayFromStart(part, m_animClipsShow).Pause(true);
    StartRoutine(Transition(true, used, std::move(callback)));
}

void OwlAnimationActivator::Hide(ActivatorCallback callback)
{
    if (SwitchWithoutClip(!m_animClipsHide.isEmpty(), false, callback))
        return;
    if (!isVisible() || m_animation.Find(0, m_animClipsHide).IsPlaying())
        return;
    StopAllRoutines();
    StartRoutine(Transition(false, 0, std::move(callback)));
}

Routine OwlAnimationActivator::Transition(bool show, double delay, ActivatorCallback callback)
{
    m_delay = delay;
    m_boolValue = show;
    co_await Delay(delay);
    m_active = show;
    SetColliders(show);
    const QStringList& clips = show ? m_animClipsShow : m_animClipsHide;
    for (qsizetype part = 0; part < m_animation.Count(); ++part) {
        const Clip clip = m_animation.PlayFromStart(part, clips, m_randomAnimSpeed.Draw());
        // Awaiting the clip here instead would hold back the next part until this one had
        // finished.
        if (show)
            StartRoutine(IdleAfterShow(part, clip));
        // With 0.2 and three parts, they start at 0, 0.2 and 0.4 seconds; no wait follows the
        // last.
        if (m_crossfadeTime > 0 && part + 1 < m_animation.Count())
            co_await Seconds(m_crossfadeTime);
    }
    // Every part has been started by now, so the playing clips alone tell the end.
    while (m_animation.IsPlaying(clips))
        co_await NextFrame();
    Call(callback);
    if (!show)
        SetActive(false);
}

Routine OwlAnimationActivator::IdleAfterShow(qsizetype part, Clip show)
{
    co_await show;
    if (m_animation.Find(part, m_animClipsIdle))
        m_animation.PlayFromStart(part, m_animClipsIdle);
}
