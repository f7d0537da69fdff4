#pragma once

#include "engine/core/Json.h"

#include <QString>

/// The base of every answer from the game server: the server's word on how the call went.
struct Response {
    QString status;

    virtual ~Response() = default;
    virtual void Members(JsonMembers& member) { member("status", status); }
};
