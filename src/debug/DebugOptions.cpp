/*
 * Gives a debug panel its commands and adjustable numbers through two tables that pair a name with
 * member functions. Run, Get and Set look a name up in a table and call the function found there,
 * and Run turns a failure into text for the caller. The commands themselves act on the game's live
 * managers, the saved user state and the preferences, so their effects are real and many outlast
 * the session. Several need a manager that exists only after start-up and check for it first.
 */
#include "debug/DebugOptions.h"

#include "analytics/AnalyticsInterface.h"
#include "backend/Corvane.h"
#include "backend/UserMethods.h"
#include "connector/QueueExecutor.h"
#include "economy/ads/AdManager.h"
#include "engine/core/Faults.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Texts.h"
#include "events/runtime/EventController.h"
#include "match/session/MatchController.h"
#include "multiplayer/adapter/MvBackend.h"
#include "platform/wrappers/CrashReportWrapper.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/records/MvPublicUserStateData.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/consent/IDFAOptInConfig.h"
#include "shell/model/Model.h"
#include "shell/notifications/LocalNotificationController.h"

#include <QClipboard>
#include <QGuiApplication>

#include <cstdlib>
#include <stdexcept>

namespace {

using D = DebugOptions;

// Both tables use these names, so that options and properties can share a page. They are built
// with the program's other globals, so the tables must not be asked for from another file's static
// initialiser.
const QString OptionsPage = "Options";
const QString PopupPage = "PopupTest";
const QString ProgressionPage = "Progression";

} // namespace

DebugOptions& DebugOptions::Current()
{
    // Made at the first call and kept for the rest of the run. The member pointers in the tables
    // are called on whichever object Run, Get or Set was called on.
    static DebugOptions options;
    return options;
}

