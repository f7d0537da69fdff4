#pragma once

#include "engine/core/Json.h"

#include <QString>

/// How a game mode orders its letters.
enum class TileOrderTypes {
    RandomSame = 0,        ///< a random bag; the opponent gets the same sequence
    RandomDifferent = 1,   ///< a random bag; the opponent gets a second bag of its own
    Seeded = 2,            ///< a random bag; the opponent gets the same sequence
    SetLetters = 3,        ///< the letters of a translated text
    SetLettersDynamic = 4, ///< the letters of a literal text
};

/// The letter order of a game mode: its kind, and the text key or literal letters of the set kinds.
struct TileOrder {
    TileOrderTypes OrderType = TileOrderTypes::RandomSame;
    QString SpecificTileOrder;

    bool operator==(const TileOrder&) const = default;

    void Members(JsonMembers& member)
    {
        member("OrderType", OrderType);
        member("SpecificTileOrder", SpecificTileOrder);
    }
};
