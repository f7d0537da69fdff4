/*
 * Binds one tile to its album entry: name, spin, rarity, background, cards and progress.
 * Initialize also looks for an active journey that offers the tile's themed set, and that one
 * pointer then decides which hint about finding cards shows and whether the event button does
 * anything. A generic tile, or a themed one without such a journey, leaves it null.
 */
#include "economy/tileshub/TileAlbumItem.h"

#include "economy/collection/RewardTileItem.h"
#include "economy/collection/TileTexts.h"
#include "economy/rewards/ProgressionRewardContainers.h"
#include "economy/rewards/RewardUtil.h"
#include "engine/scene/QmlType.h"
#include "game/modes/EventRuntime.h"
#include "game/modes/records/JourneysEventConfiguration.h"
#include "game/modes/util/EventUtil.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/popups/PopupManager.h"
#include "shell/slides/SlidesScript.h"

#include <QVariantList>

QML_TYPE(Economy::TileAlbumItem, "TileAlbumItem")

namespace Economy {

void TileAlbumItem::Initialize(std::shared_ptr<ProgressionRewardUnlockable> unlockable, double animOffsetTime)
{
    _unlockable = std::move(unlockable);
    _tileItem->Initialize(*_unlockable->GetContainer(), nullptr, true);
    _tileNameTitle->setProperty("text", TileTexts::DisplayName(*_unlockable).toUpper());
    // The phase goes in before the clip, which starts there. The hub gives each entry 0.05 more
    // than the last, so the third starts at 0.1 and neighbours do not turn in step.
    _animator->setProperty("phase", animOffsetTime);
    _animator->PlayClip("TilePack_IdleSpin");
    _rarityIcon->setProperty("name", RewardUtil::GetRarityUiData(_unlockable->Rarity).RaritySprite);
    _epicVfxObject->setVisible(_unlockable->Rarity == Rarity::Epic);

    const bool themed = RewardUtil::GetUnlockableCollectionType(*_unlockable) == UnlockableCollectionType::Themed;
    if (themed) {
        const auto set = RewardUtil::GetThemedSetFromUnlockable(_unlockable->UnlockableID());
        QVariantList colors;
        for (const QString& color : set->BackgroundGradient)
            colors.append(color);
        _themedBackgroundGradient->setProperty("colors", colors);
        const QString eventId = RewardUtil::GetCurrentEventForThemedSet(*set, EventsRuntime().ActiveEvents());
        // The cast gives null for an event of another kind, and the entry then shows the generic
        // hint on its themed background.
        if (!eventId.isEmpty())
            _availableInJourneys = std::dynamic_pointer_cast<JourneysEventConfiguration>(
                EventUtil::GetEventFromID(eventId, EventsRuntime().ActiveEvents()));
    }
    _themedBackgroundObject->setVisible(themed);
    _genericBackgroundObject->setVisible(!themed);

    _findCardsInThemedRoot->setVisible(_availableInJourneys != nullptr);
    _findCardsInGenericRoot->setVisible(_availableInJourneys == nullptr);
    if (_availableInJourneys)
        _themedEventThumbnail->setProperty("name", EventUtil::GetThumbIcon(*_availableInJourneys).value_or(""));

    // Cards pair with widgets by position and the shorter list ends the loop, so widgets beyond
    // the last card are not initialized.
    for (int i = 0; i < _unlockable->ShardsToUnlock.size() && i < _tileCards.size(); ++i)
        _tileCards[i]->Initialize(*_unlockable->GetContainer(), _unlockable->ShardsToUnlock[i]);
    const auto data = UserStateUtil::Data();
    _progress->setProperty("progressText", TileTexts::DesignProgress(*_unlockable, *data));
    _progress->setProperty("value", RewardUtil::GetUnlockableProgressPercent(_unlockable->UnlockableID(), *data));
}

void TileAlbumItem::Button_GoToTileAlbumScreen()
{
    // With an album already in front, another tap must not ask for a second one.
    if (PopupManager::Instance()->CurrentPopupType() == PopupTypes::TileAlbumPopup)
        return;
    PopupManager::Instance()->ShowTileAlbumPopup(_unlockable, _availableInJourneys);
}

void TileAlbumItem::Button_GoToEvent()
{
    if (!_availableInJourneys)
        return;
    PopupManager::Instance()->DismissAllPopups();
    // Looked up again among the active events, since the journey may have ended after Initialize;
    // then nothing opens, though the popups are already dismissed.
    const auto configuration =
        EventUtil::GetEventFromID(_availableInJourneys->EventID(), EventsRuntime().ActiveEvents());
    if (SlidesScript* slides = SlidesScript::getInstance(); slides && configuration)
        slides->CloseSlidesAndOpenEvent("TilesAlbum", configuration);
}

} // namespace Economy
