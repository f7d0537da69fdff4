/*
 * Runs the refresh cycle of the event lists and tidies up the multiplayer rooms that belong to
 * finished events. Server time, language, scene, reconnection and resume signals lead to
 * CheckSettings, which rebuilds the lists and then raises OnEventsRefresh. Apart from a new server
 * time, these signals do nothing until _updatedServerTime is set. Finished rooms are sorted by
 * SetupFinishedLeaderboardEvents, either from a refresh or from the backend's OnRefresh, and it
 * ends in CleanupRewardedLeaderboardRooms, which may start another refresh. Both need the
 * definitions to have been read before they treat a room or stored event as orphaned.
 */
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Texts.h"
#include "engine/scene/Scenes.h"
#include "events/runtime/EventController.h"
#include "events/runtime/LeaderboardManager.h"
#include "match/scene/Controller.h"
#include "multiplayer/adapter/MvBackend.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "shell/connection/ConnectionManager.h"
#include "shell/controller/Controller.h"
#include "shell/model/Model.h"

namespace {

/// Start-up has made both multiplayer backends.
bool StartUpComplete()
{
    const Global::Controller* global = Global::Controller::getInstance();
    return (!global || global->Initialized()) && MvBackend::getInstance() && MvEventBackend::getInstance();
}

} // namespace

void EventController::BindReconnection()
{
    // The connectivity watch stands in the first scene, which may come after this.
    if (auto* connection = Global::ConnectionManager::getInstance()) {
        // This runs again on scene changes, so the old subscription goes first; otherwise one
        // reconnection could refresh several times.
        connection->AppReConnected.Unsubscribe(this);
        connection->AppReConnected.Subscribe(this, &EventController::ReconnectionRefresh);
    }
}

void EventController::OnEnable()
{
    Scenes::OnActiveSceneChanged().Subscribe(this, &EventController::OnSceneChanged);
    BindReconnection();
    ServerTimeUtil::OnServerOffsetUpdated().Subscribe(this, &EventController::ServerTimeOffsetUpdated);
    Texts::OnLanguageChanged().Subscribe(this, &EventController::RefreshEvents);
}

void EventController::OnDisable()
{
    Scenes::OnActiveSceneChanged().Unsubscribe(this);
    if (auto* connection = Global::ConnectionManager::getInstance())
        connection->AppReConnected.Unsubscribe(this);
    ServerTimeUtil::OnServerOffsetUpdated().Unsubscribe(this);
    Texts::OnLanguageChanged().Unsubscribe(this);
}

void EventController::OnPause(bool paused)
{
    if (!paused && _updatedServerTime)
        CheckSettings();
}

void EventController::CheckSettings()
{
    // The pending refresh is cleared before the early returns, so that OnUpdate does not call this
    // again each frame while start-up is unfinished or the connection is down.
    _refreshAfterFrame = -1;
    if (!StartUpComplete())
        return;
    if (!_useLocalEventData) {
        SetupStandaloneEvents();
        Log::Info("Setup standard, pvp and first showdown events");
    }
    // Without a connection the previous lists stay as they are and OnEventsRefresh is not raised,
    // although the built-in modes above have already been taken again.
    if (!Global::ConnectionManager::HasConnection())
        return;
    _activeEvents.clear();
    _inactiveEvents.clear();
    _allEvents.clear();
    if (_useLocalEventData) {
        Log::Info("Using local events");
        SetupLocalEvents();
        _definitionsRead = true;
    } else {
        _definitionsRead = SetupLiveEvents();
    }
    EventsConfig config;
    config.EventData = _allEvents;
    SetupActiveEvents(config);
    // StartUpComplete has confirmed both backends, so the callback runs at once and binds the
    // backend's OnRefresh; the finished rooms are then sorted when that event comes.
    if (!_listeningToRefresh) {
        LeaderboardManager::getInstance()->GetAllLeaderboards(
            [this] { WaitForRefreshToSetupCompleteLeaderboardEvents(); });
    } else if (_receivedSettings) {
        SetupFinishedLeaderboardEvents();
    }
    // Set only after the lists are filled, because SetupFinishedLeaderboardEvents uses this flag
    // to refuse work before the first complete refresh.
    _receivedSettings = true;
    _refreshedInFrame = Clock::FrameCount();
    OnEventsRefresh.Raise();
}

void EventController::RefreshEvents()
{
    if (_updatedServerTime)
        CheckSettings();
}

