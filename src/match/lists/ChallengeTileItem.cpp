/*
 * Turns the room of a received invite into a tile with a play and a reject button. The base setup
 * stores player and room and then calls the virtual update, so the override here already runs
 * during setup, before the two buttons are bound. Both button handlers work on the room stored
 * last; accepting goes either to the match controller or, when the board languages differ, to a
 * popup.
 */
#include "match/lists/ChallengeTileItem.h"

#include "engine/scene/QmlType.h"
#include "game/dictionary/WordUtil.h"
#include "match/invites/DeclineDecisionPopup.h"
#include "match/invites/GameInDifferentLanguagePopup.h"
#include "match/session/MatchController.h"
#include "multiplayer/adapter/MvRoom.h"
#include "playerstate/profile/DisplayUser.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/connection/ConnectionManager.h"

QML_TYPE(ChallengeTileItem)

namespace {

/// The word-list code of the player's board language, as rooms name it.
QString BoardLanguage()
{
    const auto data = UserStateUtil::Data();
    const auto locale = data && data->Preferences ? data->Preferences->PlayerLocale : LocaleUtil::LOCALE::none;
    return WordUtil::GetDictionaryCodeAsString(WordUtil::GetDictionaryCodeForLocale(int(locale)));
}

} // namespace

void ChallengeTileItem::SetupTileItem(BaseTileHolder* ourHolder, std::shared_ptr<DisplayUser> displayUser,
                                      bool isOnline, bool allowActions, bool awaitingResponseFriend,
                                      StartLocation location, std::shared_ptr<MvRoom> room)
{
    DynamicItem::SetupTileItem(ourHolder, std::move(displayUser), isOnline, allowActions, awaitingResponseFriend,
                               location, std::move(room));
    Bind(_playButton, SLOT(AcceptButtonPressed()));
    Bind(_rejectButton, SLOT(RejectButtonPressed()));
}

void ChallengeTileItem::UpdateTileItem(bool allowActions, bool awaitingResponseFriend, std::shared_ptr<MvRoom> room)
{
    DynamicItem::UpdateTileItem(allowActions, awaitingResponseFriend, std::move(room));
    // False hides nothing: the buttons and numbers just stay as they were.
    if (allowActions) {
        Show(Group(_playButton), true);
        Show(Group(_rejectButton), true);
        SetVersusStats();
    }
    // Set at every update. The kind is 0, the lowest, so challenges lead an ascending list.
    _sortType = SortType::challenge;
}

void ChallengeTileItem::SetVersusStats()
{
    // Has to run first, since it fills the record that both texts read.
    DynamicItem::SetVersusStats();
    SetText(_versusNumberYou, _versusInfo ? QString::number(_versusInfo->YourWins) : "0");
    SetText(_versusNumberThem, _versusInfo ? QString::number(_versusInfo->TheirWins) : "0");
}

void ChallengeTileItem::AcceptButtonPressed()
{
    // The room is tested first, so a tile without one never gets to the connection check.
    if (!_room || !Global::ConnectionManager::HasConnectionElsePopup())
        return;
    if (_room->GetClientParameter("language") == BoardLanguage()) {
        if (MatchController* matches = MatchController::getInstance())
            matches->AcceptRoomInvite(_room, _startLocation, StartState::Accept);
        return;
    }
    ShowGameInDifferentLanguagePopup(_room, _startLocation);
}

void ChallengeTileItem::RejectButtonPressed()
{
    if (!_room || !Global::ConnectionManager::HasConnectionElsePopup())
        return;
    // The name the player knows the challenger by, with the digits that tell players of one name apart.
    const QString tag = GetDisplayUser() ? GetDisplayUser()->tag : QString();
    // Name "Ana" with tag "1234" gives "Ana#1234"; without a tag it stays "Ana".
    ShowDeclineDecisionPopup(tag.isEmpty() ? DisplayName() : DisplayName() + "#" + tag, UserId(), _room);
}
