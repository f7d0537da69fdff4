// The events of a match, from the intro to the result screen.

#include "analytics/AnalyticsInterface.h"
#include "analytics/AnalyticsSources.h"
#include "analytics/AttributionManager.h"
#include "connector/wire/records/statistics/RankingUpdate.h"
#include "engine/core/Log.h"
#include "game/modes/records/JourneysEventConfiguration.h"
#include "game/rules/MatchModel.h"
#include "match/session/MatchController.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/savedata/SaveDataManager.h"

using namespace AnalyticsSources;

namespace {

/// The global model's current event and match, as most match events describe it.
AnalyticsData& WithMatch(AnalyticsData& data, bool finishedGame = false, bool wonGame = false)
{
    // Fills data in place and returns a reference, so the call can sit inside LogEvent. The
    // parameter is a non-const reference, which is why callers keep a named AnalyticsData instead
    // of passing a temporary.
    return AnalyticsInterface::AddGameData(data, Global::Model::getInstance().CurrentEventConfig(), finishedGame,
                                           wonGame);
}

// Shared by "WordEntered" and "game_round", so a key renamed here changes in both events. Note
// that possibleLength is sent under the key "RowLength".
AnalyticsData WordData(const QString& wordPlayed, int wordLength, int possibleLength, int swapsUsed, int wordScore,
                       int roundNumber, int totalRounds)
{
    return AnalyticsData()
        .Add("WordPlayed", wordPlayed)
        .Add("WordLength", wordLength)
        .Add("RowLength", possibleLength)
        .Add("SwapsUsedThisRound", swapsUsed)
        .Add("WordScore", wordScore)
        .Add("RoundNumber", roundNumber)
        .Add("TotalRounds", totalRounds);
}

void AddRankings(AnalyticsData& data, const QString& prefix, const QList<RankingUpdate>& rankings)
{
    for (int i = 0; i < rankings.size(); ++i) {
        // Keys count from 1: with the prefix "my_ranking_" the first entry gives
        // "my_ranking_1_template", "my_ranking_1_value_before" and so on. An empty list adds no
        // keys.
        const QString key = prefix + QString::number(i + 1);
        data.Add(key + "_template", rankings[i].templateName)
            .Add(key + "_namespace", rankings[i].rankingNamespace)
            .Add(key + "_value_before", rankings[i].ratingBefore)
            .Add(key + "_value_after", rankings[i].ratingAfter);
    }
}

} // namespace

void AnalyticsInterface::OnGameBegun(const EventConfig& eventConfig)
{
    AnalyticsData data;
    LogEvent("GameBegun", AddGameData(data, eventConfig, false, false));
}

void AnalyticsInterface::OnGameStart(const EventConfig& eventConfig, const MatchReport& report, const MvRoom*)
{
    AnalyticsData data;
    // The banner parameters are left out when unset, which is an empty name or a position of -1.
    // Position 0 is a real value and is sent.
    AddGameData(data, eventConfig, false, false)
        .Add("StartLocation", report.AnalyticsGameStartLocation)
        .Add("StartState", report.AnalyticsGameStartState)
        .AddIf(!report.AnalyticsBannerName.isEmpty(), "BannerName", report.AnalyticsBannerName)
        .AddIf(report.AnalyticsBannerPosition != -1, "BannerPosition", report.AnalyticsBannerPosition);
    LogEvent("GameStarted", data);
}

// Combines three sources: the event configuration and the result come from the caller, scores and
// swap counts from the global model's current match report, and the bonus flags from the running
// match model. Both models must therefore still hold this match when the method is called.
void AnalyticsInterface::OnGameFinished(const EventConfig& eventConfig, bool won, const QString& finishCondition,
                                        int streakCount, const QList<RankingUpdate>& myRankings,
                                        const QList<RankingUpdate>& opponentRankings)
{
    const auto report = Global::Model::getInstance().currentMatchReport();
    // Works on a copy, or on a default-constructed report if there is none, so the event goes out
    // either way and the lines below need no null tests.
    const MatchReport match = report ? *report : MatchReport();
    const MatchMain::Model& model = MatchMain::Model::Current();
    AnalyticsData data;
    AddGameData(data, eventConfig, true, won)
        .Add("GameWon", won)
        .Add("Score", match.TotalScore1)
        .Add("DicaroAchieved", model.HasAchievedDicaroBonus(1));
    const auto* journey = dynamic_cast<const JourneysEventConfiguration*>(eventConfig.get());
    // The opponent's score is sent if the match had an opponent, or if it belongs to a journey
    // whose play type is something other than ScoreTarget. A score-target journey without an
    // opponent leaves both keys out.
    if (match.Opponent != OpponentType::None || (journey && journey->GamePlayType != GamePlayType::ScoreTarget))
        data.Add("OpponentsScore", match.TotalScore2).Add("OpponentDicaroAchieved", model.HasAchievedDicaroBonus(2));
    // The report has no count of free swaps, so they are what remains of the total: 7 used, 2
    // bought and 1 from a rewarded video leave 4.
    const int free = match.TotalSwapsUsed - match.TotalSwapsBought - match.TotalSwapsRewardedVideo;
    data.Add("EndCondition", finishCondition)
        .Add("MatchmakingAverageScore", MatchController::GetRecentAverageScore(eventConfig.get()))
        .Add("TotalSwapsUsed", match.TotalSwapsUsed)
        .Add("FreeSwapsUsed", free)
        .Add("PaidSwapsUsed", match.TotalSwapsBought)
        .Add("RewardedVideoSwapsUsed", match.TotalSwapsRewardedVideo)
        .Add("HintsUsed", match.TotalHintsUsed)
        .Add("StreakCount", streakCount);
    // The two prefixes keep the lists apart, as both number their entries from 1.
    AddRankings(data, "my_ranking_", myRankings);
    AddRankings(data, "opponent_ranking_", opponentRankings);
    Log::Info("OnGameFinished() TotalSwapsUsed: {0} . FreeSwapsUsed: {1} .PaidSwapsUsed: {2}. "
              "RewardedVideoSwapsUsed: {3}",
              match.TotalSwapsUsed, free, match.TotalSwapsBought, match.TotalSwapsRewardedVideo);
    LogEvent("GameFinished", data);
}

