/*
 * Checks and rewrites plain strings, holding no state besides constant tables and one compiled
 * pattern. ConvertHtmlTags is the only function that works in two passes: Tags drives the removal
 * of attributes, then ToReplace swaps the bare tags and entities that remain. The first pass has
 * to come first, because the replacements match exact text such as "<p>".
 */
#include "helpcenter/StringExtension.h"

#include <QRegularExpression>
#include <QUrl>

namespace BrennCenterTool {

const QString StringExtension::Tags[TagsLength] = {"<div", "<span", "<p",  "<font", "<ol", "<li", "<em", "<img",
                                                   "<h1",  "<h2",   "<h3", "<h4",   "<h5", "<h6", "<a"};

// Applied one after the other to the whole text, so later pairs see what earlier ones wrote. The
// first pair must stay ahead of "<p>" and "</p>", which would otherwise take its tags apart before
// it could match.
const QList<QPair<QString, QString>> StringExtension::ToReplace = {
    {"<p>?"
     "?</p>",
     ""}, // two question marks
    {"<br />", "\r\n"},
    {"<br>", "\r\n"},
    {"<p>", ""},
    {"</p>", "\r\n"},
    {"<ol>", ""},
    {"</ol>", ""},
    {"<li>", QString::fromUtf8("\u2022 ")},
    {"</li>", ""},
    {"<em>", "<color=#000000>"},
    {"</em>", "</color>"},
    {"<strong>", "<color=#000000>"},
    {"</strong>", "</color>"},
    {"<b>", "<color=#000000>"},
    {"</b>", "</color>"},
    {"<div>", ""},
    {"</div>", ""},
    {"<font>", ""},
    {"</font>", ""},
    {"<img>", ""},
    {"<span>", ""},
    {"</span>", ""},
    {"&nbsp;", ""},
    {"&amp;", "&"},
    {"&rsquo;", "'"},
    {"&ldquo;", "\""},
    {"&rdquo;", "\""},
    {"&ndash;", "-"},
    {"&mdash;", "-"},
    {"&gt;", ">"},
};

bool StringExtension::IsNullOrEmpty(const QString& source)
{
    return source.isEmpty();
}

bool StringExtension::IsValidEmail(const QString& source)
{
    static const QRegularExpression pattern(EmailAddressRegex);
    return pattern.match(source).hasMatch();
}

QString StringExtension::Escape(const QString& source)
{
    static const QByteArray reserved = "@&;:<>=?'/\\!#%+$,{}|^[]`\"";
    QString escaped;
    for (const char raw : source.toUtf8()) {
        // Bytes from 128 up can be negative as char; unsigned, "é" gives "%c3%a9".
        const auto byte = static_cast<unsigned char>(raw);
        if (byte == ' ')
            escaped += "%20";
        else if (byte >= 33 && byte <= 126 && !reserved.contains(raw))
            escaped += QLatin1Char(raw);
        else
            escaped += '%' + QString::number(byte, 16).rightJustified(2, '0');
    }
    return escaped;
}

bool StringExtension::IsValidUri(const QString& source)
{
    const QUrl url(source, QUrl::StrictMode);
    // The host test turns away "http:/path", which has a scheme but names no server.
    return url.isValid() && !url.isRelative() && (url.scheme() == "http" || url.scheme() == "https") &&
           !url.host().isEmpty();
}

QString StringExtension::ApplyEventFormatting(const QString& source)
{
    QString formatted = source.toLower();
    formatted.replace(' ', '_');
    formatted.replace("&", "and");
    return formatted;
}

QString StringExtension::ConvertHtmlTags(const QString& source)
{
    QString text = source;
    for (const QString& tag : Tags) {
        qsizetype from = 0;
        while ((from = text.indexOf(tag, from)) >= 0) {
            const qsizetype after = from + tag.size();
            // Moving past the opening, whatever follows, is what lets the search end.
            from = after;
            if (after >= text.size() || text[after] == ClosingBracketChar)
                continue;
            const qsizetype close = text.indexOf(ClosingBracketChar, after);
            // `<p class="x">` becomes "<p>"; an opening with no ">" after it is left alone.
            if (close >= 0)
                text.remove(after, close - after);
        }
    }
    for (const auto& [find, replacement] : ToReplace)
        text.replace(find, replacement);
    return text;
}

} // namespace BrennCenterTool
