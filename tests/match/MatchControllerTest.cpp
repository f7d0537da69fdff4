/*
 * Plays offline matches against a bot through the in-match controller and checks the match report,
 * the model's state and the active scene afterwards. The controller tests start by building an
 * OfflineMatch, which sets up services, global configuration, report and scene in that order. They
 * then act through singletons, so the fixture must exist before the controller or model is used.
 * Results are read back through the report pointer shared with the global model. The last test
 * needs no fixture, because it calls only static functions of the intro.
 */
#include "match/session/MatchController.h"
#include "backend/BackendServer.h"
#include "backend/Corvane.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "game/modes/records/LeaderboardEventConfiguration.h"
#include "game/modes/records/StandardEventConfiguration.h"
#include "game/rules/MatchConfiguration.h"
#include "game/rules/MatchModel.h"
#include "match/intro/IntroController.h"
#include "match/intro/IntroScreen.h"
#include "match/intro/MatchOverlayCanvasScript.h"
#include "match/scene/Controller.h"
#include "playerstate/PlayerStateSetup.h"
#include "playerstate/records/UserStatePersistedData.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/model/Model.h"
#include "support/Testing.h"

// The in-match controller on its own, in a scene without the match screen's layers, on a device without a server:
// the end of a match, resigning, skipped rounds and rounds that do not fit the card.

namespace {

using MatchMain::Model;

// The row at index r has r + 3 tiles, from 3 at index 0 to 7 at index 4. The word lengths chosen
// in the tests below depend on this.
const QList<BoardRow> Rows = {
    BoardRow{{TileType::NB, TileType::NB, TileType::NB}},
    BoardRow{{TileType::NB, TileType::NB, TileType::NB, TileType::NB}},
    BoardRow{{TileType::NB, TileType::NB, TileType::NB, TileType::NB, TileType::NB}},
    BoardRow{{TileType::NB, TileType::NB, TileType::NB, TileType::NB, TileType::NB, TileType::NB}},
    BoardRow{{TileType::NB, TileType::NB, TileType::NB, TileType::NB, TileType::NB, TileType::NB, TileType::NB}},
};

/// An offline bot match on a board without bonus squares, with the report given, in the controller's scene.
struct OfflineMatch {
    // Declared first, so it is constructed before the constructor body starts the modules and
    // destroyed after the report.
    BackendServer server;
    // The global model and MatchController receive this same object, so a test sees the
    // controller's writes here without fetching the report again.
    std::shared_ptr<MatchReport> report = std::make_shared<MatchReport>();

    // With the default argument the match starts from an empty report; a report with rounds in it
    // makes the controller resume at the round after them.
    explicit OfflineMatch(const MatchReport& stored = {})
    {
        // The module list is completed and handed over before Instance() is called, and the user
        // record is written only after the services have been provided.
        CorvaneModules modules = CorvaneModules::Default();
        PlayerStateSetup::AddModules(modules);
        PlayerStateSetup::ProvideServices();
        Corvane::SetModules(modules);
        Corvane::Instance();
        MvPrivateUserStateData record;
        record.CompletedGameTutorial = true;
        UserStateUtil::PersistedData()->Set(record);
        *report = stored;
        // Set after the copy, which would overwrite them. A caller's stored report therefore only
        // needs to carry its rounds.
        report->MatchType = MatchType::standAloneOffline;
        report->Opponent = OpponentType::Bot;
        report->Version = MatchReport::MinimumVersion;
        auto mode = std::make_shared<StandardEventConfiguration>();
        mode->EventGameType = EventGameType::Standard;
        mode->OpponentType = OpponentType::Bot;
        mode->BoardRows = Rows;
        Global::Model& global = Global::Model::getInstance();
        global.setCurrentEventConfig(mode);
        global.setCurrentMatchReport(report);
        // ExpectAbortFor looks for this same key to see whether the report was dropped.
        MatchController::getInstance()->AddMatchReport("bot", report);
        global.setCurrentMatchConfig(
            std::make_shared<MatchConfiguration>(*report, *mode, InterstitialGameType::None, "", OpponentType::Bot));
        // The scene is loaded last, so its objects find the configuration and report already in
        // place when they start.
        Stage::Open(QSize(750, 1334));
        Scenes::Load("ControllerProbe");
        RunFrames(3);
    }
    static MatchMain::Controller& Controller() { return *MatchMain::Controller::getInstance(); }
    static Model& TheModel() { return Model::getInstance(); }

