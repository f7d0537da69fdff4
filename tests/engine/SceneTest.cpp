#include "engine/assets/OnePiece.h"
#include "engine/assets/Pictures.h"
#include "engine/audio/Sound.h"
#include "engine/core/Faults.h"
#include "engine/core/Files.h"
#include "engine/input/PointerArea.h"
#include "engine/motion/Tween.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Items.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Node.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/QtTypes.h"
#include "engine/scene/SceneInstance.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "support/Testing.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickWindow>
#include <QSemaphore>
#include <QThreadPool>

#include <limits>
#include <malloc.h>
#include <sys/resource.h>
#include <thread>

namespace {

class Recorder : public Node {
    Q_OBJECT

public:
    QStringList heard;

protected:
    void OnKeyFrame(const QString& event) override { heard.append(event); }
};

QML_TYPE(Recorder)

/// Writes each call it gets to one log, with how wide it was when made.
class LifeProbe : public Node {
    Q_OBJECT

public:
    static inline QStringList log;
    static inline QList<QPointer<LifeProbe>> made;

    LifeProbe() { made.append(this); }
    ~LifeProbe() override { log.append("gone"); }

protected:
    void OnCreate() override { log.append("create"); }
    void OnEnable() override { log.append("enable"); }
    void OnStart() override { log.append("start"); }
};

QML_TYPE(LifeProbe)

/// Writes down everything that reaches it: its calls, and what its template's timers and animations call.
class QuietProbe : public Node {
    Q_OBJECT

public:
    static inline QStringList log;
    static inline int updates = 0;
    static inline int gone = 0;

