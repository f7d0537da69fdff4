#pragma once

#include "engine/core/DateTime.h"
#include "game/modes/assets/EventSettings.h"
#include "game/modes/rewards/LeaderboardPlayer.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

class EventConfigurationBase;
class StandardEventConfiguration;

/// The current match's room, as far as the match set-up needs it.
struct CurrentRoomInfo {
    QString Id;
    bool HasOpponent = false;
    bool IsClientBotRoom = false;
    bool IsRecordedGame = false;
    QString RoomTemplateNames; ///< the client parameter "roomTemplateNames"
};

/// What the game-mode records need of the event runtime, the reward catalogue, the leaderboards, the process-wide
/// model and the match session, which all live above this library. The game provides it through Services; without
/// one there are no events, no catalogue and no room.
class EventRuntime {
public:
    virtual ~EventRuntime() = default;

    // The event controller's lists, settings and clean-up, and the five instant mode records.
    virtual QList<std::shared_ptr<EventConfigurationBase>> AllEvents() const { return {}; }
    virtual QList<std::shared_ptr<EventConfigurationBase>> ActiveEvents() const { return {}; }
    virtual QList<std::shared_ptr<EventConfigurationBase>> InactiveEvents() const { return {}; }
    virtual EventSettings Settings() const { return {}; }
    /// Forgets the player's stored progress in the event.
    virtual void CleanEventData(const QString&) {}
    // The records of the instant board modes, after the server's override; none when the asset holds another class.
    virtual std::shared_ptr<StandardEventConfiguration> StandardPvpEventConfiguration() const { return nullptr; }
    virtual std::shared_ptr<StandardEventConfiguration> TriplePlayPvpEventConfiguration() const { return nullptr; }
    virtual std::shared_ptr<StandardEventConfiguration> BonusBonanzaPvpEventConfiguration() const { return nullptr; }
    virtual std::shared_ptr<StandardEventConfiguration> SuperHighFivesPvpEventConfiguration() const { return nullptr; }
    virtual std::shared_ptr<StandardEventConfiguration> FoursomeShortPvpEventConfiguration() const { return nullptr; }

    // The reward catalogue and the player's collection.
    virtual bool ThemedSetExists(const QString&) const { return false; }
    virtual bool IsThemedSetCompleted(const QString&) const { return false; }
    virtual bool UnlockableExists(const QString&) const { return false; }
    virtual bool UnlockableAcquired(const QString&) const { return false; }

    /// The end, as UTC, of the server leaderboard room of this occurrence; nothing without a room.
    virtual std::optional<DateTime> LeaderboardRoomEnd(const EventConfigurationBase&, bool) const
    {
        return std::nullopt;
    }

    /// The process-wide model's blastSettings.IsBlast.
    virtual bool IsBlast() const { return false; }

    /// The match session's current room.
    virtual std::optional<CurrentRoomInfo> CurrentRoom() const { return std::nullopt; }
};

/// The provided one, or one without events.
EventRuntime& EventsRuntime();
