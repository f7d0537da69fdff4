// The repeat arithmetic and the identifiers of EventConfigurationBase. The identifier texts are stored in the
// player's records and matched against server rooms, so the same record must always give the same text; the
// arithmetic keeps its established quirks for the same reason.

#include "game/modes/records/EventConfigurationBase.h"

#include "engine/core/Log.h"
#include "game/dictionary/WordUtil.h"
#include "game/modes/EventPlayerState.h"
#include "game/modes/util/EventUtil.h"

namespace {

DateTime Now()
{
    return EventPlayer().ServerTime();
}

} // namespace

std::optional<DateTime> EventConfigurationBase::StartDate() const
{
    return StartTime ? StartTime->Date() : std::nullopt;
}

std::optional<DateTime> EventConfigurationBase::EndDate() const
{
    return EndTime ? EndTime->Date() : std::nullopt;
}

void EventConfigurationBase::SetDates(const DateTime& start, const DateTime& end)
{
    StartTime = SerializableDateTime(start);
    EndTime = SerializableDateTime(end);
}

// Zero or less means not set. With 7 days and 30 minutes both set, the step is 7 days, and the
// minutes count only in GetNextStartTime.
EventConfigurationBase::Step EventConfigurationBase::RepeatStep() const
{
    if (RepeatIntervalDays > 0)
        return Step::Days;
    if (RepeatIntervalMonths > 0)
        return Step::Months;
    if (RepeatIntervalMinutes > 0)
        return Step::Minutes;
    return Step::None;
}

// A month step has no fixed length: it depends on the date it starts from, so the loops walk from
// one occurrence to the next.
TimeSpan EventConfigurationBase::StepFrom(const DateTime& from) const
{
    switch (RepeatStep()) {
    case Step::Days:
        return TimeSpan::FromDays(RepeatIntervalDays);
    case Step::Months:
        return TimeSpan::FromDays(EventUtil::GetDaysInMonths(RepeatIntervalMonths, from));
    case Step::Minutes:
        return TimeSpan::FromMinutes(RepeatIntervalMinutes);
    case Step::None:
        break;
    }
    // A zero step would never move the date, and with RepeatAmount 0 the loops below would not
    // end, so their methods rule out Step::None first.
    return {};
}

QString EventConfigurationBase::LengthAndName() const
{
    return EnumName(EventLength) + EventName;
}

DateTime EventConfigurationBase::GetEndDate(bool finishedEvent) const
{
    const auto start = StartDate();
    const auto end = EndDate();
    if (!end) {
        Log::Warning("EndTime was null for event: {0}", LengthAndName());
        return {};
    }
    if (!start) {
        Log::Warning("StartTime was null for event: {0}", LengthAndName());
        return {};
    }
    const DateTime now = Now();
    // Inside the first occurrence its own end is the answer even for finishedEvent, as none came
    // before it.
    if (*end > now && *start < now)
        return *end;
    if (RepeatStep() == Step::None)
        return *end;

    DateTime date = *end;
    std::optional<TimeSpan> lastStep;
    for (int occurrence = 1; date <= now; ++occurrence) {
        // Occurrence 1 is the stored one, so RepeatAmount 3 allows two steps, and the date then
        // stays at the third end.
        if (RepeatAmount != 0 && occurrence >= RepeatAmount)
            break;
        lastStep = StepFrom(date);
        date += *lastStep;
    }
    if (!finishedEvent)
        return date;
    // Going back uses the very step that was added, since StepFrom(date) would measure the months
    // from the later date and could differ in length.
    if (RepeatStep() == Step::Months)
        return lastStep ? date - *lastStep : date;
    return date - StepFrom(date);
}

// Walks the end forward and moves the start by the same steps. With a start on day 1, an end on
// day 3 and a 7-day interval, day 12 takes the end to 10 and then 17, and the two steps make the
// start 15. When eventOver is set, one step is taken back off.
DateTime EventConfigurationBase::GetStartTime(bool eventOver, int& repeatAmount) const
{
    const auto start = StartDate();
    const auto end = EndDate();
    if (!start || !end)
        return {};
    const DateTime now = Now();
    if (*end > now || RepeatStep() == Step::None)
        return *start;

    // Unlike GetEndDate, this steps while the end is before now, and stops only after the step that passes N.
    DateTime date = *end;
    int steps = 0;
    TimeSpan taken;
    std::optional<TimeSpan> lastStep;
    while (date < now) {
        lastStep = StepFrom(date);
        date += *lastStep;
        taken += *lastStep;
        ++steps;
        ++repeatAmount;
        if (RepeatAmount != 0 && repeatAmount > RepeatAmount)
            break;
    }
    switch (RepeatStep()) {
    case Step::Days:
        return start->AddDays(double(steps - (eventOver ? 1 : 0)) * RepeatIntervalDays);
    case Step::Months:
        return *start + taken - (eventOver && lastStep ? *lastStep : TimeSpan());
    default:
        return (eventOver && lastStep ? date - *lastStep : date) - (*end - *start);
    }
}

