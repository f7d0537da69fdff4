#pragma once

#include "engine/core/Enums.h"

#include <QString>

#include <concepts>
#include <initializer_list>

namespace detail {
QString FloatToText(float value);
QString FloatToText(double value);
QString Format(const QString& pattern, std::initializer_list<QString> arguments);
} // namespace detail

/// A value as culture-free text: "True" or "False", an enum's name, the shortest exact number, or its ToString().
template <class T>
QString ToText(const T& value)
{
    if constexpr (std::same_as<T, bool>)
        return value ? QStringLiteral("True") : QStringLiteral("False");
    else if constexpr (std::same_as<T, char>)
        return QString(QLatin1Char(value));
    else if constexpr (Enum<T>)
        return EnumName(value);
    else if constexpr (std::floating_point<T>)
        return detail::FloatToText(value);
    else if constexpr (std::integral<T>)
        return QString::number(value);
    else if constexpr (requires { value.ToString(); })
        return value.ToString();
    else if constexpr (requires { value.toString(); })
        return value.toString();
    else if constexpr (std::same_as<T, std::string>)
        return QString::fromStdString(value);
    else
        return QString(value);
}

/// Fills "{0}", "{1}" and so on with the arguments as text. "{0:0>2}" pads; "{{" is a brace.
template <class... Args>
QString Format(const QString& pattern, const Args&... arguments)
{
    if constexpr (sizeof...(Args) == 0)
        return pattern;
    else
        return detail::Format(pattern, {ToText(arguments)...});
}

/// Removes the <color>, <b>, <i> and <size> tags of our own texts.
QString WithoutMarkup(const QString& text);
/// Our own texts' tags as a label's styled text: <color=#F08A24>, <b> and <i> show, <size> is dropped, the rest is
/// escaped. Never give it text from players or the server: show that as plain text.
QString StyledText(const QString& text);