    ~QuietProbe() override { ++gone; }
    Q_INVOKABLE void Ping(const QString& what) { log.append(what); }

protected:
    void OnUpdate() override { ++updates; }
    void OnDestroy() override { log.append("destroy"); }
};

QML_TYPE(QuietProbe)

Routine EveryFrame(QStringList* log)
{
    for (;;) {
        log->append("routine");
        co_await NextFrame();
    }
}

/// Wants every press of the back key, and counts those it is told of.
class BackTaker : public Node {
    Q_OBJECT

public:
    int heard = 0;

protected:
    bool WantsBackKey() const override { return true; }
    void OnBackKey() override { ++heard; }
};

QML_TYPE(BackTaker)

QQuickItem* Make(const QByteArray& qml)
{
    QQmlComponent component(&Templates::Engine());
    component.setData("import QtQuick\nimport Lettaro\n" + qml, QUrl("inline.qml"));
    return Templates::Instantiate(&component, Stage::At(Layer::Scene));
}

Routine AwaitClip(Recorder* node, QString* trace)
{
    co_await node->PlayClip("Landing");
    *trace += "ended";
}

void Press(QEvent::Type type, QPointF stagePoint)
{
    const QPointF at = Stage::Root()->mapToScene(stagePoint);
    QMouseEvent event(type, at, at, at, Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QGuiApplication::sendEvent(Stage::Window(), &event);
}

} // namespace

TEST(Clip, PlaysByNameMeasuresItsLengthAndRaisesKeyFrames)
{
    auto* node = dynamic_cast<Recorder*>(Make(R"(
        Recorder {
            id: root
            Clip {
                name: "Landing"
                PauseAnimation { duration: 500 }
                ScriptAction { script: root.KeyFrame("Landed") }
                ParallelAnimation {
                    NumberAnimation { target: root; property: "x"; to: 100; duration: 300 }
                    NumberAnimation { target: root; property: "y"; to: 50; duration: 200; loops: 2 }
                }
            }
        })"));
    ASSERT_NE(node, nullptr);
    EXPECT_DOUBLE_EQ(node->FindClip("Landing").Length(), 0.9);

    QString trace;
    node->StartRoutine(AwaitClip(node, &trace));
    RunSeconds(0.3);
    EXPECT_TRUE(node->FindClip("Landing").IsPlaying());
    EXPECT_TRUE(node->heard.isEmpty());
    RunSeconds(0.4);
    EXPECT_EQ(node->heard, QStringList{"Landed"});
    EXPECT_EQ(trace, "");
    RunSeconds(0.5);
    EXPECT_EQ(trace, "ended");
    EXPECT_DOUBLE_EQ(node->x(), 100);

    node->heard.clear();
    node->PlayClip("Landing").JumpToEnd();
    EXPECT_EQ(node->heard, QStringList{"Landed"});
    EXPECT_FALSE(node->FindClip("Landing").IsPlaying());

    ExpectedFaults faults;
    EXPECT_FALSE(node->FindClip("Missing"));
    EXPECT_EQ(faults.seen.size(), 1);
}

TEST(Clip, DestroyingTheOwnerMidWayIsHarmless)
{
    auto* node = dynamic_cast<Recorder*>(Make(R"(
        Recorder {
            id: root
            Clip { name: "Landing"; NumberAnimation { target: root; property: "x"; to: 100; duration: 1000 } }
        })"));
    QString trace;
    node->StartRoutine(AwaitClip(node, &trace));
    Tween::Scale(node, 2, 1).OnComplete([&] { trace += "tween"; });
    Routines::Start(node, [](QString* trace) -> Routine {
        co_await Seconds(2);
        *trace += "routine";
    }(&trace));
    const Promise<> promise;
    promise.Then(node, [&] { trace += "promise"; });
    RunSeconds(0.3);
    Destroy(node);
    RunSeconds(1.5);
    promise.Resolve();
    EXPECT_EQ(trace, "");
}

class StagePolish : public testing::TestWithParam<Stage::Polish> {
protected:
    void SetUp() override
    {
        if (GetParam() == Stage::Polish::ByWindow && !Stage::CanPolishByWindow())
            GTEST_SKIP() << "this Qt's window is not reached";
        Stage::SetPolish(GetParam());
    }
    void TearDown() override { Stage::SetPolish(Stage::Polish::ByWindow); }
};

INSTANTIATE_TEST_SUITE_P(Ways, StagePolish, testing::Values(Stage::Polish::ByWindow, Stage::Polish::ByWalk),
                         [](const testing::TestParamInfo<Stage::Polish>& way) {
                             return way.param == Stage::Polish::ByWindow ? std::string("ByWindow")
                                                                         : std::string("ByWalk");
                         });

TEST_P(StagePolish, AFrameEndsWithWhatItChangedLaidOutThoughTheWindowHasNotDrawn)
{
    // Qt's own wait between draws, far longer than the test: only the frame's end lays anything out.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "60000");
    Stage::Open(QSize(375, 667));
    RunFrames(1);
    auto* root = Make(R"(
        Column {
            objectName: "outer"
            Column {
                objectName: "inner"
                Rectangle { objectName: "first"; width: 10; height: 30 }
                Row { Rectangle { width: 10; height: 20 } Rectangle { width: 10; height: 25 } }
            }
            ListView {
                objectName: "list"; width: 100; height: 200; model: 4
                delegate: Column { width: 100; Rectangle { width: 100; height: 10 } Rectangle { width: 100; height: 15 } }
            }
            Rectangle { objectName: "last"; width: 10; height: 10 }
        })");
    RunFrames(1);
    const auto find = [&](const char* name) { return root->findChild<QQuickItem*>(name); };
    EXPECT_EQ(find("inner")->height(), 55);
    EXPECT_EQ(find("list")->y(), 55);
    EXPECT_EQ(find("last")->y(), 255);
    QQuickItem* fourth = nullptr;
    QMetaObject::invokeMethod(find("list"), "itemAtIndex", Q_RETURN_ARG(QQuickItem*, fourth), Q_ARG(int, 3));
    ASSERT_NE(fourth, nullptr) << "the list made its rows";
    EXPECT_EQ(fourth->y(), 75);
    EXPECT_EQ(fourth->height(), 25);

    find("first")->setHeight(50);
    RunFrames(1);
    EXPECT_EQ(find("inner")->height(), 75);
    EXPECT_EQ(find("last")->y(), 275);
    Destroy(root);
    RunFrames(1);
}

TEST(PointerArea, TellsTapsFromDragsByRealPresses)
{
    Stage::Open(QSize(375, 667));
    auto* root = Make(R"(
        Item {
            width: 750; height: 1334
            property string trace
            PointerArea {
                objectName: "area"; x: 100; y: 100; width: 300; height: 300; draggable: true
                onTapped: parent.trace += "tap "
                onDragBegan: parent.trace += "begin "
                onDragMoved: (delta) => parent.trace += Math.round(delta.x) + " "
                onDragEnded: parent.trace += "end "
            }
        })");
    RunFrames();
    Press(QEvent::MouseButtonPress, {200, 200});
    Press(QEvent::MouseMove, {205, 200});
    Press(QEvent::MouseButtonRelease, {205, 200});
    Press(QEvent::MouseButtonPress, {200, 200});
    Press(QEvent::MouseMove, {240, 200});
    Press(QEvent::MouseMove, {260, 200});
    Press(QEvent::MouseButtonRelease, {260, 200});
    Press(QEvent::MouseButtonPress, {600, 600}); // outside: nothing
    Press(QEvent::MouseButtonRelease, {600, 600});
    // A layout that settles during a press moves the area from under the finger; the press stayed put, so it taps.
    Press(QEvent::MouseButtonPress, {200, 200});
    root->findChild<QQuickItem*>("area")->setY(250);
    Press(QEvent::MouseButtonRelease, {200, 200});
    // A finger that slid off before letting go does not.
    root->findChild<QQuickItem*>("area")->setY(100);
    Press(QEvent::MouseButtonPress, {395, 200});
    Press(QEvent::MouseMove, {410, 200});
    Press(QEvent::MouseButtonRelease, {420, 200});
    EXPECT_EQ(root->property("trace").toString(), "tap begin 40 20 end tap ");
}

TEST(Sound, PlaysByNameAndAMissingOneIsAFault)
{
    ASSERT_TRUE(Sound::Exists("ButtonClick"));
    const Sound::Voice voice = Sound::Play("ButtonClick", 1, 0.5, 1.2);
    Sound::SetChannelLevel(1, 0.3);
    Sound::StopChannel(1);
    EXPECT_FALSE(Sound::IsPlaying(voice));

    ExpectedFaults faults;
    EXPECT_EQ(Sound::Play("NoSuchSound"), Sound::Voice::None);
    EXPECT_EQ(faults.seen.size(), 1);
}

TEST(Sound, OpensAheadOnAWorkerAndASoundPlayedMeanwhileWaitsForIt)
{
    EXPECT_FALSE(Sound::IsOpen());
    Sound::OpenAhead();
    RunFrames(1); // the frames wait for the worker, as they wait for every one
    EXPECT_TRUE(Sound::IsOpen());
    EXPECT_NE(Sound::Play("ButtonClick"), Sound::Voice::None);
    Sound::ShutDown();

    // Played at once, the sound waits for the opening and is heard.
    Sound::OpenAhead();
    const Sound::Voice voice = Sound::Play("ButtonClick", 0, 1, 1, true);
    EXPECT_NE(voice, Sound::Voice::None);
    EXPECT_TRUE(Sound::IsPlaying(voice));
}

TEST(Sound, ASearchForASoundCardThatFindsNoneLeavesTheTerminalQuiet)
{
    // As a desktop does, not with the silent device of the tests.
    qputenv("ALSOFT_DRIVERS", "alsa");
    CapturedStderr terminal;
    (void)Sound::Play("ButtonClick");
    const QString printed = terminal.Stop();
    EXPECT_FALSE(printed.contains("ALSA lib")) << printed;
    EXPECT_FALSE(printed.contains("AL lib")) << printed;
}

TEST(Scenes, LoadInTheBackgroundWaitForActivationAndSpareTheOtherLayers)
{
    QStringList changes;
    Scenes::OnActiveSceneChanged().Subscribe(
        Owner::Process(), [&](const QString& from, const QString& to) { changes.append(from + ">" + to); });
    auto* kept = Make("Item {}");
    SetParent(kept, Stage::At(Layer::Popups));

    const auto load = Scenes::LoadInBackground("Probe", false);
    RunFrames(3);
    EXPECT_TRUE(load->isLoaded);
    EXPECT_FALSE(load->isDone);
    EXPECT_EQ(Scenes::Active(), nullptr);
    load->allowActivation = true;
    RunFrames();
    ASSERT_TRUE(load->isDone);
    const QPointer<QQuickItem> probe = Scenes::Active();
    EXPECT_EQ(probe->objectName(), "probe");

    Scenes::Load("OtherProbe");
    RunFrames();
    // The scene that left is off the window at once and deleted in the frames after.
    ASSERT_FALSE(probe.isNull());
    EXPECT_TRUE(IsDestroyed(probe) && probe->parentItem() == nullptr && !probe->window());
    RunFrames();
    EXPECT_FALSE(probe.isNull()) << "the next scene's first whole frame deletes nothing of it";
    RunFrames();
    EXPECT_TRUE(probe.isNull());
    EXPECT_EQ(Scenes::ActiveName(), "OtherProbe");
    EXPECT_EQ(kept->parentItem(), Stage::At(Layer::Popups));
    EXPECT_EQ(changes, (QStringList{">Probe", "Probe>OtherProbe"}));
}

TEST(Scenes, APreparedSceneIsMadeAheadWithoutCallsAndShowsAsItWasMadeOrGoesWithoutAny)
{
    LifeProbe::log.clear();
    LifeProbe::made.clear();
    const auto load = Scenes::LoadInBackground("PreparedProbe", false);
    RunFrames(2);
    EXPECT_TRUE(LifeProbe::made.isEmpty()); // not asked to prepare
    Scenes::Prepare("PreparedProbe");
    RunFrames(3);
    ASSERT_EQ(LifeProbe::made.size(), 4);
    EXPECT_TRUE(LifeProbe::log.isEmpty());
    EXPECT_TRUE(Lifecycle::IsHeld(LifeProbe::made[0]));
    EXPECT_EQ(Scenes::Active(), nullptr);
    EXPECT_EQ(LifeProbe::made[0]->width(), Stage::At(Layer::Scene)->width()); // made at the scene's size

    load->allowActivation = true;
    RunFrames();
    ASSERT_TRUE(load->isDone);
    EXPECT_EQ(Scenes::Active(), LifeProbe::made[0].data());
    EXPECT_EQ(LifeProbe::made.size(), 4); // the same nodes, not made again
    EXPECT_FALSE(Lifecycle::IsHeld(LifeProbe::made[0]));
    EXPECT_EQ(LifeProbe::log.count("create"), 4);
    EXPECT_EQ(LifeProbe::log.count("enable"), 4);
    EXPECT_EQ(LifeProbe::log.count("start"), 4);

    // One that another load replaces before it shows goes without a call.
    LifeProbe::log.clear();
    LifeProbe::made.clear();
    Scenes::Prepare("PreparedProbe");
    RunFrames(2);
    ASSERT_EQ(LifeProbe::made.size(), 4);
    Scenes::Load("OtherProbe");
    RunFrames();
    EXPECT_EQ(Scenes::ActiveName(), "OtherProbe");
    EXPECT_EQ(LifeProbe::made.count(nullptr), 4);
    EXPECT_EQ(LifeProbe::log.count("create"), 0);
}

TEST(Scenes, ASceneAskedForWhileItsTemplateCompilesIsMadeFromItOnceCompiledWithNoCompilingInAFrame)
{
    LifeProbe::made.clear();
    // Asked for ahead, then at once, then one never asked for before.
    Scenes::Prepare("PreparedProbe");
    RunFrames(1);
    EXPECT_EQ(LifeProbe::made.size(), 4);
    Scenes::Load("PreparedProbe");
    RunFrames(1);
    EXPECT_EQ(Scenes::ActiveName(), "PreparedProbe");
    EXPECT_EQ(Scenes::Active(), LifeProbe::made[0].data());
    Scenes::Load("Probe");
    RunFrames(1);
    EXPECT_EQ(Scenes::ActiveName(), "Probe");
    EXPECT_EQ(Scenes::Active()->objectName(), "probe");
    EXPECT_EQ(Templates::CompiledAtOnce().filter("ProbeScene"), QStringList());
}

TEST(Incubation, TwoMadeAtOnceEachLetInOnlyItsOwnNodes)
{
    LifeProbe::log.clear();
    LifeProbe::made.clear();
    QQmlComponent* source = Templates::Load("PreparedProbeScene");
    Templates::Incubation first(source, {300, 200});
    auto second = std::make_unique<Templates::Incubation>(source, QSizeF(300, 200));
    while (!first.IsReady() || !second->IsReady()) {
        first.Continue();
        second->Continue();
    }
    ASSERT_EQ(LifeProbe::made.size(), 8);
    const QPointer<QQuickItem> taken = first.Take(Stage::At(Layer::Popups));
    EXPECT_EQ(LifeProbe::log.count("create"), 4);
    int held = 0;
    for (const auto& node : std::as_const(LifeProbe::made))
        held += Lifecycle::IsHeld(node) ? 1 : 0;
    EXPECT_EQ(held, 4);
    second.reset(); // the other one, never taken, goes without a call
    EXPECT_EQ(LifeProbe::made.count(nullptr), 4);
    EXPECT_EQ(LifeProbe::log.count("create"), 4);
    DestroyImmediately(taken);
}

TEST(Incubation, OnTheVirtualClockFramesDecideWhatCountsAsMadeNotHowFarItsShareOfTimeWent)
{
    QQmlComponent* source = Templates::Load("PreparedProbeScene");
    // However long a share is, and whether the machine finishes the template in the first or the last one, each of
    // the first frames made some of it and none after: what reads a quiet frame from it plays the same.
    for (const double share : {10.0, Templates::Incubation::FrameShare}) {
        Templates::Incubation incubation(source, {300, 200});
        const std::uint64_t before = Templates::Made();
        for (int call = 0; call < Templates::Incubation::VirtualFrames + 3; ++call)
            incubation.Continue(share);
        EXPECT_EQ(Templates::Made() - before, std::uint64_t(Templates::Incubation::VirtualFrames)) << share;
        EXPECT_TRUE(incubation.IsReady());
    }
    LifeProbe::made.clear();
}

TEST(BackKey, OnlyTheTopmostLayerThatWantsThePressIsToldAndAManagerHearsItBesides)
{
    auto* scene = qobject_cast<BackTaker*>(
        Make("BackTaker { BackTaker { objectName: \"inner\" } "
             "BackTaker { objectName: \"raised\"; z: 1 } BackTaker { objectName: \"later\" } }"));
    auto* inner = scene->findChild<BackTaker*>("inner");
    auto* raised = scene->findChild<BackTaker*>("raised");
    QQmlComponent component(&Templates::Engine());
    component.setData("import Lettaro\nBackTaker { }", QUrl("taker.qml"));
    auto* popup = qobject_cast<BackTaker*>(Templates::Instantiate(&component, Stage::At(Layer::Popups)));
    auto* watcher = qobject_cast<BackTaker*>(Templates::Instantiate(&component, Stage::At(Layer::Managers)));
    ASSERT_TRUE(scene && inner && raised && watcher && popup);
    RunFrames();

    Lifecycle::PressBackKey();
    EXPECT_EQ(popup->heard, 1) << "the popups' layer is over the scene";
    EXPECT_EQ(scene->heard + inner->heard + raised->heard, 0);
    EXPECT_EQ(watcher->heard, 1);

    popup->setVisible(false);
    Lifecycle::PressBackKey();
    EXPECT_EQ(raised->heard, 1) << "of siblings, the greater z is on top, before the later one";
    raised->setZ(-1);
    Lifecycle::PressBackKey();
    EXPECT_EQ(scene->findChild<BackTaker*>("later")->heard, 1) << "then the later sibling";
    EXPECT_EQ(inner->heard + scene->heard, 0);
    EXPECT_EQ(watcher->heard, 3);
    DestroyImmediately(popup);
    DestroyImmediately(watcher);
    DestroyImmediately(scene);
}

TEST(Lifecycle, WhatLeavesIsQuietedAtOnceItsNodesGoAtOnceAndTheRestAShareAFrameOverTheFramesAfter)
{
    constexpr int Rows = 400;
    QuietProbe::log.clear();
    QuietProbe::gone = 0;
    // What stays on the stage and hears whatever of the tree still runs.
    auto* listener = qobject_cast<QuietProbe*>(Make("QuietProbe {}"));
    Templates::Engine().rootContext()->setContextProperty("listener", listener);
    // Many plain items of its own with timers, a few nodes deep in it, and views, a loader and a layer.
    QByteArray many;
    for (int i = 0; i < Rows; ++i)
        many += QByteArray(R"(
            Item {
                objectName: "row%1"; width: 10; height: 10
                Timer { running: true; repeat: true; interval: 40; onTriggered: listener.Ping("inner timer") }
                Rectangle { width: parent.width; height: 10 }
            })")
                    .replace("%1", QByteArray::number(i));
    const QPointer<QQuickItem> root = Make(R"(
        QuietProbe {
            id: root
            Timer { running: true; repeat: true; interval: 40; onTriggered: root.Ping("timer") }
            SequentialAnimation {
                running: true; loops: Animation.Infinite
                PauseAnimation { duration: 40 }
                ScriptAction { script: root.Ping("animation") }
            }
            Clip { name: "Beat"; loops: Animation.Infinite; PauseAnimation { duration: 40 } ScriptAction { script: root.KeyFrame("beat") } }
            Row {
                Repeater { model: 5; QuietProbe {} }
            }
            ListView { width: 100; height: 100; model: 3; delegate: QuietProbe { width: 10; height: 10 } }
            Loader { sourceComponent: Component { QuietProbe {} } }
            Item { Rectangle { width: 10; height: 10; layer.enabled: true } }
            Item { Item { QuietProbe { Item {} } } }
            Column {)" + many + R"(
            }
        })");
    auto* node = qobject_cast<QuietProbe*>(root.data());
    ASSERT_NE(node, nullptr);
    node->OnKeyFrameEvent().Subscribe(node, [](const QString& event) { QuietProbe::log.append("key frame " + event); });
    node->PlayClip("Beat");
    Event<> outside;
    QList<QPointer<QuietProbe>> inner;
    for (QuietProbe* each : FindAllBelow<QuietProbe>(root)) {
        if (each == node)
            continue;
        inner.append(each);
        outside.Subscribe(each, [] { QuietProbe::log.append("event"); });
        each->StartRoutine(EveryFrame(&QuietProbe::log));
    }
    ASSERT_EQ(inner.size(), 5 + 3 + 1 + 1);
    // Plain items that own work of their own: a tween.
    const QPointer<QQuickItem> row = FindNamed(root, "row7");
    ASSERT_NE(row, nullptr);
    Tween::Value(row.data(), 0, 1, 100, [](double) { QuietProbe::log.append("tween"); });
    // One of its own that it shows on another layer, as a reward that flies over the popups.
    const QPointer<QQuickItem> elsewhere = new QQuickItem(node);
    elsewhere->setParentItem(Stage::At(Layer::Popups));
    RunFrames(6);
    outside.Raise();
    for (const QString& heard : {"timer", "animation", "key frame beat", "inner timer", "event", "routine", "tween"})
        ASSERT_TRUE(QuietProbe::log.contains(heard)) << qPrintable(heard) << " is heard while it stands";

    QuietProbe::log.clear();
    DestroyImmediately(root);
    EXPECT_EQ(QuietProbe::log.count("destroy"), inner.size() + 1) << "every node has its OnDestroy at once";
    EXPECT_TRUE(root.isNull());
    EXPECT_EQ(inner.count(nullptr), inner.size()) << "its nodes go at once: what points to one finds none";
    EXPECT_EQ(QuietProbe::gone, inner.size() + 1);
    ASSERT_TRUE(row);
    EXPECT_TRUE(IsDestroyed(row)) << "what waits reads as gone";
    EXPECT_FALSE(Owner(row).IsAlive()) << "and owns nothing";
    EXPECT_EQ(Stage::At(Layer::Scene)->childItems().size(), 1) << "it is off the stage";
    EXPECT_FALSE(elsewhere && elsewhere->isVisible() && elsewhere->parentItem())
        << "what it showed elsewhere draws nothing either";
    EXPECT_GT(Lifecycle::BuriedCount(), 3 * Lifecycle::TakeApartShare) << "most of it is deleted in later frames";

    QuietProbe::log.clear();
    int frames = 0;
    for (qsizetype left = Lifecycle::BuriedCount(); left > 0; ++frames) {
        outside.Raise();
        RunFrames();
        const qsizetype now = Lifecycle::BuriedCount();
        EXPECT_LT(now, left);
        EXPECT_LE(left - now, Lifecycle::TakeApartShare + 10) << "a share a frame";
        left = now;
        ASSERT_LT(frames, 100);
    }
    RunFrames(6);
    EXPECT_GT(frames, 2);
    EXPECT_TRUE(row.isNull() && elsewhere.isNull()) << "nothing of it is left over";
    EXPECT_EQ(QuietProbe::log, QStringList()) << "no timer, animation, key frame, subscription, routine or tween "
                                                 "of it answers";
    EXPECT_EQ(QuietProbe::gone, inner.size() + 1);
    Templates::Engine().rootContext()->setContextProperty("listener", nullptr);
    DestroyImmediately(listener);
}

TEST(Lifecycle, TheNodesThatGoAtOnceInAFrameAreThatFramesShareOfDeletions)
{
    // Plain items buried earlier wait their turn.
    QByteArray plain;
    for (int i = 0; i < 2 * Lifecycle::TakeApartShare; ++i)
        plain += "Item { Item {} }\n";
    DestroyImmediately(Make("Item { " + plain + " }"));
    // A tree of more nodes than a frame's share leaves in the middle of a frame, as a scene does.
    QByteArray nodes;
    for (int i = 0; i < Lifecycle::TakeApartShare + 50; ++i)
        nodes += "QuietProbe { Item {} }\n";
    const QPointer<QQuickItem> leaving = Make("Item { Column { " + nodes + " } }");
    auto* timer = qobject_cast<QuietProbe*>(Make("QuietProbe {}"));
    qsizetype buried = -1;
    timer->After(0, [&] {
        DestroyImmediately(leaving);
        buried = Lifecycle::BuriedCount();
    });
    RunFrames();
    ASSERT_TRUE(leaving.isNull());
    EXPECT_EQ(Lifecycle::BuriedCount(), buried) << "the frame that buried them deletes nothing more";
    RunFrames();
    EXPECT_LT(Lifecycle::BuriedCount(), buried) << "the next has a share of its own";
    EXPECT_GE(Lifecycle::BuriedCount(), buried - Lifecycle::TakeApartShare - 10);
    DestroyImmediately(timer);
    RunFrames(20);
    EXPECT_FALSE(Lifecycle::IsAnyBuried());
}

/// A node that follows the window's size, as a card that fits itself to the stage does.
class StageFollower : public QuietProbe {
    Q_OBJECT

protected:
    void OnCreate() override
    {
        connect(Stage::Root(), &QQuickItem::heightChanged, this, [this] { Ping("stage"); });
    }
};

QML_TYPE(StageFollower)

TEST(Lifecycle, AWholeSceneLeavesTheWindowAtOnceAndNothingOfItIsEvaluatedWhileItsNodesTooWaitToBeDeleted)
{
    // Its bindings end as Qt ends a template's context, which leaves its objects to the frames after; or, on a Qt
    // whose engine that does not reach, as Qt ends it when the template's root goes, each root at once and alone.
    QList<Lifecycle::BindingsEnd> ends = {Lifecycle::BindingsEnd::ByRoot};
    if (Lifecycle::CanEndByContext())
        ends.prepend(Lifecycle::BindingsEnd::ByContext);
    const Lifecycle::BindingsEnd usual = Lifecycle::EndOfBindings();
    for (const Lifecycle::BindingsEnd end : ends) {
        const bool byContext = end == Lifecycle::BindingsEnd::ByContext;
        SCOPED_TRACE(byContext ? "by context" : "by root");
        Lifecycle::SetEndOfBindings(end);
        QuietProbe::log.clear();
        QuietProbe::gone = 0;
        // What stays: something the scene's bindings and handlers read, and what hears them.
        auto* listener = qobject_cast<QuietProbe*>(Make("QuietProbe {}"));
        auto* outside = Make("Item {}");
        SetParent(outside, Stage::At(Layer::Popups));
        Templates::Engine().rootContext()->setContextProperty("listener", listener);
        Templates::Engine().rootContext()->setContextProperty("outside", outside);
        QByteArray rows;
        for (int i = 0; i < 400; ++i)
            rows += "QuietProbe { width: outside.width; Rectangle { width: { listener.Ping(\"binding\"); return "
                    "outside.width } } }\n";
        // Templates within it too, each with a context of its own: a repeater's rows and a loader's item.
        const QPointer<QQuickItem> root = Make(R"(
            Item {
                id: scene
                StageFollower { id: follower }
                Connections { target: outside; function onHeightChanged() { listener.Ping("handler") } }
                Timer { running: true; repeat: true; interval: 40; onTriggered: listener.Ping("timer") }
                SequentialAnimation {
                    running: true; loops: Animation.Infinite
                    PauseAnimation { duration: 40 }
                    ScriptAction { script: listener.Ping("animation") }
                }
                Item {
                    Repeater {
                        model: 3
                        QuietProbe { width: { listener.Ping("binding"); return outside.width + scene.width } }
                    }
                }
                Loader {
                    sourceComponent: Component {
                        Item { Item { width: { listener.Ping("binding"); return outside.width } } }
                    }
                }
                Column { )" + rows + R"( }
            })");
        ASSERT_TRUE(root);
        RunFrames(6);
        QList<QPointer<QuietProbe>> nodes;
        for (QuietProbe* node : FindAllBelow<QuietProbe>(root))
            nodes.append(node);
        ASSERT_EQ(nodes.size(), 1 + 3 + 400);
        outside->setWidth(outside->width() + 10);
        outside->setHeight(outside->height() + 10);
        Stage::Root()->setHeight(Stage::Root()->height() + 1);
        for (const QString& heard : {"binding", "handler", "stage", "timer", "animation"})
            ASSERT_TRUE(QuietProbe::log.contains(heard)) << qPrintable(heard) << " is heard while it stands";

        QuietProbe::log.clear();
        Lifecycle::Leave(root);

        EXPECT_EQ(QuietProbe::log.count("destroy"), nodes.size()) << "every node has its OnDestroy at once";
        if (byContext) {
            ASSERT_TRUE(root);
            EXPECT_TRUE(!root->parentItem() && !root->window()) << "it is off the window";
            EXPECT_EQ(nodes.count(nullptr), 0) << "nothing of it is deleted in the frame it leaves";
        } else {
            EXPECT_TRUE(root.isNull()) << "the roots of its templates go at once";
            EXPECT_EQ(nodes.count(nullptr), 3) << "the repeater's rows are roots of their own; the rest waits";
        }
        EXPECT_EQ(Stage::At(Layer::Scene)->childItems().size(), 1) << "it is off the stage";
        for (const QPointer<QuietProbe>& node : nodes)
            if (node)
                ASSERT_TRUE(IsDestroyed(node) && !Owner(node).IsAlive() && !Lifecycle::All().contains(node));
        ASSERT_TRUE(Lifecycle::IsAnyBuried());

        QuietProbe::log.clear();
        int frames = 0;
        for (; Lifecycle::IsAnyBuried() && frames < 100; ++frames) {
            // What it read and heard outside goes on changing meanwhile.
            outside->setWidth(outside->width() + 1);
            outside->setHeight(outside->height() + 1);
            Stage::Root()->setHeight(Stage::Root()->height() + 1);
            const qsizetype before = Lifecycle::BuriedCount();
            RunFrames();
            EXPECT_LE(before - Lifecycle::BuriedCount(), Lifecycle::TakeApartShare + 10);
        }
        Stage::Root()->setHeight(Stage::Root()->height() - frames - 2);
        EXPECT_GE(frames, 3);
        EXPECT_TRUE(root.isNull());
        EXPECT_EQ(nodes.count(nullptr), nodes.size());
        EXPECT_EQ(QuietProbe::log, QStringList())
            << "no binding, handler, timer, animation or signal of the stage reaches it";
        Templates::Engine().rootContext()->setContextProperty("listener", nullptr);
        Templates::Engine().rootContext()->setContextProperty("outside", nullptr);
        DestroyImmediately(listener);
        DestroyImmediately(outside);
        RunFrames();
    }
    Lifecycle::SetEndOfBindings(usual);
}

/// An item that deletes another when it goes, as a C++ owner of what it shows may.
class Deleter : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* victim MEMBER victim)

public:
    ~Deleter() override { delete victim.data(); }
    QPointer<QQuickItem> victim;
};

QML_TYPE(Deleter)

TEST(Lifecycle, WhatIsTakenApartIsDeletedOnceWhateverElseDeletesItsPiecesMeanwhile)
{
    // Qt's own kinds that hold what is in them: a flickable's content, a positioner's rows, a repeater's and a
    // view's delegates, a loader's item; and one of ours that deletes an item elsewhere in the tree when it goes.
    QByteArray rows;
    for (int i = 0; i < 300; ++i)
        rows += "Item { width: 10; height: 10; Rectangle { objectName: \"row" + QByteArray::number(i) +
                "\"; anchors.fill: parent; Text { text: \"" + QByteArray::number(i) + "\" } } }\n";
    const QPointer<QQuickItem> root = Make(R"(
        QuietProbe {
            Deleter { victim: late }
            Flickable {
                width: 100; height: 100; contentHeight: column.height
                Column { id: column; )" + rows +
                                           R"( }
            }
            Column { Repeater { model: 20; Rectangle { width: 10; height: 10 } } }
            ListView { width: 100; height: 100; model: 5; delegate: Rectangle { width: 10; height: 10 } }
            Loader { sourceComponent: Component { Item { Item { Rectangle {} } } } }
            Item { Item { Item { Rectangle { id: late; Item {} } } } }
        })");
    ASSERT_NE(root, nullptr);
    const QPointer<QQuickItem> early = FindNamed(root, "row5");
    const QPointer<QQuickItem> deleted = FindNamed(root, "row200");
    RunFrames(2);

    DestroyImmediately(root);
    ASSERT_TRUE(root.isNull());
    ASSERT_TRUE(early && deleted);
    ASSERT_TRUE(Lifecycle::IsAnyBuried());
    // What still holds a piece of it may destroy or delete it meanwhile: a destroy leaves it to its turn, a delete
    // takes it out of the way.
    DestroyImmediately(early);
    EXPECT_TRUE(early) << "a piece that is buried goes in its turn";
    delete deleted.data();
    for (int frames = 0; Lifecycle::IsAnyBuried() && frames < 100; ++frames)
        RunFrames();
    RunFrames(2);
    EXPECT_FALSE(Lifecycle::IsAnyBuried());
    EXPECT_TRUE(early.isNull());
}

TEST(QtTypes, AnObjectIsToldByTheTypeItIsMadeFromWhateverItDeclaresOfItsOwn)
{
    using enum QtTypes::Type;
    struct Case {
        QByteArray qml;
        QList<QtTypes::Type> is;
    };
    const QList<Case> cases = {
        {"ListView {}", {ItemView, Flickable}},
        {"GridView { property int extra: 1 }", {ItemView, Flickable}},
        {"Flickable { function own() {} }", {Flickable}},
        {"Repeater {}", {Repeater}},
        {"Text { property string more }", {Text}},
        {"Timer {}", {Timer}},
        {"NumberAnimation {}", {Animation}},
        {"SequentialAnimation { PauseAnimation {} }", {Animation, AnimationGroup, SequentialAnimation}},
        {"ParallelAnimation {}", {Animation, AnimationGroup}},
        {"Behavior {}", {Behavior}},
        {"Item {}", {}},
        {"TextInput {}", {TextInput}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.qml.constData());
        QQmlComponent component(&Templates::Engine());
        component.setData("import QtQuick\n" + each.qml, QUrl("type.qml"));
        const std::unique_ptr<QObject> object(component.create());
        ASSERT_NE(object, nullptr) << qPrintable(component.errorString());
        for (int type = 0; type <= int(Text); ++type)
            EXPECT_EQ(QtTypes::Is(object.get(), QtTypes::Type(type)), each.is.contains(QtTypes::Type(type)))
                << "type " << type;
    }
}

TEST(Lifecycle, NothingBuriedOutlivesTheShutDown)
{
    const QPointer<QQuickItem> root = Make("QuietProbe { Item { " + QByteArray("Item {}\n").repeated(900) + " } }");
    const QPointer<QQuickItem> inner = root->childItems().first();
    DestroyImmediately(root);
    ASSERT_GT(Lifecycle::BuriedCount(), 0);
    FrameLoop::ShutDown();
    EXPECT_EQ(Lifecycle::BuriedCount(), 0);
    EXPECT_TRUE(inner.isNull());
}

TEST(SceneInstance, IsTheNewestNodeShownNeitherOneHeldInASceneMadeAheadNorOneBeingDestroyed)
{
    SceneInstance<LifeProbe> instance;
    QPointer<QQuickItem> shown = Make("LifeProbe {}");
    instance.Add(qobject_cast<LifeProbe*>(shown));
    QPointer<QQuickItem> ahead;
    {
        const Lifecycle::Hold hold;
        ahead = Make("LifeProbe {}");
    }
    instance.Add(qobject_cast<LifeProbe*>(ahead));
    ASSERT_TRUE(Lifecycle::IsHeld(qobject_cast<Node*>(ahead)));
    EXPECT_EQ(instance.Get(), shown.data()) << "the one made ahead answers nothing yet";

    Lifecycle::Admit(ahead);
    RunFrames();
    EXPECT_EQ(instance.Get(), ahead.data());
    Destroy(ahead);
    EXPECT_EQ(instance.Get(), shown.data()) << "nor does one on its way out";
    RunFrames();
    instance.Remove(qobject_cast<LifeProbe*>(shown));
    EXPECT_EQ(instance.Get(), nullptr);
    DestroyImmediately(shown);
}

TEST(Items, ATagFindsTheShownItemsOnTheStageThatCarryItNowInTheStagesOrder)
{
    // Tagged by an Area and by a node, in and out of view, retagged, deleted and taken off the stage.
    QPointer<QQuickItem> root = Make(R"(Item {
        Item { objectName: "hidden"; visible: false; Area { tag: "coin" } }
        Column {
            Item { objectName: "first"; Item { objectName: "inner"; Area { tag: "coin" } } }
            Node { objectName: "second"; tag: "coin" }
        }
        Node { objectName: "retagged"; tag: "coin" }
        Item { objectName: "last"; Area { tag: "coin" } }
        Item { objectName: "gone"; Area { tag: "coin" } }
        Item { objectName: "away"; Area { tag: "coin" } }
    })");
    ASSERT_TRUE(root);
    const auto names = [](const QList<QQuickItem*>& items) {
        QStringList found;
        for (const QQuickItem* item : items)
            found.append(item->objectName());
        return found;
    };
    EXPECT_EQ(names(FindAllWithTag("coin")), QStringList({"inner", "second", "retagged", "last", "gone", "away"}));

