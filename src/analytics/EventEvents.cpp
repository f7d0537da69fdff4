// The events of timed events, the home carousel and the tutorial.

#include "analytics/AnalyticsInterface.h"
#include "analytics/AnalyticsRules.h"
#include "analytics/AnalyticsSources.h"
#include "analytics/AttributionManager.h"
#include "analytics/MagicTracker.h"
#include "game/modes/records/JourneysEventConfiguration.h"
#include "game/modes/records/ShowdownEventConfiguration.h"
#include "game/modes/util/EventUtil.h"
#include "playerstate/savedata/SaveDataManager.h"

using AnalyticsRules::AddRewardSums;

namespace {

/// The wait that a skip removed: round r's defeat wait after the previous round's victory wait.
template <class Round>
TimeSpan TimeSkipped(const EventConfigurationBase& config, const QList<Round>& rounds, int r)
{
    // A round number out of range gives a wait of 0 instead of reading past the list. Round 0 has
    // no round before it, so its victory wait is 0. A number equal to the size, such as 3 of 3
    // rounds, has no defeat wait but still takes the victory wait of the last round.
    const float defeatWait = r >= 0 && r < rounds.size() ? rounds[r].DefeatWaitTimeInMinutes : 0;
    const float previousVictoryWait = r >= 1 && r - 1 < rounds.size() ? rounds[r - 1].VictoryWaitTimeInMinutes : 0;
    return EventUtil::GetTimeTilCanPlayShowdown(config, defeatWait, previousVictoryWait);
}

// Common to the showdown and journey unlocks, which differ in the event name and in how they find
// the skipped time. The event data is added with both flags false and an empty event ID.
void LogUnlock(const QString& name, const EventConfig& config, bool skipVictoryWait, int gemsSpent, TimeSpan skipped)
{
    AnalyticsData data = AnalyticsData()
                             .Add("GemsSpent", gemsSpent)
                             .Add("TimeSkipped", skipped)
                             .Add("SkippingAfterVictory", skipVictoryWait);
    AnalyticsInterface::LogEvent(name, AnalyticsInterface::AddEventData(data, config, false, false, ""));
}

void LogEntry(const QString& name, const EventConfig& config, const QString& currencySpent, int amountSpent)
{
    AnalyticsData data;
    // AddEventData returns the object it filled, so the two spending keys land in data itself, and
    // data is what gets logged.
    AnalyticsInterface::AddEventData(data, config, false, false, "")
        .Add("CurrencySpent", currencySpent)
        .Add("AmountSpent", amountSpent);
    AnalyticsInterface::LogEvent(name, data);
}

/// The key of a reward in the chest and match reward events; empty for a kind they do not report.
QString RewardKey(const Global::EventReward& reward, bool withItemId)
{
    using Global::EventCurrencies;
    // The keys do not follow the enum names: a gold chest is "GoldScratcherReceived" and a bronze
    // one "StandardLootboxReceived". Check this table before deriving a key from a currency.
    switch (reward.Currency) {
    case EventCurrencies::Ticket:
        return "TicketsReceived";
    case EventCurrencies::Gem:
        return "GemsReceived";
    case EventCurrencies::XP:
        return "XPReceived";
    case EventCurrencies::CurrencyChestSilver:
        return "SilverLootboxReceived";
    case EventCurrencies::TileBack:
        return "TilebackReceived";
    case EventCurrencies::ShardCommon:
        return "ShardCommonReceived";
    case EventCurrencies::CurrencyChestGold:
        return "GoldScratcherReceived";
    case EventCurrencies::ShardRare:
        return "ShardRareReceived";
    case EventCurrencies::ShardEpic:
        return "ShardEpicReceived";
    case EventCurrencies::Shard:
        // With the item ID each shard gets a key of its own. Without it all shards share one key
        // and their amounts are added together.
        return withItemId ? "ShardReceived" + reward.ItemId : "ShardReceived";
    case EventCurrencies::CurrencyChestBronze:
        return "StandardLootboxReceived";
    case EventCurrencies::CurrencyChestPlatinum:
        return "PlatinumLootboxReceived";
    case EventCurrencies::Lootbox:
        // A loot box is only reported with its item ID. Without it the key is empty and the caller
        // leaves the reward out.
        return withItemId ? "LootboxReceived" + reward.ItemId : QString();
    default:
        return {};
    }
}

// Gives the two tutorial events the same keys. The step and the total are both ints, so their
// order matters at the call.
AnalyticsData TutorialData(const QString& tutorialSection, const QString& tutorialStep, int step, int totalStep)
{
    return AnalyticsData()
        .Add("TutorialName", "NewUxTutorial")
        .Add("TutorialSection", tutorialSection)
        .Add("TutorialStepName", tutorialStep)
        .Add("TutorialStepValue", step)
        .Add("TotalTutorialStepValue", totalStep);
}

} // namespace