    /// Past the intro: the first hand is dealt.
    void Deal()
    {
        // Calls the handler for the intro's end directly instead of waiting for the animation. A
        // match resumed from stored rounds does not need this step.
        Controller().IntroAnimComplete();
        Require(RunUntil([] { return TheModel().lockState == Model::LockState::unlocked; }, 5), "No hand");
    }
};

/// Plays these scores on the cards, as played words of the right rounds would.
void Place(int playerNum, const QList<int>& scores)
{
    // A reference, not a copy: the edits must land in the lines the controller scores from.
    QList<ScoreLineData>& lines =
        playerNum == 1 ? Model::getInstance().scoreLines1() : Model::getInstance().scoreLines2();
    for (int row = 0; row < scores.size(); ++row) {
        // The same lines are reused from case to case, so the previous word has to go first.
        lines[row].Clear();
        // Row 0 gets "AA" on 3 tiles and row 4 gets "AAAAAA" on 7, each one letter short.
        lines[row].SetNewWord(QString(row + 2, 'A'), scores[row], row + 1); // short of the row: no bonus
        lines[row].setLineState(ScoreLineData::LineState::used);
    }
}

} // namespace

// FinishMatchReport is called directly on placed scores, without playing rounds. The tie break
// compares the scores by rank, not row by row: in the last case both sides hold 40, 30, 20, 20, 10
// in a different order. A comparison by row would see 40 against 10 in the first row and wrongly
// call it a win.
TEST(MatchSceneController, EqualTotalsGoToTheTieBreakAndOtherwiseThePointsDecide)
{
    OfflineMatch match;
    struct Case {
        const char* what;
        QList<int> ours, theirs;
        CompletionType completion;
        bool won;
    };
    // The first case is 121 against 120, the closest possible points win; the last three are all
    // 120 against 120.
    const QList<Case> cases = {
        {"more points", {40, 30, 25, 15, 11}, {40, 30, 20, 20, 10}, CompletionType::pointsVictory, true},
        {"fewer points", {10, 10, 10, 10, 10}, {40, 30, 20, 20, 10}, CompletionType::pointsVictory, false},
        {"equal totals, ours higher at the third place",
         {40, 30, 25, 15, 10},
         {40, 30, 20, 20, 10},
         CompletionType::tiebreakerVictory,
         true},
        {"equal totals, theirs higher at the third place",
         {40, 30, 20, 20, 10},
         {40, 30, 25, 15, 10},
         CompletionType::tiebreakerVictory,
         false},
        {"a complete tie is no win",
         {40, 30, 20, 20, 10},
         {10, 20, 20, 30, 40},
         CompletionType::tiebreakerVictory,
         false},
    };
    for (const Case& c : cases) {
        Place(1, c.ours);
        Place(2, c.theirs);
        // The report is shared by all cases, so the previous outcome is cleared before the next
        // one is decided.
        match.report->CompletionType = CompletionType::incomplete;
        OfflineMatch::Controller().FinishMatchReport();
        EXPECT_EQ(match.report->CompletionType, c.completion) << c.what;
        // A WinnerId of -1 means that the player did not win, which covers both a loss and a
        // complete tie.
        EXPECT_EQ(match.report->WinnerId != -1, c.won) << c.what;
        EXPECT_EQ(match.report->TotalScore1, std::accumulate(c.ours.begin(), c.ours.end(), 0)) << c.what;
    }
}

