/*
 * Sorts the tiles in a container by a chain of keys and writes the result back as sibling indexes.
 * TileSorter does this for its own container, once when enabled and again at each refresh of
 * friends, rooms or suggestions. After a sort the first tile decides about the rivalry hint: it
 * can end a running one or start a new one. Hints in turn switch the scrolling of the list off
 * while they are displayed and on again when dismissed.
 */
#include "match/lists/TileSorterUtil.h"

#include "engine/core/Clock.h"
#include "engine/scene/Items.h"
#include "engine/scene/QmlType.h"
#include "game/modes/util/StableSort.h"
#include "match/lists/DynamicItem.h"
#include "multiplayer/adapter/MvBackend.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/home/DefaultController.h"
#include "shell/slides/SlidesScript.h"
#include "shell/tutorial/TutorialManager.h"
#include "social/avatar/Avatar.h"
#include "social/friends/FriendsListController.h"
#include "social/friends/JustForYouController.h"

QML_TYPE(Default::TileSorter, "TileSorter")

namespace TileSorterUtil {

namespace {

/// Whether the running handy hint is the rivalry one, which an unfit first tile ends.
bool RivalryHintRunning()
{
    const TutorialManager* tutorials = TutorialManager::Existing();
    // The hint has two stages under separate names, and either counts as running.
    return tutorials && (tutorials->CurrentHandyHintRunning() == "RivalriesProfile" ||
                         tutorials->CurrentHandyHintRunning() == "RivalriesProfileContinued");
}

void FastForwardRivalryHint()
{
    if (RivalryHintRunning())
        TutorialManager::getInstance()->SetFastForwardCurrentHint();
}

bool AnyHandyHintRunning()
{
    const TutorialManager* tutorials = TutorialManager::Existing();
    return tutorials && tutorials->IsHandyHintRunning();
}

/// Points the rivalry hint at the first tile's picture, when that tile is a challenge on the home screen from a
/// player the device has played before.
void CheckRivalryHint(SortableItem* first, QQuickItem* scrollView)
{
    auto* tile = qobject_cast<DynamicItem*>(first);
    if (!tile)
        return;
    // Has to come before the next test, which returns while any hint is running and would leave
    // this one pointing at a tile that is no challenge.
    if (tile->TileSortType() != SortableItem::SortType::challenge)
        FastForwardRivalryHint();
    if (AnyHandyHintRunning())
        return;
    if (tile->TileSortType() != SortableItem::SortType::challenge ||
        tile->GetStartLocation() != StartLocation::HomeScreen)
        return;
    SlidesScript* slides = SlidesScript::getInstance();
    Default::Controller* home = Default::Controller::getInstance();
    // The hint waits until the device has a record of this player, no slide is open and the home
    // screen is ready. A missing slide stack does not hold it back, but a missing home controller
    // does.
    if (!SaveDataManager::Instance()->VersusInfo()->contains(tile->FullUsername()) ||
        (slides && slides->CurrentSlideType() != SlideType::None) || !home || !home->IsReadyForPopups())
        return;
    // Back to the left edge, so that the first tile is in view.
    if (scrollView)
        scrollView->setProperty("contentX", 0);
    // Marks the picture as the hint's target, before the hints are requested.
    if (tile->GetAvatar())
        SetTag(tile->GetAvatar(), "areaOpponentAvatarProfileButton");
    TutorialManager* tutorials = TutorialManager::getInstance();
    tutorials->UpdateHandyHint("RivalriesProfile", 1, false, true, UserStateUtil::Data());
    tutorials->CheckShowHandyHint("RivalriesProfileContinued", UserStateUtil::Data());
}

} // namespace

// Compares kind, online state, date and name, and goes on to the next key only on a tie. An
// offline challenge (0) thus still precedes an online viewResult (4). Full ties give false both
// ways, as a sort needs, and the stable sort then keeps their child order.
bool Before(const SortableItem* a, const SortableItem* b)
{
    const auto* dynamicA = qobject_cast<const DynamicItem*>(a);
    const auto* dynamicB = qobject_cast<const DynamicItem*>(b);
    if (a->TileSortType() != b->TileSortType())
        return a->TileSortType() < b->TileSortType();
    // Entries without a player are never offline, so they stand with the online players of their
    // kind.
    const bool offlineA = dynamicA && !dynamicA->IsOnline();
    const bool offlineB = dynamicB && !dynamicB->IsOnline();
    if (offlineA != offlineB)
        return !offlineA;
    // One reading serves both sides, so two entries without a player tie on the date. Against a
    // player's tile such an entry counts as due now: a date already past comes before it, a later
    // one after it.
    const DateTime now = Clock::Now();
    const DateTime dateA = dynamicA ? dynamicA->SortingDateTime() : now;
    const DateTime dateB = dynamicB ? dynamicB->SortingDateTime() : now;
    if (dateA != dateB)
        return dateA < dateB;
    const QString nameA = dynamicA ? dynamicA->DisplayName() : QString();
    const QString nameB = dynamicB ? dynamicB->DisplayName() : QString();
    return QString::localeAwareCompare(nameA, nameB) < 0;
}

QList<SortableItem*> GetTileItemsAsList(QQuickItem* tileItemContainer)
{
    QList<SortableItem*> tiles;
    if (!tileItemContainer)
        return tiles;
    // A tile on its way out can still be among the children; if kept, it could take the first
    // place and be given the hint.
    for (QQuickItem* child : tileItemContainer->childItems())
        if (auto* tile = qobject_cast<SortableItem*>(child); tile && !IsDestroyed(tile))
            tiles.append(tile);
    return tiles;
}

void SortItems(QQuickItem* tileItemContainer, QQuickItem* scrollView)
{
    if (!tileItemContainer)
        return;
    QList<SortableItem*> tiles = GetTileItemsAsList(tileItemContainer);
    // Without tiles a rivalry hint has nothing to point at, and the call to first() below needs at
    // least one.
    if (tiles.isEmpty()) {
        FastForwardRivalryHint();
        return;
    }
    StableSort(tiles, Before);
    for (int index = 0; index < tiles.size(); ++index)
        SetSiblingIndex(tiles[index], index);
    CheckRivalryHint(tiles.first(), scrollView);
}

} // namespace TileSorterUtil

