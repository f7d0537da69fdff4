/*
 * Drives bot matches through the running game and checks the match report, the match model and the
 * tiles drawn on the cards. A test copies a served event configuration, hands the copy to
 * StartBotMatchOn, and lets a Driver play or tap from there. The report is a shared object that
 * the match keeps filling, so a test can hold the pointer and watch rounds arrive. Where a test
 * loops over the boards, a pass ends back on the home scene, from which the next match starts.
 */
#include "app/Game.h"
#include "drive/Driver.h"
#include "engine/core/Format.h"
#include "engine/scene/Scenes.h"
#include "events/runtime/EventController.h"
#include "game/modes/records/StandardEventConfiguration.h"
#include "game/rules/MatchModel.h"
#include "match/intro/MatchOverlayCanvasScript.h"
#include "match/scene/Controller.h"
#include "match/screens/card/ScoreCardCanvasScript.h"
#include "match/screens/frame/TopCanvasScript.h"
#include "match/screens/tiles/TileSprite.h"
#include "match/session/MatchController.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "scenarios/AtHome.h"
#include "shell/home/DefaultController.h"
#include "shell/model/Model.h"
#include "shell/popups/PopupManager.h"
#include "support/PastTheTutorials.h"
#include "support/Taps.h"
#include "support/Testing.h"

// Every board of the game played to its end against a bot, by taps, one match after another; and the in-match
// menu, open while a round's time runs out.

namespace {

/// A match on the board's rules against the computer, as an offline bot match plays them; true once it is dealt.
bool StartBotMatchOn(const std::shared_ptr<StandardEventConfiguration>& board)
{
    // This writes into the configuration it is given, so callers pass a copy and leave the served
    // record as it was.
    board->OpponentType = OpponentType::Bot;
    PopupManager::Instance()->DismissAllPopups();
    MatchController::Instance()->StartBotMatch(50, board, StartLocation::HomeScreen, StartState::Regular);
    // The checks run left to right: the model is read once the scene is MatchMain and its
    // controller exists, so a half-loaded scene counts as not dealt yet. False means the wait ran
    // out.
    return RunUntil(
        [] {
            return Scenes::ActiveName() == "MatchMain" && MatchMain::Controller::getInstance() &&
                   MatchMain::Model::getInstance().matchState == MatchMain::Model::MatchState::active;
        },
        30);
}

/// The served records of the five boards.
QList<std::shared_ptr<StandardEventConfiguration>> TheFiveBoards()
{
    EventController& events = *EventController::Instance();
    return {events.StandardPvpEventConfiguration(), events.TriplePlayPvpEventConfiguration(),
            events.BonusBonanzaPvpEventConfiguration(), events.SuperHighFivesPvpEventConfiguration(),
            events.FoursomeShortPvpEventConfiguration()};
}

/// A tile on a card: the letter it shows, its middle and its size in the card's own units, so that the card's slide to
/// one side or the other does not count.
struct CardTile {
    QString letter;
    QPointF middle;
    double width = 0;
};

/// Every tile on both cards, from the top row down and left to right.
QList<CardTile> CardTiles()
{
    QList<CardTile> tiles;
    // Null, hidden and parentless sprites are left out; the parent is needed because the middle is
    // mapped into its coordinates. The width takes in the sprite's own scale but not its parent's:
    // a sprite 40 wide at scale 0.5 counts as 20.
    for (const auto& sprite : MatchMain::ScoreCardCanvasScript::getInstance()->scoreCardTileSprites())
        if (sprite && sprite->isVisible() && sprite->parentItem())
            tiles.append({sprite->letterTextTransform()->property("text").toString(),
                          sprite->mapToItem(sprite->parentItem(), QPointF(sprite->width(), sprite->height()) / 2),
                          sprite->width() * sprite->scale()});
    // Rows are told apart by the rounded height: middles at 99.8 and 100.2 both give 100 and are
    // then ordered by x. The live and rebuilt lists are compared index by index, which relies on
    // this shared order.
    std::ranges::sort(tiles, [](const CardTile& a, const CardTile& b) {
        return std::pair(qRound(a.middle.y()), a.middle.x()) < std::pair(qRound(b.middle.y()), b.middle.x());
    });
    return tiles;
}

// For failure messages: a tile A with its middle at 120.4, 39.8 reads A@120,40, and tiles are
// parted by spaces.
QString Describe(const QList<CardTile>& tiles)
{
    QStringList parts;
    for (const CardTile& tile : tiles)
        parts.append(Format("{0}@{1},{2}", tile.letter, qRound(tile.middle.x()), qRound(tile.middle.y())));
    return parts.join(' ');
}

} // namespace

