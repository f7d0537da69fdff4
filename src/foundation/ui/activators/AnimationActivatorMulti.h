#pragma once

#include "foundation/ui/activators/ClipParts.h"
#include "foundation/ui/activators/CustomActivator.h"
#include "foundation/ui/activators/MinMax.h"

/// Shows and hides an item made of parts that animate on their own, each after its own delay; the callback comes
/// once every part has finished.
class AnimationActivatorMulti : public CustomActivator {
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<QQuickItem> animation READ Animation)
    Q_PROPERTY(QStringList animClipsShow MEMBER m_animClipsShow)
    Q_PROPERTY(QStringList animClipsIdle MEMBER m_animClipsIdle)
    Q_PROPERTY(QStringList animClipsHide MEMBER m_animClipsHide)
    Q_PROPERTY(QList<double> defaultDelay MEMBER m_defaultDelay)
    /// Each play of a clip draws its speed from the range, when enabled.
    Q_PROPERTY(MinMax* randomAnimSpeed READ RandomAnimSpeed CONSTANT)

public:
    MinMax* RandomAnimSpeed() { return &m_randomAnimSpeed; }
    /// A given delay applies to every part; without one, each part waits its own.
    void Show(std::optional<double> delay = std::nullopt, ActivatorCallback callback = {}) override;
    void Hide(ActivatorCallback callback = {}) override;

    QQmlListProperty<QQuickItem> Animation() { return m_animation.Property(this); }

    QStringList m_animClipsShow;
    QStringList m_animClipsIdle;
    QStringList m_animClipsHide;
    QList<double> m_defaultDelay;

    MinMax m_randomAnimSpeed;

private:
    void Start(bool show, std::optional<double> delay, ActivatorCallback callback);
    Routine PlayPart(qsizetype part, double delay, bool show);
    Routine Completion(bool show, ActivatorCallback callback);

    ClipParts m_animation;
    qsizetype _partsStarted = 0;
};
