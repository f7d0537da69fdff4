/*
 * Runs the chat of the current match: it decides which chat button is shown, starts the thread
 * manager for the two players and sends block, unblock and report requests. Updates of the thread
 * manager come back through OnChatThreadUpdate, which hands the messages to the chat slide and
 * refreshes the unread badge, while the preview bubbles listen for themselves. The slide's parts
 * are fetched through SlidesScript at each use and may be absent, so those calls are guarded.
 */
#include "social/chat/ChatController.h"

#include "analytics/AnalyticsInterface.h"
#include "backend/CommonMethods.h"
#include "backend/Corvane.h"
#include "backend/UserMethods.h"
#include "debug/SuperUser.h"
#include "engine/core/Log.h"
#include "engine/core/Texts.h"
#include "engine/scene/Items.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/Stage.h"
#include "match/session/MatchController.h"
#include "multiplayer/adapter/MvRoom.h"
#include "playerstate/profile/LocalProfileManager.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/records/MvPublicUserStateData.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/model/Model.h"
#include "shell/popups/PopupManager.h"
#include "shell/slides/SlidesScript.h"
#include "social/SocialScreens.h"
#include "social/chat/ChatBlocking.h"
#include "social/chat/ChatMessageManager.h"
#include "social/chat/ChatPreviewBubbles.h"
#include "social/chat/ChatScreenParts.h"

#include <QColor>

using namespace Global::ChatSystem;
using SocialScreens::Account;

QML_TYPE(ChatController)

void ChatController::OnCreate()
{
    _instance = this;
    if (_slideHost) {
        // Over the result screens, which the match's overlay holds on the popups' layer, and under the popups.
        _slideHost->setParentItem(Stage::At(Layer::Popups));
        _slideHost->setZ(-0.5);
    }
    // Has to exist before the two calls at the end: the availability test may initialise it and
    // the alert icon asks it for the unread count.
    _chatThreadManager = Spawn<ChatThreadManager>(this);
    MessageCountCache::Load();
    TestChatAvailability();
    UpdateAlertIcon();
}

void ChatController::OnDestroy()
{
    if (_chatInitialized && _chatThreadManager) {
        _chatThreadManager->OnChatThreadManagerUpdate.Unsubscribe(this);
        if (_previewBubbles)
            _chatThreadManager->OnChatThreadManagerUpdate.Unsubscribe(_previewBubbles);
        _chatInitialized = false;
    }
    // OnCreate moved the host onto the popups' layer, out of this item's own tree, so it is
    // destroyed explicitly.
    if (_slideHost)
        Destroy(_slideHost);
    // Another controller may have registered itself since; its entry is left alone.
    if (_instance == this)
        _instance = nullptr;
}

