#include "engine/assets/Pictures.h"
#include "engine/scene/Items.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "scenarios/AtHome.h"

#include <QRegularExpression>

// The match scene is made while the intro plays, with the mode's looks and the board's header in place, so the
// frame that shows it draws none of its pictures: they were drawn ahead, on a worker or while it was made. The
// intro's own rays are drawn on a worker as the match is asked for.

namespace {

/// From home, starts a standard bot match at a level and gives the pictures that the main thread drew in the frames
/// that showed the intro and the match; fails when the match did not come.
QStringList DrawnAsTheMatchShows(int level)
{
    const auto data = UserStateUtil::Data();
    data->CompletedGameTutorial = true;
    data->CurrentLevel = level;
    MatchController::Instance()->StartDefaultOfflineBotMatch(StartLocation::HomeScreen, StartState::Random);
    QStringList drawn;
    for (int frame = 0; frame < 60 * 30; ++frame) {
        const qsizetype before = Pictures::DrawnOnMainThread().size();
        const QString scene = Scenes::ActiveName();
        RunFrames(1);
        // The frames that show the intro and then the match.
        if (Scenes::ActiveName() != scene)
            drawn += Pictures::DrawnOnMainThread().mid(before);
        if (Scenes::ActiveName() == "MatchMain")
            return drawn;
    }
    ADD_FAILURE() << "the match did not come";
    return {};
}

} // namespace

// Home, its carousel and the match compile their templates in the background before their frames come.
TEST(MatchOpening, NoFrameOfHomeOrTheMatchCompilesATemplate)
{
    ASSERT_TRUE(StartAtHome());
    (void)DrawnAsTheMatchShows(3);
    const QStringList compiled = Templates::CompiledAtOnce();
    EXPECT_EQ(compiled.filter(QRegularExpression("/scenes/|^events/|^match/")), QStringList())
        << qPrintable(compiled.join(", "));
}

/// The bonus colours of the visible squares of the local card's rows, top to bottom: on the card itself, or on the
/// small card of the board's bubble.
QList<QList<QColor>> Squares(bool small)
{
    QList<QList<QColor>> rows(5);
    for (QQuickItem* item : FindAllBelow<QQuickItem>(Stage::Root())) {
        if (!item->isVisible())
            continue;
        if (small && item->objectName() == "MiniSquare") {
            if (const int row = item->parentItem()->property("index").toInt(); row >= 0 && row < 5)
                rows[row].append(item->property("squareColor").value<QColor>());
        } else if (!small && item->inherits("MatchMain::LetterBlockSprite")) {
            const QString name = item->parentItem()->parentItem()->objectName();
            if (const int row = name.startsWith("Row") ? name.mid(3).toInt() - 1 : -1; row >= 0 && row < 5)
                rows[row].append(item->property("squareColor").value<QColor>());
        }
    }
    return rows;
}

/// Plays to the match at a level and checks its first frame and its backdrop.
void OpensWithNothingToDraw(int level)
{
    ASSERT_TRUE(StartAtHome());
    const QStringList drawn = DrawnAsTheMatchShows(level);
    EXPECT_EQ(drawn, QStringList()) << qPrintable(drawn.join(", "));
    ASSERT_TRUE(MatchMain::Controller::getInstance());
    const auto backdrops =
        MatchMain::Controller::getInstance()->property("backgroundImages").value<QList<QQuickItem*>>();
    ASSERT_EQ(backdrops.size(), 1);
    EXPECT_NE(backdrops[0]->property("source").toUrl(), QUrl());
    // The card, made a row at a time, stands in order, and the board's bubble draws it row for row.
    Driver driver;
    ASSERT_TRUE(
        RunUntil([&] { return driver.Tap("BoardInfo") && FindNamed(Stage::Root(), "BoardTooltip")->isVisible(); }, 30));
    EXPECT_EQ(Squares(true), Squares(false));
    EXPECT_FALSE(Squares(false).contains(QList<QColor>()));
}

// Past the first level the backdrop is the chapter's blurred picture.
TEST(MatchOpening, TheFrameThatShowsTheMatchDrawsNoneOfItsPictures)
{
    OpensWithNothingToDraw(3);
}

// Before it, the mode's own drawing, which fills the screen.
TEST(MatchOpening, TheModesBackdropIsDrawnAheadToo)
{
    OpensWithNothingToDraw(0);
}
