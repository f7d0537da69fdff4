/*
 * Carries an action's id as a JSON object with the single member "actionId".
 */
#pragma once

#include "engine/core/Json.h"

/// An action id.
struct ClanAction {
    QString ActionId;

    ClanAction() = default;
    explicit ClanAction(QString actionId) : ActionId(std::move(actionId)) {}

    void Members(JsonMembers& member) { member("actionId", ActionId); }
};
