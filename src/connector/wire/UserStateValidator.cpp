/*
 * Checks user-state arguments and hands accepted ones back unchanged.
 */
#include "connector/wire/UserStateValidator.h"

namespace UserStateValidator {

QString ValidateType(const QString& userStateType)
{
    // Only null is refused; an empty text passes.
    if (userStateType.isNull())
        throw std::invalid_argument("user state type must be provided");
    return userStateType;
}

QString ValidateNamespace(const QString& userStateNamespace)
{
    static const QRegularExpression pattern(NamespaceRegex);
    // An empty but non-null namespace fails, since the pattern needs at least one character.
    if (userStateNamespace.isNull() || pattern.match(userStateNamespace).hasMatch())
        return userStateNamespace;
    throw std::invalid_argument(("Invalid namespace " + userStateNamespace).toStdString());
}

} // namespace UserStateValidator
