#pragma once

#include "engine/scene/Singleton.h"
#include "game/dictionary/PvpBoardDisplaySettings.h"
#include "game/modes/assets/EventDisplaySettings.h"
#include "game/modes/assets/EventsConfig.h"
#include "game/modes/assets/MVEventSettings.h"
#include "game/modes/assets/MorvaleEvent.h"
#include "game/modes/assets/MorvaleEventBuilder.h"
#include "multiplayer/adapter/MvEventBackend.h"

#include <QList>
#include <QStringList>

#include <memory>

class MvRoom;
namespace Default {
class Controller;
}
namespace Economy {
class ThemedUnlockableSet;
}

/// The event runtime: it turns the server's event definitions into the lists that every event screen reads (the
/// events playable now, those still to come, and every live one), holds the built-in game modes, sorts the player's
/// finished leaderboard rooms, and keeps the player's stored event progress clean. One lives for the whole process.
class EventController : public Singleton<EventController> {
    Q_OBJECT
public:
    EventController();

    static EventController* getInstance() { return Instance(); }

    const QList<EventConfig>& ActiveEvents() const { return _activeEvents; }
    const QList<EventConfig>& InactiveEvents() const { return _inactiveEvents; }
    const QList<EventConfig>& AllEvents() const { return _allEvents; }
    bool ReceivedSettings() const { return _receivedSettings; }
    const QList<std::shared_ptr<MvEventRoom>>& CompletedLeaderboardRooms() const { return _completedLeaderboardRooms; }
    const QList<std::shared_ptr<MvEventRoom>>& RewardedLeaderboardRooms() const { return _rewardedLeaderboardRooms; }
    const EventSettings& Settings() const { return _eventSettings.Settings(); }
    const ::EventDisplaySettings& EventDisplaySettings() const { return ::EventDisplaySettings::BuiltIn(); }
    const ::PvpBoardDisplaySettings& PvpBoardDisplaySettings() const { return ::PvpBoardDisplaySettings::Get(); }

    // The built-in game modes, after the server's override; null when the asset holds another class.
    std::shared_ptr<StandardEventConfiguration> StandardBotEventConfiguration() const;
    std::shared_ptr<StandardEventConfiguration> StandardPvpEventConfiguration() const;
    std::shared_ptr<StandardEventConfiguration> BonusBonanzaPvpEventConfiguration() const;
    std::shared_ptr<StandardEventConfiguration> FoursomeShortPvpEventConfiguration() const;
    std::shared_ptr<StandardEventConfiguration> SuperHighFivesPvpEventConfiguration() const;
    std::shared_ptr<StandardEventConfiguration> TriplePlayPvpEventConfiguration() const;
    std::shared_ptr<StandardEventConfiguration> TutorialBotEventConfiguration() const;
    std::shared_ptr<DailyChallengeEventConfiguration> DailyChallengeEventConfiguration() const;
    std::shared_ptr<StandardEventConfiguration> TutorialEventConfiguration() const;

    // The lists.
    /// Takes the built-in modes and the event settings from the server settings.
    void SetupStandaloneEvents();
    void SetupLocalEvents();
    /// Reads the client property "EventConfiguration"; false when it is missing or unreadable.
    bool SetupLiveEvents();
    /// Parses the served "EventConfiguration" ahead, so that the first refresh at home finds it parsed.
    static void ReadLiveEventsAhead();
    /// Adds a definition, keeping one timed definition per id and the never-ending ones of the highest version.
    void CheckForDuplicateEventsAndAddToAllEvents(const EventConfig& eventConfig);
    void SetupActiveEvents(const EventsConfig& eventsConfig);
    void EventCompleted(const EventConfig& config);
    /// Opens the screen of the model's current event.
    void EventPanelClicked(const QString& fromLocation);