    SetTag(FindNamed(root, "retagged"), "note");
    delete FindNamed(root, "gone");
    const std::unique_ptr<QQuickItem> away(FindNamed(root, "away"));
    away->setParentItem(nullptr);
    FindNamed(root, "hidden")->setVisible(true);
    EXPECT_EQ(names(FindAllWithTag("coin")), QStringList({"hidden", "inner", "second", "last"}));
    EXPECT_EQ(FindWithTag("coin"), FindNamed(root, "hidden"));
    EXPECT_EQ(names(FindAllWithTag("note")), QStringList({"retagged"}));
    EXPECT_EQ(FindWithTag("none"), nullptr);
    DestroyImmediately(root);
}

#include "SceneTest.moc"

TEST(Pictures, ThePicturesKeptForReuseStayWithinTheirBytesWhileOneGrowsThroughManySizes)
{
    auto* provider = static_cast<QQuickImageProvider*>(Templates::Engine().imageProvider("picture"));
    ASSERT_NE(provider, nullptr);
    QSize size;
    const QImage first = provider->requestImage("chests%2Fgold", &size, {600, 600});
    EXPECT_FALSE(first.isNull());
    // The same picture at the same size comes from what is kept.
    EXPECT_EQ(provider->requestImage("chests%2Fgold", &size, {600, 600}).constBits(), first.constBits());
    // A picture scaled up frame by frame is drawn at every size, each over a megabyte.
    for (int side = 600; side < 1200; side += 10)
        provider->requestImage("chests%2Fgold", &size, {side, side});
    EXPECT_LE(Pictures::RecentBytes(), 8 << 20);
    EXPECT_GT(Pictures::RecentBytes(), 4 << 20);
}

