/*
 * Rolls the contents of loot boxes and keeps their amount curves in two forms. The JSON form of an
 * entry holds only the travelling curve, so the import rebuilds the runtime curve before a roll
 * evaluates it. A roll first draws the amount of each entry and marks the cards with the themed
 * set id, then hands the list to the rarity step, with one generator feeding both. Rolling leaves
 * the entries as they are but overwrites the box's current set id.
 */
#include "economy/rewards/LootBox.h"

#include "economy/rewards/RewardTerms.h"
#include "economy/rewards/RewardUtil.h"
#include "economy/rewards/ThemedUnlockableSet.h"
#include "engine/core/Clock.h"
#include "engine/core/Enums.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Texts.h"

#include <QMap>

#include <algorithm>
#include <optional>

namespace Economy {

namespace {

/// The seed of a roll: the sum of the local clock's parts, so rolls in the same millisecond draw alike.
qint32 ClockSeed()
{
    const DateTime now = Clock::Now();
    return now.Year() + now.Month() + now.Day() + now.Hour() + now.Minute() + now.Second() +
           now.TimeOfDay().Milliseconds();
}

bool IsCardCurrency(Global::EventCurrencies currency)
{
    using C = Global::EventCurrencies;
    return currency == C::ShardCommon || currency == C::ShardRare || currency == C::ShardEpic || currency == C::Shard;
}

} // namespace

LootBoxReward::LootBoxReward(Global::EventReward reward, const QString& itemId, bool useRange, int minAmount,
                             int maxAmount, Random* random, const Curve& curve)
    : Reward(std::move(reward)), UseRange(useRange), MinAmount(minAmount), MaxAmount(maxAmount), ProbabilityCurve(curve)
{
    std::optional<Random> own;
    if (!random)
        random = &own.emplace(ClockSeed());
    // The curve may leave 0 to 1, so the result is clamped: with bounds 10 and 20 a curve value of
    // 1.2 gives 22 and ends as 20. The inner max keeps the upper bound from falling below the
    // lower, which std::clamp requires; bounds 10 and 5 always pay 10.
    if (UseRange)
        Reward.Amount = std::clamp(GetWeightedRandom(*random), MinAmount, std::max(MinAmount, MaxAmount));
    if (IsCardCurrency(Reward.Currency))
        Reward.ItemId = itemId;
}

int LootBoxReward::GetValueAtCurveTime(float time) const
{
    // With bounds 10 and 20 a curve value of 0.57 gives 15.7 and so 15; the maximum itself comes
    // up only where the curve reaches 1.
    return int(MinAmount + ProbabilityCurve.Evaluate(time) * float(MaxAmount - MinAmount));
}

int LootBoxReward::GetWeightedRandom(Random& random) const
{
    return GetValueAtCurveTime(float(random.NextDouble()));
}

void LootBoxReward::ImportCurve()
{
    if (SerializableCurve.Keys.isEmpty()) {
        // A drawn amount with no curve spreads evenly over the range.
        if (UseRange && ProbabilityCurve.keys.isEmpty()) {
            ProbabilityCurve = Curve::Linear(0, 0, 1, 1);
            EvaluateAverage();
        }
        // An entry that already has a runtime curve keeps it, and a fixed amount keeps the average
        // it arrived with.
        return;
    }
    Curve curve;
    for (const SerializableKeyFrame& key : SerializableCurve.Keys)
        curve.keys.append({key.Time, key.Value, key.InTangent, key.OutTangent});
    // Keys may arrive in any order; the runtime curve gets them by rising time.
    std::sort(curve.keys.begin(), curve.keys.end(),
              [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    ProbabilityCurve = curve;
    EvaluateAverage();
}

void LootBoxReward::ExportCurve()
{
    if (ProbabilityCurve.keys.isEmpty())
        return;
    QList<SerializableKeyFrame> keys;
    // Weights and the weighted mode are not taken over by the import, so they go out as 0; the
    // order of values must match the members of SerializableKeyFrame.
    for (const Keyframe& key : ProbabilityCurve.keys)
        keys.append({key.inTangent, 0, key.outTangent, 0, key.time, key.value, 0});
    SerializableCurve.Keys = keys;
}

void LootBoxReward::EvaluateAverage()
{
    // Samples the curve at 100 even steps from 0 to about 0.99 and averages the truncated amounts.
    // A straight curve over 0 to 10 gives about 4.5, not 5, since each amount is cut to a whole
    // number.
    float sum = 0;
    float time = 0;
    for (int step = 0; step < 100; ++step, time += 0.01f)
        sum += float(GetValueAtCurveTime(time));
    Average = sum / 100;
}

QString LootBox::LootboxID() const
{
    return RewardTerms::PREFIX_ID_LOOTBOX + Name;
}

void LootBox::ImportLootbox(const LootBox& incoming)
{
    Name = incoming.Name;
    Rewards = incoming.Rewards;
    ChanceSettings = incoming.ChanceSettings;
    CurrentThemedUnlockableSetId = incoming.CurrentThemedUnlockableSetId;
    for (LootBoxReward& reward : Rewards)
        reward.ImportCurve();
}

void LootBox::ExportAllCurves()
{
    for (LootBoxReward& reward : Rewards)
        reward.ExportCurve();
}

QList<Global::EventReward> LootBox::Roll(const std::shared_ptr<ThemedUnlockableSet>& themedSetOverride)
{
    // An override wins over the box's own set; with neither, cards get an empty id.
    CurrentThemedUnlockableSetId = QString("");
    if (_themedUnlockableSet)
        CurrentThemedUnlockableSetId = _themedUnlockableSet->ID();
    if (themedSetOverride)
        CurrentThemedUnlockableSetId = themedSetOverride->ID();

    Random random(ClockSeed());
    // A total other than 100 only logs; the roll goes on with the chances as they are.
    const float total = ChanceSettings.TotalChance();
    if (total > 100)
        Log::Warning("<color=yellow>" + Name +
                     " rolled with chance of >100%! (Not critical, but can affect accuracy of intended chance. "
                     "Decrease chance numbers to match exactly 100%.</color>");
    else if (total < 100)
        Log::Warning("<color=yellow>" + Name +
                     " rolled with chance of <100%! (Not critical, but can affect accuracy of intended chance. "
                     "Increase chance numbers to match exactly 100%.</color>");

    QList<Global::EventReward> result;
    // One generator serves the whole list, because a clock seed per entry could repeat the same
    // draw within a millisecond. Entries with a fixed amount take no number from it.
    for (const LootBoxReward& entry : Rewards)
        result.append(LootBoxReward(entry.Reward, CurrentThemedUnlockableSetId, entry.UseRange, entry.MinAmount,
                                    entry.MaxAmount, &random, entry.ProbabilityCurve)
                          .Reward);
    RewardUtil::GenerateShardsWithRarity(result, ChanceSettings, &random);
    return result;
}

bool LootBox::IsCardPackType() const
{
    QList<Global::EventReward> entries;
    for (const LootBoxReward& entry : Rewards)
        entries.append(entry.Reward);
    return RewardUtil::IsRewardListSuitableForCardPack(entries);
}

QString LootBox::GetTranslatedName() const
{
    return Translate(NameTranslationKey);
}

QString LootBox::GetTranslatedNameSpaced() const
{
    return Translate(NameTranslationKeySpaced);
}

QString LootBox::SimulateRoll()
{
    QString text = Name + " REWARDS, ROLLED ONCE:";
    const QList<Global::EventReward> rolled = Roll();
    for (qsizetype i = 0; i < rolled.size(); ++i)
        text += Format("\n{0}. {1} {2} | {3}", i + 1, EnumName(rolled[i].Currency), rolled[i].Amount, rolled[i].ItemId);
    Log::Info(text);
    return text;
}

QString LootBox::SimulateRollHundredTimesAndAverage()
{
    // The mean over the rolls in which the currency came up, in the order the currencies first came up.
    QList<Global::EventCurrencies> order;
    QMap<Global::EventCurrencies, std::pair<double, int>> sums;
    for (int roll = 0; roll < 100; ++roll)
        for (const Global::EventReward& reward : Roll()) {
            if (!sums.contains(reward.Currency))
                order.append(reward.Currency);
            // Counts entries, not rolls: two entries of one currency paying 10 and 20 in the same
            // roll add 2 to the count and average 15.
            auto& [sum, count] = sums[reward.Currency];
            sum += reward.Amount;
            ++count;
        }
    QString text = Name + " REWARDS, ROLLED 100 TIMES AND AVERAGED:";
    for (const Global::EventCurrencies currency : order) {
        const auto [sum, count] = sums.value(currency);
        const double mean = sum / count;
        if (mean > 0)
            text += Format("\n{0} {1}", EnumName(currency), mean);
    }
    Log::Info(text);
    return text;
}

QString RarityUiData::TranslatedName() const
{
    return Translate(NameTranslationKey);
}

} // namespace Economy
