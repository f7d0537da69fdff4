#include "drive/Advanced.h"
#include "drive/Road.h"
#include "engine/core/Format.h"
#include "engine/core/Texts.h"
#include "engine/scene/Items.h"
#include "engine/scene/Stage.h"
#include "events/runtime/EventController.h"
#include "match/screens/card/ScoreCardCanvasScript.h"
#include "scenarios/AtHome.h"
#include "scenarios/ScreenTexts.h"
#include "shell/model/Model.h"
#include "shell/slides/SlidesScript.h"

#include <QQuickWindow>

// The match screen of every mode at the shortest, the tallest and a narrow window, read from the screen: the
// players' pictures keep off its edges, the card, the rack and the tray share the height without empty bands, the
// card's longest row reaches across it, and the bonus meter has a section for each row and stands beside them.

namespace {

struct Mode {
    const char* name;
    void (*start)();
};

void StartEvent(const char* name)
{
    for (const EventConfig& config : EventController::Instance()->AllEvents())
        if (config && config->EventName == name)
            MatchController::SetEvent(config);
    MatchController::Instance()->EventClicked(StartLocation::HomeScreen, StartState::Regular);
}

void StartBoard(std::shared_ptr<StandardEventConfiguration> (EventController::*mode)() const)
{
    MatchController::Instance()->StartBotMatch(0.5F, (EventController::Instance()->*mode)(), StartLocation::HomeScreen,
                                               StartState::Regular);
}

const Mode Modes[] = {
    {"Normal",
     [] { MatchController::Instance()->StartDefaultOfflineBotMatch(StartLocation::HomeScreen, StartState::Random); }},
    {"DailyTally", [] { StartEvent("DailyTally"); }},
    {"WordSprint", [] { StartEvent("WordSprint"); }},
    {"TriplePlay", [] { StartBoard(&EventController::TriplePlayPvpEventConfiguration); }},
    {"FoursomeShort", [] { StartBoard(&EventController::FoursomeShortPvpEventConfiguration); }},
    {"BonusBonanza", [] { StartBoard(&EventController::BonusBonanzaPvpEventConfiguration); }},
    {"DailyChallenge", [] { MatchController::Instance()->StartDailyChallenge(StartLocation::HomeScreen); }},
};

/// The shown items of that objectName.
QList<QQuickItem*> AllShown(const QString& name)
{
    QList<QQuickItem*> found;
    ForEachItem(Stage::Window()->contentItem(), [&](QQuickItem* item) {
        if (item->objectName() == name && item->isVisible() && item->opacity() > 0)
            found.append(item);
    });
    return found;
}

QRectF ShownRect(const QString& name)
{
    const QList<QQuickItem*> shown = AllShown(name);
    return shown.isEmpty() ? QRectF() : ScreenRect(shown.last());
}

/// The right edge of the longest row's last square, from the card's left edge, as a share of the card's width.
double ReachOfTheLongestRow(const QRectF& card)
{
    double right = card.left();
    for (QQuickItem* row : MatchMain::ScoreCardCanvasScript::getInstance()->ourRows()) {
        if (!row->isVisible())
            continue;
        const auto* squares = row->property("squareItems").value<QQuickItem*>();
        for (QQuickItem* square : squares ? squares->childItems() : QList<QQuickItem*>())
            if (square->isVisible())
                right = std::max(right, ScreenRect(square).right());
    }
    return (right - card.left()) / card.width();
}

using Param = std::tuple<QSize, int>;

class MatchLayout : public testing::TestWithParam<Param> {};

TEST_P(MatchLayout, ThePlayersTheCardTheRackAndTheTrayShareTheScreen)
{
    const auto [size, index] = GetParam();
    const Mode& mode = Modes[index];
    ASSERT_TRUE(StartAtHomeIn(size, true));
    Driver driver;
    mode.start();
    ASSERT_TRUE(RunUntil(&Road::OurHandIsReady, 60)) << driver.Look().toStdString();
    RunSeconds(1);
    driver.CloseWhatCovers();
    RunSeconds(1);
    (void)Stage::Window()->grabWindow();
    const QString name = Format("{0}-{1}x{2}", mode.name, size.width(), size.height());
    if (Shots() != "")
        (void)driver.Shot(Format("{0}/match-{1}.png", Shots(), name));

    // The pictures of the players keep a margin from the screen's sides.
    for (const QString& picture : {"PlayerAvatar", "OpponentAvatar"})
        for (QQuickItem* shown : AllShown(picture)) {
            EXPECT_GE(ScreenRect(shown).left(), 16) << qPrintable(picture) << " against the left edge";
            EXPECT_LE(ScreenRect(shown).right(), Stage::Width - 16) << qPrintable(picture) << " against the right edge";
        }

    // Top down: the players, the card, the rack and the tray, the buttons; no gap between them is an empty band.
    const QRectF card = ShownRect("ourCard");
    const QRectF rack = ScreenRect(FindWithTag("areaRack"));
    const QRectF tiles = ScreenRect(FindWithTag("areaRackAndTray"));
    QRectF buttons = ShownRect("SwapButton");
    if (buttons.isEmpty())
        buttons = ShownRect("HintButton");
    ASSERT_FALSE(card.isEmpty() || rack.isEmpty() || buttons.isEmpty());
    const double players = 150;
    const QRectF header = ShownRect("AddGems");
    const QList<std::pair<const char*, double>> gaps = {
        {"over the card", header.top() - players},
        {"between the card and the rack", rack.top() - card.bottom()},
        {"between the tray and the buttons", buttons.top() - tiles.bottom()}};
    for (const auto& [where, gap] : gaps) {
        std::printf("%s: %g %s\n", qPrintable(name), gap, where);
        EXPECT_GE(gap, 0) << where;
        EXPECT_LE(gap, 190) << "an empty band " << where;
    }
    EXPECT_GE(card.width(), Stage::Width * 0.85) << "the card is small";
    EXPECT_GE(ReachOfTheLongestRow(card), 0.6) << "the card is half blank";

    // The bonus meter, where the mode has one: a section for each row, and no lower than the card.
    const int rows = int(Global::Model::getInstance().currentMatchConfig()->BoardRows().size());
    const QRectF meter = ShownRect("LettaroMeterBar");
    if (!meter.isEmpty()) {
        EXPECT_EQ(AllShown("MeterDivider").size() + 1, rows) << "the meter's sections";
        EXPECT_LE(meter.bottom(), card.bottom()) << "the meter hangs below the card";
        EXPECT_GE(meter.top(), card.top() - 40);
        EXPECT_GE(meter.left(), 8);
        EXPECT_GE(card.left() - meter.right(), 8);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, MatchLayout,
    testing::Combine(testing::Values(QSize(750, 1334), QSize(750, 1692), QSize(550, 1100)),
                     testing::Range(0, int(std::size(Modes)))),
    [](const testing::TestParamInfo<Param>& info) {
        const QSize size = std::get<0>(info.param);
        return Format("{0}_{1}x{2}", Modes[std::get<1>(info.param)].name, size.width(), size.height()).toStdString();
    });

} // namespace

// A round skipped from the menu: its note stands clear of the card's rows, says at once that the bonus went with
// it, and no second note follows to say the same.
TEST(MatchLayout, ASkippedRoundSaysSoOnceClearOfTheCard)
{
    ASSERT_TRUE(StartAtHomeIn({750, 1334}, true));
    Driver driver;
    Modes[0].start();
    ASSERT_TRUE(RunUntil(&Road::OurHandIsReady, 60)) << driver.Look().toStdString();
    driver.CloseWhatCovers();
    int played = 0;
    ASSERT_EQ(driver.Autoplay(1, played, true), "");
    ASSERT_TRUE(RunUntil(&Road::OurHandIsReady, 60)) << driver.Look().toStdString();
    RunSeconds(1);
    driver.CloseWhatCovers();
    ASSERT_TRUE(driver.Tap("MenuButton"));
    ASSERT_TRUE(driver.Until("SkipButton", 5));
    ASSERT_TRUE(driver.Tap("SkipButton"));
    ASSERT_TRUE(RunUntil([] { return !AllShown("SkippedRoundBanner").isEmpty(); }, 5));
    RunSeconds(0.5);
    if (Shots() != "")
        (void)driver.Shot(Format("{0}/match-skipped-round.png", Shots()));
    const QRectF note = ShownRect("SkippedRoundBanner");
    const QRectF card = ShownRect("ourCard");
    EXPECT_GE(note.top(), card.bottom()) << "the note covers the card's rows";
    const QStringList said = TextsShown(driver);
    EXPECT_TRUE(said.contains(Translate("match_round_skipped"))) << said.join(" | ").toStdString();
    EXPECT_TRUE(said.contains(Translate("lettaro_bonus_missed_skipped"))) << said.join(" | ").toStdString();
    bool noteAgain = false;
    for (int i = 0; i < 40; ++i) {
        RunSeconds(0.2);
        noteAgain = noteAgain || !AllShown("BonusMissedNote").isEmpty();
    }
    EXPECT_FALSE(noteAgain) << "a second note says that the bonus is gone";
}
