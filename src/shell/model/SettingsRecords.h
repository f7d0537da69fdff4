#pragma once

#include "engine/core/Json.h"
#include "game/dictionary/SettingRecords.h"

// The small settings records that the game reads from the server's client properties, with their defaults for when
// a property is missing or unreadable. The key of each is given beside it.

/// "OnboardingSettings"
struct OnboardingSettings {
    bool GraduationCardPackEnabled = false;
    int MatchesToGraduationtCardPack = 0;
    int NameChangeRecommendationLevel = 0;
    int NameChangeRecommendationRewardGems = 0;

    void Members(JsonMembers& member)
    {
        member("GraduationCardPackEnabled", GraduationCardPackEnabled);
        member("MatchesToGraduationtCardPack", MatchesToGraduationtCardPack);
        member("NameChangeRecommendationLevel", NameChangeRecommendationLevel);
        member("NameChangeRecommendationRewardGems", NameChangeRecommendationRewardGems);
    }
};

/// "ResignCooldownSettings"
struct ResignCooldownSettings {
    bool FeatureEnabled = false;
    int TrackedResignationsPerPeriod = 5;
    int PeriodLengthHours = 24;

    void Members(JsonMembers& member)
    {
        member("FeatureEnabled", FeatureEnabled);
        member("TrackedResignationsPerPeriod", TrackedResignationsPerPeriod);
        member("PeriodLengthHours", PeriodLengthHours);
    }
};

/// "ChatSettings": whether the chat can be switched in the settings, and the level it opens at (0-based).
struct ChatSettings {
    bool LocalChatSettingEnabled = true;
    int ChatXPLevelRequired = 4;

    void Members(JsonMembers& member)
    {
        member("LocalChatSettingEnabled", LocalChatSettingEnabled);
        member("ChatXPLevelRequired", ChatXPLevelRequired);
    }
};
