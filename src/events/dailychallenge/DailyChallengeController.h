#pragma once

#include "backend/commerce/WalletPersistedData.h"
#include "engine/core/DateTime.h"
#include "engine/scene/Singleton.h"
#include "game/modes/assets/DailyChallengeSettings.h"
#include "game/modes/rewards/EventReward.h"

#include <memory>
#include <optional>

class MvPrivateUserStateData;
namespace Economy {
class ProgressionRewardUnlockable;
}

/// The daily challenge's day boundary and streak: a new day begins at local midnight, completing the challenge on
/// consecutive days builds the streak (one day may be missed), a lost streak waits for the player to buy it back
/// with gems or let it go, and a daily reminder tells of the next streak reward. All dates are the device's local
/// clock, not the server's.
class DailyChallengeController : public Singleton<DailyChallengeController> {
    Q_OBJECT
public:
    DailyChallengeController();

    static DailyChallengeController* GetInstance() { return Instance(); }
    static inline const QString ID_PREFIX = "DailyChallenge";

    int UnlockLevel() const { return _dailyChallengeSettings.UnlockLevel; }
    DateTime CompetitionStartDate() const { return _competitionStartDate; }
    const DailyChallengeSettings& Settings() const { return _dailyChallengeSettings; }

    /// Starts a new day when the boundary has passed, while the home scene is shown and the server clock is ready.
    void CheckResetDate();
    /// Whether the stored day boundary has passed, or none is stored.
    bool DayBoundaryPassed() const;
    void ResetDate();
    /// The player completed today's challenge.
    void ChallengeAchieved();
    void UpdateReminders();
    /// The next streak reward from `testStreakCount` on that the player does not own yet.
    void RewardCheck(int testStreakCount, const MvPrivateUserStateData& data, int& daysUntilNextReward,
                     std::optional<Global::EventReward>& nextReward,
                     std::shared_ptr<Economy::ProgressionRewardUnlockable>& nextUnlockable) const;
    /// Buys the lost streak back, or lets it go.
    void RecoverStreakDecision(bool recover);
    int GetRecoveryCost() const;
    bool HasCompletedToday() const;
    QString GetStreakCountDisplay(int offset, bool frontload) const;
    /// The id under which today's game is stored.
    QString GetDailyMatchId() const;
    bool IsExpiredDailyChallengeId(const QString& id) const;

    /// A new day began or a recovery was decided.
    Event<> DailyChallengeDateUpdated;
    Event<> DailyChallengeStreakRecoveryDecisionMade;

protected:
    void OnCreate() override;

private:
    std::shared_ptr<WalletPersistedData> DiamondWallet() const;

    DailyChallengeSettings _dailyChallengeSettings;
    DateTime _competitionStartDate;
};
