#pragma once

#include "multiplayer/WrappedMutableCommandInvocationStack.h"

/// One command to predict.
struct PredictionCommandRequest {
    QString Command;
    std::shared_ptr<IGenericPayload> GenericPayload;
    std::shared_ptr<IPayload> Payload;
    qint64 InvokerUserId = 0;
};

/// An invocation that the engine adds in the room's own name; a payload it lacks is empty.
struct PredictionSystemCommandInvocation {
    QString Command;
    std::shared_ptr<IPayload> Payload;
    std::shared_ptr<IGenericPayload> GenericPayload;
};

/// What a command's handler is given: the invocation, the room's log with it at the end, and whether the
/// invocation itself goes into the room's log.
class PredictionCommandContext {
public:
    PredictionCommandContext(std::shared_ptr<ICommandInvocation> commandInvocation,
                             std::shared_ptr<ICommandInvocationStack> predictedInvocationStack)
        : _commandInvocation(std::move(commandInvocation)),
          _predictedInvocationStack(std::move(predictedInvocationStack))
    {
    }

    /// Null when the command carries none.
    template <class T>
    std::shared_ptr<T> GetGenericPayload() const
    {
        return _commandInvocation->GenericPayload()->GetPayloadOrNull<T>();
    }
    std::optional<OrderedMap<QString, JsonValue>> GetGenericPayload() const
    {
        const auto payload = _commandInvocation->GenericPayload();
        if (payload->Empty())
            return std::nullopt;
        return payload->GetPayloadDictionary();
    }
    std::shared_ptr<IPayload> GetPayload() const { return _commandInvocation->Payload(); }
    qint64 GetInvokerUserId() const { return _commandInvocation->InvokerUserId(); }
    const ICommandInvocation& GetCommandInvocation() const { return *_commandInvocation; }

    void AddSystemCommandInvocation(PredictionSystemCommandInvocation invocation)
    {
        _systemCommandInvocations.append(std::move(invocation));
    }
    const QList<PredictionSystemCommandInvocation>& GetSystemCommandInvocations() const
    {
        return _systemCommandInvocations;
    }
    const ICommandInvocationStack& GetPredictedInvocationStack() const { return *_predictedInvocationStack; }
    bool IsPersistingCommandInvocation() const { return _persistingCommandInvocation; }
    void SetPersistingCommandInvocation(bool flag) { _persistingCommandInvocation = flag; }

private:
    std::shared_ptr<ICommandInvocation> _commandInvocation;
    QList<PredictionSystemCommandInvocation> _systemCommandInvocations;
    std::shared_ptr<ICommandInvocationStack> _predictedInvocationStack;
    bool _persistingCommandInvocation = true;
};
