// The debug panel's page of popups: each shows one popup of the game with test data.

#include "debug/DebugOptions.h"

#include "analytics/AnalyticsInterface.h"
#include "economy/progression/LevelTreeSlide.h"
#include "economy/progression/LevelUpPopup_Blast.h"
#include "economy/recurring/DailyRewardController.h"
#include "economy/rewards/RewardManager.h"
#include "economy/rewards/RewardUtil.h"
#include "engine/core/Faults.h"
#include "engine/core/Log.h"
#include "engine/core/Texts.h"
#include "events/runtime/EventController.h"
#include "events/runtime/LeaderboardManager.h"
#include "events/screens/LeaderboardPopups.h"
#include "game/modes/records/EventConfigurationBase.h"
#include "game/modes/records/LeaderboardEventConfiguration.h"
#include "match/screens/frame/TopCanvasScript.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "playerstate/stats/StatsManager.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/model/Model.h"
#include "shell/popups/PopupManager.h"
#include "shell/slides/SlidesScript.h"
#include "social/friends/RivalryBadgePopup.h"
#include "social/rating/RateGameController.h"

#include "debug/DebugPanel.h"
#include "shell/tutorial/TutorialManager.h"

namespace {

// Gives the options below a reference they can chain a call on. The check comes first because a
// reference cannot stand for a missing manager; without one the option fails with this message and
// no popup call is made.
PopupManager& Popups()
{
    PopupManager* popups = PopupManager::Instance();
    Require(popups != nullptr, "the popup manager does not exist yet");
    return *popups;
}

// Searches AllEvents, not ActiveEvents, so an event that is not active can still serve as test
// data. The first match in list order wins. The result is null when no event has that kind, so a
// caller must test it before use.
std::shared_ptr<EventConfigurationBase> FirstEventOfKind(EventGameType type)
{
    EventController* events = EventController::Existing();
    Require(events != nullptr, "the event controller does not exist yet");
    for (const auto& config : events->AllEvents())
        if (config->EventGameType == type)
            return config;
    return nullptr;
}

/// A tile that the catalogue must hold; the message says so when it does not.
QString KnownTile(const QString& id)
{
    // The lookup runs while the arguments of the award are being built, so an unknown id stops the
    // option before anything is awarded. A known id comes back unchanged, which lets the call
    // stand in the argument list.
    if (!Economy::RewardUtil::GetUnlockable(id))
        throw Exception("There is no tile " + id + " in the catalogue");
    return id;
}

// Always throws. `what` begins the sentence the panel shows, so it needs a capital and no full
// stop: "A live leaderboard event" gives "A live leaderboard event does not exist yet".
[[noreturn]] void NotYet(const char* what)
{
    throw Exception(QString::fromUtf8(what) + " does not exist yet");
}

/// The match screen's top layer, which only a match has.
MatchMain::TopCanvasScript& MatchTopCanvas()
{
    MatchMain::TopCanvasScript* top = MatchMain::TopCanvasScript::getInstance();
    Require(top != nullptr, "no match is open");
    return *top;
}

} // namespace

void DebugOptions::ShowLettaroBonusPopup()
{
    // The bonus comes before the hiding on purpose: with no match open MatchTopCanvas fails here,
    // Hide is not reached, and the panel stays up to show the message.
    MatchTopCanvas().ShowDicaroBonus(CheerType::Dicaro, EventGameType::Standard);
    DebugPanel::Instance().Hide();
}

void DebugOptions::ShowWhatsNewPopup()
{
    Popups().ShowWhatsNewPopup(true);
}

void DebugOptions::ShowAllowNotifications()
{
    Popups().ShowIOSPermissionPopup(false);
}

void DebugOptions::ShowChallengeComplete()
{
    // With no Ladder event at all this shows nothing and still counts as a run, because the null
    // result is tested here and not turned into a failure.
    if (const auto showdown = FirstEventOfKind(EventGameType::Ladder))
        Popups().ShowChallengeCompletePopup(showdown);
}

void DebugOptions::ShowDailyReward()
{
    Economy::DailyRewardController* daily = Economy::DailyRewardController::Instance();
    Require(daily != nullptr, "the daily gift does not exist yet");
    // The reward is made up here, 10 gems, and not read from the gift table. The second argument
    // is the day's index, which GrantDailyRewardDay counts from zero, so 1 means the second day.
    RewardManager::Instance()->AwardDailyReward({Global::EventReward(Global::EventCurrencies::Gem, 10)}, 1,
                                                daily->GetDailyGiftTable(), UserStateUtil::Data(), false);
}

