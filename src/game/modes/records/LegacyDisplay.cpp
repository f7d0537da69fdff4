/*
 * Overwrites a record's banner and board look with fixed values for its kind. The kind comes from
 * EventUtil::GetEventType, so it follows the record's game type, with its time limit or
 * leaderboard type, and not its class alone. Each case fills a Look, which Apply copies into the
 * record; the locked-card colours have no place in Look and are set directly afterwards.
 */
#include "game/modes/records/LegacyDisplay.h"

#include "game/modes/records/LeaderboardEventConfiguration.h"
#include "game/modes/records/ShowdownEventConfiguration.h"
#include "game/modes/util/EventUtil.h"

#include <optional>

namespace {

/// A colour channel of 0 to 255, or nothing to keep the record's.
using Channel = std::optional<float>;

// Scales to a fraction from 0 to 1: Byte(68) gives about 0.267. The result always holds a value,
// which is why it may be dereferenced at once.
Channel Byte(int value)
{
    return float(value) / 255;
}

// Holds no value, so Set skips it; Byte(0) is different and writes a real zero.
const Channel Kept;

// Filled by position in the cases below, so reordering the members would shift paths or colours
// without an error. Each triple runs red, green, blue.
struct Look {
    const char* background;
    const char* bannerIcon; ///< null keeps the record's
    const char* inGameBackground;
    Channel gradient[3];
    Channel score[3];
    Channel rack[3];
};

void Set(float& channel, const Channel& value)
{
    if (value)
        channel = *value;
}

void Apply(EventConfigurationBase& config, const Look& look)
{
    config.BackgroundSpritePath = look.background;
    if (look.bannerIcon)
        config.BannerIconPath = look.bannerIcon;
    config.InGameBackgroundPath = look.inGameBackground;
    Set(config.BannerBackgroundGradient2R, look.gradient[0]);
    Set(config.BannerBackgroundGradient2G, look.gradient[1]);
    Set(config.BannerBackgroundGradient2B, look.gradient[2]);
    Set(config.InGameScoreBackgroundR, look.score[0]);
    Set(config.InGameScoreBackgroundG, look.score[1]);
    Set(config.InGameScoreBackgroundB, look.score[2]);
    Set(config.InGameRackR, look.rack[0]);
    Set(config.InGameRackG, look.rack[1]);
    Set(config.InGameRackB, look.rack[2]);
}

constexpr const char* DailyChallengeIcon = "EventResources/DailyChallengeIcon";

} // namespace

void LegacyDisplay::ApplyLeaderboard(LeaderboardEventConfiguration& config)
{
    // A record whose game type is not Leaderboard yields another kind here and keeps its look,
    // even though its class is LeaderboardEventConfiguration.
    switch (EventUtil::GetEventType(config)) {
    case MVEventType::Highscore:
        Apply(config, {"EventResources/EventBannerBG_Highscore",
                       DailyChallengeIcon,
                       "EventResources/UI_gameScreenBG_Highscore",
                       {Byte(68), Byte(144), Byte(245)},
                       {Byte(0), Byte(129), Byte(200)},
                       {Byte(29), Byte(152), Kept}});
        break;
    case MVEventType::Totaliser:
        // The null icon leaves BannerIconPath as the record has it.
        Apply(config, {"EventResources/EventBannerBG_Totaliser",
                       nullptr,
                       "EventResources/UI_gameScreenBG_Totaliser",
                       {Byte(0), Byte(0), Kept},
                       {Byte(0), Byte(169), Byte(158)},
                       {Byte(0), Byte(162), Byte(169)}});
        break;
    default:
        break;
    }
}

void LegacyDisplay::ApplyShowdown(ShowdownEventConfiguration& config)
{
    // GetEventType falls back to Showdown for game types it does not list, so such a record gets
    // the showdown look too.
    switch (EventUtil::GetEventType(config)) {
    case MVEventType::Showdown:
        Apply(config, {"EventResources/EventBannerBG_Showdown",
                       DailyChallengeIcon,
                       "EventResources/UI_gameScreenBG_Showdown",
                       {Byte(0), Byte(0), Kept},
                       {Byte(243), Byte(61), Byte(86)},
                       {Kept, Byte(66), Byte(87)}});
        config.ShowdownCardLockedColourR = *Byte(243);
        config.ShowdownCardLockedColourG = *Byte(91);
        config.ShowdownCardLockedColourB = *Byte(104);
        config.ShowdownCardLockedColourA = *Byte(157);
        break;
    case MVEventType::Blitz:
        Apply(config, {"EventResources/EventBannerBG_Blitz",
                       DailyChallengeIcon,
                       "EventResources/UI_gameScreenBG_Blitz",
                       {Byte(0), Byte(0), Kept},
                       {Byte(250), Byte(129), Byte(0)},
                       {Kept, Byte(109), Byte(0)}});
        // Already fractions from 0 to 1, so they do not go through Byte.
        config.ShowdownCardLockedColourG = 0.8235121f;
        config.ShowdownCardLockedColourB = 0.39999998f;
        config.ShowdownCardLockedColourA = 0.6f;
        break;
    default:
        break;
    }
}
