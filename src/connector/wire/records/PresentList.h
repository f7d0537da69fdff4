#pragma once

#include "engine/core/Json.h"

#include <QList>

#include <optional>
#include <string_view>

/// A list member of an answer whose absence says something else than an empty list does: an answer without the
/// list leaves what the client holds, an empty one clears it. `present` tells whether the JSON read carried the
/// list (an empty one counts; a missing member or null does not). Written, the list is written as it stands.
template <class T>
void PresentList(JsonMembers& member, std::string_view name, QList<T>& list, bool& present, JsonFlags flags = {})
{
    if (!member.IsReading()) {
        member(name, list, flags);
        return;
    }
    std::optional<QList<T>> read;
    member(name, read, flags);
    present = read.has_value();
    if (read)
        list = std::move(*read);
}
