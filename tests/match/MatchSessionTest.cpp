/*
 * Drives the match controller, the report utilities and the resignation helpers directly and
 * checks the player's record and the global model they leave behind. Tests that need the player's
 * record first build a Session, which brings up the backend and puts an empty record in place.
 * After that, tests and tested code work on the same live objects: a score or date written through
 * Session::Data() is what the controller reads next. The report tests work in the same way on the
 * global model's current report and its map of active ones.
 */
#include "backend/BackendServer.h"
#include "backend/Corvane.h"
#include "engine/core/Format.h"
#include "game/GameTesting.h"
#include "game/dictionary/PvpBoardDisplaySettings.h"
#include "game/modes/records/JourneysEventConfiguration.h"
#include "game/modes/records/StandardEventConfiguration.h"
#include "match/session/MatchController.h"
#include "match/session/MatchReportUtil.h"
#include "match/session/ResignCooldownUtils.h"
#include "playerstate/PlayerStateSetup.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/records/UserStatePersistedData.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/model/Model.h"
#include "support/Testing.h"

#include <QTimeZone>

// The match session's own rules, on a device that never reaches a server: recent scores, counted resignations,
// seeds, the report file and the starts that need no room.

namespace {

/// The player's records on the device, with the difficulty settings the test gives.
struct Session {
    // Declared first, so it is constructed before the fake properties are provided and before the
    // constructor body brings Corvane up.
    BackendServer server;
    // A reference to the provided fake, not a copy, so a test can change a setting after
    // construction and later calls see the new value.
    FakeClientProperties& properties = FakeClientProperties::Provide();

    // The difficulty settings go in as raw JSON; the default is an empty object, for tests that
    // need no board exchange.
    explicit Session(const QByteArray& difficulty = "{}")
    {
        CorvaneModules modules = CorvaneModules::Default();
        PlayerStateSetup::AddModules(modules);
        PlayerStateSetup::ProvideServices();
        Corvane::SetModules(modules);
        Corvane::Instance();
        properties.properties["DifficultySettings"] = difficulty;
        // An empty record replaces what an earlier test may have left, so scores and resignation
        // dates start from nothing.
        UserStateUtil::PersistedData()->Set(MvPrivateUserStateData());
    }
    // Gives the live record, so edits through the pointer reach the code under test without
    // another Set().
    static std::shared_ptr<MvPrivateUserStateData> Data() { return UserStateUtil::Data(); }
    static MatchController& Matches() { return *MatchController::getInstance(); }
};

// The key of the classic board's score list. Scores added with a null mode land under it, which is
// why several tests pass nullptr and then read here.
QString ClassicKey()
{
    return PvpBoardDisplaySettings::Get().ClassicDisplaySettings().NameTranslationString();
}

QString TriplePlayKey()
{
    return PvpBoardDisplaySettings::Get().TriplePlayDisplaySettings().NameTranslationString();
}

// Only the tagline is set, and that is enough for the controller to keep this mode's scores under
// TriplePlayKey().
std::shared_ptr<StandardEventConfiguration> TriplePlay()
{
    auto mode = std::make_shared<StandardEventConfiguration>();
    mode->EventTagline = "TriplePlay";
    return mode;
}

QList<int> Scores(int count, int score)
{
    return QList<int>(count, score);
}

} // namespace

