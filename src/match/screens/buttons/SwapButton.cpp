/*
 * Runs the swap button through its three uses: start button before the deal, free swap, and swap
 * for gems. componentComplete makes one slot for each free swap, UpdateButton then shows either
 * the slots or the price, and Click acts on the `_tempCost` that UpdateButton left behind. The
 * swap itself is the controller's work; this code adds the analytics, the tutorial hint and the
 * pause between taps.
 */
#include "match/screens/buttons/SwapButton.h"

#include "analytics/AnalyticsInterface.h"
#include "analytics/MagicTracker.h"
#include "engine/core/Log.h"
#include "engine/core/Texts.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/Templates.h"
#include "game/rules/MatchModel.h"
#include "match/scene/Controller.h"
#include "match/screens/buttons/SwapSlot.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/connection/ConnectionManager.h"
#include "shell/model/Model.h"
#include "shell/popups/PopupManager.h"
#include "shell/tutorial/TutorialManager.h"

QML_TYPE(MatchMain::SwapButton, "MatchSwapButton")

namespace MatchMain {

namespace {

// The price of each swap in order, where a zero is a free one. With no config or an empty list it
// falls back to 0, 0, 10: two free swaps, then one for 10 gems.
QList<int> SwapCosts()
{
    const auto config = Global::Model::getInstance().currentMatchConfig();
    return config && !config->SwapCost().isEmpty() ? config->SwapCost() : QList<int>{0, 0, 10};
}

/// A swap that re-dealt every tile makes the full-swap hint likelier; one that kept tiles starts it again.
void UpdateFullSwapHint(bool rackWasEmpty)
{
    if (TutorialManager* tutorials = TutorialManager::getInstance())
        tutorials->UpdateHandyHint("FullSwaps", rackWasEmpty ? 1 : 0, !rackWasEmpty, rackWasEmpty,
                                   UserStateUtil::Data());
}

} // namespace

// The slots are made here and not in the constructor, because the template's properties, such as
// the slot component and its container, are not yet set during construction.
void SwapButton::componentComplete()
{
    PricedButton::componentComplete();
    // The match is set up before its scene is made, so a scene made ahead has its free swaps' slots from the
    // intro on, not from the match's first frame.
    const int n = int(SwapCosts().count(0));
    Log::Info(QString("Amount of swaps: %1").arg(n));
    for (int i = 0; i < n; ++i) {
        auto* slot = Templates::Create<SwapSlot>(_swapButtonSlotPrefab.data(), _slotContainer);
        slot->Init(i + 1);
        _swapButtonSlots.append(slot);
    }
}

void SwapButton::UpdateButton(int freeSwapsRemainingCount, long long swapCost, long long diamondTotal)
{
    Log::Info(QString("UpdateButton(): _model.matchState: %1").arg(int(Model::getInstance().matchState)));
    // Stored before either branch emits `stateChanged`, so that bindings on `freeSwaps` read the
    // new count.
    _freeSwaps = freeSwapsRemainingCount;
    if (freeSwapsRemainingCount <= 0) {
        _swapContainer->setVisible(false);
        _bonusSwapContainer->setVisible(true);
        SetCost(swapCost, diamondTotal);
        return;
    }
    _bonusSwapContainer->setVisible(false);
    _swapContainer->setVisible(true);
    _swapText = Translate("swap_button");
    // Slots go dark from the highest number down: with two slots and one free swap left, slot 1
    // stays lit and slot 2 goes out.
    for (int i = 0; i < _swapButtonSlots.size(); ++i)
        if (_swapButtonSlots[i])
            _swapButtonSlots[i]->SetSlotActive(i < freeSwapsRemainingCount);
    _tempCost = 0;
    emit stateChanged();
}

void SwapButton::Click()
{
    if (IgnoresTaps())
        return;
    Model& model = Model::getInstance();
    // The player cannot pay: the shop opens if there is a connection, and the tap ends without
    // Protect, as no swap was used.
    if (_tempCost == -1) {
        if (Global::ConnectionManager::HasConnectionElsePopup())
            PopupManager::Instance()->ShowShopPopup(false);
        Global::MagicTracker::DoMagicOnFailedSwap(false);
        return;
    }
    // An empty tray leaves nothing to swap, but while the stage is still `dealing` the tap has to
    // pass, as it starts the game.
    if (model.GetTrayTiles().isEmpty() && model.roundStage != Model::RoundStage::dealing)
        return;
    // Cost and stage are copied before the controller is called, so that the reports below
    // describe the tap as it was made, even if the call changes the model or updates this button.
    const int cost = _tempCost;
    if (cost == 0) {
        const Model::RoundStage stage = model.roundStage;
        // Before the deal this is the start button.
        if (auto* controller = Controller::getInstance())
            controller->SwapClick();
        if (stage != Model::RoundStage::dealing) {
            AnalyticsInterface::OnUseSwap(false, RackLetters(), false);
            UpdateFullSwapHint(RackLetters().isEmpty());
        } else {
            AnalyticsInterface::OnUseStart();
        }
    } else {
        if (auto* controller = Controller::getInstance())
            controller->BonusSwapClick(cost);
        AnalyticsInterface::OnUseSwap(true, RackLetters(), false);
        UpdateFullSwapHint(RackLetters().isEmpty());
    }
    Protect();
    Global::MagicTracker::DoMagicOnSwap(cost > 0, false);
}

} // namespace MatchMain
