/*
 * Builds two home lists in the same way: each redraw gathers the tiles that belong in the list in
 * a map, reuses the live ones from the tiles spawned before, creates the rest and passes the map
 * to ReplaceTiles. The match list uses room ids as keys and takes received challenges before
 * current rooms. The rematch list uses user ids and draws on the stored head-to-head records. Both
 * draw once when enabled, and then at each backend or friends refresh until they are disabled.
 */
#include "match/lists/MatchesTileHolder.h"

#include "engine/core/Clock.h"
#include "engine/scene/QmlType.h"
#include "game/modes/util/StableSort.h"
#include "match/lists/ChallengeTileItem.h"
#include "match/session/MatchController.h"
#include "multiplayer/adapter/MvBackend.h"
#include "playerstate/profile/LocalProfileManager.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "social/friends/FriendsListController.h"

QML_TYPE(MatchesTileHolder)
QML_TYPE(RematchSuggestionTileHolder)

namespace {

using Rooms = QList<std::shared_ptr<MvRoom>>;

// Orders by the number of the status; rooms of equal status keep the order the backend gave them.
// The list is taken by value, so the caller's own stays as it was.
Rooms ByStatus(Rooms rooms)
{
    StableSort(rooms, [](const auto& a, const auto& b) { return int(a->GetStatus()) < int(b->GetStatus()); });
    return rooms;
}

Rooms CurrentRooms()
{
    MvBackend* backend = MvBackend::getInstance();
    // Without a backend the list is empty, and callers simply draw no rooms.
    return backend ? ByStatus(backend->GetAllCurrentRooms()) : Rooms();
}

Rooms ReceivedInvites()
{
    MvBackend* backend = MvBackend::getInstance();
    return backend ? ByStatus(backend->GetAllReceivedInvites()) : Rooms();
}

} // namespace

void MatchesTileHolder::OnEnable()
{
    BaseTileHolder::OnEnable();
    // Drawn at once, so the list does not wait for the next refresh to fill.
    DrawFromMatchList();
    if (MvBackend* backend = MvBackend::getInstance())
        backend->OnRefresh.Subscribe(this, &MatchesTileHolder::DrawFromMatchList);
    if (auto* friends = Global::FriendsListController::Instance())
        friends->friendsRefreshed.Subscribe(this, &MatchesTileHolder::DrawFromFriendsList);
}

void MatchesTileHolder::OnDisable()
{
    BaseTileHolder::OnDisable();
    if (MvBackend* backend = MvBackend::getInstance())
        backend->OnRefresh.Unsubscribe(this);
    if (auto* friends = Global::FriendsListController::Existing())
        friends->friendsRefreshed.Unsubscribe(this);
}

void MatchesTileHolder::DrawFromFriendsList(bool)
{
    DrawFromMatchList();
}

void MatchesTileHolder::DrawFromMatchList()
{
    UpdateOnlineStatuses();
    LookUpGlobals();
    LocalProfileManager& profiles = *LocalProfileManager::Instance();
    TileMap tiles;

    // Received challenges first: a room that is also among the current ones keeps its challenge tile.
    for (const auto& room : ReceivedInvites()) {
        if (tiles.contains(room->Id()))
            continue;
        // An unknown key gives a null pointer, which takes the same path as a tile that is no
        // longer live: a new one is made.
        QPointer<DynamicItem> tile = _spawnedTilesDictionary.value(room->Id());
        if (IsLive(tile)) {
            tile->UpdateTileItem(true, false, room);
        } else {
            // An invite without an opponent still gets a tile, under the anonymous player.
            const auto opponent = room->HasOpponent() ? room->GetOpponent() : nullptr;
            const auto user = opponent ? LocalProfileManager::GetDisplayUserFromRoomParticipant(*opponent)
                                       : profiles.GetDisplayUserForAnonymous();
            SaveDataManager::Instance()->VersusInfo(); // read before it is brought up to date
            SaveDataManager::Instance()->CheckValidateUserVersusEntry(user.get());
            tile = CreateChallengeTile();
            // A tile that cannot be made leaves its room out of this draw; the others go on.
            if (!tile)
                continue;
            tile->SetupTileItem(this, user, CachedOnlineStatus(user->ID), true, false, _startLocation, room);
        }
        tiles.insert(room->Id(), tile);
    }

    const auto open = MatchController::GetCurrentRoom();
    // Empty when no match is open, so the comparison below then singles out no room.
    const QString openId = open ? open->Id() : QString();
    for (const auto& room : CurrentRooms()) {
        // A room is passed over when it is the open match and the flag asks for that, when it
        // belongs to an event, when its rewards are collected, or when a challenge tile already
        // stands for it. The last test relies on the invites having been handled first.
        if ((_hideCurrentlyActiveMatch && room->Id() == openId) || !room->GetClientParameter("EventType").isEmpty() ||
            room->GetMyEndState().value("HasCollectedRewards") == "1" || tiles.contains(room->Id()))
            continue;
        QPointer<DynamicItem> tile = _spawnedTilesDictionary.value(room->Id());
        // An update replaces the room but neither the class nor the player of a tile. A tile set
        // up as anonymous would therefore keep that name after the opponent joined.
        if (IsLive(tile) &&
            (qobject_cast<ChallengeTileItem*>(tile) || (room->HasOpponent() && tile->IsPvPWithUnknownOpponent()))) {
            // The challenge was accepted, or the opponent has arrived: the tile changes its kind or its player.
            Destroy(tile);
            // Sends the room to the creating branch below.
            tile = nullptr;
        }
        if (IsLive(tile)) {
            tile->UpdateTileItem(true, false, room);
        } else {
            std::shared_ptr<DisplayUser> user;
            // Tested before the opponent, so a bot room gets its concealed player even if it
            // reports an opponent.
            if (room->IsClientBotRoom())
                user = profiles.GetDisplayUserForConcealedBot(room->Id());
            else if (room->HasOpponent())
                user = LocalProfileManager::GetDisplayUserFromRoomParticipant(*room->GetOpponent());
            else
                user = profiles.GetDisplayUserForAnonymous();
            tile = CreateActiveGameTile();
            if (!tile)
                continue;
            tile->SetupTileItem(this, user, CachedOnlineStatus(user->ID), true, false, _startLocation, room);
        }
        tiles.insert(room->Id(), tile);
    }

    ReplaceTiles(std::move(tiles));
}

