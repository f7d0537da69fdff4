#pragma once

/// Makes the running game's player an advanced one: levels, gems, dust, tickets and every tile, granted as the
/// game grants them. The level-ups and rewards it brings are left on screen for the caller.
void GrantAdvancedPlayer();
