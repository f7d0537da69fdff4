#pragma once

#include "multiplayer/rooms/GameState.h"

#include <QStringList>

#include <functional>

/// Searches over any command log. The "last" searches walk from the newest invocation and stop at the first match.
namespace CommandInvocationStackExtensions {

using Predicate = std::function<bool(const ICommandInvocation&)>;

/// Oldest first.
QList<std::shared_ptr<ICommandInvocation>> GetAllAvailableInvocations(const ICommandInvocationStack& stack,
                                                                      const QStringList& commands);
/// Throws when there is none.
std::shared_ptr<ICommandInvocation> GetLastInvocation(const ICommandInvocationStack& stack,
                                                      const QStringList& commands);
/// Throws when there is none; the description names the predicate in the message.
std::shared_ptr<ICommandInvocation> GetLastInvocationByPredicate(const ICommandInvocationStack& stack,
                                                                 const Predicate& predicate,
                                                                 const QString& description = "predicate");
std::shared_ptr<ICommandInvocation> GetLastInvocationByPredicateOrNull(const ICommandInvocationStack& stack,
                                                                       const Predicate& predicate);

} // namespace CommandInvocationStackExtensions
