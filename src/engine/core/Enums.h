#pragma once

#include <QList>
#include <QString>

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

// Names of enum class values, read from the compiler. It finds the values -1 to 127 and the powers of two.

namespace detail {

struct EnumEntry {
    qint64 value;
    std::string_view name; // empty when the value has none
};

template <auto Value>
constexpr std::string_view ValueName()
{
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_suffix(1);
    name.remove_prefix(name.find_last_of(": )") + 1);
    return name[0] == '-' || (name[0] >= '0' && name[0] <= '9') ? std::string_view() : name;
}

constexpr qint64 EnumCandidate(int index)
{
    return index <= 128 ? index - 1 : qint64(1) << (index - 122);
}

template <class E, int... Index>
constexpr auto MakeEnumTable(std::integer_sequence<int, Index...>)
{
    return std::array{EnumEntry{EnumCandidate(Index), ValueName<static_cast<E>(EnumCandidate(Index))>()}...};
}

template <class E>
inline constexpr auto EnumTable = MakeEnumTable<E>(std::make_integer_sequence<int, 145>());

QString EnumName(std::span<const EnumEntry> table, qint64 value);
std::optional<qint64> ParseEnum(std::span<const EnumEntry> table, QStringView text);

} // namespace detail

template <class E>
concept Enum = std::is_enum_v<E>;

/// The value's name as declared, or its number when it has none.
template <Enum E>
QString EnumName(E value)
{
    return detail::EnumName(detail::EnumTable<E>, qint64(value));
}

/// Reads a name, in any case, or a number.
template <Enum E>
std::optional<E> ParseEnum(QStringView text)
{
    const auto value = detail::ParseEnum(detail::EnumTable<E>, text);
    return value ? std::optional(E(*value)) : std::nullopt;
}

/// Every named value, lowest first.
template <Enum E>
QList<E> EnumValues()
{
    QList<E> values;
    for (const auto& entry : detail::EnumTable<E>)
        if (!entry.name.empty() && qint64(E(entry.value)) == entry.value)
            values.append(E(entry.value));
    return values;
}
