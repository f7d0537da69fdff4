#pragma once

/// The bonus kind of one square of a score card. Stored as an integer.
enum class TileType {
    NB = 0, ///< no bonus
    DL = 1, ///< double letter
    TL = 2, ///< triple letter
    DW = 3, ///< double word
    TW = 4, ///< triple word
};
