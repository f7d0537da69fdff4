/*
 * Wraps one event record of any kind, with a separate typed slot for each kind and _gameType
 * telling which slot is in use. SetEventConfig picks the slot from the record's own type, and
 * EventConfig reads it back through the same choice. FromTable fills an event from a content file
 * by way of SetEventConfig, while Members gives each slot its own JSON key.
 */
#include "game/modes/assets/MorvaleEvent.h"

#include "engine/core/Files.h"
#include "game/modes/util/EventUtil.h"

EventConfig MorvaleEvent::EventConfig() const
{
    switch (_gameType) {
    case ::EventGameType::Standard:
        return _eventConfigStandard;
    case ::EventGameType::Leaderboard:
        return _eventConfigLeaderboard;
    case ::EventGameType::Ladder:
        return _eventConfigShowdown;
    case ::EventGameType::Solo:
        return _eventConfigSolo;
    case ::EventGameType::Journey:
        return _eventConfigJourneys;
    case ::EventGameType::DailyChallenge:
        return _eventConfigDailyChallenge;
    // None and any type without a case of its own read the base slot.
    default:
        return _eventConfigBase;
    }
}

void MorvaleEvent::SetEventConfig(const ::EventConfig& value)
{
    // A null record changes nothing: the former type and slot stay in force.
    if (!value)
        return;
    // Must be set along with the slot, since the getter chooses by it. Slots of other types keep
    // what they held but are no longer returned.
    _gameType = value->EventGameType;
    switch (_gameType) {
    case ::EventGameType::Standard:
        // The cast shares ownership with the caller's pointer. A record whose class does not fit
        // its stated type leaves the slot null, and the getter then returns null.
        _eventConfigStandard = std::dynamic_pointer_cast<StandardEventConfiguration>(value);
        break;
    case ::EventGameType::Leaderboard:
        _eventConfigLeaderboard = std::dynamic_pointer_cast<LeaderboardEventConfiguration>(value);
        break;
    case ::EventGameType::Ladder:
        _eventConfigShowdown = std::dynamic_pointer_cast<ShowdownEventConfiguration>(value);
        break;
    case ::EventGameType::Solo:
        _eventConfigSolo = std::dynamic_pointer_cast<SoloEventConfiguration>(value);
        break;
    case ::EventGameType::Journey:
        _eventConfigJourneys = std::dynamic_pointer_cast<JourneysEventConfiguration>(value);
        break;
    case ::EventGameType::DailyChallenge:
        _eventConfigDailyChallenge = std::dynamic_pointer_cast<DailyChallengeEventConfiguration>(value);
        break;
    case ::EventGameType::None:
        break;
    }
}

MorvaleEvent MorvaleEvent::FromTable(const QString& name)
{
    MorvaleEvent event;
    // The name is relative to "content/" and has no extension: "a/b" reads "content/a/b.json". If
    // the import gives null, the event stays as constructed.
    event.SetEventConfig(EventUtil::GetEventImport(QString::fromUtf8(Resources::Read("content/" + name + ".json"))));
    return event;
}

void MorvaleEvent::Members(JsonMembers& member)
{
    // Each slot has its own key, so the record's class follows from the key it is stored under.
    member("EventDataBase", _eventConfigBase);
    member("EventDataStandard", _eventConfigStandard);
    member("EventDataLeaderboard", _eventConfigLeaderboard);
    member("EventDataShowdown", _eventConfigShowdown);
    member("EventDataSolo", _eventConfigSolo);
    member("EventDataJourneys", _eventConfigJourneys);
    member("EventDataDailyChallenge", _eventConfigDailyChallenge);
}