TEST(Pictures, EmojiDrawnAheadOnAWorkerAreTheOnesDrawnWhenAsked)
{
    QList<QImage> asked;
    for (const QString emoji : {"🦊", "🐼", "🍀"})
        asked.append(Pictures::Render(emoji, {90, 90}));
    Pictures::ForgetRecent();
    // The avatars' table names these among others; the next frame waits for the worker, as it does for any.
    Pictures::DrawAhead({"social/AvatarDataTable", "properties/ProgressionRewardTable"});
    RunFrames(1);
    for (const QString emoji : {"🦊", "🐼", "🍀"})
        EXPECT_EQ(Pictures::Render(emoji, {90, 90}), asked.takeFirst()) << qPrintable(emoji);
    Pictures::ForgetRecent();
}

TEST(Pictures, EmojiAreDrawnAsTextWouldBeAndLeaveNoCopyBehindOnceForgotten)
{
    const auto heap = [] {
        const auto info = mallinfo2();
        return qint64(info.uordblks + info.hblkhd);
    };
    Pictures::Render("🦊", {64, 64}); // the font and the layout's first needs
    Pictures::ForgetRecent();
    // A hundred and twenty different emoji, as the tiles and the rewards show over many matches. The heap is the
    // process's, which Qt's own threads share: a copy left behind shows in every round, their work now and then in
    // one.
    qint64 grown = std::numeric_limits<qint64>::max();
    for (int round = 0; round < 3 && grown >= 1 << 20; ++round) {
        const qint64 before = heap();
        for (char32_t code = 0x1F400; code < 0x1F478; ++code)
            EXPECT_FALSE(Pictures::Render(QString::fromUcs4(&code, 1), {64, 64}).isNull());
        Pictures::ForgetRecent();
        grown = std::min(grown, heap() - before);
    }
    EXPECT_LT(grown, 1 << 20);

    QFont font("Noto Color Emoji");
    font.setPixelSize(109);
    font.setStyleStrategy(QFont::NoFontMerging);
    for (const QString emoji : {"🦊", "🧑‍🍳", "🇫🇷", "❤️"}) {
        QImage text({136, 136}, QImage::Format_ARGB32_Premultiplied);
        text.fill(Qt::transparent);
        QPainter painter(&text);
        painter.setFont(font);
        painter.drawText(text.rect(), Qt::AlignCenter, emoji);
        painter.end();
        EXPECT_EQ(Pictures::Render(emoji, {136, 136}), text) << qPrintable(emoji);
    }
}

