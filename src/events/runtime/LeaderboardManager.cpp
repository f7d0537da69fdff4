/*
 * Finds the player's leaderboard rooms, works out scores and ranks from their participants, and
 * sends new scores and reward claims to the backend. Lookups turn an event configuration into an
 * occurrence id and search the backend's rooms for it, so nothing is cached here and each call
 * sees the current rooms. A submitted score updates the room if the player has one and otherwise
 * joins a leaderboard; both ways lead to OnLeaderboardScoreSubmitted, which plans the "ending
 * soon" notice. Calls made before the backends exist yield empty results, except
 * GetAllLeaderboards, which waits for them.
 */
#include "events/runtime/LeaderboardManager.h"

#include "analytics/AnalyticsInterface.h"
#include "backend/Corvane.h"
#include "engine/core/Log.h"
#include "engine/core/Texts.h"
#include "events/runtime/EventController.h"
#include "game/dictionary/WordUtil.h"
#include "game/modes/EventPlayerState.h"
#include "game/modes/records/LeaderboardEventConfiguration.h"
#include "game/modes/util/EventUtil.h"
#include "game/modes/util/StableSort.h"
#include "match/scene/Controller.h"
#include "multiplayer/adapter/MvBackend.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "shell/controller/Controller.h"
#include "shell/notifications/LocalNotificationController.h"

namespace {

/// The logged-in user, whose state the leaderboards show.
qint64 CurrentUserId()
{
    Corvane* corvane = Corvane::Existing();
    // Without a connection object or executor the id is 0, which the callers then search for like
    // any other id.
    return corvane && corvane->QueueExecutor() ? corvane->QueueExecutor()->UserId : 0;
}

using Participant = MultiplayerEventParticipant<MvEventPlayerState>;
using Entry = std::pair<qint64, qint64>; ///< user id and score

QList<Entry> Entries(const MvEventRoom& room)
{
    QList<Entry> entries;
    for (const Participant& participant : room.GetAllParticipants())
        if (participant.RoomParticipant)
            entries.append({participant.RoomParticipant->UserId(), participant.State.Score});
    return entries;
}

/// The user's 1-based place, highest score first and the room's order among equals; -1 when absent.
int RankOf(QList<Entry> entries, qint64 userId)
{
    // The list is a copy, so sorting does not disturb the caller's. Scores 50, 70, 70 in room
    // order give the ranks 3, 1, 2: the first 70 stays ahead of the second.
    StableSort(entries, [](const Entry& a, const Entry& b) { return a.second > b.second; });
    for (qsizetype at = 0; at < entries.size(); ++at)
        if (entries[at].first == userId)
            return int(at) + 1;
    return -1;
}

} // namespace

// The texts are the leaderboard names that JoinLeaderboard passes to the backend, so a new event
// length needs an entry here before it can be joined.
LeaderboardManager::LeaderboardManager()
    : m_leaderboardIdLookupTable{
          {EventLength::Daily, "daily_event"},
          {EventLength::SixHour, "six_hour_event"},
          {EventLength::Weekly, "weekly_event"},
          {EventLength::Monthly, "monthly_event"},
          {EventLength::BiWeekly, "bi_weekly_event"},
          {EventLength::Hourly, "hour_event"},
          {EventLength::Test, "test_event"},
          // Lengths added later, with leaderboards of their own.
          {EventLength::HalfDay, "half_day_event"},
          {EventLength::TwoDays, "two_days_event"},
          {EventLength::ThreeDays, "three_days_event"},
      }
{
}

QString LeaderboardManager::GetLeaderboardBaseURL(EventLength eventLength, bool isPublic) const
{
    (void)isPublic;
    // A length without an entry gives an empty text.
    return m_leaderboardIdLookupTable.value(eventLength);
}

QString LeaderboardManager::RoomEventId(const MvEventRoom& room)
{
    return EventUtil::GetEventID(room.GetEventId(), false, room.GetEndTime());
}

QString LeaderboardManager::PlayerLanguage()
{
    return WordUtil::GetDictionaryCodeForLocaleAsString(EventPlayer().PlayerLocale());
}

std::shared_ptr<MvEventRoom> LeaderboardManager::GetRoomFromID(const QString& eventIDFromConfig) const
{
    MvEventBackend* backend = MvEventBackend::getInstance();
    if (!backend)
        return nullptr;
    // The id includes the end time, so rooms from different occurrences of one repeating event are
    // told apart; the first match wins.
    for (const std::shared_ptr<MvEventRoom>& room : backend->GetAllEvents())
        if (RoomEventId(*room) == eventIDFromConfig)
            return room;
    return nullptr;
}

