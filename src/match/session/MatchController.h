#pragma once

#include "engine/core/Routine.h"
#include "engine/scene/Singleton.h"
#include "game/modes/records/EventConfigurationBase.h"
#include "game/rules/MatchReport.h"
#include "multiplayer/BrisolResult.h"
#include "multiplayer/adapter/MvRoom.h"

#include <QString>

#include <memory>
#include <optional>

class BaseBanner;
class IParticipant;
class MvBackend;
class MvPrivateUserStateData;
class RoomParticipant;
class StandardEventConfiguration;
class SpinnerCanvasScript;

namespace Global {
class Controller;
class Model;
} // namespace Global

/// The one way into a match: starts, continues, accepts, declines and rejoins matches of every kind, keeps one
/// report per unfinished match in the device's file, sends the played rounds and resignations to the match's room,
/// and keeps the player's recent scores, from which bots and recordings of like strength are chosen. It holds no
/// match of its own: the current one is the global model's. Online starts go to the intro scene at once; the
/// answer stores the room's id in the report that is current when it comes.
class MatchController : public Singleton<MatchController> {
    Q_OBJECT
public:
    using RoomResult = BrisolResult<std::shared_ptr<MvRoom>>;

    static MatchController* getInstance() { return Instance(); }

    // The modes a match is played in.
    static std::shared_ptr<StandardEventConfiguration> StandardPvpMode();
    static std::shared_ptr<StandardEventConfiguration> StandardBotMode();
    static std::shared_ptr<EventConfigurationBase> DailyChallengeMode();
    /// Today's key of the daily challenge's report.
    static QString DailyMatchId();

    // Accessors.
    /// The backend room of the current report, or null.
    static std::shared_ptr<MvRoom> GetCurrentRoom();
    /// The logged-in player's user id; 0 before the first login.
    static qint64 OwnUserId();
    /// The players' records in the current room; nothing without a room or a record.
    std::optional<MvPlayer> GetMyPlayer() const;
    std::optional<MvPlayer> GetOpponent() const;
    std::shared_ptr<MvRoom> GetReceivedInvite(const RoomParticipant& opponent) const;
    void RefreshBackend();
    static void SetEvent(EventConfig config);
    static EventConfig GetCurrentEvent();

    // Starting and continuing.
    void StartRandomAsyncMatch(StartLocation location, StartState state);
    void SendChallenge(const std::shared_ptr<IParticipant>& opponent, StartLocation location, StartState state,
                       const MatchReport* reMatchReport = nullptr, const BaseBanner* originBanner = nullptr);
    void AcceptRoomInvite(const std::shared_ptr<MvRoom>& room, StartLocation location, StartState state);
    void DeclineRoomInvite(const std::shared_ptr<MvRoom>& room);
    void RejoinRoom(const std::shared_ptr<MvRoom>& room, StartLocation location, StartState state);
    void StartOrRejoinInstantMatch(StartLocation location, StartState state);
    void StartRandomRecordingMatch(StartLocation location, StartState state);
    void StartDefaultOfflineBotMatch(StartLocation location, StartState state);
    void StartBotMatch(float AIDifficulty, EventConfig config, StartLocation location, StartState state);
    void ContinueBotMatch(const QString& botEventId, StartLocation location, StartState state);
    void StartDailyChallenge(StartLocation location);
    void EventClicked(StartLocation location, StartState state);
    void MatchmakeInstantEvent(float scoreModifier, DictionaryCode code);
    void ContinueEvent(const QString& eventId, StartLocation location, StartState state);

    // Answers.
    void StartRandomAsyncMatchResponse(const RoomResult& result);
    void ChallengeSentResponse(const RoomResult& result);
    void InviteAcceptedResponse(const RoomResult& result);
    void InviteDeclinedResponse(const RoomResult& result, const QString& challengeType);
    void StartRandomRecordingMatchResponse(const RoomResult& result);
    void StartRandomRecordingEventMatch(const RoomResult& result, const QString& eventID);

