#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>

#include <stdexcept>

/// The checks of user-state requests: a type, a namespace of at most 25 plain characters, batches of 1 to 8.
/// Each returns what it was given, or throws std::invalid_argument.
namespace UserStateValidator {

inline constexpr int MaxUserStateBatchSize = 8;
inline const QString NamespaceRegex = "(^[A-Za-z0-9_-]{1,25}$)";

QString ValidateType(const QString& userStateType);
/// A null namespace passes.
QString ValidateNamespace(const QString& userStateNamespace);

template <class List>
const List& ValidateBatchSize(const List& batchRequest)
{
    if (batchRequest.isEmpty())
        throw std::invalid_argument("minimum batch size error");
    if (batchRequest.size() > MaxUserStateBatchSize)
        throw std::invalid_argument("batch size too big");
    return batchRequest;
}

} // namespace UserStateValidator