void DebugOptions::ShowReturnGift()
{
    Popups().ShowGenericPopup(Translate("return_gift_body"), Translate("return_gift_title"), false);
}

void DebugOptions::ShowEventComplete()
{
    EventController* events = EventController::Existing();
    Require(events != nullptr, "the event controller does not exist yet");
    for (const auto& config : events->ActiveEvents()) {
        // The cast picks events by the class of their configuration, not by their EventGameType.
        // It gives null for other kinds, which are skipped.
        const auto* leaderboard = dynamic_cast<const LeaderboardEventConfiguration*>(config.get());
        if (!leaderboard)
            continue;
        // A leaderboard event without a room is still usable: the popup then gets an empty list of
        // participants.
        const auto room = LeaderboardManager::getInstance()->GetRoomFromID(config->EventID());
        const auto players = room ? room->GetAllParticipants() : QList<LeaderboardParticipant>();
        // The initialiser captures `config` and `players` by reference, so it must have run before
        // this loop pass ends. The last argument depends on the scoring: AdditiveScore picks the
        // totaliser type, and every other scoring picks the best-score type.
        Popups().Show<EventCompletedPopup>(
            PopupTypes::LeaderboardComplete,
            [&](EventCompletedPopup& popup) { popup.Init(config, players, config->EventID()); }, false,
            leaderboard->LeaderboardType == LeaderBoardTypes::AdditiveScore
                ? PopupTypes::LeaderboardTotaliserScoreComplete
                : PopupTypes::LeaderboardBestScoreComplete);
        // Leaving after the first leaderboard event keeps this to one popup. The failure below the
        // loop is therefore reached only when no active event qualified.
        return;
    }
    NotYet("A live leaderboard event");
}

void DebugOptions::ShowForceUpdate()
{
    Popups().ShowForceUpdate("force_update");
}

void DebugOptions::ShowGenericMessage()
{
    Popups().ShowGenericPopup("Generic Description", false, false);
}

void DebugOptions::ShowGenericError()
{
    Popups().ShowGenericPopup("Error Description", true, false);
}

void DebugOptions::ShowIncentivisedAdLeaderboard()
{
    Popups().ShowWatchAdPopup(RewardedAdType::Leaderboard, Global::EventCurrencies::Ticket, 1);
}

void DebugOptions::ShowIncentivisedAdShop()
{
    Popups().ShowWatchAdPopup(RewardedAdType::ShopClose, Global::EventCurrencies::Gem, 5);
}

void DebugOptions::ShowTilesOverviewPopup()
{
    Popups().ShowTilesOverviewPopup();
}

void DebugOptions::ShowOverview()
{
    Popups().ShowTilesOverviewPopup();
}

void DebugOptions::ShowLevelUp()
{
    const Global::EventReward gems(Global::EventCurrencies::Gem, 10);
    // The two popups take different arguments: the Blast one takes a single reward and the number
    // 1, the other a list of rewards and the number 3.
    if (Global::Model::getInstance().blastSettings.IsBlast)
        Popups().ShowLevelPopup_Blast(gems, 1);
    else
        Popups().ShowLevelPopup({gems}, 3);
}

void DebugOptions::ShowLevelUpNew()
{
    PopUp* popup = nullptr;
    // ShowPopup reports success through its result and hands the new popup back through `popup`,
    // which is read only after a successful call.
    if (!Popups().ShowPopup(PopupTypes::LevelUp, popup))
        NotYet("The level-up popup's template");
    // If the template holds another class, the cast gives null and the popup stays up without the
    // test reward and level.
    if (auto* levelUp = qobject_cast<Economy::LevelUpPopup*>(popup))
        levelUp->Initialize({Global::EventReward(Global::EventCurrencies::Gem, 10)}, 3);
}

void DebugOptions::ShowMiniShop()
{
    Popups().ShowShopPopup(false);
}

void DebugOptions::ShowOutOfTime()
{
    // Outside a match this fails with "no match is open", as do the two round options below. None
    // of the three hides the panel, unlike ShowLettaroBonusPopup.
    MatchTopCanvas().ShowOutOfTime();
}

