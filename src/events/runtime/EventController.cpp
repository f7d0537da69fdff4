/*
 * Builds the list of events the game offers and sorts it into active and inactive ones. Standalone
 * modes come from built-in tables that client properties may replace; other events come from the
 * local configuration and the served EventConfiguration list, and both pass through one duplicate
 * check into _allEvents. SetupActiveEvents then splits the list it is handed by availability.
 * Decoded properties are cached by the identity of the served object, and the served records put
 * into use are copies, so setting them up leaves the cache untouched.
 */
#include "events/runtime/EventController.h"

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "events/runtime/EventVersions.h"
#include "game/dictionary/ClientProperties.h"
#include "game/modes/util/StableSort.h"
#include "shell/home/DefaultController.h"

#include <algorithm>

namespace {

/// The built-in modes' tables, each replaced by the client property of the same name.
MorvaleEvent BuiltIn(const QString& name)
{
    return MorvaleEvent::FromTable("properties/" + name);
}

// Gives null when the record is missing or of another type. Otherwise the result shares ownership
// with the record it was cast from.
template <class T>
std::shared_ptr<T> Viewed(const MorvaleEvent& asset)
{
    return std::dynamic_pointer_cast<T>(asset.EventConfig());
}

/// New records equal to those given, which were decoded as T: each refresh hands out records of its own, as when it
/// decoded them itself.
template <class T>
QList<EventConfig> Copies(const QList<EventConfig>& records)
{
    // The static cast holds only if each record was decoded as T, so callers must pass a list
    // under the type that made it. A null record stays a null entry, which keeps positions
    // unchanged.
    QList<EventConfig> copies;
    copies.reserve(records.size());
    for (const EventConfig& record : records)
        copies.append(record ? std::make_shared<T>(static_cast<const T&>(*record)) : nullptr);
    return copies;
}

/// Replaces the asset's record by the client property, with the record as it stands for a missing one. What the
/// property decoded to is kept under its name with its JSON, and copied while the settings hand out the same one.
template <class T>
void Override(MorvaleEvent& asset, const QString& property, QHash<QString, EventController::Decoded>& decoded)
{
    EventController::Decoded& kept = decoded[property];
    const ClientProperties* properties = Services::Find<ClientProperties>();
    const auto served = properties ? properties->SharedClientProperty(property) : nullptr;
    std::shared_ptr<T> config;
    // Three sources: no property keeps the asset's own record, the same served object as last time
    // reuses the kept decoding, and a different one is decoded anew.
    if (!served) {
        config = Viewed<T>(asset);
    } else if (served == kept.first) {
        config = std::static_pointer_cast<T>(Copies<T>(kept.second).value(0));
    } else {
        try {
            config = JsonAs<std::shared_ptr<T>>(**served);
            // A copy is kept, since SetUpForUseInGame below works on config itself and could
            // otherwise alter the cached record.
            kept = {served, Copies<T>({config})};
        } catch (const JsonError& error) {
            Log::Error("The client property {0} is unreadable: {1}", property, error.Message());
            // With the key cleared, the same unreadable property is decoded and logged again at
            // the next refresh, while the asset's present record stays in use.
            kept = {};
            config = Viewed<T>(asset);
        }
    }
    if (!config)
        return;
    config->SetUpForUseInGame();
    asset.SetEventConfig(config);
}

/// The definitions of one kind in the served list; the entries of other kinds are left out. An unreadable list
/// gives none and clears `readable`.
template <class T>
QList<EventConfig> ReadKind(const Json& list, EventGameType kind, bool& readable)
{
    // The whole list is decoded as T before the filter runs, so one entry that throws costs the
    // kind its entire result. The flag is only cleared here, not set, which lets the calls in
    // SetupLiveEvents share it.
    QList<EventConfig> found;
    try {
        for (const std::shared_ptr<T>& config : JsonAs<QList<std::shared_ptr<T>>>(list))
            if (config && config->EventGameType == kind)
                found.append(config);
    } catch (const JsonError& error) {
        Log::Error("The client property EventConfiguration is unreadable: {0}", error.Message());
        readable = false;
    }
    return found;
}

/// Journeys of these themes lead the list.
bool IsHolidayTheme(JourneysTheme theme)
{
    // A theme not named here falls to the default, so a new theme must be listed to move up.
    switch (theme) {
    case JourneysTheme::Birthday:
    case JourneysTheme::Christmas:
    case JourneysTheme::Valentines:
    case JourneysTheme::Easter:
    case JourneysTheme::TuttiFrutti:
    case JourneysTheme::CafeDreams:
    case JourneysTheme::Summer:
    case JourneysTheme::Ocean:
        return true;
    default:
        return false;
    }
}

} // namespace

