/*
 * Holds one search condition as a parameter, an operator and an argument.
 */
#pragma once

#include "engine/core/Json.h"

namespace wire::ClanRequests {

/// One condition of a clan search.
struct ClanSearchExpression {
    QString Parameter;
    QString Operator;
    // Kept as a JSON value, so the argument is not tied to one C++ type.
    JsonValue Argument;

    ClanSearchExpression() = default;
    // Named op because operator is a reserved word.
    ClanSearchExpression(QString parameter, QString op, JsonValue argument)
        : Parameter(std::move(parameter)), Operator(std::move(op)), Argument(std::move(argument))
    {
    }

    void Members(JsonMembers& member)
    {
        member("parameter", Parameter);
        member("operator", Operator);
        member("argument", Argument);
    }
};

} // namespace wire::ClanRequests
