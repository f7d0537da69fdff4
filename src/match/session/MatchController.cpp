/*
 * Starts, resumes and abandons matches: random, friend, recorded, bot, daily and event games. A
 * start makes a mode and a MatchReport current in the global model and loads the intro scene; an
 * online start also sends a request, whose later answer completes the current report. Reports are
 * stored in one map, under a room, event or daily id, and saved together. Rounds and resignations
 * go to the room that the current report names. Failed starts and unreadable rooms end in
 * ResetMatchToHomeScreen, which also deletes the report.
 */
#include "match/session/MatchController.h"

#include "analytics/AnalyticsInterface.h"
#include "backend/Corvane.h"
#include "backend/UserMethods.h"
#include "backend/Utils.h"
#include "connector/wire/ServerError.h"
#include "debug/SuperUser.h"
#include "engine/assets/Pictures.h"
#include "engine/core/Format.h"
#include "engine/core/FullDisk.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Texts.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "events/dailychallenge/DailyChallengeController.h"
#include "events/runtime/EventController.h"
#include "foundation/ui/carousel/BaseBanner.h"
#include "foundation/ui/widgets/SpinnerCanvasScript.h"
#include "game/dictionary/ClientProperties.h"
#include "game/dictionary/DailyChallengeWordFinder.h"
#include "game/dictionary/PvpBoardDisplaySettings.h"
#include "game/dictionary/WordUtil.h"
#include "game/modes/EventRuntime.h"
#include "game/modes/assets/MorvaleEvent.h"
#include "game/modes/records/JourneysEventConfiguration.h"
#include "game/modes/records/ShowdownEventConfiguration.h"
#include "game/modes/records/StandardEventConfiguration.h"
#include "game/modes/util/EventUtil.h"
#include "game/rules/BotUtil.h"
#include "game/rules/DifficultySettings.h"
#include "game/rules/MatchModel.h"
#include "match/scene/Controller.h"
#include "match/session/MatchReportUtil.h"
#include "match/session/PaidEntries.h"
#include "match/session/ResignCooldownUtils.h"
#include "multiplayer/RoomParticipant.h"
#include "multiplayer/adapter/MvBackend.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/records/MvPublicUserStateData.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "playerstate/stats/StatsManager.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/controller/Controller.h"
#include "shell/model/Model.h"
#include "shell/popups/PopupManager.h"
#include "shell/tutorial/TutorialManager.h"
#include "social/friends/JustForYouTiles.h"

#include <cmath>

