#pragma once

#include <QString>

/// Text helpers for building addresses.
namespace StringExtensions {

/// Percent-encodes UTF-8 for a URL: letters, digits and "-_.~" stay, a space is "%20" and a plus sign "%2B".
QString Escape(const QString& text);

/// Whether the text is an absolute address whose scheme is exactly "http" or "https".
bool IsValidUri(const QString& text);

} // namespace StringExtensions
