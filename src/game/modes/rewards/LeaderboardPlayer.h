#pragma once

#include <QtGlobal>

#include <memory>

class DisplayUser;

/// One row of a leaderboard, for the screens.
class LeaderboardPlayer {
public:
    std::shared_ptr<::DisplayUser> DisplayUser;
    qint64 Score = 0;
};
