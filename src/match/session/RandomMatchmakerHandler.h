#pragma once

#include "engine/scene/Node.h"

/// Lies on a control that starts random matches: while the player has resigned too often within the period, a
/// cover blocks the control, and a tap on the cover says how long the block lasts. Where it is placed is the
/// screen template's choice; the cover's button calls ShowSuspensionTimeRemainingPopup.
class RandomMatchmakerHandler : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* disabledCover MEMBER _disabledCover)

public:
    /// Prunes the counted resignations and covers the control exactly when the player is over the limit.
    Q_INVOKABLE void UpdateDisabledCover();
    Q_INVOKABLE void ShowSuspensionTimeRemainingPopup();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    QPointer<QQuickItem> _disabledCover;
};
