/*
 * Builds the tiles of the social tab: one holder for friends, one for suggested players, and the
 * view around them. Both holders redraw when the friends controller reports a refresh, reuse live
 * tiles by user id and hand the finished map to ReplaceTiles. Friends are drawn by a routine that
 * can spread over several frames, with _drawStatus letting one run at a time. Suggestions are
 * compiled in one go and kept in the global model. The view shows a banner until the first friends
 * list has arrived.
 */
#include "social/friends/FriendTileHolder.h"

#include "analytics/AnalyticsInterface.h"
#include "backend/Corvane.h"
#include "backend/CorvaneConfig.h"
#include "backend/UserMethods.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Items.h"
#include "engine/scene/QmlType.h"
#include "game/modes/util/StableSort.h"
#include "match/lists/ChallengeTileItem.h"
#include "multiplayer/adapter/MvBackend.h"
#include "multiplayer/adapter/MvEventBackend.h"
#include "playerstate/profile/DisplayUser.h"
#include "playerstate/profile/LocalProfileManager.h"
#include "playerstate/records/MvPublicUserStateData.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "shell/connection/ConnectionManager.h"
#include "shell/model/Model.h"
#include "shell/popups/PopupManager.h"
#include "shell/sound/AudioManager.h"
#include "social/SocialScreens.h"
#include "social/friends/AddFriendsPopup.h"
#include "social/friends/FriendTileItem.h"
#include "social/friends/FriendsListController.h"
#include "social/invites/Invites.h"

QML_TYPE(Global::FriendTileHolder, "FriendTileHolder")
QML_TYPE(Global::FriendsSuggestionTileHolder, "FriendsSuggestionTileHolder")
QML_TYPE(Default::SocialView, "SocialView")

namespace {

using Rooms = QList<std::shared_ptr<MvRoom>>;

// Gives 0 when there is no account.
qint64 LocalUserId()
{
    UserMethods* account = SocialScreens::Account();
    return account ? account->CorePlayerData().GetUserId() : 0;
}

} // namespace

