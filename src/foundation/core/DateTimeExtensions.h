#pragma once

#include "engine/core/DateTime.h"

#include <QString>

/// Dates for the player to read: the order of the fields follows the language chosen in the game, while month names
/// and separators follow the device (the language's own on a device set to none).
namespace DateTimeExtensions {

QString ToShortDateStringCultureDependent(const DateTime& date);
QString ToMonthDayStringCultureDependent(const DateTime& date);

/// The culture of a language number of the game's settings: "en-GB", "sv", "de", "fr", "it", "es", "da", "no",
/// "nl", "pt" or "en-US" for 1 to 11, and "en" for any other.
QString CultureCode(int localeNumber);
/// The month-and-day pattern of a culture, in QLocale's letters.
QString MonthDayPattern(const QString& cultureCode);

} // namespace DateTimeExtensions