namespace Default {

void TileSorter::OnEnable()
{
    if (auto* friends = Global::FriendsListController::Instance())
        friends->friendsRefreshed.Subscribe(this, &TileSorter::FriendsRefreshed);
    if (MvBackend* backend = MvBackend::getInstance())
        backend->OnRefresh.Subscribe(this, &TileSorter::SortItems);
    if (JustForYouController* suggestions = JustForYouController::Instance())
        suggestions->OnJustForYouRefresh.Subscribe(this, &TileSorter::SortItems);
    if (TutorialManager* tutorials = TutorialManager::getInstance()) {
        tutorials->OnHintDisplayed.Subscribe(this, &TileSorter::DisableScrolling);
        tutorials->OnHintDismissed.Subscribe(this, &TileSorter::EnableScrolling);
    }
    // Sorted here because changes made while this was disabled sent no event to it.
    SortItems();
}

void TileSorter::OnDisable()
{
    if (MvBackend* backend = MvBackend::getInstance())
        backend->OnRefresh.Unsubscribe(this);
    if (auto* friends = Global::FriendsListController::Existing())
        friends->friendsRefreshed.Unsubscribe(this);
    if (JustForYouController* suggestions = JustForYouController::Existing())
        suggestions->OnJustForYouRefresh.Unsubscribe(this);
    if (TutorialManager* tutorials = TutorialManager::Existing()) {
        tutorials->OnHintDisplayed.Unsubscribe(this);
        tutorials->OnHintDismissed.Unsubscribe(this);
    }
}

void TileSorter::SortItems()
{
    TileSorterUtil::SortItems(_tileItemContainer, _scrollView);
}

QList<SortableItem*> TileSorter::GetTileItemsAsList() const
{
    return TileSorterUtil::GetTileItemsAsList(_tileItemContainer);
}

// The result of the refresh does not matter; the order is worked out again either way.
void TileSorter::FriendsRefreshed(bool)
{
    SortItems();
}

void TileSorter::EnableScrolling()
{
    if (_scrollView)
        _scrollView->setProperty("interactive", true);
}

void TileSorter::DisableScrolling()
{
    // Stops dragging and flicking by the player; code can still set contentX, as the rivalry check
    // does.
    if (_scrollView)
        _scrollView->setProperty("interactive", false);
}

} // namespace Default
