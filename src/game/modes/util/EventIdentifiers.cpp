/*
 * Builds event identifiers, takes them apart and finds the records they name. A dated identifier
 * has three pieces separated by semicolons: name with length, language and end date. One with more
 * pieces is left to each record's own IdBelongsToThisEvent. Matches does the search behind both
 * lookups and reads the date through DateOfPieces and ParseEventDate. Other functions sort records
 * into event kinds and draw the order of never-ending journeys that share an identifier.
 */
#include "game/modes/util/EventUtil.h"

#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "game/dictionary/WordUtil.h"
#include "game/modes/EventPlayerState.h"
#include "game/modes/EventRuntime.h"
#include "game/modes/records/EventConfigurationBase.h"
#include "game/modes/records/JourneysEventConfiguration.h"
#include "game/modes/records/LeaderboardEventConfiguration.h"

#include <QDate>
#include <QRegularExpression>

#include "game/modes/util/StableSort.h"

namespace EventUtil {

// A record marked Leaderboard that is not a LeaderboardEventConfiguration counts as a totaliser,
// and an unlisted game type as a showdown.
MVEventType GetEventType(const EventConfigurationBase& config)
{
    switch (config.EventGameType) {
    case EventGameType::Leaderboard: {
        const auto* leaderboard = dynamic_cast<const LeaderboardEventConfiguration*>(&config);
        return leaderboard && leaderboard->LeaderboardType == LeaderBoardTypes::BestScore ? MVEventType::Highscore
                                                                                          : MVEventType::Totaliser;
    }
    case EventGameType::Ladder:
        return config.TimeLimitType != TimeLimitTypes::None ? MVEventType::Blitz : MVEventType::Showdown;
    case EventGameType::Solo:
        return MVEventType::Solo;
    case EventGameType::Journey:
        return MVEventType::Journey;
    default:
        return MVEventType::Showdown;
    }
}

// True for a blitz as well, since both are ladders, but not for the unlisted game types that
// GetEventType reports as Showdown.
bool IsShowdown(const EventConfigurationBase& config)
{
    return config.EventGameType == EventGameType::Ladder;
}

bool IsSolo(const EventConfigurationBase& config)
{
    return config.EventGameType == EventGameType::Solo;
}

bool IsJourney(const EventConfigurationBase& config)
{
    return config.EventGameType == EventGameType::Journey;
}

// Steps month by month, because each length depends on where the last step landed: two months from
// 15 January 2023 give 31 + 28 = 59.
int GetDaysInMonths(int amountOfMonths, const DateTime& from)
{
    int sum = 0;
    DateTime date = from;
    for (int month = 0; month < amountOfMonths; ++month) {
        const int days = date.ToQDate().daysInMonth();
        date = date.AddDays(days);
        sum += days;
    }
    return sum;
}

// The end is converted to UTC first, so that one moment gives one identifier in every time zone.
// "Quiz;en" ending on 24 December 2030 at 18:30:05 UTC becomes "Quiz;en;5,30,18,24,12,2030"; a
// never-ending event gets NeverEnd as an extra piece before the date.
QString GetEventID(const QString& eventNameAndLength, bool neverEnding, const DateTime& endTime)
{
    const DateTime end = endTime.ToUniversalTime();
    return Format("{0}{1};{2},{3},{4},{5},{6},{7}", eventNameAndLength, neverEnding ? ";NeverEnd" : "", end.Second(),
                  end.Minute(), end.Hour(), end.Day(), end.Month(), end.Year());
}

QString GetEndDateFromEventID(const QString& eventID)
{
    const QStringList pieces = eventID.section(';', -1).split(',');
    const qsizetype count = pieces.size();
    QString text;
    // Walks the numbers backwards, from year to second: "5,30,18,24,12,2030" becomes "2030-12-24
    // 18:30:5". Nothing is checked or padded here; ParseEventDate accepts single digits and
    // refuses malformed text.
    for (qsizetype index = count - 1; index >= 0; --index) {
        text += pieces[index];
        if (index >= count - 2)
            text += '-';
        else if (index == count - 3)
            text += ' ';
        else if (index > 0)
            text += ':';
    }
    return text;
}

std::optional<DateTime> ParseEventDate(const QString& text)
{
    static const QRegularExpression form(R"(^\s*(\d{1,4})-(\d{1,2})-(\d{1,2})\s+(\d{1,2}):(\d{1,2}):(\d{1,2})\s*$)");
    const auto match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const auto number = [&](int group) { return match.captured(group).toInt(); };
    // The pattern only counts digits, so 31 February or hour 25 passes it and is refused here.
    if (number(1) < 1 || !QDate::isValid(number(1), number(2), number(3)) ||
        !QTime::isValid(number(4), number(5), number(6)))
        return std::nullopt;
    return DateTime(number(1), number(2), number(3), number(4), number(5), number(6));
}

QString GetLanguageFromEventID(const QString& eventID)
{
    return eventID.section(';', 1, 1);
}

namespace {

/// The date of the last piece of a three-piece identifier: second, minute, hour, day, month and year.
std::optional<DateTime> DateOfPieces(const QString& datePiece)
{
    const QStringList numbers = datePiece.split(',');
    // Numbers after the sixth are ignored.
    if (numbers.size() < 6)
        return std::nullopt;
    int values[6];
    for (int index = 0; index < 6; ++index) {
        bool isNumber = false;
        values[index] = numbers[index].trimmed().toInt(&isNumber);
        if (!isNumber)
            return std::nullopt;
    }
    return ParseEventDate(
        Format("{0}-{1}-{2} {3}:{4}:{5}", values[5], values[4], values[3], values[2], values[1], values[0]));
}

/// Every configuration the identifier names; nothing when none has its name, length and language.
std::optional<QList<EventConfig>> Matches(const QString& eventID, const QList<EventConfig>& configs, bool firstOnly)
{
    const QStringList pieces = eventID.split(';');
    if (pieces.size() < 3)
        return std::nullopt;
    QList<EventConfig> found;
    if (pieces.size() > 3) {
        for (const EventConfig& config : configs) {
            if (!config || !config->IdBelongsToThisEvent(eventID))
                continue;
            found.append(config);
            if (firstOnly)
                break;
        }
        // May be empty: in this branch, finding no record is not reported as nothing.
        return found;
    }

    const auto date = DateOfPieces(pieces[2]);
    // The language piece must name one of the word-list languages exactly.
    const QString code = pieces[1].toLower();
    const DictionaryCode language = WordUtil::GetDictionaryCodeForString(code);
    // The language found is turned back into text and compared, so a code that the lookup maps to
    // another language finds nothing.
    if (!date || WordUtil::GetDictionaryCodeAsString(language) != code)
        return std::nullopt;
    bool anyCandidate = false;
    for (const EventConfig& config : configs) {
        if (!config || config->LengthAndName() != pieces[0] || config->NeverEnding ||
            !HasLanguage(config->AvailableLanguages, language))
            continue;
        // Set before the date test, so that an empty list means the event exists but does not end
        // then, while nothing means that no dated record has this name and language.
        anyCandidate = true;
        if (!config->EndsAtTime(*date))
            continue;
        found.append(config);
        if (firstOnly)
            break;
    }
    return anyCandidate ? std::optional(found) : std::nullopt;
}

} // namespace

EventConfig GetEventFromID(const QString& eventID, const QList<EventConfig>& configs)
{
    const auto found = Matches(eventID, configs, true);
    // Both outcomes, nothing and an empty list, become null here; GetAllEventsFromID keeps them
    // apart.
    return found && !found->isEmpty() ? found->first() : nullptr;
}

std::optional<QList<EventConfig>> GetAllEventsFromID(const QString& eventID, const QList<EventConfig>& configs)
{
    return Matches(eventID, configs, false);
}

QStringList GetOtherLanguageEventIds(const QString& eventID)
{
    QStringList pieces = eventID.split(';');
    if (pieces.size() < 2)
        return {};
    // The dictionary code of each locale, British and American English both giving "en".
    QStringList ids;
    for (const char* code : {"en", "da", "de", "en", "es", "fr", "it", "nl", "no", "pt", "sv"}) {
        // Only the language piece changes. The result can include the identifier passed in, and it
        // holds the English one twice.
        pieces[1] = code;
        ids.append(pieces.join(';'));
    }
    return ids;
}

QList<std::shared_ptr<JourneysEventConfiguration>> NeverEndingSiblings(const QString& eventID)
{
    QList<std::shared_ptr<JourneysEventConfiguration>> siblings;
    // The cast also passes over null entries and other kinds of event.
    for (const EventConfig& config : EventsRuntime().AllEvents())
        if (auto journey = std::dynamic_pointer_cast<JourneysEventConfiguration>(config);
            journey && journey->NeverEnding && journey->EventID() == eventID)
            siblings.append(journey);
    return siblings;
}

void GenerateNeverEndingJourneyOrder(const QString& eventID)
{
    const int count = int(NeverEndingSiblings(eventID).size());
    Random keys(Random::NewSeed());
    QList<std::pair<double, int>> keyed;
    // Sorting the indices by random keys shuffles them: keys 0.7, 0.2 and 0.5 give the order 1, 2,
    // 0.
    for (int index = 0; index < count; ++index)
        keyed.append({keys.NextDouble(), index});
    StableSort(keyed, [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<int> order;
    for (const auto& [key, index] : keyed)
        order.append(index);

    // The journey just finished must not come straight round again.
    const QList<int> stored = EventPlayer().JourneyNeverEndingOrder(eventID).value_or(QList<int>());
    // A single journey has nothing to change places with, and the count check also keeps first()
    // off an empty list.
    if (!stored.isEmpty() && count > 1 && stored.last() == order.first()) {
        const int first = order.takeFirst();
        // Position 1 or later puts another journey in front: if the stored order ended with 1, the
        // new order 1, 2, 0 may become 2, 1, 0.
        order.insert(Random::Shared().Range(1, int(order.size())), first);
    }
    EventPlayer().SetJourneyNeverEndingOrder(eventID, order);
    EventPlayer().WriteToDiskAndServer();
}

} // namespace EventUtil
