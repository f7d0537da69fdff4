#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Json.h"
#include "foundation/core/SerializableDateTime.h"

#include <memory>

// Small records that only this device keeps, in the save data.

/// The notification pre-prompt's counters.
struct IOSPermissionChecks {
    bool HasSaidYes = false;
    int CountsToEventAsk = 0;
    int CountsToPvPAsk = 0;

    void Members(JsonMembers& member)
    {
        member("HasSaidYes", HasSaidYes);
        member("CountsToEventAsk", CountsToEventAsk);
        member("CountsToPvPAsk", CountsToPvPAsk);
    }
};

enum class RewardedAdType {
    Pvp = 0,
    ShopClose = 1,
    Leaderboard = 2,
    Interstitial = 3,
    PvpVideoSwap = 4,
    DoubleDailyReward = 5,
    DailyChallengeHint = 6,
};

/// Rewarded videos of one kind watched or offered: the last time and the count on that day.
struct RewardedAdUsage {
    RewardedAdType AdType = RewardedAdType::Pvp;
    std::shared_ptr<SerializableDateTime> TimeWatched;
    int AmountWatched = 0;

    void Members(JsonMembers& member)
    {
        member("AdType", AdType);
        member("TimeWatched", TimeWatched);
        member("AmountWatched", AmountWatched);
    }
};

/// The head-to-head record with one opponent, kept under the opponent's user name. Each value is written twice,
/// under the field's name and under the property's; reading takes either, the later one in the text last.
struct UserVersusInfo {
    std::shared_ptr<SerializableDateTime> LastPlayedDate = std::make_shared<SerializableDateTime>(Clock::Now());
    int YourWins = 0;
    int TheirWins = 0;
    qint64 UserID = 0;
    QString AvatarURL = "";
    bool IsFriend = false;
    bool HasPlayedClassic = false;
    bool ShowRematchTile = false;

    void ReadJson(const Json& source, JsonFlags flags);
    void WriteJson(Json& target, JsonFlags flags) const;

private:
    /// Calls `visit` with each value's stored names, the field's and the property's, and its member.
    template <class Self, class Visit>
    static void ForEachValue(Self& self, Visit visit)
    {
        visit("_lastPlayedDate", "LastPlayedDate", self.LastPlayedDate);
        visit("_yourWins", "YourWins", self.YourWins);
        visit("_theirWins", "TheirWins", self.TheirWins);
        visit("_userID", "UserID", self.UserID);
        visit("_avatarURL", "AvatarURL", self.AvatarURL);
        visit("_isFriend", "IsFriend", self.IsFriend);
        visit("_hasPlayedClassic", "HasPlayedClassic", self.HasPlayedClassic);
        visit("_showRematchTile", "ShowRematchTile", self.ShowRematchTile);
    }
};
