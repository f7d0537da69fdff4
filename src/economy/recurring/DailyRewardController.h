#pragma once

#include "economy/recurring/DailyGiftTable.h"
#include "engine/scene/Singleton.h"
#include "shell/popups/PopupTypes.h"

#include <memory>
#include <optional>

class MvPrivateUserStateData;
class SerializableDateTime;
struct SettingsData;

namespace Economy {

/// The daily gift: once a day of the server clock, announced by a popup that grants it. Consecutive days form a
/// streak; days 1 to 4 give their own entry of the table, every later day the fifth.
class DailyRewardController : public Singleton<DailyRewardController> {
    Q_OBJECT

public:
    DailyRewardController();

    DailyGiftTable& GetDailyGiftTable() { return _dailyGiftTable; }
    /// The table entry of a streak: its day, or the fifth from then on.
    static int RewardIndex(int streak) { return std::min(streak, 4); }

    /// Runs the gift check when everything it needs is ready.
    void CheckDisplayDailyGift();
    /// Whether the home screen, once ready for popups, will open on a gift: all that the check needs is there and
    /// today's gift is still to claim. Nothing moves.
    bool GiftDue() const;
    /// The home screen is ready for popups.
    void AllowAndCheckDailyGiftPopup();
    void InitializeWithSettings(const std::shared_ptr<SettingsData>& settings);
    /// Moves the dates and the streak when a gift is due, pays it, then shows it.
    void CheckAwardDailyGift();
    void TryShowDailyGift(PopupTypes popupType = PopupTypes::None);
    void ShowDailyGifts(bool awardMode, const std::shared_ptr<MvPrivateUserStateData>& data);

    void SetCanAwardDailyGifts(bool can) { _canAwardDailyGifts = can; }
    /// The server refused the gift's grant, so nothing was paid: the claim is undone, and the gift waits to be claimed
    /// again.
    void ClaimRefused();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// All that the check needs is there, and no match's rewards wait to be shown first.
    bool CanCheck() const;
    /// The table's gift for a streak; none when the table has no entry for it.
    std::optional<QList<Global::EventReward>> TodaysGift(int streak) const;
    Routine WriteClaimToServer(std::shared_ptr<MvPrivateUserStateData> data);

    /// The dates and streak from before the last claim, until its grant is refused.
    struct Unclaimed {
        std::shared_ptr<SerializableDateTime> last;
        std::shared_ptr<SerializableDateTime> next;
        int streak = 0;
    };

    DailyGiftTable _dailyGiftTable;
    std::optional<Unclaimed> _unclaimed;
    bool _canAwardDailyGifts = true;
    bool _receivedServerSettings = false;
    bool _canShowPopup = false;
    bool _listeningToPopupDismiss = false;
};

} // namespace Economy
