/*
 * Runs one PlayPart routine for each part and one Completion routine beside them. The parts report
 * through _partsStarted, which Completion reads together with the playing clips to tell when to
 * call back.
 */
#include "foundation/ui/activators/AnimationActivatorMulti.h"

#include "engine/scene/QmlType.h"

QML_TYPE(AnimationActivatorMulti)

void AnimationActivatorMulti::Show(std::optional<double> delay, ActivatorCallback callback)
{
    if (SwitchWithoutClip(!m_animClipsShow.isEmpty(), true, callback))
        return;
    if (!isVisible())
        return;
    // Every part shows the first frame of its appearance until its turn comes.
    for (qsizetype part = 0; part < m_animation.Count(); ++part)
        m_animation.PlayFromStart(part, m_animClipsShow).Pause(true);
    Start(true, delay, std::move(callback));
}

void AnimationActivatorMulti::Hide(ActivatorCallback callback)
{
    if (SwitchWithoutClip(!m_animClipsHide.isEmpty(), false, callback))
        return;
    // Only part 0 is asked, so a hide counts as under way just while that part's hide clip plays.
    if (!isVisible() || m_animation.Find(0, m_animClipsHide).IsPlaying())
        return;
    Start(false, 0, std::move(callback));
}

void AnimationActivatorMulti::Start(bool show, std::optional<double> delay, ActivatorCallback callback)
{
    StopAllRoutines();
    m_boolValue = show;
    _partsStarted = 0;
    // A part beyond the end of m_defaultDelay waits 0: with delays {0, 0.2}, a third part starts
    // without a wait.
    for (qsizetype part = 0; part < m_animation.Count(); ++part)
        StartRoutine(PlayPart(part, delay ? *delay : m_defaultDelay.value(part), show));
    StartRoutine(Completion(show, std::move(callback)));
}

Routine AnimationActivatorMulti::PlayPart(qsizetype part, double delay, bool show)
{
    co_await Seconds(std::max(0.0, delay));
    const Clip clip =
        m_animation.PlayFromStart(part, show ? m_animClipsShow : m_animClipsHide, m_randomAnimSpeed.Draw());
    m_active = show;
    SetColliders(show);
    ++_partsStarted;
    if (!show)
        co_return;
    co_await clip;
    if (m_animation.Find(part, m_animClipsIdle))
        m_animation.PlayFromStart(part, m_animClipsIdle);
}

Routine AnimationActivatorMulti::Completion(bool show, ActivatorCallback callback)
{
    const QStringList& clips = show ? m_animClipsShow : m_animClipsHide;
    // Playing clips alone cannot tell the end. With delays 0 and 2 and clips of 0.5 seconds, the
    // count at second 1 is 1 of 2, so the wait goes on.
    while (_partsStarted < m_animation.Count() || m_animation.IsPlaying(clips))
        co_await NextFrame();
    Call(callback);
    if (!show)
        SetActive(false);
}
