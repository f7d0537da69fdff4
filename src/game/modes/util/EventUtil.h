#pragma once

#include "engine/core/DateTime.h"
#include "game/modes/records/EventConfigurationBase.h"
#include "game/modes/records/EventTypes.h"
#include "game/modes/rewards/EventReward.h"
#include "game/modes/rewards/LeaderboardConfig.h"
#include "game/modes/rewards/LeaderboardPlayer.h"

#include <QList>

#include <QString>
#include <QStringList>
#include <functional>

#include <memory>
#include <optional>
#include <utility>

class EventConfigurationBase;
class StandardEventConfiguration;
class LeaderboardEventConfiguration;
class ShowdownEventConfiguration;
class SoloEventConfiguration;
class JourneysEventConfiguration;
class DailyChallengeEventConfiguration;
struct CurrentRoomInfo;

/// The operations that every event screen shares: identifiers and schedules, lists, conversion and JSON exchange,
/// payouts, the instant board modes, and texts, themes and waits.
namespace EventUtil {

// Kinds.
MVEventType GetEventType(const EventConfigurationBase& config);
bool IsShowdown(const EventConfigurationBase& config);
bool IsSolo(const EventConfigurationBase& config);
bool IsJourney(const EventConfigurationBase& config);

// Identifiers and schedules.
/// The days of `amountOfMonths` calendar months, stepping from `from` one month's length at a time.
int GetDaysInMonths(int amountOfMonths, const DateTime& from);
/// The dated identifier of a server room: its event id (with ";NeverEnd" when never ending) and its end in UTC.
QString GetEventID(const QString& eventNameAndLength, bool neverEnding, const DateTime& endTime);
/// The identifier's date as year-month-day hour:minute:second, unpadded.
QString GetEndDateFromEventID(const QString& eventID);
/// Reads what GetEndDateFromEventID gives; nothing when it makes no date.
std::optional<DateTime> ParseEventDate(const QString& text);
QString GetLanguageFromEventID(const QString& eventID);
EventConfig GetEventFromID(const QString& eventID, const QList<EventConfig>& configs);
/// Nothing when no configuration has the identifier's name, length and language.
std::optional<QList<EventConfig>> GetAllEventsFromID(const QString& eventID, const QList<EventConfig>& configs);
/// The identifier in the language of each of the eleven locales (English twice).
QStringList GetOtherLanguageEventIds(const QString& eventID);
/// Stores a new rotation of the never-ending journeys that share the identifier.
void GenerateNeverEndingJourneyOrder(const QString& eventID);
/// The never-ending journeys of the event runtime that share the identifier, in list order.
QList<std::shared_ptr<JourneysEventConfiguration>> NeverEndingSiblings(const QString& eventID);

// Lists, conversion and JSON exchange.
using UpcomingEvent = std::pair<EventConfig, DateTime>;
/// What the home screen advertises: at most one of each kind starting within the limit, soonest first; nothing
/// when no event starts within it.
std::optional<QList<UpcomingEvent>> GetUpcomingEvents(const TimeSpan& timeLimitForUpcoming);
/// The record as the server's configuration JSON. The record is back in its prepared form afterwards.
QString GetEventExport(EventConfigurationBase& config);
/// A record of the kind the text names, prepared for use. Throws JsonError.
EventConfig GetEventImport(const QString& config);
std::shared_ptr<StandardEventConfiguration> ConvertEventToStandard(const EventConfigurationBase& config);
std::shared_ptr<LeaderboardEventConfiguration> ConvertEventToLeaderboard(const EventConfigurationBase& config);
std::shared_ptr<ShowdownEventConfiguration> ConvertEventToShowdown(const EventConfigurationBase& config);
std::shared_ptr<SoloEventConfiguration> ConvertEventToSolo(const EventConfigurationBase& config);
std::shared_ptr<JourneysEventConfiguration> ConvertEventToJourneys(const EventConfigurationBase& config);
std::shared_ptr<DailyChallengeEventConfiguration> ConvertEventToDailyChallenge(const EventConfigurationBase& config);

// Payouts.
/// The first bracket that covers the place, or null.
const Global::LeaderboardConfig* GetLeaderboardConfigForPosition(int position,
                                                                 const QList<Global::LeaderboardConfig>& configs);
QList<Global::EventReward> GetLeaderboardRewardForPosition(int position,
                                                           const QList<Global::LeaderboardConfig>& configs);
/// Each entrant of a leaderboard room, in order, with its event score and the display user that `displayUserOf`
/// makes of it (the local profiles' GetDisplayUserFromEventRoomParticipant).
template <class Participant>
QList<LeaderboardPlayer> GetLeaderboardPlayersFromLeaderboard(
    const QList<std::shared_ptr<Participant>>& participants,
    const std::function<std::shared_ptr<DisplayUser>(const Participant&)>& displayUserOf)
{
    QList<LeaderboardPlayer> players;
    for (const auto& participant : participants)
        if (participant)
            players.append({displayUserOf(*participant), participant->State.Score});
    return players;
}

// The instant board modes.
QList<std::shared_ptr<StandardEventConfiguration>> GetListOfAllInstantPvpConfigs();
QList<std::shared_ptr<StandardEventConfiguration>> GetListOfAvailableInstantPvpConfigs();
void AddAvailableEventToList(const std::shared_ptr<StandardEventConfiguration>& config,
                             QList<std::shared_ptr<StandardEventConfiguration>>& list);
std::shared_ptr<StandardEventConfiguration> GetInstantPvpConfigUnlockedAtLevel(int level);
/// The room template identifier, or nothing for a record that is not an instant mode.
std::optional<QString> GetRoomTemplateFromPvpConfig(const EventConfig& config);
QList<std::optional<QString>>
GetRoomTemplatesFromAvailablePVPConfigs(const QList<std::shared_ptr<StandardEventConfiguration>>& list);
QString GetRoomNameFromPVPConfig(const EventConfig& config);
std::shared_ptr<StandardEventConfiguration> GetPVPConfigFromName(const QString& name);
std::shared_ptr<StandardEventConfiguration> GetPvpConfigFromRoom(const std::optional<CurrentRoomInfo>& room);
int GetAnalyticIntForPVPConfig(const QString& eventTagLine);
std::shared_ptr<StandardEventConfiguration> GetRandomAvailableInstantPvpConfig();

// Texts, themes and waits.
QString GetNumberSuffix(int number, bool forLeaderboard);
QString GetNumberSuffixRange(int number);
QStringList GetMonthNamesAsArray();
QString GetTimeRemainingText(const TimeSpan& timeSpan);
/// The resource path of the event's thumbnail, or nothing.
std::optional<QString> GetThumbIcon(const EventConfigurationBase& config);
bool ThemeIsGeneric(JourneysTheme theme);
JourneysTheme GetRandomGenericTheme(const DateTime& endTime);
TimeSpan GetTimeTilCanPlayShowdown(const EventConfigurationBase& eventConfig, float currentConfigDefeatWaitTime,
                                   float previousConfigVictoryWaitTime);
int GetJourneyCompletionAmount(const QString& eventID);

} // namespace EventUtil
