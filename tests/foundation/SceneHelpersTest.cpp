/*
 * Checks three helpers for scenes: modules that exist once, a runner of keyed coroutines, and a
 * label that shows the date. Nodes are spawned on the stage's layers and frames are run by hand,
 * so each step of a routine happens at a known point. The modules and the runner keep shared state
 * behind static calls, and the tests look at how it is taken over, replaced and given up as nodes
 * come and go.
 */
#include "engine/core/Clock.h"
#include "engine/scene/Items.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Stage.h"
#include "foundation/ui/modules/CoroutineRunner.h"
#include "foundation/ui/modules/Singleton.h"
#include "foundation/ui/widgets/CurrentDateText.h"
#include "support/Testing.h"

#include <QLocale>

using Utils::CoroutineRunner;

namespace {

class PromoModule : public Utils::Singleton<PromoModule> {
public:
    // Shared by all copies and not reset here, so an exact count holds only while no earlier test
    // in the process has spawned this module.
    inline static int disabled = 0;

protected:
    void DisableGO() override { ++disabled; }
};

// The type is known only here, so the widget has to reach `text` as a Qt property. Q_OBJECT in a
// source file is also why the .moc file is included at the very end.
class Label : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString text MEMBER text)

public:
    QString text;
};

// Waits before each count, so a routine stopped before the next frame has counted nothing. The
// counter must outlive the routine, which writes through the pointer.
Routine Count(int* count, int frames)
{
    for (int i = 0; i < frames; ++i) {
        co_await NextFrame();
        ++*count;
    }
}

Routine NoteWhetherRunning(const RoutineHandle* other, bool* wasRunning)
{
    *wasRunning = other->IsRunning();
    // The note is taken before this first wait, so it is made as soon as the routine starts. The
    // wait is also what makes the function a coroutine.
    co_await NextFrame();
}

} // namespace

TEST(ModuleSingleton, KeepsTheFirstCopyAndComesBackAfterItIsDestroyed)
{
    auto* first = Spawn<PromoModule>(Stage::At(Layer::Scene));
    EXPECT_EQ(PromoModule::Instance(), first);
    EXPECT_EQ(first->Tag(), "Core-PromoModule");
    EXPECT_EQ(first->objectName(), "Core-PromoModule");
    EXPECT_EQ(first->parentItem(), Stage::At(Layer::Managers)); // kept across scene loads

    auto* second = Spawn<PromoModule>(Stage::At(Layer::Scene));
    EXPECT_TRUE(IsDestroyed(second));
    EXPECT_EQ(PromoModule::Instance(), first);
    // One call for each of the two copies spawned, the one that stayed and the one that was turned
    // away.
    EXPECT_EQ(PromoModule::disabled, 2);

    DestroyImmediately(first);
    auto* replacement = Spawn<PromoModule>(Stage::At(Layer::Scene));
    EXPECT_FALSE(IsDestroyed(replacement));
    EXPECT_EQ(PromoModule::Instance(), replacement);
    EXPECT_EQ(replacement->parentItem(), Stage::At(Layer::Managers));
}

TEST(ModuleSingleton, CannotStartWithoutItsTemplateOrComponent)
{
    // Tried twice to show that a failed start leaves nothing behind that would change the next
    // one.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            PromoModule::Instance();
            FAIL() << "a module without a template started";
        } catch (const Utils::SingletonException& error) {
            EXPECT_EQ(error.Message(), "The prefab could not be found. The module can not run.");
        }
    }

    // Carries the module's tag but is a plain Node, so the search by tag succeeds and the check
    // for the component fails.
    auto* impostor = Spawn<Node>(Stage::At(Layer::Managers));
    impostor->SetTag("Core-PromoModule");
    try {
        PromoModule::Instance();
        FAIL() << "an object without the module was taken for it";
    } catch (const Utils::SingletonException& error) {
        EXPECT_EQ(error.Message(), "The 'PromoModule' component script is missing from the prefab, make sure you have "
                                   "not modified the prefab");
    }
}

