/*
 * Fills the round number and score target from the current event as the screen starts, and leaves
 * both texts untouched when that event is not a solo one.
 */
#include "events/solo/SoloIntroScreen.h"

#include "engine/core/Texts.h"
#include "engine/scene/QmlType.h"
#include "game/modes/records/SoloEventConfiguration.h"
#include "shell/model/Model.h"

QML_TYPE(SoloIntroScreen)

void SoloIntroScreen::OnStart()
{
    const auto solo =
        std::dynamic_pointer_cast<SoloEventConfiguration>(Global::Model::getInstance().CurrentEventConfig());
    if (!solo)
        return;
    const int round = solo->GetCurrentRoundNumber();
    _roundNumberText->setProperty("text", Translate("solo_current_round", round + 1));
    // A round the table no longer has shows no target.
    const QList<Global::SoloConfig> rounds = solo->SoloConfigurations.value_or(QList<Global::SoloConfig>());
    // Rounds count from 0: with five rows, round 4 reads the last target, while round 5 still
    // shows number 6 but hides its target.
    const bool known = round >= 0 && round < rounds.size();
    _targetScoreText->setVisible(known);
    if (known)
        _targetScoreText->setProperty("text", QString::number(rounds[round].ScoreTarget));
}
