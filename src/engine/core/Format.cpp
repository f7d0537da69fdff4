#include "engine/core/Format.h"

#include "engine/core/Faults.h"

#include <QRegularExpression>

#include <fmt/args.h>
#include <fmt/format.h>

QString detail::FloatToText(float value)
{
    return QString::fromStdString(fmt::to_string(value));
}

QString detail::FloatToText(double value)
{
    return QString::fromStdString(fmt::to_string(value));
}

QString detail::Format(const QString& pattern, std::initializer_list<QString> arguments)
{
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (const QString& argument : arguments)
        store.push_back(argument.toStdString());
    try {
        return QString::fromStdString(fmt::vformat(pattern.toStdString(), store));
    } catch (const fmt::format_error& error) {
        Faults::Report("Cannot fill the text \"" + pattern + "\": " + error.what());
        return pattern;
    }
}

QString WithoutMarkup(const QString& text)
{
    static const QRegularExpression tag("</?(color|b|i|size)(=[^>]*)?>");
    return QString(text).remove(tag);
}
