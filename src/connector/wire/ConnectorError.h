/*
 * Pairs the message of a client-side failure with a reason code that receivers can branch on.
 */
#pragma once

#include "connector/wire/Error.h"

enum class ConnectorErrorReason {
    // Numbered explicitly, so reordering the names changes no value.
    ConnectionLost = 0,
    ConnectionNotFound = 1,
    SerializationError = 2,
    DeserializationError = 3,
    InvalidHTTPStatusCode = 4,
};

/// The request failed on the client's side.
class ConnectorError : public Error {
public:
    ConnectorError(const QString& message, ConnectorErrorReason reason) : Error(message), Reason(reason) {}
    ConnectorErrorReason Reason;
};
