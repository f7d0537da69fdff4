/*
 * Runs the shared part of a match's result screen: it works out who won and how the match ended,
 * hands over rewards, records statistics, picks the background and leads back to the home scene.
 * Initialize comes first, because it stores the configuration, the report and the outcome flags
 * that the other steps read. Statistics go two ways, into a transaction that is sent and into
 * tracked values in the player's data, which is written to disk. Leaving may pass through a
 * consent question, an interstitial or a rating popup, and each of these resumes the way home
 * through a subscription.
 */
#include "match/results/OutroScreenBase.h"

#include "analytics/AttributionManager.h"
#include "analytics/MagicTracker.h"
#include "backend/Corvane.h"
#include "backend/UserMethods.h"
#include "economy/ads/AdManager.h"
#include "economy/progression/LevelUpPopup_Blast.h"
#include "economy/progression/ProgressionManager.h"
#include "engine/assets/Pictures.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/Scenes.h"
#include "events/runtime/EventController.h"
#include "game/modes/records/JourneysEventConfiguration.h"
#include "game/modes/records/LeaderboardEventConfiguration.h"
#include "game/modes/util/EventUtil.h"
#include "game/rules/MatchModel.h"
#include "match/scene/Controller.h"
#include "match/screens/card/ScoreCardCanvasScript.h"
#include "match/screens/frame/TopCanvasScript.h"
#include "match/session/MatchController.h"
#include "match/session/PaidEntries.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/records/MvPublicUserStateData.h"
#include "playerstate/stats/StatsManager.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/consent/MVBrennCenter.h"
#include "shell/model/Model.h"
#include "shell/popups/PopupManager.h"
#include "shell/popups/PopupsAhead.h"
#include "shell/sound/AudioManager.h"
#include "shell/tutorial/TutorialManager.h"
#include "social/rating/RateGameController.h"

using CorvaneApi::StatisticEntry;

namespace {

/// The journey event's own kind of play, not its round's.
bool IsInstantJourney()
{
    // A dynamic_cast of a null pointer gives null, so the answer is false when no event is current
    // as well as when the event is of another kind.
    const auto* journey =
        dynamic_cast<const JourneysEventConfiguration*>(Global::Model::getInstance().CurrentEventConfig().get());
    return journey && journey->GamePlayType == GamePlayType::Instant;
}

// Merges one more value into an entry through StatisticEntry's own operator+. A value of 0 is
// merged as well, which is how a broken win streak is reported.
void Add(StatisticEntry& entry, int value, std::shared_ptr<const CorvaneApi::StatisticMetadata> metadata = nullptr)
{
    entry = entry + StatisticEntry::Create(value, std::move(metadata));
}

} // namespace

OutroScreenBase::OutroScreenBase(QQuickItem* parent) : Node(parent) {}

OutroScreenBase::~OutroScreenBase() = default;

