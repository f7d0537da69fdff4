/*
 * Drives the popups about tiles: the one announcing an unlocked tile, its daily-challenge form,
 * the page of a themed set and the album page of a single tile. Each gets its data through
 * Initialize, which finds the child items and fills the template. In the set's popup a click on a
 * tile opens the album page and hides the set's own tiles until a popup is dismissed. Equipping
 * and the jump to a journey's event go through shared helpers, and the player's state decides what
 * shows as owned or equipped.
 */
#include "economy/tiles/TilePopups.h"

#include "economy/collection/TileEquipping.h"
#include "economy/collection/TileTexts.h"
#include "economy/rewards/RewardManager.h"
#include "shell/slides/SlidesScript.h"

#include "economy/rewards/RewardUtil.h"
#include "economy/rewards/ThemedUnlockableSet.h"
#include "economy/tiles/RevealSound.h"
#include "engine/core/Faults.h"
#include "engine/core/Log.h"
#include "engine/core/Texts.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Items.h"
#include "engine/scene/QmlType.h"
#include "events/runtime/EventController.h"
#include "game/modes/records/JourneysEventConfiguration.h"
#include "game/modes/util/EventUtil.h"
#include "playerstate/records/MvPublicUserStateData.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/popups/PopupManager.h"
#include "shell/tutorial/TutorialManager.h"

#include <QStack>

QML_TYPE(Economy::TileUnlockedPopupController, "TileUnlockedPopupController")
QML_TYPE(Economy::DailyChallengeTileUnlockedPopupController, "DailyChallengeTileUnlockedPopupController")
QML_TYPE(Economy::TileThemedSetButtonController, "TileThemedSetButtonController")
QML_TYPE(Economy::TileThemedSetPopupController, "TileThemedSetPopupController")
QML_TYPE(Economy::TileAlbumPopupController, "TileAlbumPopupController")

