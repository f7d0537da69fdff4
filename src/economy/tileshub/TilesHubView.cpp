/*
 * Builds one hidden item for each tile design, then lists designs by showing, labelling and
 * reordering those same items, so that no filter change creates or destroys any. Opening the tab
 * restores the last filter and starts the filling routine, which ends in SelectFilter; the arrows
 * reach the same method through Step. SelectFilter hides everything, finds the designs that belong
 * to the filter, maps them back to items by id and gives them sibling positions, which are their
 * order on the screen. The filter for all tiles does this by calling SelectFilter again for the
 * other filters in append mode.
 */
#include "economy/tileshub/TilesHubView.h"

#include "analytics/AnalyticsInterface.h"
#include "economy/collection/InventoryTileItemBlast.h"
#include "economy/collection/TileEquipping.h"
#include "economy/collection/TileTexts.h"
#include "economy/progression/ProgressionManager.h"
#include "economy/rewards/RewardManager.h"
#include "economy/rewards/RewardUtil.h"
#include "economy/tileshub/TilesHubSelector.h"
#include "engine/core/Clock.h"
#include "engine/core/Texts.h"
#include "engine/scene/Items.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/Templates.h"
#include "game/modes/EventRuntime.h"
#include "game/modes/records/EventConfigurationBase.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/controller/Controller.h"

#include <stdexcept>

QML_TYPE(Economy::FilterSettings, "FilterSettings")
QML_TYPE(Economy::TilesHubView, "TilesHubView")

