#pragma once

#include "foundation/ui/activators/ClipParts.h"
#include "foundation/ui/activators/CustomActivator.h"
#include "foundation/ui/activators/MinMax.h"

/// Shows and hides an item made of parts that start one after another: with a cross-fade time, each part starts
/// that many seconds after the one before; without, all start together. The callback comes once all have finished.
class OwlAnimationActivator : public CustomActivator {
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<QQuickItem> animation READ Animation)
    Q_PROPERTY(QStringList animClipsShow MEMBER m_animClipsShow)
    Q_PROPERTY(QStringList animClipsIdle MEMBER m_animClipsIdle)
    Q_PROPERTY(QStringList animClipsHide MEMBER m_animClipsHide)
    Q_PROPERTY(double defaultDelay MEMBER m_defaultDelay)
    Q_PROPERTY(double crossfadeTime MEMBER m_crossfadeTime)
    /// Each play of a clip draws its speed from the range, when enabled.
    Q_PROPERTY(MinMax* randomAnimSpeed READ RandomAnimSpeed CONSTANT)

public:
    MinMax* RandomAnimSpeed() { return &m_randomAnimSpeed; }
    void Show(std::optional<double> delay = std::nullopt, ActivatorCallback callback = {}) override;
    void Hide(ActivatorCallback callback = {}) override;

    double GetCrossFadeTime() const { return m_crossfadeTime; }
    QQmlListProperty<QQuickItem> Animation() { return m_animation.Property(this); }

    QStringList m_animClipsShow;
    QStringList m_animClipsIdle;
    QStringList m_animClipsHide;
    double m_defaultDelay = 0;
    double m_crossfadeTime = 0;

    MinMax m_randomAnimSpeed;

private:
    Routine Transition(bool show, double delay, ActivatorCallback callback);
    Routine IdleAfterShow(qsizetype part, Clip show);

    ClipParts m_animation;
};
