/*
 * Answers the questions that analytics events ask about the player, wallets, friends, leaderboards
 * and the current screen. The functions keep no state: each call looks up its source again, so an
 * answer reflects the moment of the call. QuietData supplies the stored user state behind
 * PlayerLevel and RoundsCompleted, while the three named balances go through WalletBalance. The
 * leaderboard functions hand their arguments on to LeaderboardManager, and only GetLeaderboard
 * reshapes the result.
 */
#include "analytics/AnalyticsSources.h"
#include "match/session/MatchController.h"

#include "backend/Corvane.h"
#include "backend/commerce/CommerceMethods.h"
#include "events/journeys/JourneysEventSlide.h"
#include "events/runtime/LeaderboardManager.h"
#include "events/screens/EventSlide.h"
#include "events/screens/LeaderboardPopups.h"
#include "events/showdown/ShowdownEventSlide.h"
#include "game/modes/records/JourneysEventConfiguration.h"
#include "game/modes/records/ShowdownEventConfiguration.h"
#include "game/modes/util/EventUtil.h"
#include "match/scene/Controller.h"
#include "multiplayer/adapter/MvBackend.h"
#include "multiplayer/adapter/MvRoom.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/model/Model.h"
#include "shell/popups/PopupManager.h"
#include "shell/slides/SlidesScript.h"
#include "shell/tutorial/TutorialManager.h"
#include "social/friends/FriendsListController.h"

namespace AnalyticsSources {

// The result is never null, so callers dereference it without a check. Both the holder and the
// record inside it may be missing; the replacement record belongs to the caller alone and is not
// stored here, so changes to it last only if the caller writes it.
std::shared_ptr<MvPrivateUserStateData> QuietData()
{
    const auto holder = UserStateUtil::PersistedData();
    if (auto stored = holder ? holder->Get() : nullptr)
        return stored;
    return std::make_shared<MvPrivateUserStateData>();
}

// CurrentLevel counts from zero, so a stored 4 is reported as level 5.
int PlayerLevel()
{
    return QuietData()->CurrentLevel + 1;
}

// The id is held by the queue executor, which can be missing even when the backend exists, so both
// are checked.
qint64 LoggedInUserId()
{
    const Corvane* backend = Corvane::Existing();
    return backend && backend->QueueExecutor() ? backend->QueueExecutor()->UserId : 0;
}

// A missing backend, commerce component or wallet each gives 0, so a balance of 0 does not prove
// that the wallet exists.
qint64 WalletBalance(CorvaneConfig::CurrencyId currency)
{
    // The wallet manager reads the same stored wallets.
    const Corvane* backend = Corvane::Existing();
    const CommerceMethods* commerce = backend ? backend->Get<CommerceMethods>() : nullptr;
    const auto wallet = commerce ? commerce->GetPersistedWalletData(currency) : nullptr;
    return wallet ? wallet->GetAmount() : 0;
}

qint64 GemBalance()
{
    return WalletBalance(CorvaneConfig::CurrencyId::Gem);
}

// Tickets are kept in the Coin wallet; there is no separate ticket currency to ask for here.
qint64 TicketBalance()
{
    return WalletBalance(CorvaneConfig::CurrencyId::Coin);
}

qint64 DustBalance()
{
    // The game keeps crafting dust in its first custom currency.
    return WalletBalance(CorvaneConfig::CurrencyId::CustomCurrency1);
}

std::shared_ptr<MvRoom> CurrentRoom()
{
    return MatchController::GetCurrentRoom();
}

// Without a friends list the answer is false, the same as for a stranger.
bool IsFriend(qint64 userId)
{
    auto* friends = Global::FriendsListController::Existing();
    return friends && friends->FriendUserIds().contains(userId);
}

int FriendCount()
{
    auto* friends = Global::FriendsListController::Existing();
    return friends ? int(friends->FriendList().Friends().size()) : 0;
}

// The event id is derived from the room's own event id and end time rather than from the
// configuration, so it describes the room that was found.
std::optional<LeaderboardRoom> GetLeaderboard(const EventConfigurationBase& config, bool eventFinished)
{
    const auto room = LeaderboardManager::getInstance()->GetLeaderboard(&config, eventFinished);
    if (!room)
        return std::nullopt;
    return LeaderboardRoom{EventUtil::GetEventID(room->GetEventId(), false, room->GetEndTime()), room->GetRoomId()};
}

int GetMyPosition(const EventConfigurationBase& config, bool finishedGame)
{
    return LeaderboardManager::getInstance()->GetMyPosition(&config, finishedGame);
}

int GetNewPosition(const EventConfigurationBase& config, int score, bool eventFinished)
{
    return LeaderboardManager::getInstance()->GetNewPosition(&config, score, eventFinished);
}

int GetLeaderboardSize(const EventConfigurationBase& config, bool finishedGame)
{
    return LeaderboardManager::getInstance()->GetLeaderboardSize(&config, finishedGame);
}

int GetMyScore(const EventConfigurationBase& config, bool eventCompleted)
{
    return LeaderboardManager::getInstance()->GetMyScore(&config, eventCompleted);
}

int TutorialFunnelStepValue()
{
    const TutorialManager* tutorials = TutorialManager::Existing();
    return tutorials ? tutorials->TutorialStep() : 0;
}

bool MatchScreenLoaded()
{
    return MatchMain::Controller::getInstance() != nullptr;
}

// The popup type is compared before the cast, so another popup gives null even if it is an
// EventCompletedPopup. A popup that fails the cast gives null too.
EventConfig LeaderboardCompletePopupConfig()
{
    const PopupManager* popups = PopupManager::Existing();
    if (!popups || popups->CurrentPopupType() != PopupTypes::LeaderboardComplete)
        return nullptr;
    const auto* popup = qobject_cast<const EventCompletedPopup*>(popups->CurrentPopup().popup.data());
    return popup ? popup->GetEventConfig() : nullptr;
}

bool SlideShown()
{
    const SlidesScript* slides = SlidesScript::getInstance();
    return slides && slides->CurrentScreen();
}

// The three slide types have no common accessor here, so each is tried in turn and the first match
// answers. No separate null check is needed, since qobject_cast turns a null pointer into null and
// the function then falls through to the end.
EventConfig EventSlideConfig()
{
    const SlidesScript* slides = SlidesScript::getInstance();
    QQuickItem* current = slides ? slides->CurrentScreen() : nullptr;
    if (auto* showdown = qobject_cast<ShowdownEventSlide*>(current))
        return showdown->EventConfig();
    if (auto* journey = qobject_cast<JourneysEventSlide*>(current))
        return journey->EventConfig();
    if (auto* slide = qobject_cast<EventSlide*>(current))
        return slide->EventConfigValue();
    return nullptr;
}

// The amounts are searched in order and the first entry with the id wins.
int RoundsCompleted(const QString& eventId)
{
    const auto data = QuietData();
    for (const auto& [id, amount] : data->EventCompletionAmounts)
        if (id == eventId)
            return amount;
    return 0;
}

// A default-constructed DateTime counts as no date, just like an empty optional. Milliseconds are
// cut, not rounded: 1999 ms gives 1.
int SecondsSince1970(const std::optional<DateTime>& date)
{
    if (!date || *date == DateTime())
        return 0;
    return int(date->ToUnixMilliseconds() / 1000);
}

} // namespace AnalyticsSources
