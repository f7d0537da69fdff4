#include "foundation/core/SerializableDateTime.h"

#include "engine/core/Log.h"

#include <QRegularExpression>

namespace {

// The general reading, as a British English device reads a date: the day before the month, separated by "/", "-"
// or ".", a year of four digits or of two (up to 29 is this century), an optional time of hours and minutes with
// optional seconds and fraction, or an ISO 8601 text.
std::optional<DateTime> ReadGeneral(const QString& text)
{
    static const QRegularExpression pattern(R"(^\s*(\d{1,2})([/.-])(\d{1,2})\2(\d{4}|\d{2}))"
                                            R"((?:\s+(\d{1,2}):(\d{1,2})(?::(\d{1,2})(?:\.(\d{1,7}))?)?)?\s*$)");
    const auto match = pattern.match(text);
    if (!match.hasMatch()) {
        if (const auto iso = DateTime::Parse(text.trimmed()))
            return iso->WithKind(DateTimeKind::Unspecified);
        return std::nullopt;
    }
    const int day = match.captured(1).toInt();
    const int month = match.captured(3).toInt();
    int year = match.captured(4).toInt();
    if (match.capturedLength(4) == 2)
        year += year <= 29 ? 2000 : 1900;
    const int hour = match.captured(5).toInt();
    const int minute = match.captured(6).toInt();
    const int second = match.captured(7).toInt();
    if (!QDate::isValid(year, month, day) || year < 1 || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    DateTime date(year, month, day, hour, minute, second);
    if (const QString fraction = match.captured(8); !fraction.isEmpty())
        date += TimeSpan::FromTicks(fraction.leftJustified(7, '0').toLongLong());
    return date;
}

} // namespace

std::optional<DateTime> SerializableDateTime::Date() const
{
    if (m_dateString.isEmpty())
        return std::nullopt;
    if (auto date = ReadGeneral(m_dateString))
        return date;

    Log::Info("Regular date time couldn't parse, try do it myself, string: {0}", m_dateString);
    const QStringList dayMonthRest = m_dateString.split('/');
    if (dayMonthRest.size() != 3)
        return std::nullopt;
    const QStringList yearTime = dayMonthRest[2].split(' ');
    if (yearTime.size() != 2)
        return std::nullopt;
    const QStringList hourMinuteSecond = yearTime[1].split(':');
    if (hourMinuteSecond.size() != 3)
        return std::nullopt;

    // Stored records feed this, and their readers expect no date rather than an exception, so a piece that is no
    // number, or numbers that make no date, read as no date and leave the text alone.
    const QStringList pieces{dayMonthRest[0],     dayMonthRest[1],     yearTime[0],
                             hourMinuteSecond[0], hourMinuteSecond[1], hourMinuteSecond[2]};
    int numbers[6];
    for (int i = 0; i < 6; ++i) {
        bool isNumber = false;
        numbers[i] = pieces[i].trimmed().toInt(&isNumber, 10);
        if (!isNumber) {
            Log::Warning("The date text {0} has a piece that is not a number: {1}", m_dateString, pieces[i]);
            return std::nullopt;
        }
    }
    const auto [day, month, year, hour, minute, second] = numbers;
    if (!QDate::isValid(year, month, day) || year < 1 || year > 9999 || hour < 0 || hour > 23 || minute < 0 ||
        minute > 59 || second < 0 || second > 59) {
        Log::Warning("The date text {0} makes no valid date", m_dateString);
        return std::nullopt;
    }
    const DateTime date(year, month, day, hour, minute, second);
    Log::Info("Parsed time: {0}", ToCanonicalText(date));
    m_dateString = ToCanonicalText(date);
    return date;
}

void SerializableDateTime::SetDate(std::optional<DateTime> date)
{
    m_dateString = date ? ToCanonicalText(*date) : QString();
}

QString SerializableDateTime::ToCanonicalText(const DateTime& date)
{
    return QString::asprintf("%02d/%02d/%04d %02d:%02d:%02d", date.Day(), date.Month(), date.Year(), date.Hour(),
                             date.Minute(), date.Second());
}