void AnalyticsInterface::OnEventSlideOpen(const EventConfig& config, const QString& location)
{
    // The config is a pointer that may be null; without one there is nothing to describe and no
    // event is logged.
    if (!config)
        return;
    LogEvent("EnteredEventPage", AnalyticsData()
                                     .Add("EventName", config->EventName)
                                     .Add("Tagline", config->EventTagline)
                                     .Add("GameType", config->EventGameType)
                                     .Add("Location", location)
                                     .Add("EventID", config->EventID()));
}

void AnalyticsInterface::OnUnlockShowdown(const EventConfig& eventConfig, bool skipVictoryWait, int gemsSpent)
{
    // The cast gives null for a null config and for one of another class. The game type is tested
    // as well, so only a showdown of the Ladder type is logged and anything else is silently
    // dropped.
    const auto* showdown = dynamic_cast<const ShowdownEventConfiguration*>(eventConfig.get());
    if (!showdown || showdown->EventGameType != EventGameType::Ladder)
        return;
    // Missing round settings become an empty list, for which TimeSkipped works with two waits of
    // 0.
    LogUnlock("UnlockShowdown", eventConfig, skipVictoryWait, gemsSpent,
              TimeSkipped(*showdown, showdown->ShowdownConfigurations.value_or(QList<Global::ShowdownConfig>()),
                          showdown->GetCurrentRoundNumber()));
}

void AnalyticsInterface::OnUnlockJourney(const EventConfig& eventConfig, bool skipVictoryWait, int gemsSpent)
{
    // Works like OnUnlockShowdown, with the journey's class, game type and round list.
    const auto* journey = dynamic_cast<const JourneysEventConfiguration*>(eventConfig.get());
    if (!journey || journey->EventGameType != EventGameType::Journey)
        return;
    LogUnlock("UnlockJourney", eventConfig, skipVictoryWait, gemsSpent,
              TimeSkipped(*journey, journey->RoundConfigurations.value_or(QList<Global::JourneysConfig>()),
                          journey->GetCurrentRoundNumber()));
}

void AnalyticsInterface::OnPurchaseLeaderboardEntry(const EventConfig& eventConfig, const QString& currencySpent,
                                                    int amountSpent)
{
    // The entry is logged whatever it was paid with; only the counting below depends on the
    // currency.
    LogEntry("OnPurchaseLeaderboardEntry", eventConfig, currencySpent, amountSpent);
    // The currency arrives as text and has to be parsed before it can be compared. The Coin value
    // is the one that counts as a ticket entry here.
    if (ParseEnum<CorvaneConfig::CurrencyId>(currencySpent) != CorvaneConfig::CurrencyId::Coin)
        return;
    SaveDataManager& saved = *SaveDataManager::Instance();
    // The old count is read before the new one is saved, and the test below uses the old one. A
    // count of 4 therefore means that this is the fifth entry; at the sixth it is 5 and nothing is
    // posted.
    const int before = saved.LeaderboardEntriesWithTickets();
    saved.SaveEnteredLeaderboardWithTicket(before + 1);
    if (before == 4)
        AttributionManager::PostUniqueEvent(QString("5 leaderboard entries with tickets"));
}

void AnalyticsInterface::OnPurchaseSoloReEntry(const EventConfig& eventConfig, const QString& currencySpent,
                                               int amountSpent)
{
    LogEntry("OnPurhcaseSoloReEntry", eventConfig, currencySpent, amountSpent);
}

void AnalyticsInterface::OnPurchaseJourneyReEntry(const EventConfig& eventConfig, const QString& currencySpent,
                                                  int amountSpent)
{
    LogEntry("OnPurchaseJourneyReEntry", eventConfig, currencySpent, amountSpent);
}

// The event ID is passed along beside the config, and both flags are true because the rewards
// belong to a leaderboard that is over.
void AnalyticsInterface::OnCollectLeaderboardReward(const EventConfig& eventConfig, const QString& eventID,
                                                    const QList<Global::EventReward>& rewards, const QString& linkID)
{
    AnalyticsData data = AnalyticsData().Add("LinkID", linkID);
    AddRewardSums(data, rewards);
    LogEvent("CollectedLeaderboardReward", AddEventData(data, eventConfig, true, true, eventID));
    AttributionManager::PostEventToAttributionAndSocial("Collected leaderboard rewards");
}

void AnalyticsInterface::OnCollectMultipleLeaderboardRewards(const QStringList& claimedEventIds,
                                                             const QList<Global::EventReward>& totalClaimedRewards,
                                                             const QString& linkID)
{
    // Each ID is followed by the separator, the last one too, so A and B give "A - B - ". No
    // claimed events give an empty text and an amount of 0.
    QString ids;
    for (const QString& id : claimedEventIds)
        ids += id + " - ";
    AnalyticsData data = AnalyticsData()
                             .Add("LinkID", linkID)
                             .Add("AmountOfLeaderboardsClaimed", int(claimedEventIds.size()))
                             .Add("ClaimedLeaderboardIds", ids);
    // The claim spans several events, so there is no single config to add. The rewards are summed
    // over all of them.
    AddRewardSums(data, totalClaimedRewards);
    LogEvent("CollectedMultipleLeaderboardRewards", data);
}