std::shared_ptr<MvEventRoom> LeaderboardManager::GetLeaderboard(const EventConfigurationBase* eventConfig,
                                                                bool eventFinished, const QString& languageCode) const
{
    if (!eventConfig)
        return nullptr;
    // The language goes into the id being searched for, so asking with the wrong language code
    // finds no room.
    const QString language = languageCode.isEmpty() ? PlayerLanguage() : languageCode;
    return GetRoomFromID(eventConfig->GetEventID(language, eventFinished, DateTime()));
}

std::optional<MvEventPlayerState> LeaderboardManager::GetMyPlayerState(const MvEventRoom& room)
{
    const qint64 self = CurrentUserId();
    for (const Participant& participant : room.GetAllParticipants())
        if (participant.RoomParticipant && participant.RoomParticipant->UserId() == self)
            return participant.State;
    // No value means that the user is not in the room, which SetupFinishedLeaderboardEvents takes
    // as a reason to leave it.
    return std::nullopt;
}

std::optional<MvEventPlayerState>
LeaderboardManager::GetLeaderboardPlayerState(const EventConfigurationBase* eventConfig, bool eventCompleted) const
{
    const auto room = GetLeaderboard(eventConfig, eventCompleted);
    return room ? GetMyPlayerState(*room) : std::nullopt;
}

int LeaderboardManager::GetMyScore(const EventConfigurationBase* eventConfig, bool eventCompleted) const
{
    const auto state = GetLeaderboardPlayerState(eventConfig, eventCompleted);
    // A result of 0 can mean a missing room, a missing state or a real score of 0; callers that
    // must tell these apart need GetLeaderboardPlayerState.
    return state ? int(state->Score) : 0;
}

int LeaderboardManager::GetMyPosition(const EventConfigurationBase* eventConfig, bool finishedGame) const
{
    const auto room = GetLeaderboard(eventConfig, finishedGame);
    return room ? RankOf(Entries(*room), CurrentUserId()) : -1;
}

int LeaderboardManager::GetMyPosition(const QString& eventId) const
{
    const auto room = GetRoomFromID(eventId);
    return room ? RankOf(Entries(*room), CurrentUserId()) : -1;
}

int LeaderboardManager::GetLeaderboardSize(const EventConfigurationBase* eventConfig, bool finishedGame) const
{
    const auto room = GetLeaderboard(eventConfig, finishedGame);
    // This counts participants without room data too, so it can be larger than the number of
    // ranked entries.
    return room ? int(room->GetAllParticipants().size()) : -1;
}

int LeaderboardManager::GetNewPosition(const EventConfigurationBase* eventConfig, qint64 score,
                                       bool eventFinished) const
{
    const auto room = GetLeaderboard(eventConfig, eventFinished);
    // With no room there are no rivals to compare with, so the player would come first.
    if (!room)
        return 1;
    const qint64 self = CurrentUserId();
    QList<Entry> entries = Entries(*room);
    const auto own =
        std::find_if(entries.begin(), entries.end(), [&](const Entry& entry) { return entry.first == self; });
    // A newcomer is appended and so ranks behind equal scores: joining 90, 70, 50 with 70 gives
    // place 3. A player already in the room keeps their position among equals and merely has the
    // score replaced, even by a lower one.
    if (own == entries.end())
        entries.append({self, score});
    else
        own->second = score;
    return RankOf(entries, self);
}

Routine LeaderboardManager::WaitForBackend(std::function<void()> callback)
{
    const auto ready = [] {
        const Global::Controller* global = Global::Controller::getInstance();
        return (!global || global->Initialized()) && MvBackend::getInstance() && MvEventBackend::getInstance();
    };
    // The condition is stricter than the one in GetAllLeaderboards, as it also waits for the
    // global controller to be initialized. It is tested once per frame.
    while (!ready()) {
        Log::Info("Waiting for backend");
        co_await NextFrame();
    }
    // Both backends now exist, so this call takes the direct path and runs the callback instead of
    // starting another wait.
    GetAllLeaderboards(callback);
}

void LeaderboardManager::GetAllLeaderboards(std::function<void()> callback)
{
    if (!MvBackend::getInstance() || !MvEventBackend::getInstance()) {
        // One wait runs at a time and serves the callback it was started with.
        if (!_waiting.IsRunning())
            _waiting = StartRoutine(WaitForBackend(std::move(callback)));
        return;
    }
    if (callback)
        callback();
}

void LeaderboardManager::SubmitLeaderboardScore(const EventConfig& eventConfig, qint64 score)
{
    if (const auto room = GetLeaderboard(eventConfig.get(), false)) {
        SubmitScore(room, eventConfig, score);
    } else {
        Log::Info("Couldn't get leaderboard, try join");
        JoinLeaderboard(eventConfig->EventLength, eventConfig, score);
    }
    // The match is told as soon as the request has been handed over, without waiting for the
    // answer, and also when the score was no improvement and nothing was sent.
    if (MatchMain::Controller* match = MatchMain::Controller::getInstance())
        match->ScoreSubmissionComplete();
}

