/*
 * Turns a device's locale text into one of the game's languages, and a language into its text
 * table name, short code and culture code. A first-run suggestion passes through two steps:
 * conversion by substring, then a check against the supported list. The enum's numbers index the
 * name table, so the two must stay in step.
 */
#include "playerstate/records/LocaleUtil.h"

#include "foundation/core/DateTimeExtensions.h"

namespace {

struct Names {
    const char* language;
    const char* code;
};

// Index 0 stands for any value outside the table.
constexpr Names Table[] = {{"English", "en"},   {"English", "en"}, {"Swedish", "sv"},    {"German", "de"},
                           {"French", "fr"},    {"Italian", "it"}, {"Spanish", "es"},    {"Danish", "da"},
                           {"Norwegian", "no"}, {"Dutch", "nl"},   {"Portuguese", "pt"}, {"American", "en-US"}};

const Names& NamesOf(LocaleUtil::LOCALE locale)
{
    const int index = int(locale);
    // Both `none` (0) and an unknown number such as 12 land on row 0, which is English.
    return Table[index >= 1 && index <= 11 ? index : 0];
}

} // namespace

const QList<LocaleUtil::LOCALE>& LocaleUtil::SUPPORTED_LOCALES()
{
    static const QList<LOCALE> supported = {LOCALE::en_GB};
    return supported;
}

LocaleUtil::LOCALE LocaleUtil::ConvertSupportedStringToLocale(const QString& suggestion)
{
    // Only the first test ignores case: a device gives the language in small letters and the country in capitals.
    if (suggestion.toLower().contains("us"))
        return LOCALE::en_US;
    // The first match wins, so order and case matter: "fr_DE" gives French, but in small letters
    // it would hit "de" first. "nb" is the device code for Norwegian Bokmål.
    const std::pair<const char*, LOCALE> tests[] = {
        {"en", LOCALE::en_GB}, {"sv", LOCALE::sv}, {"de", LOCALE::de}, {"fr", LOCALE::fr},
        {"it", LOCALE::it},    {"es", LOCALE::es}, {"da", LOCALE::da}, {"no", LOCALE::no},
        {"nb", LOCALE::no},    {"nl", LOCALE::nl}, {"pt", LOCALE::pt},
    };
    for (const auto& [part, locale] : tests)
        if (suggestion.contains(QLatin1String(part)))
            return locale;
    return LOCALE::en_GB;
}

LocaleUtil::LOCALE LocaleUtil::GetSuggestedFirstRunLocale(const QString& suggestion)
{
    const LOCALE converted = ConvertSupportedStringToLocale(suggestion);
    // With only British English supported, "sv_SE" converts to Swedish and still ends as en_GB.
    return SUPPORTED_LOCALES().contains(converted) ? converted : LOCALE::en_GB;
}

QString LocaleUtil::GetSpreadsheetLanguageName(LOCALE locale)
{
    return NamesOf(locale).language;
}

QString LocaleUtil::GetSpreadsheetLanguageCode(LOCALE locale)
{
    return NamesOf(locale).code;
}

QString LocaleUtil::GetCultureCode(LOCALE locale)
{
    return DateTimeExtensions::CultureCode(int(locale));
}
