/*
 * Writes the streak day being played once at the start: the offset of 1 counts today's unfinished
 * challenge, so a streak of 4 shows day 5.
 */
#include "events/dailychallenge/DailyChallengeIntroScreen.h"

#include "engine/scene/QmlType.h"
#include "events/dailychallenge/DailyChallengeController.h"

QML_TYPE(DailyChallengeIntroScreen)

void DailyChallengeIntroScreen::OnStart()
{
    if (DailyChallengeController* daily = DailyChallengeController::GetInstance())
        _streakText->setProperty("text", daily->GetStreakCountDisplay(1, true));
}