// Shows one of the three buttons, or none when chat is off. The checks go from the broadest to the
// narrowest: chat as a whole, an opponent in a match that is neither a recording nor against a
// client bot, then the player's own permission and the matches played. Only a run that passes them
// all initialises the chat.
void ChatController::TestChatAvailability()
{
    // What the server serves, even a record that holds only defaults; else the record held, else a fresh one.
    if (auto served = ServedChatSettings())
        _chatSettings = std::move(served);
    else if (!_chatSettings)
        _chatSettings = Global::ChatSystem::ChatSettings();
    if (auto served = ServedChatAlertSettings())
        _chatAlertSettings = std::move(served);
    else if (!_chatAlertSettings)
        _chatAlertSettings = Global::ChatSystem::ChatAlertSettings();
    const bool superUser = SuperUser::IsSuperUser();
    // A super user gets past the switch for chat, but not past the lack of classic games.
    if (!Global::Model::getInstance().HasClassicGames() || (!_chatSettings->ChatEnabled && !superUser)) {
        Show(_chatButton, false);
        Show(_chatExplanationButton, false);
        Show(_chatToolTipButton, false);
        return;
    }
    if (superUser && !_chatSettings->ChatEnabled && _chatButton)
        _chatButton->setProperty("tint", QColor::fromRgbF(1, 0, 0, 1));
    const std::shared_ptr<MvRoom> room = MatchController::GetCurrentRoom();
    if (!room || !room->HasOpponent() || room->IsRecordedGame() || room->IsClientBotRoom()) {
        Show(_chatToolTipButton, true);
        Show(_chatButton, false);
        Show(_chatExplanationButton, false);
        return;
    }
    LocalProfileManager* profiles = LocalProfileManager::getInstance();
    _opponent = profiles ? profiles->GetDisplayUserFromOpponentInRoom(*room) : nullptr;
    _matchesPlayedAgainstRival = _opponent ? GetMatchCountVsOpponent(_opponent) : 0;
    const std::shared_ptr<MvPublicUserStateData> own = UserStateUtil::PublicData();
    // No public record gives -1 and so counts as no permission, just like 0.
    const int ownPermission = own ? own->ChatPermissionLevel : -1;
    // LocalChatSettingEnabled turns both conditions on. A requirement of 0 drops the match count;
    // with 3 required, 2 matches lead to the explanation and 3 let the player through to chat.
    if (_chatSettings->LocalChatSettingEnabled &&
        (ownPermission <= 0 || (_chatSettings->ChatRivalryMatchesRequired > 0 &&
                                _matchesPlayedAgainstRival < _chatSettings->ChatRivalryMatchesRequired))) {
        Show(_chatToolTipButton, false);
        Show(_chatButton, false);
        Show(_chatExplanationButton, true);
        SlidesScript* slides = SlidesScript::getInstance();
        if (slides && slides->ChatIsVisible())
            slides->CloseAllSlides();
        return;
    }
    Show(_chatToolTipButton, false);
    Show(_chatExplanationButton, false);
    Show(_chatButton, true);
    InitializeSubcomponents();
}

// Adds the wins of both sides from the saved record under the opponent's full username: 4 and 3
// give 7. No record gives 0.
int ChatController::GetMatchCountVsOpponent(const std::shared_ptr<DisplayUser>& opponent)
{
    if (!opponent)
        return 0;
    const auto infos = SaveDataManager::Instance()->VersusInfo();
    if (!infos || !infos->contains(opponent->FullUsername()))
        return 0;
    const UserVersusInfo info = infos->value(opponent->FullUsername());
    return info.YourWins + info.TheirWins;
}

qint64 ChatController::OpponentUserId()
{
    const std::shared_ptr<MvRoom> room = MatchController::GetCurrentRoom();
    if (!room || !room->HasOpponent())
        return 0;
    const auto opponent = room->GetOpponent();
    return opponent ? opponent->UserId() : 0;
}

// Parsed anew from the opponent's JSON at each call. Null covers no room, no opponent, an empty
// state and one that cannot be parsed, so callers need a single check.
std::shared_ptr<MvPublicUserStateData> ChatController::OpponentPublicData()
{
    const std::shared_ptr<MvRoom> room = MatchController::GetCurrentRoom();
    if (!room || !room->HasOpponent())
        return nullptr;
    const auto opponent = room->GetOpponent();
    if (!opponent || opponent->PublicWriteState.isEmpty())
        return nullptr;
    const auto parsed = TryFromJson<MvPublicUserStateData>(opponent->PublicWriteState.toUtf8());
    return parsed ? std::make_shared<MvPublicUserStateData>(*parsed) : nullptr;
}

