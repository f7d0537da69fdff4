/*
 * Keeps the local copy of the friend list and the online statuses, and runs searches, follows and
 * removals against the backend. GetFriendsList fetches; GetFriendsListReceived brings versus
 * records and stats in line, stores the list and raises friendsRefreshed. A change made through a
 * callback method does not edit the stored list but fetches it again once the server has answered.
 * Failed requests of that kind go through HandleError, which also fetches. OnUpdate drives the
 * minute's status check and, once Init has run, the backend subscription and the push handler.
 */
#include "social/friends/FriendsListController.h"

#include "analytics/AnalyticsInterface.h"
#include "backend/Corvane.h"
#include "backend/CorvaneConfig.h"
#include "backend/UserMethods.h"
#include "connector/ObservableHandler.h"
#include "engine/core/Clock.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Texts.h"
#include "engine/scene/Scenes.h"
#include "multiplayer/adapter/MvBackend.h"
#include "playerstate/profile/DisplayUser.h"
#include "playerstate/profile/LocalProfileManager.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/records/MvPublicUserStateData.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "playerstate/stats/StatsManager.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/popups/PopupManager.h"
#include "social/SocialScreens.h"
#include "social/friends/AddFriendsPopup.h"

namespace Global {

namespace {

void ShowError(const QString& key)
{
    if (PopupManager* popups = PopupManager::Instance())
        popups->ShowGenericPopup(Translate(key), true);
}

/// The local player's account name and shown name, in lower case: a search may give either.
QStringList LocalNames()
{
    // Without an account the list is empty, so SearchFriend then takes no name for the player's
    // own.
    UserMethods* account = SocialScreens::Account();
    if (!account)
        return {};
    const CorePlayerData& me = *account->CorePlayerData().GetOrCreateNew();
    return {me._username.toLower(), FriendsListController::ShownName(me).toLower()};
}

/// Whether a found player may be played: a missing or unreadable public record does not forbid it.
bool IsPlayable(const CorePlayerData& player)
{
    if (player._publicClientReadWriteState.isEmpty())
        return true;
    const auto state = TryFromJson<MvPublicUserStateData>(player._publicClientReadWriteState.toUtf8());
    return !state || state->IsPlayable;
}

} // namespace

FriendsListController::FriendsListController()
{
    // Raising it never finds it empty.
    friendsRefreshed.Subscribe(this, [](bool) {});
}

// Null while no backend exists. Callers check it on each use and turn null into their own kind of
// failure, so the pointer is not kept in a member.
FriendMethods* FriendsListController::Methods()
{
    Corvane* backend = Corvane::Existing();
    return backend ? backend->Get<FriendMethods>() : nullptr;
}

void FriendsListController::OnStart()
{
    GetFriendsList();
    // Starting the clock here puts the first timed status check a minute after the start, not on
    // the first frame.
    _lastTimerRun = Clock::RealTime();
}

void FriendsListController::OnUpdate()
{
    // The online statuses are looked at once a minute of real time.
    if (Clock::RealTime() - _lastTimerRun >= 60) {
        // The timer restarts from now instead of moving on by 60, so after a stall of 200 seconds
        // one check runs, not three.
        _lastTimerRun = Clock::RealTime();
        UpdateAllOnlineStatuses(false);
    }
    if (!_init)
        return;
    MvBackend* backend = MvBackend::getInstance();
    // _listenToFriendUpdates is what is wanted and _listeningToFriendUpdates what is in place.
    // Acting only where they differ subscribes once, not on every frame.
    if (backend && _listenToFriendUpdates && !_listeningToFriendUpdates) {
        backend->OnRefresh.Subscribe(this, &FriendsListController::RefreshFriendsList);
        _listeningToFriendUpdates = true;
    } else if (backend && !_listenToFriendUpdates && _listeningToFriendUpdates) {
        backend->OnRefresh.Unsubscribe(this);
        _listeningToFriendUpdates = false;
    }
    // Set after the comparison above, so a scene change takes effect on the next frame. During a
    // match the backend's refreshes no longer fetch the list, while the push handler below keeps
    // being updated.
    _listenToFriendUpdates = Scenes::ActiveName() != "MatchMain";
    if (_friendListObservableHandler)
        _friendListObservableHandler->Update();
}

void FriendsListController::OnDestroy()
{
    if (_friendListObservableHandler) {
        _friendListObservableHandler->Destroy();
        _friendListObservableHandler.reset();
    }
}

void FriendsListController::Init()
{
    // Set even if the push handler is not there yet, so OnUpdate starts its work regardless. A
    // later call can still create the observable handler, and the check below keeps it from making
    // a second one.
    _init = true;
    Corvane* backend = Corvane::Existing();
    if (!backend || !backend->ClientPushHandler() || _friendListObservableHandler)
        return;
    _friendListObservableHandler =
        std::make_unique<ObservableHandler>(*backend->ClientPushHandler(), FriendListObservablePath());
    // The listener is stored in the handler, so it holds a guarded pointer and does nothing once
    // the controller is gone.
    QPointer<FriendsListController> self(this);
    _friendListObservableHandler->NotfiyListeners.append([self](const ObservablePath&) {
        if (self)
            self->RefreshFriendsList();
    });
}

// The list.

Promise<FriendshipListData> FriendsListController::GetFriendsList()
{
    // Having no server counts as a failed refresh: listeners get false and the caller a rejected
    // promise, so neither is left waiting.
    FriendMethods* methods = Methods();
    if (!methods) {
        friendsRefreshed.Raise(false);
        return Promise<FriendshipListData>::Rejected(std::runtime_error("No game server"));
    }
    // The same answer serves two sides: the handlers attached here update the controller, and the
    // returned promise lets a caller wait for the list itself.
    auto answer = methods->GetFriendshipList();
    answer.Then(this, [this](const FriendshipListData& list) { GetFriendsListReceived(list); }).Catch(this, [this] {
        friendsRefreshed.Raise(false);
    });
    return answer;
}

// Takes over a fresh list in four steps: mark friends in the versus records and count new ones,
// clear the mark on everyone else, replace old pending requests with follows, then store the list
// and tell the listeners.
void FriendsListController::GetFriendsListReceived(const FriendshipListData& list)
{
    SaveDataManager* saves = SaveDataManager::Instance();
    const auto versus = saves ? saves->VersusInfo() : nullptr;
    const auto data = UserStateUtil::Data();
    const qint32 applicationId = CorvaneConfig::Instance().GetApplicationId();
    QList<qint64> ids;
    QStringList names;
    bool versusChanged = false;
    bool dataChanged = false;

    for (const CorePlayerData& friendData : list.Friends()) {
        // Friends without this application are left out of userIds, the stats and the versus
        // marks, yet they stay in _friendList and so still count for IsFriend.
        if (!friendData._applicationIds.contains(applicationId))
            continue;
        ids.append(friendData._userId);
        // Versus records are keyed by shown name, such as "Ann#1234", not by account name. The
        // contains check matters because operator[] would add a record for a friend who has none.
        if (const QString name = ShownName(friendData); versus && versus->contains(name)) {
            names.append(name);
            (*versus)[name].IsFriend = true;
            versusChanged = true;
        }
        // Account names once counted stay in UniqueFriendsMade, so unfollowing a player and
        // following again does not raise the stat twice.
        if (data && !data->UniqueFriendsMade.contains(friendData._username)) {
            data->UniqueFriendsMade.append(friendData._username);
            if (StatsManager* stats = StatsManager::Instance())
                stats->UpdateTrackedStat("achievement_makefriends", 1, *data);
            dataChanged = true;
        }
    }
    // With records for Ann#1234 and Bob#5678 and only Ann in the list, the loop above sets Ann's
    // flag and this one clears Bob's.
    if (versus)
        for (auto& [name, record] : *versus)
            if (!names.contains(name)) {
                record.IsFriend = false;
                versusChanged = true;
            }
    if (versusChanged && saves)
        saves->SaveUserVersusInfos(versus);
    if (dataChanged)
        UserStateUtil::WriteDataToDisk(data);

    // A request still pending is ended and the player followed instead, silently, whether or not
    // the ending succeeded. Each player is tried once per controller: TerminateFriend fetches the
    // list again, and a request still in that answer would otherwise start the same round without
    // end.
    for (const CorePlayerData& sent : list.PendingFriendRequestsSent()) {
        if (_terminationsTried.contains(sent._userId))
            continue;
        _terminationsTried.insert(sent._userId);
        const QString username = sent._username;
        QPointer<FriendsListController> self(this);
        TerminateFriend(sent._userId, username, [self, username](bool) {
            if (self)
                self->SendFavouriteRequest(username, "SentFriendRequest", true, {});
        });
    }

    // Everything is stored before the raise, so a listener that calls IsFriend or reads userIds
    // already sees the new list.
    userIds = ids;
    _receivedFriendsList = true;
    _friendList = list;
    friendsRefreshed.Raise(true);
}

// Compares account names exactly, case included, against the last list received; before the first
// one arrives the answer comes from an empty default list.
bool FriendsListController::IsFriend(const QString& username) const
{
    return HasFriendNamed(username, Qt::CaseSensitive);
}

bool FriendsListController::HasFriendNamed(const QString& name, Qt::CaseSensitivity sensitivity) const
{
    for (const CorePlayerData& friendData : _friendList.Friends())
        if (friendData._username.compare(name, sensitivity) == 0)
            return true;
    return false;
}

// The argument must already be in lower case, since only the friend's side is lowered here:
// "Ann#1234" would never match, "ann#1234" does.
bool FriendsListController::HasFriendShownAs(const QString& lowerName) const
{
    for (const CorePlayerData& friendData : _friendList.Friends())
        if (ShownName(friendData).toLower() == lowerName)
            return true;
    return false;
}

// "Ann" with "1234" gives "Ann#1234"; with an empty second part it stays "Ann". Versus keys and
// search keys are both built here, so a change of format must suit the records already saved.
QString FriendsListController::CreateUserNameFromBits(const QString& friendUserName, const QString& friendID)
{
    return friendID.isEmpty() ? friendUserName : friendUserName + "#" + friendID;
}

QString FriendsListController::ShownName(const DisplayUser& user)
{
    return CreateUserNameFromBits(user.displayName, user.tag);
}

QString FriendsListController::ShownName(const CorePlayerData& player)
{
    return CreateUserNameFromBits(LocalProfileManager::GetSafeUserNameForTag(player), player._usernameDigitTag);
}

// Online statuses.

bool FriendsListController::GetOnlineStatus(qint64 userId, bool requestIfMissing)
{
    // An entry may hold a null pointer, which counts as offline.
    if (const auto found = _onlineStatuses.find(userId); found != _onlineStatuses.end()) {
        if (found.value())
            return found.value()->online;
        return false;
    }
    // The first question about an unknown player answers false and sends a request; the real
    // status can be read after onlineStatusesRefreshed. The entry made by the request stops later
    // calls from asking again here.
    if (requestIfMissing)
        NewOnlineStatusCheckList({userId});
    return false;
}

void FriendsListController::NewOnlineStatusCheckList(const QList<qint64>& friendIds)
{
    bool added = false;
    // The map's keys are the ids sent to the server, so a new id gets a placeholder first. With 5
    // known and {5, 7} given, only 7 is added, but the request covers both and every other known
    // id.
    for (qint64 id : friendIds)
        if (!_onlineStatuses.contains(id)) {
            auto status = std::make_shared<OnlineStatus>();
            status->userId = id;
            _onlineStatuses.insert(id, status);
            added = true;
        }
    // New ids skip the waiting time; a list of known ones is asked about only when the interval
    // has run out.
    UpdateAllOnlineStatuses(added);
}

void FriendsListController::UpdateAllOnlineStatuses(bool forceUpdate)
{
    const qint64 now = Clock::Now().Ticks();
    // Exactly OnlineCheckTicks after the last check is still too early; it takes one tick more.
    if (!forceUpdate && now <= _lastOnlineCheck + OnlineCheckTicks)
        return;
    FriendMethods* methods = Methods();
    if (!methods || _onlineStatuses.isEmpty())
        return;
    // Stamped on sending, not on the answer, so a slow or failed request is not repeated at once.
    // The returns above leave the stamp alone, so a call without a server does not use up the
    // interval.
    _lastOnlineCheck = now;
    methods->CheckOnlineStatusForUsers(_onlineStatuses.keys())
        .Then(this,
              [this](const std::shared_ptr<OnlineStatusResponse>& answer) {
                  if (!answer)
                      return;
                  // Ids absent from the answer keep the status they had.
                  for (const OnlineStatus& status : answer->onlineStatuses)
                      _onlineStatuses.insert(status.userId, std::make_shared<OnlineStatus>(status));
                  onlineStatusesRefreshed.Raise();
              })
        .Catch(this, [] {});
}

// Finding and following.

void FriendsListController::SearchFriend(const QString& friendName, const QString& friendTagID, SearchCallback callback)
{
    // "Ann" with "1234" is looked up as "ann#1234". The lower case is needed by LocalNames and
    // HasFriendShownAs, which compare lowered names.
    const QString key = CreateUserNameFromBits(friendName.toLower(), friendTagID);
    if (LocalNames().contains(key) || friendName.isEmpty()) {
        SocialScreens::HideSpinner();
        ShowError("failed_find_player");
        if (callback)
            callback(nullptr);
        return;
    }
    // The key may be an account name or a shown name, so both are tried before the server is
    // asked.
    if (HasFriendNamed(key, Qt::CaseInsensitive) || HasFriendShownAs(key)) {
        ShowError("error_send_favourite_request");
        if (callback)
            callback(nullptr);
        return;
    }
    FriendMethods* methods = Methods();
    if (!methods) {
        ShowError("failed_find_player");
        if (callback)
            callback(nullptr);
        return;
    }
    SocialScreens::ShowSpinner();
    methods->FindFriend(key)
        .Then(this,
              [this, callback](const CorePlayerData& found) {
                  AnalyticsInterface::OnFoundFriend(found._userId);
                  GetFriendsList();
                  if (IsPlayable(found)) {
                      SocialScreens::HideSpinner();
                      // The callback gets a pointer to the promise's value, so it should copy what
                      // it needs beyond the call. Null stands for each kind of failure.
                      if (callback)
                          callback(&found);
                      return;
                  }
                  // A player who was found but may not be played is handled as a failure, with no
                  // exception to report.
                  HandleError(nullptr);
                  SocialScreens::HideSpinner();
                  ShowError("failed_find_player");
                  if (callback)
                      callback(nullptr);
              })
        .Catch(this, [this, callback](const std::exception& error) {
            HandleError(&error);
            SocialScreens::HideSpinner();
            ShowError("failed_find_player");
            if (callback)
                callback(nullptr);
        });
}

// Runs after each follow that the server confirmed through a request by name or by link. Without
// user state data nothing is counted.
void FriendsListController::CountInvitedFriend()
{
    if (const auto data = UserStateUtil::Data()) {
        if (StatsManager* stats = StatsManager::Instance())
            stats->UpdateTrackedStat("social_invitefriend", 1, *data);
        UserStateUtil::WriteToDiskAndServer(data);
    }
}

void FriendsListController::SendFavouriteRequest(const QString& fullUsername, const QString& addMethod, bool silent,
                                                 Callback callbackSuccess)
{
    // Only the account name is compared here, so a shown name passes on to the server.
    if (HasFriendNamed(fullUsername, Qt::CaseInsensitive)) {
        if (callbackSuccess)
            callbackSuccess(false);
        if (!silent)
            ShowError("error_send_favourite_request");
        return;
    }
    AnalyticsInterface::OnAddFriend(fullUsername, addMethod);
    if (!silent)
        SocialScreens::ShowSpinner();
    // Shared by the missing server and by a failed search or follow. Being silent drops the popup,
    // but the error is still raised and logged, and the callback still gets false.
    const auto fail = [this, silent, callbackSuccess](const std::exception& error) {
        HandleError(&error);
        if (!silent) {
            SocialScreens::HideSpinner();
            ShowError("failed_find_player");
        }
        if (callbackSuccess)
            callbackSuccess(false);
    };
    FriendMethods* methods = Methods();
    if (!methods) {
        fail(std::runtime_error("No game server"));
        return;
    }
    // The follow is waited for: success is reported only once the server has it.
    methods->FindFriend(fullUsername)
        .Then(this,
              [this, methods, addMethod](const CorePlayerData& found) {
                  AnalyticsInterface::OnAddedFriend(found._userId, addMethod);
                  // The id and name are copied into the pair because the next step needs them
                  // after this handler has returned, and the follow's own answer is not used.
                  const std::pair<qint64, QString> followed{found._userId, ShownName(found)};
                  SocialScreens::HideSpinner();
                  return methods->Follow(found._userId).Then(this, [followed](const CorePlayerData&) {
                      return followed;
                  });
              })
        .Then(this,
              [this, fullUsername, silent, callbackSuccess](const std::pair<qint64, QString>& followed) {
                  const auto& [foundId, shownName] = followed;
                  GetFriendsList();
                  CountInvitedFriend();
                  if (!silent) {
                      SocialScreens::HideSpinner();
                      PopupManager* popups = PopupManager::Instance();
                      // The popup with the new friend's name and id is used only in the Default
                      // scene; elsewhere a plain message names the player.
                      if (popups && Scenes::ActiveName() == "Default")
                          ShowNewFriendAddedPopup(shownName, foundId);
                      else if (popups)
                          popups->ShowGenericPopup(Translate("added_favourite", shownName), false);
                  }
                  if (callbackSuccess)
                      callbackSuccess(true);
                  // Listeners get the name as it was requested, not the shown name, and also after
                  // a silent request.
                  favouriteAdded.Raise(fullUsername);
              })
        .Catch(this, fail);
}

void FriendsListController::SendFavouriteRequestUsingDisplayUser(const DisplayUser& displayUser,
                                                                 const QString& addMethod, Callback callback)
{
    SendFavouriteRequest(displayUser.username, addMethod, false, std::move(callback));
}

void FriendsListController::SendFavouriteRequestDynamicLink(qint64 userID, const QString& addMethod,
                                                            Callback callbackSuccess)
{
    // A link carries only an id, so friends are matched by id and no search is needed. Spinner and
    // popups are left to the caller, who learns the outcome from the callback.
    for (const CorePlayerData& friendData : _friendList.Friends())
        if (friendData._userId == userID) {
            if (callbackSuccess)
                callbackSuccess(false);
            return;
        }
    AnalyticsInterface::OnAddFriend(QString::number(userID), addMethod);
    FriendMethods* methods = Methods();
    if (!methods) {
        if (callbackSuccess)
            callbackSuccess(false);
        return;
    }
    methods->Follow(userID)
        .Then(this,
              [this, addMethod, callbackSuccess](const CorePlayerData& result) {
                  AnalyticsInterface::OnAddedFriend(result._userId, addMethod);
                  GetFriendsList();
                  CountInvitedFriend();
                  if (callbackSuccess)
                      callbackSuccess(true);
              })
        .Catch(this, [this, callbackSuccess](const std::exception& error) {
            HandleError(&error);
            if (callbackSuccess)
                callbackSuccess(false);
        });
}

void FriendsListController::FollowFriend(const CorePlayerData& friendData)
{
    SocialScreens::HideSpinner();
    if (FriendMethods* methods = Methods())
        methods->Follow(friendData._userId).Catch(this, [this](const std::exception& error) { HandleError(&error); });
}

void FriendsListController::RemoveFriend(qint64 userID, const QString& username, Callback callbackSuccess)
{
    Log::Info("[FriendsListController] Unfollowing {0} ({1})", username, QString::number(userID));
    // A missing server becomes a rejected promise, so it takes the same error path in AfterRemoval
    // as a refused request.
    FriendMethods* methods = Methods();
    AfterRemoval(methods ? methods->Unfollow(userID)
                         : Promise<CorePlayerData>::Rejected(std::runtime_error("No game server")),
                 userID, std::move(callbackSuccess));
}

void FriendsListController::TerminateFriend(qint64 userID, const QString& username, Callback callbackSuccess)
{
    Log::Info("[FriendsListController] Ending the friendship with {0} ({1})", username, QString::number(userID));
    FriendMethods* methods = Methods();
    // The response is replaced by an empty player just to fit AfterRemoval's promise type;
    // AfterRemoval ignores the value and works from userID.
    auto answer = methods ? methods->TerminateFriendship(userID).Then(
                                this, [](const std::shared_ptr<Response>&) { return CorePlayerData(); })
                          : Promise<CorePlayerData>::Rejected(std::runtime_error("No game server"));
    AfterRemoval(answer, userID, std::move(callbackSuccess));
}

void FriendsListController::AfterRemoval(Promise<CorePlayerData> answer, qint64 userID, Callback callbackSuccess)
{
    answer
        .Then(this,
              [this, userID, callbackSuccess](const CorePlayerData&) {
                  GetFriendsList();
                  if (SaveDataManager* saves = SaveDataManager::Instance()) {
                      // The fetch above has yet to answer, so the friend mark is cleared here by
                      // user id without waiting for it.
                      const auto versus = saves->VersusInfo();
                      if (versus)
                          for (auto& [name, record] : *versus)
                              if (record.UserID == userID)
                                  record.IsFriend = false;
                      saves->SaveUserVersusInfos(versus);
                  }
                  AnalyticsInterface::OnFriendRemove(userID);
                  if (callbackSuccess)
                      callbackSuccess(true);
              })
        .Catch(this, [this, callbackSuccess](const std::exception& error) {
            HandleError(&error);
            ShowError("unexpected_error");
            if (callbackSuccess)
                callbackSuccess(false);
        });
}

void FriendsListController::DismissRematch(const QString& fullUsername)
{
    if (SaveDataManager* saves = SaveDataManager::Instance()) {
        const auto versus = saves->VersusInfo();
        // Only the tile's flag is cleared and the wins stay on record. An unknown name is skipped,
        // as operator[] would add it.
        if (versus && versus->contains(fullUsername))
            (*versus)[fullUsername].ShowRematchTile = false;
        saves->SaveUserVersusInfos(versus);
    }
    // Nothing is fetched: raising the signal makes its listeners redraw from the list they already
    // have.
    friendsRefreshed.Raise(true);
}

// Accepts null when there is no exception. The list is fetched again because the local copy may no
// longer match the server. A failure of that fetch raises friendsRefreshed with false and does not
// come back here, so errors cannot loop.
void FriendsListController::HandleError(const std::exception* error)
{
    errorOccured.Raise();
    Log::Error("[FriendsListController] {0}", error ? QString::fromUtf8(error->what()) : QString("no error given"));
    SocialScreens::HideSpinner();
    GetFriendsList();
}

} // namespace Global
