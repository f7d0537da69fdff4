#pragma once

#include "engine/core/Json.h"
#include "game/rules/TileType.h"

#include <QList>

/// One row of the score card: a square kind for each square, left to right. The row's length is the list's.
struct BoardRow {
    QList<TileType> TileTypes;

    int Length() const { return int(TileTypes.size()); }
    bool operator==(const BoardRow&) const = default;

    void Members(JsonMembers& member) { member("TileTypes", TileTypes); }
};
