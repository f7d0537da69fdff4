/*
 * Connects the commands of three kinds of room to the handlers that predict their effect.
 * MarkedHandlers pairs a command name with a member function, and the handler passes the work to
 * RoundBasedRules or MultiplayerEventCommands, so the engines hold no rules themselves.
 */
#include "multiplayer/RoundBasedPredictionMultiplayerEngine.h"

#include "multiplayer/rooms/MultiplayerEventCommands.h"
#include "multiplayer/rooms/RoundBasedCommands.h"
#include "multiplayer/rooms/RoundBasedRules.h"

void RoundBasedPredictionMultiplayerEngine::SubmitRound(PredictionCommandContext& context)
{
    // The live check needs the predicted invocations, whereas the recorded engine below works
    // without the context.
    RoundBasedRules::CheckIfRoundsEnded(*this, context.GetPredictedInvocationStack());
}

void RoundBasedPredictionMultiplayerEngine::Resign(PredictionCommandContext& context)
{
    RoundBasedRules::CheckIfRoundsEnded(*this, context.GetPredictedInvocationStack());
}

QList<PredictionMultiplayerEngine::PredictionCommandMethodInfo>
RoundBasedPredictionMultiplayerEngine::MarkedHandlers() const
{
    return {Mark(RoundBasedCommands::SubmitRound, &RoundBasedPredictionMultiplayerEngine::SubmitRound),
            Mark(RoundBasedCommands::Resign, &RoundBasedPredictionMultiplayerEngine::Resign)};
}

void RoundBasedRecordedPredictionMultiplayerEngine::SubmitRound(PredictionCommandContext&)
{
    RoundBasedRules::SubmitRecordedRound(*this);
}

void RoundBasedRecordedPredictionMultiplayerEngine::Resign(PredictionCommandContext&)
{
    RoundBasedRules::ResignRecorded(*this);
}

QList<PredictionMultiplayerEngine::PredictionCommandMethodInfo>
RoundBasedRecordedPredictionMultiplayerEngine::MarkedHandlers() const
{
    // The same two command names as in the live engine, tied to this class's own handlers.
    return {Mark(RoundBasedCommands::SubmitRound, &RoundBasedRecordedPredictionMultiplayerEngine::SubmitRound),
            Mark(RoundBasedCommands::Resign, &RoundBasedRecordedPredictionMultiplayerEngine::Resign)};
}

void MultiplayerEventPredictionMultiplayerEngine::SubmitRound(PredictionCommandContext& context)
{
    // The update is applied to the user who invoked the command, and a payload must be present.
    MultiplayerEventCommands::ApplyPlayerUpdate(*this, context.GetInvokerUserId(), *context.GetPayload());
    context.SetPersistingCommandInvocation(false);
}

QList<PredictionMultiplayerEngine::PredictionCommandMethodInfo>
MultiplayerEventPredictionMultiplayerEngine::MarkedHandlers() const
{
    // The handler is called SubmitRound, yet the command it answers is UpdateParticipantState.
    return {Mark(MultiplayerEventCommands::UpdateParticipantState,
                 &MultiplayerEventPredictionMultiplayerEngine::SubmitRound)};
}
