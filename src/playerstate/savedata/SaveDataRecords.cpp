/*
 * Converts a head-to-head record to and from JSON through one shared list of its members, so a
 * value added to ForEachValue is both read and written without changes here.
 */
#include "playerstate/savedata/SaveDataRecords.h"

void UserVersusInfo::ReadJson(const Json& source, JsonFlags flags)
{
    // Null leaves the members at their present values; anything else that is not an object throws.
    if (json::IsNull(source))
        return;
    if (!json::IsObject(source))
        throw JsonError("Expected an object");
    json::ForEachMember(source, [&](const QString& name, const Json& value) {
        ForEachValue(*this, [&](const QString& field, const QString& property, auto& member) {
            if (name == property || name == field)
                ::ReadJson(value, member, flags);
        });
    });
}

void UserVersusInfo::WriteJson(Json& target, JsonFlags flags) const
{
    json::SetObject(target);
    ForEachValue(*this, [&](const QString& field, const QString&, const auto& member) {
        ::WriteJson(json::Member(target, field), member, flags);
    });
    ForEachValue(*this, [&](const QString&, const QString& property, const auto& member) {
        ::WriteJson(json::Member(target, property), member, flags);
    });
}