void LeaderboardManager::SubmitScore(const std::shared_ptr<MvEventRoom>& room, const EventConfig& config, qint64 score)
{
    auto state = GetLeaderboardPlayerState(config.get(), false);
    // The configuration is captured by value, so the shared object stays alive until the backend
    // answers.
    const auto sent = [this, config](const BrisolResult<std::shared_ptr<MvEventRoom>>& result) {
        if (result.HasError())
            Log::Error("Leaderboard error: " + result.Error());
        else
            OnLeaderboardScoreSubmitted(result.Result(), config);
    };
    if (!state) {
        room->UpdateMyPlayerState(MvEventPlayerState{score, false, {}}, sent, true);
        return;
    }
    // The stored score only rises: with 500 stored, 500 or 450 sends nothing, while 510 is sent.
    if (state->Score >= score)
        return;
    // Changing a copy of the existing state keeps its claim fields as they were.
    state->Score = score;
    room->UpdateMyPlayerState(*state, sent, true);
    AnalyticsInterface::OnSubmittedLeaderboardScore(room->GetRoomId(), RoomEventId(*room), int(score));
}

void LeaderboardManager::JoinLeaderboard(EventLength eventLength, const EventConfig& eventConfig, qint64 score)
{
    MvEventBackend* backend = MvEventBackend::getInstance();
    if (!backend)
        return;
    const QString leaderboard = GetLeaderboardBaseURL(eventLength);
    // The first score travels with the join request, so no separate update follows once the room
    // arrives.
    backend->JoinLeaderboard(leaderboard, *eventConfig, MvEventPlayerState{score, false, {}},
                             [this, eventConfig](const std::shared_ptr<MvEventRoom>& room) {
                                 Log::Info("Joined leaderboard: {0}", room ? RoomEventId(*room) : QString());
                                 OnLeaderboardScoreSubmitted(room, eventConfig);
                             });
}

void LeaderboardManager::SetClaimedReward(const QString& eventId)
{
    const auto room = GetRoomFromID(eventId);
    if (!room)
        return;
    // Starting from the current state preserves the score, since the whole state is sent back and
    // not just the claim.
    MvEventPlayerState state = GetMyPlayerState(*room).value_or(MvEventPlayerState{});
    state.ClaimedRewards = true;
    // The claim time starts the one-hour period after which CleanupRewardedLeaderboardRooms leaves
    // the room.
    state.ClaimTime = ServerTimeUtil::GetServerTime();
    // The result is ignored, so the refresh runs after a failed update as well.
    room->UpdateMyPlayerState(
        state,
        [](const BrisolResult<std::shared_ptr<MvEventRoom>>&) { EventController::getInstance()->RefreshEvents(); },
        true);
}

void LeaderboardManager::OnLeaderboardScoreSubmitted(const std::shared_ptr<MvEventRoom>& room,
                                                     const EventConfig& eventConfig)
{
    (void)room;
    Log::Info("Score submitted");
    const auto* leaderboard = dynamic_cast<const LeaderboardEventConfiguration*>(eventConfig.get());
    // A configuration that is not a leaderboard one, or has another leaderboard type, gets the
    // totaliser texts and type.
    const bool highscore = leaderboard && leaderboard->LeaderboardType == LeaderBoardTypes::BestScore;
    const LocalNotificationType type = highscore ? LocalNotificationType::Highscore : LocalNotificationType::Totaliser;
    const QString title = Texts::Get(highscore ? "highscore_ending_soon_title" : "totaliser_ending_soon_title");
    const QString body = Texts::Get(highscore ? "highscore_ending_soon_body" : "totaliser_ending_soon_body");
    LocalNotificationController* notifications = LocalNotificationController::Instance();
    if (!notifications)
        return;
    // The earlier notice of this type is replaced, so that several scores in one event do not pile
    // up reminders.
    notifications->CancelNotificationsOfType(type);
    const DateTime now = ServerTimeUtil::GetServerTime();
    // For an event ending at 18:00 the notice fires at 17:30; a score sent at 17:40 schedules
    // none, because that moment has passed.
    const DateTime fireTime = eventConfig->GetEndDate(false) - TimeSpan::FromMinutes(30);
    if (fireTime <= now)
        return;
    const int priority = NotificationUtil::NotificationPriority().value(type);
    // The notification controller has the last word on whether a notice of this priority and type
    // fits at that time.
    if (notifications->CanScheduleNotification(fireTime, priority, type))
        notifications->ScheduleNotification(title, body, fireTime - now, LocalNotificationChannel::Events, priority,
                                            true, type);
}
