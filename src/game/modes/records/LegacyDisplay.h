#pragma once

class LeaderboardEventConfiguration;
class ShowdownEventConfiguration;

/// The banner and board look that earlier clients read from the record itself, written on export.
namespace LegacyDisplay {

/// For the highscore and totaliser kinds; any other kind is left alone.
void ApplyLeaderboard(LeaderboardEventConfiguration& config);
/// For the showdown and blitz kinds; any other kind is left alone.
void ApplyShowdown(ShowdownEventConfiguration& config);

} // namespace LegacyDisplay