void RematchSuggestionTileHolder::OnEnable()
{
    BaseTileHolder::OnEnable();
    CompileRematchSuggestions(false);
    if (MvBackend* backend = MvBackend::getInstance())
        backend->OnRefresh.Subscribe(this, &RematchSuggestionTileHolder::DrawFromMatchList);
    if (auto* friends = Global::FriendsListController::Instance())
        friends->friendsRefreshed.Subscribe(this, &RematchSuggestionTileHolder::CompileRematchSuggestions);
}

void RematchSuggestionTileHolder::OnDisable()
{
    BaseTileHolder::OnDisable();
    if (MvBackend* backend = MvBackend::getInstance())
        backend->OnRefresh.Unsubscribe(this);
    if (auto* friends = Global::FriendsListController::Existing())
        friends->friendsRefreshed.Unsubscribe(this);
}

void RematchSuggestionTileHolder::CompileRematchSuggestions(bool)
{
    UpdateOnlineStatuses();
    LookUpGlobals();

    struct Candidate {
        QString userName;
        UserVersusInfo record;
        DateTime played;
    };
    // Read once, so all records are measured against the same moment.
    const DateTime now = Clock::Now();
    QList<Candidate> candidates;
    for (const auto& [userName, record] : *SaveDataManager::Instance()->VersusInfo()) {
        // Either the stored date or its conversion can be absent; a record without a usable date
        // is no candidate.
        const std::optional<DateTime> played = record.LastPlayedDate ? record.LastPlayedDate->Date() : std::nullopt;
        // The limit is inclusive: 7 days since the last game still pass, 8 do not.
        if (record.HasPlayedClassic && played && (now - *played).Days() <= MaxDaysSincePlayed)
            candidates.append({userName, record, *played});
    }
    // Latest game first, so the cap below keeps the most recent opponents.
    StableSort(candidates, [](const Candidate& a, const Candidate& b) { return a.played > b.played; });

    const Rooms rooms = CurrentRooms();
    const Rooms invites = ReceivedInvites();
    // A finished or declined room does not stand in the way of a rematch, but a received invite
    // does, whatever its status.
    const auto inMatchWith = [&](qint64 userId) {
        for (const auto& room : rooms)
            if (room->GetStatus() != RoundStatus::Finished && room->GetStatus() != RoundStatus::Declined &&
                OpponentIs(*room, userId))
                return true;
        for (const auto& invite : invites)
            if (OpponentIs(*invite, userId))
                return true;
        return false;
    };

    TileMap tiles;
    int added = 0;
    for (const Candidate& candidate : std::as_const(candidates)) {
        // Counts tiles, not candidates: with seven candidates of whom two are in a match, five
        // tiles still appear.
        if (added >= MaxSuggestions)
            break;
        // A record with user id 0 has no id to use as a key or to compare with opponents.
        if (candidate.record.UserID == 0 || !candidate.record.ShowRematchTile || inMatchWith(candidate.record.UserID))
            continue;
        const auto user = LocalProfileManager::GetDisplayUserFromUserVersusInfo(candidate.userName, candidate.record);
        const QString key = QString::number(candidate.record.UserID);
        // Of two records with the same user id the first wins, which after sorting is the one
        // played last.
        if (tiles.contains(key))
            continue;
        QPointer<DynamicItem> tile = _spawnedTilesDictionary.value(key);
        if (IsLive(tile)) {
            // No room belongs to a suggestion, so its sorting date becomes NoRoomDate.
            tile->UpdateTileItem(true, false, nullptr);
        } else {
            tile = CreateFriendTile();
            if (!tile)
                continue;
            tile->SetupTileItem(this, user, CachedOnlineStatus(user->ID), true, false, _startLocation, nullptr);
        }
        tiles.insert(key, tile);
        ++added;
    }
    ReplaceTiles(std::move(tiles));
}