namespace {

QImage Asked(const QString& name, QSize size)
{
    auto* provider = static_cast<QQuickImageProvider*>(Templates::Engine().imageProvider("picture"));
    QSize given;
    return provider->requestImage(QString::fromLatin1(QUrl::toPercentEncoding(name)), &given, size);
}

/// Emoji and drawings, at the sizes a template asks for and at their masters' own.
const QList<std::pair<QString, QSize>> somePictures = {{"🦊", {90, 90}},
                                                       {"🦊", {136, 136}},
                                                       {"🧑‍🍳", {48, 60}},
                                                       {"chests/gold", {195, 240}},
                                                       {"ui/close", {72, 72}}};

} // namespace

TEST(Pictures, APictureForeseenAtItsSizeIsDrawnOnAWorkerAndTakenWithTheSamePixels)
{
    QList<QImage> onTheMainThread;
    for (const auto& [name, size] : somePictures)
        onTheMainThread.append(Asked(name, size));
    Pictures::ForgetRecent();
    for (const auto& [name, size] : somePictures)
        Pictures::Foresee(name, size);
    // The next frame waits for the worker, as it does for any.
    RunFrames(1);
    for (const auto& [name, size] : somePictures)
        EXPECT_EQ(Asked(name, size), onTheMainThread.takeFirst()) << qPrintable(name);
    EXPECT_EQ(Pictures::DrawnOnMainThread(), QStringList());
    // At another size it is drawn where it is asked for.
    Asked("chests/gold", {100, 100});
    EXPECT_EQ(Pictures::DrawnOnMainThread(), QStringList{"chests/gold 100x100"});
}

