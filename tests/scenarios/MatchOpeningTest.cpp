#include "engine/assets/Pictures.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Items.h"
#include "engine/scene/ScriptHeap.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "match/intro/MatchOverlayCanvasScript.h"
#include "match/screens/buttons/SwapSlot.h"
#include "match/screens/card/LetterBlockSprite.h"
#include "scenarios/AtHome.h"
#include "social/avatar/Avatar.h"

#include <QRegularExpression>

#include <private/qhooks_p.h>

#include <optional>
#include <thread>

// The match scene is made while the intro plays, with the mode's looks and the board's header in place, so the
// frame that shows it draws none of its pictures: they were drawn ahead, on a worker or while it was made. The
// intro's own rays are drawn on a worker as the match is asked for. The score card's rows stand as the match starts
// them, and the swap button has its slots, from when they are made. The result screen is made while the last round is
// played, so the frame that ends the match only shows it. The player's photo is cut round once, and every avatar that
// shows it, at home and in the match, shows that same round picture.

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

/// The pictures that the player's own visible avatars below `root` show.
QList<QUrl> OwnPictures(QQuickItem* root)
{
    QList<QUrl> shown;
    for (Avatar* avatar : FindAllBelow<Avatar>(root))
        if (avatar->IsMine() && avatar->isVisible())
            if (auto* picture = avatar->property("avatarImage").value<QQuickItem*>(); picture && picture->isVisible())
                shown.append(picture->property("source").toUrl());
    return shown;
}

/// Counts the objects that the main thread makes while it lives.
class ObjectsMade {
public:
    ObjectsMade() : _previous(qtHookData[QHooks::AddQObject]) { qtHookData[QHooks::AddQObject] = quintptr(&Added); }
    ~ObjectsMade() { qtHookData[QHooks::AddQObject] = _previous; }
    ObjectsMade(const ObjectsMade&) = delete;
    ObjectsMade& operator=(const ObjectsMade&) = delete;

    static int Count() { return count; }

private:
    static void Added(QObject*)
    {
        if (std::this_thread::get_id() == mainThread)
            ++count;
    }

    static inline const std::thread::id mainThread = std::this_thread::get_id();
    static inline int count = 0;
    const quintptr _previous;
};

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

/// What each square of the card below `root` shows: its letter, value and bonus label.
QStringList SquaresShown(QQuickItem* root)
{
    QStringList shown;
    for (MatchMain::LetterBlockSprite* square : FindAllBelow<MatchMain::LetterBlockSprite>(root))
        shown.append(square->LetterShown() + '|' + square->ValueShown() + '|' + square->LabelShown());
    return shown;
}

/// What the match scene's squares show and how many swap slots it holds: as the scene came in, before its nodes'
/// first calls, and after the frame that showed it.
struct AsTheMatchCame {
    QStringList squaresAsItCame, squares;
    qsizetype slotsAsItCame = -1, swapSlots = -1;
};

AsTheMatchCame PlayToTheMatch()
{
    AsTheMatchCame seen;
    const QObject listener;
    Scenes::OnActiveSceneChanged().Subscribe(&listener, [&](const QString&, const QString& now) {
        if (now != "MatchMain")
            return;
        seen.squaresAsItCame = SquaresShown(Scenes::Active());
        seen.slotsAsItCame = FindAllBelow<SwapSlot>(Scenes::Active()).size();
    });
    (void)DrawnAsTheMatchShows(3);
    if (Scenes::ActiveName() == "MatchMain") {
        seen.squares = SquaresShown(Scenes::Active());
        seen.swapSlots = FindAllBelow<SwapSlot>(Scenes::Active()).size();
    }
    return seen;
}

// The card's rows show the board as the match starts it from when they are made during the intro: the frame that
// shows the match sets no square anew.
TEST(MatchOpening, TheFrameThatShowsTheMatchSetsNoneOfTheCardsSquares)
{
    ASSERT_TRUE(StartAtHome());
    const AsTheMatchCame seen = PlayToTheMatch();
    ASSERT_EQ(Scenes::ActiveName(), "MatchMain");
    ASSERT_FALSE(seen.squares.filter(QRegularExpression("\\|\\|.")).isEmpty()) << "no bonus square on the card";
    EXPECT_EQ(seen.squaresAsItCame, seen.squares) << "the match's first frame set the card's squares";
}

// The swap button makes its free swaps' slots as it is made, during the intro, not in the match's first frame.
TEST(MatchOpening, TheFrameThatShowsTheMatchMakesNoSwapSlot)
{
    ASSERT_TRUE(StartAtHome());
    const AsTheMatchCame seen = PlayToTheMatch();
    ASSERT_EQ(Scenes::ActiveName(), "MatchMain");
    EXPECT_GT(seen.swapSlots, 0);
    EXPECT_EQ(seen.slotsAsItCame, seen.swapSlots) << "the swap button made its slots in the match's first frame";
}

// Past the first level the backdrop is the chapter's blurred picture.
TEST(MatchOpening, TheFrameThatShowsTheMatchDrawsNoneOfItsPictures)
{
    OpensWithNothingToDraw(3);
}