const QList<DebugOptions::Option>& DebugOptions::Options()
{
    // Each row holds the page, the group, the name and the method to run. Run compares the third
    // text, not the method's own name, so a renamed method needs its row changed by hand, and a
    // new method cannot be reached by name until it has a row. Names must stay unique across all
    // pages, because Run takes the first match without looking at the page.
    static const QList<Option> options = {
        {OptionsPage, "Ads", "TryShowInterstitial", &D::TryShowInterstitial},
        {OptionsPage, "Ads", "ForceShowInterstitial", &D::ForceShowInterstitial},
        {OptionsPage, "Ads", "PlayRewardedVideo", &D::PlayRewardedVideo},
        {OptionsPage, "Ads", "ResetAds", &D::ResetAds},
        {OptionsPage, "Global", "OutputCurrentIDFATestSegment", &D::OutputCurrentIDFATestSegment},
        {OptionsPage, "Global", "ForceCrash", &D::ForceCrash},
        {OptionsPage, "Global", "ForceCrash2", &D::ForceCrash2},
        {OptionsPage, "Global", "ForceNonFatal", &D::ForceNonFatal},
        {OptionsPage, "Global", "ShowNotificationAlert", &D::ShowNotificationAlert},
        {OptionsPage, "Global", "RefreshBackendClick", &D::RefreshBackendClick},
        {OptionsPage, "Global", "ResetMigrationPhase", &D::ResetMigrationPhase},
        {OptionsPage, "Global", "RegenerateMatchReports", &D::RegenerateMatchReports},
        {OptionsPage, "Events", "ClearEventProgress", &D::ClearEventProgress},
        {OptionsPage, "Tutorial", "ResetTutorial", &D::ResetTutorial},
        {OptionsPage, "User", "CopyPushTokenToClipboard", &D::CopyPushTokenToClipboard},
        {OptionsPage, "User", "CopyUserIDToClipboard", &D::CopyUserIDToClipboard},
        {OptionsPage, "User", "RefreshEvents", &D::RefreshEvents},
        {OptionsPage, "Notifications", "RemoveAllScheduledNotifications", &D::RemoveAllScheduledNotifications},
        {OptionsPage, "Notifications", "SchedulePVPChestReminder", &D::SchedulePVPChestReminder},
        {OptionsPage, "Notifications", "ScheduleDailyRewardReminder", &D::ScheduleDailyRewardReminder},
        {OptionsPage, "Notifications", "LogScheduledNotifications", &D::LogScheduledNotifications},
        // Unannotated: the panel puts it with the page's other options.
        {OptionsPage, "", "ClearIDFAShownPreferences", &D::ClearIDFAShownPreferences},

        {PopupPage, "Popup Testing", "ShowLettaroBonusPopup", &D::ShowLettaroBonusPopup},
        {PopupPage, "Popup Testing", "ShowWhatsNewPopup", &D::ShowWhatsNewPopup},
        {PopupPage, "Popup Testing", "ShowAllowNotifications", &D::ShowAllowNotifications},
        {PopupPage, "Popup Testing", "ShowChallengeComplete", &D::ShowChallengeComplete},
        {PopupPage, "Popup Testing", "ShowDailyReward", &D::ShowDailyReward},
        {PopupPage, "Popup Testing", "ShowReturnGift", &D::ShowReturnGift},
        {PopupPage, "Popup Testing", "ShowEventComplete", &D::ShowEventComplete},
        {PopupPage, "Popup Testing", "ShowForceUpdate", &D::ShowForceUpdate},
        {PopupPage, "Popup Testing", "ShowGenericMessage", &D::ShowGenericMessage},
        {PopupPage, "Popup Testing", "ShowGenericError", &D::ShowGenericError},
        {PopupPage, "Popup Testing", "ShowIncentivisedAdLeaderboard", &D::ShowIncentivisedAdLeaderboard},
        {PopupPage, "Popup Testing", "ShowIncentivisedAdShop", &D::ShowIncentivisedAdShop},
        {PopupPage, "Popup Testing", "ShowTilesOverviewPopup", &D::ShowTilesOverviewPopup},
        {PopupPage, "Popup Testing", "ShowOverview", &D::ShowOverview},
        {PopupPage, "Popup Testing", "ShowLevelUp", &D::ShowLevelUp},
        {PopupPage, "Popup Testing", "ShowLevelUpNew", &D::ShowLevelUpNew},
        {PopupPage, "Popup Testing", "ShowMiniShop", &D::ShowMiniShop},
        {PopupPage, "Popup Testing", "ShowOutOfTime", &D::ShowOutOfTime},
        {PopupPage, "Popup Testing", "ShowRoundIntro", &D::ShowRoundIntro},
        {PopupPage, "Popup Testing", "ShowSkippedRound", &D::ShowSkippedRound},
        {PopupPage, "Popup Testing", "ShowUnlockableChest", &D::ShowUnlockableChest},
        {PopupPage, "Popup Testing", "ShowThemedSetPopup", &D::ShowThemedSetPopup},
        {PopupPage, "Popup Testing", "ShowTutorialComplete", &D::ShowTutorialComplete},
        {PopupPage, "Popup Testing", "ShowHintLettaroPopup", &D::ShowHintLettaroPopup},
        {PopupPage, "Popup Testing", "ShowHintMakeWordsPopup", &D::ShowHintMakeWordsPopup},
        {PopupPage, "Popup Testing", "ShowHintSubmitWordsPopup", &D::ShowHintSubmitWordsPopup},
        {PopupPage, "Popup Testing", "ShowHintMakeSwapsPopup", &D::ShowHintMakeSwapsPopup},
        {PopupPage, "Popup Testing", "ShowHintFindFriendsPopup", &D::ShowHintFindFriendsPopup},
        {PopupPage, "Popup Testing", "ShowDailyChallengeTileUnlocked", &D::ShowDailyChallengeTileUnlocked},
        {PopupPage, "Popup Testing", "TryShowRateGame", &D::TryShowRateGame},
        {PopupPage, "Popup Testing", "ResetRateGameData", &D::ResetRateGameData},
        {PopupPage, "Popup Testing", "ForceShowRateGame", &D::ForceShowRateGame},
        {PopupPage, "Popup Testing", "ShowRivalryBadgePopup", &D::ShowRivalryBadgePopup},
        {PopupPage, "Popup Testing", "ShowZUNOPledgePopup", &D::ShowZUNOPledgePopup},
        {PopupPage, "Popup Testing", "ShowChapterUnlocked", &D::ShowChapterUnlocked},
        {PopupPage, "Popup Testing", "ShowChapterUnlockedFUTE", &D::ShowChapterUnlockedFUTE},
        {PopupPage, "Popup Testing", "ShowLeaderboardCompleteBlast", &D::ShowLeaderboardCompleteBlast},

        {ProgressionPage, "Goals", "CompleteTimedGoals", &D::CompleteTimedGoals},
        {ProgressionPage, "Stats", "UpdateLeaderboardPosNormal", &D::UpdateLeaderboardPosNormal},
        {ProgressionPage, "Stats", "UpdateLeaderboardPosAdditive", &D::UpdateLeaderboardPosAdditive},
        {ProgressionPage, "Stats", "GetMatchmakingRating", &D::GetMatchmakingRating},
        {ProgressionPage, "Stats", "SetMatchmakingRating", &D::SetMatchmakingRating},
        {ProgressionPage, "Gameplay", "AutoWinGame", &D::AutoWinGame},
        {ProgressionPage, "Gameplay", "SetJourneyLevel", &D::SetJourneyLevel},
        {ProgressionPage, "Rewards", "GiveAllUnlockablesAndShards", &D::GiveAllUnlockablesAndShards},
        {ProgressionPage, "Rewards", "GiveExpToLevelUp", &D::GiveExpToLevelUp},
        {ProgressionPage, "Rewards", "GiveExpToAlmostLevelUp", &D::GiveExpToAlmostLevelUp},
        {ProgressionPage, "Rewards", "GiveExp", &D::GiveExp},
        {ProgressionPage, "Rewards", "GiveBiglyExp", &D::GiveBiglyExp},
        {ProgressionPage, "Rewards", "GiveSuperBiglyExp", &D::GiveSuperBiglyExp},
        {ProgressionPage, "Rewards", "GiveTickets", &D::GiveTickets},
        {ProgressionPage, "Rewards", "GiveGem", &D::GiveGem},
        {ProgressionPage, "Rewards", "GiveDust", &D::GiveDust},
        {ProgressionPage, "Rewards", "SpendAllTickets", &D::SpendAllTickets},
        {ProgressionPage, "Rewards", "SpendAllGems", &D::SpendAllGems},
        {ProgressionPage, "Rewards", "OpenBronzeCurrencyChest", &D::OpenBronzeCurrencyChest},
        {ProgressionPage, "Rewards", "OpenSilverCurrencyChest", &D::OpenSilverCurrencyChest},
        {ProgressionPage, "Rewards", "OpenGoldCurrencyChest", &D::OpenGoldCurrencyChest},
        {ProgressionPage, "Rewards", "OpenPlatinumLootbox", &D::OpenPlatinumLootbox},
        {ProgressionPage, "Rewards", "OpenCommonCardPack", &D::OpenCommonCardPack},
        {ProgressionPage, "Rewards", "OpenRareCardPack", &D::OpenRareCardPack},
        {ProgressionPage, "Rewards", "OpenEpicCardPack", &D::OpenEpicCardPack},
        {ProgressionPage, "ThemedSets", "OpenRareThemedCardPack", &D::OpenRareThemedCardPack},
        {ProgressionPage, "Rewards", "OpenFiveCommonCardPacks", &D::OpenFiveCommonCardPacks},
        {ProgressionPage, "Rewards", "OpenGraduationCardPack", &D::OpenGraduationCardPack},
        {ProgressionPage, "Rewards", "OpenLootboxWithDirectlyWithIDs", &D::OpenLootboxWithDirectlyWithIDs},
        {ProgressionPage, "Rewards", "GetDailyRewardDay1", &D::GetDailyRewardDay1},
        {ProgressionPage, "Rewards", "GetDailyRewardDay5", &D::GetDailyRewardDay5},
        {ProgressionPage, "Rewards", "UnclaimDailyRewardDay", &D::UnclaimDailyRewardDay},
        {ProgressionPage, "Wipe Data", "WipeTileProgression", &D::WipeTileProgression},
        {ProgressionPage, "Wipe Data", "WipeVersusInfos", &D::WipeVersusInfos},
        {ProgressionPage, "Wipe Data", "WipeUserVersusInfos", &D::WipeUserVersusInfos},
        {ProgressionPage, "Wipe Data", "WipeRivalriesProfileHintTest", &D::WipeRivalriesProfileHintTest},
        {ProgressionPage, "Wipe Data", "WipeHints", &D::WipeHints},
        {ProgressionPage, "Wipe Data", "TryMainMenuHint", &D::TryMainMenuHint},
        {ProgressionPage, "Wipe Data", "TryCardPackHint", &D::TryCardPackHint},
        {ProgressionPage, "Wipe Data", "ResetTimedGoals", &D::ResetTimedGoals},
        {ProgressionPage, "Wipe Data", "ResetAllTrackedStats", &D::ResetAllTrackedStats},
        {ProgressionPage, "Wipe Data", "LeaveAllEventRooms", &D::LeaveAllEventRooms},
        {ProgressionPage, "Wipe Data", "UnlockDailyChallenge", &D::UnlockDailyChallenge},
        {ProgressionPage, "User State", "CopyUserDataToClipboard", &D::CopyUserDataToClipboard},
        {ProgressionPage, "Translations", "UpdateTranslations", &D::UpdateTranslations},
        {ProgressionPage, "Tiles", "ShowTestTileUnlockedUI", &D::ShowTestTileUnlockedUI},
        {ProgressionPage, "Tiles", "ShowTestFileFamilyPopup", &D::ShowTestFileFamilyPopup},
        {ProgressionPage, "Tiles", "ShowTileThemedSetPopup", &D::ShowTileThemedSetPopup},
        {ProgressionPage, "Tiles", "AwardWaterMelonTile", &D::AwardWaterMelonTile},
    };
    return options;
}