// A bare autoplay command plays the match to its end, after which the report must hold one round
// per card row for both sides. A fatal assertion leaves the whole test, so the boards after a
// failed one are not played.
TEST(Boards, EachOfTheFiveBoardsPlaysToItsResult)
{
    ASSERT_TRUE(StartAtHome(true, true));
    const auto boards = TheFiveBoards();
    Driver driver;
    for (const auto& served : boards) {
        ASSERT_TRUE(served);
        auto board = std::make_shared<StandardEventConfiguration>(*served);
        ASSERT_TRUE(StartBotMatchOn(board)) << board->EventName.toStdString();
        const QByteArray answer = driver.Run("autoplay");
        ASSERT_TRUE(driver.IsSound()) << board->EventName.toStdString() << ": " << answer.toStdString();
        const auto report = Global::Model::getInstance().currentMatchReport();
        ASSERT_TRUE(report);
        const qsizetype rows = MatchMain::Model::getInstance().scoreLines1().size();
        // The condition covers both checks: a missing or empty row list means a card of 5 rows,
        // while a list of 4 rows expects 4.
        EXPECT_EQ(rows, board->BoardRows && !board->BoardRows->isEmpty() ? board->BoardRows->size() : 5);
        EXPECT_EQ(report->RoundData1.size(), rows) << board->EventName.toStdString();
        EXPECT_EQ(report->RoundData2.size(), rows) << board->EventName.toStdString();
        ASSERT_TRUE(RunUntil(
            [] {
                return MatchOverlayCanvasScript::getInstance() &&
                       MatchOverlayCanvasScript::getInstance()->OutroActive();
            },
            10))
            << board->EventName.toStdString();
        MatchMain::Controller::getInstance()->HomeButtonClick();
        ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "Default"; }, 30)) << board->EventName.toStdString();
        RunSeconds(3);
    }
}

TEST(Boards, ARoundWhoseTimeRunsOutWithTheMenuOpenIsSkippedOnce)
{
    ASSERT_TRUE(StartAtHome(true, true));
    auto board =
        std::make_shared<StandardEventConfiguration>(*EventController::Instance()->StandardPvpEventConfiguration());
    board->TimeLimitType = TimeLimitTypes::Round;
    board->TimeInSeconds = 20;
    ASSERT_TRUE(StartBotMatchOn(board));
    MatchMain::Model& model = MatchMain::Model::getInstance();
    ASSERT_TRUE(RunUntil([&] { return model.lockState == MatchMain::Model::LockState::unlocked; }, 20));
    const auto report = Global::Model::getInstance().currentMatchReport();

    Driver driver;
    ASSERT_TRUE(driver.Tap("MenuButton"));
    RunSeconds(0.5);
    ASSERT_TRUE(MatchMain::TopCanvasScript::getInstance()->SettingsMenuOpen());
    ASSERT_TRUE(RunUntil([&] { return !report->RoundData1.isEmpty(); }, 25)) << "the round's time never ran out";
    // The menu's skip, tapped late, skips nothing more.
    if (driver.Find("SkipButton"))
        driver.Tap("SkipButton");
    // Leaves time for the late tap to add a second round, which the count below would show as 2.
    RunSeconds(1);
    ASSERT_EQ(report->RoundData1.size(), 1);
    // A skipped round is still recorded, with row -1 and no word, so the round count moves on
    // without filling a row.
    EXPECT_EQ(report->RoundData1[0].Row, -1);
    EXPECT_TRUE(report->RoundData1[0].Word.isEmpty());
    // Round 2 with one round on the bot's side shows that the match went on. The player's count is
    // checked again afterwards, since a second skip could also arrive late.
    EXPECT_TRUE(RunUntil([&] { return model.currentRound == 2 && report->RoundData2.size() == 1; }, 30));
    EXPECT_EQ(report->RoundData1.size(), 1);
    EXPECT_TRUE(driver.IsSound());
}