// The resignation must not leave a round behind, and the first ending must stand whatever is
// called after it.
TEST(MatchSceneController, ResigningBeforeTheFirstWordIsOneCleanLoss)
{
    OfflineMatch match;
    match.Deal();
    EXPECT_EQ(OfflineMatch::TheModel().matchState, Model::MatchState::active);
    OfflineMatch::Controller().ResignClicked(false);
    EXPECT_EQ(OfflineMatch::TheModel().matchState, Model::MatchState::complete);
    EXPECT_EQ(match.report->CompletionType, CompletionType::resignation);
    EXPECT_EQ(match.report->WinnerId, -1);
    EXPECT_TRUE(match.report->RoundData1.isEmpty());
    RunSeconds(1);
    ASSERT_TRUE(MatchOverlayCanvasScript::getInstance());
    // Kept so that the check at the end can tell the same outro from a second one built in its
    // place.
    QQuickItem* outro = MatchOverlayCanvasScript::getInstance()->Outro();
    ASSERT_TRUE(outro);

    // The timer running out, a skip or a second resignation after the end change nothing.
    OfflineMatch::Controller().SkipThisRound();
    OfflineMatch::Controller().ResignClicked(false);
    OfflineMatch::Controller().GameOver();
    RunSeconds(1);
    EXPECT_TRUE(match.report->RoundData1.isEmpty());
    EXPECT_EQ(match.report->CompletionType, CompletionType::resignation);
    EXPECT_EQ(MatchOverlayCanvasScript::getInstance()->Outro(), outro);
}

// Both skips arrive with no frame run between them, so the second finds the round already recorded
// and must not add another entry.
TEST(MatchSceneController, ATimedOutRoundWithTheMenuOpenIsOneSkippedRound)
{
    OfflineMatch match;
    match.Deal();
    OfflineMatch::Controller().SkipThisRound();        // the round's timer
    OfflineMatch::Controller().SkipThisRoundClicked(); // then the menu's skip
    ASSERT_EQ(match.report->RoundData1.size(), 1);
    // A skipped round is stored with row -1 and an empty word, the same form the stored bot rounds
    // take in the next test.
    EXPECT_EQ(match.report->RoundData1[0].Row, -1);
    EXPECT_TRUE(match.report->RoundData1[0].Word.isEmpty());
    // The bot answers and the next round is dealt.
    EXPECT_TRUE(RunUntil(
        [&] { return match.report->RoundData2.size() == 1 && OfflineMatch::TheModel().currentRound == 2; }, 20));
}

// The words have 3, 4, 5, 6 and 7 letters and fill rows 0 to 4 exactly. Four are stored in
// advance, and the fifth is played through the controller, so the bonus falls due during the test.
TEST(MatchSceneController, FiveFullRowsAddTheBonusOnce)
{
    MatchReport stored;
    const QStringList words = {"CAT", "DOGS", "HOUSE", "PLANET"};
    for (int row = 0; row < words.size(); ++row) {
        stored.RoundData1.append(RoundData{words[row], 0, row, 7});
        stored.RoundData2.append(RoundData{QString(), 0, -1, 0}); // the bot skipped them
    }
    OfflineMatch match(stored);
    Model& model = OfflineMatch::TheModel();
    // Resumed in the last round: the hand is dealt at once.
    ASSERT_TRUE(RunUntil([&] { return model.currentRound == 5 && model.lockState == Model::LockState::unlocked; }, 10));
    // Read before the last word is played, so that the word's score and the bonus can be added
    // separately to the expected total.
    const int withoutLast = model.GetDisplayScore(1, false);
    const QString last = "CABINET";
    // Overwrites the dealt letters, which the test cannot know, and moves the tiles in order so
    // that the rack spells the word.
    for (int i = 0; i < 7; ++i) {
        model.tiles()[i].setLetter(last.mid(i, 1));
        model.ChangeTileLoc(model.tiles()[i], TileData::Location::rack);
    }
    // Index 4 is the seven-tile row, the only one still open.
    OfflineMatch::Controller().ScoreLineClick(&model.scoreLines1()[4]);
    ASSERT_EQ(match.report->RoundData1.size(), 5);
    EXPECT_TRUE(match.report->HasDicaro1);
    const int lastScore = match.report->RoundData1.last().Score;
    EXPECT_EQ(match.report->TotalScore1, withoutLast + lastScore + model.dicareeBonus());

    // The bot's last round ends the match; the bonus is counted once in the final total.
    ASSERT_TRUE(RunUntil([&] { return model.matchState == Model::MatchState::complete; }, 30));
    EXPECT_EQ(match.report->TotalScore1, withoutLast + lastScore + model.dicareeBonus());
    // The bot's last score is not fixed here, so the test only requires that the match was
    // decided, not how.
    EXPECT_NE(match.report->CompletionType, CompletionType::incomplete);
}

