/*
 * Attaches a shared set of player-state variables to analytics events and reports milestones,
 * swaps, tutorial steps and a repeating ping. OnStart registers AddMagic as a preprocessing hook
 * and starts the ping chain, which then keeps itself going. The DoMagicOn methods are static and
 * turn one occurrence into zero or more events; milestones pass through LogMagic, which sends the
 * event and then prints the variables with DebugLogMagic. Location, game mode and board type are
 * worked out from the current state at each call, not stored.
 */
#include "analytics/MagicTracker.h"

#include "analytics/AnalyticsInterface.h"
#include "analytics/AnalyticsSources.h"
#include "connector/wire/TrackVars.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "game/dictionary/PvpBoardDisplaySettings.h"
#include "game/modes/records/LeaderboardEventConfiguration.h"
#include "game/modes/util/EventUtil.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "shell/home/DefaultModel.h"
#include "shell/slides/SlidesScript.h"

using namespace AnalyticsSources;

namespace Global {

MagicTracker::MagicTracker()
{
    _instance = this;
}

void MagicTracker::OnStart()
{
    // AddMagic is static and reads no member, so the hook can be registered for the process and
    // does not depend on this node staying alive.
    if (AnalyticsInterface* analytics = AnalyticsInterface::Instance())
        analytics->AddPreprocessTrackVars(Owner::Process(), &MagicTracker::AddMagic);
    Ping();
}

void MagicTracker::Ping()
{
    // Each ping arms the next, so the interval is read anew every round: if it is set from 30 to
    // 60 during a wait, that wait still ends after 30 and the following one lasts 60. The first
    // ping comes one interval after the start, not at once.
    After(_pingInterval, [this] {
        DoMagic();
        Ping();
    });
}

void MagicTracker::AddMagic(TrackVars& trackVars)
{
    // Read without the report of a missing record: that report is an event too, and would come back here.
    const auto data = QuietData();
    // -1 marks a finished tutorial; the funnel step is looked up only while the first chapter is
    // still open.
    const int tutorialLevel = data->CompletedFirstChapterTutorial ? -1 : TutorialFunnelStepValue();
    // The level goes out one higher than stored, so CurrentLevel 0 becomes core_level 1. Without a
    // match, game_mode is added as an empty string, which keeps the set of keys the same for every
    // event.
    trackVars.Add("magic_track_ver", TrackVersion)
        .Add("tutorial_level", tutorialLevel)
        .Add("core_level", data->CurrentLevel + 1)
        .Add("progression", data->TotalExp)
        .Add("skill", -1)
        .Add("location", GetMagicLocation())
        .Add("game_mode", GetMagicGameMode().value_or(QString()))
        .Add("primary_currency_balance", GemBalance())
        .Add("secondary_currency_balance", TicketBalance());
}

void MagicTracker::DoMagic()
{
    AnalyticsInterface::LogEvent("Ping", AnalyticsData().Add("interval", _pingInterval));
    DebugLogMagic("PING!");
}

void MagicTracker::LogMagic(const QString& type)
{
    AnalyticsInterface::LogEvent("magic", AnalyticsData().Add("type_of_magic", type));
    DebugLogMagic(type);
}

// The tests are independent, so one report can send several events: a win with a seven-letter word
// and a 300-point round on the classic board sends "Seven", "Winner" and "PyWord300".
void MagicTracker::DoMagicOnMatchReport(const MatchReport& matchReport)
{
    if (matchReport.HasDicaro1)
        LogMagic("Lettaro");
    // Looks through RoundData1 only, and gives false for a report without rounds.
    const auto has = [&](const std::function<bool(const RoundData&)>& test) {
        return std::any_of(matchReport.RoundData1.begin(), matchReport.RoundData1.end(), test);
    };
    if (has([](const RoundData& round) { return round.Word.size() == 7; }))
        LogMagic("Seven");
    if (matchReport.WinnerId == LoggedInUserId())
        LogMagic("Winner");
    const EventConfig config = Model::getInstance().CurrentEventConfig();
    // Without a configuration the board is the classic one; the tests that read the configuration stop there.
    const bool classic = IsClassicBoard(config.get());
    if (!classic && !config)
        return;
    if (classic && has([](const RoundData& round) { return round.Score >= 300; }))
        LogMagic("PyWord300");
    if (!config)
        return;
    // Compares the match total, unlike the 300-point test above, which needs a single round to
    // reach its mark.
    if (classic && config->EventGameType == EventGameType::Standard && matchReport.TotalScore1 >= 500)
        LogMagic("PyPvp500");
    const auto* leaderboard = dynamic_cast<const LeaderboardEventConfiguration*>(config.get());
    if (leaderboard && leaderboard->LeaderboardType == LeaderBoardTypes::AdditiveScore &&
        matchReport.TotalScore1 >= 1000)
        LogMagic("Tot1000");
}

void MagicTracker::DoMagicOnLevelUp(int)
{
    LogMagic("LevelUp");
}

void MagicTracker::DoMagicOnLootBox(const QString& fromLocation)
{
    if (fromLocation == "PvPChest")
        LogMagic(fromLocation);
}

void MagicTracker::DoMagicOnDailyReward(int currentStreak)
{
    // Only a streak of exactly five counts; 4 and 6 send nothing.
    if (currentStreak == 5)
        LogMagic("Day5");
}

void MagicTracker::DoMagicOnDailyChallenge(int daysUntilNextReward)
{
    // Completion is reported on each call, so a day with a reward sends two events, this one
    // first.
    LogMagic("DailyChallengeCompleted");
    if (daysUntilNextReward == 0)
        LogMagic("DailyChallengeRewarded");
}

void MagicTracker::DoMagicOnClaimLeaderboardReward(int position)
{
    // A position below 1 is one the leaderboard could not find.
    if (position >= 1 && position <= 3)
        LogMagic("FinishedTop3");
}

void MagicTracker::DoMagicOnJourneyCompleted()
{
    LogMagic("JourneyCompleted");
}

// The video flag matters only for a paid swap, where it picks the type of spend.
void MagicTracker::DoMagicOnSwap(bool paid, bool video)
{
    if (paid)
        LogPaidSwap(video, true);
    else
        LogFreeSwap();
}

void MagicTracker::DoMagicOnFailedSwap(bool video)
{
    LogPaidSwap(video, false);
}

void MagicTracker::LogPaidSwap(bool video, bool success)
{
    AnalyticsInterface::LogEvent(
        "economy_engagement",
        AnalyticsData().Add("type_of_spend", video ? "video swap" : "paid swap").Add("success", success));
}

void MagicTracker::LogFreeSwap()
{
    AnalyticsInterface::LogEvent("economy_precursor", AnalyticsData().Add("type_of_engagement", "free swap"));
}

void MagicTracker::DoMagicOnTutorialStep(int mainStep, int subStep, const QString& stepName)
{
    AnalyticsInterface::LogEvent("tutorial_step_entered", AnalyticsData()
                                                              .Add("tutorial_step_1", mainStep)
                                                              .Add("tutorial_step_2", subStep)
                                                              .Add("tutorial_step_name", stepName));
}

bool MagicTracker::IsClassicBoard(const EventConfigurationBase* configBase)
{
    const PvpBoardDisplaySettings& settings = PvpBoardDisplaySettings::Get();
    std::optional<BoardModeFacts> facts;
    if (configBase)
        facts =
            BoardModeFacts{configBase->EventTagline, EventUtil::GetEventType(*configBase) == MVEventType::Totaliser};
    // Compares addresses, not contents: the board is classic only if the lookup returns the very
    // ClassicDisplaySettings object. Without a configuration the lookup gets empty facts.
    return &settings.GetBoardDisplayObjectFromEventConfig(facts) == &settings.ClassicDisplaySettings();
}

QString MagicTracker::GetMagicLocation()
{
    // Goes from the general to the particular: any scene but "Default" is named as it is, within
    // "Default" an open slide wins, and the current view is the fallback.
    const QString scene = Scenes::ActiveName();
    if (scene != "Default")
        return scene;
    const SlidesScript* slides = SlidesScript::getInstance();
    if (slides && slides->CurrentSlideType() != SlideType::None)
        return EnumName(slides->CurrentSlideType());
    return EnumName(Default::Model::getInstance().currentView());
}

std::optional<QString> MagicTracker::GetMagicGameMode()
{
    const auto match = Model::getInstance().currentMatchConfig();
    if (!match)
        return std::nullopt;
    return EnumName(match->GameType());
}

void MagicTracker::DebugLogMagic(const QString& magic)
{
    // Calls AddMagic on a fresh set of its own, so the log shows the variables as they are now
    // without sending another event.
    TrackVars vars;
    AddMagic(vars);
    QString text = "[<color=magenta>M</color><color=red>A</color><color=green>G</color><color=yellow>I</color>"
                   "<color=cyan>C</color>] " +
                   magic + "\n";
    for (const auto& [key, value] : vars.BackingMap())
        text += key + ": " + value + "\n";
    Log::Info(text);
}

} // namespace Global
