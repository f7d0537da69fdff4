#include "engine/scene/ScriptHeap.h"
#include "engine/motion/Tween.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Templates.h"
#include "scenarios/AtHome.h"
#include "shell/home/ViewContainerScript.h"
#include "shell/slides/SlidesScript.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQmlEngine>

// The script engine's garbage is collected at the end of a quiet frame once enough has piled up, and not while a
// screen is being made, where the engine's own collection would stretch the opening frame.

namespace {

/// Leaves unreachable script objects behind until the heap is this far to the engine's own threshold.
void PileUpGarbage(double pressure)
{
    QQmlEngine& engine = Templates::Engine();
    for (int i = 0; i < 2000 && ScriptHeap::Pressure() < pressure; ++i)
        engine.evaluate("(function () { for (var i = 0; i < 200; ++i) { var o = { a: i, b: [i, i + 1] }; } })()");
}

/// Leaves strings behind, whose text the engine holds outside its heap, until the heap is this far to the engine's
/// own threshold; with `kept`, holds on to them.
void PileUpTexts(double pressure, bool kept = false)
{
    QQmlEngine& engine = Templates::Engine();
    engine.evaluate("var keptTexts = keptTexts || []");
    const QString text = kept ? "keptTexts.push('k'.repeat(2000 + keptTexts.length))" : "var t = 'g'.repeat(2000)";
    for (int i = 0; i < 4000 && ScriptHeap::Pressure() < pressure; ++i)
        engine.evaluate(text);
}

/// A view or a slide that the driver opens by a tap, and when it stands.
struct Opening {
    const char* tap;
    std::function<bool(const QQuickItem* before)> done;
};

/// The two tabs and the two slides whose openings the tests hold to.
QList<Opening> Openings()
{
    const auto slideIn = [](const QQuickItem*) {
        const SlidesScript* slides = SlidesScript::getInstance();
        return slides && slides->CurrentScreen() && slides->CurrentScreen()->x() == 0 &&
               slides->CurrentScreen()->isVisible();
    };
    const auto viewIn = [](const QQuickItem* before) {
        const ViewContainerScript* views = ViewContainerScript::getInstance();
        return views->CurrentScreen() != before && !views->ViewLocked();
    };
    return {{"ShopTab", viewIn}, {"TilesTab", viewIn}, {"chapter", slideIn}, {"tiles", slideIn}};
}

} // namespace

TEST(ScriptHeap, GarbageIsCollectedInAQuietFrameAndNotWhileAScreenOpens)
{
    ASSERT_TRUE(StartAtHome());
    RunSeconds(3);
    Driver driver;

    // Garbage that has not reached the engine's threshold is collected once home is quiet.
    PileUpGarbage(0.8);
    ASSERT_GE(ScriptHeap::Pressure(), ScriptHeap::CollectShare);
    const std::uint64_t before = ScriptHeap::QuietCollections();
    RunSeconds(2);
    EXPECT_EQ(ScriptHeap::QuietCollections(), before + 1);
    EXPECT_LT(ScriptHeap::Pressure(), ScriptHeap::CollectShare);

    // With as much garbage again, the frames that make the shop collect nothing, though the shop takes the heap past
    // where the engine would have collected on its own; the first quiet frames do.
    RunSeconds(2);
    PileUpGarbage(0.8);
    const std::uint64_t beforeShop = ScriptHeap::QuietCollections(), collectionsBeforeShop = ScriptHeap::Collections();
    const std::uint64_t madeBeforeShop = Templates::Made();
    ASSERT_TRUE(driver.Tap("ShopTab"));
    // The shop is being made while templates are made further each frame, and appears with its tweens.
    // A collection shows as a heap that shrinks.
    int openingFrames = 0;
    double pressure = ScriptHeap::Pressure();
    for (std::uint64_t made = Templates::Made(); openingFrames < 600; ++openingFrames) {
        FrameLoop::Step();
        EXPECT_GE(ScriptHeap::Pressure(), pressure) << "collected in opening frame " << openingFrames;
        pressure = ScriptHeap::Pressure();
        const bool opening = Templates::Made() != made || Tween::AnyPlaying();
        made = Templates::Made();
        if (!opening && openingFrames > 0)
            break;
        EXPECT_EQ(ScriptHeap::Collections(), collectionsBeforeShop) << "collected in opening frame " << openingFrames;
    }
    EXPECT_GT(Templates::Made(), madeBeforeShop);
    RunSeconds(3);
    EXPECT_EQ(ScriptHeap::QuietCollections(), beforeShop + 1);
    EXPECT_LT(ScriptHeap::Pressure(), ScriptHeap::CollectShare);
}

