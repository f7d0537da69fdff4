/*
 * Picks the events to advertise as upcoming, turns event records into JSON text and back, and
 * copies a record into another record class. GetUpcomingEvents gathers candidates from the active
 * and inactive events of the runtime, splits them into groups by kind and takes the soonest of
 * each. Export and import work around the two forms of a record: SetUpForExport runs before the
 * text is written, SetUpForUseInGame once it is written or read. The conversions all go through
 * the Converted template and leave their source unchanged.
 */
#include "game/modes/util/EventUtil.h"

#include "game/modes/EventPlayerState.h"
#include "game/modes/EventRuntime.h"
#include "game/modes/records/DailyChallengeEventConfiguration.h"
#include "game/modes/records/JourneysEventConfiguration.h"
#include "game/modes/records/LeaderboardEventConfiguration.h"
#include "game/modes/records/ShowdownEventConfiguration.h"
#include "game/modes/records/SoloEventConfiguration.h"

#include "game/modes/util/StableSort.h"

namespace EventUtil {

namespace {

// Equal starts keep their earlier order: active before inactive within a group, and the order of
// the groups in the final list.
void SortByStart(QList<UpcomingEvent>& events)
{
    StableSort(events, [](const auto& a, const auto& b) { return a.second < b.second; });
}

// Any other kind gives false even when complete, and so keeps its plain start time in
// GetUpcomingEvents.
bool IsCompleteWithRounds(const EventConfigurationBase& config)
{
    return (IsShowdown(config) || IsSolo(config) || IsJourney(config)) && config.IsComplete();
}

} // namespace

std::optional<QList<UpcomingEvent>> GetUpcomingEvents(const TimeSpan& timeLimitForUpcoming)
{
    const DateTime now = EventPlayer().ServerTime();
    QList<UpcomingEvent> candidates;
    // Both bounds are strict: with a limit of 24 hours, an event starting right now or exactly 24
    // hours from now is left out.
    const auto consider = [&](const EventConfig& config, const DateTime& start) {
        // A schedule past its last occurrence still steps on to one that never runs.
        if (start > now && start - now < timeLimitForUpcoming && !config->IsOver())
            candidates.append({config, start});
    };
    for (const EventConfig& config : EventsRuntime().ActiveEvents())
        if (config)
            consider(config, config->GetNextStartTime(false));
    for (const EventConfig& config : EventsRuntime().InactiveEvents()) {
        if (!config)
            continue;
        int counter = 0;
        DateTime start = config->GetStartTime(false, counter);
        if (IsCompleteWithRounds(*config))
            start = config->GetNextStartTime(false);
        const auto* journey = dynamic_cast<const JourneysEventConfiguration*>(config.get());
        if (IsJourney(*config) && journey && !journey->HolidayEventActive())
            continue;
        // Level and language are tested for inactive events only; active ones just have to pass
        // the checks in consider.
        if (config->HasRequiredLevel() && config->InCorrectLanguage())
            consider(config, start);
    }
    if (candidates.isEmpty())
        return std::nullopt;

    // Leaderboards of another type, and kinds that none of these tests match, drop out here, so
    // the result can be an empty list although there were candidates.
    QList<UpcomingEvent> highscores, totalisers, showdowns, blitzes, solos, journeys;
    for (const UpcomingEvent& candidate : candidates) {
        const EventConfigurationBase& config = *candidate.first;
        if (config.EventGameType == EventGameType::Leaderboard) {
            const auto* leaderboard = dynamic_cast<const LeaderboardEventConfiguration*>(&config);
            if (leaderboard && leaderboard->LeaderboardType == LeaderBoardTypes::BestScore)
                highscores.append(candidate);
            else if (leaderboard && leaderboard->LeaderboardType == LeaderBoardTypes::AdditiveScore)
                totalisers.append(candidate);
        } else if (IsShowdown(config)) {
            (config.TimeLimitType == TimeLimitTypes::None ? showdowns : blitzes).append(candidate);
        } else if (IsSolo(config)) {
            solos.append(candidate);
        } else if (IsJourney(config)) {
            journeys.append(candidate);
        }
    }

    QList<UpcomingEvent> taken;
    for (QList<UpcomingEvent>* group : {&highscores, &totalisers, &showdowns, &blitzes, &solos}) {
        SortByStart(*group);
        if (!group->isEmpty())
            taken.append(group->first());
    }
    SortByStart(journeys);
    // Journeys may fill two places, one generic and one themed. With generic ones in 1 and 2 hours
    // and a themed one in 3, the first and the third are taken. The list is sorted by now, so the
    // first met of each sort is the soonest.
    bool tookGeneric = false, tookThemed = false;
    for (const UpcomingEvent& candidate : journeys) {
        const auto* journey = dynamic_cast<const JourneysEventConfiguration*>(candidate.first.get());
        const bool generic = !journey || journey->ThemedSetID.isEmpty();
        bool& took = generic ? tookGeneric : tookThemed;
        if (!took) {
            taken.append(candidate);
            took = true;
        }
        if (tookGeneric && tookThemed)
            break;
    }
    SortByStart(taken);
    return taken;
}

QString GetEventExport(EventConfigurationBase& config)
{
    // The record itself is changed, not a copy, so the text must be taken before SetUpForUseInGame
    // changes it back.
    config.SetUpForExport();
    const QByteArray text = ToJson(config, JsonFlag::OmitDefault);
    config.SetUpForUseInGame();
    return QString::fromUtf8(text);
}

namespace {

template <class T>
EventConfig ReadAs(const QByteArray& text)
{
    return std::make_shared<T>(FromJson<T>(text, JsonFlag::IgnoreNull));
}

} // namespace

EventConfig GetEventImport(const QString& config)
{
    const QByteArray text = config.toUtf8();
    // The text is read twice: first as the base, to learn the kind, then as the class of that
    // kind, whose own members the base would not hold. For the kind None the base record is kept.
    EventConfig record = ReadAs<EventConfigurationBase>(text);
    switch (record->EventGameType) {
    case EventGameType::Standard:
        record = ReadAs<StandardEventConfiguration>(text);
        break;
    case EventGameType::Leaderboard:
        record = ReadAs<LeaderboardEventConfiguration>(text);
        break;
    case EventGameType::Ladder:
        record = ReadAs<ShowdownEventConfiguration>(text);
        break;
    case EventGameType::Solo:
        record = ReadAs<SoloEventConfiguration>(text);
        break;
    case EventGameType::Journey:
        record = ReadAs<JourneysEventConfiguration>(text);
        break;
    case EventGameType::DailyChallenge:
        record = ReadAs<DailyChallengeEventConfiguration>(text);
        break;
    case EventGameType::None:
        break;
    }
    record->SetUpForUseInGame();
    return record;
}

namespace {

/// A new record of the class with every member of the base copied over; the kind is copied too, not changed.
template <class T>
std::shared_ptr<T> Converted(const EventConfigurationBase& config)
{
    auto converted = std::make_shared<T>();
    // Only the base part is assigned: members that T adds keep their constructed values, and those
    // that the source's class adds are lost. A Solo record converted to a leaderboard still has
    // the kind Solo, so GetUpcomingEvents does not group it with the leaderboards until
    // EventGameType is set.
    static_cast<EventConfigurationBase&>(*converted) = config;
    return converted;
}

} // namespace

std::shared_ptr<StandardEventConfiguration> ConvertEventToStandard(const EventConfigurationBase& config)
{
    return Converted<StandardEventConfiguration>(config);
}

std::shared_ptr<LeaderboardEventConfiguration> ConvertEventToLeaderboard(const EventConfigurationBase& config)
{
    return Converted<LeaderboardEventConfiguration>(config);
}

std::shared_ptr<ShowdownEventConfiguration> ConvertEventToShowdown(const EventConfigurationBase& config)
{
    return Converted<ShowdownEventConfiguration>(config);
}

std::shared_ptr<SoloEventConfiguration> ConvertEventToSolo(const EventConfigurationBase& config)
{
    return Converted<SoloEventConfiguration>(config);
}

std::shared_ptr<JourneysEventConfiguration> ConvertEventToJourneys(const EventConfigurationBase& config)
{
    return Converted<JourneysEventConfiguration>(config);
}

std::shared_ptr<DailyChallengeEventConfiguration> ConvertEventToDailyChallenge(const EventConfigurationBase& config)
{
    return Converted<DailyChallengeEventConfiguration>(config);
}

} // namespace EventUtil