void ChatController::InitializeSubcomponents()
{
    const qint64 opponentId = OpponentUserId();
    UserMethods* user = Account();
    const qint64 ownId = user ? user->CorePlayerData().GetUserId() : 0;
    ChatDebug::Log(Format("Initialising ChatController subcomponents with players {0} & {1}", ownId, opponentId));
    _chatThreadManager->Initialize(ownId, opponentId);
    if (_previewBubbles)
        _previewBubbles->_localPlayerId = ownId;
    _chatInitialized = true;
    // This method runs each time TestChatAvailability gets through. Dropping the old subscription
    // before making the new one keeps a repeated run from delivering each update twice.
    _chatThreadManager->OnChatThreadManagerUpdate.Unsubscribe(this);
    _chatThreadManager->OnChatThreadManagerUpdate.Subscribe(this, &ChatController::OnChatThreadUpdate);
    if (_previewBubbles) {
        _chatThreadManager->OnChatThreadManagerUpdate.Unsubscribe(_previewBubbles);
        _chatThreadManager->OnChatThreadManagerUpdate.Subscribe(_previewBubbles.data(),
                                                                &ChatPreviewBubbleManager::OnChatThreadUpdated);
    }
}

// The opponent's permission is checked here, at the press; the player's own is the matter of
// TestChatAvailability. Messages are marked as read before the icon is updated, so the badge drops
// at once.
void ChatController::OpenChat()
{
    // A record that is missing or cannot be read counts as chat switched off.
    const std::shared_ptr<MvPublicUserStateData> opponent = OpponentPublicData();
    if (!opponent || opponent->ChatPermissionLevel <= 0) {
        PopupManager::Instance()->ShowGenericPopup(Translate("chat_setting_opponent_description"), false);
        return;
    }
    SlidesScript* slides = SlidesScript::getInstance();
    if (slides)
        slides->ShowChat();
    _chatThreadManager->MarkAsRead();
    UpdateAlertIcon();
    // The count and the history limit are given before the messages are displayed; 100 is the
    // limit when there are no settings.
    if (ChatMessageManager* messages = slides ? slides->GetChatMessageManager() : nullptr)
        messages->SetInitialMessageCount(int(_chatThreadManager->Messages().size()),
                                         _chatSettings ? _chatSettings->MessageHistoryLimit : 100);
    DisplayChatMessagesOnScreen();
}

// Missing records do not stop the checklist: they read as chat off, level 0 and default settings.
void ChatController::ShowChatExplanation()
{
    const std::shared_ptr<MvPublicUserStateData> own = UserStateUtil::PublicData();
    const std::shared_ptr<MvPrivateUserStateData> data = UserStateUtil::Data();
    const bool chatEnabled = own && own->ChatPermissionLevel > 0;
    const int level = data ? data->CurrentLevel : 0;
    const Global::ChatSystem::ChatSettings settings = _chatSettings.value_or(Global::ChatSystem::ChatSettings());
    const int played = _matchesPlayedAgainstRival;
    PopupManager::Instance()->ShowChatChecklistPopup(chatEnabled, level, settings.ChatXPLevelRequired, played,
                                                     settings.ChatRivalryMatchesRequired, _opponent);
}

void ChatController::SendChat(const QString& message)
{
    // Sent first and in any case: the keywords below only decide whether an alert is reported and
    // hold no message back.
    _chatThreadManager->SendChatMessage(message);
    if (!_chatAlertSettings || !_chatAlertSettings->AlertsEnabled)
        return;
    const QString lower = message.toLower();
    for (const QString& keyword : _chatAlertSettings->AlertKeywords) {
        // Matches inside words too, whatever the case: "art" is found in "PARTY". The return after
        // the first hit keeps it to one alert a message, with at most 400 characters of it.
        if (lower.contains(keyword.toLower())) {
            AnalyticsInterface::OnSendChatKeywordAlert(OpponentUserId(), message.left(400));
            return;
        }
    }
}

void ChatController::UpdateAlertIcon()
{
    SlidesScript* slides = SlidesScript::getInstance();
    // While chat is on screen the badge is 0, even if the thread still counts unread messages.
    _unreadBadge = (slides && slides->ChatIsVisible()) ? 0 : _chatThreadManager->UnreadCount();
    ChatDebug::Log(Format("Unread messages = {0}", _unreadBadge));
    if (_newMessageAlert)
        _newMessageAlert->UpdateMessageCount(_unreadBadge);
}

