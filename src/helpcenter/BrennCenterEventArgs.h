#pragma once

#include <QString>

namespace BrennCenterTool {

enum class BrennCenterEventType { BrennCenterOpen, BrennCenterClose, ToggleOn, ToggleOff, Interaction, Search };

/// What the player did in the centre: its screen, element and value in event form, and the kind.
class BrennCenterEventArgs {
public:
    static inline const QString OpenValue = "open";
    static inline const QString CloseValue = "close";

    BrennCenterEventArgs() = default;
    BrennCenterEventArgs(const QString& element, BrennCenterEventType type);

    QString Screen, Element, Value;
    BrennCenterEventType Type = BrennCenterEventType::BrennCenterOpen;

    QString ToString() const;
};

} // namespace BrennCenterTool
