#pragma once

#include "game/rules/DictionaryCode.h"

#include <QString>

/// The word-list languages as two-letter strings and as the app's locale numbers.
namespace WordUtil {

/// "en", "sv", ... to their flags; any other string gives en.
DictionaryCode GetDictionaryCodeForString(const QString& stringCode);
/// The reverse; a value that is not exactly one language gives "en".
QString GetDictionaryCodeAsString(DictionaryCode dictionaryCode);
/// The app locales 2 to 10 (sv to pt) to their languages; every other locale, both English ones included, to en.
DictionaryCode GetDictionaryCodeForLocale(int localeCode);
QString GetDictionaryCodeForLocaleAsString(int localeCode);

} // namespace WordUtil
