#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace BrennCenterTool {

/// The centre's text functions: addresses, URL escaping, event names and the help desk's HTML.
namespace StringExtension {

/// One or more local-part characters, "@", dot-terminated labels, then a last label of two or more letters, digits
/// or ':'. The last label is one run rather than repeated runs of two to four, which matched the same texts but
/// backtracked without end on a long label that ends in a blank.
inline const QString EmailAddressRegex = R"(^([a-zA-Z0-9_'+*$%\^&!\.\-])+\@(([a-zA-Z0-9\-])+\.)+[a-zA-Z0-9:]{2,}$)";
inline constexpr int TagsLength = 15;
/// The tag openings whose attributes ConvertHtmlTags removes, in this order.
extern const QString Tags[TagsLength];
/// The replacements of ConvertHtmlTags, in this order.
extern const QList<QPair<QString, QString>> ToReplace;
inline constexpr QChar ClosingBracketChar = u'>';

bool IsNullOrEmpty(const QString& source);
bool IsValidEmail(const QString& source);
/// Percent-encoded for a URL: a blank is "%20", unreserved printable bytes stay, all else is "%xx" in lower case.
QString Escape(const QString& source);
/// An absolute http or https address.
bool IsValidUri(const QString& source);
/// Lower case, blanks as '_', "&" as "and".
QString ApplyEventFormatting(const QString& source);
/// The help desk's HTML as the text engine's rich text.
QString ConvertHtmlTags(const QString& source);

} // namespace StringExtension

} // namespace BrennCenterTool