TEST(Pictures, APictureDrawnWhileTheWorkersAreBusyDoesNotWaitForThem)
{
    // Qt's painter shares a large fill out among the threads of Qt's pool and waits for the pieces: with one such
    // thread, a worker that held it would hold up the main thread's drawing.
    QThreadPool& qtPool = *QThreadPool::globalInstance();
    const int qtThreads = qtPool.maxThreadCount();
    qtPool.setMaxThreadCount(1);
    QSemaphore started, release;
    std::jthread worker;
    const std::shared_ptr<void> restore(nullptr, [&](void*) {
        release.release();
        worker = {};
        RunFrames(1);
        qtPool.setMaxThreadCount(qtThreads);
        Pictures::ForgetRecent();
    });
    worker = std::jthread([&] {
        Pictures::AsWorker([&] {
            started.release();
            release.acquire();
        });
    });
    started.acquire();
    // Drawn once the worker is done, the others meanwhile.
    for (const auto& [name, size] : somePictures)
        Pictures::Foresee(name, size);

    ASSERT_TRUE(qtPool.tryStart([] {})) << "a worker holds the only thread of Qt's pool";
    EXPECT_FALSE(Pictures::Render("chests/gold", {1024, 1024}).isNull());
    release.release();
    worker = {};
    RunFrames(1);
    for (const auto& [name, size] : somePictures)
        Asked(name, size);
    EXPECT_EQ(Pictures::DrawnOnMainThread(), QStringList()) << "the workers drew what waited once free";
    EXPECT_EQ(qtPool.maxThreadCount(), 1) << "Qt's pool is as wide as before once the workers are done";
}