void AnalyticsInterface::OnWordEntered(const QString& wordPlayed, int wordLength, int possibleLength, int swapsUsed,
                                       int wordScore, int roundNumber, int totalRounds)
{
    AnalyticsData data =
        WordData(wordPlayed, wordLength, possibleLength, swapsUsed, wordScore, roundNumber, totalRounds);
    LogEvent("WordEntered", WithMatch(data));
}

// Extends the parameters of "WordEntered" with the continues of the round and the running scores
// of both sides. The values are sent as given; nothing is added up or checked here.
void AnalyticsInterface::OnGameRound(const QString& wordPlayed, int wordLength, int possibleLength, int swapsUsed,
                                     int wordScore, int roundNumber, int totalRounds, int round_free_continues,
                                     int round_paid_continues, int round_rv_continues, int opponent_round_score,
                                     int opponent_running_score, int running_score)
{
    AnalyticsData data =
        WordData(wordPlayed, wordLength, possibleLength, swapsUsed, wordScore, roundNumber, totalRounds);
    data.Add("round_free_continues", round_free_continues)
        .Add("round_paid_continues", round_paid_continues)
        .Add("round_rv_continues", round_rv_continues)
        .Add("opponent_round_score", opponent_round_score)
        .Add("opponent_running_score", opponent_running_score)
        .Add("running_score", running_score);
    Log::Info("game_round. round_free_continues: {0}. round_paid_continues: {1}. round_rv_continues: {2}. "
              "opponent_round_score: {3}. opponent_running_score: {4}. running_score: {5}",
              round_free_continues, round_paid_continues, round_rv_continues, opponent_round_score,
              opponent_running_score, running_score);
    LogEvent("game_round", WithMatch(data));
}

void AnalyticsInterface::OnRoundSkipped(int roundNumber, int totalRounds)
{
    // The word keys are left out altogether for a skipped round, not sent with empty values.
    AnalyticsData data = AnalyticsData().Add("RoundNumber", roundNumber).Add("TotalRounds", totalRounds);
    LogEvent("RoundSkipped", WithMatch(data));
}

void AnalyticsInterface::OnUseStart()
{
    // Sent without the event and match description that WithMatch would add.
    LogEvent("StartUsed", AnalyticsData());
}

