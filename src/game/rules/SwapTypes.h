#pragma once

/// What a game mode's swap allowance covers.
enum class SwapTypes {
    Round = 0, ///< the allowance is per round
    Game = 1,  ///< one allowance for the whole match
    Hint = 2,
};
