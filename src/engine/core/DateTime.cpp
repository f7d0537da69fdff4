/*
 * Counts spans and dates in ticks of 100 ns, dates from the first midnight of year 1, and leaves
 * calendar, zone and text formatting to Qt. A date stores only its reading and its kind, never an
 * offset; conversions look the offset up, shift the reading and change the kind. Date arithmetic
 * ends in FromTicks, which keeps the result in range.
 */
#include "engine/core/DateTime.h"

#include "engine/core/Faults.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>

#include <algorithm>
#include <cmath>

namespace {

constexpr qint64 FirstJulianDay = 1'721'426; // 1 January of year 1
constexpr qint64 UnixEpochTicks = 719'162 * TimeSpan::TicksPerDay;
// Years 1 to 9999 have 3,652,059 days; one tick less is the last moment of 31 December 9999.
constexpr qint64 LastTick = 3'652'059 * TimeSpan::TicksPerDay - 1;
constexpr qint64 LastMillisecond = LastTick / TimeSpan::TicksPerMillisecond;

qint64 TicksAtMidnight(QDate date)
{
    return (date.toJulianDay() - FirstJulianDay) * TimeSpan::TicksPerDay;
}

QString TwoDigits(int number)
{
    return QString::number(number).rightJustified(2, '0');
}

QString Fraction(qint64 ticks)
{
    // The padding keeps leading zeros: 50,000 ticks, or 5 ms, give "0050000". Callers pass no
    // negative count, whose sign would end up among the digits.
    return QString::number(ticks % TimeSpan::TicksPerSecond).rightJustified(7, '0');
}

TimeSpan ParseFraction(const QString& digits)
{
    // Pads on the right, so "5" becomes 5,000,000 ticks, half a second. Digits after the seventh
    // are cut off, and no digits give zero.
    return TimeSpan::FromTicks(digits.leftJustified(7, '0', true).toLongLong());
}

/// Zones have no rules for the far past and future; the nearest year that has some stands in.
TimeSpan LocalOffsetAt(const DateTime& utc)
{
    const qint64 instant = std::clamp<qint64>(utc.ToUnixMilliseconds(), 86'400'000, 2'145'000'000'000);
    return TimeSpan::FromSeconds(QDateTime::fromMSecsSinceEpoch(instant).offsetFromUtc());
}

} // namespace

// The sum is made in double, for 30,000 days in seconds would already overflow an int.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds)
    : TimeSpan(FromSeconds(days * 86400.0 + hours * 3600.0 + minutes * 60.0 + seconds))
{
}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds)
{
    // NaN would pass through the clamp, and rounding it to an integer has no defined result.
    if (std::isnan(milliseconds))
        return {};
    // Clamped before the multiplication, so that the ticks fit in 64 bits.
    return TimeSpan(std::llround(std::clamp<double>(milliseconds, -LastMillisecond, LastMillisecond)) *
                    TicksPerMillisecond);
}

QString TimeSpan::ToString() const
{
    // The components of a negative span are negative too, so the positive span is written behind a
    // single sign.
    if (_ticks < 0)
        return '-' + (-*this).ToString();
    QString text = TwoDigits(Hours()) + ':' + TwoDigits(Minutes()) + ':' + TwoDigits(Seconds());
    if (Days() > 0)
        text.prepend(QString::number(Days()) + '.');
    if (_ticks % TicksPerSecond != 0)
        text += '.' + Fraction(_ticks);
    return text;
}