// Must run before the other methods: they dereference _matchConfig and _matchReport without
// testing them, and Require stops here if either is missing.
void OutroScreenBase::Initialize(const std::shared_ptr<MvPrivateUserStateData>& data)
{
    _data = data;
    // The screen belongs to the match scene: any other scene ends it.
    Scenes::OnActiveSceneChanged().Subscribe(this, [this] { Destroy(this); });

    const Global::Model& model = Global::Model::getInstance();
    _matchConfig = model.currentMatchConfig();
    _matchReport = model.currentMatchReport();
    Require(_matchConfig && _matchReport, "A result screen needs the finished match's configuration and report");
    const MatchReport& report = *_matchReport;
    const qint64 me = MatchController::OwnUserId();
    // An own id of 0 does not count as a win; without the second test, a report whose WinnerId is
    // also 0 would make the player the winner.
    _playerWin = report.WinnerId == me && me != 0;
    // Report fields ending in 1 are read as the local player's and those ending in 2 as the
    // opponent's, here and in the statistics.
    _playerScore = report.TotalScore1;
    // The report says how the match ended but not who left, so a resignation or timeout is put
    // down to the side that did not win. With WinnerId equal to the own id and a resignation,
    // _opponentResigned is true and _playerResigned false; with another WinnerId it is the
    // reverse.
    _playerResigned = !_playerWin && report.CompletionType == CompletionType::resignation;
    _playerTimedOut = !_playerWin && report.CompletionType == CompletionType::serverTimeOut;
    _playerResignedOrTimedOut = _playerResigned || _playerTimedOut;
    _playerHasDicaro = report.HasDicaro1;
    _opponentScore = report.TotalScore2;
    _opponentResigned = _playerWin && report.CompletionType == CompletionType::resignation;
    _opponentTimedOut = _playerWin && report.CompletionType == CompletionType::serverTimeOut;
    _opponentResignedOrTimedOut = _opponentResigned || _opponentTimedOut;
    _opponentHasDicaro = report.HasDicaro2;
    _matchType = report.MatchType;

    // The daily challenge is the exception: its active report stays in place when the result
    // screen opens.
    if (_matchConfig->GameType() != EventGameType::DailyChallenge)
        MatchController::Instance()->DeleteActiveReport();
    PaidEntries::Spend();

    // The count goes up before the two tests, so both include this match: a stored 4 becomes 5,
    // which passes the > 4 test and still passes <= 5.
    data->TotalGamesPlayed += 1;
    if (data->TotalGamesPlayed > 4 && ServerTimeUtil::IsHourZero())
        AttributionManager::PostUniqueEvent("Plays over 5 games in first hour");
    if (_playerHasDicaro && data->TotalGamesPlayed <= 5)
        AttributionManager::PostUniqueEvent("Gets one Lettaro in 5 games played");

    if (TutorialManager* tutorials = TutorialManager::getInstance()) {
        tutorials->SetLastMatchWon(_playerWin);
        tutorials->SetFastForwardCurrentHint();
    }

    UpdateBackground();
    // Written after the count above has changed, so that the stored data includes this match.
    UserStateUtil::WriteDataToDisk(data);
    Global::MagicTracker::DoMagicOnMatchReport(report);
}

// Finishes at once without touching the data, so a caller that awaits it goes straight on.
Routine OutroScreenBase::OutroSequence(std::shared_ptr<MvPrivateUserStateData> /*data*/)
{
    co_return;
}

// Button_HomeClick starts this with 1.5 seconds while an interstitial is up; this body ignores the
// delay and completes at once.
Routine OutroScreenBase::DisableButtonsTemporarily(float /*delay*/)
{
    co_return;
}

// Returns true for the call that worked out the rewards and false for later ones, which leave
// _handedOverRewards as it was. Callers can therefore repeat the call without paying the match
// twice.
bool OutroScreenBase::HandleRewards(const std::shared_ptr<MvPrivateUserStateData>& /*data*/, bool ignoreDisplay)
{
    // Worked out and stored as owed once, when the screen opens: a game stopped during the count keeps them.
    const bool first = !_rewardsHandedOver;
    if (first) {
        _rewardsHandedOver = true;
        _handedOverRewards = Economy::ProgressionManager::Instance()->UpdateMatchCompleteRewards(
            _matchConfig->GameType(), _playerScore, _playerWin, _playerResignedOrTimedOut, _opponentResignedOrTimedOut,
            RoundsPlayed(), _xpAwarded);
    }
    if (!ignoreDisplay)
        return first;
    // The amount is shown without decimals, so 25.0 reads "+25". Zero or less hides the object and
    // also clears the text, so no earlier amount is left behind.
    if (_xpAwarded > 0) {
        Show(_xpEarnedObject);
        SetText(_xpEarnedText, Format("+{0}", QString::number(_xpAwarded, 'f', 0)));
    } else {
        Show(_xpEarnedObject, false);
        SetText(_xpEarnedText, "");
    }
    return first;
}

int OutroScreenBase::RoundsPlayed()
{
    // The model's current round is one ahead of the rounds counted here: a currentRound of 6 gives
    // 5.
    return MatchMain::Model::Current().currentRound - 1;
}

// Statistics.

