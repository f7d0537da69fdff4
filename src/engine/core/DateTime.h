#pragma once

#include <QDateTime>
#include <QString>

#include <compare>
#include <optional>

/// A signed length of time, counted in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr qint64 TicksPerMillisecond = 10'000;
    static constexpr qint64 TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr qint64 TicksPerMinute = 60 * TicksPerSecond;
    static constexpr qint64 TicksPerHour = 60 * TicksPerMinute;
    static constexpr qint64 TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    TimeSpan(int days, int hours, int minutes, int seconds);
    static constexpr TimeSpan FromTicks(qint64 ticks) { return TimeSpan(ticks); }
    // These round to whole milliseconds.
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    constexpr qint64 Ticks() const { return _ticks; }
    // The components: 26 hours are 1 day and 2 hours.
    int Days() const { return int(_ticks / TicksPerDay); }
    int Hours() const { return int(_ticks / TicksPerHour % 24); }
    int Minutes() const { return int(_ticks / TicksPerMinute % 60); }
    int Seconds() const { return int(_ticks / TicksPerSecond % 60); }
    int Milliseconds() const { return int(_ticks / TicksPerMillisecond % 1000); }
    double TotalDays() const { return double(_ticks) / TicksPerDay; }
    double TotalHours() const { return double(_ticks) / TicksPerHour; }
    double TotalMinutes() const { return double(_ticks) / TicksPerMinute; }
    double TotalSeconds() const { return double(_ticks) / TicksPerSecond; }
    double TotalMilliseconds() const { return double(_ticks) / TicksPerMillisecond; }

    /// "[-][d.]hh:mm:ss[.fffffff]"
    QString ToString() const;
    static std::optional<TimeSpan> Parse(const QString& text);

    constexpr auto operator<=>(const TimeSpan&) const = default;
    constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
    constexpr TimeSpan operator*(qint64 factor) const { return TimeSpan(_ticks * factor); }
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

private:
    constexpr explicit TimeSpan(qint64 ticks) : _ticks(ticks) {}
    qint64 _ticks = 0;
};

enum class DateTimeKind { Unspecified, Utc, Local };

/// A reading of a wall clock, from year 1 (the default) to 9999; arithmetic stops at those ends. Comparing and
/// subtracting use the readings as they stand and ignore the kind, so convert first when kinds differ.
class DateTime {
public:
    constexpr DateTime() = default;
    /// Throws when the numbers make no date.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime FromTicks(qint64 ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    /// Gives UTC.
    static DateTime FromUnixMilliseconds(qint64 milliseconds);
    static DateTime MinValue() { return {}; }
    static DateTime MaxValue();

    qint64 Ticks() const { return _ticks; }
    DateTimeKind Kind() const { return _kind; }
    int Year() const { return ToQDate().year(); }
    int Month() const { return ToQDate().month(); }
    int Day() const { return ToQDate().day(); }
    int DayOfYear() const { return ToQDate().dayOfYear(); }
    /// Sunday is 0.
    int DayOfWeek() const { return ToQDate().dayOfWeek() % 7; }
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(_ticks % TimeSpan::TicksPerDay); }
    /// The midnight that began this day.
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    DateTime AddMonths(int count) const;
    DateTime AddYears(int count) const { return AddMonths(12 * count); }

    DateTime WithKind(DateTimeKind kind) const { return FromTicks(_ticks, kind); }
    /// An unspecified reading counts as UTC.
    DateTime ToLocalTime() const;
    /// An unspecified reading counts as local.
    DateTime ToUniversalTime() const;
    /// Milliseconds from the reading 1970-01-01 00:00 to this one, with no conversion.
    qint64 ToUnixMilliseconds() const;
    QDate ToQDate() const;

    /// In one of QDateTime's formats, such as "dd/MM/yyyy HH:mm:ss", with English names.
    QString ToString(const QString& format) const;
    /// ISO 8601, ending in "Z" for UTC and in the offset for local time.
    QString ToString() const;
    /// Reads ISO 8601. A text with an offset gives local time.
    static std::optional<DateTime> Parse(const QString& text);

    bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }
    DateTime operator+(TimeSpan span) const { return FromTicks(_ticks + span.Ticks(), _kind); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(const DateTime& other) const { return TimeSpan::FromTicks(_ticks - other._ticks); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

private:
    qint64 _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};
