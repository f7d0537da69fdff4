#pragma once

#include "engine/scene/Node.h"
#include "foundation/ui/activators/ActivatorCallback.h"

#include "engine/input/PointerArea.h"

/// Shows and hides its item with an animation rather than by switching it: it plays the appearance or
/// disappearance, takes presses only while shown, reports the end through a callback, and switches the item off
/// after hiding. Screens reach it through SceneObjectExtensions::CustomActivate. While the item is not active a show
/// or hide does nothing and calls nothing back; a new show or hide abandons the one under way, whose callback is then
/// never called.
class CustomActivator : public Node {
    Q_OBJECT
    Q_PROPERTY(bool activateOnEnable MEMBER m_activateOnEnable)

public:
    /// With no delay the variant's own applies.
    virtual void Show(std::optional<double> delay = std::nullopt, ActivatorCallback callback = {}) = 0;
    virtual void Hide(ActivatorCallback callback = {}) = 0;
    /// Whether the item counts as shown.
    virtual bool IsActive() const { return m_active; }

    bool m_activateOnEnable = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Finds what the variant animates when the template named nothing.
    virtual void LookUpAnimation() {}
    void SetColliders(bool enabled);
    /// Without a clip for the direction, switches the item at once and calls back; gives whether it did.
    bool SwitchWithoutClip(bool hasClip, bool show, const ActivatorCallback& callback);
    /// Calls the callback, if there is one, so that its faults are reported and go no further.
    static void Call(const ActivatorCallback& callback);
    /// The given delay, when it is positive, as a wait.
    static Wait Delay(double seconds);

    bool m_active = false;
    QList<QPointer<PointerArea>> m_colliders;
    double m_delay = 0;
    bool m_boolValue = false;
    bool m_enableColliders = false;
};