EventController::EventController()
    : _standardBotEventConfiguration(BuiltIn("StandardBotEvent")),
      _standardPvpEventConfiguration(BuiltIn("StandardPvpEvent")),
      _triplePlayPvpEventConfiguration(BuiltIn("PvpEventTriplePlay")),
      _bonusBonanzaPvpEventConfiguration(BuiltIn("PvpEventBonusBonanza")),
      _superHighFivesPvpEventConfiguration(BuiltIn("PvpEventSuperHighFives")),
      _foursomeShortPvpEventConfiguration(BuiltIn("PvpEventFoursomeShort")),
      _tutorialBotEventConfiguration(BuiltIn("TutorialBotEvent")),
      _dailyChallengeEventConfiguration(BuiltIn("DailyChallengeEvent")),
      _tutorialEventConfiguration(BuiltIn("TutorialEvent"))
{
    _eventSettings.SetSettings(Resources::Table<::EventSettings>("properties/EventSettings"));
    OnEventsRefresh.Subscribe(Owner::Process(), [] {});
}

// Like the getters below, returns null if the asset holds no record of the type asked for.
// SetupStandaloneEvents can replace the record, so a pointer held across a refresh may be to the
// earlier one, which it keeps alive.
std::shared_ptr<StandardEventConfiguration> EventController::StandardBotEventConfiguration() const
{
    return Viewed<StandardEventConfiguration>(_standardBotEventConfiguration);
}

std::shared_ptr<StandardEventConfiguration> EventController::StandardPvpEventConfiguration() const
{
    return Viewed<StandardEventConfiguration>(_standardPvpEventConfiguration);
}

std::shared_ptr<StandardEventConfiguration> EventController::BonusBonanzaPvpEventConfiguration() const
{
    return Viewed<StandardEventConfiguration>(_bonusBonanzaPvpEventConfiguration);
}

std::shared_ptr<StandardEventConfiguration> EventController::FoursomeShortPvpEventConfiguration() const
{
    return Viewed<StandardEventConfiguration>(_foursomeShortPvpEventConfiguration);
}

std::shared_ptr<StandardEventConfiguration> EventController::SuperHighFivesPvpEventConfiguration() const
{
    return Viewed<StandardEventConfiguration>(_superHighFivesPvpEventConfiguration);
}

std::shared_ptr<StandardEventConfiguration> EventController::TriplePlayPvpEventConfiguration() const
{
    return Viewed<StandardEventConfiguration>(_triplePlayPvpEventConfiguration);
}

std::shared_ptr<StandardEventConfiguration> EventController::TutorialBotEventConfiguration() const
{
    return Viewed<StandardEventConfiguration>(_tutorialBotEventConfiguration);
}

std::shared_ptr<DailyChallengeEventConfiguration> EventController::DailyChallengeEventConfiguration() const
{
    // The method has the name of the type, so inside the class the type needs the :: in front.
    return Viewed<::DailyChallengeEventConfiguration>(_dailyChallengeEventConfiguration);
}

std::shared_ptr<StandardEventConfiguration> EventController::TutorialEventConfiguration() const
{
    return Viewed<StandardEventConfiguration>(_tutorialEventConfiguration);
}

// An asset whose property later disappears keeps the record last put into it and does not go back
// to the built-in table.
void EventController::SetupStandaloneEvents()
{
    Override<StandardEventConfiguration>(_standardBotEventConfiguration, "StandardBotEvent", _servedOverrides);
    Override<StandardEventConfiguration>(_standardPvpEventConfiguration, "StandardPvpEvent", _servedOverrides);
    Override<StandardEventConfiguration>(_bonusBonanzaPvpEventConfiguration, "PvpEventBonusBonanza", _servedOverrides);
    Override<StandardEventConfiguration>(_foursomeShortPvpEventConfiguration, "PvpEventFoursomeShort",
                                         _servedOverrides);
    Override<StandardEventConfiguration>(_superHighFivesPvpEventConfiguration, "PvpEventSuperHighFives",
                                         _servedOverrides);
    Override<StandardEventConfiguration>(_triplePlayPvpEventConfiguration, "PvpEventTriplePlay", _servedOverrides);
    Override<StandardEventConfiguration>(_tutorialBotEventConfiguration, "TutorialBotEvent", _servedOverrides);
    Override<::DailyChallengeEventConfiguration>(_dailyChallengeEventConfiguration, "DailyChallengeEvent",
                                                 _servedOverrides);
    // The tutorial takes no client property here; the record it has is only set up.
    if (const EventConfig tutorial = _tutorialEventConfiguration.EventConfig())
        tutorial->SetUpForUseInGame();
    _eventSettings.SetSettings(ReadClientProperty<EventSettings>("EventSettings", _eventSettings.Settings()));
}