namespace Global {

// The friends.

void FriendTileHolder::OnEnable()
{
    BaseTileHolder::OnEnable();
    // Draws from the list already held, then subscribes, so the tiles need not wait for the next
    // refresh.
    DrawFromFriendsList(false);
    if (auto* friends = FriendsListController::Instance())
        friends->friendsRefreshed.Subscribe(this, &FriendTileHolder::DrawFromFriendsList);
    if (MvBackend* backend = MvBackend::getInstance())
        backend->OnRefresh.Subscribe(this, &FriendTileHolder::MatchTriggerDraw);
}

void FriendTileHolder::OnDisable()
{
    BaseTileHolder::OnDisable();
    if (auto* friends = FriendsListController::Existing())
        friends->friendsRefreshed.Unsubscribe(this);
    if (MvBackend* backend = MvBackend::getInstance())
        backend->OnRefresh.Unsubscribe(this);
    // A draw stopped with the holder starts afresh when it comes back.
    _drawStatus = DrawStatus::Idle;
}

// Starts a draw, or notes that another is wanted while one runs. The note is a single state, not a
// counter: three refreshes during one draw lead to one more draw, which is enough because it reads
// the latest list. Nothing is drawn before the first friends list has come.
void FriendTileHolder::DrawFromFriendsList(bool)
{
    UpdateOnlineStatuses();
    LookUpGlobals();
    auto* friends = FriendsListController::Instance();
    if (!friends || !friends->ReceivedFriendsList())
        return;
    if (_drawStatus == DrawStatus::Idle) {
        Log::Info("Start friends listing");
        _drawStatus = DrawStatus::Drawing;
        StartRoutine(DrawFromFriendsList2(friends->FriendList(), _takeAmount));
    } else {
        Log::Info("Queue another friends listing");
        _drawStatus = DrawStatus::DrawAgain;
    }
}

// Takes the list by value, because the routine can pause between frames and a refresh could change
// the controller's list meanwhile.
Routine FriendTileHolder::DrawFromFriendsList2(FriendshipListData list, int takeAmount)
{
    TileMap tiles;
    MvBackend* backend = MvBackend::getInstance();
    // Rooms and invitations are read once, so all tiles of one draw rest on the same state of the
    // matches.
    const Rooms rooms = backend ? backend->GetAllCurrentRooms() : Rooms();
    const Rooms invites = backend ? backend->GetAllReceivedInvites() : Rooms();
    const qint32 applicationId = CorvaneConfig::Instance().GetApplicationId();
    const QList<CorePlayerData>& friendList = list.Friends();
    for (int index = 0; index < friendList.size(); ++index) {
        // Spreads the work over frames. With takeAmount 10 it pauses before indexes 10, 20 and so
        // on; with 0 or less it never pauses. Friends skipped further down count towards the index
        // too.
        if (index > 0 && takeAmount > 0 && index % takeAmount == 0)
            co_await NextFrame();
        const CorePlayerData& friendData = friendList[index];
        // Friends without this application's id get no tile.
        if (!friendData._applicationIds.contains(applicationId))
            continue;
        // The first room with this opponent that is neither finished nor declined counts as the
        // running game.
        std::shared_ptr<MvRoom> activeRoom;
        for (const auto& room : rooms)
            if (room->GetStatus() != RoundStatus::Finished && room->GetStatus() != RoundStatus::Declined &&
                OpponentIs(*room, friendData._userId)) {
                activeRoom = room;
                break;
            }
        std::shared_ptr<MvRoom> invite;
        for (const auto& room : invites)
            if (OpponentIs(*room, friendData._userId)) {
                invite = room;
                break;
            }
        const QString key = QString::number(friendData._userId);
        // Leaves out friends with a game or invitation when the holder is set not to show them,
        // and a second entry with the same id.
        if ((!_showFriendIfInMatchWithThem && (activeRoom || invite)) || tiles.contains(key))
            continue;
        const auto user = LocalProfileManager::GetDisplayUserFromCorePlayerData(friendData);
        // An invitation goes before a running game, both for the room passed on and for the kind
        // of tile made below.
        const auto room = invite ? invite : activeRoom;
        QPointer<DynamicItem> tile = _spawnedTilesDictionary.value(key);
        if (IsLive(tile)) {
            const bool isChallenge = qobject_cast<ChallengeTileItem*>(tile) != nullptr;
            // A live tile can stay only if its kind still fits. A plain friend tile whose friend
            // has now sent an invitation gives false against true, so it is destroyed and a
            // challenge tile is made. A friend tile whose friend merely has a running game now is
            // kept and updated with that room.
            if (isChallenge == bool(invite)) {
                tile->UpdateTileItem(true, false, room);
            } else {
                Destroy(tile);
                // Cleared so that the check below takes the destroyed tile as missing and creates
                // a new one.
                tile = nullptr;
            }
        }
        if (!IsLive(tile)) {
            tile = invite ? CreateChallengeTile() : activeRoom ? CreateActiveGameTile() : CreateFriendTile();
            if (!tile)
                continue;
            tile->SetupTileItem(this, user, CachedOnlineStatus(user->ID), true, false, _startLocation, room);
        }
        tiles.insert(key, tile);
    }
    // Only friends who passed the checks above are in this map; one who left the list is not
    // carried over.
    ReplaceTiles(std::move(tiles));

    // A refresh came during this draw, so another starts with the list as it is now, not with the
    // copy used here.
    if (_drawStatus == DrawStatus::DrawAgain) {
        Log::Info("Start queued friends listing");
        // Set before the routine starts, so that its own return to Idle at the end is not
        // overwritten.
        _drawStatus = DrawStatus::Drawing;
        if (auto* friends = FriendsListController::Existing())
            StartRoutine(DrawFromFriendsList2(friends->FriendList(), _takeAmount));
        else
            _drawStatus = DrawStatus::Idle;
    } else {
        _drawStatus = DrawStatus::Idle;
    }
}

// The suggestions.

void FriendsSuggestionTileHolder::OnEnable()
{
    BaseTileHolder::OnEnable();
    CompileSuggestions(false);
    if (auto* friends = FriendsListController::Instance())
        friends->friendsRefreshed.Subscribe(this, &FriendsSuggestionTileHolder::CompileSuggestions);
}

void FriendsSuggestionTileHolder::OnDisable()
{
    BaseTileHolder::OnDisable();
    if (auto* friends = FriendsListController::Existing())
        friends->friendsRefreshed.Unsubscribe(this);
}

// Updates the model's suggestions in place and then draws them. Players who are now friends or
// have been sent a request go out first. If few are left, past opponents fill the gap, and after
// them players from event rooms.
void FriendsSuggestionTileHolder::CompileSuggestions(bool)
{
    UpdateOnlineStatuses();
    LookUpGlobals();
    auto* friends = FriendsListController::Instance();
    if (!friends || !friends->ReceivedFriendsList())
        return;
    const FriendshipListData& list = friends->FriendList();
    // A reference to the model's own list: what is removed or added here remains for the next
    // compilation.
    QList<DisplayUser>& suggestions = _globalModel->friendSuggestions;

    QSet<qint64> known;
    if (list.HasFriends()) {
        for (const CorePlayerData& player : list.Friends())
            known.insert(player._userId);
        for (const CorePlayerData& player : list.PendingFriendRequestsSent())
            known.insert(player._userId);
    }
    for (qint64 id : std::as_const(known))
        for (int index = 0; index < suggestions.size(); ++index)
            if (suggestions[index].ID == id) {
                suggestions.removeAt(index);
                // Leaves the inner loop right after the removal, as the entries behind it have
                // moved down by one.
                break;
            }

    // Players followed from this holder may not be in the friends list yet, so they are kept out
    // by this separate check.
    const auto followedHere = [this](qint64 id) {
        for (const auto& user : _thisSessionFriendSuggestions)
            if (user && user->ID == id)
                return true;
        return false;
    };
    const auto suggested = [&suggestions](qint64 id) {
        for (const DisplayUser& user : suggestions)
            if (user.ID == id)
                return true;
        return false;
    };

    // Past opponents, most recent first.
    if (suggestions.size() <= 4) {
        // Refilling starts only at four or fewer suggestions, but then goes on up to
        // MaxSuggestions. A list of five is left alone even if it could hold more.
        struct Past {
            QString name;
            UserVersusInfo record;
        };
        QList<Past> past;
        if (SaveDataManager* saves = SaveDataManager::Instance())
            for (const auto& [name, record] : *saves->VersusInfo())
                past.append({name, record});
        // A record without a readable date is compared as a default DateTime.
        const auto playedOf = [](const Past& entry) {
            const auto date = entry.record.LastPlayedDate ? entry.record.LastPlayedDate->Date() : std::nullopt;
            return date.value_or(DateTime());
        };
        // Later dates come first; records with equal dates keep the order they had in the save
        // data.
        StableSort(past, [&](const Past& a, const Past& b) { return playedOf(a) > playedOf(b); });
        for (const Past& entry : std::as_const(past)) {
            if (suggestions.size() >= MaxSuggestions)
                break;
            // Records with user id 0 are passed over, as the id is what tiles and checks go by.
            const qint64 id = entry.record.UserID;
            if (id != 0 && !known.contains(id) && !followedHere(id) && !suggested(id))
                suggestions.append(*LocalProfileManager::GetDisplayUserFromUserVersusInfo(entry.name, entry.record));
        }
    }

    // Players met in event rooms, picked at random.
    if (suggestions.size() <= 4) {
        // Reached only if the past opponents still left four or fewer suggestions.
        QList<std::shared_ptr<DisplayUser>> candidates;
        const qint64 self = LocalUserId();
        // The same player can take part in several event rooms; this keeps them from being listed,
        // and so drawn, more than once.
        const auto candidate = [&candidates](qint64 id) {
            for (const auto& user : candidates)
                if (user->ID == id)
                    return true;
            return false;
        };
        if (MvEventBackend* events = MvEventBackend::getInstance())
            for (const auto& room : events->GetAllEvents())
                for (const auto& participant : room->GetAllParticipants()) {
                    const auto& player = participant.RoomParticipant;
                    if (!player || player->UserId() == self)
                        continue;
                    const qint64 id = player->UserId();
                    if (known.contains(id) || suggested(id) || candidate(id) || followedHere(id))
                        continue;
                    // The public state is JSON in a string. An empty one gives no state, and
                    // without a state marked as playable the participant is not a candidate.
                    const auto state = player->PublicWriteState.isEmpty()
                                           ? std::nullopt
                                           : TryFromJson<MvPublicUserStateData>(player->PublicWriteState.toUtf8());
                    if (state && state->IsPlayable)
                        candidates.append(LocalProfileManager::GetDisplayUserFromRoomParticipant(*player));
                }
        // Each pick is taken out of the candidates, so nobody is chosen twice. With three
        // candidates the index must lie from 0 to 2, so the size serves as the upper end that is
        // not reached. The loop ends when the list is full or the candidates run out.
        while (!candidates.isEmpty() && suggestions.size() < MaxSuggestions)
            suggestions.append(*candidates.takeAt(Random::Shared().Range(0, int(candidates.size()))));
    }

    // The tiles.
    TileMap tiles;
    // Null without a save data manager; no suggestion then counts as a past opponent.
    const auto versus = SaveDataManager::Instance() ? SaveDataManager::Instance()->VersusInfo() : nullptr;
    for (const DisplayUser& user : std::as_const(suggestions)) {
        const QString key = QString::number(user.ID);
        if (tiles.contains(key))
            continue;
        // Decides the sort type below: players with a versus record are marked as PvP suggestions,
        // the others as leaderboard ones.
        bool hasRecord = false;
        if (versus)
            for (const auto& [name, record] : *versus)
                if (record.UserID == user.ID)
                    hasRecord = true;
        QPointer<DynamicItem> tile = _spawnedTilesDictionary.value(key);
        if (IsLive(tile)) {
            // A live tile is only updated; user and sort type are given when a tile is created.
            tile->UpdateTileItem(false, false, nullptr);
        } else {
            tile = CreateFriendTile();
            auto* friendTile = qobject_cast<FriendTileItem*>(tile);
            // The cast also gives null when no tile could be made; the suggestion then stays in
            // the model but gets no tile in this pass.
            if (!friendTile)
                continue;
            // The tile gets its own copy of the user, because entries of the model's list can move
            // or vanish while the tile lives.
            friendTile->SetupTileItem(this, std::make_shared<DisplayUser>(user), CachedOnlineStatus(user.ID), false,
                                      false, _startLocation, nullptr);
            friendTile->SetAsFriendSuggestion(int(hasRecord ? SortableItem::SortType::friendSuggestionPvP
                                                            : SortableItem::SortType::friendSuggestionLeaderboard));
        }
        tiles.insert(key, tile);
    }
    ReplaceTiles(std::move(tiles));
}

void FriendsSuggestionTileHolder::AddFriendSuggestionClick(const std::shared_ptr<DisplayUser>& displayUser)
{
    if (!displayUser || !ConnectionManager::HasConnectionElsePopup())
        return;
    // Noted before the request goes out, so that a compilation in the meantime does not append
    // this player again.
    _thisSessionFriendSuggestions.append(displayUser);
    const QString key = QString::number(displayUser->ID);
    if (QPointer<DynamicItem> tile = _spawnedTilesDictionary.value(key); IsLive(tile))
        Destroy(tile);
    // Takes the entry out together with its tile, so that the dictionary does not keep a key for a
    // destroyed tile.
    _spawnedTilesDictionary.remove(key);
    AudioManager::Play("AddFriend");
    if (auto* friends = FriendsListController::Instance())
        friends->SendFavouriteRequestUsingDisplayUser(*displayUser, "SuggestedFriend", {});
}

} // namespace Global

