/*
 * Decides which buttons a player's tile offers and passes their clicks on to the match, the friend
 * list or the suggestion holder. Setup binds the click slots, and an update with actions allowed
 * and no room picks start or rematch by the kind of list that owns the tile. A suggested player's
 * tile goes through SetAsFriendSuggestion instead, which swaps both for the follow button.
 */
#include "social/friends/FriendTileItem.h"

#include "engine/scene/QmlType.h"
#include "match/lists/MatchesTileHolder.h"
#include "match/session/MatchController.h"
#include "multiplayer/RoomParticipant.h"
#include "shell/connection/ConnectionManager.h"
#include "social/friends/FriendTileHolder.h"
#include "social/friends/FriendsListController.h"

QML_TYPE(FriendTileItem)

void FriendTileItem::SetupTileItem(BaseTileHolder* ourHolder, std::shared_ptr<DisplayUser> displayUser, bool isOnline,
                                   bool allowActions, bool awaitingResponseFriend, StartLocation location,
                                   std::shared_ptr<MvRoom> room)
{
    DynamicItem::SetupTileItem(ourHolder, std::move(displayUser), isOnline, allowActions, awaitingResponseFriend,
                               location, std::move(room));
    Bind(_startButton, SLOT(StartClicked()));
    Bind(_rematchButton, SLOT(RematchClicked()));
    Bind(_rejectButton, SLOT(RemoveRematch()));
}

void FriendTileItem::UpdateTileItem(bool allowActions, bool awaitingResponseFriend, std::shared_ptr<MvRoom> room)
{
    DynamicItem::UpdateTileItem(allowActions, awaitingResponseFriend, std::move(room));
    // Without allowed actions the buttons keep the visibility they had, as the hiding below is
    // skipped too.
    if (!allowActions)
        return;
    // A tile can be updated repeatedly, so the buttons are hidden first and just the fitting ones
    // come back.
    Show(Group(_rematchButton), false);
    Show(Group(_startButton), false);
    Show(Group(_addFriendButton), false);
    Show(_rejectButton, false);
    SetVersusStats();
    // The member is read because the argument was moved away above. A tile with a room gets
    // neither start nor rematch.
    if (_room)
        return;
    _sortType = SortType::start;
    if (qobject_cast<RematchSuggestionTileHolder*>(OurHolder())) {
        _sortType = SortType::rematch;
        Show(Group(_rematchButton), true);
        // RemoveRematch does nothing without a versus record, so the reject button needs one.
        Show(_rejectButton, _versusInfo.has_value());
    } else {
        Show(Group(_startButton), true);
    }
}

void FriendTileItem::SetVersusStats()
{
    DynamicItem::SetVersusStats();
    SetText(_versusNumberYou, _versusInfo ? QString::number(_versusInfo->YourWins) : "0");
    SetText(_versusNumberThem, _versusInfo ? QString::number(_versusInfo->TheirWins) : "0");
}

void FriendTileItem::SendChallengePressed(bool rematch)
{
    if (!Global::ConnectionManager::HasConnectionElsePopup())
        return;
    if (MatchController* matches = MatchController::getInstance())
        matches->SendChallenge(std::make_shared<UserIdParticipant>(UserId()), _startLocation,
                               rematch ? StartState::Rematch : StartState::Regular);
}

void FriendTileItem::RemoveRematch()
{
    if (_versusInfo)
        if (auto* friends = Global::FriendsListController::Instance())
            friends->DismissRematch(FullUsername());
}

void FriendTileItem::SetAsFriendSuggestion(int sortType)
{
    _sortType = SortType(sortType);
    Show(Group(_rematchButton), false);
    Show(Group(_startButton), false);
    Show(Group(_addFriendButton), true);
    SetVersusStats();
    Bind(_addFriendButton, SLOT(AddFriendClicked()));
}

void FriendTileItem::AddFriendClicked()
{
    // Disconnecting first keeps a second click from asking the holder to follow the same player
    // twice.
    if (_addFriendButton)
        disconnect(_addFriendButton, SIGNAL(clicked()), this, nullptr);
    if (auto* holder = qobject_cast<Global::FriendsSuggestionTileHolder*>(OurHolder()))
        holder->AddFriendSuggestionClick(GetDisplayUser());
}