bool EventController::Admitted(const EventConfigurationBase& config)
{
    return EventVersions::Admits(config.MinimumVersion, Application::Version());
}

void EventController::SetupLocalEvents()
{
    for (const MorvaleEvent& event : _eventsConfig.EventData()) {
        const EventConfig config = event.EventConfig();
        if (!config)
            continue;
        const int kind = int(config->EventGameType);
        // The range test relies on the numeric order of EventGameType: a kind below Standard or
        // above Journey is left out, as is an event that Admitted refuses for its minimum version.
        if (kind >= int(EventGameType::Standard) && kind <= int(EventGameType::Journey) && Admitted(*config))
            CheckForDuplicateEventsAndAddToAllEvents(config);
        Log::Info("Found event: {0}", config->EventID());
    }
    // The standalone events are set up but not put into _allEvents, so the duplicate check does
    // not see them.
    for (const MorvaleEvent* asset :
         {&_tutorialEventConfiguration, &_standardBotEventConfiguration, &_standardPvpEventConfiguration,
          &_bonusBonanzaPvpEventConfiguration, &_foursomeShortPvpEventConfiguration,
          &_superHighFivesPvpEventConfiguration, &_triplePlayPvpEventConfiguration, &_tutorialBotEventConfiguration,
          &_dailyChallengeEventConfiguration})
        if (const EventConfig config = asset->EventConfig())
            config->SetUpForUseInGame();
}

// Returns false, with nothing added, when the property is missing or not an array. True means the
// list was gone through, even if no entry was admitted or a kind could not be read.
bool EventController::SetupLiveEvents()
{
    const ClientProperties* properties = Services::Find<ClientProperties>();
    const auto served = properties ? properties->SharedClientProperty("EventConfiguration") : nullptr;
    if (!served || !json::IsArray(**served)) {
        if (served)
            Log::Error("The client property EventConfiguration is not a list");
        return false;
    }
    // The list is decoded again only when the settings hand out another one; an unreadable one at every refresh.
    if (served != _servedDefinitions.first) {
        bool readable = true;
        // The order of these lists matters: read[0] to read[4] below are cast back by position, so
        // a kind inserted here must go in the same place there.
        _servedDefinitions.second = {
            ReadKind<StandardEventConfiguration>(**served, EventGameType::Standard, readable),
            ReadKind<LeaderboardEventConfiguration>(**served, EventGameType::Leaderboard, readable),
            ReadKind<ShowdownEventConfiguration>(**served, EventGameType::Ladder, readable),
            ReadKind<SoloEventConfiguration>(**served, EventGameType::Solo, readable),
            ReadKind<JourneysEventConfiguration>(**served, EventGameType::Journey, readable)};
        // A null key does not equal a served list, so after a failure the next refresh decodes
        // again. The kinds that did decode are still used in this one.
        _servedDefinitions.first = readable ? served : nullptr;
    }
    const QList<QList<EventConfig>>& read = _servedDefinitions.second;
    const QList<QList<EventConfig>> kinds{
        Copies<StandardEventConfiguration>(read[0]), Copies<LeaderboardEventConfiguration>(read[1]),
        Copies<ShowdownEventConfiguration>(read[2]), Copies<SoloEventConfiguration>(read[3]),
        Copies<JourneysEventConfiguration>(read[4])};
    for (const QList<EventConfig>& kind : kinds)
        for (const EventConfig& config : kind)
            if (Admitted(*config))
                CheckForDuplicateEventsAndAddToAllEvents(config);
    return true;
}

void EventController::ReadLiveEventsAhead()
{
    // The settings keep a property parsed while its text stays the same.
    if (const ClientProperties* properties = Services::Find<ClientProperties>())
        (void)properties->GetClientProperty("EventConfiguration");
}

