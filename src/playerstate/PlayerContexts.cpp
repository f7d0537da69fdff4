/*
 * Answers four small interfaces by reading the player's public record, private record and server
 * clock afresh on each call, so nothing here can go stale.
 */
#include "playerstate/PlayerContexts.h"

#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/userstate/UserStateUtil.h"

QString PlayerGameContext::CurrentTileback() const
{
    return UserStateUtil::PublicData()->CurrentTileback;
}

bool PlayerTutorialProgress::CompletedFirstChapterTutorial() const
{
    return UserStateUtil::Data()->CompletedFirstChapterTutorial;
}

DateTime PlayerServerClock::GetServerTime() const
{
    return ServerTimeUtil::GetServerTime();
}

int PlayerChosenLocale::LocaleNumber() const
{
    const auto preferences = UserStateUtil::Data()->Preferences;
    // A record without preferences answers 0.
    return preferences ? int(preferences->PlayerLocale) : 0;
}
