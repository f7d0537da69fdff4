/*
 * Fills the round number and target score of a journey match's intro from the current event's
 * configuration. If the current event is not a journey, or its round table is null, the start hook
 * returns early and leaves the items as they were.
 */
#include "events/journeys/JourneysIntroScreen.h"

#include "engine/core/Texts.h"
#include "engine/scene/QmlType.h"
#include "game/modes/records/JourneysEventConfiguration.h"
#include "shell/model/Model.h"

QML_TYPE(JourneysIntroScreen)

void JourneysIntroScreen::OnStart()
{
    const auto journey =
        std::dynamic_pointer_cast<JourneysEventConfiguration>(Global::Model::getInstance().CurrentEventConfig());
    if (!journey || !journey->RoundConfigurations)
        return;
    const int round = journey->GetCurrentRoundNumber();
    // Rounds count from 0, so round 0 is shown as 1.
    if (_roundNumberText)
        _roundNumberText->setProperty("text", Translate("solo_current_round", round + 1));
    // A round the table no longer has shows no target.
    const bool known = round >= 0 && round < journey->RoundConfigurations->size();
    const bool target = known && (*journey->RoundConfigurations)[round].GamePlayType == GamePlayType::ScoreTarget;
    if (_targetScoreText && known)
        _targetScoreText->setProperty("text", QString::number((*journey->RoundConfigurations)[round].ScoreTarget));
    if (_targetScoreHolder)
        _targetScoreHolder->setVisible(target);
}