void OutroScreenBase::UpdateStats(const std::shared_ptr<MvPrivateUserStateData>& data)
{
    // When the configuration rules statistics out, nothing is sent and the tracked values stay
    // unchanged.
    if (!_matchConfig->StatUpdateConditions())
        return;
    // Both fill methods write into one transaction, so the match goes out in a single commit. They
    // also change the player's data, which is saved before the commit; a failed send is logged and
    // does not undo the local values.
    auto transaction = StatsManager::Instance()->TransactionToUpdateStats<MatchEndStatTransaction>();
    FillTransactionWithPlayerStats(data, transaction.GetStatTransaction());
    FillTransactionWithMatchStats(data, transaction.GetStatTransaction());
    UserStateUtil::WriteDataToDisk(data);
    // The handler is owned by the process and captures nothing of this screen, so it can still log
    // a failure after the screen has been destroyed.
    transaction.Commit().Catch(Owner::Process(), [](const std::exception& error) {
        Log::Warning("[OutroScreen]: the match statistics were not sent: {0}", QString::fromUtf8(error.what()));
    });
}

void OutroScreenBase::FillTransactionWithPlayerStats(const std::shared_ptr<MvPrivateUserStateData>& data,
                                                     MatchEndStatTransaction& transaction)
{
    StatsManager* stats = StatsManager::Instance();
    const MatchReport& report = *_matchReport;
    Add(transaction.PointsScored, report.TotalScore1);
    // The test for an empty list guards both the division by its size and the call to first(). A
    // match without rounds adds points but no average or best word.
    if (!report.RoundData1.isEmpty()) {
        qint64 sum = 0;
        for (const RoundData& round : report.RoundData1)
            sum += round.Score;
        // Integer division drops the fraction: scores of 20, 25, 30 and 26 add up to 101, and 101
        // / 4 gives 25.
        Add(transaction.AverageWordScore, int(sum / report.RoundData1.size()));
        const RoundData* best = &report.RoundData1.first();
        // The comparison is strict, so the earliest round wins a tie: with 18, 30 and 30 the word
        // of the second round is kept.
        for (const RoundData& round : report.RoundData1)
            if (round.Score > best->Score)
                best = &round;
        // One metadata object is shared by both best-word entries, so changing it after the first
        // Add could alter what that entry holds.
        auto metadata = std::make_shared<CorvaneApi::StatisticMetadata>();
        metadata->insert("word_submitted", best->Word);
        metadata->insert("equipped_tileback", UserStateUtil::PublicData()->CurrentTileback);
        Add(transaction.BestWord, best->Score, metadata);
        if (_matchConfig->OpponentType() == OpponentType::Human)
            Add(transaction.PvpBestWord, best->Score, metadata);
    }

    const bool multiplayer = _matchConfig->IsMultiPlayerMatch();
    // Points and words gathered above still count for a player who left. The streak is reset in
    // multiplayer matches, and the return skips the played-match and bonus tracking below.
    if (_playerResignedOrTimedOut) {
        if (multiplayer) {
            BreakStreak(data);
            data->CurrentWinStreak = 0;
            Add(transaction.Winstreak, 0);
            Add(transaction.HighestWinstreak, 0);
        }
        return;
    }
    // When the opponent left, the player's streak is neither raised nor broken: a streak of 3
    // stays 3.
    if (_opponentResignedOrTimedOut)
        return;

    stats->UpdateTrackedStat("achievement_matchesplayed", 1, *data);
    if (_playerHasDicaro) {
        const EventGameType type = _matchConfig->GameType();
        // A journey counts as solo-like unless its own kind of play is instant. This affects the
        // LettarosAchieved entry alone; the tracked values below are updated in either case.
        const bool soloLike = type == EventGameType::Solo || (type == EventGameType::Journey && !IsInstantJourney());
        if (!soloLike)
            Add(transaction.LettarosAchieved, 1);
        const int bonus = _matchConfig->DicaroBonus();
        stats->UpdateTrackedStat("achievement_pointsscored", bonus, *data);
        stats->UpdateTrackedStat("gameplay_pointsscored", bonus, *data);
        stats->UpdateTrackedStat("achievement_dicarosachieved", 1, *data);
        stats->UpdateTrackedStat("gameplay_dicarosachieved", 1, *data);
        if (_matchConfig->LeaderBoardType() == LeaderBoardTypes::AdditiveScore)
            stats->UpdateTrackedStat("gameplay_scoretotaliser", bonus, *data);
    }
    if (TutorialManager* tutorials = TutorialManager::getInstance())
        tutorials->UpdateHandyHint("Lettaro", _playerHasDicaro ? 0 : 1, _playerHasDicaro, false, data);

    if (multiplayer) {
        // Whatever is not a win for the player takes the second branch, including a match whose
        // WinnerId names nobody, and ends the streak.
        if (_playerWin) {
            stats->UpdateTrackedStat("achievement_winstreak", 1, *data);
            data->CurrentWinStreak += 1;
        } else {
            BreakStreak(data);
            data->CurrentWinStreak = 0;
        }
        // Both entries receive the streak as it stands after this match: a win on a streak of 3
        // adds 4 to each, a loss adds 0.
        Add(transaction.Winstreak, data->CurrentWinStreak);
        Add(transaction.HighestWinstreak, data->CurrentWinStreak);
    }
}

