/*
 * Looks enum names and values up in a table, passing over entries without a name.
 */
#include "engine/core/Enums.h"

namespace {

QLatin1String NameOf(const detail::EnumEntry& entry)
{
    return QLatin1String(entry.name.data(), qsizetype(entry.name.size()));
}

} // namespace

QString detail::EnumName(std::span<const EnumEntry> table, qint64 value)
{
    for (const auto& entry : table)
        if (entry.value == value && !entry.name.empty())
            return NameOf(entry);
    return QString::number(value);
}

std::optional<qint64> detail::ParseEnum(std::span<const EnumEntry> table, QStringView text)
{
    // The whole table is searched for the exact case first, so names that differ only in case each
    // find their own value.
    for (const auto sensitivity : {Qt::CaseSensitive, Qt::CaseInsensitive})
        for (const auto& entry : table)
            if (!entry.name.empty() && text.compare(NameOf(entry), sensitivity) == 0)
                return entry.value;
    // The number need not be in the table, so what EnumName writes for a nameless value reads
    // back.
    bool isNumber = false;
    const qint64 number = text.toLongLong(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}