TEST(Pictures, APictureThatAWorkerIsStillDrawingIsDrawnWhereItIsAskedForWithoutWaitingForTheWorker)
{
    // Every worker's turn is held, so the worker that took the foreseen picture cannot draw it: a busy machine may
    // leave a worker without a core as long. The main thread draws it itself, and sleeps for nothing meanwhile where
    // Qt draws in one piece on any thread; before Qt 6.6 it waits only for the one thread that it draws on.
    const QImage drawnHere = Pictures::Render("chests/gold", {300, 300});
    Pictures::ForgetRecent();
    // The drawing read and the engine made, as a template's first showing finds them.
    (void)Asked("chests/gold", {100, 100});
    QSemaphore started, release;
    std::vector<std::jthread> holders;
    for (int i = 0; i < Pictures::Workers(); ++i)
        holders.emplace_back([&] {
            Pictures::AsWorker([&] {
                started.release();
                release.acquire();
            });
        });
    started.acquire(Pictures::Workers());
    Pictures::Foresee("chests/gold", {300, 300});
    std::this_thread::sleep_for(std::chrono::milliseconds(100)); // the worker takes it and waits for a turn
    const auto sleeps = [] {
        rusage usage{};
        getrusage(RUSAGE_THREAD, &usage);
        return usage.ru_nvcsw;
    };
    const long sleptBefore = sleeps();
    const auto askedAt = std::chrono::steady_clock::now();
    const QImage asked = Asked("chests/gold", {300, 300});
    EXPECT_LT(std::chrono::steady_clock::now() - askedAt, std::chrono::seconds(1)) << "it waited for the worker";
    if (!OnePiece::QtSplits())
        EXPECT_EQ(sleeps() - sleptBefore, 0) << "the main thread waited for another thread";
    EXPECT_EQ(asked, drawnHere);
    EXPECT_EQ(Pictures::DrawnOnMainThread(), (QStringList{"chests/gold 100x100", "chests/gold 300x300"}));
    release.release(Pictures::Workers());
    holders.clear();
    RunFrames(1);
    EXPECT_EQ(Asked("chests/gold", {300, 300}), drawnHere) << "the worker's drawing goes";
    Pictures::ForgetRecent();
}