void OutroScreenBase::BreakStreak(const std::shared_ptr<MvPrivateUserStateData>& data)
{
    const QString name = "achievement_winstreak";
    StatsManager* stats = StatsManager::Instance();
    const TrackedStatInfo* info = stats->GetTrackedStatInfo(name);
    if (!info)
        return;
    // The level is used as an index into Levels, so the two range tests in the condition below
    // stand before the lookup and a level outside the range resets at once. Within the range the
    // threshold decides: with a threshold of 5, a value of 3 is reset and a value of 5 is kept.
    const qint64 level = data->GetTrackedStatData(name, "currentLevel");
    const qint64 value = data->GetTrackedStatData(name, "currentValue");
    // A streak that already reached its next threshold keeps its tracked value.
    if (level < 0 || level > info->MaxLevel() || value < info->Levels.at(int(level)).Threshold)
        stats->ResetUpgradeTrackedStat(name, data, false, true);
}

void OutroScreenBase::FillTransactionWithMatchStats(const std::shared_ptr<MvPrivateUserStateData>& data,
                                                    MatchEndStatTransaction& transaction)
{
    StatsManager* stats = StatsManager::Instance();
    const EventGameType type = _matchConfig->GameType();
    const bool multiplayer = _matchConfig->IsMultiPlayerMatch();
    // A player who left gets the match counted as played, and as a loss in the modes that record
    // losses, but no score, completion or tracked progress. A journey is a loss just when it is
    // instant; solo and leaderboard matches record none.
    if (_playerResignedOrTimedOut) {
        switch (type) {
        case EventGameType::Journey:
            Add(transaction.JourneyMatchesPlayed, 1);
            if (IsInstantJourney())
                Add(transaction.TotalLosses, 1);
            break;
        case EventGameType::Standard:
            if (multiplayer) {
                Add(transaction.RegularMatchesPlayed, 1);
                Add(transaction.TotalLosses, 1);
            }
            break;
        case EventGameType::Ladder:
            if (multiplayer) {
                Add(transaction.ShowdownMatchesPlayed, 1);
                Add(transaction.TotalLosses, 1);
            }
            break;
        case EventGameType::Solo:
            if (!multiplayer)
                Add(transaction.SoloMatchesPlayed, 1);
            break;
        case EventGameType::Leaderboard:
            if (!multiplayer)
                Add(transaction.LeaderboardMatchesPlayed, 1);
            break;
        default:
            break;
        }
        return;
    }
    // A match that the opponent left adds nothing here, neither as played nor as a win.
    if (_opponentResignedOrTimedOut)
        return;

    switch (type) {
    case EventGameType::Standard:
        Add(transaction.RegularMatchesPlayed, 1);
        Add(transaction.AverageGameScore, _playerScore);
        Add(transaction.HighestGameScore, _playerScore);
        // The recording flag picks between the instant and the classic counters. Either way a win
        // moves two tracked values, one for winning and one for playing.
        if (_isRecording) {
            if (_playerWin)
                stats->UpdateTrackedStat("social_wininstant", 1, *data);
            stats->UpdateTrackedStat("social_playinstant", 1, *data);
        } else {
            if (_playerWin)
                stats->UpdateTrackedStat("social_winclassic", 1, *data);
            stats->UpdateTrackedStat("social_playclassic", 1, *data);
        }
        if (_playerWin) {
            stats->UpdateTrackedStat("achievement_wonpvpmatches", 1, *data);
            Add(transaction.TotalWins, 1);
        } else {
            Add(transaction.TotalLosses, 1);
        }
        break;
    case EventGameType::Leaderboard:
        Add(transaction.LeaderboardMatchesPlayed, 1);
        stats->UpdateTrackedStat("gameplay_completeleaderboard", 1, *data);
        break;
    case EventGameType::Ladder:
        stats->UpdateTrackedStat("gameplay_completeshowdownmatches", 1, *data);
        Add(transaction.ShowdownMatchesPlayed, 1);
        if (_playerWin) {
            // A ladder win with a time limit goes into TotalWins but not into this tracked value,
            // which takes untimed wins.
            if (_matchConfig->TimeLimitType() == TimeLimitTypes::None)
                stats->UpdateTrackedStat("achievement_wonshowdownmatches", 1, *data);
            Add(transaction.TotalWins, 1);
        } else {
            Add(transaction.TotalLosses, 1);
        }
        break;
    case EventGameType::Solo:
        Add(transaction.SoloMatchesPlayed, 1);
        // Played and completed are separate entries: leaving a solo match adds to the first alone,
        // so the two drift apart by the abandoned matches.
        Add(transaction.SoloMatchesCompleted, 1);
        break;
    case EventGameType::Journey:
        Add(transaction.JourneyMatchesPlayed, 1);
        Add(transaction.JourneyMatchesCompleted, 1);
        // An instant journey also counts as a win or loss against an opponent; other journeys stop
        // at the two entries above.
        if (IsInstantJourney()) {
            if (_playerWin) {
                stats->UpdateTrackedStat("social_wininstant", 1, *data);
                Add(transaction.TotalWins, 1);
            } else {
                Add(transaction.TotalLosses, 1);
            }
            stats->UpdateTrackedStat("social_playinstant", 1, *data);
        }
        break;
    default:
        break;
    }
}

