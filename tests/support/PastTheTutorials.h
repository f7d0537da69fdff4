#pragma once

#include "engine/core/Routine.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/userstate/UserStateUtil.h"

// A new player's start-up leads into the first tutorial game. Tests of what comes after it start as a player who
// has played both tutorial games, so that start-up goes home.

namespace detail {

inline Routine MarkTheTutorialGamesPlayed(bool firstChapterToo, bool hintsToo)
{
    co_await Until([] { return UserStateUtil::AreUserStatesMergedAndValidated(); });
    const auto data = UserStateUtil::Data();
    data->CompletedGameTutorial = true;
    data->CompletedCurrencyTutorial = true;
    data->ClaimedTutorialGems = true;
    // Home explains the dust when it first stands free after the chapter, before anything else the test does.
    if (firstChapterToo) {
        data->CompletedFirstChapterTutorial = true;
        UserStateUtil::MarkHintDone(*data, "ShopDust");
    }
    if (data->TotalGamesPlayed <= 0)
        data->TotalGamesPlayed = 1;
    if (hintsToo)
        for (const QString& hint : data->HandyHints.keys())
            UserStateUtil::MarkHintDone(*data, hint);
    UserStateUtil::WriteDataToDisk(data);
}

} // namespace detail

/// Call before Game::Start. With `hintsToo` no handy hint comes up either, for tests that drive a match by taps.
inline void PastTheTutorialGames(bool firstChapterToo = false, bool hintsToo = false)
{
    Routines::Start(Owner::Process(), detail::MarkTheTutorialGamesPlayed(firstChapterToo, hintsToo));
}