TEST(RecentScores, TheAverageIsFlooredThenLoweredByALosingRunOnly)
{
    Session session;
    struct Case {
        const char* what;
        QList<int> scores;
        int expected;
    };
    // The numbers fit a mean of the absolute scores, floored at 100, to which the signed mean is
    // added when it is negative. Four wins and six losses of 300 give 300 - 60 = 240; with six
    // wins the signed mean is +60 and is ignored. Ten losses of 150 give 150 - 150 = 0, below the
    // floor, because the floor comes first.
    const QList<Case> cases = {
        {"no scores: the seed", {}, 100},
        {"4 wins, 6 losses", Scores(4, 300) + Scores(6, -300), 240},
        {"6 wins, 4 losses", Scores(6, 300) + Scores(4, -300), 300},
        {"10 losses: no floor after the deduction", Scores(10, -150), 0},
        {"low scores are floored first", Scores(10, 40), 100},
    };
    for (const Case& test : cases) {
        Session::Data()->RecentPvPScoresBlast.clear();
        if (!test.scores.isEmpty())
            Session::Data()->RecentPvPScoresBlast.insert(ClassicKey(), test.scores);
        EXPECT_EQ(MatchController::GetRecentAverageScore(nullptr), test.expected) << test.what;
    }
}

TEST(RecentScores, AnotherBoardStartsFromTheClassicAverageByItsModifierAndAZeroModifierDividesNothing)
{
    struct Case {
        const char* modifier;
        int expected;
    };
    // The classic average of 300 is divided by the modifier: 300 / 1.25 = 240. A modifier of 0
    // leaves the 300 as it is.
    for (const Case& test : QList<Case>{{"1.25", 240}, {"0", 300}}) {
        // Doubled braces come out of Format as single JSON braces; {0} and {1} take the board's
        // name and the modifier. Each pass builds a new Session, so the settings and the score
        // lists do not carry over.
        Session session(Format(R"({{"BoardDifficultyExchange":[{{"BoardName":"{0}","ScoreModifier":{1}}}]}})",
                               TriplePlayKey(), test.modifier)
                            .toUtf8());
        Session::Data()->RecentPvPScoresBlast.insert(ClassicKey(), Scores(10, 300));
        EXPECT_EQ(MatchController::GetRecentAverageScore(TriplePlay().get()), test.expected) << test.modifier;

        // The first score there seeds the list with that value, then the oldest makes room for it.
        MatchController::AddScoreToAverages(TriplePlay().get(), -0);
        EXPECT_EQ(Session::Data()->RecentPvPScoresBlast.value(TriplePlayKey()), Scores(9, test.expected) + QList{0});
        // A loss of 0 points counts as a win: nothing is deducted.
        EXPECT_EQ(MatchController::GetRecentAverageScore(TriplePlay().get()), test.expected * 9 / 10);
    }
}

TEST(RecentScores, TheListKeepsTheNewestScoresOfItsLength)
{
    Session session;
    // The first call fills the list with ten seeds before adding its own score, so eleven calls
    // are needed to push out all ten seeds and the first score of 100, leaving 200 to 1100.
    for (int score = 1; score <= 11; ++score)
        MatchController::AddScoreToAverages(nullptr, score * 100);
    EXPECT_EQ(Session::Data()->RecentPvPScoresBlast.value(ClassicKey()),
              (QList<int>{200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100}));
}

TEST(Resignations, OnlyThoseWithinThePeriodCountAndTheOldestLeaveFirst)
{
    Session session;
    // One reading of the clock serves all the dates, so the gaps between them are exact.
    const DateTime now = ServerTimeUtil::GetServerTime();
    const auto hoursAgo = [&](double hours) { return SerializableDateTime(now.AddHours(-hours)); };
    // The second value is the number of resignations that makes the limit, the third the length of
    // the period in hours.
    const ResignCooldownSettings settings{true, 5, 24};

    QList<SerializableDateTime> dates = {hoursAgo(3), hoursAgo(1), hoursAgo(5), hoursAgo(2), hoursAgo(4)};
    // Starts as true, so the false expected below must have been written by the call.
    bool removed = true;
    auto kept = ResignCooldownUtils::RemoveExpiredAndExcessResignations(settings, &dates, removed);
    EXPECT_FALSE(removed);
    // The limit counts as passed when it is reached: five resignations against a limit of five are
    // already over it.
    EXPECT_TRUE(ResignCooldownUtils::AreResignationsOverLimit(settings, kept));
    EXPECT_EQ(kept.first().Date(), hoursAgo(5).Date()) << "sorted, oldest first";

    // A sixth keeps five, without the oldest; one exactly a period old no longer counts.
    dates.append(hoursAgo(0.5));
    dates.append(hoursAgo(24));
    // Seven dates go in. The one of 24 hours has expired and the one of 5 hours is the oldest of
    // the six left, so those of 4, 3, 2, 1 and 0.5 hours stay.
    kept = ResignCooldownUtils::RemoveExpiredAndExcessResignations(settings, &dates, removed);
    EXPECT_TRUE(removed);
    ASSERT_EQ(kept.size(), 5);
    EXPECT_EQ(kept.first().Date(), hoursAgo(4).Date());
    // A null list is accepted and gives an empty result; the removed flag may be left out.
    EXPECT_TRUE(ResignCooldownUtils::RemoveExpiredAndExcessResignations(settings, nullptr).isEmpty());

    // With no resignation tracked, an empty list is over the limit.
    EXPECT_TRUE(ResignCooldownUtils::AreResignationsOverLimit({true, 0, 24}, {}));
}

