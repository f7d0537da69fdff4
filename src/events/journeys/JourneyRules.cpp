/*
 * Works out a journey's checkpoints, re-entry offers, waits and time texts from the round list and
 * the saved player data, changing neither. The functions keep no state and build on one another:
 * OffersReEntry asks DisplayCheckpoints, LevelsLost asks CheckpointAtOrBelow, and TimeTilCanPlay
 * starts from LastRoundPlayed. Rounds are zero-based indices throughout, and the current time is
 * passed in by the caller.
 */
#include "events/journeys/JourneyRules.h"

#include "engine/core/Texts.h"
#include "game/modes/records/JourneysEventConfiguration.h"
#include "playerstate/records/MvPrivateUserStateData.h"

#include <limits>

namespace JourneyRules {

int SkipPrice(TimeSpan left, int gemCostPerHour)
{
    const float hours = float(left.Hours());
    const float minutes = float(left.Minutes());
    // The 0.1 adds a tenth of an hour to the price, and the cast drops the fraction. At 12 gems an
    // hour, 1 h 30 min gives 1.6 * 12 = 19.2, so 19; seconds do not count.
    return int((minutes / 60.0f + hours + 0.1f) * float(gemCostPerHour));
}

bool DisplayCheckpoints(const Rounds& rounds)
{
    int plain = 0;
    for (const Global::JourneysConfig& round : rounds)
        if (!round.IsCheckpoint)
            ++plain;
    // True only for a mix: a journey with no checkpoints, or with nothing but checkpoints, shows
    // none.
    return plain > 0 && plain < rounds.size();
}

int CheckpointAtOrBelow(const Rounds& rounds, int round, bool inclusive)
{
    // With checkpoints at 3 and 6, round 6 gives 6 when inclusive and 3 when not. Index 0 is never
    // tested, because the start is the fallback anyway.
    for (int index = inclusive ? round : round - 1; index > 0; --index)
        if (index < rounds.size() && rounds[index].IsCheckpoint)
            return index;
    return 0;
}

int LevelsLost(const Rounds& rounds, int round)
{
    // Round 5 with a checkpoint at 3 loses 2 levels; a round that is itself a checkpoint loses 0.
    return round - CheckpointAtOrBelow(rounds, round, true);
}

int ReEntryGemCost(const Global::JourneysConfig& round)
{
    int cost = 0;
    for (const Global::EventEntryCost& entry : round.ReEntryCost)
        if (entry.Currency == Global::EventCurrencies::Gem)
            cost = entry.Amount;
    return cost;
}

bool OffersReEntry(const Rounds& rounds, int current, std::optional<bool> lastRoundWon)
{
    // Needs a known loss: an empty lastRoundWon gives no offer. Round 0 and checkpoint rounds are
    // left out because a fall back from there loses nothing.
    return DisplayCheckpoints(rounds) && lastRoundWon.has_value() && !*lastRoundWon && current != 0 &&
           current < rounds.size() && !rounds[current].IsCheckpoint;
}

QList<int> RoundsFromPreviousCheckpoint(const Rounds& rounds, int current)
{
    QList<int> found;
    // Runs downwards and includes the checkpoint: from round 5 with a checkpoint at 2 it gives 4,
    // 3, 2. Without one it goes down to 0, and for round 0 it is empty.
    for (int round = current - 1; round >= 0; --round) {
        found.append(round);
        if (round < rounds.size() && rounds[round].IsCheckpoint)
            break;
    }
    return found;
}

float Fill(int current, int count)
{
    // Avoids dividing by zero for a single round. With 11 rounds, round 5 gives 5 / 10 = 0.5.
    if (count <= 1)
        return 0;
    return float(current) / float(count - 1);
}

const Global::JourneysConfig* LastRoundPlayed(const JourneysEventConfiguration& journey,
                                              const MvPrivateUserStateData& data)
{
    const QList<int>* played = data.EventRoundsPlayed.find(journey.EventID());
    if (!played || played->isEmpty() || !journey.RoundConfigurations)
        return nullptr;
    const int last = played->last();
    if (last < 0 || last >= journey.RoundConfigurations->size())
        return nullptr;
    // Points into the journey's own list, so it must not be kept beyond that list or across
    // changes to it.
    return &(*journey.RoundConfigurations)[last];
}

TimeSpan TimeTilCanPlay(const JourneysEventConfiguration& journey, const MvPrivateUserStateData& data,
                        const DateTime& now)
{
    const Global::JourneysConfig* last = LastRoundPlayed(journey, data);
    // No known last round gives a zero span, whereas a wait that is over gives the smallest
    // possible one. Callers should therefore compare with zero and not test for equality.
    if (!last)
        return TimeSpan();
    const bool won = data.EventRoundCompletion.value(journey.EventID(), false);
    const double minutes = won ? last->VictoryWaitTimeInMinutes : last->DefeatWaitTimeInMinutes;
    const DateTime* ended = data.EventCompletionTimes.find(journey.EventID());
    if (!ended)
        return TimeSpan::FromTicks(std::numeric_limits<qint64>::min());
    const DateTime unlock = ended->AddMinutes(minutes);
    if (!(unlock > now))
        return TimeSpan::FromTicks(std::numeric_limits<qint64>::min());
    return unlock - now;
}

TimeSpan SkippedWait(const Global::JourneysConfig* lastRound)
{
    if (!lastRound)
        return TimeSpan();
    // Takes the longer of the two waits, so the span covers the last round whether it was won or
    // lost.
    return TimeSpan::FromMinutes(std::max(lastRound->VictoryWaitTimeInMinutes, lastRound->DefeatWaitTimeInMinutes));
}

QString TimeRemainingText(TimeSpan span)
{
    // Shows the two largest units: 2 days 5 hours drops the minutes, and under an hour it shows
    // minutes and seconds.
    if (span.Days() != 0)
        return Translate("time_days_hours", span.Days(), span.Hours());
    if (span.Hours() <= 0)
        return Translate("time_minutes_seconds", span.Minutes(), span.Seconds());
    return Translate("time_hours_minutes", span.Hours(), span.Minutes());
}

bool JustCompleted(const QString& eventId, const MvPrivateUserStateData& data, int current)
{
    if (!data.EventRoundCompletion.value(eventId, false))
        return false;
    const QList<int>* rewarded = data.EventRoundRewarded.find(eventId);
    // A missing list means that nothing has been rewarded yet. The round checked is the one before
    // current, so with current at 4 it looks for 3.
    return !rewarded || !rewarded->contains(current - 1);
}

} // namespace JourneyRules
