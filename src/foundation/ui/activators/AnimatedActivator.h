#pragma once

#include "foundation/ui/activators/CustomActivator.h"

/// Shows and hides through a state machine of two clips of `animator` (itself when none is named): "Show" and
/// "Hide". Setting the parameter plays that clip; the state counts as "Showing" once the show clip has played, and
/// as "Hidden" once the hide clip has.
class AnimatedActivator : public CustomActivator {
    Q_OBJECT
    Q_PROPERTY(Node* animator MEMBER m_animator)
    Q_PROPERTY(double defaultDelay MEMBER m_defaultDelay)

public:
    void Show(std::optional<double> delay = std::nullopt, ActivatorCallback callback = {}) override;
    void Hide(ActivatorCallback callback = {}) override;
    /// After `delay` seconds plays the clip `id`; a new call restarts the wait.
    void SetTrigger(const QString& id, double delay);
    /// "Showing", "Hidden" or empty while between the two.
    QString StateTag() const;

    QPointer<Node> m_animator;
    double m_defaultDelay = 0;
    QString m_animID = "Show";

protected:
    void LookUpAnimation() override;

private:
    Routine Transition(bool show, double delay, ActivatorCallback callback);
    Routine Trigger(QString id, double delay);
    void SetShowParameter(bool show);

    bool m_showParameter = false;
    RoutineHandle _trigger;
};
