/*
 * Fills a list tile from a player and an optional room, and keeps the values that sorting reads
 * later. Setup stores the player and then passes the room to the virtual update, which derives the
 * opponent flag and the sorting date; a redraw therefore needs the update alone. The player is
 * bound in setup only, so a tile whose player changes has to be replaced.
 */
#include "match/lists/DynamicItem.h"

#include "engine/core/Log.h"
#include "engine/scene/QmlType.h"
#include "match/lists/BaseTileHolder.h"
#include "multiplayer/adapter/MvRoom.h"
#include "playerstate/profile/DisplayUser.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "shell/connection/ConnectionManager.h"
#include "shell/slides/SlidesScript.h"
#include "shell/tutorial/TutorialManager.h"
#include "social/avatar/Avatar.h"

QML_TYPE(DynamicItem)

void DynamicItem::SetupTileItem(BaseTileHolder* ourHolder, std::shared_ptr<DisplayUser> displayUser, bool isOnline,
                                bool allowActions, bool awaitingResponseFriend, StartLocation location,
                                std::shared_ptr<MvRoom> room)
{
    _ourHolder = ourHolder;
    _displayUser = std::move(displayUser);
    // Copied, because the parameter itself is moved into the update at the end.
    _room = room;
    _startLocation = location;
    SetText(_usernameText, DisplayName());
    if (_avatar && _displayUser)
        _avatar->TrySetProfileImageFromDisplayUser(*_displayUser);
    Bind(_viewProfileButton, SLOT(ViewProfileButtonPressed()));
    SetOnlineStatus(isOnline);
    UpdateTileItem(allowActions, awaitingResponseFriend, std::move(room));
}

void DynamicItem::UpdateTileItem(bool, bool, std::shared_ptr<MvRoom> room)
{
    _room = std::move(room);
    // A tile without a room counts as having a known opponent.
    _isPvPWithUnknownOpponent = _room && !_room->HasOpponent();
    // Dates sort ascending, so a running room that times out at 10:00 stands before one that times
    // out at 12:00.
    if (!_room)
        _sortingDateTime = NoRoomDate();
    else if (_room->GetStatus() == RoundStatus::Finished || _room->GetStatus() == RoundStatus::Declined)
        _sortingDateTime = _room->GetFinishedTime();
    else
        _sortingDateTime = _room->GetTimeoutTime();
}

void DynamicItem::SetVersusStats()
{
    const auto records = SaveDataManager::Instance()->VersusInfo();
    // The record is copied, so the tile keeps these numbers until the next call. When no record is
    // found, the value it had stays.
    if (const UserVersusInfo* record = records->find(FullUsername()))
        _versusInfo = *record;
}

void DynamicItem::SetOnlineStatus(bool isOnline)
{
    _isOnline = isOnline;
    if (_onlineStatusImage)
        _onlineStatusImage->setProperty("color", isOnline ? _onlineColor : _offlineColor);
}

void DynamicItem::ViewProfileButtonPressed()
{
    if (!Global::ConnectionManager::HasConnectionElsePopup())
        return;
    // There is no profile to show for an opponent who has not arrived or for a bot, so the press
    // ends without a message.
    if (_isPvPWithUnknownOpponent || (_room && _room->IsClientBotRoom()))
        return;
    Log::Info("[DynamicItem] The profile of {0}, from {1}", Username(), ToText(_startLocation));
    // The statistics page cannot be opened: the slide stack shows nothing for it.
    if (SlidesScript* slides = SlidesScript::getInstance())
        slides->ShowStats();
    if (TutorialManager* tutorials = TutorialManager::getInstance())
        tutorials->AddOrModifyCurrentStepConditions("OpponentStatsClicked");
}

QString DynamicItem::DisplayName() const
{
    return _displayUser ? _displayUser->displayName : QString();
}

qint64 DynamicItem::UserId() const
{
    // 0 stands for no player.
    return _displayUser ? _displayUser->ID : 0;
}

QString DynamicItem::Username() const
{
    return _displayUser ? _displayUser->username : QString();
}

QString DynamicItem::FullUsername() const
{
    return _displayUser ? _displayUser->FullUsername() : QString();
}

BaseTileHolder* DynamicItem::OurHolder() const
{
    // Null once the holder is gone, or when the node is of another type.
    return qobject_cast<BaseTileHolder*>(_ourHolder.data());
}

QQuickItem* DynamicItem::Group(QQuickItem* item)
{
    return item && item->parentItem() ? item->parentItem() : item;
}

void DynamicItem::Bind(QQuickItem* button, const char* slot)
{
    if (!button)
        return;
    // Without this, binding the same button twice would run the slot twice per click. Passing no
    // slot drops this tile's connections to the signal, whatever they call, so a button can have
    // one slot per tile.
    disconnect(button, SIGNAL(clicked()), this, nullptr);
    connect(button, SIGNAL(clicked()), this, slot);
}