namespace {

// Compared with a room's "challengeType" parameter, both when an invite is accepted and when it is
// declined.
const QString JustForYou = "JustForYou";

/// What the server said in refusing, when it refused.
QString ServerMessageOf(const MatchController::RoomResult& result)
{
    // An error of another kind gives a null text, which matches none of the server messages that
    // ShowResetPopup knows.
    const auto* server = result.GetError<ServerError>();
    return server ? server->ServerMessage : QString();
}

template <class T>
std::shared_ptr<T> BuiltInMode(const QString& table)
{
    // The cast gives null when the table describes a configuration of another class than T.
    return std::dynamic_pointer_cast<T>(MorvaleEvent::FromTable(table).EventConfig());
}

std::optional<BoardModeFacts> FactsOf(const EventConfigurationBase* config)
{
    // No configuration gives no facts; BoardKey(nullptr) relies on this to name the classic board.
    if (!config)
        return std::nullopt;
    return BoardModeFacts{config->EventTagline, EventUtil::GetEventType(*config) == MVEventType::Totaliser};
}

std::optional<qint32> ParseSeed(const QString& text)
{
    bool ok = false;
    // Empty text, letters and numbers beyond 32 bits are refused: "2147483647" is a seed,
    // "2147483648" is none. The callers take that as an unreadable room.
    const qint32 value = text.toInt(&ok);
    return ok ? std::optional<qint32>(value) : std::nullopt;
}

std::optional<qint64> ParseUserId(const QString& text)
{
    bool ok = false;
    // User ids are read with 64 bits, so 3000000000 is a good id although it would fail as a seed.
    const qint64 value = text.toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

DictionaryCode RoomLanguage(const MvRoom& room)
{
    QString language = room.GetClientParameter("language");
    // Only a null "language" moves on to "namespace"; an empty text is taken as it is.
    if (language.isNull())
        language = room.GetClientParameter("namespace");
    return WordUtil::GetDictionaryCodeForString(language);
}

CurrentRoomInfo InfoOf(const MvRoom& room)
{
    return {room.Id(), room.HasOpponent(), room.IsClientBotRoom(), room.IsRecordedGame(),
            room.GetClientParameter("roomTemplateNames")};
}

const Global::JourneysConfig* JourneyRound(const JourneysEventConfiguration& journey, int index)
{
    // The index counts from 0, so a journey of five rounds gives null for index 5, as it does for
    // a missing list.
    if (!journey.RoundConfigurations || index < 0 || index >= journey.RoundConfigurations->size())
        return nullptr;
    // Points into the configuration's own list: the caller must keep the configuration alive while
    // it uses the round.
    return &(*journey.RoundConfigurations)[index];
}

// The count of finished rounds serves as the index of the next one: with two finished, index 2 is
// the third round. Without user data the event starts at 0.
int CompletedRounds(const EventConfigurationBase& config)
{
    const auto data = UserStateUtil::Data();
    return data ? data->EventCompletionAmounts.value(config.EventID(), 0) : 0;
}

void LogRounds(const QString& whose, const QList<Round<MvRound>>& rounds)
{
    for (const auto& round : rounds)
        Log::Info("{0} round: {1} row {2} score {3}", whose, round.RoundPayload.PlayedWord, round.RoundPayload.Row,
                  round.RoundPayload.Score);
}

} // namespace

// The modes: the event controller's served records alike, else the built-in tables; reading them makes no
// controller.

std::shared_ptr<StandardEventConfiguration> MatchController::StandardPvpMode()
{
    if (EventController* events = EventController::Existing())
        if (auto mode = events->StandardPvpEventConfiguration())
            return mode;
    // Read from the table once, on the first call that needs it. The served mode is still asked
    // for on each call, so it takes over as soon as the event controller has it.
    static const auto builtIn = BuiltInMode<StandardEventConfiguration>("properties/StandardPvpEvent");
    return builtIn;
}

std::shared_ptr<StandardEventConfiguration> MatchController::StandardBotMode()
{
    if (EventController* events = EventController::Existing())
        if (auto mode = events->StandardBotEventConfiguration())
            return mode;
    static const auto builtIn = BuiltInMode<StandardEventConfiguration>("properties/StandardBotEvent");
    return builtIn;
}

std::shared_ptr<EventConfigurationBase> MatchController::DailyChallengeMode()
{
    if (EventController* events = EventController::Existing())
        if (auto mode = events->DailyChallengeEventConfiguration())
            return mode;
    // Kept as the base type, since the daily challenge is not tied to one class of configuration.
    static const auto builtIn = MorvaleEvent::FromTable("properties/DailyChallengeEvent").EventConfig();
    return builtIn;
}

QString MatchController::DailyMatchId()
{
    return DailyChallengeController::GetInstance()->GetDailyMatchId();
}

// Life.

void MatchController::OnCreate()
{
    _spinner = SpinnerCanvasScript::Instance();
}

void MatchController::OnStart()
{
    StartRoutine(SubscribeOnceReady());
}

// Waits frame by frame for the username, then the user states, then the multiplayer backend, and
// subscribes last. The refresh handler declines invites, which reads the user's data, so it must
// not run before these are there.
Routine MatchController::SubscribeOnceReady()
{
    _model = &Global::Model::getInstance();
    _globalController = Global::Controller::getInstance();
    while (true) {
        Corvane* backend = Corvane::Existing();
        UserMethods* user = backend ? backend->Get<UserMethods>() : nullptr;
        if (user && user->CorePlayerData().HasUsername())
            break;
        co_await NextFrame();
    }
    while (!UserStateUtil::UserStatesSet())
        co_await NextFrame();
    while (!Backend())
        co_await NextFrame();
    _subscribedBackend = Backend();
    _subscribedBackend->OnRefresh.Subscribe(this, &MatchController::OnBackendRefresh);
}

MvBackend* MatchController::Backend()
{
    return MvBackend::getInstance();
}

DictionaryCode MatchController::LocaleCode()
{
    const auto data = UserStateUtil::Data();
    // Missing user data or preferences count as LOCALE::none, and WordUtil settles the dictionary
    // for that.
    const auto locale = data && data->Preferences ? data->Preferences->PlayerLocale : LocaleUtil::LOCALE::none;
    return WordUtil::GetDictionaryCodeForLocale(int(locale));
}

QString MatchController::AppVersion()
{
    Corvane* backend = Corvane::Existing();
    return backend && backend->Utils() ? backend->Utils()->GetVersion() : QString();
}

qint64 MatchController::OwnUserId()
{
    Corvane* backend = Corvane::Existing();
    UserMethods* user = backend ? backend->Get<UserMethods>() : nullptr;
    // 0 stands for a user who cannot be read yet.
    return user ? user->CorePlayerData().GetUserId() : 0;
}

// Accessors.

std::shared_ptr<MvRoom> MatchController::GetCurrentRoom()
{
    const auto report = Global::Model::getInstance().currentMatchReport();
    MvBackend* backend = Backend();
    // The room is found through the report's RoomId. That is empty for offline matches, and for
    // online ones until the server's answer has been stored, so null is a normal result during the
    // intro.
    if (!report || !backend || report->RoomId.isEmpty())
        return nullptr;
    return backend->GetRoom(report->RoomId);
}

std::optional<MvPlayer> MatchController::GetMyPlayer() const
{
    const auto room = GetCurrentRoom();
    return room ? room->GetMyPlayerPayload() : std::nullopt;
}

std::optional<MvPlayer> MatchController::GetOpponent() const
{
    const auto room = GetCurrentRoom();
    // A client bot's room counts as having no opponent, whatever HasOpponent says.
    if (!room || room->IsClientBotRoom() || !room->HasOpponent())
        return std::nullopt;
    return room->GetOpponentPlayerPayload();
}

std::shared_ptr<MvRoom> MatchController::GetReceivedInvite(const RoomParticipant& opponent) const
{
    MvBackend* backend = Backend();
    if (!backend)
        return nullptr;
    for (const auto& room : backend->GetAllReceivedInvites()) {
        Log::Info("[MatchController] Received invite {0}: status {1}", room->Id(), int(room->GetStatus()));
        // HasOpponent is tested before the opponent is read. If the same person sent several
        // invites, the first in the backend's order is returned.
        if (room->HasOpponent() && !room->IsClientBotRoom() && room->GetOpponent()->UserId() == opponent.UserId())
            return room;
    }
    return nullptr;
}

void MatchController::RefreshBackend()
{
    if (MvBackend* backend = Backend())
        backend->Refresh();
}

void MatchController::SetEvent(EventConfig config)
{
    Global::Model::getInstance().setCurrentEventConfig(std::move(config));
}

EventConfig MatchController::GetCurrentEvent()
{
    return Global::Model::getInstance().CurrentEventConfig();
}

// Common steps.

void MatchController::Record(MatchReport& report, StartLocation location, StartState state)
{
    report.AnalyticsGameStartLocation = location;
    report.AnalyticsGameStartState = state;
}

// Must come before the intro scene and before a request is sent: the answer handlers do not carry
// the report with them but take the current one from the global model.
void MatchController::Begin(EventConfig config, std::shared_ptr<MatchReport> report)
{
    SetEvent(std::move(config));
    Global::Model::getInstance().setCurrentMatchReport(std::move(report));
}

// Returns true when it has taken over the start, and the caller must then stop. The key is the
// event's id, so an event has at most one unfinished match; without a configuration nothing is
// looked up.
bool MatchController::ContinueStoredMatch(const EventConfig& config, StartLocation location)
{
    const auto stored = config ? StoredReport(config->EventID()) : nullptr;
    if (!stored)
        return false;
    Log::Info("[MatchController] Going on with the unfinished match stored under {0}", config->EventID());
    Record(*stored, location, StartState::Continue);
    Begin(config, stored);
    GoToMatchIntroScene();
    return true;
}

void MatchController::GoToMatchIntroScene()
{
    // The intro scene's rays, at the one size that its template asks, are drawn on a worker before the scene comes.
    Pictures::Foresee("ui/sunburst", {640, 640});
    // The intro's overlay compiles in the background while the intro scene's template does, not in its first frame.
    Templates::Preload("MatchOverlayCanvas");
    Templates::Preload("IntroScreenDiagonal");
    // The application controller lives in the start scene only; the scene load is the same from anywhere.
    if (Global::Controller* root = Global::Controller::getInstance())
        root->GoToMatchIntroScene();
    else
        Scenes::Load("MatchIntro");
}

void MatchController::ShowResetPopup(const QString& errorMessage, const QString& serverMessage)
{
    PopupManager* popups = PopupManager::Instance();
    if (!popups)
        return;
    // The server's known messages come first, and the error text is shown in the last branch only:
    // "timeout" appears there as the translated general error followed by " [timeout]".
    if (serverMessage == "invitees_blocked_inviter")
        popups->ShowGenericPopup(Translate("chat_player_blocked_you"), false);
    // A full disk, the server's or this device's: trying again changes nothing until there is room.
    else if (serverMessage == ServerError::DISK_FULL || FullDisk::Now())
        popups->ShowGenericPopup(Translate("disk_full"), Translate("disk_full_title"), false);
    else
        popups->ShowGenericPopup(Translate("unexpected_error") + " [" + errorMessage + "]", false);
}

void MatchController::StoreAnsweredRoom(const std::shared_ptr<MatchReport>& report, const MvRoom& room,
                                        const QString& key)
{
    // The room id goes in first, because AddMatchReport writes the reports to disk. The key is the
    // room's id for ordinary games and the event's id for events, which is where ContinueEvent
    // looks.
    report->RoomId = room.Id();
    AddMatchReport(key, report);
}

// Starting and continuing.

void MatchController::StartRandomAsyncMatch(StartLocation location, StartState state)
{
    const auto data = UserStateUtil::Data();
    const auto mode = StandardPvpMode();
    SetEvent(mode);
    MvBackend* backend = Backend();
    // Five waiting rooms are the limit: with four the search still starts, with five the popup
    // comes instead. At that point only the current event has been set, and the current report is
    // untouched.
    if (backend && backend->GetAllCurrentUnmatchedRooms().size() > 4) {
        if (PopupManager* popups = PopupManager::Instance())
            popups->ShowGenericPopup(Translate("random_match_limit_reached"), false);
        return;
    }
    const DictionaryCode code = LocaleCode();
    // The seed and the player's own id are provisional. They go out with the request, and the
    // answer overwrites both with those of the room that was found.
    auto report = std::make_shared<MatchReport>(CreateMatchReport(
        code, MatchType::standAloneOnline, MatchReportUtil::GetSimpleSeed(), mode->TimeInSeconds, OpponentType::Human));
    report->ChallengerUserId = OwnUserId();
    Record(*report, location, state);
    Begin(mode, report);
    if (backend)
        backend->StartSimpleTwoPlayerMatchmaking(
            WordUtil::GetDictionaryCodeAsString(code), AppVersion(), report->MasterSeed, report->ChallengerUserId, 0,
            [this, data](const RoomResult& result) {
                if (data && StatsManager::Instance())
                    StatsManager::Instance()->UpdateTrackedStat("social_startclassic", 1, *data);
                StartRandomAsyncMatchResponse(result);
            });
    GoToMatchIntroScene();
}

void MatchController::StartRandomAsyncMatchResponse(const RoomResult& result)
{
    if (result.HasError()) {
        ResetMatchToHomeScreen(result.Error(), ServerMessageOf(result));
        return;
    }
    const auto report = Global::Model::getInstance().currentMatchReport();
    if (!report)
        return;
    const auto& room = *result.Result();
    // Set before the parameters are checked, because CorruptGameAbort finds the room to resign
    // through the current report's RoomId.
    report->RoomId = room.Id();
    // The matchmaker may have placed the player in a room that another player opened.
    const auto seed = ParseSeed(room.GetClientParameter("seed"));
    const auto challenger = ParseUserId(room.GetClientParameter("challengerUserId"));
    if (!seed || !challenger) {
        CorruptGameAbort();
        return;
    }
    // Seed and challenger are replaced together: in a room that another player opened, both are
    // that player's, and the report has to agree with the room.
    report->MasterSeed = *seed;
    report->ChallengerUserId = *challenger;
    AddMatchReport(room.Id(), report);
}

void MatchController::SendChallenge(const std::shared_ptr<IParticipant>& opponent, StartLocation location,
                                    StartState state, const MatchReport* reMatchReport, const BaseBanner* originBanner)
{
    const auto data = UserStateUtil::Data();
    const auto mode = StandardPvpMode();
    SetEvent(mode);
    // A rematch keeps the dictionary of the earlier match, even if the player's locale has changed
    // since.
    const DictionaryCode code = reMatchReport ? reMatchReport->DictionaryCode : LocaleCode();
    auto report = std::make_shared<MatchReport>(CreateMatchReport(
        code, MatchType::standAloneOnline, MatchReportUtil::GetSimpleSeed(), mode->TimeInSeconds, OpponentType::Human));
    report->ChallengerUserId = OwnUserId();
    Record(*report, location, state);
    // The banner's name and position are copied here; its pointer is not kept for the answer,
    // which may come after the banner has gone.
    if (originBanner) {
        report->AnalyticsBannerName = originBanner->AnalyticsName();
        report->AnalyticsBannerPosition = originBanner->AnalyticsPosition();
    }
    Begin(mode, report);
    if (MvBackend* backend = Backend())
        backend->CreateNewFriendGame(WordUtil::GetDictionaryCodeAsString(code), AppVersion(), opponent,
                                     report->MasterSeed, report->ChallengerUserId, ToText(location),
                                     [this, data](const RoomResult& result) {
                                         if (data) {
                                             if (StatsManager* stats = StatsManager::Instance()) {
                                                 stats->UpdateTrackedStat("social_startclassic", 1, *data);
                                                 stats->UpdateTrackedStat("social_startfriends", 1, *data);
                                             }
                                             // Written after both counters are raised, so that one
                                             // write carries the two.
                                             UserStateUtil::WriteToDiskAndServer(data);
                                         }
                                         ChallengeSentResponse(result);
                                     });
    GoToMatchIntroScene();
}

void MatchController::ChallengeSentResponse(const RoomResult& result)
{
    if (result.HasError()) {
        ResetMatchToHomeScreen(result.Error(), ServerMessageOf(result));
        return;
    }
    if (MvBackend* backend = Backend()) {
        const auto rooms = backend->GetAllCurrentRooms();
        for (qsizetype i = 0; i < rooms.size(); ++i)
            Log::Info("[MatchController] Room {0}: {1} status {2}", i, rooms[i]->Id(), int(rooms[i]->GetStatus()));
    }
    if (const auto report = Global::Model::getInstance().currentMatchReport())
        StoreAnsweredRoom(report, *result.Result(), result.Result()->Id());
}

void MatchController::AcceptRoomInvite(const std::shared_ptr<MvRoom>& room, StartLocation location, StartState state)
{
    const auto mode = StandardPvpMode();
    SetEvent(mode);
    // Seed and challenger come from the room and not from this device, so that the report agrees
    // with what the inviter's start put there.
    const auto seed = ParseSeed(room->GetClientParameter("seed"));
    const auto challenger = ParseUserId(room->GetClientParameter("challengerUserId"));
    if (!seed || !challenger) {
        // A room that cannot be read gives no match: it is resigned, and the player goes home.
        auto report = std::make_shared<MatchReport>();
        report->RoomId = room->Id();
        Record(*report, location, state);
        // This bare report must be current before the abort, which looks up the room through it.
        Begin(mode, report);
        CorruptGameAbort();
        return;
    }
    auto report = std::make_shared<MatchReport>(CreateMatchReport(RoomLanguage(*room), MatchType::standAloneOnline,
                                                                  *seed, mode->TimeInSeconds, OpponentType::Human));
    report->ChallengerUserId = *challenger;
    report->RoomId = room->Id();
    Record(*report, location, state);
    Begin(mode, report);
    // Without public data an empty tile back is sent, and accepting still goes ahead.
    const auto publicData = UserStateUtil::PublicData();
    room->AcceptInvite(MvPlayer{publicData ? publicData->CurrentTileback : QString()},
                       [this](const RoomResult& result) { InviteAcceptedResponse(result); });
    // An accepted Just For You invite ends the run of rejections that DeclineRoomInvite counts.
    // Without the application controller this step is skipped.
    if (room->GetClientParameter("challengeType") == JustForYou)
        if (Global::Controller* root = Global::Controller::getInstance())
            root->JFYResetConsecutiveRejections();
    GoToMatchIntroScene();
}

void MatchController::InviteAcceptedResponse(const RoomResult& result)
{
    if (result.HasError()) {
        ResetMatchToHomeScreen(result.Error(), ServerMessageOf(result));
        return;
    }
    if (const auto report = Global::Model::getInstance().currentMatchReport())
        StoreAnsweredRoom(report, *result.Result(), result.Result()->Id());
}

void MatchController::DeclineRoomInvite(const std::shared_ptr<MvRoom>& room)
{
    if (_spinner)
        _spinner->ShowSpinner();
    const QString challengeType = room->GetClientParameter("challengeType");
    const auto preferences = Global::Model::getInstance().localPreferences();
    // Counted before the server answers, so that InviteDeclinedResponse sees the raised number:
    // the first two declines in a row pass quietly, and the third brings the snooze popup. Players
    // who have switched these challenges off are not counted.
    if (challengeType == JustForYou && preferences && preferences->ReceiveJFYChallenges)
        if (const auto data = UserStateUtil::Data()) {
            data->ConsecutiveJFYRejections += 1;
            UserStateUtil::WriteDataToDisk(data);
        }
    // The challenge type is copied into the callback, so the answer is judged by what the invite
    // was when it was declined.
    room->DeclineInvite(
        [this, challengeType](const RoomResult& result) { InviteDeclinedResponse(result, challengeType); });
}

void MatchController::InviteDeclinedResponse(const RoomResult& result, const QString& challengeType)
{
    if (_spinner)
        _spinner->HideSpinner();
    if (result.HasError()) {
        // No report is deleted here, unlike in ResetMatchToHomeScreen: declining an invite never
        // made one.
        MatchMain::Model::destroyInstance();
        Scenes::Load("Default");
        ShowResetPopup(result.Error(), ServerMessageOf(result));
        return;
    }
    RefreshBackend();
    const auto preferences = Global::Model::getInstance().localPreferences();
    const auto data = UserStateUtil::Data();
    if (preferences && preferences->ReceiveJFYChallenges && challengeType == JustForYou && data &&
        data->ConsecutiveJFYRejections > 2) {
        ShowJFYSnoozePopup();
    }
}

void MatchController::OnBackendRefresh()
{
    // While the model has classic games, invites stay for the player to answer. Otherwise the open
    // ones are declined here, and a successful decline refreshes the backend again, which can lead
    // back to this handler.
    if (Global::Model::getInstance().HasClassicGames())
        return;
    MvBackend* backend = Backend();
    if (!backend)
        return;
    for (const auto& invite : backend->GetAllReceivedInvites())
        if (invite->GetStatus() != RoundStatus::Finished)
            DeclineRoomInvite(invite);
}

void MatchController::RejoinRoom(const std::shared_ptr<MvRoom>& room, StartLocation location, StartState state)
{
    EventConfig mode;
    // A recorded game may have been played on a special board, so its mode is found from the
    // room's template; other rooms use the standard mode.
    if (room->IsRecordedGame()) {
        mode = EventUtil::GetPvpConfigFromRoom(InfoOf(*room));
        // Before the event controller holds its records, the classic board is the built-in one.
        if (!mode && room->GetClientParameter("roomTemplateNames") == MvBackend::RecordedGameClassic.Identifier)
            mode = StandardPvpMode();
    } else
        mode = StandardPvpMode();
    std::shared_ptr<MatchReport> report = StoredReport(room->Id());
    // A stored report is used only if it agrees with the room. Otherwise it is rebuilt from the
    // room, which replaces the stored one when the room can be read.
    if (!report || !MatchReportUtil::ValidateLocalMatchReport(*room, *report))
        report = GenerateMatchReport(*room);
    Record(*report, location, state);
    // The standard mode stands in when none was found, so that the failure path below also has a
    // current mode and report to work from.
    Begin(mode ? mode : EventConfig(StandardPvpMode()), report);
    // GenerateMatchReport has no error result: it marks an unreadable room by a version below the
    // minimum, such as -1. Its report may lack the room id, which the abort needs, so the id is
    // set first.
    if (!mode || report->Version < MatchReport::MinimumVersion) {
        // No board for the room's template, or a room that cannot be read.
        report->RoomId = room->Id();
        CorruptGameAbort();
        return;
    }
    GoToMatchIntroScene();
}

void MatchController::StartOrRejoinInstantMatch(StartLocation location, StartState state)
{
    if (TutorialManager* tutorials = TutorialManager::getInstance())
        tutorials->AddOrModifyCurrentStepConditions("StartedMatch");
    // An open recorded game in which the player can move is resumed before a new one is sought.
    // Rooms with an "EventType" belong to events and are passed over, and the first match in the
    // backend's order wins.
    if (MvBackend* backend = Backend())
        for (const auto& room : backend->GetAllCurrentRooms())
            if (room->IsRecordedGame() && room->GetStatus() == RoundStatus::NextRoundPlayable &&
                room->GetClientParameter("EventType").isNull()) {
                RejoinRoom(room, location, state);
                return;
            }
    StartRandomRecordingMatch(location, state);
}

void MatchController::StartRandomRecordingMatch(StartLocation location, StartState state)
{
    EventConfig mode = EventUtil::GetRandomAvailableInstantPvpConfig();
    if (!mode)
        mode = StandardPvpMode();
    const auto roomTemplate = EventUtil::GetRoomTemplateFromPvpConfig(mode);
    const DictionaryCode code = LocaleCode();
    // The seed of -1 is a placeholder; TakeRecordingSeed replaces it when the answer comes.
    auto report = std::make_shared<MatchReport>(
        CreateMatchReport(code, MatchType::standAloneOnline, -1, mode->TimeInSeconds, OpponentType::Human));
    Record(*report, location, state);
    Begin(mode, report);
    // The player's recent average on this board is the quality to search for, so that the
    // recording found is near the player's own level.
    const int quality = GetRecentAverageScore(mode.get());
    if (MvBackend* backend = Backend()) {
        const auto answer = [this](const RoomResult& result) { StartRandomRecordingMatchResponse(result); };
        // Without a template for the mode, the search names only the dictionary and the quality.
        if (roomTemplate)
            backend->FindRecordedGame(RoomTemplateName{*roomTemplate}, WordUtil::GetDictionaryCodeAsString(code),
                                      quality, answer);
        else
            backend->FindRecordedGame(WordUtil::GetDictionaryCodeAsString(code), quality, answer);
    }
    GoToMatchIntroScene();
}

// False means that the match has already been aborted and the player sent home, so the caller must
// only return.
bool MatchController::TakeRecordingSeed(MatchReport& report, const MvRoom& room)
{
    // When the opponent plays first a fresh seed is drawn and the room's is not read, so a room
    // without a seed is no error in that setting.
    if (Global::Model::getInstance().playerOrderSetting.OpponentPlaysFirst) {
        report.MasterSeed = MatchReportUtil::GetSimpleSeed();
        return true;
    }
    if (const auto seed = ParseSeed(room.GetClientParameter("seed"))) {
        report.MasterSeed = *seed;
        return true;
    }
    report.RoomId = room.Id();
    CorruptGameAbort();
    return false;
}

void MatchController::StartRandomRecordingMatchResponse(const RoomResult& result)
{
    if (result.HasError()) {
        ResetMatchToHomeScreen(result.Error(), ServerMessageOf(result));
        return;
    }
    const auto report = Global::Model::getInstance().currentMatchReport();
    if (!report)
        return;
    const auto& room = *result.Result();
    if (!TakeRecordingSeed(*report, room))
        return;
    // The report was made for a human opponent. A client bot's room turns it into a bot match,
    // with a difficulty from the recent average, or from a score of 0 if no mode is current.
    if (room.IsClientBotRoom()) {
        const auto mode = GetCurrentEvent();
        report->AIDifficulty = mode ? ClientBotDifficulty(*mode) : BotUtil::GetBotDifficulty(0);
        report->Opponent = OpponentType::Bot;
    }
    StoreAnsweredRoom(report, room, room.Id());
}

void MatchController::StartDefaultOfflineBotMatch(StartLocation location, StartState state)
{
    // Drawn for a new match only: if StartBotMatch finds a stored one, it goes on with that and
    // its own difficulty.
    const float difficulty = Random::Shared().Range(40.0f, 70.0f);
    StartBotMatch(difficulty, StandardBotMode(), location, state);
}

void MatchController::StartBotMatch(float AIDifficulty, EventConfig config, StartLocation location, StartState state)
{
    if (!config)
        config = StandardBotMode();
    // The unfinished match wins over the arguments: the difficulty and state passed in are
    // dropped, and the report is marked as continued.
    if (ContinueStoredMatch(config, location))
        return;
    auto report = std::make_shared<MatchReport>(CreateMatchReport(LocaleCode(), MatchType::standAloneOffline,
                                                                  MatchReportUtil::GetSimpleSeed(),
                                                                  config->TimeInSeconds, OpponentType::Bot));
    report->AIDifficulty = AIDifficulty;
    Record(*report, location, state);
    Begin(config, report);
    // Stored before the first round, so that a match left during the intro can already be resumed
    // under the event's id.
    AddMatchReport(config->EventID(), report);
    GoToMatchIntroScene();
}

void MatchController::ContinueBotMatch(const QString& botEventId, StartLocation location, StartState state)
{
    const auto report = StoredReport(botEventId);
    // Without a stored report nothing starts, and the current mode and report stay as they were.
    if (!report) {
        Log::Error("[MatchController] No bot match is stored under {0}", botEventId);
        return;
    }
    Record(*report, location, state);
    Begin(StandardBotMode(), report);
    GoToMatchIntroScene();
}

void MatchController::StartDailyChallenge(StartLocation location)
{
    const auto mode = DailyChallengeMode();
    SetEvent(mode);
    // The day's match id is the key, so the day's unfinished match is found again, while a new id
    // leads to a new report.
    const QString key = DailyMatchId();
    DailyChallengeController* daily = DailyChallengeController::GetInstance();
    if (daily->HasCompletedToday()) {
        PopupManager::Instance()->ShowDailyChallengeCompletedPopup();
        return;
    }
    auto report = StoredReport(key);
    if (report) {
        report->AnalyticsGameStartState = StartState::Continue;
    } else {
        report = std::make_shared<MatchReport>(CreateMatchReport(LocaleCode(), MatchType::standAloneOffline, -1,
                                                                 mode ? mode->TimeInSeconds : 0, OpponentType::None));
        // Set before the report is stored, so that the first save already carries the state.
        report->AnalyticsGameStartState = StartState::Regular;
        AddMatchReport(key, report);
    }
    // The intro waits for the day's letters.
    if (const auto data = UserStateUtil::Data(); data && data->DailyChallengeResetDate)
        DailyChallengeWordFinder::GetInstance().GetDailyChallengeWord(
            data->DailyChallengeResetDate->Date().value_or(DateTime()), daily->CompetitionStartDate());
    report->AnalyticsGameStartLocation = location;
    Begin(mode, report);
    GoToMatchIntroScene();
}

void MatchController::EventClicked(StartLocation location, StartState state)
{
    // The event is not an argument: SetEvent must have made it current before the click gets here.
    const EventConfig mode = GetCurrentEvent();
    if (!mode) {
        Log::Error("[MatchController] EventClicked without an event");
        return;
    }
    // The guided games start again from the beginning.
    if (location != StartLocation::Tutorial && ContinueStoredMatch(mode, location))
        return;
    // A seeded tile order takes its seed from the server's clock, so that a wrong clock on the
    // device does not change it. Other orders draw a simple seed.
    const bool seeded = mode->TileOrderSettings && mode->TileOrderSettings->OrderType == TileOrderTypes::Seeded;
    const int seed = seeded ? MatchReportUtil::GetDailySeed(ServerTimeUtil::GetServerTime().ToUnixMilliseconds())
                            : MatchReportUtil::GetSimpleSeed();
    // These values hold as they stand for modes that are neither a journey nor a ladder: an
    // offline match with difficulty 0.
    MatchType type = MatchType::eventOffline;
    float difficulty = 0;
    float scoreModifier = 0;
    bool instant = false;
    if (mode->EventGameType == EventGameType::Journey) {
        const auto* journey = dynamic_cast<const JourneysEventConfiguration*>(mode.get());
        const int index = CompletedRounds(*mode);
        const Global::JourneysConfig* round = journey ? JourneyRound(*journey, index) : nullptr;
        // A journey of six rounds with six completed ends here, as index 6 does not exist; nothing
        // has been made current yet.
        if (!round) {
            Log::Error("[MatchController] The journey {0} has no round {1}", mode->EventID(), index);
            return;
        }
        if (round->GamePlayType == GamePlayType::Bot) {
            // The round's AIDifficulty is a factor on the score here, not a difficulty. A
            // board-adjusted average of 300 and a factor of 0.5 give a bot score of 150, which
            // GetBotDifficulty then turns into the difficulty.
            const int average = GetRecentAverageScore(mode.get());
            const float botScore =
                BotUtil::GetBoardDifficultyModifiedScore(average, FactsOf(mode.get())) * round->AIDifficulty;
            difficulty = BotUtil::GetBotDifficulty(botScore);
            Log::Info("Your recent average of: {0}, with a journeyModifier of: {3}, gives a bot score: {1}, which "
                      "gives a bot difficulty of: {2}",
                      average, botScore, difficulty, round->AIDifficulty);
        } else if (round->GamePlayType == GamePlayType::Instant) {
            // An instant round is played against a recording, so it needs a room: the matchmaking
            // below is sent with this round's variance.
            type = MatchType::eventOnline;
            scoreModifier = round->MatchMakingVariance;
            instant = true;
        }
    } else if (mode->EventGameType == EventGameType::Ladder) {
        const auto* showdown = dynamic_cast<const ShowdownEventConfiguration*>(mode.get());
        const int index = CompletedRounds(*mode);
        if (!showdown || !showdown->ShowdownConfigurations || index >= showdown->ShowdownConfigurations->size()) {
            Log::Error("[MatchController] The showdown {0} has no round {1}", mode->EventID(), index);
            return;
        }
        // Used as the difficulty itself, unlike the journey's factor.
        difficulty = (*showdown->ShowdownConfigurations)[index].AIDifficulty;
    }
    const DictionaryCode code = LocaleCode();
    auto report =
        std::make_shared<MatchReport>(CreateMatchReport(code, type, seed, mode->TimeInSeconds, mode->OpponentType));
    const auto data = UserStateUtil::Data();
    // Until the currency tutorial is completed the difficulty is 2, whatever the round asks for.
    // Without user data the computed value stands.
    report->AIDifficulty = data && !data->CompletedCurrencyTutorial ? 2 : difficulty;
    Record(*report, location, state);
    Begin(mode, report);
    // An instant match is stored only when its room arrives, as it could not be resumed without
    // one. The other kinds need no server and are stored now.
    if (instant)
        MatchmakeInstantEvent(scoreModifier, code);
    else
        AddMatchReport(mode->EventID(), report);
    GoToMatchIntroScene();
}

void MatchController::MatchmakeInstantEvent(float scoreModifier, DictionaryCode code)
{
    const EventConfig mode = GetCurrentEvent();
    if (!mode)
        return;
    int average = GetRecentAverageScore(mode.get());
    // The normalizer's values are averaged together with the player's own score, which pulls
    // unusual averages toward them: 300 with 200 and 250 gives 750 / 3 = 250.
    if (const auto* journey = dynamic_cast<const JourneysEventConfiguration*>(mode.get());
        journey && !journey->AverageScoreNormalizer.isEmpty()) {
        int sum = average;
        for (int value : journey->AverageScoreNormalizer)
            sum += value;
        average = sum / int(journey->AverageScoreNormalizer.size() + 1);
    }
    // The modifier is a percentage of the average, cut toward zero: from 250, a modifier of 50
    // asks for 375 and one of -50 for 125.
    const int desired = average + int(std::trunc(scoreModifier / 100 * average));
    if (MvBackend* backend = Backend())
        backend->FindEventRecordedGame(WordUtil::GetDictionaryCodeAsString(code), desired,
                                       EventUtil::GetEventType(*mode), [this](const RoomResult& result) {
                                           const EventConfig current = GetCurrentEvent();
                                           StartRandomRecordingEventMatch(result,
                                                                          current ? current->EventID() : QString());
                                       });
}

void MatchController::StartRandomRecordingEventMatch(const RoomResult& result, const QString& eventID)
{
    if (result.HasError()) {
        Log::Error("Finding instant game Response has error: {0}", result.Error());
        ResetMatchToHomeScreen(result.Error(), ServerMessageOf(result));
        return;
    }
    const auto report = Global::Model::getInstance().currentMatchReport();
    if (!report)
        return;
    const auto& room = *result.Result();
    if (!TakeRecordingSeed(*report, room))
        return;
    // A client bot's room needs a difficulty that includes the round's variance, since no
    // recording was chosen by it.
    if (room.IsClientBotRoom())
        if (const auto mode = GetCurrentEvent())
            report->AIDifficulty = JourneyInstantBotDifficulty(*mode);
    // Stored under the event's id and not the room's, so that clicking the event again finds the
    // match.
    StoreAnsweredRoom(report, room, eventID);
}

void MatchController::ContinueEvent(const QString& eventId, StartLocation location, StartState state)
{
    const auto report = StoredReport(eventId);
    if (!report) {
        Log::Error("[MatchController] No event match is stored under {0}", eventId);
        return;
    }
    Record(*report, location, state);
    // Only the report is made current. The mode stays as it is, so the event must have been set
    // beforehand.
    Global::Model::getInstance().setCurrentMatchReport(report);
    GoToMatchIntroScene();
}

// Failure.

void MatchController::ResetMatchToHomeScreen(const QString& errorMessage, const QString& serverMessage)
{
    // The match scene's layers hold the model until the scene goes, which takes it along.
    if (MatchMain::Controller* scene = MatchMain::Controller::getInstance())
        scene->MatchDropped();
    else
        MatchMain::Model::destroyInstance();
    // Deleted from the stored reports too; otherwise the next start under the same key would go on
    // with the failed match.
    DeleteActiveReport();
    Scenes::Load("Default");
    ShowResetPopup(errorMessage, serverMessage);
}

void MatchController::CorruptGameAbort()
{
    // Without a room, for example when the report has no room id, there is nothing to resign and
    // only the reset below runs.
    if (const auto room = GetCurrentRoom()) {
        Corvane* backend = Corvane::Existing();
        UserMethods* user = backend ? backend->Get<UserMethods>() : nullptr;
        QString theirName;
        if (room->HasOpponent() && !room->IsClientBotRoom())
            theirName = room->GetOpponent()->Username;
        AnalyticsInterface::CorruptMatchFound(room->Id(), user ? user->CorePlayerData().GetUsername() : QString(),
                                              theirName);
        // The room's end state is read, extended and set back whole, so that its other entries
        // survive. The mark goes in before the resignation.
        auto endState = room->GetMyEndState();
        endState.insert("HasCollectedRewards", "1");
        room->SetMyEndState(endState);
        if (room->GetStatus() != RoundStatus::Finished)
            room->Resign();
    }
    // With no server message, the popup is the general one with this text, unless the device's
    // disk is full.
    ResetMatchToHomeScreen("Cannot read data.");
}

// Reports and their file.

MatchReport MatchController::CreateMatchReport(DictionaryCode dictionaryCode, MatchType matchType, int masterSeed,
                                               float timeLimitInSeconds, OpponentType opponentType)
{
    MatchReport report;
    // RejoinRoom takes a version below the minimum as a sign of an unreadable room, so a report
    // made here must start at the minimum.
    report.Version = MatchReport::MinimumVersion;
    report.DictionaryCode = dictionaryCode;
    report.MatchType = matchType;
    report.MasterSeed = masterSeed;
    report.TimeRemaining = timeLimitInSeconds;
    report.Opponent = opponentType;
    return report;
}

void MatchController::AddMatchReport(const QString& uniqueId, const std::shared_ptr<MatchReport>& matchData)
{
    const auto reports = Global::Model::getInstance().activeMatchReports();
    // Compares pointers, not contents. A report that is already stored under this key is not saved
    // again after changes; SaveActiveReports does that.
    if (reports->value(uniqueId) == matchData)
        return;
    reports->insert(uniqueId, matchData);
    // The whole map is written each time, not just the new entry.
    SaveDataManager::Instance()->SaveActiveMatches(reports);
}

void MatchController::DeleteMatchReport(const std::shared_ptr<MatchReport>& matchData, const QString& uniqueId)
{
    const auto reports = Global::Model::getInstance().activeMatchReports();
    QString key = uniqueId;
    // Without a key the report is sought by its pointer, which serves callers that do not know
    // whether it lies under a room, event or daily id.
    if (key.isNull()) {
        for (const auto& [each, report] : *reports)
            if (report == matchData) {
                key = each;
                break;
            }
        // A report that was never stored leaves the file alone, as does an unknown key below.
        if (key.isNull())
            return;
    } else if (!reports->contains(key)) {
        return;
    }
    reports->remove(key);
    SaveDataManager::Instance()->SaveActiveMatches(reports);
}

void MatchController::DeleteActiveReport()
{
    DeleteMatchReport(Global::Model::getInstance().currentMatchReport());
}

std::shared_ptr<MatchReport> MatchController::StoredReport(const QString& uniqueId) const
{
    // An unknown key gives null, which callers take as "no match to go on with".
    return Global::Model::getInstance().activeMatchReports()->value(uniqueId);
}

void MatchController::SaveActiveReports()
{
    SaveDataManager::Instance()->SaveActiveMatches(Global::Model::getInstance().activeMatchReports());
    // The paid entry is spent only once the current report holds a round of the player's, so a
    // save before the first round does not cost it.
    if (const auto report = Global::Model::getInstance().currentMatchReport(); report && !report->RoundData1.isEmpty())
        PaidEntries::Spend();
}

std::shared_ptr<MatchReport> MatchController::GenerateMatchReport(const MvRoom& room)
{
    Log::Info("existing matchdata NOT found. reconstructing.");
    const auto seed = ParseSeed(room.GetClientParameter("seed"));
    // A room without a readable seed gives a blank report that is not stored; RejoinRoom then
    // gives the room up.
    if (!seed)
        return std::make_shared<MatchReport>();
    auto report = std::make_shared<MatchReport>(
        CreateMatchReport(RoomLanguage(room), MatchType::standAloneOnline, *seed, StandardPvpMode()->TimeInSeconds,
                          room.IsClientBotRoom() ? OpponentType::Bot : OpponentType::Human));
    report->RoomId = room.Id();
    if (!room.IsClientBotRoom()) {
        const QString challenger = room.GetClientParameter("challengerUserId");
        // A missing challenger is accepted and leaves the report's default id, but one that is
        // present and unreadable spoils the whole report.
        if (!challenger.isNull()) {
            const auto id = ParseUserId(challenger);
            if (!id) {
                report->Version = -1; // read as unreadable by the caller
                return report;
            }
            report->ChallengerUserId = *id;
        }
    }
    // The rounds already played are taken over before the report is stored, so that the saved copy
    // has them too.
    MatchReportUtil::AddH2HPlayedRounds(room, *report);
    AddMatchReport(room.Id(), report);
    return report;
}

// Rounds and resignations.

void MatchController::SendRound(const MvRound& round, bool shouldSkipRecording)
{
    const auto room = GetCurrentRoom();
    const auto report = Global::Model::getInstance().currentMatchReport();
    // A finished room takes no more rounds, so the round is logged as an error and dropped.
    if (!room || !report || room->GetStatus() == RoundStatus::Finished) {
        Log::Error("[MatchController] No open room to send the round to");
        return;
    }
    // The rows of the player's card: the match scene's, else the match configuration's, else one a round.
    int rows = int(MatchMain::Model::Current().Card(1).size());
    if (const auto config = Global::Model::getInstance().currentMatchConfig(); rows == 0 && config)
        rows = int(config->BoardRows().size());
    if (const auto mode = GetCurrentEvent(); rows == 0 && mode && mode->BoardRows && !mode->BoardRows->isEmpty())
        rows = int(mode->BoardRows->size());
    if (const auto mode = GetCurrentEvent(); rows == 0 && mode && mode->RoundMultipliers)
        rows = int(mode->RoundMultipliers->size());
    // RoundData1 must already hold the round being sent. On a card of five rows, a recorded game
    // sends round 1 together with the player's state, rounds 2 to 4 alone, and round 5 with the
    // total score. Other rooms differ only in round 1, which goes alone.
    if (room->IsRecordedGame() && report->RoundData1.size() == 1)
        SendRoundAndPlayerState(round);
    else if (report->RoundData1.size() == rows)
        SendRoundAndQualityScore(round, shouldSkipRecording);
    else
        room->PlayRound(round, [this, id = room->Id()](const RoomResult& result) { RoundPlayed(result, id); });
}

void MatchController::SendRoundAndPlayerState(const MvRound& round)
{
    const auto room = GetCurrentRoom();
    if (!room)
        return;
    const auto publicData = UserStateUtil::PublicData();
    // Joining and the first round go in one call, so the room is not left accepted but without a
    // round.
    room->AcceptInviteAndPlayRound(MvPlayer{publicData ? publicData->CurrentTileback : QString()}, round,
                                   [this, id = room->Id()](const RoomResult& result) { RoundPlayed(result, id); });
}

void MatchController::SendRoundAndQualityScore(const MvRound& round, bool shouldSkipRecording)
{
    const auto room = GetCurrentRoom();
    const auto report = Global::Model::getInstance().currentMatchReport();
    if (!room || !report)
        return;
    Log::Info("SendRoundAndQualityScore() total score: {0}", report->TotalScore1);
    // The total score is sent as the game's quality; the searches for a recording pass the
    // player's recent average score under the same name.
    room->PlayRoundAndSubmitFinalGameQuality(
        round, report->TotalScore1, shouldSkipRecording,
        [this, id = room->Id()](const RoomResult& result) { RoundPlayed(result, id); });
}

void MatchController::RoundPlayed(const RoomResult& result, const QString& roomId)
{
    Log::Info("Round Played Response");
    if (result.HasError()) {
        // A late answer of a match the player has left must not end the one being played now.
        const auto report = Global::Model::getInstance().currentMatchReport();
        if (report && report->RoomId == roomId)
            ResetMatchToHomeScreen(result.Error(), ServerMessageOf(result));
        else
            Log::Error("[MatchController] A round of room {0} failed after its match: {1}", roomId, result.Error());
        return;
    }
    const auto& room = *result.Result();
    LogRounds("My", room.GetMyRounds());
    if (!room.IsClientBotRoom() && room.HasOpponent())
        LogRounds("Opponent", room.GetOpponentRounds());
}

// With no open room the function returns without calling the answer, so a caller must not count on
// hearing back.
void MatchController::Resign(std::function<void(const RoomResult&)> answer)
{
    const auto room = GetCurrentRoom();
    if (!room || room->GetStatus() == RoundStatus::Finished) {
        Log::Error("[MatchController] No open room to resign");
        return;
    }
    room->Resign(std::move(answer));
}

void MatchController::ResignBeforeOpponentJoined()
{
    Resign([this](const RoomResult& result) { ResignedBeforeOpponentJoined(result); });
}

void MatchController::ResignDuringActiveGame()
{
    Resign([this](const RoomResult& result) { ResignedFromActiveGame(result); });
}

void MatchController::ResignedBeforeOpponentJoined(const RoomResult& result)
{
    result.HasError(); // nothing more to do either way
}

void MatchController::ResignedFromActiveGame(const RoomResult& result)
{
    // The spinner goes on success and on failure alike; after a failure neither the match scene
    // nor the subscribers are told.
    if (_spinner)
        _spinner->HideSpinner();
    if (result.HasError())
        return;
    // The match scene, if there is one, handles the answer before the subscribers to
    // ResignResponseReceived do.
    if (MatchMain::Controller* match = MatchMain::Controller::getInstance())
        match->ResignResponseRecevied(result.Result());
    ResignResponseReceived.Raise(result.Result());
}

void MatchController::LogResignationNow()
{
    const auto settings =
        ReadClientProperty<ResignCooldownSettings>("ResignCooldownSettings", ResignCooldownSettings());
    // A limit below 1 switches the tracking off: nothing is recorded and no suspension can follow.
    if (settings.TrackedResignationsPerPeriod < 1)
        return;
    const auto data = UserStateUtil::Data();
    if (!data)
        return;
    const DateTime now = ServerTimeUtil::GetServerTime();
    Log::Info("<color=cyan>[MatchController]:</color> Resignation logged at {0}",
              SerializableDateTime::ToCanonicalText(now));
    data->ResignationDates.append(SerializableDateTime(now));
    const auto& current = Global::Model::getInstance().resignCooldownSettings;
    // Trimmed after the new date is added, so that the count compared below includes this
    // resignation but no expired ones.
    data->ResignationDates = ResignCooldownUtils::RemoveExpiredAndExcessResignations(current, &data->ResignationDates);
    UserStateUtil::WriteToDiskAndServer(data);
    // With a limit of 3, the first two unexpired resignations are only recorded, and the third
    // shows the suspension popup.
    if (data->ResignationDates.size() >= settings.TrackedResignationsPerPeriod)
        ResignCooldownUtils::ShowSuspensionPopup(ResignCooldownUtils::GetSuspensionTimeRemaining(current));
}

// Recent scores and opponent difficulty.

QString MatchController::BoardKey(const EventConfigurationBase* config)
{
    // The text key of the board's name serves as the key of the recent scores and of the
    // difficulty table, so configurations that show the same board share their scores.
    return PvpBoardDisplaySettings::Get().GetBoardDisplayObjectFromEventConfig(FactsOf(config)).NameTranslationString();
}

std::optional<float> MatchController::ScoreModifier(const QString& boardKey)
{
    for (const auto& exchange : DifficultySettings::Current().BoardDifficultyExchanges)
        if (exchange.BoardName == boardKey)
            return exchange.ScoreModifier != 0 ? std::optional<float>(exchange.ScoreModifier) : std::nullopt;
    return std::nullopt;
}

// Averages the scores stored for a board, or estimates one if there are none, lifts the result to
// the lowest allowed score and then lowers it for a bad run. The matchmaking and the bot
// difficulties both build on this number.
int MatchController::GetRecentAverageScore(const EventConfigurationBase* config)
{
    const DifficultySettings settings = DifficultySettings::Current();
    const QString key = BoardKey(config);
    const QString classicKey = BoardKey(nullptr);
    const auto data = UserStateUtil::Data();
    const auto scores = data ? data->RecentPvPScoresBlast : OrderedMap<QString, QList<int>>();
    int average = 0, wins = 0, losses = 0;
    if (scores.contains(key)) {
        const QList<int> list = scores.value(key);
        QString text;
        qint64 sum = 0;
        // The sign tells the outcome and the size is the score: 300, -200 and 250 average to 250,
        // with two wins and one loss. A score of 0 counts as a win.
        for (int score : list) {
            text += QString::number(score) + " ";
            sum += std::abs(score);
            (score >= 0 ? wins : losses) += 1;
        }
        Log::Info("GetRecentAverageScore for {0}: {1}", key, text);
        average = list.isEmpty() ? 0 : int(sum / list.size());
    } else {
        average = settings.PlayerClassicScoreSeed;
        // A board without scores borrows the classic average, if there is one, and adjusts it: 300
        // with a modifier of 1.5 gives 200. The inner call ends at once, since it finds the
        // classic scores.
        if (key != classicKey) {
            if (scores.contains(classicKey))
                average = GetRecentAverageScore(nullptr);
            if (const auto modifier = ScoreModifier(key))
                average = int(average / *modifier);
        }
    }
    // The floor comes before the deduction, so a run of losses can still bring the result below
    // it.
    if (average < settings.PlayerLowestScore)
        average = settings.PlayerLowestScore;
    Log::Info("Current average score before win/loss deduction: {0}", average);
    // Wins only offset losses and never raise the average. With 0.125 a win and 0.25 a loss, one
    // win and two losses give -0.375, and 400 becomes 250.
    const float balance = settings.AverageIncreasePerWin * wins - settings.AverageDeductionPerLoss * losses;
    if (balance < 0)
        average -= int(std::abs(balance) * average);
    Log::Info("Current average score after win/loss deduction: {0}", average);
    return average;
}

// A lost game's score must be passed in negative, because GetRecentAverageScore reads the sign as
// the outcome.
void MatchController::AddScoreToAverages(const EventConfigurationBase* config, int newScore)
{
    const auto data = UserStateUtil::Data();
    if (!data)
        return;
    const DifficultySettings settings = DifficultySettings::Current();
    const QString key = BoardKey(config);
    QList<int> list = data->RecentPvPScoresBlast.value(key);
    // A board's first score joins a list filled with an estimate, so that one game does not set
    // the average alone. With five places and a seed of 200, a first score of 300 gives (4 * 200 +
    // 300) / 5 = 220.
    if (!data->RecentPvPScoresBlast.contains(key)) {
        int seed = key == BoardKey(nullptr) ? settings.PlayerClassicScoreSeed : GetRecentAverageScore(nullptr);
        if (const auto modifier = ScoreModifier(key))
            seed = int(seed / *modifier);
        for (int i = 0; i < settings.MatchesStoredForAverageScore; ++i)
            list.append(seed);
    }
    list.append(newScore);
    // The oldest scores stand at the front and drop out first.
    while (list.size() > settings.MatchesStoredForAverageScore)
        list.removeFirst();
    data->RecentPvPScoresBlast.insert(key, list);
    UserStateUtil::WriteDataToDisk(data);
}

float MatchController::ClientBotDifficulty(const EventConfigurationBase& config)
{
    const int average = GetRecentAverageScore(&config);
    // The player's average, adjusted to the board, is taken as the score that the bot should
    // reach.
    return BotUtil::GetBotDifficulty(BotUtil::GetBoardDifficultyModifiedScore(average, FactsOf(&config)));
}

int MatchController::RoundMatchMakingVariance(const EventConfigurationBase& config)
{
    const auto* journey = dynamic_cast<const JourneysEventConfiguration*>(&config);
    const Global::JourneysConfig* round = journey ? JourneyRound(*journey, journey->GetCurrentRoundNumber()) : nullptr;
    // 0 for modes without such a round, which leaves the score in JourneyInstantBotDifficulty
    // unchanged.
    return round ? round->MatchMakingVariance : 0;
}

float MatchController::JourneyInstantBotDifficulty(const EventConfigurationBase& config)
{
    const int average = GetRecentAverageScore(&config);
    const float modified = BotUtil::GetBoardDifficultyModifiedScore(average, FactsOf(&config));
    // Held as a float, since 50 / 100 in whole numbers would be 0. A board-adjusted score of 300
    // and a variance of 50 give the bot 450.
    const float variance = RoundMatchMakingVariance(config);
    return BotUtil::GetBotDifficulty(modified + std::trunc(variance / 100 * modified));
}
