#include "playerstate/PlayerContexts.h"

#include "playerstate/userstate/UserStateUtil.h"

QString PlayerGameContext::CurrentTileback() const
{
    return UserStateUtil::PublicData()->CurrentTileback;
}

bool PlayerTutorialProgress::CompletedFirstChapterTutorial() const
{
    return UserStateUtil::Data()->CompletedFirstChapterTutorial;
}