TEST(Resignations, TheSuspensionLastsUntilTheOldestLeavesThePeriod)
{
    Session session;
    const DateTime now = ServerTimeUtil::GetServerTime();
    Session::Data()->ResignationDates = {SerializableDateTime(now.AddHours(-1)), SerializableDateTime(now)};
    // The oldest resignation decides: it is 1 hour old in a period of 30, so 29 hours are left,
    // which is 1 day and 5 hours. Counting from the newer one would give 1 day and 6 hours.
    const TimeSpan left = ResignCooldownUtils::GetSuspensionTimeRemaining({true, 2, 30});
    EXPECT_EQ(left.Days(), 1);
    EXPECT_EQ(left.Hours(), 5);
    EXPECT_EQ(left.Minutes(), 0);
    EXPECT_EQ(ResignCooldownUtils::GetSuspensionTimeRemaining({true, 3, 30}).Ticks(), 0) << "under the limit";
}

TEST(Resignations, NoneAreCountedWhenTheServerTracksNone)
{
    Session session;
    session.properties.properties["ResignCooldownSettings"] = R"({"TrackedResignationsPerPeriod":0})";
    Session::Matches().LogResignationNow();
    EXPECT_TRUE(Session::Data()->ResignationDates.isEmpty());
    // The same session goes on with a new value, so the setting has to be looked up again at the
    // next resignation.
    session.properties.properties["ResignCooldownSettings"] = R"({"TrackedResignationsPerPeriod":3})";
    Session::Matches().LogResignationNow();
    EXPECT_EQ(Session::Data()->ResignationDates.size(), 1);
}

TEST(MatchSeeds, TheDailySeedIsTheDayOfTheYearTimesTheYear)
{
    // Built in UTC, so the time zone of the machine running the test cannot move the date by a
    // day.
    const auto at = [](int year, int month, int day) {
        return QDateTime(QDate(year, month, day), QTime(13, 0), QTimeZone::utc()).toMSecsSinceEpoch();
    };
    EXPECT_EQ(MatchReportUtil::GetDailySeed(at(2025, 1, 1)), 2025);
    // The leap day is day 31 + 29 = 60, and the last day of a leap year is day 366.
    EXPECT_EQ(MatchReportUtil::GetDailySeed(at(2024, 2, 29)), 60 * 2024);
    EXPECT_EQ(MatchReportUtil::GetDailySeed(at(2024, 12, 31)), 366 * 2024);
    // The first of March is day 60 in both years, so only the year factor tells the seeds apart:
    // 60 * 2025 against 60 * 2026.
    EXPECT_NE(MatchReportUtil::GetDailySeed(at(2025, 3, 1)), MatchReportUtil::GetDailySeed(at(2026, 3, 1)));
    EXPECT_GE(MatchReportUtil::GetSimpleSeed(), 0);
}

