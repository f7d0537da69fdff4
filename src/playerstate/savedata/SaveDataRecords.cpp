#include "playerstate/savedata/SaveDataRecords.h"

namespace {

/// "_lastPlayedDate" for "LastPlayedDate".
QString FieldName(const QString& property)
{
    return "_" + property.left(1).toLower() + property.mid(1);
}

} // namespace

void UserVersusInfo::ReadJson(const Json& source, JsonFlags flags)
{
    if (json::IsNull(source))
        return;
    if (!json::IsObject(source))
        throw JsonError("Expected an object");
    json::ForEachMember(source, [&](const QString& name, const Json& value) {
        ForEachValue(*this, [&](const QString& property, auto& member) {
            if (name == property || name == FieldName(property))
                ::ReadJson(value, member, flags);
        });
    });
}

void UserVersusInfo::WriteJson(Json& target, JsonFlags flags) const
{
    json::SetObject(target);
    ForEachValue(*this, [&](const QString& property, const auto& member) {
        ::WriteJson(json::Member(target, FieldName(property)), member, flags);
    });
    ForEachValue(*this, [&](const QString& property, const auto& member) {
        ::WriteJson(json::Member(target, property), member, flags);
    });
}
