/*
 * Shows the gem-priced hint button only while the match is active, no word is being submitted and
 * the open row has letters left to reveal; a click passes the price to Controller::BonusHintClick
 * or opens the shop.
 */
#include "match/screens/buttons/HintButton.h"

#include "engine/core/Log.h"
#include "engine/scene/QmlType.h"
#include "game/rules/MatchModel.h"
#include "match/scene/Controller.h"
#include "shell/connection/ConnectionManager.h"
#include "shell/popups/PopupManager.h"

QML_TYPE(MatchMain::HintButton, "MatchHintButton")

namespace MatchMain {

namespace {

/// The first open row already shows its whole hint word.
bool HintComplete()
{
    ScoreLineData* row = Model::getInstance().GetFirstUnusedScoreLine(1);
    // No open row also counts as complete, so the button is hidden when the card is full.
    return !row || row->hintRevealCount() >= row->maxLetterCount();
}

} // namespace

void HintButton::UpdateButton(long long swapCost, long long diamondTotal)
{
    const Model& model = Model::getInstance();
    Log::Info(QString("UpdateButton(): _model.matchState: %1").arg(int(model.matchState)));
    if (model.matchState != Model::MatchState::active || model.roundStage == Model::RoundStage::submitting ||
        HintComplete()) {
        SetActive(false);
        return;
    }
    SetActive(true);
    SetCost(swapCost, diamondTotal);
}

void HintButton::Click()
{
    if (IgnoresTaps())
        return;
    if (_tempCost > 0) {
        // Stays hidden until the next UpdateButton, which decides afresh whether letters remain.
        SetActive(false);
        if (auto* controller = Controller::getInstance())
            controller->BonusHintClick(_tempCost);
        Protect();
    } else if (_tempCost == 0) {
        Protect();
    } else if (Global::ConnectionManager::HasConnectionElsePopup()) {
        // Only a negative cost gets here, so nothing is spent.
        PopupManager::Instance()->ShowShopPopup(false);
    }
}

} // namespace MatchMain
