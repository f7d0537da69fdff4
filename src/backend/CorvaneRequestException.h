#pragma once

#include "connector/wire/Error.h"
#include "connector/wire/ServerError.h"
#include "engine/core/Faults.h"

#include <memory>

/// What a backend call is rejected with: the connector's error, a ServerError or a ConnectorError.
class CorvaneRequestException : public Exception {
public:
    explicit CorvaneRequestException(std::shared_ptr<const ::Error> error)
        : Exception(error ? error->Message : QString()), Error(std::move(error))
    {
    }

    std::shared_ptr<const ::Error> Error;

    /// The server refused with that message.
    bool IsServerError(const QString& serverMessage) const
    {
        const auto* server = dynamic_cast<const ServerError*>(Error.get());
        return server && server->ServerMessage == serverMessage;
    }
    /// Whether a failure handed to a Catch is a server refusal with that message.
    static bool IsServerError(const std::exception& failure, const QString& serverMessage)
    {
        const auto* request = dynamic_cast<const CorvaneRequestException*>(&failure);
        return request && request->IsServerError(serverMessage);
    }
};