void DebugOptions::ShowRoundIntro()
{
    MatchTopCanvas().ShowRoundIntro();
}

void DebugOptions::ShowSkippedRound()
{
    MatchTopCanvas().ShowSkippedRound();
}

void DebugOptions::ShowUnlockableChest()
{
    // This goes through the reward manager's award call and not straight to the popup manager, so
    // treat it as an award and not only as a display.
    RewardManager::Instance()->AwardSingleTilebackStandard(KnownTile("TileBack_Watermelon"), "Debug",
                                                           AnalyticsInterface::GetNewLinkID(), true);
}

void DebugOptions::ShowThemedSetPopup()
{
    // Only looked up: nothing is shown.
    Economy::RewardUtil::GetThemedSet("ThemedSet_Test");
}

void DebugOptions::ShowTutorialComplete()
{
    PopupManager::Instance()->ShowTutorialCompletePopup();
}

void DebugOptions::ShowHintLettaroPopup()
{
    Popups().ShowHintLettaroPopup();
}

void DebugOptions::ShowHintMakeWordsPopup()
{
    Popups().ShowHintMakeWordsPopup();
}

void DebugOptions::ShowHintSubmitWordsPopup()
{
    Popups().ShowHintSubmitWordsPopup();
}

void DebugOptions::ShowHintMakeSwapsPopup()
{
    Popups().ShowHintMakeSwapsPopup();
}

void DebugOptions::ShowHintFindFriendsPopup()
{
    Popups().ShowHintFindFriendPopup();
}

void DebugOptions::ShowDailyChallengeTileUnlocked()
{
    RewardManager::Instance()->AwardSingleTilebackStandard(KnownTile("TileBack_DailyChallengeEmerald"), "Debug", "",
                                                           true);
}

void DebugOptions::TryShowRateGame()
{
    // A refusal is an ordinary answer, so it is logged and not raised as a failure.
    // ForceShowRateGame calls ShowPopup and does not ask first.
    if (!RateGameController::TryShowPopup())
        Log::Info("[RateGameController] The rate prompt is not offered now");
}

void DebugOptions::ResetRateGameData()
{
    SaveDataManager::Instance()->ClearRateGameData();
}

void DebugOptions::ForceShowRateGame()
{
    RateGameController::ShowPopup();
}

void DebugOptions::ShowRivalryBadgePopup()
{
    const RivalryBadgeInfo badge =
        StatsManager::Instance()->GetRivalryBadges().GetCurrentRivalryBadgeInfo(RivalryBadgeType::Winaro, 5);
    RivalryBadgePopup::Show(badge, "Test Opponent");
}

void DebugOptions::ShowZUNOPledgePopup()
{
    PopupManager::Instance()->ShowZUNOPledgePopup();
}

namespace {

// Opens the level tree, then plays the reveal of one chapter on it. Both chapter options come
// through here: ShowChapterUnlocked passes chapter 1 without the first-time flow,
// ShowChapterUnlockedFUTE chapter 0 with it.
void RevealChapter(int chapter, bool firstTimeFlow)
{
    SlidesScript* slides = SlidesScript::getInstance();
    Require(slides != nullptr, "the home scene's slides do not exist yet");
    // The slide must be opened before its instance is fetched: the check that follows treats a
    // missing instance as a tree that did not open.
    slides->ShowLevelTree();
    Economy::LevelTreeSlide* tree = Economy::LevelTreeSlide::Instance();
    Require(tree != nullptr, "the level tree did not open");
    tree->StartChapterRevealAnimation(chapter, firstTimeFlow);
    // Hidden last, so that a failure above leaves the panel open with its message.
    DebugPanel::Instance().Hide();
}

} // namespace

void DebugOptions::ShowChapterUnlocked()
{
    RevealChapter(1, false);
}

void DebugOptions::ShowChapterUnlockedFUTE()
{
    RevealChapter(0, true);
}

void DebugOptions::ShowLeaderboardCompleteBlast()
{
    EventController* events = EventController::Existing();
    Require(events != nullptr, "the event controller does not exist yet");
    for (const auto& config : events->ActiveEvents())
        if (config->EventGameType == EventGameType::Leaderboard &&
            LeaderboardManager::getInstance()->GetRoomFromID(config->EventID())) {
            Popups().ShowLeaderboardCompleteBlastPopup({config->EventID()}, {});
            return;
        }
}