/// Holds every thread of Qt's pool until a second thread lets them go, long after: work handed to the pool meanwhile
/// waits until then. Once let go, the pool is as wide as before.
class HeldPool {
public:
    explicit HeldPool(std::chrono::seconds holding) : _threads(QThreadPool::globalInstance()->maxThreadCount())
    {
        for (int i = 0; i < _threads; ++i)
            QThreadPool::globalInstance()->start([this] {
                _started.release();
                _release.acquire();
            });
        _started.acquire(_threads);
        _releaser = std::jthread([this, holding] {
            std::this_thread::sleep_for(holding);
            _letGo = true;
            _release.release(_threads);
        });
    }

    bool LetGo() const { return _letGo; }

    void Wait()
    {
        _releaser = {};
        QThreadPool::globalInstance()->waitForDone();
        EXPECT_EQ(QThreadPool::globalInstance()->maxThreadCount(), _threads);
    }

private:
    const int _threads;
    QSemaphore _started, _release;
    std::atomic<bool> _letGo = false;
    std::jthread _releaser;
};

TEST(Pictures, ADrawingThatNoWorkerHasIsDrawnInOnePieceSoThatNoneOfItsFillsWaitsForQtsPool)
{
    // Every thread of Qt's pool is held until a second thread lets them go, long after: a fill that the painter
    // shared out among them would wait until then. The drawing is the same as one drawn where it is asked for.
    const QImage drawnHere = Pictures::Render("ui/sunburst", {450, 450});
    Pictures::ForgetRecent();
    HeldPool held(std::chrono::seconds(1));

    const QImage asked = Asked("ui/sunburst", {450, 450});
    EXPECT_FALSE(held.LetGo()) << "the drawing waited for Qt's pool";
    EXPECT_EQ(asked, drawnHere);
    EXPECT_EQ(Pictures::DrawnOnMainThread(), QStringList{"ui/sunburst 450x450"});
    held.Wait();
    Pictures::ForgetRecent();
}

/// The largest difference of any channel between two pictures of the same size.
int Difference(const QImage& a, const QImage& b)
{
    int most = 0;
    const QImage left = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < left.height(); ++y)
        for (int x = 0; x < left.width(); ++x)
            for (int shift = 0; shift < 32; shift += 8)
                most = std::max(
                    most, std::abs(int((left.pixel(x, y) >> shift) & 0xff) - int((right.pixel(x, y) >> shift) & 0xff)));
    return most;
}

TEST(OnePiece, ScalingConvertingAndDrawingAreDoneWithoutQtsPoolAndAsQtDoesThem)
{
    // A picture with soft edges and gradients, large enough that Qt would cut each of these into pieces.
    QImage source(640, 480, QImage::Format_ARGB32);
    source.fill(Qt::transparent);
    const auto draw = [](QImage& image) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        QLinearGradient gradient(0, 0, image.width(), image.height());
        gradient.setColorAt(0, QColor(255, 80, 0, 255));
        gradient.setColorAt(1, QColor(0, 90, 255, 120));
        painter.setBrush(gradient);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QRectF(image.rect()).adjusted(20, 10, -20, -10));
    };
    draw(source);
    QImage drawnHere(450, 450, QImage::Format_ARGB32_Premultiplied);
    drawnHere.fill(Qt::transparent);
    draw(drawnHere);
    const struct {
        QSize size;
        int within;
    } scalings[] = {{{320, 240}, 3}, {{100, 100}, 4}, {{900, 900}, 8}, {{60, 40}, 4}};
    QList<QImage> qts;
    for (const auto& scaling : scalings)
        qts.append(source.scaled(scaling.size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    const QImage qtsConverted = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);

    // Every thread of Qt's pool is held until a second thread lets them go, long after.
    HeldPool held(std::chrono::seconds(2));
    QList<QImage> scaled;
    for (const auto& scaling : scalings)
        scaled.append(OnePiece::Scaled(source, scaling.size));
    const QImage converted = OnePiece::Converted(source, QImage::Format_ARGB32_Premultiplied);
    QImage drawn(450, 450, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    OnePiece::Run([&] { draw(drawn); });
    EXPECT_FALSE(held.LetGo()) << "it waited for Qt's pool";
    held.Wait();

    for (qsizetype i = 0; i < qts.size(); ++i) {
        ASSERT_EQ(scaled[i].size(), qts[i].size()) << i;
        EXPECT_LE(Difference(scaled[i], qts[i]), scalings[i].within) << i;
    }
    EXPECT_EQ(converted, qtsConverted);
    EXPECT_LE(Difference(drawn, drawnHere), 1) << "Qt's gradients round alike in one piece and in many";
    EXPECT_THROW(OnePiece::Run([] { throw std::runtime_error("failed"); }), std::runtime_error);
}

TEST(Pictures, WhatTheTemplatesAskedForIsDrawnAheadAtTheNextStartNewestFirstWithinItsBytes)
{
    // Each over four megabytes, so that the record keeps the newest few.
    const QList<QSize> large = {{1100, 1100}, {1110, 1110}, {1120, 1120}, {1130, 1130}, {1140, 1140}, {1150, 1150}};
    for (const QSize size : large)
        Asked("chests/gold", size);
    QList<QImage> first;
    for (const auto& [name, size] : somePictures)
        first.append(Asked(name, size));
    Pictures::ForgetRecent();

    Pictures::DrawAhead({});
    RunFrames(1);
    for (const auto& [name, size] : somePictures)
        EXPECT_EQ(Asked(name, size), first.takeFirst()) << qPrintable(name);
    EXPECT_EQ(Pictures::DrawnOnMainThread(), QStringList());
    Asked("chests/gold", large.first());
    Asked("chests/gold", large.last());
    EXPECT_EQ(Pictures::DrawnOnMainThread(), QStringList{"chests/gold 1100x1100"}) << "the oldest did not fit";
    Pictures::ForgetRecent();
}

TEST(Pictures, ADamagedRecordDrawsNothingAheadAndNothingItShouldNot)
{
    ASSERT_TRUE(Files::Write(Profile::Path("cache/pictures.txt"),
                             "72 72 ui/close\n99999 99999 chests/gold\n-4 8 ui/close\n64 64 ../../secret\n64 64 "
                             "no/such\n64\n\n\xff\xfe 12 garbage\n40000 1 ui/back\n"));
    const int faults = Faults::Count();
    Pictures::DrawAhead({});
    RunFrames(1);
    EXPECT_EQ(Faults::Count(), faults);
    Asked("ui/close", {72, 72});
    EXPECT_EQ(Pictures::DrawnOnMainThread(), QStringList()) << "the one good line is drawn ahead";
    Pictures::ForgetRecent();
}