namespace Economy {

namespace {

// The journey listing leaves this design out, and the filter for all tiles adds it by hand. Its
// result from GetUnlockable is dereferenced at once, so the reward catalogue has to hold this id.
const QString CLASSIC_TILE = "TileBack_Classic";

} // namespace

QString FilterSettings::Label() const
{
    return localisationKey.isEmpty() ? name : Translate(localisationKey);
}

// QML appends straight into _filterSettings, so the order of declaration there is the order that
// Step relies on.
QQmlListProperty<FilterSettings> TilesHubView::FilterSettingsList()
{
    return QQmlListProperty<FilterSettings>(this, &_filterSettings);
}

void TilesHubView::OnStart()
{
    View::OnStart();
    AnalyticsInterface::OnPageOpened("TilesHub");
    Global::Controller* controller = Global::Controller::getInstance();
    // The badge level is reported before it is reset below; the other way round the report would
    // always say 0.
    AnalyticsInterface::OnOpenTilesHub(controller ? controller->GetBadgeAlertLevel(BadgeType::TilesHub) : 0);
    if (controller)
        controller->SetBadgeAlertLevel(BadgeType::TilesHub, 0);

    // Set before the filling starts, so that the title is right at once and the routine has a
    // filter to end with, though SelectFilter itself runs only when the tiles stand.
    _currentFilter = Global::Model::getInstance().LastTilesFilterType;
    if (_filterSelector)
        _filterSelector->SetTitle(GetTranslatedFilterName(_currentFilter));
    StartRoutine(FillGrid());
}

Routine TilesHubView::FillGrid()
{
    // A few tiles a frame, none in the frame that the tab arrives in, so that the tab comes in at once however many
    // designs there are; the grid shows once every tile stands, listed by the filter chosen by then, in a frame of
    // its own.
    _built = false;
    // Hidden by opacity because isVisible() in Qt Quick is also false for an item under an
    // invisible ancestor. SelectFilter and ShownItems read it while the grid is still hidden here,
    // and opacity leaves it alone.
    if (_scrollRect)
        _scrollRect->setOpacity(0);
    co_await NextFrame();
    int madeThisFrame = 0;
    // A copy: the settings may bring a new reward table while the tiles are made.
    const auto unlockables = RewardUtil::RewardTable()->Unlockables;
    for (const auto& tile : unlockables) {
        if (tile->UnlockableType != ProgressionUnlockableType::TileBack)
            continue;
        // Tested before an item is made rather than after, so that the pause comes only when
        // another tile follows. Seven tiles are made as 3, 3 and 1. Unlockables of other types are
        // skipped above and use up no place in the frame.
        if (madeThisFrame == ItemsPerFrame) {
            co_await NextFrame();
            madeThisFrame = 0;
        }
        auto* item = Templates::Create<InventoryTileItemBlast>(_tileItemPrefab.data(), _inventoryItemSpawnRoot);
        // A filter chosen during the filling reaches just the items made so far; later ones stay
        // hidden until the SelectFilter call at the end lists them.
        item->setVisible(false);
        item->Initialize(tile->GetContainer(), this,
                         UserStateUtil::Data()->Unlockables.value(tile->UnlockableID(), false), false);
        _tileItems.append(item);
        ++madeThisFrame;
    }
    if (madeThisFrame > 0)
        co_await NextFrame();
    SelectFilter(_currentFilter, false, true);
    if (_scrollRect)
        _scrollRect->setOpacity(1);
    _built = true;
}

// Skips items that have been destroyed, whose QPointer has become null. The plain pointers
// returned are for use at once, not for keeping across a frame.
QList<InventoryTileItemBlast*> TilesHubView::AllItems() const
{
    QList<InventoryTileItemBlast*> items;
    for (const auto& item : _tileItems)
        if (item)
            items.append(item);
    return items;
}

// Reads the spawn root's children rather than _tileItems, because only the Chapter, Journey and
// DailyChallenge positions live there: those filters move the children and leave _tileItems as it
// was.
QList<InventoryTileItemBlast*> TilesHubView::ShownItems() const
{
    QList<InventoryTileItemBlast*> shown;
    for (QQuickItem* child : _inventoryItemSpawnRoot->childItems())
        if (auto* item = qobject_cast<InventoryTileItemBlast*>(child); item && item->isVisible())
            shown.append(item);
    return shown;
}

// With `appendTiles` the tiles are added to those already shown, and the current filter, the title
// and the empty state are left to the outer call. `showMysteryTiles` adds the next chapter's
// tiles, or one more daily challenge tile, in their mystery state.
void TilesHubView::SelectFilter(TilesFilterType filter, bool appendTiles, bool showMysteryTiles)
{
    const auto data = UserStateUtil::Data();
    if (!appendTiles) {
        HideAllTileItems(AllItems());
        _currentFilter = filter;
        _filterSelector->SetTitle(GetTranslatedFilterName(filter));
    }
    switch (filter) {
    case TilesFilterType::AllTiles: {
        HideAllTileItems(AllItems());
        // These passes run without mystery tiles. A design found by two of them is one item that
        // receives the labels of both, in this order. The positions they set are replaced by the
        // sort by name below.
        SelectFilter(TilesFilterType::Chapter, true, false);
        SelectFilter(TilesFilterType::Journey, true, false);
        SelectFilter(TilesFilterType::DailyChallenge, true, false);
        if (InventoryTileItemBlast* classic = GetTileItemForUnlockable(*RewardUtil::GetUnlockable(CLASSIC_TILE))) {
            classic->SetUnlockLevel(1);
            ActivateTileItems({classic});
        }
        // The designs whose cards the player is collecting, as the tiles hub lists them, with the same count of
        // cards, so that cards won or bought show on this tab too.
        for (const auto& tile : RewardUtil::GetAlbumTilesInProgress(*data)) {
            // An item that a pass above has already shown keeps its label; the card count goes
            // only to designs not listed yet.
            if (InventoryTileItemBlast* item = GetTileItemForUnlockable(*tile); item && !item->isVisible()) {
                item->SetCardsCollected(TileTexts::DesignProgress(*tile, *data));
                ActivateTileItems({item});
            }
        }
        // The whole of _tileItems is sorted by displayed name, hidden items included. The index
        // breaks ties, since std::sort alone may swap equal names.
        QList<std::pair<QString, int>> names;
        for (int i = 0; i < _tileItems.size(); ++i)
            names.append(
                {TileTexts::DisplayName(*RewardUtil::GetUnlockable(_tileItems[i]->Unlockable()->UnlockableID())), i});
        std::sort(names.begin(), names.end(), [](const auto& a, const auto& b) {
            const int order = QString::localeAwareCompare(a.first, b.first);
            return order != 0 ? order < 0 : a.second < b.second;
        });
        QList<QPointer<InventoryTileItemBlast>> sorted;
        for (const auto& [name, index] : names)
            sorted.append(_tileItems[index]);
        _tileItems = sorted;
        for (int i = 0; i < _tileItems.size(); ++i)
            SetSiblingIndex(_tileItems[i], i);
        break;
    }
    case TilesFilterType::Chapter: {
        ProgressionManager* progression = ProgressionManager::Instance();
        const auto chapter = progression->GetChapterForLevel(data->CurrentLevel);
        // Starts from level 0, so the tiles of all earlier chapters are listed with the current
        // one's.
        const auto current = progression->GetUnlockablesBetweenLevels(0, progression->GetChapterLastLevel(chapter));
        const auto nextChapter = progression->GetNextChapter(chapter);
        const auto next = nextChapter ? progression->GetUnlockablesBetweenLevels(
                                            nextChapter->LevelStartIndex, progression->GetChapterLastLevel(nextChapter))
                                      : QList<std::shared_ptr<ProgressionRewardUnlockable>>();
        // Shared by both lists, so the next chapter's tiles follow the current ones. It advances
        // only for unlockables that have an item, which leaves no gaps.
        int position = 0;
        const auto list = [&](const QList<std::shared_ptr<ProgressionRewardUnlockable>>& tiles, bool mystery) {
            for (InventoryTileItemBlast* item : GetTileItemsForUnlockables(tiles)) {
                if (!item)
                    continue;
                item->SetUnlockLevel(progression->GetUnlockableLevelIndex(item->Unlockable()->UnlockableID()) + 2);
                item->SetMysteryState(mystery);
                ActivateTileItems({item});
                SetSiblingIndex(item, position++);
            }
        };
        list(current, false);
        if (showMysteryTiles)
            list(next, true);
        break;
    }
    case TilesFilterType::Journey: {
        // Stays null when no journey event exists; a tile not yet acquired then shows the offline
        // message instead of dates.
        std::shared_ptr<EventConfigurationBase> journey;
        for (const auto& event : EventsRuntime().AllEvents())
            if (event->EventGameType == EventGameType::Journey) {
                journey = event;
                break;
            }
        const QList<QList<Global::EventReward>> levels = ProgressionManager::Instance()->LevelRewards();
        QSet<QString> unowned;
        for (const auto& tile : RewardUtil::GetAllAvailableGenericBlastTiles(*data, true, levels))
            unowned.insert(tile->UnlockableID());
        // Read once, so that all tiles without a stored date get the very same time, tie with each
        // other and keep the catalogue's order.
        const DateTime now = Clock::Now();
        const auto unlockDate = [&](const QString& id) {
            const auto stored = data->UnlockableUnlockDates.value(id);
            return stored && stored->Date() ? *stored->Date() : now;
        };
        QList<std::shared_ptr<ProgressionRewardUnlockable>> tiles;
        for (const auto& tile : RewardUtil::GetAllAvailableGenericBlastTiles(*data, false, levels))
            if (!unowned.contains(tile->UnlockableID()) && tile->UnlockableID() != CLASSIC_TILE)
                tiles.append(tile);
        // By the day each was won; ties keep the catalogue's order, by the places taken before the sort moves them.
        QList<std::pair<DateTime, int>> order;
        for (int index = 0; index < tiles.size(); ++index)
            order.append({unlockDate(tiles[index]->UnlockableID()), index});
        // Pairs compare by date, then by index: dates of 5, 3 and 5 May at places 0, 1 and 2 come
        // out as places 1, 0, 2.
        std::sort(order.begin(), order.end());
        QList<std::shared_ptr<ProgressionRewardUnlockable>> sorted;
        for (const auto& [date, index] : order)
            sorted.append(tiles[index]);
        tiles = sorted;
        // Added after the sort so that it stands last, whatever its date. `contains` compares the
        // shared pointers, not the ids.
        if (const auto nextTile = RewardUtil::GetCurrentBlastJourneysTile(*data, levels);
            nextTile && !tiles.contains(nextTile))
            tiles.append(nextTile);
        int position = 0;
        for (InventoryTileItemBlast* item : GetTileItemsForUnlockables(tiles)) {
            if (!item)
                continue;
            if (item->Acquired()) {
                item->SetDateUnlocked(unlockDate(item->Unlockable()->UnlockableID()));
            } else if (journey) {
                int repeats = 0;
                item->SetDatesAvailable(journey->GetStartTime(false, repeats), journey->GetEndDate(false));
            } else {
                item->SetJourneysOfflineMessage();
            }
            ActivateTileItems({item});
            SetSiblingIndex(item, position++);
        }
        break;
    }
    case TilesFilterType::DailyChallenge: {
        QList<int> claimDays;
        const auto tiles = RewardUtil::GetTilesAvailableInDailyChallenge(claimDays);
        // Acquired tiles use up neither allowance. For owned A followed by unowned B, C and D, A
        // and B are shown plainly, C as a mystery, and the loop stops at D; without mystery tiles
        // it stops at C. `claimDays` runs parallel to `tiles`, so both are read with the same
        // index.
        int plain = 1;
        int mystery = showMysteryTiles ? 1 : 0;
        int position = 0;
        for (int i = 0; i < tiles.size(); ++i) {
            if (plain == 0 && mystery == 0)
                break;
            InventoryTileItemBlast* item = tiles[i] ? GetTileItemForUnlockable(*tiles[i]) : nullptr;
            if (!item)
                continue;
            item->SetDailyStreak(claimDays[i]);
            if (item->Acquired()) {
                item->SetMysteryState(false);
            } else if (plain > 0) {
                --plain;
                item->SetMysteryState(false);
            } else {
                --mystery;
                item->SetMysteryState(true);
            }
            ActivateTileItems({item});
            SetSiblingIndex(item, position++);
        }
        break;
    }
    default:
        // The int overload casts whatever number QML passes, so a value that is no filter ends
        // here, before it can be stored in the model.
        throw std::out_of_range("filter");
    }
    // Append passes write their own filter here too. The outer call gets here last, so AllTiles is
    // what the next opening finds.
    Global::Model::getInstance().LastTilesFilterType = filter;
    if (_scrollRect)
        _scrollRect->setProperty("contentY", 0);
    // Left to the outer call, because a single pass may list nothing while another still adds
    // tiles.
    if (_emptyState && !appendTiles)
        _emptyState->setVisible(ShownItems().isEmpty());
}

// Uses the current filter's number as its place in _filterSettings, so the settings have to be
// declared in the order of the enum's values, from 0. Adding `count` keeps the remainder from
// going negative: with four settings, stepping back from 0 gives (0 - 1 + 4) % 4 = 3.
void TilesHubView::Step(int direction)
{
    const int count = int(_filterSettings.size());
    if (count == 0)
        return;
    const int position = (int(_currentFilter) + direction + count) % count;
    const TilesFilterType filter = _filterSettings[position]->type;
    AnalyticsInterface::OnTilesHubFiltered(filter);
    SelectFilter(filter, false, true);
}

void TilesHubView::PreviousFilter()
{
    Step(-1);
}

void TilesHubView::NextFilter()
{
    Step(1);
}

void TilesHubView::EquipTile(InventoryTileItemBlast* tileEquipped)
{
    TileEquipping::Equip(tileEquipped->Unlockable()->UnlockableID(), tileEquipped->Unlockable()->UnlockableName);
    // Every item is told, so that the tile equipped before loses its mark.
    for (InventoryTileItemBlast* item : AllItems())
        item->SetTileEquippedState(item == tileEquipped);
}

// The first setting of that type wins; a filter without a setting gives an empty title.
QString TilesHubView::GetTranslatedFilterName(TilesFilterType filterType) const
{
    for (const FilterSettings* settings : _filterSettings)
        if (settings->type == filterType)
            return settings->Label();
    return QString();
}

// Matches by id, not by pointer, so an unlockable from a newer reward table still finds the item
// made from the older one.
InventoryTileItemBlast* TilesHubView::GetTileItemForUnlockable(const ProgressionRewardUnlockable& unlockable) const
{
    for (const auto& item : _tileItems)
        if (item && item->Unlockable()->UnlockableID() == unlockable.UnlockableID())
            return item;
    return nullptr;
}

// The result has the length and order of the input, with null where no item exists, so callers
// have to test each entry.
QList<InventoryTileItemBlast*>
TilesHubView::GetTileItemsForUnlockables(const QList<std::shared_ptr<ProgressionRewardUnlockable>>& unlockables) const
{
    QList<InventoryTileItemBlast*> items;
    for (const auto& unlockable : unlockables)
        items.append(unlockable ? GetTileItemForUnlockable(*unlockable) : nullptr);
    return items;
}

// Shows the given items and leaves the others as they are, which lets the passes of the filter for
// all tiles add up.
void TilesHubView::ActivateTileItems(const QList<InventoryTileItemBlast*>& items)
{
    for (InventoryTileItemBlast* item : items)
        if (item)
            item->setVisible(true);
}

void TilesHubView::HideAllTileItems(const QList<InventoryTileItemBlast*>& items)
{
    for (InventoryTileItemBlast* item : items)
        if (item)
            item->setVisible(false);
}

} // namespace Economy
