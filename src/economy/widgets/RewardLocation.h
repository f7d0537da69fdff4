#pragma once

namespace Economy {

/// Where a reward display update comes from: the counters and the experience bar fly their icons from the screen
/// object that carries the location's tag.
enum class RewardLocation {
    None = 0,
    LeaderboardGame = 1,
    LeaderboardComplete = 2,
    JourneysRound = 3,
    JourneysComplete = 4,
    JourneysGame = 5,
    PvpGame = 6,
    PvpChest = 7,
    Shop = 8,
    ShopPopup = 9,
    TrackedStatReward = 10,
    LevelUp = 11,
    DailyReward = 12,
};

} // namespace Economy
