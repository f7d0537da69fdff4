/*
 * Shows one unlocked tile, books it for the player and opens the chest after a short delay.
 * Initialize grants and saves before the animation starts, so closing the popup early does not
 * cost the tile. Initialize and OnEnable can both schedule OpenChest, whose flag lets the clip
 * start only once.
 */
#include "economy/reveals/UnlockableChestPopup.h"

#include "analytics/AnalyticsInterface.h"

#include "economy/collection/RewardTileItem.h"
#include "economy/reveals/RevealGrant.h"
#include "economy/rewards/ProgressionRewardContainers.h"
#include "engine/core/Texts.h"
#include "engine/scene/QmlType.h"
#include "foundation/ui/widgets/MultiTextTitle.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/popups/PopupManager.h"

QML_TYPE(Economy::UnlockableChestPopup, "UnlockableChestPopup")

namespace Economy {

void UnlockableChestPopup::Initialize(const QString& titleKey, const ProgressionRewardUnlockableContainer& reward,
                                      const QString& closedSprite, const QString& openSprite)
{
    _storedReward = std::make_shared<ProgressionRewardUnlockableContainer>(reward);
    _lootboxCloseImage->setProperty("name", closedSprite);
    _lootboxedOpenImage->setProperty("name", openSprite);
    _title->SetText(Translate(titleKey));
    _nameText->setProperty("text", reward.TranslatedDisplayName());
    _rewardItem->Initialize(reward, nullptr, true);
    // Without the player's records there is nobody to grant to.
    if (!_rewardsClaimed && UserStateUtil::UserStatesSet()) {
        // Set before the grant and only when there are records: a second Initialize does not grant
        // again, while one that came too early can still be followed by one that does.
        _rewardsClaimed = true;
        // When the reward manager unlocked the tile already, it finds it owned and leaves it.
        const auto data = UserStateUtil::Data();
        const QString linkID = AnalyticsInterface::GetNewLinkID();
        RevealGrant::AwardVariousDirect(
            {Global::EventReward(Global::EventCurrencies::TileBack, 0, reward.UnlockableName)}, "TileChest", linkID,
            data);
        // Saved after the award, so that the written record includes the tile.
        UserStateUtil::WriteToDiskAndServer(data);
    }
    After(0.35, [this] { OpenChest(); });
}

void UnlockableChestPopup::OnEnable()
{
    PopUp::OnEnable();
    if (_storedReward && !_startedSequence)
        After(0.35, [this] { OpenChest(); });
}

void UnlockableChestPopup::OpenChest()
{
    // An inactive popup leaves the flag unset, so the next OnEnable can schedule the opening
    // again.
    if (!IsActive() || _startedSequence)
        return;
    _startedSequence = true;
    PlayClip("ChestOpen_01");
}

void UnlockableChestPopup::ClaimRewards()
{
    PopupManager::Instance()->DismissPopup();
}

} // namespace Economy