/// A resumed match whose stored opponent round does not fit the card: it is shown as a catch-up, found out, and the
/// match is left for the home screen without its report.
void ExpectAbortFor(const QList<RoundData>& theirs)
{
    MatchReport stored;
    stored.RoundData1 = {RoundData{"DOG", 5, 0, 7}, RoundData{"CATS", 6, 1, 7}};
    // Cuts our rounds to the opponent's count, so both sides have played equally many: one
    // opponent round keeps only DOG, two keep both words.
    stored.RoundData1.resize(theirs.size());
    stored.RoundData2 = theirs;
    OfflineMatch match(stored);
    RunSeconds(2);
    EXPECT_FALSE(Global::Model::getInstance().activeMatchReports()->contains("bot"));
    EXPECT_EQ(Scenes::ActiveName(), "Default");
}

// The card's rows are 0 to 4, so row 9 does not exist, while the word itself is an ordinary
// three-letter one.
TEST(MatchSceneController, APeersRowPastTheCardAbortsTheMatch)
{
    ExpectAbortFor({RoundData{"CAT", 10, 9, 7}});
}

// CATS has 4 letters and row 0 has 3 tiles.
TEST(MatchSceneController, APeersWordLongerThanItsRowAbortsTheMatch)
{
    ExpectAbortFor({RoundData{"CATS", 10, 0, 7}});
}

// Either word would fit row 0 alone; only the second use of the row is wrong, so the check has to
// take earlier rounds into account.
TEST(MatchSceneController, APeersSecondWordOnARowItFilledAbortsTheMatch)
{
    ExpectAbortFor({RoundData{"CAT", 5, 0, 7}, RoundData{"DOG", 5, 0, 7}});
}

TEST(MatchIntro, NamesAndAdvertKinds)
{
    // Sixteen characters are kept whole. At seventeen the name is cut to 13 plus three dots, which
    // again makes 16.
    EXPECT_EQ(IntroScreen::ShortName("ABCDEFGHIJKLMNOP"), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(IntroScreen::ShortName("ABCDEFGHIJKLMNOPQ"), "ABCDEFGHIJKLM...");
    EXPECT_EQ(IntroScreen::ShortName(""), "");

    struct Case {
        EventGameType kind;
        TimeLimitTypes limit;
        LeaderBoardTypes board;
        InterstitialGameType expected;
    };
    // The time limit separates the two ladder cases and the board type the three leaderboard
    // cases. A leaderboard without a board type gives None, as does Solo.
    const QList<Case> cases = {
        {EventGameType::Standard, TimeLimitTypes::None, LeaderBoardTypes::None, InterstitialGameType::Classic},
        {EventGameType::Ladder, TimeLimitTypes::Round, LeaderBoardTypes::None, InterstitialGameType::Blitz},
        {EventGameType::Ladder, TimeLimitTypes::None, LeaderBoardTypes::None, InterstitialGameType::Showdown},
        {EventGameType::Leaderboard, TimeLimitTypes::None, LeaderBoardTypes::BestScore,
         InterstitialGameType::Highscore},
        {EventGameType::Leaderboard, TimeLimitTypes::None, LeaderBoardTypes::AdditiveScore,
         InterstitialGameType::Totaliser},
        {EventGameType::Leaderboard, TimeLimitTypes::None, LeaderBoardTypes::None, InterstitialGameType::None},
        {EventGameType::Solo, TimeLimitTypes::None, LeaderBoardTypes::None, InterstitialGameType::None},
    };
    for (const Case& c : cases) {
        // Built anew for each case so no setting carries over. This type is used for every kind
        // because it has the leaderboard field; the kind comes from EventGameType, not from the
        // class.
        LeaderboardEventConfiguration config;
        config.EventGameType = c.kind;
        config.TimeLimitType = c.limit;
        config.LeaderboardType = c.board;
        EXPECT_EQ(MatchIntro::Controller::GetInterstitialType(config, nullptr), c.expected) << int(c.kind);
    }
}