const QList<DebugOptions::Property>& DebugOptions::Properties()
{
    // The numbers in a row begin with the lowest and highest value that Set lets through. Each row
    // also pairs a getter with a setter, so a value shown in the panel is read afresh from where
    // it is kept rather than stored here.
    static const QList<Property> properties = {
        {OptionsPage, "Global", "LogHTTPBodies", "Log HTTP Traffic", 0, 1, 1, &D::LogHTTPBodies, &D::SetLogHTTPBodies},
        {ProgressionPage, "Stats", "MatchmakingRating", "MatchmakingRating", 0, 1000, 10, &D::MatchmakingRating,
         &D::SetMatchmakingRatingValue},
        {ProgressionPage, "Gameplay", "JourneysLevel", "JourneysLevel", 0, 30, 1, &D::JourneysLevel,
         &D::SetJourneysLevel},
        {ProgressionPage, "User State", "CurrentPage", "CurrentPage", 0, 12, 1, &D::CurrentPage, &D::SetCurrentPage},
    };
    return properties;
}

// An empty result means that the command returned normally; otherwise the result is the text to
// show. Some commands only start something, so an empty text does not prove that an advert or a
// refresh went through.
QString DebugOptions::Run(const QString& name)
{
    for (const Option& option : Options())
        if (option.name == name) {
            // Only exceptions derived from std::exception become text; anything else passes on to
            // the caller. The catch also cannot undo what a command changed before it threw.
            try {
                (this->*option.run)();
                return {};
            } catch (const std::exception& error) {
                // The name comes first so that the log tells which command failed: a missing ad
                // manager during ResetAds or PlayRewardedVideo would otherwise look much the same.
                const QString message = name + ": " + QString::fromUtf8(error.what());
                Log::Warning("[DebugOptions] {0}", message);
                return message;
            }
        }
    return "There is no option " + name;
}

