/*
 * One button does two jobs, chosen by whether the rack holds tiles: it clears a filled rack and
 * shuffles when the rack is empty. UpdateButton picks the picture and the visibility from the
 * match model, and Click hands the work to the controller and then updates again.
 */
#include "match/screens/buttons/ShuffleClearButton.h"

#include "engine/scene/QmlType.h"
#include "game/rules/MatchModel.h"
#include "match/scene/Controller.h"
#include "playerstate/userstate/UserStateUtil.h"

QML_TYPE(MatchMain::ShuffleClearButton, "MatchShuffleClearButton")

namespace MatchMain {

void ShuffleClearButton::OnCreate()
{
    _icon = findChild<QQuickItem*>("Icon");
}

void ShuffleClearButton::UpdateButton()
{
    const Model& model = Model::getInstance();
    const auto data = UserStateUtil::Data();
    // Without user data, or before the game tutorial is completed, the button stays off and its
    // picture is left as it was.
    if (!data || !data->CompletedGameTutorial) {
        SetActive(false);
        return;
    }
    _clears = !const_cast<Model&>(model).GetRackTiles().isEmpty();
    if (_icon)
        _icon->setProperty("name", _clears ? _clearSprite : _shuffleSprite);
    emit changed();
    SetActive(model.matchState == Model::MatchState::active && model.roundStage == Model::RoundStage::swapping);
}

void ShuffleClearButton::Click()
{
    Model& model = Model::getInstance();
    if (model.lockState != Model::LockState::unlocked)
        return;
    if (auto* controller = Controller::getInstance()) {
        // The rack is asked again here instead of trusting `_clears`, which is only as fresh as
        // the last UpdateButton.
        if (!model.GetRackTiles().isEmpty())
            controller->Clear();
        else
            controller->Shuffle();
    }
    UpdateButton();
}

} // namespace MatchMain
