/*
 * Maps dictionary languages between enum value, two-letter text and locale number by scanning one
 * table. Each lookup falls back to English, so a caller cannot tell unknown input from a real
 * "en".
 */
#include "game/dictionary/WordUtil.h"

namespace WordUtil {

namespace {

struct Language {
    DictionaryCode code;
    const char* name;
    int locale;
};

// Rows are found by their numbers, not by their position: fr stands third but has locale 4, and de
// stands fourth with locale 3.
constexpr Language Languages[] = {
    {DictionaryCode::en, "en", 1},  {DictionaryCode::sv, "sv", 2}, {DictionaryCode::fr, "fr", 4},
    {DictionaryCode::de, "de", 3},  {DictionaryCode::it, "it", 5}, {DictionaryCode::es, "es", 6},
    {DictionaryCode::da, "da", 7},  {DictionaryCode::no, "no", 8}, {DictionaryCode::nl, "nl", 9},
    {DictionaryCode::pt, "pt", 10},
};

} // namespace

DictionaryCode GetDictionaryCodeForString(const QString& stringCode)
{
    // The comparison is case-sensitive, so "sv" gives sv while "SV" matches no row and ends as en.
    for (const Language& language : Languages)
        if (stringCode == QLatin1String(language.name))
            return language.code;
    return DictionaryCode::en;
}

QString GetDictionaryCodeAsString(DictionaryCode dictionaryCode)
{
    for (const Language& language : Languages)
        if (language.code == dictionaryCode)
            return language.name;
    return "en";
}

DictionaryCode GetDictionaryCodeForLocale(int localeCode)
{
    for (const Language& language : Languages)
        if (language.locale == localeCode && localeCode != 1)
            return language.code;
    return DictionaryCode::en;
}

QString GetDictionaryCodeForLocaleAsString(int localeCode)
{
    // Goes by way of the enum value: 4 gives fr and then "fr", 99 gives en and then "en".
    return GetDictionaryCodeAsString(GetDictionaryCodeForLocale(localeCode));
}

} // namespace WordUtil
