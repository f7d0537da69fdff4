/*
 * Turns numbers into text, fills numbered patterns, and strips our own markup or converts it to
 * HTML. The pattern filler sees only texts, since its callers convert each argument beforehand.
 */
#include "engine/core/Format.h"

#include "engine/core/Faults.h"

#include <QRegularExpression>

#include <fmt/args.h>
#include <fmt/format.h>

QString detail::FloatToText(float value)
{
    // Kept apart from the double overload because widening 0.1f first would print
    // 0.10000000149011612 instead of 0.1.
    return QString::fromStdString(fmt::to_string(value));
}

QString detail::FloatToText(double value)
{
    return QString::fromStdString(fmt::to_string(value));
}

QString detail::Format(const QString& pattern, std::initializer_list<QString> arguments)
{
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    // Every argument is stored as a string, so only string specs work: "{0:0>2}" turns "7" into
    // "07", while "{0:02d}" throws.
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

QString StyledText(const QString& text)
{
    static const QRegularExpression tag("<(/?)(color|b|i|size)(?:=([^>]*))?>");
    QString styled;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& match : tag.globalMatch(text)) {
        styled += text.mid(from, match.capturedStart() - from).toHtmlEscaped();
        from = match.capturedEnd();
        const bool closing = !match.captured(1).isEmpty();
        const QString name = match.captured(2);
        // A size tag matches neither branch, so it vanishes while the text inside it stays.
        if (name == "b" || name == "i")
            styled += '<' + match.captured(1) + name + '>';
        else if (name == "color")
            styled += closing ? QString("</font>") : "<font color=\"" + match.captured(3).toHtmlEscaped() + "\">";
    }
    styled += text.mid(from).toHtmlEscaped();
    // Line breaks are replaced last, or the escaping above would turn the inserted tags into
    // visible text.
    return styled.replace('\n', "<br>");
}
