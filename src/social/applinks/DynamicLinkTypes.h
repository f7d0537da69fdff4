#pragma once

/// The kinds of links into the game, shared by invite links and app links.
enum class DynamicLinkTypes {
    Invite = 0,
    Challenge = 1,
    Event = 2,
    Slide = 3,
    Promo = 4,
    Tile = 5,
    TileFamily = 6,
    InstantsOnlyBlockInvite = 7,
};
