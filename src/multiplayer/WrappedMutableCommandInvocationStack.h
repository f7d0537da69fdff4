#pragma once

#include "multiplayer/rooms/GameState.h"

/// A log that grows in front of an unchanged source log.
class WrappedMutableCommandInvocationStack : public ICommandInvocationStack {
public:
    explicit WrappedMutableCommandInvocationStack(std::shared_ptr<ICommandInvocationStack> log);

    void AddCommandInvocation(std::shared_ptr<ICommandInvocation> invocation);

    int AvailableInvocations() const override;
    int TotalInvocations() const override;
    std::shared_ptr<ICommandInvocation> GetLastInvocation() const override;
    QList<std::shared_ptr<ICommandInvocation>> GetAllAvailableInvocations() const override;
    /// The added invocations newest first, then the source's.
    std::unique_ptr<InvocationEnumerator> EnumeratorFromTheEnd() const override;
    /// The source's, then the added invocations oldest first.
    std::unique_ptr<InvocationEnumerator> EnumeratorFromTheBeginning() const override;

    /// Walks one enumerator, then the other.
    class WrappedEnumerator : public InvocationEnumerator {
    public:
        WrappedEnumerator(std::unique_ptr<InvocationEnumerator> first, std::unique_ptr<InvocationEnumerator> second)
            : _first(std::move(first)), _second(std::move(second))
        {
        }
        bool MoveNext() override;
        std::shared_ptr<ICommandInvocation> Current() const override;
        void Reset() override;

    private:
        std::unique_ptr<InvocationEnumerator> _first, _second;
        bool _nowSecond = false;
    };

private:
    std::shared_ptr<ICommandInvocationStack> _wrapped;
    QList<std::shared_ptr<ICommandInvocation>> _addedCommandInvocations;
    QList<std::shared_ptr<ICommandInvocation>> _reversedAddedCommandInvocations;
};
