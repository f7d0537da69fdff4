#pragma once

#include "engine/core/Json.h"
#include "game/modes/rewards/EventCurrencies.h"

#include <memory>
#include <optional>

namespace Economy {

/// How often one kind of advertisement may be offered and watched, and what an offer of it pays.
struct AdSettings {
    int AmountOfAdsPerDay = 5;
    float TimeBetweenAdViewInHours = 2;
    float TimeBetweenAdShowsInHours = 2;
    Global::EventCurrencies RewardCurrency = Global::EventCurrencies::None;
    int AmountOfRewardCurrency = 0;

    void Members(JsonMembers& member)
    {
        member("AmountOfAdsPerDay", AmountOfAdsPerDay);
        member("TimeBetweenAdViewInHours", TimeBetweenAdViewInHours);
        member("TimeBetweenAdShowsInHours", TimeBetweenAdShowsInHours);
        member("RewardCurrency", RewardCurrency);
        member("AmountOfRewardCurrency", AmountOfRewardCurrency);
    }
};

/// The settings of one kind of advertisement, as the game ships them; the server's property replaces them. The ad
/// manager holds one for each kind.
class MVAdSettings {
public:
    /// The game's own settings of that client property, content/properties/<property>.json.
    static std::shared_ptr<MVAdSettings> BuiltIn(const QString& property);

    const std::shared_ptr<AdSettings>& Settings() const { return _adSettings; }
    void SetSettings(std::shared_ptr<AdSettings> settings) { _adSettings = std::move(settings); }

private:
    std::shared_ptr<AdSettings> _adSettings = std::make_shared<AdSettings>();
};

} // namespace Economy
