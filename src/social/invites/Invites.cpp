/*
 * Turns the player's name into an invite link and shares it, and on the receiving side turns such
 * a link into a friend request. CreateFriendLink shows a spinner, has the link shortened and
 * passes it to AndroidNativeShare, whose next OnUpdate opens the share and whose OnFocus takes the
 * spinner down. DynamicLinkReceiver filters incoming links, drops the player's own, and waits for
 * the controller and then the tutorial before asking FriendsListController to add the inviter.
 * InviteLink and OnDynamicLink must agree on the format: a type name, "=" and the data.
 */
#include "social/invites/Invites.h"

#include "analytics/AnalyticsInterface.h"
#include "backend/Corvane.h"
#include "backend/UserMethods.h"
#include "engine/core/Enums.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/Texts.h"
#include "platform/Desktop.h"
#include "platform/wrappers/DynamicLinkServiceWrapper.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/controller/Controller.h"
#include "shell/model/Model.h"
#include "shell/popups/PopupManager.h"
#include "shell/tutorial/TutorialManager.h"
#include "social/SocialScreens.h"
#include "social/applinks/DynamicLinkTypes.h"
#include "social/friends/FriendsListController.h"

using SocialScreens::Account;

namespace {

QString OwnUserName()
{
    UserMethods* user = Account();
    return user ? user->CorePlayerData().GetUsername() : QString();
}

// Without an account this gives 0, and OwnUserName an empty string, so callers have no null to
// check.
qint64 OwnUserId()
{
    UserMethods* user = Account();
    return user ? user->CorePlayerData().GetUserId() : 0;
}

bool HasClassicGames()
{
    return Global::Model::getInstance().HasClassicGames();
}

} // namespace

// --- Making and sharing ---

QString DynamicLinkCreator::InviteLink() const
{
    // OnDynamicLink accepts no type but Invite, so a link of this type adds nobody.
    if (!HasClassicGames())
        return _baseLink + EnumName(DynamicLinkTypes::InstantsOnlyBlockInvite) + "=-";
    // The name "Red Fox#42" ends the link as "Invite=Red_Fox-42".
    return _baseLink + EnumName(DynamicLinkTypes::Invite) + "=" +
           DynamicLinkReceiver::LinkDataOfUserName(OwnUserName());
}

void DynamicLinkCreator::CreateFriendLink(const QString& fromLocation)
{
    // Each way out has to take the spinner down: the missing service and the failure below do it
    // themselves, success leaves it to AndroidNativeShare::OnFocus.
    SocialScreens::ShowSpinner();
    DynamicLinkComponents components;
    components.link = QUrl(InviteLink());
    components.domainUriPrefix = _uriPrefix;
    components.androidPackageName = PackageName;
    components.iosBundleId = PackageName;
    components.iosAppStoreId = _iosAppStoreID;
    Log::Info("Invite link: {0}", components.link.toString());
    // {2} stands twice because the Android package and the iOS bundle share one id.
    Log::Info("Long dynamic link: {0}?link={1}&apn={2}&ibi={2}&isi={3}", _uriPrefix, components.link.toString(),
              PackageName, _iosAppStoreID);
    DynamicLinkService* service = Services::Find<DynamicLinkService>();
    if (!service) {
        Log::Error("There is no link service to shorten the invite link");
        SocialScreens::HideSpinner();
        return;
    }
    service->GetShortLinkAsync(components, DynamicLinkPathLength::Short)
        .Then(this,
              [fromLocation](const ShortDynamicLink& shortLink) {
                  Log::Info("Short invite link: {0}", shortLink.url.toString());
                  for (const QString& warning : shortLink.warnings)
                      Log::Warning(warning);
                  AnalyticsInterface::OnInviteFriendDeeplink(fromLocation);
                  AndroidNativeShare::Instance()->Share(shortLink.url.toString());
              })
        .Catch(this, [](const std::exception& failure) {
            if (dynamic_cast<const DynamicLinkCancelled*>(&failure))
                Log::Error("Shortening the invite link was cancelled");
            else
                Log::Error("Shortening the invite link failed: {0}", QString::fromUtf8(failure.what()));
            // Nothing is shared, so no share sheet will bring the focus back to take the spinner down.
            SocialScreens::HideSpinner();
        });
}

void AndroidNativeShare::Share(const QString& url)
{
    // The url is stored before the flag, so a thread that sees _doShare true also sees the url. A
    // second call before the next frame replaces the first, and one share opens.
    _sharingURL = url;
    _doShare = true;
}

void AndroidNativeShare::OnUpdate()
{
    // exchange reads and clears the flag in one step, so a request opens one share, and one that
    // arrives after this point stays for the next frame.
    if (!_doShare.exchange(false))
        return;
    OpenShare(_sharingURL);
}

void AndroidNativeShare::OpenShare(const QString& url)
{
    // Has to be set before the OnFocus(true) at the end, which hides the spinner only while this
    // is true.
    _processing = true;
    _lastSharedText = Translate("store_link_share_message_1", url);
    Log::Info("Share sheet \"{0}\": {1}", Translate("share_invite_friends"), _lastSharedText);
    // The desktop's stand-in for the share sheet puts the message on the clipboard, and the game has the focus
    // back at once.
    if (Desktop* desktop = Services::Find<Desktop>())
        desktop->CopyToClipboard(_lastSharedText);
    // Without a sheet to show, the player is told where the invite went.
    if (PopupManager* popups = PopupManager::Existing())
        popups->ShowGenericPopup(Translate("share_copied_body"), Translate("share_copied_title"), false);
    OnFocus(true);
}