namespace Economy {

namespace {

QString RaritySprite(Rarity rarity)
{
    return RewardUtil::GetRarityUiData(rarity).RaritySprite;
}

/// The journey's link: every popup goes, and the slides open the event.
void GoToEvent(const std::shared_ptr<JourneysEventConfiguration>& journey)
{
    // Without a journey the popups stay open.
    if (!journey)
        return;
    PopupManager::Instance()->DismissAllPopups();
    EventController* events = EventController::getInstance();
    const auto event = events ? EventUtil::GetEventFromID(journey->EventID(), events->ActiveEvents()) : nullptr;
    Log::Info("[TilePopups] To the journey {0}: {1}", journey->EventID(), event ? "running" : "not running");
    // The popups are already dismissed by now, even if the event turns out not to be running; in
    // that case the slides are left alone.
    if (SlidesScript* slides = SlidesScript::getInstance(); slides && event)
        slides->CloseSlidesAndOpenEvent("TilesAlbum", event);
}

void AfterEquipping()
{
    if (TutorialManager* tutorials = TutorialManager::getInstance())
        tutorials->AddOrModifyCurrentStepConditions("TileUnlockEquipped");
    PlayRevealSound("EquipTile");
}

} // namespace

// Returns false and changes nothing while the player has not acquired the tile, so a caller knows
// whether to update its display.
bool EquipTile(const ProgressionRewardUnlockable& tile)
{
    if (!RewardUtil::UnlockableAcquired(tile.UnlockableID(), *UserStateUtil::Data()))
        return false;
    TileEquipping::Equip(tile.UnlockableID(), tile.UnlockableName);
    return true;
}

// Keeps both the tile, which equipping needs, and its container, from which the cards and the
// reward item are filled. The children must be found before SetupUI uses them, and a reward item
// already set is kept. Without a tile, SetupUI returns at once and the template stays as it is.
void TileUnlockedPopupController::Initialize(const std::shared_ptr<ProgressionRewardUnlockable>& unlockableData)
{
    _tile = unlockableData;
    _unlockableData = unlockableData ? unlockableData->GetContainer() : nullptr;
    _tileCardUnlockedPopupControllers = ActiveTileCardsBelow(this);
    if (!_rewardTileItem)
        _rewardTileItem = FindBelow<RewardTileItem>(this);
    SetupUI();
}

void TileUnlockedPopupController::SetupUI()
{
    if (!_unlockableData)
        return;
    const auto& shards = _unlockableData->ShardsToUnlock;
    if (!shards.isEmpty() && !_tileCardUnlockedPopupControllers.isEmpty())
        for (int i = 0; i < shards.size() && i < _tileCardUnlockedPopupControllers.size(); ++i)
            _tileCardUnlockedPopupControllers[i]->Initialize(*_unlockableData, shards[i]);
    // Also runs for a tile without shards, which hides all the cards. With 3 shards and 4 cards,
    // the fourth is hidden.
    for (int i = 0; i < _tileCardUnlockedPopupControllers.size(); ++i)
        _tileCardUnlockedPopupControllers[i]->setVisible(i < shards.size());
    if (_rewardTileItem)
        _rewardTileItem->Initialize(*_unlockableData, nullptr, true);
    _tileName->setProperty("text", _unlockableData->TranslatedDisplayName().toUpper());
    if (_rariteIcon)
        _rariteIcon->setProperty("name", RaritySprite(_unlockableData->Rarity));
}

void TileUnlockedPopupController::OnEnable()
{
    PopUp::OnEnable();
    const auto data = UserStateUtil::Data();
    // The regular sequence needs a loaded state with the first chapter's tutorial completed;
    // otherwise the tutorial sequence is chosen. A template without the chosen clip plays neither.
    const QString clip = data && data->CompletedFirstChapterTutorial ? _unlockSequenceRegular : _unlockSequenceTutorial;
    if (FindClip(clip))
        PlayClip(clip);
}

void TileUnlockedPopupController::EquipTileAndDismiss()
{
    if (_tile)
        EquipTile(*_tile);
    AfterEquipping();
    DismissPopup();
}

void TileUnlockedPopupController::DismissPopup()
{
    // A missing event controller skips the refresh, but the popup is still dismissed.
    if (EventController* events = EventController::getInstance())
        events->RefreshEvents();
    PopupManager::Instance()->DismissPopup();
}

// Acts while the player has exactly one tile; with two, neither the hint nor the overview comes
// up. The overview opens even without a tutorial manager.
void TileUnlockedPopupController::ReadyForHints()
{
    if (RewardUtil::AcquiredTiles(*UserStateUtil::Data()) == 1) {
        if (TutorialManager* tutorials = TutorialManager::getInstance())
            tutorials->UpdateHandyHint("FirstTileUnlock", 1, true, true, UserStateUtil::Data());
        PopupManager::Instance()->ShowTilesOverviewPopup();
    }
}

void DailyChallengeTileUnlockedPopupController::Initialize(
    const std::shared_ptr<ProgressionRewardUnlockable>& unlockableData)
{
    TileUnlockedPopupController::Initialize(unlockableData);
    // The connection is made by name at run time, so a renamed slot would still compile but leave
    // the button dead. Being unique, it keeps a repeated Initialize from equipping twice on one
    // click.
    connect(_equipBtn, SIGNAL(clicked()), this, SLOT(EquipTileAndDismiss()), Qt::UniqueConnection);
    const int streak = UserStateUtil::Data()->DailyChallengeStreak;
    // Shows 0 before the tween's first step. With a streak of 7, the halfway value 3.5 is rounded
    // to 4.
    TickUp(0);
    Tween::Value(this, 0, streak, 2.2, [this](double value) { TickUp(value); }).Ease(QEasingCurve::Linear);
}

void DailyChallengeTileUnlockedPopupController::TickUp(double value)
{
    _daysCount->setProperty("text", QString::number(qRound(value)));
}

void TileThemedSetButtonController::Initialize(const std::shared_ptr<ProgressionRewardUnlockable>& data,
                                               double animOffsetTime)
{
    // The offset is announced before the clip starts, so bindings on it are up to date when the
    // spin begins.
    _animOffset = animOffsetTime;
    emit animOffsetChanged();
    if (FindClip("TilePack_IdleSpin"))
        PlayClip("TilePack_IdleSpin");
    _tileName->setProperty("text", data->TranslatedDisplayName().toUpper());
    _rewardTileItem = FindBelow<RewardTileItem>(this);
    if (_rewardTileItem)
        _rewardTileItem->Initialize(*data->GetContainer(), nullptr, true);
    _rarityImage->setProperty("name", RaritySprite(data->Rarity));
    // Kept for the set's popup, which reads it through Data() when this button is clicked.
    _data = data;
}

void TileThemedSetPopupController::Initialize(const std::shared_ptr<ThemedUnlockableSet>& themedSetData,
                                              const std::shared_ptr<JourneysEventConfiguration>& journeysEventConfig)
{
    _themedSet = themedSetData;
    _availableInJourneys = journeysEventConfig;
    // Starts afresh from the buttons active now. With a null set they are collected but not bound
    // to tiles.
    _tileButtons.clear();
    for (TileThemedSetButtonController* button : FindAllBelow<TileThemedSetButtonController>(this))
        if (button->IsActive())
            _tileButtons.append(button);
    if (!_themedSet)
        return;
    setProperty("setName", _themedSet->TranslatedNameFull().toUpper());
    _headerImage->setProperty("name", _themedSet->CardPackStickerSprite);
    // A gradient takes two colours; with fewer, the template's own stays.
    if (_themedSet->BackgroundGradient.size() >= 2) {
        _backgroundGradient->setProperty("topColor", _themedSet->BackgroundGradient[0]);
        _backgroundGradient->setProperty("bottomColor", _themedSet->BackgroundGradient[1]);
    }
    // The two descriptions exclude each other: a given journey shows the first, none shows the
    // second.
    _descAvailable->setVisible(bool(_availableInJourneys));
    _descComingSoon->setVisible(!_availableInJourneys);
    if (_availableInJourneys) {
        _cardPackStickerRenderer->setProperty("name", _themedSet->CardPackStickerSprite);
        _findInTitle->setProperty("text", Translate(_availableInJourneys->EventName));
        _findInDesc->setProperty("text", Translate("tile_album_find_in_events_desc"));
    }
    BindAllTileButtons();
}

// Buttons come off a stack, so the tiles fill them from the last to the first. With buttons A, B
// and C and two tiles, the first tile goes to C with offset 0 and the second to B with 0.05, while
// A stays unbound.
void TileThemedSetPopupController::BindAllTileButtons()
{
    QStack<QPointer<TileThemedSetButtonController>> buttons;
    for (const auto& button : _tileButtons)
        buttons.push(button);
    double offset = 0;
    for (const auto& tile : _themedSet->AssociatedTiles) {
        // Tiles beyond the last button are reported and left out; those already bound keep
        // working.
        if (buttons.isEmpty()) {
            Faults::Report(Format("The themed set {0} has more tiles than its popup has buttons", _themedSet->ID()));
            return;
        }
        TileThemedSetButtonController* button = buttons.pop();
        button->Initialize(tile, offset);
        offset += 0.05;
        button->OnTileClicked.Subscribe(this, &TileThemedSetPopupController::OnTileClicked);
    }
}

void TileThemedSetPopupController::OnTileClicked(TileThemedSetButtonController* tileButton)
{
    // Subscribing before the album page opens ensures that its dismissal brings the hidden tiles
    // back.
    PopupManager::Instance()->OnPopupDismissed.Subscribe(this, &TileThemedSetPopupController::OnPopupDismissed);
    SetAll3DElementsActive(false);
    PopupManager::Instance()->ShowTileAlbumPopup(tileButton->Data(), _availableInJourneys);
}

// Reacts to a dismissal of whatever type, then unsubscribes until the next click.
void TileThemedSetPopupController::OnPopupDismissed(PopupTypes /*type*/)
{
    SetAll3DElementsActive(true);
    PopupManager::Instance()->OnPopupDismissed.Unsubscribe(this);
}

void TileThemedSetPopupController::SetAll3DElementsActive(bool active)
{
    for (const auto& button : _tileButtons)
        if (button)
            button->setVisible(active);
    // Without a journey this description must stay hidden, or restoring the tiles would show it
    // beside the coming-soon one.
    if (_availableInJourneys)
        _descAvailable->setVisible(active);
}

void TileThemedSetPopupController::OnDestroy()
{
    // The set stays while the popup waits in the queue, so that it comes back whole.
    for (const auto& button : _tileButtons)
        if (button)
            button->OnTileClicked.Unsubscribe(this);
    _tileButtons.clear();
    _themedSet.reset();
    // The manager may already be gone at teardown. If it lives on, it must not keep a handler of a
    // destroyed popup.
    if (PopupManager* popups = PopupManager::Instance())
        popups->OnPopupDismissed.Unsubscribe(this);
}

// While the album page lies on top, this popup is not the current one and leaves the back key to
// others.
bool TileThemedSetPopupController::WantsBackKey() const
{
    return PopUp::WantsBackKey() && PopupManager::Instance()->CurrentPopup().popup == this;
}

void TileThemedSetPopupController::Button_GoToEvent()
{
    GoToEvent(_availableInJourneys);
}

void TileThemedSetPopupController::DismissPopup()
{
    PopupManager::Instance()->DismissPopup();
}

void TileAlbumPopupController::Initialize(const std::shared_ptr<ProgressionRewardUnlockable>& unlockableData,
                                          const std::shared_ptr<JourneysEventConfiguration>& journeysEventConfig)
{
    _rewardTileItem = FindBelow<RewardTileItem>(this);
    _tileCardGroupController = FindBelow<TileCardGroupController>(this);
    _unlockableData = unlockableData;
    _availableInJourneys = journeysEventConfig;
    if (!_unlockableData)
        return;
    _tileRarityImage->setProperty("name", RaritySprite(_unlockableData->Rarity));
    SetupUI();
}

void TileAlbumPopupController::SetupUI()
{
    const auto container = _unlockableData->GetContainer();
    _tileNameTitle->setProperty("text", _unlockableData->TranslatedDisplayName().toUpper());
    if (_tileCardGroupController)
        _tileCardGroupController->Initialize(*container);
    if (_rewardTileItem)
        _rewardTileItem->Initialize(*container, nullptr, true);
    // A tile that comes whole has no cards to count.
    const bool hasCards = !_unlockableData->ShardsToUnlock.isEmpty();
    _designProgress->setVisible(hasCards);
    _designProgress->setProperty("text", hasCards ? TileTexts::DesignProgress(*_unlockableData, *UserStateUtil::Data())
                                                  : QString());

    QString titleKey, descKey;
    switch (RewardUtil::GetUnlockableCollectionType(*_unlockableData)) {
    case UnlockableCollectionType::Themed: {
        // If no set is found for the tile, the sticker and background keep the template's look.
        if (const auto set = RewardUtil::GetThemedSetFromUnlockable(_unlockableData->UnlockableID())) {
            _cardPackStickerRenderer->setProperty("name", set->CardPackStickerSprite);
            if (set->BackgroundGradient.size() >= 2) {
                _background->setProperty("topColor", set->BackgroundGradient[0]);
                _background->setProperty("bottomColor", set->BackgroundGradient[1]);
            }
        }
        _goToEventButton->setVisible(bool(_availableInJourneys));
        // The event's name is used as a translation key like the fixed ones; all of them are
        // translated after the switch.
        titleKey = _availableInJourneys ? _availableInJourneys->EventName : "tile_album_find_in_events_title_generic";
        descKey = "tile_album_find_in_events_desc";
        break;
    }
    case UnlockableCollectionType::Generic:
        _goToEventButton->setVisible(false);
        titleKey = "tile_album_find_in_card_packs_title";
        descKey = "tile_album_find_in_card_packs_desc";
        break;
    case UnlockableCollectionType::Independent:
        // A tile that comes whole has no cards to collect.
        _goToEventButton->setVisible(false);
        titleKey = "tile_album_find_independent_title";
        descKey = "tile_album_find_independent_desc";
        break;
    }
    _findInTitle->setProperty("text", Translate(titleKey));
    _findInDesc->setProperty("text", Translate(descKey));

    const bool owned = RewardUtil::UnlockableAcquired(_unlockableData->UnlockableID(), *UserStateUtil::Data());
    // Exactly one of the three parts below shows: the padlock for a tile not owned, the equip
    // button for one owned but not in use, and the text for the one in use.
    const bool equipped = owned && UserStateUtil::PublicData()->CurrentTileback == _unlockableData->UnlockableID();
    _equippedTileTextObject->setVisible(equipped);
    _equipButtonObject->setVisible(owned && !equipped);
    _padlockObject->setVisible(!owned);
}

void TileAlbumPopupController::Button_EquipTile()
{
    // Switches the two parts directly, without another SetupUI; a refused tile leaves the display
    // as it was.
    if (_unlockableData && EquipTile(*_unlockableData)) {
        _equippedTileTextObject->setVisible(true);
        _equipButtonObject->setVisible(false);
    }
    AfterEquipping();
}

void TileAlbumPopupController::Button_GoToEvent()
{
    GoToEvent(_availableInJourneys);
}

void TileAlbumPopupController::DismissPopup()
{
    PopupManager::Instance()->DismissPopup();
}

} // namespace Economy