void EventController::RefreshEventsOnArrival()
{
    // A refresh that waits for the next frame serves what arrives meanwhile.
    if (_refreshedInFrame == Clock::FrameCount() || _refreshAfterFrame >= 0)
        return;
    // The wait relies on OnUpdate, so a controller that is not active refreshes immediately
    // instead.
    if (_updatedServerTime && IsActive())
        _refreshAfterFrame = Clock::FrameCount();
    else
        RefreshEvents();
}

void EventController::FullRefreshEvents()
{
    // Rooms already in either list are skipped when sorting, so a room's changed claim state is
    // read anew only after both lists are emptied.
    _completedLeaderboardRooms.clear();
    _rewardedLeaderboardRooms.clear();
    RefreshEvents();
}

void EventController::ReconnectionRefresh()
{
    RefreshEvents();
}

void EventController::ServerTimeOffsetUpdated()
{
    // This flag opens the gate for the other triggers: until server time is known, the start and
    // end of events cannot be judged against it.
    _updatedServerTime = true;
    CheckSettings();
}

void EventController::BindRoomRefresh()
{
    _listeningToRefresh = true;
    if (MvBackend* backend = MvBackend::getInstance())
        backend->OnRefresh.Subscribe(this, &EventController::SetupFinishedLeaderboardEvents);
}

void EventController::UnbindRoomRefresh()
{
    _listeningToRefresh = false;
    if (MvBackend* backend = MvBackend::getInstance())
        backend->OnRefresh.Unsubscribe(this);
}

void EventController::OnSceneChanged(const QString& current, const QString& next)
{
    (void)current;
    if (IsActive())
        BindReconnection();
    if (next.contains("Default")) {
        // The flag prevents a second subscription when
        // WaitForRefreshToSetupCompleteLeaderboardEvents has already bound the room refresh.
        if (!_listeningToRefresh)
            BindRoomRefresh();
        // The frame of the change deletes the scene that left and lets home in: the refresh runs in the frame after.
        if (_updatedServerTime && IsActive())
            _refreshAfterFrame = Clock::FrameCount();
        else if (_updatedServerTime)
            CheckSettings();
    } else if (_listeningToRefresh) {
        UnbindRoomRefresh();
    }
}

void EventController::OnUpdate()
{
    // The comparison is strict: a refresh requested in frame 120 is passed over by updates in
    // frame 120 and runs in frame 121, where CheckSettings resets the field to -1.
    if (_refreshAfterFrame >= 0 && Clock::FrameCount() > _refreshAfterFrame)
        CheckSettings();
}

void EventController::WaitForRefreshToSetupCompleteLeaderboardEvents()
{
    if (!_listeningToRefresh)
        BindRoomRefresh();
}

QString EventController::RoomEventId(const MvEventRoom& room)
{
    return EventUtil::GetEventID(room.GetEventId(), false, room.GetEndTime());
}

void EventController::MoveToRewarded(const std::shared_ptr<MvEventRoom>& room)
{
    if (!room)
        return;
    // Rooms are matched with Equals rather than by pointer, so another object for the same room is
    // also removed here and is not added twice below.
    _completedLeaderboardRooms.removeIf([&](const auto& kept) { return kept->Equals(room.get()); });
    if (std::none_of(_rewardedLeaderboardRooms.begin(), _rewardedLeaderboardRooms.end(),
                     [&](const auto& kept) { return kept->Equals(room.get()); }))
        _rewardedLeaderboardRooms.append(room);
}

// Leaves the room and drops its stored progress, but does not touch the two finished-room lists;
// its callers here pass rooms that are in neither.
void EventController::LeaveRoom(const std::shared_ptr<MvEventRoom>& room, const QString& reason)
{
    const QString id = RoomEventId(*room);
    Log::Info("Leaving room with event id: {0}", id);
    Log::Info(reason);
    room->Leave();
    CleanEventData(id);
}