// Plays two rounds, records the tiles, loads the scene anew and compares. The match is then
// finished from the rebuilt state, which shows that it can still be played and not just drawn.
TEST(Boards, AMatchRebuiltFromItsReportDrawsItsCardsAsTheLiveMatchDid)
{
    ASSERT_TRUE(StartAtHome(true, true));
    const auto boards = TheFiveBoards();
    Driver driver;
    for (const auto& served : boards) {
        ASSERT_TRUE(served);
        auto board = std::make_shared<StandardEventConfiguration>(*served);
        const std::string name = board->EventName.toStdString();
        ASSERT_TRUE(StartBotMatchOn(board)) << name;
        const QByteArray answer = driver.Run("autoplay 2");
        ASSERT_TRUE(driver.IsSound()) << name << ": " << answer.toStdString();
        ASSERT_TRUE(RunUntil([] { return MatchMain::Model::getInstance().currentRound == 3; }, 30)) << name;
        RunSeconds(8); // every flight has landed and settled
        const QList<CardTile> live = CardTiles();
        // Without a lower bound, two empty lists would match and the loop below would check
        // nothing.
        ASSERT_GE(live.size(), 6) << name << ": " << Describe(live).toStdString();
        Shot(driver, "card-live-" + board->EventName);

        // The player comes back to it: the scene is made again and rebuilds the cards from the report.
        Scenes::Load("MatchMain");
        ASSERT_TRUE(RunUntil(
            [] {
                return MatchMain::Controller::getInstance() &&
                       MatchMain::Model::getInstance().lockState == MatchMain::Model::LockState::unlocked;
            },
            30))
            << name;
        RunSeconds(5); // past the round's intro
        Shot(driver, "card-rebuilt-" + board->EventName);
        const QList<CardTile> rebuilt = CardTiles();
        ASSERT_EQ(rebuilt.size(), live.size()) << name << ": " << Describe(rebuilt).toStdString();
        for (qsizetype i = 0; i < live.size(); ++i) {
            EXPECT_EQ(rebuilt[i].letter, live[i].letter) << name;
            // Positions and widths may differ by up to 1 unit: 120.0 against 120.8 passes, 121.5
            // does not.
            EXPECT_NEAR(rebuilt[i].middle.x(), live[i].middle.x(), 1) << name << " tile " << i;
            EXPECT_NEAR(rebuilt[i].middle.y(), live[i].middle.y(), 1) << name << " tile " << i;
            EXPECT_NEAR(rebuilt[i].width, live[i].width, 1) << name << " tile " << i;
        }
        const QByteArray rest = driver.Run("autoplay");
        ASSERT_TRUE(driver.IsSound()) << name << ": " << rest.toStdString();
        ASSERT_TRUE(RunUntil(
            [] {
                return MatchOverlayCanvasScript::getInstance() &&
                       MatchOverlayCanvasScript::getInstance()->OutroActive();
            },
            20))
            << name;
        MatchMain::Controller::getInstance()->HomeButtonClick();
        ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "Default"; }, 30)) << name;
        RunSeconds(3);
    }
}
