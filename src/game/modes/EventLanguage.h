#pragma once

#include "game/rules/DictionaryCode.h"

#include <QString>

#include <optional>

// The word-list language of the player's locale, as event identifiers spell it.
// TODO(WordUtil): GetDictionaryCodeForLocale and GetDictionaryCodeAsString serve these once the language settings
// land.
namespace EventLanguage {

/// Locales 2 to 10 are sv, de, fr, it, es, da, no, nl and pt; every other is en.
DictionaryCode ForLocale(int localeNumber);
/// The two-letter code of one language; "en" for anything else.
QString CodeText(DictionaryCode code);
/// The language named by a lower-case two-letter code, or nothing.
std::optional<DictionaryCode> FromCodeText(const QString& text);

/// The code text of the player's locale.
QString PlayerLanguage();

} // namespace EventLanguage
