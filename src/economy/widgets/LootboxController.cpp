/*
 * Redraws a box counter from its amount, once without animation at the start and again with it
 * whenever a consumable is awarded while the counter is enabled.
 */
#include "economy/widgets/LootboxController.h"

#include "economy/rewards/RewardManager.h"
#include "economy/rewards/RewardUtil.h"
#include "engine/scene/QmlType.h"
#include "shell/connection/ConnectionManager.h"

QML_TYPE(Economy::LootboxController, "LootboxController")

namespace Economy {

void LootboxController::OnStart()
{
    UpdateLootBoxObject(false);
}

void LootboxController::OnEnable()
{
    RewardManager::Instance()->ConsumableAwarded.Subscribe(this, &LootboxController::UpdateLootboxObjectWithAnims);
}

void LootboxController::OnDisable()
{
    if (RewardManager* rewards = RewardManager::Existing())
        rewards->ConsumableAwarded.Unsubscribe(this);
}

void LootboxController::UpdateLootBoxObject(bool playAnim)
{
    // Looked up on first need and then kept, so a later change of the id doesn't replace a box
    // already found.
    if (!_lootBox && !_lootBoxId.isEmpty())
        _lootBox = RewardUtil::RewardTable()->GetLootBox(_lootBoxId);
    _lootBoxAmountText->setProperty("text", QString::number(_amount));
    // At zero the button is disabled and the amount hidden, while the picture stays as it was.
    const bool owned = _amount > 0;
    _button->setEnabled(owned);
    _lootBoxAmountObject->setVisible(owned);
    if (owned && _lootBox)
        _lootBoxImage->setProperty("name", _lootBox->LootBoxImage);
    if (playAnim)
        if (Clip pop = Clip::Find(this, "Updated"))
            pop.Play();
}

void LootboxController::OpenLootBox()
{
    Global::ConnectionManager::HasConnectionElsePopup();
}

} // namespace Economy
