/*
 * Runs the search for a player, the row that shows the result, the tiles of received requests and
 * the popup that follows a new friendship. A search goes from the button through the friends
 * controller to OnFoundFriend, which either fills the row or puts a fresh search popup in place of
 * this one. The row's add button sends the request and its answer closes the popup. Answers may
 * arrive late, so the callbacks hold guarded pointers to the popup.
 */
#include "social/friends/AddFriendsPopup.h"

#include "backend/CorvaneConfig.h"
#include "engine/core/Texts.h"
#include "engine/scene/QmlType.h"
#include "match/session/MatchController.h"
#include "multiplayer/RoomParticipant.h"
#include "playerstate/profile/DisplayUser.h"
#include "playerstate/profile/LocalProfileManager.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/connection/ConnectionManager.h"
#include "shell/popups/PopupManager.h"
#include "shell/slides/SlidesScript.h"
#include "shell/sound/AudioManager.h"
#include "shell/tutorial/TutorialManager.h"
#include "social/SocialScreens.h"
#include "social/avatar/Avatar.h"
#include "social/friends/FriendsListController.h"

QML_TYPE(AddFriendsPopup)
QML_TYPE(FriendRequestAddItem)
QML_TYPE(FriendRequestTileItem)
QML_TYPE(NewFriendAddedPopup, "NewFriendAddedPopupScript")

namespace {

// Spaces around the input are dropped; a missing field reads as empty.
QString InputText(QQuickItem* field)
{
    return field ? field->property("text").toString().trimmed() : QString();
}

void ShowAddFriend()
{
    if (PopupManager* popups = PopupManager::Instance())
        popups->Show<AddFriendsPopup>(PopupTypes::AddFriend);
}

} // namespace

// The search popup.

void AddFriendsPopup::ResetFriendSearch()
{
    // Runs on start as well, so the result row stays hidden until a search finds someone.
    if (_searchUsernameText)
        _searchUsernameText->setProperty("text", QString());
    if (_searchIdText)
        _searchIdText->setProperty("text", QString());
    SocialScreens::SetVisible(_friendSearchAddItem, false);
}

// Static because it works on whichever popup is current; the search button and the row's add
// button both use it.
void AddFriendsPopup::ReplaceWhenOffline()
{
    // The current popup goes first, so that the offline popup, which comes to the front, is not the one dismissed.
    if (PopupManager* popups = PopupManager::Instance()) {
        popups->DismissPopup();
        popups->ShowOfflineErrorPopup();
        ShowAddFriend();
    }
}

void AddFriendsPopup::SearchButton_Click()
{
    if (!Global::ConnectionManager::HasConnection()) {
        ReplaceWhenOffline();
        return;
    }
    Global::FriendsListController* friends = Global::FriendsListController::Instance();
    if (!friends)
        return;
    // The spinner goes up only after the checks have passed, since OnFoundFriend is what takes it
    // down for a search.
    SocialScreens::ShowSpinner();
    // The popup may be dismissed before the answer comes; the pointer is then null and the answer
    // is dropped.
    QPointer<AddFriendsPopup> self(this);
    friends->SearchFriend(InputText(_searchUsernameText), InputText(_searchIdText),
                          [self](const CorePlayerData* found) {
                              if (self)
                                  self->OnFoundFriend(found);
                          });
}

// A player counts as found only if their application ids include this application's. Anyone else
// is treated like no result at all: the hint is updated and the popup replaced.
void AddFriendsPopup::OnFoundFriend(const CorePlayerData* response)
{
    SocialScreens::HideSpinner();
    if (response && response->_applicationIds.contains(CorvaneConfig::Instance().GetApplicationId())) {
        SocialScreens::SetVisible(_friendSearchAddItem, true);
        if (_friendSearchAddItem)
            _friendSearchAddItem->SetupFriendItem(LocalProfileManager::GetDisplayUserFromCorePlayerData(*response));
        return;
    }
    if (TutorialManager* tutorial = TutorialManager::getInstance())
        tutorial->UpdateHandyHint("FindFriend", 1, false, true, UserStateUtil::Data());
    Replace();
}

void AddFriendsPopup::Replace()
{
    // The new popup is requested before this one goes. DismissPopup names this popup explicitly,
    // so the new one is not the one closed.
    ShowAddFriend();
    DismissPopup();
}

// The result is not looked at: sound and dismissal follow for either value.
void AddFriendsPopup::OnFriendAdded(bool)
{
    AudioManager::Play("AddFriend");
    DismissPopup();
}

void AddFriendsPopup::DismissPopup()
{
    if (PopupManager* popups = PopupManager::Instance())
        popups->DismissPopup(this);
}

// The row of the player found.