// The background.

QString OutroScreenBase::BackgroundSprite()
{
    const auto event = Global::Model::getInstance().CurrentEventConfig();
    const EventDisplaySettings& display = EventController::Instance()->EventDisplaySettings();
    // Without a current event the type becomes None and falls to the default case, so the cases
    // that dereference the event are reached with one present.
    const EventGameType type = event ? event->EventGameType : EventGameType::None;
    switch (type) {
    case EventGameType::Standard:
        return EventController::Instance()
            ->PvpBoardDisplaySettings()
            .GetBoardDisplayObjectFromEventConfig(
                BoardModeFacts{event->EventTagline, EventUtil::GetEventType(*event) == MVEventType::Totaliser})
            .IntroBG();
    case EventGameType::Leaderboard:
        // A leaderboard of another type, or an event that is not a leaderboard configuration, ends
        // in an empty name, which UpdateBackground takes as leaving the images alone.
        if (const auto* board = dynamic_cast<const LeaderboardEventConfiguration*>(event.get())) {
            if (board->LeaderboardType == LeaderBoardTypes::BestScore)
                return display.HighscoreBackgroundSprite();
            if (board->LeaderboardType == LeaderBoardTypes::AdditiveScore)
                return display.TotaliserBackgroundSprite();
        }
        return {};
    case EventGameType::Ladder:
        return event->TimeLimitType != TimeLimitTypes::None ? display.BlitzBackgroundSprite()
                                                            : display.ShowdownBackgroundSprite();
    case EventGameType::Solo:
        return display.SoloBackgroundSprite();
    case EventGameType::Journey:
        return display.JourneyBackgroundSprite();
    default:
        return display.StandardBackgroundSprite();
    }
}

void OutroScreenBase::UpdateBackground()
{
    if (_backgroundImagesToUpdate.isEmpty())
        return;
    const QString sprite = BackgroundSprite();
    // An empty or unknown picture name returns before the loop, so the images keep what they
    // already show instead of being set to something that cannot load.
    if (sprite.isEmpty() || !Pictures::Exists(sprite))
        return;
    for (QQuickItem* image : _backgroundImagesToUpdate)
        if (image)
            image->setProperty("name", sprite);
}

// Leaving.

