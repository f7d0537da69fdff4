#pragma once

#include "engine/core/Json.h"

/// Which way the three bends of a journey map's island turn.
enum class IslandType {
    LeftLeftLeft = 0,
    LeftLeftRight = 1,
    LeftRightRight = 2,
    RightLeftLeft = 3,
};

/// What a journey theme's artwork records beside its pictures: the shape of its island. The map does not read it;
/// it is kept with the theme so that themes can be authored.
class JourneysThemeData {
public:
    IslandType _islandType = IslandType::LeftLeftLeft;

    void Members(JsonMembers& member) { member("_islandType", _islandType); }
};
