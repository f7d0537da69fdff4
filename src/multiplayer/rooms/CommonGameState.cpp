/*
 * Holds the parts of the plain records that need more than a getter: the lookup of a missing key,
 * the reversed copy of a log and the bounds check of an enumerator.
 */
#include "multiplayer/rooms/CommonGameState.h"

#include <algorithm>

QString DictionaryParameters::Get(const QString& key) const
{
    const QString* found = _dictionary.find(key);
    // A missing key gives a null string, which isEmpty cannot tell from a stored empty value.
    return found ? *found : QString();
}

ListCommandInvocationStack::ListCommandInvocationStack(int totalInvocations,
                                                       QList<std::shared_ptr<ICommandInvocation>> invocations)
    : _commandInvocations(std::move(invocations)), _totalInvocations(totalInvocations)
{
    // Reversed once here, so that walks from the end need no work of their own; this holds because
    // the log does not change.
    _reversedCommandInvocations = _commandInvocations;
    std::reverse(_reversedCommandInvocations.begin(), _reversedCommandInvocations.end());
}

std::shared_ptr<ICommandInvocation> ListCommandInvocationStack::GetLastInvocation() const
{
    // Calling last on an empty QList is not allowed, hence the check.
    return _commandInvocations.isEmpty() ? nullptr : _commandInvocations.last();
}

std::unique_ptr<InvocationEnumerator> ListCommandInvocationStack::EnumeratorFromTheEnd() const
{
    return std::make_unique<ListInvocationEnumerator>(_reversedCommandInvocations);
}

std::unique_ptr<InvocationEnumerator> ListCommandInvocationStack::EnumeratorFromTheBeginning() const
{
    return std::make_unique<ListInvocationEnumerator>(_commandInvocations);
}

std::shared_ptr<ICommandInvocation> ListInvocationEnumerator::Current() const
{
    // Also fails after MoveNext has returned false, when the position is past the end.
    Require(_at >= 0 && _at < _list.size(), "Call MoveNext before Current");
    return _list[_at];
}
