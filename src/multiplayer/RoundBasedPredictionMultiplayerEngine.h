#pragma once

#include "multiplayer/PredictionMultiplayerEngine.h"

/// Predicts "round_based" rooms: a submitted round or a resign runs the round check.
class RoundBasedPredictionMultiplayerEngine : public PredictionMultiplayerEngine {
public:
    void SubmitRound(PredictionCommandContext& context);
    void Resign(PredictionCommandContext& context);

protected:
    QList<PredictionCommandMethodInfo> MarkedHandlers() const override;
};

/// Predicts "recorded_round_based" rooms: each submission moves one round on; a resign ends the game.
class RoundBasedRecordedPredictionMultiplayerEngine : public PredictionMultiplayerEngine {
public:
    void SubmitRound(PredictionCommandContext& context);
    void Resign(PredictionCommandContext& context);

protected:
    QList<PredictionCommandMethodInfo> MarkedHandlers() const override;
};

/// Predicts "event_multiplayer" rooms: an entrant's update replaces its state and stays out of the log.
class MultiplayerEventPredictionMultiplayerEngine : public PredictionMultiplayerEngine {
public:
    void SubmitRound(PredictionCommandContext& context);

protected:
    QList<PredictionCommandMethodInfo> MarkedHandlers() const override;
};