void ChatController::OnChatThreadUpdate(const QList<CorvaneApi::ChatMessage>&, qint64)
{
    // Displaying comes first because it marks the messages as read when chat is visible, and the
    // icon then counts what is left. The arguments are not used: the whole list is taken from the
    // thread manager.
    DisplayChatMessagesOnScreen();
    UpdateAlertIcon();
}

void ChatController::DisplayChatMessagesOnScreen()
{
    SlidesScript* slides = SlidesScript::getInstance();
    if (ChatMessageManager* messages = slides ? slides->GetChatMessageManager() : nullptr)
        messages->UpdateMessageList(_chatThreadManager->Messages());
    if (slides && slides->ChatIsVisible())
        _chatThreadManager->MarkAsRead();
}

void ChatController::ChatSlideDestroyed()
{
    _chatThreadManager->SendAnalyticsDataAndReset();
}

void ChatController::ForceChatThread(ChatThreadManager::ThreadPointer thread)
{
    _chatThreadManager->ForceChatThread(std::move(thread));
}

// The screen turns to blocked at once, without waiting for the server. When the response arrives,
// BlockUserResponse sets it again from the stored player's blocked users, which then decide.
void ChatController::BlockPlayer()
{
    // Taken once and captured by value, so the request and the analytics name the same player even
    // if the room has changed by the time of the response.
    const qint64 opponent = OpponentUserId();
    Log::Info("[ChatController] Block Player pressed (id: {0})", opponent);
    if (UserMethods* user = Account())
        user->BlockUserRequest(opponent).Then(this, [this, opponent](const auto& response) {
            BlockUserResponse(response);
            AnalyticsInterface::OnBlockedUser(opponent);
        });
    UpdateBlockScreen(true);
}

void ChatController::UnblockPlayer()
{
    const qint64 opponent = OpponentUserId();
    Log::Info("[ChatController] Unblock Player pressed (id: {0})", opponent);
    if (UserMethods* user = Account())
        user->UnblockUserRequest(opponent).Then(this, [this, opponent](const auto& response) {
            UnblockUserResponse(response);
            AnalyticsInterface::OnUnblockedUser(opponent);
        });
    UpdateBlockScreen(false);
}

void ChatController::ReportPlayer(const ReportContext& context)
{
    const qint64 opponent = OpponentUserId();
    const QString reason = EnumName(context.type);
    ChatDebug::Log(Format("Report Player pressed (id: {0}) (reason: {1}", opponent, reason));
    if (UserMethods* user = Account())
        user->ReportUserRequest("rep", opponent, context).Then(this, [this, opponent, reason](const auto& response) {
            ReportUserResponse(response);
            AnalyticsInterface::OnReportUser(opponent, reason);
        });
    // A report always blocks the player too.
    BlockPlayer();
}

void ChatController::UpdateBlockScreen(bool blocked)
{
    SlidesScript* slides = SlidesScript::getInstance();
    if (ChatBlockManager* block = slides ? slides->GetChatBlockManager() : nullptr)
        block->SetBlockStatus(blocked);
}

void ChatController::UpdateBlockScreen()
{
    SlidesScript* slides = SlidesScript::getInstance();
    if (ChatBlockManager* block = slides ? slides->GetChatBlockManager() : nullptr)
        block->CheckBlockStatus();
}

// Nothing to update here: BlockPlayer, which each report calls, already sees to the block screen.
void ChatController::ReportUserResponse(const std::shared_ptr<Response>&) {}

void ChatController::BlockUserResponse(const std::shared_ptr<SessionUser>&)
{
    UpdateBlockScreen();
}

void ChatController::UnblockUserResponse(const std::shared_ptr<SessionUser>&)
{
    UpdateBlockScreen();
}
