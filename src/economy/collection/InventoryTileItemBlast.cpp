/*
 * Drives one tile of the hub: its covers, its equipped look, its name and the tab that says how it
 * is unlocked. Initialize comes first, since the mystery state, the level wording and the equip
 * button all depend on the unlockable and ownership it stores. The tab setters switch the tabs
 * through SetUnlockTab and then write the text of the one they show. A press on the button passes
 * this item to the hub view.
 */
#include "economy/collection/InventoryTileItemBlast.h"

#include "economy/collection/RewardTileItem.h"
#include "economy/collection/TileTexts.h"
#include "economy/rewards/RewardUtil.h"
#include "economy/tileshub/TilesHubView.h"
#include "engine/core/Format.h"
#include "engine/core/Texts.h"
#include "engine/scene/QmlType.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/sound/AudioManager.h"

QML_TYPE(Economy::InventoryTileItemBlast, "InventoryTileItemBlast")

namespace Economy {

void InventoryTileItemBlast::OnCreate()
{
    // The template's button calls EquipTile when it is clicked.
    connect(_equipBtn, SIGNAL(clicked()), this, SLOT(EquipTile()));
}

void InventoryTileItemBlast::Initialize(std::shared_ptr<ProgressionRewardUnlockableContainer> unlockable,
                                        TilesHubView* tileHubView, bool acquired, bool isMystery)
{
    _unlockable = std::move(unlockable);
    _tilesHubView = tileHubView;
    _acquired = acquired;
    // The unlockable may be null only together with isMystery, because the plain path of
    // SetMysteryState dereferences it for the name and the equipped check.
    if (_unlockable) {
        _tileItem->Initialize(*_unlockable, nullptr, true);
        setObjectName("tile_" + _unlockable->UnlockableID());
        _equipBtn->setObjectName("equip_" + _unlockable->UnlockableID());
    }
    SetMysteryState(isMystery);
    // This comes after SetMysteryState, so ownership has the last word on the locked cover: an
    // acquired mystery tile ends up without it here, while a later direct SetMysteryState(true)
    // shows it regardless of ownership.
    _lockedCoverGO->setVisible(!_acquired);
}

void InventoryTileItemBlast::SetMysteryState(bool isMystery)
{
    if (isMystery) {
        _nameText->setProperty("text", Translate("tiles_hub_title_new_tile"));
        _tileItem->setVisible(false);
        _mysteryCoverGO->setVisible(true);
        _lockedCoverGO->setVisible(true);
        SetTileEquippedState(false);
        // Returning here keeps the mystery path from touching the unlockable, which may be null.
        return;
    }
    // A tile that was the next one to come shows itself again once it is listed plainly.
    _tileItem->setVisible(true);
    _mysteryCoverGO->setVisible(false);
    _lockedCoverGO->setVisible(!_acquired);
    _nameText->setProperty("text", TileTexts::DisplayName(*RewardUtil::GetUnlockable(_unlockable->UnlockableID())));
    SetTileEquippedState(_unlockable->UnlockableID() == UserStateUtil::PublicData()->CurrentTileback);
}

void InventoryTileItemBlast::SetTileEquippedState(bool isEquipped)
{
    _unequippedBG->setVisible(!isEquipped);
    _equippedBG->setVisible(isEquipped);
    _equippedBannerGO->setVisible(isEquipped);
}

// Shows at most one of the three required tabs; a type that matches none of them hides all three.
// The optional cards tab is hidden on every call.
void InventoryTileItemBlast::SetUnlockTab(TilesFilterType tabType)
{
    _unlockTabLevelGO->setVisible(tabType == TilesFilterType::Chapter);
    _unlockTabDailyGO->setVisible(tabType == TilesFilterType::DailyChallenge);
    _unlockTabJourneyGO->setVisible(tabType == TilesFilterType::Journey);
    if (_unlockTabCardsGO)
        _unlockTabCardsGO->setVisible(false);
}

void InventoryTileItemBlast::SetTabText(QQuickItem* label, const QString& text)
{
    label->setProperty("text", text);
}

void InventoryTileItemBlast::SetUnlockLevel(int unlockLevel)
{
    SetUnlockTab(TilesFilterType::Chapter);
    // Ownership picks the wording, so Initialize must have stored it before the level is set.
    const QString key = _acquired ? "tiles_hub_tab_unlock_level_past" : "tiles_hub_tab_unlock_level_future";
    SetTabText(_unlockTabLevelText, Format(TileTexts::WithLineBreaks(key), unlockLevel));
}

void InventoryTileItemBlast::SetDailyStreak(int dailyStreak)
{
    SetUnlockTab(TilesFilterType::DailyChallenge);
    SetTabText(_unlockTabDailyText, Format(TileTexts::WithLineBreaks("tiles_hub_tab_daily_streak"), dailyStreak));
}

void InventoryTileItemBlast::SetDateUnlocked(const DateTime& unlockedDate)
{
    SetUnlockTab(TilesFilterType::Journey);
    // The arguments go in as month, day, year: 5 March 2024 passes 3, 5 and 2024.
    SetTabText(_unlockTabJourneyText, Format(TileTexts::WithLineBreaks("tiles_hub_tab_date_unlocked"),
                                             unlockedDate.Month(), unlockedDate.Day(), unlockedDate.Year()));
}

// With a start of 1 January 2023 at midnight, adding 365 days gives 1 January 2024, so an end on
// that date or later gets the general journey message. An end on 31 December 2023 is still shown
// as dates, from 1, 1, 12 and 31.
void InventoryTileItemBlast::SetDatesAvailable(const DateTime& startDate, const DateTime& endDate)
{
    // Days of the month alone cannot tell a journey that lasts a year or more from one of a day ("1/1 to 1/1"), nor
    // say anything of dates that are not set: such a tile says only that a journey gives it.
    if (startDate == DateTime() || endDate == DateTime() || endDate >= startDate.AddDays(365)) {
        SetJourneysOfflineMessage();
        return;
    }
    SetUnlockTab(TilesFilterType::Journey);
    SetTabText(_unlockTabJourneyText, Format(TileTexts::WithLineBreaks("tiles_hub_tab_dates_available"),
                                             startDate.Month(), startDate.Day(), endDate.Month(), endDate.Day()));
}

void InventoryTileItemBlast::SetJourneysOfflineMessage()
{
    SetUnlockTab(TilesFilterType::Journey);
    SetTabText(_unlockTabJourneyText, TileTexts::WithLineBreaks("tiles_hub_tab_journeys_offline"));
}

void InventoryTileItemBlast::SetCardsCollected(const QString& progress)
{
    if (!_unlockTabCardsGO || !_unlockTabCardsText)
        return;
    // AllTiles matches none of the three tabs, so this clears them all. It hides the cards tab
    // too, which is why that tab is made visible only afterwards.
    SetUnlockTab(TilesFilterType::AllTiles);
    _unlockTabCardsGO->setVisible(true);
    SetTabText(_unlockTabCardsText, progress);
}

void InventoryTileItemBlast::EquipTile()
{
    // A tile not owned stops here, before the sound, so a press on it has no effect at all.
    if (!_acquired)
        return;
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySound("EquipTile", AudioSourceChannel::Primary);
    if (_tilesHubView)
        _tilesHubView->EquipTile(this);
}

} // namespace Economy