// The frame that shows the match shows the player's photo as home cut it round, without cutting it again.
TEST(MatchOpening, TheMatchShowsThePlayersPhotoAsHomeCutIt)
{
    ASSERT_TRUE(StartAtHome());
    ASSERT_TRUE(RunUntil([] { return !OwnPictures(Stage::At(Layer::Scene)).isEmpty(); }, 20)) << "no photo at home";
    // Home shows the guest's premade picture at once; coming back to it, it shows the copy that the server keeps, as
    // the match does.
    RunSeconds(3);
    for (Avatar* avatar : FindAllBelow<Avatar>(Stage::At(Layer::Scene)))
        if (avatar->IsMine())
            avatar->Refresh();
    const QUrl home = OwnPictures(Stage::At(Layer::Scene)).first();
    (void)DrawnAsTheMatchShows(3);
    ASSERT_EQ(Scenes::ActiveName(), "MatchMain");
    const QList<QUrl> match = OwnPictures(Stage::At(Layer::Scene));
    ASSERT_FALSE(match.isEmpty()) << "no photo in the match's first frame";
    for (const QUrl& shown : match)
        EXPECT_EQ(shown.toString(), home.toString()) << "the match cut the photo round again";
}

// Before it, the mode's own drawing, which fills the screen.
TEST(MatchOpening, TheModesBackdropIsDrawnAheadToo)
{
    OpensWithNothingToDraw(0);
}

// The frame that ends a match shows the result screen that the last round made; it makes a few objects of its own.
TEST(MatchOpening, TheFrameThatEndsTheMatchMakesNoneOfTheResultScreen)
{
    ASSERT_TRUE(StartAtHome());
    (void)DrawnAsTheMatchShows(3);
    ASSERT_EQ(Scenes::ActiveName(), "MatchMain");
    const auto shown = [] {
        return MatchOverlayCanvasScript::getInstance() && MatchOverlayCanvasScript::getInstance()->OutroActive();
    };
    const ObjectsMade objects;
    std::optional<int> madeAsItShowed;
    int atFrameStart = ObjectsMade::Count();
    FrameLoop::TimeFrames([&](double, double) {
        if (!madeAsItShowed && shown())
            madeAsItShowed = ObjectsMade::Count() - atFrameStart;
        atFrameStart = ObjectsMade::Count();
    });
    Driver driver;
    int played = 0;
    const QString error = driver.Autoplay(-1, played);
    const bool came = RunUntil(shown, 20);
    FrameLoop::TimeFrames({});
    ASSERT_EQ(error, QString());
    ASSERT_TRUE(came && madeAsItShowed);
    const qsizetype items = FindAllBelow<QQuickItem>(MatchOverlayCanvasScript::getInstance()->Outro()).size();
    EXPECT_LT(*madeAsItShowed, items / 4)
        << *madeAsItShowed << " objects made beside the screen's " << items << " items";
}

// The intro makes the match scene a small share a frame over the second that it plays: after the frame that makes
// its items, a frame finishes about one of the card's rows (some 170 objects), now and then two on a fast machine,
// where a larger share finished two or three in most of its frames. No collection of ours falls in a frame of it,
// however early one was asked for.
TEST(MatchOpening, TheIntroMakesTheMatchInSmallSharesAndCollectsInNone)
{
    ASSERT_TRUE(StartAtHome());
    const auto data = UserStateUtil::Data();
    data->CompletedGameTutorial = true;
    data->CurrentLevel = 3;
    const ObjectsMade objects;
    QList<int> madeByFrame;
    int atFrameStart = ObjectsMade::Count();
    bool making = false;
    FrameLoop::TimeFrames([&](double, double) {
        if (making && Scenes::ActiveName() == "MatchIntro")
            madeByFrame.append(ObjectsMade::Count() - atFrameStart);
        atFrameStart = ObjectsMade::Count();
    });
    MatchController::Instance()->StartDefaultOfflineBotMatch(StartLocation::HomeScreen, StartState::Random);
    ASSERT_TRUE(RunUntil([] { return Scenes::IsPreparing(); }, 30)) << "the intro never made the match scene";
    making = true;
    // What a scene that left held waits to be collected.
    ScriptHeap::CollectSoon();
    const std::uint64_t collections = ScriptHeap::QuietCollections();
    const bool came = RunUntil([] { return Scenes::ActiveName() == "MatchMain"; }, 30);
    const std::uint64_t collectedWhileMaking = ScriptHeap::QuietCollections() - collections;
    FrameLoop::TimeFrames({});
    ASSERT_TRUE(came) << "the match did not come";
    ASSERT_GT(madeByFrame.size(), 1);
    // A row is some 170 objects: a frame that makes rows makes more than 100, and two rows make more than 300.
    QStringList rows, large;
    for (qsizetype frame = 1; frame < madeByFrame.size(); ++frame) {
        if (madeByFrame[frame] > 100)
            rows.append(QString::number(madeByFrame[frame]));
        if (madeByFrame[frame] > 300)
            large.append(QString::number(madeByFrame[frame]));
        EXPECT_LT(madeByFrame[frame], 500) << "a frame of the intro made three rows or more";
    }
    EXPECT_LT(large.size() * 2, rows.size())
        << "most frames of the intro made more than a row: " << qPrintable(rows.join(", "));
    EXPECT_EQ(collectedWhileMaking, 0u) << "a collection fell in a frame that made the match scene";
}