TEST(MatchReports, AReportIsStoredByIdentityAndALateRoundErrorOfAnotherMatchKeepsTheCurrentOne)
{
    Session session;
    MatchController& matches = Session::Matches();
    // Points at the model's live map, so the checks below see additions and removals without
    // fetching it again.
    const auto reports = Global::Model::getInstance().activeMatchReports();
    auto report = std::make_shared<MatchReport>(MatchController::CreateMatchReport(
        DictionaryCode::sv, MatchType::standAloneOnline, 7, 90, OpponentType::Human));
    EXPECT_EQ(report->Version, MatchReport::MinimumVersion);
    EXPECT_EQ(report->TimeRemaining, 90);
    report->RoomId = "room-a";
    matches.AddMatchReport("room-a", report);
    // Adding the same report under the same key again is harmless; the map still holds that very
    // object.
    matches.AddMatchReport("room-a", report);
    EXPECT_EQ(reports->value("room-a"), report);

    // An answer of a room the player has left does not end the match of another room.
    Global::Model::getInstance().setCurrentMatchReport(report);
    matches.RoundPlayed(MatchController::RoomResult::CreateWithError("late"), "room-b");
    EXPECT_EQ(reports->value("room-a"), report);
    // The same kind of error for the current report's own room does remove the report.
    matches.RoundPlayed(MatchController::RoomResult::CreateWithError("failed"), "room-a");
    EXPECT_FALSE(reports->contains("room-a"));

    // Removing a report that is not stored changes nothing.
    reports->insert("other", std::make_shared<MatchReport>());
    matches.DeleteMatchReport(report);
    EXPECT_EQ(reports->keys(), QStringList{"other"});
    // Without a report, the key alone chooses the entry to remove.
    matches.DeleteMatchReport(nullptr, "other");
    EXPECT_TRUE(reports->isEmpty());
}

TEST(MatchStarts, AnOfflineBotMatchIsStoredAtOnceUnderTheBotModeAndAJourneyWithoutARoundStartsNothing)
{
    Session session;
    MatchController& matches = Session::Matches();
    matches.StartDefaultOfflineBotMatch(StartLocation::HomeScreen, StartState::Regular);
    const auto report = Global::Model::getInstance().currentMatchReport();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->MatchType, MatchType::standAloneOffline);
    EXPECT_EQ(report->Opponent, OpponentType::Bot);
    EXPECT_GE(report->AIDifficulty, 40);
    EXPECT_LE(report->AIDifficulty, 70);
    EXPECT_GE(report->MasterSeed, 0);
    const QString botId = MatchController::StandardBotMode()->EventID();
    EXPECT_EQ(Global::Model::getInstance().activeMatchReports()->value(botId), report);
    EXPECT_EQ(MatchController::GetCurrentEvent(), MatchController::StandardBotMode());

    // Continuing it takes the stored report.
    Global::Model::getInstance().setCurrentMatchReport(nullptr);
    // The current report was cleared just before, so the check can pass only if this call puts the
    // stored one back. Its start state is overwritten on that same object.
    matches.ContinueBotMatch(botId, StartLocation::GameLaunch, StartState::Continue);
    EXPECT_EQ(Global::Model::getInstance().currentMatchReport(), report);
    EXPECT_EQ(report->AnalyticsGameStartState, StartState::Continue);

    // A journey whose rounds are all played has no round to start.
    auto journey = std::make_shared<JourneysEventConfiguration>();
    journey->EventGameType = EventGameType::Journey;
    // The list is present but empty, so no index into it is valid. The click must then leave the
    // bot match as the current report and the only active one.
    journey->RoundConfigurations = QList<Global::JourneysConfig>();
    MatchController::SetEvent(journey);
    matches.EventClicked(StartLocation::EventScreen, StartState::Regular);
    EXPECT_EQ(Global::Model::getInstance().currentMatchReport(), report);
    EXPECT_EQ(Global::Model::getInstance().activeMatchReports()->size(), 1);
}
