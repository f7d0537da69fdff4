#pragma once

/// The room templates of recorded games, one for each board: the server's names, which the multiplayer client and
/// the board displays both read.
namespace RecordedGameTemplates {

inline constexpr const char* RecordedGameClassic = "recorded_game";
inline constexpr const char* RecordedGameTriplePlay = "recorded_game_triple_play";
inline constexpr const char* RecordedGameBonusBonanza = "recorded_game_bonus_bonanza";
inline constexpr const char* RecordedGameSuperHighFives = "recorded_game_super_high_fives";
inline constexpr const char* RecordedGameFoursomeShort = "recorded_game_foursome_short";

} // namespace RecordedGameTemplates
