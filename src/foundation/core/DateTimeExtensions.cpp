#include "foundation/core/DateTimeExtensions.h"

#include "engine/core/Services.h"
#include "foundation/core/PlayerLocale.h"

#include <QLocale>

namespace {

QString PlayerCulture()
{
    const PlayerLocale* player = Services::Find<PlayerLocale>();
    return DateTimeExtensions::CultureCode(player ? player->LocaleNumber() : 0);
}

/// The device's culture. A device set to no language at all (the bare C locale of a desktop without one) has no
/// culture to lend: the player's stands in, so that its dates are not written with the C locale's blanks.
QLocale DeviceCulture()
{
    const QLocale device;
    if (device.language() != QLocale::C)
        return device;
    return QLocale(QString(PlayerCulture()).replace('-', '_'));
}

/// The device's date separator, the first mark between fields of its short date.
QChar DeviceSeparator()
{
    for (const QChar mark : DeviceCulture().dateFormat(QLocale::ShortFormat))
        if (!mark.isLetter() && mark != '\'')
            return mark;
    return '/';
}

/// The player's order of fields, with the device's names. A "/" in a pattern stands for the date separator, and so
/// is written as the device's; other marks are the language's own.
QString WithDeviceCulture(const DateTime& date, QString pattern)
{
    return DeviceCulture().toString(date.ToQDate(), pattern.replace('/', DeviceSeparator()));
}

} // namespace

QString DateTimeExtensions::CultureCode(int localeNumber)
{
    static const char* const cultures[] = {"en-GB", "sv", "de", "fr", "it", "es", "da", "no", "nl", "pt", "en-US"};
    if (localeNumber < 1 || localeNumber > 11)
        return "en";
    return cultures[localeNumber - 1];
}

QString DateTimeExtensions::MonthDayPattern(const QString& cultureCode)
{
    // These follow each language's usual way of writing a day of a month.
    static const QHash<QString, QString> patterns{
        {"en-GB", "d MMMM"}, {"sv", "d MMMM"},      {"de", "d. MMMM"},   {"fr", "d MMMM"},
        {"it", "d MMMM"},    {"es", "d 'de' MMMM"}, {"da", "d. MMMM"},   {"no", "d. MMMM"},
        {"nl", "d MMMM"},    {"pt", "d 'de' MMMM"}, {"en-US", "MMMM d"}, {"en", "MMMM d"},
    };
    return patterns.value(cultureCode, "MMMM d");
}

QString DateTimeExtensions::ToShortDateStringCultureDependent(const DateTime& date)
{
    const QLocale culture(QString(PlayerCulture()).replace('-', '_'));
    return WithDeviceCulture(date, culture.dateFormat(QLocale::ShortFormat));
}

QString DateTimeExtensions::ToMonthDayStringCultureDependent(const DateTime& date)
{
    return WithDeviceCulture(date, MonthDayPattern(PlayerCulture()));
}
