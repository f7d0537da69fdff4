#pragma once

#include "engine/core/OrderedMap.h"

#include <QString>

#include <optional>

/// What the player has done, or what a step waits for: ids with an optional text each ("RackWord" with the word on
/// the rack, "BlockerClicked" with none). Kept in the order the ids were first added.
class TutorialConditions {
public:
    using Meta = std::optional<QString>;

    void AddOrModifyCondition(const QString& id, const Meta& meta = std::nullopt);
    void ClearAllConditions() { _conditions.clear(); }
    /// On the recorded conditions: every requirement is among them, with its text where it asks for one.
    bool CheckAgainstConditions(const TutorialConditions& requirements) const;
    /// The recorded rack holds the required letters, as many tiles as asked; repeats are not counted.
    static bool RackRequirementMet(const Meta& recorded, const Meta& required);

    const OrderedMap<QString, Meta>& Conditions() const { return _conditions; }
    bool Has(const QString& id) const { return _conditions.contains(id); }
    bool IsEmpty() const { return _conditions.isEmpty(); }

private:
    OrderedMap<QString, Meta> _conditions;
};
