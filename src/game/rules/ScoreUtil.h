#pragma once

#include <QString>

/// The cheer that greets a word.
enum class CheerType { None = 0, Nice = 1, Great = 2, Amazing = 3, Spectacular = 4, Dicaro = 5 };

namespace ScoreUtil {

/// The base score is the row's score divided by the round's multiplier.
CheerType GetCheerType(int baseScore);
/// The cheer's text; the all-rows cheer names the match's bonus points. Throws for None.
QString GetCheerMessage(CheerType cheerType);
/// Seconds for a displayed score to count up: 0.02 a point, at most 1.
float GetScoreTickUpTime(int currentScore, int targetScore);

} // namespace ScoreUtil
