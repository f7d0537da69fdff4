/*
 * Tests whether one set, what happened, covers another, what is needed. Extra recorded ids do no
 * harm, and an empty set of needs is met at once.
 */
#include "shell/tutorial/TutorialConditions.h"

void TutorialConditions::AddOrModifyCondition(const QString& id, const Meta& meta)
{
    _conditions.insert(id, meta);
}

bool TutorialConditions::CheckAgainstConditions(const TutorialConditions& requirements) const
{
    for (const auto& [id, required] : requirements._conditions) {
        // Tested on its own because a requirement without text compares nothing further down and
        // would pass unrecorded.
        if (!_conditions.contains(id))
            return false;
        const Meta recorded = _conditions.value(id);
        if (id == "RackContains") {
            if (!RackRequirementMet(recorded, required))
                return false;
        } else if (required && !required->isEmpty() && recorded != required) {
            return false;
        }
    }
    return true;
}

bool TutorialConditions::RackRequirementMet(const Meta& recorded, const Meta& required)
{
    if (!required)
        return true;
    if (!recorded)
        return false;
    // Order is free but length is not: for "CAT", "TAC" passes and "CATS" fails here.
    if (recorded->size() != required->size())
        return false;
    for (const QChar letter : *required)
        if (!recorded->contains(letter))
            return false;
    return true;
}
