#pragma once

#include "engine/core/Json.h"
#include "engine/scene/Singleton.h"

#include <memory>

namespace Economy {

class PvPChest;

/// When the evening reminder of a nearly full chest goes (content/economy/PvPChestController.json).
struct PvPChestReminderSettings {
    bool ReminderEnabled = false;
    /// The last local hour in which a reminder is still scheduled.
    int ScheduleUntilHour = 18;
    /// The local hour at which it fires.
    int ScheduleToShowHour = 19;
    /// A reminder needs at least the tier's threshold less this many points.
    int ProximityPoints = 200;

    void Members(JsonMembers& member)
    {
        member("ReminderEnabled", ReminderEnabled);
        member("ScheduleUntilHour", ScheduleUntilHour);
        member("ScheduleToShowHour", ScheduleToShowHour);
        member("ProximityPoints", ProximityPoints);
    }
};

/// The daily player-versus-player chest: the points of the words played in matches fill its tiers in turn; a full
/// tier pays out when the meter or the home screen cashes it, and its surplus starts the next; after the last tier
/// nothing is collected until the chest starts again at the next local midnight. The tiers are the catalogue's.
class PvPChestController : public Singleton<PvPChestController> {
    Q_OBJECT

public:
    PvPChestController();

    /// The number of tiers less one.
    int MaxChestLevel() const;
    /// The tier being filled; none once every tier was paid out today.
    std::shared_ptr<PvPChest> CurrentChest() const;
    /// Starts the chest again when its reset date has come; only at home and with a known server clock.
    void CheckResetChests();
    /// The reset itself, when its date has come, wherever the player is.
    void ResetChestsIfDue();
    void AddPoints(int pointsAdded);
    /// The fill of the current tier before any payout (1 or more is full); with `cashOutAndReset` a full tier is
    /// paid out and the next one started.
    float CheckPayout(bool cashOutAndReset);
    /// Replaces the pending reminder by one for this evening when the tier is nearly full.
    void UpdateReminders(int currentChestValue, const std::shared_ptr<PvPChest>& currentChest);

    PvPChestReminderSettings& ReminderSettings() { return _reminder; }

protected:
    void OnCreate() override;

private:
    void UpdateUIAfterAward();

    PvPChestReminderSettings _reminder;
};

} // namespace Economy