void AndroidNativeShare::OnFocus(bool hasFocus)
{
    _hasFocus = hasFocus;
    if (hasFocus && _processing) {
        _processing = false;
        SocialScreens::HideSpinner();
    }
}

// --- Receiving ---

QString DynamicLinkReceiver::UserNameOfLinkData(const QString& data)
{
    QString name = data;
    return name.replace('-', '#').replace('_', ' ');
}

QString DynamicLinkReceiver::LinkDataOfUserName(const QString& name)
{
    QString data = name;
    return data.replace('#', '-').replace(' ', '_');
}

void DynamicLinkReceiver::OnStart()
{
    ServiceWrappers::DynamicLinkServiceWrapper::OnDynamicLinkReceived().Subscribe(
        this, [this](const ReceivedDynamicLinkEventArgs& args) { OnDynamicLink(args); });
}

void DynamicLinkReceiver::OnDynamicLink(const ReceivedDynamicLinkEventArgs& args)
{
    const DynamicLink& link = args.receivedDynamicLink;
    Log::Info("Received dynamic link: {0}", EnumName(link.matchStrength));
    if (link.matchStrength < LinkMatchStrength::Strong)
        return;
    // split returns at least one part, so last() has an element even for an empty url. For a path
    // ending in "/Invite=Red_Fox-42" the task becomes "Invite" and the data "Red_Fox-42".
    const QString last = link.url.toString().split('/').last();
    if (!last.contains('='))
        return;
    const QStringList parts = last.split('=');
    const QString task = parts.value(0);
    const QString data = parts.value(1);
    Log::Info("Link task: {0}", task);
    Log::Info("Link data: {0}", data);
    const std::optional<DynamicLinkTypes> type = ParseEnum<DynamicLinkTypes>(task);
    // Comparing the name again lets only the exact spelling through, whatever other forms
    // ParseEnum accepts.
    if (!type || EnumName(*type) != task || *type != DynamicLinkTypes::Invite)
        return;
    bool isNumber = false;
    const qint64 id = data.toLongLong(&isNumber);
    // The data may be a numeric id in place of a name: "1234" goes on as an id, while "Red_Fox-42"
    // fails to parse and is turned back into "Red Fox#42".
    if (isNumber) {
        HandleInvite(id, {});
        return;
    }
    Log::Info("Couldn't parse user id, try username instead");
    HandleInvite(std::nullopt, UserNameOfLinkData(data));
}

void DynamicLinkReceiver::HandleInvite(std::optional<qint64> userId, const QString& userName)
{
    Log::Info("Handle dynamic link");
    if (userId) {
        if (*userId == OwnUserId()) {
            Log::Info("I created this link, don't add me as a friend");
            return;
        }
        AnalyticsInterface::OnOpenFromDeeplink(QString::number(*userId), DynamicLinkTypes::Invite);
    } else {
        if (!HasClassicGames()) {
            Log::Info("I don't have access to pvp, so don't add as a friend");
            return;
        }
        if (userName == OwnUserName()) {
            Log::Info("I created this link, don't add me as a friend");
            return;
        }
        AnalyticsInterface::OnOpenFromDeeplink(userName, DynamicLinkTypes::Invite);
    }
    Global::Controller* controller = Global::Controller::getInstance();
    if (controller && controller->Initialized()) {
        Log::Info("global is init so add");
        AddFriend(userId, userName);
        return;
    }
    Log::Info("Controller not init, wait");
    // The lambda captures nothing and takes its values as parameters, because a coroutine copies
    // its parameters into its own frame. Captures would live in the lambda object, which is gone
    // after this statement while the routine is still waiting.
    StartRoutine([](DynamicLinkReceiver* self, std::optional<qint64> id, QString name) -> Routine {
        co_await Until([] {
            Global::Controller* controller = Global::Controller::getInstance();
            return controller && controller->Initialized();
        });
        self->AddFriend(id, name);
    }(this, userId, userName));
}

void DynamicLinkReceiver::AddFriend(std::optional<qint64> userId, QString userName)
{
    // Holds copies of the id and name, since it may run at the end of the tutorial, long after
    // this call has returned.
    const auto send = [userId, userName] {
        Global::FriendsListController* friends = Global::FriendsListController::Instance();
        if (!friends)
            return;
        if (userId)
            friends->SendFavouriteRequestDynamicLink(*userId, "DynamicLink", {});
        else
            friends->SendFavouriteRequest(userName, "DynamicLink", true, {});
    };
    const std::shared_ptr<MvPrivateUserStateData> data = UserStateUtil::Data();
    // Missing user data counts as an unfinished tutorial, so the request waits for
    // OnTutorialCompleted.
    if (data && data->CompletedGameTutorial) {
        Log::Info("add friend straight away");
        send();
        return;
    }
    Log::Info("Defer add friend till after tutorial");
    if (TutorialManager* tutorials = TutorialManager::getInstance())
        tutorials->OnTutorialCompleted.Subscribe(this, [send, userId, userName] {
            Log::Info("Add friend after tutorial: {0}", userId ? QString::number(*userId) : userName);
            send();
        });
}