void EventController::SetupFinishedLeaderboardEvents()
{
    // Nothing is sorted or left while a match controller exists; a later refresh picks the rooms
    // up.
    if (MatchMain::Controller::getInstance())
        return;
    if (!_receivedSettings)
        return;
    MvEventBackend* backend = MvEventBackend::getInstance();
    if (!backend)
        return;
    const auto listed = [](const QList<std::shared_ptr<MvEventRoom>>& rooms, const MvEventRoom& room) {
        return std::any_of(rooms.begin(), rooms.end(), [&](const auto& kept) { return kept->Equals(&room); });
    };
    for (const std::shared_ptr<MvEventRoom>& room : backend->GetAllEvents()) {
        if (room->GetStatus() == EventStatus::Ongoing || listed(_completedLeaderboardRooms, *room) ||
            listed(_rewardedLeaderboardRooms, *room))
            continue;
        if (!EventUtil::GetEventFromID(RoomEventId(*room), _allEvents)) {
            // Without the served definitions every room would look orphaned: it waits for a list that was read.
            if (_definitionsRead)
                LeaveRoom(room, "Leave room 4");
            continue;
        }
        const auto state = LeaderboardManager::GetMyPlayerState(*room);
        // A finished room in which the current user has no state offers nothing to claim, so it is
        // left.
        if (!state)
            LeaveRoom(room, "Leave room 3");
        else if (state->ClaimedRewards)
            _rewardedLeaderboardRooms.append(room);
        else
            _completedLeaderboardRooms.append(room);
    }
    // The badge counts rooms still to be claimed. Without a global controller the number goes
    // straight into the model.
    if (Global::Controller* global = Global::Controller::getInstance())
        global->SetBadgeAlertLevel(BadgeType::Events, int(_completedLeaderboardRooms.size()));
    else
        Global::Model::getInstance().badgeAlertLevels()[BadgeType::Events] = int(_completedLeaderboardRooms.size());
    // This may leave rooms and call CheckSettings, which can enter this method again, so the lists
    // may have changed by the time listeners are told below.
    CleanupRewardedLeaderboardRooms();
    if (OnLeaderboardRewardToCollect.HasListeners())
        OnLeaderboardRewardToCollect.Raise();
}

void EventController::CleanupRewardedLeaderboardRooms()
{
    MvEventBackend* backend = MvEventBackend::getInstance();
    if (!backend)
        return;
    QStringList keep;
    bool leftAny = false;
    for (const std::shared_ptr<MvEventRoom>& room : backend->GetAllEvents()) {
        const QString id = RoomEventId(*room);
        // Ids are kept for ongoing rooms too, before the status test, so that WipeOldEventData
        // spares the progress of each room the backend lists.
        keep.append(id);
        if (room->GetStatus() == EventStatus::Ongoing)
            continue;
        const auto state = LeaderboardManager::GetMyPlayerState(*room);
        // A claimed room stays for one hour after the claim: claimed at 10:00, it is still kept at
        // exactly 11:00 and left at the first pass after that. Unclaimed rooms are not left here,
        // however old they are.
        if (!state || !state->ClaimedRewards ||
            ServerTimeUtil::GetServerTime() - state->ClaimTime <= TimeSpan::FromHours(1))
            continue;
        room->Leave();
        _rewardedLeaderboardRooms.removeIf([&](const auto& kept) { return kept->Equals(room.get()); });
        CleanEventData(id);
        leftAny = true;
    }
    // Without the served definitions every stored event would look gone.
    if (_definitionsRead)
        WipeOldEventData(keep);
    // The lists were built while the departed rooms still existed, so they are built once more, a
    // single time for the whole pass.
    if (leftAny && _updatedServerTime)
        CheckSettings();
}

void EventController::LeaveJourneysRooms()
{
    MvBackend* backend = MvBackend::getInstance();
    if (!backend)
        return;
    const QString journey = EnumName(MVEventType::Journey);
    for (const std::shared_ptr<MvRoom>& room : backend->GetAllCurrentRooms()) {
        if (room->GetClientParameter("EventType") != journey)
            continue;
        const RoundStatus status = room->GetStatus();
        // A finished or declined game can be left directly. Any other status is resigned first,
        // and the room is left in the callback once the resignation has succeeded.
        if (status == RoundStatus::Finished || status == RoundStatus::Declined)
            room->LeaveRoom();
        else
            room->Resign(
                [this](const BrisolResult<std::shared_ptr<MvRoom>>& result) { LeaveJourneyRoomAfterResign(result); });
    }
}

void EventController::LeaveJourneyRoomAfterResign(const BrisolResult<std::shared_ptr<MvRoom>>& result)
{
    if (result.HasError()) {
        Log::Error("Leave room error: {0}", result.Error());
        return;
    }
    // An exception from leaving is logged here so that it does not escape into the code that
    // delivers the resign result.
    try {
        if (const auto& room = result.Result())
            room->LeaveRoom();
    } catch (const std::exception& failure) {
        Log::Error("Leave room error: {0}", QString::fromUtf8(failure.what()));
    }
}
