#pragma once

#include "engine/core/Json.h"
#include "playerstate/records/LocaleUtil.h"

/// The player's settings inside the private record. `Modified` counts changes, so that the login merge can keep the
/// side that was changed more often.
class LocalPreferences {
public:
    bool MuteSound = false;
    bool ReceiveJFYChallenges = true;
    LocaleUtil::LOCALE PlayerLocale = LocaleUtil::LOCALE::none;
    int Modified = -1;
    bool MergedJFYChallenges = false;
    bool MergedPlayerLocale = false;

    /// Counts one change: -1 becomes 1, anything else goes up by one.
    void MarkModified() { Modified = Modified == -1 ? 1 : Modified + 1; }

    void Members(JsonMembers& member)
    {
        member("MuteSound", MuteSound);
        member("ReceiveJFYChallenges", ReceiveJFYChallenges);
        member("PlayerLocale", PlayerLocale);
        member("Modified", Modified);
        member("MergedJFYChallenges", MergedJFYChallenges);
        member("MergedPlayerLocale", MergedPlayerLocale);
    }
};
