/*
 * Keeps the server's texts twice: joined into the readable error message, and as separate members
 * that callers can compare.
 */
#include "connector/wire/ServerError.h"

ServerError::ServerError(const QString& message, const QString& description)
    : Error("Server returned an error \"" + message + "\" with description \"" + description + "\""),
      ServerMessage(message),
      ServerDescription(description)
{
}

ServerError::ServerError(const ServerErrorResponse& response) : ServerError(response.message, response.description)
{
    // The delegated constructor fills just the message and description, so the rest follows here.
    ServerKey = response.key;
    ServerDetailedKey = response.detailedKey;
    ServerTime = response.serverTime;
}
