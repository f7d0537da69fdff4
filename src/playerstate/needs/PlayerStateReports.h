#pragma once

#include <QString>

#include <source_location>

/// What the player state reports to analytics and attribution. A test may provide another through Services; the
/// default one sends them.
class PlayerStateReports {
public:
    virtual ~PlayerStateReports() = default;

    /// Where a report was made, in place of a stack trace.
    static QString Place(std::source_location place = std::source_location::current());

    // A device that has played much shows a new player's record: a suspected loss of progress.
    virtual void OnUserStateDefaultSet(const QString& stackTrace);
    virtual void OnPlayerResetCatchDisk(const QString& stackTrace);
    virtual void OnPlayerResetCatchServer(const QString& stackTrace);
    /// `currency` is the name of the reward's currency.
    virtual void OnAchievementComplete(const QString& statName, int level, const QString& currency, int amount);
    /// Posts an install-attribution event at most once per player.
    virtual void PostUniqueEvent(const QString& name);
};

/// The provided one, or the one that sends the reports.
PlayerStateReports& PlayerReports();