TEST(ScriptHeap, NoCollectionFallsInAFrameOfAnOpeningThoughItMakesNothing)
{
    // A view or slide that stands goes on moving in for a while, making nothing: those frames are not quiet.
    ASSERT_TRUE(StartAtHome());
    RunSeconds(3);
    Driver driver;
    for (const Opening& opening : Openings()) {
        SCOPED_TRACE(opening.tap);
        // Enough for a quiet frame to collect, and too little for the engine to collect on its own meanwhile.
        PileUpGarbage(ScriptHeap::CollectShare + 0.05);
        const std::uint64_t collections = ScriptHeap::Collections();
        const QPointer<QQuickItem> before = ViewContainerScript::getInstance()->CurrentScreen();
        ASSERT_TRUE(driver.Tap(opening.tap));
        int frames = 0;
        for (; frames < 600 && !opening.done(before) && ScriptHeap::Collections() == collections; ++frames)
            FrameLoop::Step();
        EXPECT_EQ(ScriptHeap::Collections(), collections) << "collected in opening frame " << frames;
        EXPECT_GT(frames, ScriptHeap::QuietFrames);
        EXPECT_TRUE(opening.done(before));
        // The garbage goes once the opening is over.
        driver.Back();
        RunSeconds(3);
        DismissPopups();
        EXPECT_GT(ScriptHeap::Collections(), collections);
    }
}

TEST(ScriptHeap, TheEngineDoesNotCollectForItsTextsWhileAScreenOpens)
{
    // The engine collects by itself once the text of its strings passes a limit of its own, which is held further out
    // as its heap's threshold is; and after a collection of ours the limit is set as the engine's own collection would
    // set it, so that texts that stay do not leave it under what is held.
    ASSERT_TRUE(StartAtHome());
    RunSeconds(3);
    Driver driver;
    const auto engines = [] { return ScriptHeap::Collections() - ScriptHeap::QuietCollections(); };
    for (const char* tap : {"ShopTab", "TilesTab"}) {
        SCOPED_TRACE(tap);
        const std::uint64_t collections = ScriptHeap::Collections();
        ASSERT_TRUE(driver.Tap(tap));
        // Past where the engine would have collected, over the first frames of the view's opening.
        for (int frame = 0; frame < 3; ++frame) {
            PileUpTexts(0.4 * (frame + 1));
            FrameLoop::Step();
        }
        EXPECT_EQ(ScriptHeap::Collections(), collections);
        EXPECT_GT(ScriptHeap::Pressure(), 1.0);
        RunSeconds(3);
        EXPECT_LT(ScriptHeap::Pressure(), ScriptHeap::CollectShare);

        // Texts that stay, and then a quiet frame's collection, after which the next texts find room: the engine
        // collects none by itself.
        const std::uint64_t quiet = ScriptHeap::QuietCollections(), engine = engines();
        PileUpTexts(1.2, true);
        RunSeconds(3);
        EXPECT_EQ(ScriptHeap::QuietCollections(), quiet + 1);
        PileUpTexts(0.1);
        FrameLoop::Step();
        EXPECT_EQ(engines(), engine);
        driver.Back();
        RunSeconds(2);
    }
}

namespace {

/// A script object of no worth that nothing reaches: a collection deletes it.
QPointer<QObject> LeaveGarbage()
{
    auto* garbage = new QObject;
    (void)Templates::Engine().newQObject(garbage);
    return garbage;
}

} // namespace

TEST(ScriptHeap, WhereTheHeapIsNotMeasuredTheQuietFramesAfterAnOpeningCollectAndNoFrameOfOneDoes)
{
    // The way that serves on any Qt: it sees the engine's own collections, collects in the quiet frames after
    // whatever was made or opened, and so each opening starts from what is live.
    ScriptHeap::SetWay(ScriptHeap::Way::AfterOpenings);
    ASSERT_TRUE(StartAtHome());
    RunSeconds(3);
    Driver driver;

    // Garbage enough for the engine to collect by itself, between two frames: the next frame's end sees it.
    QPointer<QObject> garbage = LeaveGarbage();
    const std::uint64_t quiet = ScriptHeap::QuietCollections(), collections = ScriptHeap::Collections();
    for (int i = 0; i < 20000 && garbage; ++i) {
        Templates::Engine().evaluate(
            "(function () { for (var i = 0; i < 200; ++i) { var o = { a: i, b: [i, i + 1] }; } })()");
        QCoreApplication::sendPostedEvents(garbage, QEvent::DeferredDelete);
    }
    ASSERT_TRUE(garbage.isNull()) << "the engine collected by itself";
    FrameLoop::Step();
    EXPECT_EQ(ScriptHeap::Collections(), collections + 1);
    EXPECT_EQ(ScriptHeap::QuietCollections(), quiet);
    RunSeconds(2);

    for (const Opening& opening : Openings()) {
        SCOPED_TRACE(opening.tap);
        garbage = LeaveGarbage();
        const std::uint64_t before = ScriptHeap::Collections(), quietBefore = ScriptHeap::QuietCollections();
        const QPointer<QQuickItem> shown = ViewContainerScript::getInstance()->CurrentScreen();
        ASSERT_TRUE(driver.Tap(opening.tap));
        int frames = 0;
        for (; frames < 600 && !opening.done(shown) && ScriptHeap::Collections() == before; ++frames)
            FrameLoop::Step();
        EXPECT_EQ(ScriptHeap::Collections(), before) << "collected in opening frame " << frames;
        EXPECT_TRUE(garbage) << "nothing is collected while it opens";
        EXPECT_TRUE(opening.done(shown));
        // Once it stands, the quiet frames collect what was left before it and what it left.
        RunSeconds(2);
        EXPECT_GT(ScriptHeap::QuietCollections(), quietBefore);
        EXPECT_TRUE(garbage.isNull());
        driver.Back();
        RunSeconds(3);
        DismissPopups();
    }
    ScriptHeap::SetWay(ScriptHeap::Way::HeldBack);
}