namespace Default {

void SocialView::OnStart()
{
    AnalyticsInterface::OnTabOpened("Social");
    auto* friends = Global::FriendsListController::Instance();
    if (!friends)
        return;
    // This subscription lasts as long as the view. When no list has arrived yet, a second one is
    // added below for the first refresh only.
    friends->friendsRefreshed.Subscribe(this, &SocialView::OnFriendsRefreshed);
    friends->errorOccured.Subscribe(this, &SocialView::OnErrorOccured);
    _listeningToFriendRefresh = true;
    if (friends->ReceivedFriendsList()) {
        Show(_availabilityBanner, false);
        CheckEnableFriendsContent();
        CheckReducedSocialContent();
    } else {
        Show(_availabilityBanner, true);
        // The returned handle is kept because Unsubscribe(this) would end the lasting subscription
        // too.
        _initialSubscription =
            friends->friendsRefreshed.Subscribe(this, [this](bool success) { OnFriendsRefreshedInitially(success); });
        _listeningToInitialFriendRefresh = true;
        CheckReducedSocialContent();
    }
}

void SocialView::OnDestroy()
{
    if (auto* friends = Global::FriendsListController::Existing()) {
        // Ends both subscriptions to the refresh, the lasting one and the initial one if it is
        // still there.
        friends->friendsRefreshed.Unsubscribe(this);
        friends->errorOccured.Unsubscribe(this);
    }
    _listeningToFriendRefresh = false;
    _listeningToInitialFriendRefresh = false;
}

void SocialView::CheckEnableFriendsContent()
{
    auto* friends = Global::FriendsListController::Existing();
    // Without a controller or without friends the whole friends section is hidden.
    if (_friendsRoot)
        _friendsRoot->setVisible(friends && friends->FriendList().HasFriends());
}

void SocialView::CheckReducedSocialContent()
{
    // Without classic games the scroll view and the usual top buttons give way to the invite-only
    // buttons; the two sets are never shown together.
    const bool reduced = !Global::Model::getInstance().classicGamesAvailability.HasClassicGames;
    Show(_scrollView, !reduced);
    Show(_topButtons, !reduced);
    Show(_topButtonsInviteOnly, reduced);
}

void SocialView::OnFriendsRefreshed(bool)
{
    CheckEnableFriendsContent();
}

// Takes the banner away whether or not the refresh succeeded, then ends its own subscription so
// that it runs for the first refresh only.
void SocialView::OnFriendsRefreshedInitially(bool)
{
    Show(_availabilityBanner, false);
    CheckReducedSocialContent();
    if (auto* friends = Global::FriendsListController::Existing(); friends && _listeningToInitialFriendRefresh)
        friends->friendsRefreshed.Unsubscribe(_initialSubscription);
    _listeningToInitialFriendRefresh = false;
}

void SocialView::ShowAddFriendPopup()
{
    if (PopupManager* popups = PopupManager::Instance())
        popups->Show<AddFriendsPopup>(PopupTypes::AddFriend);
}

} // namespace Default
