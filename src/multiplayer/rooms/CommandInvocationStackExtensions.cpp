/*
 * Filters a command log by command name or by predicate. Both throwing searches rest on
 * GetLastInvocationByPredicateOrNull and turn its null into an exception, while the list search
 * goes through all available invocations.
 */
#include "multiplayer/rooms/CommandInvocationStackExtensions.h"

#include "engine/core/Format.h"

namespace CommandInvocationStackExtensions {

QList<std::shared_ptr<ICommandInvocation>> GetAllAvailableInvocations(const ICommandInvocationStack& stack,
                                                                      const QStringList& commands)
{
    QList<std::shared_ptr<ICommandInvocation>> found;
    // Repeated commands are all kept. An empty list of commands matches nothing and gives an empty
    // result.
    for (const std::shared_ptr<ICommandInvocation>& invocation : stack.GetAllAvailableInvocations())
        if (commands.contains(invocation->Command()))
            found.append(invocation);
    return found;
}

std::shared_ptr<ICommandInvocation> GetLastInvocation(const ICommandInvocationStack& stack, const QStringList& commands)
{
    // Capturing by reference is enough here, because the search ends before this function returns.
    const auto found = GetLastInvocationByPredicateOrNull(
        stack, [&](const ICommandInvocation& invocation) { return commands.contains(invocation.Command()); });
    if (!found)
        throw Exception("could not find a invocation of commands [" + commands.join(", ") + "]");
    return found;
}

std::shared_ptr<ICommandInvocation> GetLastInvocationByPredicate(const ICommandInvocationStack& stack,
                                                                 const Predicate& predicate, const QString& description)
{
    const auto found = GetLastInvocationByPredicateOrNull(stack, predicate);
    if (!found)
        throw Exception("could not find a invocation that matches the predicate: " + description);
    return found;
}

std::shared_ptr<ICommandInvocation> GetLastInvocationByPredicateOrNull(const ICommandInvocationStack& stack,
                                                                       const Predicate& predicate)
{
    const std::unique_ptr<InvocationEnumerator> walk = stack.EnumeratorFromTheEnd();
    // MoveNext has to come before the first Current, and on an empty log it fails at once, giving
    // null. For a log of A, B, A, a search for A returns the third entry without testing the
    // others.
    while (walk->MoveNext())
        if (predicate(*walk->Current()))
            return walk->Current();
    return nullptr;
}

} // namespace CommandInvocationStackExtensions
