#pragma once

#include "engine/core/Faults.h"

namespace CorvaneApi::Happenings {

/// A happening of a kind this client does not know.
class InvalidHappeningBaseTypeException : public Exception {
public:
    explicit InvalidHappeningBaseTypeException(QString baseType)
        : Exception("Unsupported happening base type '" + baseType + "'"), _baseType(std::move(baseType))
    {
    }
    const QString& BaseType() const { return _baseType; }

private:
    QString _baseType;
};

} // namespace CorvaneApi::Happenings