    // The refresh cycle.
    void CheckSettings();
    void RefreshEvents();
    /// For a screen that shows the lists as it appears: a refresh in the frame after, unless one already ran in this
    /// frame, so that the frame that lets the screen in does not also refresh and the many parts of a screen that
    /// ask on arrival cost one refresh between them.
    void RefreshEventsOnArrival();
    void FullRefreshEvents();
    void ReconnectionRefresh();
    void ServerTimeOffsetUpdated();
    void OnSceneChanged(const QString& current, const QString& next);
    void WaitForRefreshToSetupCompleteLeaderboardEvents();
    void SetupFinishedLeaderboardEvents();
    void CleanupRewardedLeaderboardRooms();
    void LeaveJourneysRooms();
    void LeaveJourneyRoomAfterResign(const BrisolResult<std::shared_ptr<MvRoom>>& result);

    // The player's stored event progress.
    void CleanEventData(const QString& id);
    void CleanEventData(const QStringList& ids);
    void CleanNeverEnding(const QString& id);
    /// Wipes what is stored of events that are no longer live, keeping the events of `ignoreEvents`.
    void WipeOldEventData(const QStringList& ignoreEvents);

    // Journey announcements.
    void ScheduleNewJourneyNotification();
    void ScheduleJourneyHolidayNotification(const Economy::ThemedUnlockableSet& set,
                                            const JourneysEventConfiguration& config);
    void ScheduleJourneyGenericNotification(const JourneysEventConfiguration& config);

    /// Local event data in place of the server's.
    void UseLocalEventData(const MorvaleEventBuilder& events)
    {
        _eventsConfig = events;
        _useLocalEventData = true;
    }

    /// The occurrence id of a leaderboard room: its event id and end time.
    static QString RoomEventId(const MvEventRoom& room);
    /// A claimed room leaves the rooms to claim for the claimed ones.
    void MoveToRewarded(const std::shared_ptr<MvEventRoom>& room);

    /// Records as a served property decoded to, never set up for use, with the JSON that they came from.
    using Decoded = std::pair<std::shared_ptr<const JsonValue>, QList<EventConfig>>;

    /// Raised at the end of every refresh.
    Event<> OnEventsRefresh;
    Event<EventConfig> OnEventComplete;
    /// The finished-room lists were rebuilt.
    Event<> OnLeaderboardRewardToCollect;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnPause(bool paused) override;
    void OnUpdate() override;

private:
    void LeaveRoom(const std::shared_ptr<MvEventRoom>& room, const QString& reason);
    static bool Admitted(const EventConfigurationBase& config);
    void BindRoomRefresh();
    void BindReconnection();
    void UnbindRoomRefresh();

    /// The home controller, taken when first needed.
    QPointer<Default::Controller> _controller;
    bool _useLocalEventData = false;
    MorvaleEventBuilder _eventsConfig;
    MorvaleEvent _standardBotEventConfiguration;
    MorvaleEvent _standardPvpEventConfiguration;
    MorvaleEvent _triplePlayPvpEventConfiguration;
    MorvaleEvent _bonusBonanzaPvpEventConfiguration;
    MorvaleEvent _superHighFivesPvpEventConfiguration;
    MorvaleEvent _foursomeShortPvpEventConfiguration;
    MorvaleEvent _tutorialBotEventConfiguration;
    MorvaleEvent _dailyChallengeEventConfiguration;
    MorvaleEvent _tutorialEventConfiguration;
    MVEventSettings _eventSettings;

    QList<EventConfig> _activeEvents;
    QList<EventConfig> _inactiveEvents;
    QList<EventConfig> _allEvents;
    bool _receivedSettings = false;
    bool _listeningToRefresh = false;
    bool _updatedServerTime = false;
    /// The frame of the last refresh, or -1.
    qint64 _refreshedInFrame = -1;
    /// The frame of a change to home or of an arrival whose refresh waits for the frame after, or -1.
    qint64 _refreshAfterFrame = -1;
    /// The last refresh read a definition list (served or local); a missing or unreadable one is not "no events".
    bool _definitionsRead = false;
    QList<std::shared_ptr<MvEventRoom>> _completedLeaderboardRooms;
    QList<std::shared_ptr<MvEventRoom>> _rewardedLeaderboardRooms;
    /// What the served definitions, by kind, and the built-in modes' properties decoded to: while the settings hand
    /// out the same JSON, a refresh takes copies instead of decoding it again.
    std::pair<std::shared_ptr<const JsonValue>, QList<QList<EventConfig>>> _servedDefinitions;
    QHash<QString, Decoded> _servedOverrides;
};
