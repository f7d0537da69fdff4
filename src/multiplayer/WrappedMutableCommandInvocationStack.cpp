/*
 * Keeps added invocations in two lists beside the wrapped log, one oldest first and one newest
 * first, and answers each query by joining them with the wrapped log's own answer. Nothing here
 * adds to the wrapped log. Walks in either direction chain two enumerators, so a caller sees one
 * continuous log.
 */
#include "multiplayer/WrappedMutableCommandInvocationStack.h"

#include "multiplayer/rooms/CommonGameState.h"

WrappedMutableCommandInvocationStack::WrappedMutableCommandInvocationStack(std::shared_ptr<ICommandInvocationStack> log)
    : _wrapped(std::move(log))
{
    Require(_wrapped != nullptr, "Wrap a log that exists");
}

void WrappedMutableCommandInvocationStack::AddCommandInvocation(std::shared_ptr<ICommandInvocation> invocation)
{
    // Copied here and moved only on the next line; the other way round, this list would receive a
    // null pointer.
    _addedCommandInvocations.append(invocation);
    _reversedAddedCommandInvocations.prepend(std::move(invocation));
}

int WrappedMutableCommandInvocationStack::AvailableInvocations() const
{
    return _wrapped->AvailableInvocations() + int(_addedCommandInvocations.size());
}

int WrappedMutableCommandInvocationStack::TotalInvocations() const
{
    // With 10 total and 3 available in the source, two additions give 12 total and 5 available.
    return _wrapped->TotalInvocations() + int(_addedCommandInvocations.size());
}

std::shared_ptr<ICommandInvocation> WrappedMutableCommandInvocationStack::GetLastInvocation() const
{
    return _addedCommandInvocations.isEmpty() ? _wrapped->GetLastInvocation() : _addedCommandInvocations.last();
}

QList<std::shared_ptr<ICommandInvocation>> WrappedMutableCommandInvocationStack::GetAllAvailableInvocations() const
{
    return _wrapped->GetAllAvailableInvocations() + _addedCommandInvocations;
}

std::unique_ptr<InvocationEnumerator> WrappedMutableCommandInvocationStack::EnumeratorFromTheEnd() const
{
    // The list enumerator holds its own copy, so an invocation added during a walk does not appear
    // in that half.
    return std::make_unique<WrappedEnumerator>(
        std::make_unique<ListInvocationEnumerator>(_reversedAddedCommandInvocations), _wrapped->EnumeratorFromTheEnd());
}

std::unique_ptr<InvocationEnumerator> WrappedMutableCommandInvocationStack::EnumeratorFromTheBeginning() const
{
    return std::make_unique<WrappedEnumerator>(_wrapped->EnumeratorFromTheBeginning(),
                                               std::make_unique<ListInvocationEnumerator>(_addedCommandInvocations));
}

bool WrappedMutableCommandInvocationStack::WrappedEnumerator::MoveNext()
{
    if (!_nowSecond) {
        if (_first->MoveNext())
            return true;
        // The same call falls through to the second enumerator, so the switch leaves no gap: after
        // two invocations in the first, the third MoveNext lands on the second's first.
        _nowSecond = true;
    }
    return _second->MoveNext();
}

std::shared_ptr<ICommandInvocation> WrappedMutableCommandInvocationStack::WrappedEnumerator::Current() const
{
    return _nowSecond ? _second->Current() : _first->Current();
}

void WrappedMutableCommandInvocationStack::WrappedEnumerator::Reset()
{
    _first->Reset();
    _second->Reset();
    _nowSecond = false;
}
