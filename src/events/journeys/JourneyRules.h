#pragma once

#include "engine/core/DateTime.h"
#include "game/modes/records/JourneysConfig.h"

#include <QList>
#include <QString>

#include <optional>

class JourneysEventConfiguration;
class MvPrivateUserStateData;

/// The arithmetic of a journey that its screens share: the prices of skipping a wait and of keeping progress, the
/// checkpoints a loss falls back to, the waits between rounds and the progress bar's fill. Rounds are the journey's
/// entries: every one but the last is played, the last is the final reward.
namespace JourneyRules {

using Rounds = QList<Global::JourneysConfig>;

/// Gems to skip the rest of a wait: the hours and minutes of `left` (whole days and seconds do not count) plus a
/// tenth of an hour, at `gemCostPerHour`, rounded down; in single precision, as the price has always been reckoned.
int SkipPrice(TimeSpan left, int gemCostPerHour);

/// Checkpoints are shown only when some entries are checkpoints and some are not.
bool DisplayCheckpoints(const Rounds& rounds);
/// The highest checkpoint at or below `round` (`inclusive`) or below it; 0 when there is none.
int CheckpointAtOrBelow(const Rounds& rounds, int round, bool inclusive);
/// How many rounds a loss at `round` gives back: `round` less the checkpoint at or below it.
int LevelsLost(const Rounds& rounds, int round);
/// The gems that keep progress after a loss at this entry: the last gem price among its re-entry costs, else 0.
int ReEntryGemCost(const Global::JourneysConfig& round);
/// Whether a loss at `current` is offered re-entry: with checkpoints shown, after a lost round, off the first round
/// and off a checkpoint.
bool OffersReEntry(const Rounds& rounds, int current, std::optional<bool> lastRoundWon);
/// The rounds below `current` down to and including the first checkpoint below it (or round 0), nearest first.
QList<int> RoundsFromPreviousCheckpoint(const Rounds& rounds, int current);

/// The progress bar's fill at round `current` of `count` entries: current ÷ (count − 1); 0 for a journey of one
/// entry, which has no round to play.
float Fill(int current, int count);

/// The entry of the last round played, when the list names one that the journey has.
const Global::JourneysConfig* LastRoundPlayed(const JourneysEventConfiguration& journey,
                                              const MvPrivateUserStateData& data);
/// What is left of the wait after the last round: its victory wait after a win (or a bought re-entry), else its
/// defeat wait, from the time it ended. Zero without a round played; the most negative span once it is over.
TimeSpan TimeTilCanPlay(const JourneysEventConfiguration& journey, const MvPrivateUserStateData& data,
                        const DateTime& now);
/// The longer of the entry's two waits, which a skip takes off the end time so that either wait is over.
TimeSpan SkippedWait(const Global::JourneysConfig* lastRound);

/// "time_days_hours" with days and hours, "time_minutes_seconds" under an hour, else "time_hours_minutes".
QString TimeRemainingText(TimeSpan span);

/// The win of round current − 1 is still to be shown on the map.
bool JustCompleted(const QString& eventId, const MvPrivateUserStateData& data, int current);

} // namespace JourneyRules