TEST(CoroutineRunner, ReplacesARoutineUnderTheSameKeyAndRemembersTheKey)
{
    int first = 0;
    int second = 0;
    // Far more frames than the test runs, so this routine can end only by being stopped.
    const RoutineHandle replaced = CoroutineRunner::Run(Count(&first, 100), "k");
    RunFrames(2);
    const RoutineHandle replacement = CoroutineRunner::Run(Count(&second, 2), "k");
    EXPECT_FALSE(replaced.IsRunning());
    RunFrames(5);
    // The two steps taken before the replacement, and none in the five frames since.
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 2);
    EXPECT_FALSE(replacement.IsRunning());
    EXPECT_TRUE(CoroutineRunner::IsRunning("k")); // until stopped, though its routine has ended
    CoroutineRunner::Stop("k");
    EXPECT_FALSE(CoroutineRunner::IsRunning("k"));

    // The routine that is replaced has stopped by the time its replacement takes its first step.
    const RoutineHandle old = CoroutineRunner::Run(Count(&first, 100), "order");
    bool oldWasRunning = true;
    CoroutineRunner::Run(NoteWhetherRunning(&old, &oldWasRunning), "order");
    // No frame has run since the call, so the first step was taken within `Run` itself.
    EXPECT_FALSE(oldWasRunning);

    int unkeyed = 0;
    const RoutineHandle loose = CoroutineRunner::Run(Count(&unkeyed, 100));
    const RoutineHandle keyed = CoroutineRunner::Run(Count(&unkeyed, 100), "other");
    CoroutineRunner::StopAll();
    EXPECT_FALSE(loose.IsRunning());
    EXPECT_FALSE(keyed.IsRunning());
    // Unlike a routine that simply ends, `StopAll` also forgets the keys.
    EXPECT_FALSE(CoroutineRunner::IsRunning("other"));
}

TEST(CoroutineRunner, TakesARunnerFromTheSceneAndKeepsIt)
{
    auto* placed = Spawn<CoroutineRunner>(Stage::At(Layer::Scene));
    int count = 0;
    CoroutineRunner::Run(Count(&count, 1));
    EXPECT_EQ(placed->Tag(), "Core-CoroutineRunner");
    EXPECT_EQ(placed->objectName(), "Core-CoroutineRunner");
    EXPECT_EQ(placed->parentItem(), Stage::At(Layer::Managers));
    // The placed runner was moved to the managers' layer and put to use, and no second one was
    // made.
    EXPECT_EQ(FindAllBelow<CoroutineRunner>(Stage::Root()).size(), 1);
    RunFrames(2);
    EXPECT_EQ(count, 1);

    auto* copy = Spawn<CoroutineRunner>(Stage::At(Layer::Scene));
    EXPECT_TRUE(IsDestroyed(copy));
    // Gives the copy time to be torn down completely before the runner is used again.
    RunFrames();
    CoroutineRunner::Run(Count(&count, 1), "still");
    EXPECT_TRUE(CoroutineRunner::IsRunning("still")); // the copy's end did not dispose the runner
}

TEST(CoroutineRunner, RunsNothingOnceItsNodeIsGone)
{
    int count = 0;
    CoroutineRunner::Run(Count(&count, 100), "k");
    Node* runner = FindBelow<CoroutineRunner>(Stage::Root());
    ASSERT_TRUE(runner);
    DestroyImmediately(runner);
    RunFrames(2);
    // The node went before the first frame passed, so the routine never got beyond its first wait.
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(CoroutineRunner::IsRunning("k"));
    EXPECT_FALSE(CoroutineRunner::Run(Count(&count, 1)).IsRunning());
    EXPECT_FALSE(CoroutineRunner::Run(Count(&count, 1), "k").IsRunning());
    EXPECT_FALSE(CoroutineRunner::IsRunning("k"));
    EXPECT_TRUE(FindAllBelow<CoroutineRunner>(Stage::Root()).isEmpty()); // and makes no new one
}

TEST(CurrentDateText, WritesTodayInTheDeviceLongFormOnceAsItStarts)
{
    QLocale::setDefault(QLocale("en_GB"));
    auto* label = new Label;
    SetParent(label, Stage::At(Layer::Scene));
    Spawn<CurrentDateText>(label);
    RunFrames();
    // The long form comes from the default locale set above. The test sets no day, so the text
    // depends on the one Clock starts with.
    EXPECT_EQ(label->text, "Wednesday, 10 March 2027");
    // A day passes and frames run, yet the text stays, so it is written once and not followed.
    Clock::Shift(TimeSpan::FromDays(1));
    RunFrames(3);
    EXPECT_EQ(label->text, "Wednesday, 10 March 2027");

    // Must be in place before the spawn that causes the fault.
    const ExpectedFaults faults;
    Spawn<CurrentDateText>(Stage::At(Layer::Scene));
    RunFrames();
    EXPECT_EQ(faults.seen, QStringList{"A CurrentDateText must sit in a label"});
}

#include "SceneHelpersTest.moc"
