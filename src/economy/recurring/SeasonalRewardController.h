#pragma once

#include "economy/recurring/SeasonalRewardTable.h"
#include "engine/scene/Singleton.h"
#include "shell/popups/PopupTypes.h"

#include <memory>

struct SettingsData;

namespace Economy {

/// The server's one-off gifts: every enabled bundle whose window holds the server clock and that the player has not
/// redeemed is announced once per visit of the home screen, until a popup claims it for good.
class SeasonalRewardController : public Singleton<SeasonalRewardController> {
    Q_OBJECT

public:
    static inline const QString BrennTenYearBundle = "BrennTenYearBundle";
    static inline const QString HalloweenTileBundle = "HalloweenTileBundle";
    static inline const QString XmasTileBundle = "XmasTileBundle";

    SeasonalRewardController();

    SeasonalRewardTable& RewardTable() { return _rewardTable; }

    void CheckAwardSeasonalBundles();
    void InitializeWithSettings(const std::shared_ptr<SettingsData>& settings);
    void OnSceneChanged(const QString& current, const QString& next);
    static bool IsWithinRewardingDate(const DateTime& dateTime, const SeasonalRewardBundle& bundle);
    void RedeemBundle(const SeasonalRewardBundle& bundle);
    /// The popups of the tile bundles that home's next check would redeem now, in the order it would open them, so
    /// that they can be made ahead.
    QList<PopupTypes> PopupsDue() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    SeasonalRewardTable _rewardTable;
    bool _receivedServerSettings = false;
    bool _checkedBundlesThisCycle = true;
};

} // namespace Economy