DateTime EventConfigurationBase::GetFinalEndDate() const
{
    // RepeatAmount 4 means three steps after the stored end. An endless record has no last end, so
    // 0 gives the current one.
    if (RepeatAmount == 0 || RepeatAmount == 1)
        return GetEndDate(false);
    const auto end = EndDate();
    if (!end)
        return {};
    DateTime date = *end;
    if (RepeatStep() != Step::None)
        for (int step = 1; step < RepeatAmount; ++step)
            date += StepFrom(date);
    return date;
}

DateTime EventConfigurationBase::GetNextStartTime(bool eventOver) const
{
    // The counter starts at 1 for the stored occurrence and GetStartTime raises it with each step;
    // once it reaches RepeatAmount nothing more is added.
    int counter = 1;
    DateTime start = GetStartTime(eventOver, counter);
    // Every interval that is set is added here, not only the one that leads.
    if (RepeatAmount == 0 || counter < RepeatAmount) {
        if (RepeatIntervalDays > 0)
            start = start.AddDays(RepeatIntervalDays);
        if (RepeatIntervalMinutes > 0)
            start = start.AddMinutes(RepeatIntervalMinutes);
        if (RepeatIntervalMonths > 0)
            start = start.AddDays(EventUtil::GetDaysInMonths(RepeatIntervalMonths, start));
    }
    return start;
}

// Both ends count as inside, and each occurrence has the length of the first. With a start on day
// 1, an end on day 3 and a 7-day interval, day 9 moves the end to 10 and falls within 8 to 10,
// while day 5 gets the same window and fails. eventEnd is written on failure too, so callers must
// go by the return value.
bool EventConfigurationBase::ActiveAtTime(const DateTime& activeTime, DateTime& eventEnd) const
{
    const auto start = StartDate();
    const auto end = EndDate();
    if (!start || !end) {
        eventEnd = {};
        return false;
    }
    eventEnd = *end;
    const TimeSpan length = *end - *start;
    const auto within = [&](const DateTime& last) { return activeTime <= last && activeTime >= last - length; };
    if (within(*end))
        return true;
    if (RepeatStep() == Step::None)
        return false;
    for (int occurrence = 1; eventEnd < activeTime; ++occurrence) {
        if (RepeatAmount != 0 && occurrence >= RepeatAmount)
            break;
        eventEnd += StepFrom(eventEnd);
    }
    return within(eventEnd);
}

bool EventConfigurationBase::EndsAtTime(const DateTime& endTime) const
{
    const auto end = EndDate();
    if (!end || !StartDate())
        return false;
    DateTime date = *end;
    if (date == endTime)
        return true;
    if (RepeatStep() == Step::None)
        return false;
    for (int occurrence = 1; date < endTime; ++occurrence) {
        if (RepeatAmount != 0 && occurrence >= RepeatAmount)
            break;
        date += StepFrom(date);
    }
    return date == endTime;
}

// Both comparisons are strict, so the event is not active at the very instant of its start or end.
// Without dates both bounds are the zero date and the result is false.
bool EventConfigurationBase::IsActive() const
{
    const DateTime end = GetEndDate(false);
    int counter = 1;
    const DateTime start = GetStartTime(false, counter);
    const DateTime now = Now();
    return now < end && start < now;
}

bool EventConfigurationBase::IsOver() const
{
    return RepeatAmount != 0 && GetFinalEndDate() <= Now();
}

std::optional<TimeSpan> EventConfigurationBase::GetTimeLeft() const
{
    return GetEndDate(false) - Now();
}

std::optional<TimeSpan> EventConfigurationBase::GetTimeTillStart() const
{
    int counter = 1;
    return GetStartTime(false, counter) - Now();
}

// The date runs from seconds up to the year: an end at 18:30:00 on 5 March gives 0,30,18,5,3 and
// then the year.
QString EventConfigurationBase::DatedEventID(const QString& languageCode, const DateTime& end) const
{
    return Format("{0};{1};{2},{3},{4},{5},{6},{7}", LengthAndName(), languageCode, end.Second(), end.Minute(),
                  end.Hour(), end.Day(), end.Month(), end.Year());
}

QString EventConfigurationBase::EventID() const
{
    return DatedEventID(WordUtil::GetDictionaryCodeForLocaleAsString(EventPlayer().PlayerLocale()), GetEndDate(false));
}

QString EventConfigurationBase::GetEventID(const QString& languageCode, bool eventFinished,
                                           const DateTime& activeTime) const
{
    DateTime end;
    if (activeTime != DateTime() && ActiveAtTime(activeTime, end))
        return DatedEventID(languageCode, end);
    return DatedEventID(languageCode, GetEndDate(eventFinished));
}

// Rebuilds the identifier from the language and date inside the text and compares the two. Past
// occurrences are recognised as well, because ActiveAtTime counts an end date as inside its own
// occurrence and so finds that same end.
bool EventConfigurationBase::IdBelongsToThisEvent(const QString& eventID) const
{
    const auto date = EventUtil::ParseEventDate(EventUtil::GetEndDateFromEventID(eventID));
    return date && GetEventID(EventUtil::GetLanguageFromEventID(eventID), true, *date) == eventID;
}

// Carries no date, so each occurrence gives the same text for one language.
QString EventConfigurationBase::GetIDForMultiplayerRoom() const
{
    return LengthAndName() + ";" + WordUtil::GetDictionaryCodeForLocaleAsString(EventPlayer().PlayerLocale());
}
