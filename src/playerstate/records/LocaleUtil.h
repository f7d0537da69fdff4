#pragma once

#include <QList>
#include <QString>

/// The interface languages, as the private record stores them (by number), and what each is called where.
namespace LocaleUtil {

enum class LOCALE {
    none = 0,
    en_GB = 1,
    sv = 2,
    de = 3,
    fr = 4,
    it = 5,
    es = 6,
    da = 7,
    no = 8,
    nl = 9,
    pt = 10,
    en_US = 11
};

/// The languages a player may choose in this build.
const QList<LOCALE>& SUPPORTED_LOCALES();

/// A device's locale text, such as "sv_SE", as one of ours; English when nothing fits.
LOCALE ConvertSupportedStringToLocale(const QString& suggestion);
/// The converted locale when it is supported, else British English.
LOCALE GetSuggestedFirstRunLocale(const QString& suggestion);

/// The language of the text table, such as "English".
QString GetSpreadsheetLanguageName(LOCALE locale);
/// Its short code, such as "en", which also names per-language sound tags.
QString GetSpreadsheetLanguageCode(LOCALE locale);
/// The culture that numbers and dates are written in, such as "en-GB".
QString GetCultureCode(LOCALE locale);

} // namespace LocaleUtil