void OutroScreenBase::Button_HomeClick()
{
    // The first route that applies is taken: straight home after the failure flag, then the
    // consent question, then an interstitial, and otherwise the rating check. The consent and
    // interstitial routes return here and go on when their subscription fires.
    if (_isInterstitialFailCatch) {
        GoToDefaultScene();
        return;
    }
    const bool won = _matchReport->WinnerId == MatchController::OwnUserId();
    Global::MVBrennCenter* centre = Global::MVBrennCenter::Instance();
    if (centre->DoIDFAOptInCheck(won ? IDFAOptInPlacement::AFTER_MATCH_WIN : IDFAOptInPlacement::AFTER_MATCH, false)) {
        _optInHandler = centre->OnIDFAOptInComplete.Subscribe(this, &OutroScreenBase::GoHomeFromIDFAOptIn);
        return;
    }
    // The round count is tested first, so a match of 2 rounds does not even request an
    // interstitial; from 3 rounds on, ShowInterstitial decides.
    if (_matchReport->RoundData1.size() < 3 ||
        !Economy::AdManager::Instance()->ShowInterstitial(_matchConfig->InterstitialType(), false)) {
        GoToDefaultCheckRateGame();
        return;
    }
    Economy::AdManager* ads = Economy::AdManager::Instance();
    // Handlers from an earlier press are removed before the new ones replace their ids; otherwise
    // those ids would be lost and the old subscriptions could no longer be dropped.
    DropHomeHandlers();
    _adHandlers = {ads->InterstitialClosedAction.Subscribe(this, &OutroScreenBase::GoHomeFromAd),
                   ads->InterstitialFailedLoadAction.Subscribe(this, &OutroScreenBase::GoHomeFromAdLoadFail),
                   ads->InterstitialFailedShowAction.Subscribe(this, &OutroScreenBase::GoHomeFromAdShowFail)};
    StartRoutine(DisableButtonsTemporarily(1.5f));
}

// With an empty list this does nothing to the signals, so it can be called before subscribing,
// from a handler and again on destruction.
void OutroScreenBase::DropHomeHandlers()
{
    Economy::AdManager* ads = Economy::AdManager::Instance();
    for (const Subscription id : _adHandlers) {
        ads->InterstitialClosedAction.Unsubscribe(id);
        ads->InterstitialFailedLoadAction.Unsubscribe(id);
        ads->InterstitialFailedShowAction.Unsubscribe(id);
    }
    _adHandlers.clear();
}

// A closed interstitial goes on to the rating check, while the two failure handlers lead directly
// home.
void OutroScreenBase::GoHomeFromAd()
{
    // All three go together: a later failure of this interstitial must not load the home scene from elsewhere.
    DropHomeHandlers();
    GoToDefaultCheckRateGame();
}

void OutroScreenBase::GoHomeFromAdLoadFail()
{
    DropHomeHandlers();
    GoToDefaultScene();
}

void OutroScreenBase::GoHomeFromAdShowFail()
{
    DropHomeHandlers();
    GoToDefaultScene();
}

// The popup type is ignored, so the next dismissal of whichever popup leads home. Unsubscribing
// first keeps a later dismissal from loading the scene again.
void OutroScreenBase::GoHomeFromRateGame(PopupTypes /*popupType*/)
{
    PopupManager::Instance()->OnPopupDismissed.Unsubscribe(_rateGameHandler);
    _rateGameHandler = Subscription::None;
    GoToDefaultScene();
}

// Loads home directly: after the consent question neither an interstitial nor the rating popup
// follows.
void OutroScreenBase::GoHomeFromIDFAOptIn()
{
    Global::MVBrennCenter::Instance()->OnIDFAOptInComplete.Unsubscribe(_optInHandler);
    _optInHandler = Subscription::None;
    GoToDefaultScene();
}

void OutroScreenBase::GoToDefaultCheckRateGame()
{
    const MatchReport& report = *_matchReport;
    // A watched rewarded video rules the question out. Otherwise HasDicaro1 is enough by itself,
    // or a points victory in a standard multiplayer match. CanRateGame is asked after that and has
    // the last word.
    const bool worthAsking =
        !report.WatchedRewardedAd && (report.HasDicaro1 || (report.CompletionType == CompletionType::pointsVictory &&
                                                            _matchConfig->GameType() == EventGameType::Standard &&
                                                            _matchConfig->IsMultiPlayerMatch()));
    if (worthAsking && RateGameController::Instance()->CanRateGame()) {
        // Subscribed before the popup is shown, so that its dismissal cannot be missed and leave
        // the player on the results.
        _rateGameHandler =
            PopupManager::Instance()->OnPopupDismissed.Subscribe(this, &OutroScreenBase::GoHomeFromRateGame);
        RateGameController::ShowPopup();
        return;
    }
    GoToDefaultScene();
}

