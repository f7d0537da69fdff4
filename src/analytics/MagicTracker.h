#pragma once

#include "engine/scene/Node.h"

#include <QPointer>

class TrackVars;
class EventConfigurationBase;
class MatchReport;

namespace Global {

/// Adds the same nine tracking variables to the server's copy of every analytics event, sends a "Ping" every
/// interval, and sends the milestone ("magic"), swap and tutorial-step events.
class MagicTracker : public Node {
    Q_OBJECT

public:
    static inline const QString TrackVersion = "1.0";

    MagicTracker();
    /// The tracker created last, or null.
    static MagicTracker* Instance() { return _instance; }

    /// The hook: the nine variables, in their order.
    static void AddMagic(TrackVars& trackVars);
    void DoMagic();
    static void LogMagic(const QString& type);

    static void DoMagicOnMatchReport(const MatchReport& matchReport);
    static void DoMagicOnLevelUp(int cashoutLevel);
    static void DoMagicOnLootBox(const QString& fromLocation);
    static void DoMagicOnDailyReward(int currentStreak);
    static void DoMagicOnDailyChallenge(int daysUntilNextReward);
    /// Only a found position of 1 to 3 counts.
    static void DoMagicOnClaimLeaderboardReward(int position);
    static void DoMagicOnJourneyCompleted();

    static void DoMagicOnSwap(bool paid, bool video);
    static void DoMagicOnFailedSwap(bool video);
    static void LogPaidSwap(bool video, bool success);
    static void LogFreeSwap();

    static void DoMagicOnTutorialStep(int mainStep, int subStep, const QString& stepName);

    static bool IsClassicBoard(const EventConfigurationBase* configBase);
    static QString GetMagicLocation();
    /// Empty without a current match configuration.
    static std::optional<QString> GetMagicGameMode();
    static void DebugLogMagic(const QString& magic);

    int PingInterval() const { return _pingInterval; }
    void SetPingInterval(int seconds) { _pingInterval = seconds; }

protected:
    void OnStart() override;

private:
    void Ping();

    static inline QPointer<MagicTracker> _instance;
    int _pingInterval = 30;
};

} // namespace Global