void AnalyticsInterface::OnEventRewardsCollected(const EventConfig& config, const QList<Global::EventReward>& rewards,
                                                 const QString& eventID, bool eventFinished)
{
    AnalyticsData data;
    // The event data goes in first and the reward keys are added to the same object afterwards.
    AddEventData(data, config, true, eventFinished, eventID);
    // Two rewards under one key add up.
    for (const Global::EventReward& reward : rewards)
        if (const QString key = RewardKey(reward, true); !key.isEmpty())
            data.AddUp(key, reward.Amount);
    LogEvent("EventRewardsCollected", data);
}

// Reports the rewards of a match, so it adds game data instead of event data. Its reward keys
// leave out the item ID: shards of two kinds, 2 and 3, become one ShardReceived of 5, and rewards
// of the Lootbox kind are not reported.
void AnalyticsInterface::OnEventGameRewardsCollected(const EventConfig& config,
                                                     const QList<Global::EventReward>& rewards, bool eventFinished)
{
    AnalyticsData data;
    AddGameData(data, config, true, eventFinished);
    for (const Global::EventReward& reward : rewards)
        if (const QString key = RewardKey(reward, false); !key.isEmpty())
            data.AddUp(key, reward.Amount);
    LogEvent("EventGameRewardsCollected", data);
}

void AnalyticsInterface::OnSubmittedLeaderboardScore(const QString&, const QString& eventID, int score)
{
    // The event ID is the caller's, while the config comes from the model's current event, so the
    // game data describes whatever event is current at the time of the call. The first parameter
    // is not used.
    AnalyticsData data = AnalyticsData().Add("EventID", eventID).Add("Score", score);
    LogEvent("SubmittedLeaderboardScore",
             AddGameData(data, Global::Model::getInstance().CurrentEventConfig(), true, true));
}

void AnalyticsInterface::RecoverStreakDecision(bool didRecover, int dailyChallengeOldStreak,
                                               int dailyChallengeRePurchaseCount, int recoveryCost)
{
    LogEvent("RecoverStreakDecision", AnalyticsData()
                                          .Add("DidRecover", didRecover)
                                          .Add("CurrentStreak", dailyChallengeOldStreak)
                                          .Add("RePurchaseCount", dailyChallengeRePurchaseCount)
                                          .Add("RecoveryCost", recoveryCost));
}

void AnalyticsInterface::OnCarouselBannerClicked(int pos, const QString& sortOrderTag, const QString& name)
{
    // The banner's name is optional, and an empty one is left out rather than sent as empty text.
    LogEvent("BannerClicked", AnalyticsData()
                                  .Add("BannerPosition", pos)
                                  .Add("BannerTag", sortOrderTag)
                                  .AddIf(!name.isEmpty(), "BannerName", name));
}

void AnalyticsInterface::OnNewPlayerCarouselSwipe(int delta)
{
    LogEvent("NewPlayerCarouselSwipe", AnalyticsData().Add("Distance", delta));
}

void AnalyticsInterface::OnTutorialStageCompleted(const QString& tutorialSection, const QString& tutorialStep, int step,
                                                  int totalStep)
{
    LogEvent("TutorialFunnel", TutorialData(tutorialSection, tutorialStep, step, totalStep)
                                   .Add("PlayerLevel", AnalyticsSources::PlayerLevel()));
    // The total comes before the step here, the reverse of this method's own parameters. Both are
    // ints, so the compiler would not notice a swap.
    Global::MagicTracker::DoMagicOnTutorialStep(totalStep, step, tutorialStep);
}

void AnalyticsInterface::OnTutorialSkipped(const QString& tutorialSection, const QString& tutorialStep, int step,
                                           int totalStep)
{
    // A skip is logged without the player level and, unlike a completed stage, is not passed on to
    // MagicTracker.
    LogEvent("TutorialSkipped", TutorialData(tutorialSection, tutorialStep, step, totalStep));
}

void AnalyticsInterface::OnHandyHintShown(const QString& hintName, int hintLevel, int hintValue)
{
    LogEvent("HandyHintShown", AnalyticsData()
                                   .Add("HintName", hintName)
                                   .Add("HintLevel", hintLevel)
                                   .Add("HintValue", hintValue)
                                   .Add("PlayerLevel", AnalyticsSources::PlayerLevel()));
}

void AnalyticsInterface::OnTooltipShown(const QString& tooltipID)
{
    LogEvent("TooltipShown", AnalyticsData().Add("TooltipID", tooltipID));
}