int DebugOptions::Get(const QString& property) const
{
    for (const Property& entry : Properties())
        if (entry.name == property)
            return (this->*entry.get)();
    // An unknown name also reads as 0, which a caller cannot tell from a property whose value is
    // 0.
    return 0;
}

void DebugOptions::Set(const QString& property, int value)
{
    // The loop does not stop at a match, so a name listed twice would call both setters and raise
    // the change twice. The value is clamped first: 1200 for MatchmakingRating becomes 1000, and
    // -3 for JourneysLevel becomes 0. An unknown name changes nothing and raises nothing.
    for (const Property& entry : Properties())
        if (entry.name == property) {
            (this->*entry.set)(std::clamp(value, entry.min, entry.max));
            // Raised after the setter, so a listener that calls Get reads the new state. It is
            // raised even when the value stays the same, so a listener that calls Set for the same
            // property without a check would loop.
            PropertyChanged.Raise(property);
        }
}

namespace {

Economy::AdManager& Ads()
{
    Economy::AdManager* ads = Economy::AdManager::Instance();
    // The next line dereferences the pointer, so Require must not return when the condition fails.
    // The same holds for the other checks in this file.
    Require(ads != nullptr, "the ad manager does not exist yet");
    return *ads;
}

void Clipboard(const QString& text)
{
    // clipboard() may give null, for instance while the application is shutting down; the text is
    // then dropped without an error.
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

} // namespace

void DebugOptions::TryShowInterstitial()
{
    // Differs from ForceShowInterstitial only in the last argument, so this one leaves the ad
    // manager free to refuse.
    Ads().ShowInterstitial(InterstitialGameType::Instant, false);
}

void DebugOptions::ForceShowInterstitial()
{
    Ads().ShowInterstitial(InterstitialGameType::Instant, true);
}

void DebugOptions::PlayRewardedVideo()
{
    // Goes through the real ad manager with fixed test values, so the manager must exist.
    Ads().PlayRewardedVideo("TestReward", "None", 0, RewardedAdType::PvpVideoSwap, {});
}

void DebugOptions::ResetAds()
{
    // The save manager must already exist, since the pointer is used unchecked. Watched and
    // offered adverts are kept in two lists, and each gets a new empty list of its own, so that a
    // later addition to one cannot appear in the other.
    SaveDataManager* save = SaveDataManager::Instance();
    save->SaveRewardedAdWatched(std::make_shared<QList<RewardedAdUsage>>());
    save->SaveRewardedAdOffered(std::make_shared<QList<RewardedAdUsage>>());
}

int DebugOptions::LogHTTPBodies() const
{
    // Any stored number above 0 reads as 1, and a missing or negative one as 0, which keeps the
    // result within the property's range.
    return Preferences::GetInt("LogHTTPBodies") > 0 ? 1 : 0;
}

void DebugOptions::SetLogHTTPBodies(int on)
{
    // Existing is used so that the switch also works without a backend: then only the preference
    // changes. With one, the running executor is switched at once, too. The getter reads the
    // preference alone, so both must be set together or the panel would show a state the executor
    // does not have.
    if (Corvane* backend = Corvane::Existing())
        backend->QueueExecutor()->LogHTTPBodies = on > 0;
    Preferences::SetInt("LogHTTPBodies", on > 0 ? 1 : 0);
}

void DebugOptions::OutputCurrentIDFATestSegment()
{
    // Reads the configuration and writes it to the log; nothing is changed.
    Log::Info("IDFA SEGMENT: {0}", EnumName(IDFAOptInConfig::Get().placement));
}

void DebugOptions::ForceCrash()
{
    // Logged first because abort ends the process without running destructors or exit handlers. It
    // raises a signal, not an exception, so the catch in Run cannot hold it.
    Log::Error("Forced crash: fatal error");
    std::abort();
}

void DebugOptions::ForceCrash2()
{
    // Unlike abort, this is an exception: called through Run it is caught and comes back as
    // "ForceCrash2: Force crash 2". Called directly, it goes up to whoever called.
    throw std::runtime_error("Force crash 2");
}

void DebugOptions::ForceNonFatal()
{
    // Tries two routes in one command. The first exception is only wrapped and handed to the crash
    // reporter, never thrown here, so the code goes on to the second, which is thrown and which
    // Run returns as "ForceNonFatal: index out of range".
    ServiceWrappers::CrashReportWrapper::LogException(std::make_exception_ptr(Exception("forced non fatal")));
    throw std::out_of_range("index out of range");
}

void DebugOptions::ShowNotificationAlert()
{
    // The desktop asks no permission before it shows notifications: the hook has nothing to do here.
    Log::Info("The notification permission needs no prompt on this platform");
}

void DebugOptions::RefreshBackendClick()
{
    MatchController::getInstance()->RefreshBackend();
}

void DebugOptions::ResetMigrationPhase()
{
    UserStateUtil::WriteDataToDisk(UserStateUtil::PublicData());
}

void DebugOptions::RegenerateMatchReports()
{
    MvBackend* backend = MvBackend::getInstance();
    // Checked before the saved matches are overwritten, so that a missing backend leaves them as
    // they were.
    Require(backend != nullptr, "the match backend does not exist yet");
    SaveDataManager* save = SaveDataManager::Instance();
    // The saved map is emptied first and the reports are then made again from the backend's
    // current rooms. With no rooms, the saved map simply stays empty.
    save->SaveActiveMatches(std::make_shared<SaveDataManager::ActiveMatchMap>());
    for (const auto& room : backend->GetAllCurrentRooms())
        MatchController::getInstance()->GenerateMatchReport(*room);
}

void DebugOptions::ClearEventProgress()
{
    // The fields are changed through the pointer to the user state and written once at the end, so
    // that disk and server do not receive a half-cleared state. A new per-event field has to be
    // cleared here as well, or it would outlive the reset.
    const auto data = UserStateUtil::Data();
    data->CompleteEvents.clear();
    data->EventCompletionAmounts.clear();
    data->EventCompletionTimes.clear();
    data->EventRoundCompletion.clear();
    data->EventRoundRewarded.clear();
    data->EventRoundsPlayed.clear();
    data->EventRoundScores.clear();
    data->EventOpponents.clear();
    data->JourneysSeenTooltip.clear();
    UserStateUtil::WriteToDiskAndServer(data);
}

void DebugOptions::ResetTutorial()
{
    // Resets more than the tutorial flags: experience, level, games played, unlockables and shards
    // go back too, and the result is sent to the server. Use it on an account whose progress may
    // be lost.
    const auto data = UserStateUtil::Data();
    data->CompletedGameTutorial = false;
    data->CompletedCurrencyTutorial = false;
    data->CompletedFirstChapterTutorial = false;
    data->ChangedNameFromGuest = false;
    data->ClaimedFirstTileback = false;
    data->EventMatchesWon = 0;
    data->TotalClassicGamesPlayed = 0;
    data->CurrentExp = 0;
    data->LastLevelCashedOut = 0;
    data->TotalExp = 0;
    data->CurrentLevel = 0;
    // The one flag set to true here; it is written with the reset values, so the saved state
    // itself tells that a reset is under way.
    data->ResettingTutorial = true;
    // The keys stay and only their values change: unlockables a = true and b = false both end as
    // false. Code that looks up a known key therefore still finds it. Shards are treated the same
    // way, with 0.
    for (const QString& key : data->Unlockables.keys())
        data->Unlockables.insert(key, false);
    for (const QString& key : data->Shards.keys())
        data->Shards.insert(key, 0);
    // Only these two counters of each hint go to 0; other values stored for the hint stay as they
    // are.
    for (const QString& key : data->HandyHints.keys()) {
        data->HandyHints[key].insert("currentLevel", 0);
        data->HandyHints[key].insert("currentValue", 0);
    }
    UserStateUtil::WriteToDiskAndServer(data);
}

void DebugOptions::CopyPushTokenToClipboard()
{
    Corvane* backend = Corvane::Existing();
    // A missing backend and a missing user service both end as null here, so the single check
    // below covers the two cases with one message.
    UserMethods* user = backend ? backend->Get<UserMethods>() : nullptr;
    Require(user != nullptr, "the backend does not exist yet");
    Clipboard(user->GetPushToken());
}

void DebugOptions::CopyUserIDToClipboard()
{
    Corvane* backend = Corvane::Existing();
    UserMethods* user = backend ? backend->Get<UserMethods>() : nullptr;
    Require(user != nullptr, "the backend does not exist yet");
    // Copied as plain decimal digits, without grouping, so the id can be pasted into a search as
    // it is.
    Clipboard(QString::number(user->GetUserId()));
}

void DebugOptions::RefreshEvents()
{
    EventController* events = EventController::Existing();
    // Existing may give null, so the command fails with a message that Run can pass on instead of
    // using a null pointer.
    Require(events != nullptr, "the event controller does not exist yet");
    events->RefreshEvents();
}

namespace {

LocalNotificationController& Notifications()
{
    // Shared by the notification commands, so each of them fails in the same way while the
    // controller is still missing.
    LocalNotificationController* notifications = LocalNotificationController::Instance();
    Require(notifications != nullptr, "the notification controller does not exist yet");
    return *notifications;
}

void ScheduleReminder(LocalNotificationChannel channel, LocalNotificationType type, const QString& titleKey,
                      const QString& bodyKey)
{
    LocalNotificationController& notifications = Notifications();
    // Cancelling first keeps repeated taps from piling up reminders: three taps leave one, due two
    // minutes after the last. It also drops any reminder the game itself had put in that channel.
    notifications.CancelNotificationsInChannel(channel);
    // The title and body arrive as translation keys and are translated now, so a reminder keeps
    // the language in use when it was scheduled. The priority is looked up by the notification
    // type.
    notifications.ScheduleNotification(Translate(titleKey), Translate(bodyKey), TimeSpan::FromMinutes(2), channel,
                                       NotificationUtil::NotificationPriority().value(type), true, type);
}

} // namespace

void DebugOptions::RemoveAllScheduledNotifications()
{
    LocalNotificationController& notifications = Notifications();
    using C = LocalNotificationChannel;
    // Cancelling goes channel by channel, so only the five listed here are emptied. A channel
    // added to the enum must be added here too, or its notifications will stay.
    for (C channel : {C::Events, C::DailyGoal, C::DailyReward, C::PvpChest, C::ReturnReminder})
        notifications.CancelNotificationsInChannel(channel);
}

void DebugOptions::SchedulePVPChestReminder()
{
    // The channel and the type are separate arguments and must match: the first decides which
    // reminders are replaced, the second which priority is used.
    ScheduleReminder(LocalNotificationChannel::PvpChest, LocalNotificationType::PvpChest,
                     "daily_chest_notification_title_new", "daily_chest_notification_body_new");
}

void DebugOptions::ScheduleDailyRewardReminder()
{
    ScheduleReminder(LocalNotificationChannel::DailyReward, LocalNotificationType::DailyReward,
                     "daily_notification_title_new", "daily_notification_body");
}

void DebugOptions::LogScheduledNotifications()
{
    // The numbers in the text refer to argument positions, not to reading order, so the id is
    // printed first although it is passed fourth. Keep both in step when adding a field. An empty
    // list logs nothing.
    for (const LocalNotification& notification : *Notifications().ScheduledNotifications())
        Log::Info("Notification scheduled: {3}, title: {0}, body: {1}, fireTime: {2}, priority: {4}",
                  notification.TitleText, notification.BodyText, notification.FireTime.ToString(), notification.Id,
                  notification.Priority);
}

void DebugOptions::ClearIDFAShownPreferences()
{
    // The same key is written and then read back, so the log shows what the store now holds, not
    // what was asked for. Only a stored 1 counts as "True", so "False" is the expected line after
    // this command.
    Preferences::SetInt("CoreIdfaOptInConfig", 0);
    Log::Info("IDFA OPTINCONFIG: {0}", Preferences::GetInt("CoreIdfaOptInConfig") == 1 ? "True" : "False");
}
