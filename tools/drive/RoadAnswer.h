#pragma once

#include "engine/core/Json.h"

#include <QString>

/// Where the road stands and what the player's records hold, as the driver's `road` command answers: the driver
/// writes it, and the kills harness reads it back.
struct RoadAnswer {
    bool ok = true;
    QString error;
    QString stop;
    int level = -1;
    int exp = -1;
    int games = -1;
    int cashed = -1;
    int tiles = -1;

    void Members(JsonMembers& member)
    {
        member("ok", ok);
        member("error", error, JsonFlag::OmitDefault);
        member("stop", stop);
        member("level", level);
        member("exp", exp);
        member("games", games);
        member("cashed", cashed);
        member("tiles", tiles);
    }
};