    // Failure.
    void ResetMatchToHomeScreen(const QString& errorMessage, const QString& serverMessage = {});
    void CorruptGameAbort();

    // Reports and their file.
    static MatchReport CreateMatchReport(DictionaryCode dictionaryCode, MatchType matchType, int masterSeed,
                                         float timeLimitInSeconds, OpponentType opponentType);
    /// Stores the report under the key and saves the file; the very report under its own key changes nothing.
    void AddMatchReport(const QString& uniqueId, const std::shared_ptr<MatchReport>& matchData);
    /// With a key, removes that key; without one, the key that holds this very report. Saves when it removed one.
    void DeleteMatchReport(const std::shared_ptr<MatchReport>& matchData, const QString& uniqueId = {});
    void DeleteActiveReport();
    /// The stored report of the key as a shared record, or null. The map hands out records by value, so the
    /// current report is kept as the one stored and the file is written from it.
    std::shared_ptr<MatchReport> StoredReport(const QString& uniqueId) const;
    /// Writes every stored report, with the current one as it stands.
    void SaveActiveReports();
    std::shared_ptr<MatchReport> GenerateMatchReport(const MvRoom& room);

    // Rounds and resignations.
    void SendRound(const MvRound& round, bool shouldSkipRecording);
    void SendRoundAndPlayerState(const MvRound& round);
    void SendRoundAndQualityScore(const MvRound& round, bool shouldSkipRecording);
    void RoundPlayed(const RoomResult& result, const QString& roomId);
    void ResignBeforeOpponentJoined();
    void ResignDuringActiveGame();
    void ResignedBeforeOpponentJoined(const RoomResult& result);
    void ResignedFromActiveGame(const RoomResult& result);
    void LogResignationNow();
    /// Raised with the final room when a resignation from an active game was answered without error.
    Event<std::shared_ptr<MvRoom>> ResignResponseReceived;

    // Recent scores and opponent difficulty.
    static int GetRecentAverageScore(const EventConfigurationBase* config);
    static void AddScoreToAverages(const EventConfigurationBase* config, int newScore);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    /// Subscribes to the backend's refreshes once there is a named player with both user states and a backend.
    Routine SubscribeOnceReady();
    static MvBackend* Backend();
    static DictionaryCode LocaleCode();
    static QString AppVersion();
    static QString BoardKey(const EventConfigurationBase* config);
    /// The exchange of the board; nothing without one, or with a modifier of 0, which would divide by zero.
    static std::optional<float> ScoreModifier(const QString& boardKey);
    static float ClientBotDifficulty(const EventConfigurationBase& config);
    static float JourneyInstantBotDifficulty(const EventConfigurationBase& config);
    static int RoundMatchMakingVariance(const EventConfigurationBase& config);

    void Record(MatchReport& report, StartLocation location, StartState state);
    void Begin(EventConfig config, std::shared_ptr<MatchReport> report);
    /// Goes on with the unfinished match stored under the mode's id, when there is one, which a new match of the
    /// mode would replace; false when there is none.
    bool ContinueStoredMatch(const EventConfig& config, StartLocation location);
    void GoToMatchIntroScene();
    /// Whether the answer can go into the current report; an answer to a report that is no longer current is let
    /// go, as another match has started since.
    bool AnswerIsCurrent(const std::shared_ptr<MatchReport>& report) const;
    /// The seed of a recording's answer: a fresh one when the opponent plays first, else the room's; false, after
    /// a corrupt-game abort, when the room's does not read.
    bool TakeRecordingSeed(MatchReport& report, const MvRoom& room);
    void StoreAnsweredRoom(const std::shared_ptr<MatchReport>& report, const MvRoom& room, const QString& key);
    void ShowResetPopup(const QString& errorMessage, const QString& serverMessage);
    void OnBackendRefresh();
    void Resign(std::function<void(const RoomResult&)> answer);

    Global::Model* _model = nullptr;
    Global::Controller* _globalController = nullptr;
    SpinnerCanvasScript* _spinner = nullptr;
    MvBackend* _subscribedBackend = nullptr;
};