void FriendRequestAddItem::OnCreate()
{
    // The buttons are held as plain QQuickItem, which has no clicked signal in C++, so the
    // connection is made by name and resolved at run time.
    connect(_addButton, SIGNAL(clicked()), this, SLOT(AddButton_Click()));
    connect(_statsButton, SIGNAL(clicked()), this, SLOT(StatsButton_Click()));
}

void FriendRequestAddItem::SetupFriendItem(std::shared_ptr<DisplayUser> displayuser)
{
    // Stored before the check, so a null user also clears the former one and makes the add button
    // do nothing.
    _displayUser = std::move(displayuser);
    if (!_displayUser)
        return;
    if (_usernameTxt)
        _usernameTxt->setProperty("text", Global::FriendsListController::ShownName(*_displayUser));
    if (_avatar)
        _avatar->TrySetProfileImageFromDisplayUser(*_displayUser);
}

void FriendRequestAddItem::AddButton_Click()
{
    if (!_displayUser)
        return;
    if (!Global::ConnectionManager::HasConnection()) {
        AddFriendsPopup::ReplaceWhenOffline();
        return;
    }
    Global::FriendsListController* friends = Global::FriendsListController::Instance();
    if (!friends)
        return;
    SocialScreens::ShowSpinner();
    // The callback keeps the popup and not the row, so it touches nothing of the row, which may be
    // gone by the time the answer comes.
    QPointer<AddFriendsPopup> parent = _parentAddFriendsPopup;
    friends->SendFavouriteRequestUsingDisplayUser(*_displayUser, "Search", [parent](bool success) {
        if (parent)
            parent->OnFriendAdded(success);
    });
}

void FriendRequestAddItem::StatsButton_Click()
{
    if (!Global::ConnectionManager::HasConnectionElsePopup())
        return;
    // The statistics page cannot be opened from here ("FindFriendPopup"): the slide stack shows nothing for it.
    if (SlidesScript* slides = SlidesScript::getInstance())
        slides->ShowStats();
    // Closes the search popup so that it does not stay over the page asked for.
    if (_parentAddFriendsPopup)
        _parentAddFriendsPopup->DismissPopup();
}

// A received request.

void FriendRequestTileItem::SetupFriendItem(std::shared_ptr<DisplayUser> displayuser)
{
    // May run again for the same tile. Each button is first disconnected from this tile, as
    // otherwise two setups would make one click run its slot twice. Buttons are optional here, and
    // missing ones are passed over.
    for (auto [button, slot] :
         {std::pair{_acceptBtn.data(), SLOT(AcceptButtonPressed())},
          std::pair{_rejectBtn.data(), SLOT(RejectButtonPressed())}, std::pair{_statsButton.data(), SLOT(ViewStats())}})
        if (button) {
            disconnect(button, SIGNAL(clicked()), this, nullptr);
            connect(button, SIGNAL(clicked()), this, slot);
        }
    _displayUser = std::move(displayuser);
    if (!_displayUser)
        return;
    if (_usernameTxt)
        _usernameTxt->setProperty("text", _displayUser->displayName);
    if (_avatar)
        _avatar->TrySetProfileImageFromDisplayUser(*_displayUser);
}

void FriendRequestTileItem::AcceptButtonPressed()
{
    setVisible(false);
}

void FriendRequestTileItem::RejectButtonPressed()
{
    setVisible(false);
}

void FriendRequestTileItem::ViewStats()
{
    // The statistics page cannot be opened from here ("FriendRequest"): the slide stack shows nothing for it.
    if (SlidesScript* slides = SlidesScript::getInstance())
        slides->ShowStats();
}

// After a follow.

void ShowNewFriendAddedPopup(const QString& fullUsername, qint64 userID)
{
    if (PopupManager* popups = PopupManager::Instance())
        popups->Show<NewFriendAddedPopup>(PopupTypes::NewFriendAddedPopup,
                                          [&](NewFriendAddedPopup& popup) { popup.Initialize(fullUsername, userID); });
}

void NewFriendAddedPopup::Initialize(const QString& fullUsername, qint64 userID)
{
    // Kept for ClickYes, which needs the id and not the name to send the challenge.
    _userID = userID;
    if (_descText)
        _descText->setProperty("text", Translate("added_favourite_play_now_desc", fullUsername));
}

void NewFriendAddedPopup::ClickYes()
{
    if (MatchController* matches = MatchController::getInstance())
        matches->SendChallenge(std::make_shared<UserIdParticipant>(_userID), StartLocation::AddedFriendPopup,
                               StartState::Regular);
    // Both answers end by closing the popup; yes only adds the challenge before it.
    ClickNo();
}

void NewFriendAddedPopup::ClickNo()
{
    if (PopupManager* popups = PopupManager::Instance())
        popups->DismissPopup(this);
}
