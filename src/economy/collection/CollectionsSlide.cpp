/*
 * Shows the equipped tile on a collection screen and brings it up to date whenever the screen is
 * enabled or a popup is dismissed. Enabling subscribes to popup dismissals and disabling drops
 * that subscription, so the two must stay paired or dismissals would go on refreshing a disabled
 * screen. Each refresh looks the tile up anew from the user's public state; if no unlockable is
 * found, the tile keeps the look it had.
 */
#include "economy/collection/CollectionsSlide.h"

#include "analytics/AnalyticsInterface.h"
#include "economy/collection/RewardTileItem.h"
#include "economy/rewards/RewardUtil.h"
#include "engine/scene/QmlType.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/home/DefaultController.h"
#include "shell/popups/PopupManager.h"
#include "shell/tutorial/TutorialManager.h"

QML_TYPE(Economy::CollectionsSlide, "CollectionsSlideScript")
QML_TYPE(Economy::CollectionsAlbumPopup, "CollectionsAlbumPopupScript")

namespace Economy {

void CollectionsSlide::OnEnable()
{
    Refresh();
    _popupDismissed = PopupManager::Instance()->OnPopupDismissed.Subscribe(
        this, [this](PopupTypes popupType) { Refresh(popupType); });
    // The collections are found: the hint's count starts again, without showing it.
    if (TutorialManager* tutorials = TutorialManager::getInstance())
        tutorials->UpdateHandyHint("UnlockedTiles", 0, true, false, UserStateUtil::Data());
}

void CollectionsSlide::OnDisable()
{
    if (PopupManager* popups = PopupManager::Existing())
        popups->OnPopupDismissed.Unsubscribe(_popupDismissed);
}

void CollectionsSlide::Refresh(PopupTypes)
{
    AnalyticsInterface::OnPageOpened("CollectionsPage");
    const auto tile = RewardUtil::GetUnlockable(UserStateUtil::PublicData()->CurrentTileback);
    if (tile)
        _equippedTile->Initialize(*tile->GetContainer(), nullptr, true);
}

void CollectionsSlide::GoToInventory()
{
    if (Default::Controller* controller = Default::Controller::getInstance())
        controller->ShowInventory();
}

// Steps the offset back by 0.05 and wraps it by adding 1 once it falls below zero: from 0 the next
// value is 0.95.
void CollectionsSlide::IncrementAnimOffsetTime()
{
    _animOffsetTime -= 0.05;
    if (_animOffsetTime < 0)
        _animOffsetTime += 1;
}

} // namespace Economy
