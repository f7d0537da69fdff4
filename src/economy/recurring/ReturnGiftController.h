#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Singleton.h"

namespace Economy {

/// A small gift for a player back after two weeks away: each time the game goes to the background the gift is set
/// 14 days ahead with a reminder; checked once the home screen is ready for popups, it pays 20 gems within 3 days
/// of that date.
class ReturnGiftController : public Singleton<ReturnGiftController> {
    Q_OBJECT

public:
    static constexpr int GiftGems = 20;
    static constexpr int DaysAway = 14;
    static constexpr int WindowDays = 3;
    static constexpr int DaysBackAfterGift = 7;

    /// Arms the gift; called when the game goes to the background.
    void ScheduleReturnGift();
    /// Grants the gift when due.
    void CheckGift();
    void ScheduleGiftNotification(TimeSpan timeTilFire);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    bool _listeningForPopupsReady = false;
};

} // namespace Economy
