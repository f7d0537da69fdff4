/*
 * Fills one inventory entry from an unlockable and hands a tap on an owned tile to the hub slide.
 * Initialize must run first, because the tap relies on the ownership and slide it stores. A tap
 * does not change the selected mark here; that is left to UpdateGraphicsSelected.
 */
#include "economy/collection/InventoryTileItem.h"

#include "economy/collection/RewardTileItem.h"
#include "economy/collection/TileTexts.h"
#include "economy/rewards/RewardUtil.h"
#include "economy/tileshub/TilesHubSlide.h"
#include "engine/scene/QmlType.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/sound/AudioManager.h"

QML_TYPE(Economy::InventoryTileItem, "InventoryTileItem")

namespace Economy {

void InventoryTileItem::Initialize(std::shared_ptr<ProgressionRewardUnlockableContainer> unlockable,
                                   TilesHubSlide* hubSlide, bool acquired)
{
    _unlockable = std::move(unlockable);
    _tilesHubSlide = hubSlide;
    _acquired = acquired;
    // The parameter was moved from above, so from here on only the member may be read.
    setObjectName("inventory_" + _unlockable->UnlockableID());
    _tileItem->Initialize(*_unlockable, nullptr, true);
    _rarityImage->setProperty("name", RewardUtil::GetRarityUiData(_unlockable->Rarity).RaritySprite);
    _nameText->setProperty("text", TileTexts::DisplayName(*RewardUtil::GetUnlockable(_unlockable->UnlockableID())));
    _lockedState->setVisible(!_acquired);
    _selectedState->setVisible(UserStateUtil::PublicData()->CurrentTileback == _unlockable->UnlockableID());
}

void InventoryTileItem::UpdateGraphicsSelected(bool tileSelected)
{
    _selectedState->setVisible(tileSelected);
}

void InventoryTileItem::Button_SelectTile()
{
    if (!_acquired)
        return;
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySound("EquipTile", AudioSourceChannel::Primary);
    // The slide is held by a QPointer, which turns null if the slide is destroyed before this
    // entry.
    if (_tilesHubSlide)
        _tilesHubSlide->SelectTile(this);
}

} // namespace Economy