std::optional<TimeSpan> TimeSpan::Parse(const QString& text)
{
    // The parts are not held to their usual ranges: "30:00" reads as 1 day and 6 hours. Groups
    // that are absent count as 0.
    static const QRegularExpression form(R"(^(-)?(?:(\d{1,7})\.)?(\d\d?):(\d\d?)(?::(\d\d?)(?:\.(\d+))?)?$)");
    const auto match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const auto number = [&](int group) { return match.captured(group).toInt(); };
    const TimeSpan span = TimeSpan(number(2), number(3), number(4), number(5)) + ParseFraction(match.captured(6));
    // The sign goes on last, so that it covers the fraction: "-00:00:01.5" is minus 1.5 seconds.
    return match.capturedLength(1) ? -span : span;
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : _kind(kind)
{
    // The year has its own check because QDate also accepts years before 1 and after 9999.
    Require(year >= 1 && year <= 9999 && QDate::isValid(year, month, day) && QTime::isValid(hour, minute, second),
            "These numbers make no date");
    _ticks = TicksAtMidnight(QDate(year, month, day)) + TimeSpan(0, hour, minute, second).Ticks();
}

DateTime DateTime::FromTicks(qint64 ticks, DateTimeKind kind)
{
    DateTime result;
    result._ticks = std::clamp<qint64>(ticks, 0, LastTick);
    result._kind = kind;
    return result;
}

DateTime DateTime::FromUnixMilliseconds(qint64 milliseconds)
{
    return FromTicks(UnixEpochTicks, DateTimeKind::Utc).AddMilliseconds(double(milliseconds));
}

DateTime DateTime::MaxValue()
{
    return FromTicks(LastTick);
}

DateTime DateTime::AddMonths(int count) const
{
    // 120,000 months are 10,000 years, more than the whole range, so the clamp changes no result
    // and keeps the ticks within 64 bits. QDate shortens the day where it must: 31 January plus
    // one month is the last day of February.
    const QDate date = ToQDate().addMonths(std::clamp(count, -120'000, 120'000));
    return FromTicks(TicksAtMidnight(date) + TimeOfDay().Ticks(), _kind);
}

DateTime DateTime::ToLocalTime() const
{
    return _kind == DateTimeKind::Local ? *this : (*this + LocalOffsetAt(*this)).WithKind(DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const
{
    if (_kind == DateTimeKind::Utc)
        return *this;
    // The offset depends on the UTC instant, which is not known yet, so a first guess leads to a
    // closer one. Where +1 becomes +2 at 01:00 UTC, a local 01:30 first gets +2, which leads to
    // 23:30; the offset there is +1, and the result is 00:30.
    return (*this - LocalOffsetAt(*this - LocalOffsetAt(*this))).WithKind(DateTimeKind::Utc);
}

qint64 DateTime::ToUnixMilliseconds() const
{
    return (_ticks - UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
}

QDate DateTime::ToQDate() const
{
    return QDate::fromJulianDay(FirstJulianDay + _ticks / TimeSpan::TicksPerDay);
}

QString DateTime::ToString(const QString& format) const
{
    const QTime time = QTime::fromMSecsSinceStartOfDay(int(TimeOfDay().Ticks() / TimeSpan::TicksPerMillisecond));
    // The reading is passed as UTC whatever its kind, for as local time Qt could move one that a
    // clock change skips.
    return QLocale::c().toString(QDateTime(ToQDate(), time, QTimeZone::utc()), format);
}

QString DateTime::ToString() const
{
    QString text = ToString("yyyy-MM-ddTHH:mm:ss");
    if (_ticks % TimeSpan::TicksPerSecond != 0) {
        text += '.' + Fraction(_ticks);
        // This ends before the point, since the fraction has a digit other than 0.
        while (text.endsWith('0'))
            text.chop(1);
    }
    if (_kind != DateTimeKind::Local)
        return _kind == DateTimeKind::Utc ? text + 'Z' : text;
    const TimeSpan offset = LocalOffsetAt(ToUniversalTime());
    // Both parts carry the sign, as -3 and -30 for -03:30, so it is written once and taken off
    // each.
    return text + (offset < TimeSpan() ? '-' : '+') + TwoDigits(std::abs(offset.Hours())) + ':' +
           TwoDigits(std::abs(offset.Minutes()));
}

std::optional<DateTime> DateTime::Parse(const QString& text)
{
    static const QRegularExpression form(
        R"(^(\d{4})-(\d\d)-(\d\d)(?:[T ](\d\d):(\d\d)(?::(\d\d)(?:\.(\d+))?)?(?:(Z)|([+-])(\d\d):?(\d\d))?)?$)");
    const auto match = form.match(text);
    const auto number = [&](int group) { return match.captured(group).toInt(); };
    // Checked here because the constructor throws on bad numbers. A date without a time passes as
    // midnight, and year 0000 fails, as QDate has no year 0.
    if (!match.hasMatch() || !QDate::isValid(number(1), number(2), number(3)) ||
        !QTime::isValid(number(4), number(5), number(6)))
        return std::nullopt;

    const DateTime reading =
        DateTime(number(1), number(2), number(3), number(4), number(5), number(6)) + ParseFraction(match.captured(7));
    if (match.capturedLength(8))
        return reading.WithKind(DateTimeKind::Utc);
    if (!match.capturedLength(9))
        return reading;
    const TimeSpan offset(0, number(10), number(11), 0);
    // A reading at +02:00 is ahead of UTC, so 12:00 becomes 10:00. ToLocalTime then takes the
    // unspecified result as UTC.
    return (match.captured(9) == "+" ? reading - offset : reading + offset).ToLocalTime();
}
