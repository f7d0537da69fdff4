#pragma once

#include "engine/motion/Clip.h"
#include "foundation/ui/activators/CustomActivator.h"
#include "foundation/ui/activators/MinMax.h"

/// Shows and hides by playing the clips of one clip player, `animation` (itself when none is named): the show clip,
/// then the idle clip if there is one, as the show clip ends, and the hide clip. Without a clip for the direction it
/// switches at once and calls back.
class AnimationActivator : public CustomActivator {
    Q_OBJECT
    Q_PROPERTY(Node* animation MEMBER m_animation)
    Q_PROPERTY(QString animClipShow MEMBER m_animClipShow)
    Q_PROPERTY(QString animClipIdle MEMBER m_animClipIdle)
    Q_PROPERTY(QString animClipHide MEMBER m_animClipHide)
    Q_PROPERTY(double defaultDelay MEMBER m_defaultDelay)
    Q_PROPERTY(bool dontMessWithColliders MEMBER m_dontMessWithColliders)
    /// Each play of a clip draws its speed from the range, when enabled.
    Q_PROPERTY(MinMax* randomAnimSpeed READ RandomAnimSpeed CONSTANT)

public:
    MinMax* RandomAnimSpeed() { return &m_randomAnimSpeed; }
    void Show(std::optional<double> delay = std::nullopt, ActivatorCallback callback = {}) override;
    void Hide(ActivatorCallback callback = {}) override;

    /// A positive default delay wins over the one given.
    double DefaultDelay() const { return m_defaultDelay; }

    QPointer<Node> m_animation;
    QString m_animClipShow;
    QString m_animClipIdle;
    QString m_animClipHide;
    double m_defaultDelay = 0;
    bool m_dontMessWithColliders = true;

    MinMax m_randomAnimSpeed;

protected:
    void LookUpAnimation() override;

private:
    Routine ShowRoutine(double delay, ActivatorCallback callback);
    Routine HideRoutine(ActivatorCallback callback);
    void PlayFromStart(const QString& name, double speed = 1);

    Clip m_currentAnimationClip;
};
