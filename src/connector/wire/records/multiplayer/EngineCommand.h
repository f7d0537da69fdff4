#pragma once

#include "engine/core/Json.h"

/// One command for a room's game engine: its key, a dictionary payload as JSON text and a byte payload as
/// Base64 text; a payload it does not have is null.
struct EngineCommand {
    QString command;
    QString dictionaryPayload;
    QString bytePayload;

    void Members(JsonMembers& member)
    {
        member("command", command);
        member("dictionaryPayload", dictionaryPayload);
        member("bytePayload", bytePayload);
    }
};
