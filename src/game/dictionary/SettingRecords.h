#pragma once

#include "engine/core/Json.h"

// Small switches that the server settings deliver to the shell and the match code, each under its own key.

/// "BlastSettings": instant matches pick a random unlocked board mode.
struct BlastSettings {
    static constexpr const char* Key = "BlastSettings";
    bool IsBlast = false;
    void Members(JsonMembers& member) { member("IsBlast", IsBlast); }
};

/// "ClassicGamesAvailability".
struct ClassicGamesAvailability {
    static constexpr const char* Key = "ClassicGamesAvailability";
    bool HasClassicGames = true;
    void Members(JsonMembers& member) { member("HasClassicGames", HasClassicGames); }
};

/// "PlayerOrderSetting".
struct PlayerOrderSetting {
    static constexpr const char* Key = "PlayerOrderSetting";
    bool OpponentPlaysFirst = false;
    void Members(JsonMembers& member) { member("OpponentPlaysFirst", OpponentPlaysFirst); }
};

/// "SwapSettings": swaps paid for with videos, and their daily caps.
struct SwapAndHintSettings {
    static constexpr const char* Key = "SwapSettings";
    bool VideosEnabled = false;
    int VideoCapPerDay = 4;
    bool DayZeroPaidSwapDisablesVideos = false;
    bool MonetizationCapsVideosDayOnePlus = false;
    int MonetizationVideoSwapCapPerDay = 0;

    void Members(JsonMembers& member)
    {
        member("VideoSwapsEnabled", VideosEnabled);
        member.WithDefault("VideoSwapCapPerDay", VideoCapPerDay, 4);
        member("DayZeroPaidSwapDisablesVideos", DayZeroPaidSwapDisablesVideos);
        member("MonetizationCapsVideosDayOnePlus", MonetizationCapsVideosDayOnePlus);
        member("MonetizationVideoCap", MonetizationVideoSwapCapPerDay);
    }
};

/// Kept for the record; nothing reads it.
struct GatewaySwapSetting {
    bool HasGatewaySwap = false;
    void Members(JsonMembers& member) { member("HasGatewaySwap", HasGatewaySwap); }
};