void OutroScreenBase::GoToDefaultScene()
{
    // The change of active scene fires the subscription made in Initialize, which destroys this
    // screen.
    Scenes::Load("Default");
}

void OutroScreenBase::OnDestroy()
{
    DropHomeHandlers();
}

void OutroScreenBase::Button_ReviewBoardClick()
{
    if (MatchMain::ScoreCardCanvasScript* card = MatchMain::ScoreCardCanvasScript::getInstance())
        card->ResetView();
    // The screen is deactivated and not destroyed, so its state survives while the board is
    // viewed.
    SetActive(false);
    if (MatchMain::TopCanvasScript* top = MatchMain::TopCanvasScript::getInstance())
        top->UpdateResultsButton();
}

void OutroScreenBase::PlayerStatsClicked()
{
    if (MatchMain::Controller* controller = MatchMain::Controller::getInstance())
        controller->PlayerStatsClicked();
}

void OutroScreenBase::OpponentStatsClicked()
{
    if (MatchMain::Controller* controller = MatchMain::Controller::getInstance())
        controller->OpponentStatsClicked();
}

// Helpers of the kinds.

Routine OutroScreenBase::CountScore(QQuickItem* text, double from, double to, double seconds)
{
    // The count runs over several frames and the label may be destroyed meanwhile; the QPointer
    // then turns null and the remaining steps skip the write.
    QPointer<QQuickItem> target = text;
    co_await Tween::Value(this, from, to, seconds, [target](double value) {
        if (target)
            target->setProperty("text", QString::number(value, 'f', 0));
    });
}

void OutroScreenBase::PlayCounterSound()
{
    if (AudioManager* audio = AudioManager::Instance())
        audio->RepeatPlayOverTime("Onb_ScoreCounter", 0.5, 0.06, 0, AudioSourceChannel::Teritary, 0.8, 1, 0.03);
}

void OutroScreenBase::PrepareHome()
{
    StartRoutine(PrepareHomeInTheFrameAfter());
}

Routine OutroScreenBase::PrepareHomeInTheFrameAfter()
{
    // The frame after the buttons show writes out the match's user state for the server and sends it; home's first
    // share of making comes in the frame after that, so that no frame holds both. A tap on a button before then loads
    // home and leaves the results, and this with them.
    co_await NextFrame();
    // Home is where the buttons most often lead, so it is made while the player reads the results.
    Scenes::Prepare("Default");
    // Home's experience bar pays the levels passed while none showed as it arrives, in the level-up popup: that is
    // made now too.
    const auto data = UserStateUtil::Data();
    // Compares the last level paid with the level reached: 4 against 6 prepares the popup, while 6
    // against 6 has nothing to pay and skips it. Missing data skips it too.
    if (data && data->LastLevelCashedOut < data->CurrentLevel && Global::Model::getInstance().IsBlast())
        Economy::LevelUpPopup_Blast::Prepare(*data);
    // The popups that home's payment of the match may open compile in the background while the results show.
    for (const PopupTypes kind : {PopupTypes::LevelUp_Blast, PopupTypes::CurrencyChestPopup, PopupTypes::CardPackPopup,
                                  PopupTypes::UnlockableChest})
        PopupsAhead::Preload(kind);
}

void OutroScreenBase::ShowButtonBar()
{
    // This just starts a routine whose work comes after the next frame, so the bar below appears
    // without waiting for it.
    PrepareHome();
    Show(_controlButtonsRootObject);
    if (!_buttonAnimClip.isEmpty())
        PlayClip(_buttonAnimClip);
}

bool OutroScreenBase::ButtonsShown() const
{
    // Both the bar and the home button must exist and be visible, so a missing item gives false.
    // QQuickItem reports an item under a hidden parent as not visible.
    return _controlButtonsRootObject && _controlButtonsRootObject->isVisible() && _homeButton &&
           _homeButton->isVisible();
}