// An id not yet listed is simply added. Otherwise the new definition competes with the listed ones
// of equal id and equal NeverEnding; a never-ending and a limited event may share an id and both
// stay.
void EventController::CheckForDuplicateEventsAndAddToAllEvents(const EventConfig& eventConfig)
{
    const QString id = eventConfig->EventID();
    QList<EventConfig> twins;
    int count = 0;
    for (const EventConfig& entry : _allEvents) {
        if (entry->EventID() != id)
            continue;
        ++count;
        if (entry->NeverEnding == eventConfig->NeverEnding)
            twins.append(entry);
    }
    if (count == 0) {
        eventConfig->SetUpForUseInGame();
        _allEvents.append(eventConfig);
        Log::Info("Found event: {0}", id);
        return;
    }

    twins.prepend(eventConfig);
    // Highest version first; the new definition stays ahead of older ones of the same version.
    StableSort(twins, [](const EventConfig& a, const EventConfig& b) {
        return EventVersions::Compare(EventVersions::SortKey(a->MinimumVersion),
                                      EventVersions::SortKey(b->MinimumVersion)) > 0;
    });
    // The loop walks twins, so entries can be taken out of _allEvents on the way. For a limited
    // event each listed twin is removed, even a newer one, which the winner step below puts back:
    // with 1.5 listed and 1.2 arriving, 1.5 is removed, sorts first and is appended again, and 1.2
    // is dropped.
    for (const EventConfig& entry : twins) {
        if (entry == eventConfig || !_allEvents.contains(entry))
            continue;
        if (eventConfig->NeverEnding) {
            // A never-ending twin goes only if the new definition has a minimum version and the
            // twin's is empty or lower. With 1.5 listed and 1.2 arriving, 1.5 stays and 1.2 is not
            // added.
            const bool older = !eventConfig->MinimumVersion.isEmpty() &&
                               (entry->MinimumVersion.isEmpty() ||
                                EventVersions::Compare(entry->MinimumVersion, eventConfig->MinimumVersion) < 0);
            if (older)
                _allEvents.removeAll(entry);
        } else {
            _allEvents.removeAll(entry);
            Log::Info("Removed event: {0}", id);
        }
    }
    const EventConfig& winner = twins.first();
    winner->SetUpForUseInGame();
    if (!_allEvents.contains(winner))
        _allEvents.append(winner);
    Log::Info("Found event: {0}", winner->EventID());
}

// An event that is neither available nor in the right language goes into neither list. The
// contains tests keep a record listed twice from appearing twice.
void EventController::SetupActiveEvents(const EventsConfig& eventsConfig)
{
    QList<EventConfig> active;
    QList<EventConfig> inactive;
    for (const EventConfig& config : eventsConfig.EventData) {
        if (config->IsAvailable()) {
            if (!active.contains(config))
                active.append(config);
        } else if (config->InCorrectLanguage()) {
            if (!inactive.contains(config))
                inactive.append(config);
        }
    }
    StableSort(active,
               [](const EventConfig& a, const EventConfig& b) { return *a->GetTimeLeft() < *b->GetTimeLeft(); });
    const auto holiday = std::find_if(active.begin(), active.end(), [](const EventConfig& config) {
        const auto* journey = dynamic_cast<const JourneysEventConfiguration*>(config.get());
        return config->EventGameType == EventGameType::Journey && journey && IsHolidayTheme(journey->Theme);
    });
    // The list is sorted by time left, so the journey found is the holiday one that ends soonest.
    // Rotating moves it alone and keeps the order of the rest: A, B, H, C becomes H, A, B, C.
    if (holiday != active.end())
        std::rotate(active.begin(), holiday, holiday + 1);
    StableSort(inactive, [](const EventConfig& a, const EventConfig& b) {
        return *a->GetTimeTillStart() < *b->GetTimeTillStart();
    });
    // Both lists are built aside and assigned once sorted, before the notification is scheduled.
    _activeEvents = active;
    _inactiveEvents = inactive;
    ScheduleNewJourneyNotification();
}

void EventController::EventCompleted(const EventConfig& config)
{
    if (OnEventComplete.HasListeners())
        OnEventComplete.Raise(config);
}

void EventController::EventPanelClicked(const QString& fromLocation)
{
    // The controller is looked up only while none is held, so a click made before it exists does
    // nothing and a later one tries again.
    if (!_controller)
        _controller = Default::Controller::getInstance();
    if (_controller)
        _controller->ShowEvent(fromLocation, true, false, nullptr, "");
}
