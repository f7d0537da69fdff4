#include "economy/tileshub/TilesHubSlide.h"

#include "analytics/AnalyticsInterface.h"
#include "economy/collection/InventoryTileItem.h"
#include "economy/collection/RewardTileItem.h"
#include "economy/collection/TileEquipping.h"
#include "economy/collection/TileTexts.h"
#include "economy/rewards/RewardManager.h"
#include "economy/rewards/RewardUtil.h"
#include "economy/tileshub/ThemedSetItem.h"
#include "economy/tileshub/TileAlbumItem.h"
#include "engine/core/Texts.h"
#include "engine/scene/Items.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/Templates.h"
#include "foundation/ui/carousel/ScrollSnapNew.h"
#include "game/modes/EventRuntime.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/controller/Controller.h"
#include "shell/model/Model.h"
#include "shell/popups/PopupManager.h"
#include "shell/tutorial/TutorialManager.h"

#include <stdexcept>

QML_TYPE(Economy::TilesHubSlide, "TilesHubSlide")

namespace Economy {

namespace {

QString SortLabelKey(TilesHubSlide::TilesSortType sortType)
{
    switch (sortType) {
    case TilesHubSlide::TilesSortType::CompletionPercent:
        return "tiles_hub_sorting_completion";
    case TilesHubSlide::TilesSortType::RarityAscending:
        return "tiles_hub_sorting_rarity_ascending";
    case TilesHubSlide::TilesSortType::RarityDescending:
        return "tiles_hub_sorting_rarity_descending";
    case TilesHubSlide::TilesSortType::NameAtoZ:
        return "tiles_hub_sorting_name_az";
    case TilesHubSlide::TilesSortType::NameZtoA:
        return "tiles_hub_sorting_name_za";
    }
    throw std::out_of_range("targetSortType");
}

/// Puts the items in the order given and their objects in the same order among their siblings.
template <class Item>
void Reorder(QList<QPointer<Item>>& items, const QList<int>& order)
{
    QList<QPointer<Item>> sorted;
    for (const int index : order)
        sorted.append(items[index]);
    items = sorted;
    for (int i = 0; i < items.size(); ++i)
        if (items[i])
            SetSiblingIndex(items[i], i);
}

} // namespace

QList<int> TilesHubSlide::SortOrder(const QStringList& tileIds, TilesSortType sortType,
                                    const MvPrivateUserStateData& data)
{
    SortLabelKey(sortType); // refuses a value that is no sort
    struct Key {
        int index;
        float progress;
        int rarity;
        QString name;
    };
    QList<Key> keys;
    for (int i = 0; i < tileIds.size(); ++i) {
        const auto tile = RewardUtil::GetUnlockable(tileIds[i]);
        keys.append({i, RewardUtil::GetUnlockableProgressPercent(tileIds[i], data), tile ? int(tile->Rarity) : 0,
                     tile ? TileTexts::DisplayName(*tile) : tileIds[i]});
    }
    // Negative when a comes first, positive when b does; 0 keeps their order.
    const auto compare = [sortType](const Key& a, const Key& b) -> int {
        const int byName = QString::localeAwareCompare(a.name, b.name);
        switch (sortType) {
        case TilesSortType::CompletionPercent:
            return a.progress != b.progress ? (a.progress > b.progress ? -1 : 1) : byName;
        case TilesSortType::RarityAscending:
            return a.rarity != b.rarity ? a.rarity - b.rarity : byName;
        case TilesSortType::RarityDescending:
            return a.rarity != b.rarity ? b.rarity - a.rarity : byName;
        case TilesSortType::NameAtoZ:
            return byName;
        case TilesSortType::NameZtoA:
            return -byName;
        }
        return 0;
    };
    std::sort(keys.begin(), keys.end(), [&](const Key& a, const Key& b) {
        const int order = compare(a, b);
        return order != 0 ? order < 0 : a.index < b.index;
    });
    QList<int> order;
    for (const Key& key : keys)
        order.append(key.index);
    return order;
}

void TilesHubSlide::OnStart()
{
    if (Global::Controller* controller = Global::Controller::getInstance())
        controller->SetBadgeAlertLevel(BadgeType::TilesHub, 0);
    RewardManager::Instance()->EquippedTileChanged.Subscribe(this, &TilesHubSlide::OnTilebackEquipped);
    StartRoutine(Initialize());
    StartRoutine(ReportOpening());
}

Routine TilesHubSlide::ReportOpening()
{
    // The analytics batch is written again after each event: not in the frame that makes the slide.
    co_await NextFrame();
    AnalyticsInterface::OnPageOpened("TilesHub");
}

void TilesHubSlide::OnDisable()
{
    if (RewardManager* rewards = RewardManager::Existing())
        rewards->EquippedTileChanged.Unsubscribe(Owner(this));
}

void TilesHubSlide::ShowEquippedTile()
{
    if (const auto tile = RewardUtil::GetUnlockable(UserStateUtil::PublicData()->CurrentTileback))
        _equippedTileItem->Initialize(*tile->GetContainer(), nullptr, true);
}

Routine TilesHubSlide::Initialize()
{
    // The banners and the albums are made one a frame as well, so that the slide comes in at once; the page
    // counts as built once the inventory behind them stands. The frame that the slide arrives in has made the slide
    // itself, so it makes only the first of them, which shows at once.
    _inventoryBuilt = false;
    const auto data = UserStateUtil::Data();
    ShowPage(false);
    ShowEquippedTile();
    _maxTilesSortIndex = 4;
    int madeThisFrame = BannersPerFrame - 1;
    const auto madeOne = [&] {
        if (++madeThisFrame < BannersPerFrame)
            return false;
        madeThisFrame = 0;
        return true;
    };

    // The banners of the sets still to complete; those a live journey offers come first.
    for (const auto& [eventId, set] : RewardUtil::GetCurrentEventsForThemedSets(EventsRuntime().AllEvents())) {
        if (RewardUtil::IsThemedSetCompleted(set, *data) || (set->IsEventDriven && eventId.isEmpty()))
            continue;
        auto* banner = Templates::Create<ThemedSetItem>(_themedSetPrefab.data(), _themedSetSpawnRoot);
        _themedSetItems.append(banner);
        banner->Initialize(set, eventId);
        if (madeOne())
            co_await NextFrame();
    }
    _themedSetItems.removeAll(nullptr);
    // Those with a live journey first, each group in catalogue order.
    QList<QPointer<ThemedSetItem>> ordered;
    for (const int index : {0, 1})
        for (const auto& banner : _themedSetItems)
            if ((banner->SortingIndex() == 0) == (index == 0))
                ordered.append(banner);
    _themedSetItems = ordered;
    QList<BaseBanner*> banners;
    for (int i = 0; i < _themedSetItems.size(); ++i) {
        SetSiblingIndex(_themedSetItems[i], i);
        banners.append(_themedSetItems[i]);
    }
    _themedSetScroll->AddBanners(banners);
    if (banners.isEmpty())
        _themedSetContainer->setVisible(false);

    // The tiles whose four cards the player is collecting.
    double offset = 0;
    for (const auto& tile : RewardUtil::GetAlbumTilesInProgress(*data)) {
        auto* album = Templates::Create<TileAlbumItem>(_tileAlbumPrefab.data(), _tileAlbumSpawnRoot);
        _tileAlbumItems.append(album);
        album->Initialize(tile, offset);
        offset += 0.05;
        if (madeOne())
            co_await NextFrame();
    }
    _tileAlbumItems.removeAll(nullptr);
    const int albums = int(_tileAlbumItems.size());
    if (albums == 0)
        _allCompletedObject->setVisible(true);

    _inProgressTabText->setProperty("text", Translate("tiles_hub_in_progress", albums));
    RefreshSort(TilesSortType::CompletionPercent, *data);
    if (TutorialManager* tutorials = TutorialManager::getInstance())
        tutorials->UpdateHandyHint("TilesHubArrival", 1, false, true, data);
    co_await FillInventory();
}

Routine TilesHubSlide::FillInventory()
{
    // Every tile design, owned or not, on the page behind the tab that opens first: made a few a frame, so that
    // the slide comes in at once however many designs there are, and sorted as the page's sort says once all stand.
    co_await NextFrame();
    int madeThisFrame = 0;
    // A copy: the settings may bring a new reward table while the tiles are made.
    const auto unlockables = RewardUtil::RewardTable()->Unlockables;
    for (const auto& tile : unlockables) {
        if (tile->UnlockableType != ProgressionUnlockableType::TileBack)
            continue;
        if (madeThisFrame == InventoryItemsPerFrame) {
            co_await NextFrame();
            madeThisFrame = 0;
        }
        auto* item = Templates::Create<InventoryTileItem>(_inventoryItemPrefab.data(), _inventoryItemSpawnRoot);
        item->Initialize(tile->GetContainer(), this,
                         UserStateUtil::Data()->Unlockables.value(tile->UnlockableID(), false));
        _inventoryTileItems.append(item);
        ++madeThisFrame;
    }
    // The sort weighs every design's progress: a frame of its own.
    if (madeThisFrame > 0)
        co_await NextFrame();
    RefreshSort(_currentTilesSortType, *UserStateUtil::Data());
    _inventoryBuilt = true;
}

void TilesHubSlide::RefreshSort(TilesSortType targetSortType, const MvPrivateUserStateData& data)
{
    _currentTilesSortType = targetSortType;
    _sortingTypeText->setProperty("text",
                                  Translate("tiles_hub_sorting") + " " + Translate(SortLabelKey(targetSortType)));
    QStringList inventoryIds;
    for (const auto& item : _inventoryTileItems)
        inventoryIds.append(item->Unlockable()->UnlockableID());
    QStringList albumIds;
    for (const auto& item : _tileAlbumItems)
        albumIds.append(item->Unlockable()->UnlockableID());
    Reorder(_inventoryTileItems, SortOrder(inventoryIds, targetSortType, data));
    Reorder(_tileAlbumItems, SortOrder(albumIds, targetSortType, data));
}

void TilesHubSlide::SelectTile(InventoryTileItem* tileSelected)
{
    TileEquipping::Equip(tileSelected->Unlockable()->UnlockableID(), tileSelected->Unlockable()->UnlockableName);
    for (const auto& item : _inventoryTileItems)
        if (item)
            item->UpdateGraphicsSelected(item == tileSelected);
}

void TilesHubSlide::OnTilebackEquipped()
{
    ShowEquippedTile();
}

void TilesHubSlide::ShowPage(bool inventory)
{
    _inventoryLayoutObject->setVisible(inventory);
    _inProgressLayoutObject->setVisible(!inventory);
}

void TilesHubSlide::Button_InventoryClicked()
{
    if (_inventoryLayoutObject->isVisible())
        return;
    ShowPage(true);
    _inventoryAnimation->PlayClip(_tabActivateClip);
    _inProgressAnimation->PlayClip(_tabDeactivateClip);
}

void TilesHubSlide::Button_InProgressClicked()
{
    if (_inProgressLayoutObject->isVisible())
        return;
    ShowPage(false);
    _inProgressAnimation->PlayClip(_tabActivateClip);
    _inventoryAnimation->PlayClip(_tabDeactivateClip);
}

void TilesHubSlide::Button_AboutTilesClicked()
{
    PopupManager::Instance()->ShowAboutTilesPopup();
}

void TilesHubSlide::Button_EquippedTileClicked()
{
    Button_InventoryClicked();
}

void TilesHubSlide::Button_PreviousSortClicked()
{
    const int index = int(_currentTilesSortType) - 1;
    RefreshSort(TilesSortType(index < 0 ? _maxTilesSortIndex : index), *UserStateUtil::Data());
}

void TilesHubSlide::Button_NextSortClicked()
{
    const int index = int(_currentTilesSortType) + 1;
    RefreshSort(TilesSortType(index > _maxTilesSortIndex ? 0 : index), *UserStateUtil::Data());
}

} // namespace Economy