// Sends the event first, then raises the saved counters and posts the attribution milestones that
// depend on them. The save manager must already exist at this point.
void AnalyticsInterface::OnUseSwap(bool boughtSwap, const QString& storedTiles, bool rewardedVideo)
{
    const MatchMain::Model& model = MatchMain::Model::Current();
    // Round and amount are read from the match model at the moment of the call, so whether
    // roundStage already includes this swap depends on when the caller advances the model.
    AnalyticsData data = AnalyticsData()
                             .Add("UsedOnRound", model.currentRound)
                             .Add("AmountUsed", model.roundStage)
                             .Add("PaidFor", boughtSwap)
                             .Add("StoredTiles", storedTiles)
                             .Add("RewardedVideo", rewardedVideo)
                             .Add("GemBalance", GemBalance());
    LogEvent("SwapUsed", WithMatch(data));

    SaveDataManager& saved = *SaveDataManager::Instance();
    if (boughtSwap) {
        // The counter is saved before it is tested, so the test sees the swap just bought: going
        // from 9 to 10 posts the event, going from 10 to 11 does not.
        saved.SaveSwapBought(saved.SwapsBought() + 1);
        if (saved.SwapsBought() == 10)
            AttributionManager::PostUniqueEvent(QString("10 paid swaps"));
    }
    if (rewardedVideo)
        saved.SaveRewardedVideoSwapBought(saved.RewardedVideoSwaps() + 1);
    // Every swap counts here, whether free, bought or earned by a video; the free count below
    // relies on that.
    saved.SaveUsedSwap(saved.UsedSwaps() + 1);
    if (saved.UsedSwaps() == 50)
        AttributionManager::PostUniqueEvent(QString("50 swaps"));
    // Must follow all three updates above, or the swap just used would be counted as free or
    // missed. With 12 used, 5 bought and 2 from videos, 5 are free.
    const int free = saved.UsedSwaps() - saved.SwapsBought() - saved.RewardedVideoSwaps();
    // A bought swap raises both the total and the bought count and so leaves the free count
    // unchanged. The same milestone can therefore match again on a later swap, and goes through
    // PostUniqueEvent like the others.
    const QString candidate = free == 50 ? "50 free swaps day 0 " : free == 5 ? "5 free swaps on day 0" : "";
    // The day is looked up only once a milestone has been reached.
    if (!candidate.isEmpty() && ServerTimeUtil::IsDayZero())
        AttributionManager::PostUniqueEvent(candidate);
}

void AnalyticsInterface::OnUseHint(int hintLetterCount, int hintWordLength)
{
    // Read once, so that the event and the log line report the same round.
    const int round = MatchMain::Model::Current().currentRound;
    AnalyticsData data = AnalyticsData()
                             .Add("UsedOnRound", round)
                             .Add("HintWordLength", hintWordLength)
                             .Add("HintLetterCount", hintLetterCount);
    Log::Info("OnUseHint() UsedOnRound: {0}.  HintWordLength: {1}. HintLetterCount: {2}", round, hintWordLength,
              hintLetterCount);
    LogEvent("HintUsed", WithMatch(data));
}

void AnalyticsInterface::OnResigned(const EventConfig& eventConfig)
{
    AnalyticsData data;
    // Describes the configuration passed in, not the global model's current event, and marks the
    // game as neither finished nor won.
    LogEvent("OnGameResign", AddGameData(data, eventConfig, false, false));
}

void AnalyticsInterface::OnBackedOutOfGame(const EventConfig& eventConfig)
{
    AnalyticsData data;
    LogEvent("OnBackedOutOfGame", AddGameData(data, eventConfig, false, false));
}

void AnalyticsInterface::OnFindNewRandomMatch()
{
    AnalyticsData data;
    // The flags are fixed: the match is described as finished and not won, whatever its result
    // was. "RematchClicked" does the same.
    LogEvent("FindNewRandomMatch", WithMatch(data, true, false));
}

void AnalyticsInterface::OnRematchClick()
{
    AnalyticsData data;
    LogEvent("RematchClicked", WithMatch(data, true, false));
}

void AnalyticsInterface::OnShuffleButtonClick()
{
    LogEvent("ShuffleButtonClicked", AnalyticsData());
}

void AnalyticsInterface::CorruptMatchFound(const QString& roomId, const QString& ourName, const QString& theirName)
{
    // Goes to the error log as well, with the same three values as the event.
    Log::Error("CorruptMatchFound RoomID: {0}, OurName: {1}, TheirName: {2}", roomId, ourName, theirName);
    LogEvent("CorruptMatchFound",
             AnalyticsData().Add("RoomID", roomId).Add("OurName", ourName).Add("TheirName", theirName));
}

void AnalyticsInterface::OnLettaroTooltipShown()
{
    AnalyticsData data;
    // Takes no configuration, unlike the calls that pass one to AddGameData. The event name
    // differs from the method name, so search for "DicaroTooltipShown" when tracing it.
    LogEvent("DicaroTooltipShown", GetEventAndAddGameData(data, false, false, false));
}

void AnalyticsInterface::OnTryFindOpponent()
{
    LogEvent("TryFindOpponent", AnalyticsData());
}

void AnalyticsInterface::OnDidntFindOpponent()
{
    LogEvent("CouldntFindOpponent", AnalyticsData());
}

void AnalyticsInterface::OnFoundOpponent(float timeToFind, bool isFriend)
{
    // The time is turned into text with ToText before it is added, so it is sent as a string and
    // not as a number.
    LogEvent("FoundOpponent", AnalyticsData().Add("TimeToFind", ToText(timeToFind)).Add("IsFriend", isFriend));
}

void AnalyticsInterface::PausedWaitingForOpponent(float timeTilPause)
{
    // The parameters are gathered as for any event, but the event goes out without them.
    const AnalyticsData unsent = AnalyticsData().Add("TimeBeforeKill", timeTilPause);
    Q_UNUSED(unsent);
    LogEvent("PausedWaitingForOpponent");
}
