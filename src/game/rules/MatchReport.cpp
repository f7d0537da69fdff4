/*
 * Ties each field of a match report to its JSON name by handing both to the visitor, one call a
 * field. The names are what stored reports are matched by, so a field can be renamed freely but
 * its quoted name can't without losing touch with reports already on the device.
 */
#include "game/rules/MatchReport.h"

void MatchReport::Members(JsonMembers& member)
{
    member("Version", Version);
    member("MatchType", MatchType);
    member("RoomId", RoomId);
    member("AIDifficulty", AIDifficulty);
    member("MasterSeed", MasterSeed);
    member("ChallengerUserId", ChallengerUserId);
    member("AnalyticsGameStartLocation", AnalyticsGameStartLocation);
    member("AnalyticsGameStartState", AnalyticsGameStartState);
    member("AnalyticsBannerName", AnalyticsBannerName);
    member("AnalyticsBannerPosition", AnalyticsBannerPosition);
    member("TimeRemaining", TimeRemaining);
    member("CurrentLetters", CurrentLetters);
    member("TilesDrawnThisRound", TilesDrawnThisRound);
    member("SwapsUsed", SwapsUsed);
    member("SwpasUsedthisRound", SwapsUsedThisRound); // sic: stored reports use this name
    member("SwapsRewardedVideoThisRound", SwapsRewardedVideoThisRound);
    // Only the current round's purchases, though the name doesn't say so; the match's sum goes
    // under TotalSwapsBought.
    member("SwapsBought", SwapsBoughtThisRound);
    member("TotalSwapsUsed", TotalSwapsUsed);
    member("TotalHintsUsed", TotalHintsUsed);
    member("TotalSwapsBought", TotalSwapsBought);
    member("TotalSwapsRewardedVideo", TotalSwapsRewardedVideo);
    member("CumulativeMatchTime", CumulativeMatchTime);
    member("MatchTime", MatchTime);
    member("CompletionType", CompletionType);
    member("WinnerId", WinnerId);
    member("DictionaryCode", DictionaryCode);
    member("TotalScore1", TotalScore1);
    member("TotalScore2", TotalScore2);
    member("HasDicaro1", HasDicaro1);
    member("HasDicaro2", HasDicaro2);
    member("RoundData1", RoundData1);
    member("RoundData2", RoundData2);
    member("CurrentHint", CurrentHint);
    member("WatchedRewardedAd", WatchedRewardedAd);
    // The name differs from the field, which is called Opponent in the class.
    member("OpponentType", Opponent);
}
