/*
 * Checks the ways into the debug panel, namely a long press, repeated shakes and a key on the
 * desktop, along with the controller's log copy, the super user rule and a deliberate crash by
 * tapping. Input is written straight into the controller's input fields, and time advances by
 * pairing one controller update with one rendered frame. The panel tests first become super user
 * on the staging backend.
 */
#include "debug/DebuggerController.h"
#include "backend/CorvaneConfig.h"
#include "debug/DebugPanel.h"
#include "debug/SuperUser.h"
#include "debug/TripleTapCrash.h"
#include "drive/Driver.h"
#include "engine/scene/Stage.h"
#include "support/Testing.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickWindow>

namespace {

/// A super user's controller: every player on the staging backend is one.
DebuggerController& SuperUsersController()
{
    // The environment is set before the status because the status depends on it. The controller is
    // static, so its hold state and shake count carry over to later calls in the same process.
    Stage::Open(QSize(750, 1334));
    CorvaneConfig::Instance().SetEnvironment(CorvaneConfig::Environment::Staging);
    SuperUser::SetSuperUserStatus();
    static DebuggerController controller;
    return controller;
}

void Frames(DebuggerController& controller, double seconds)
{
    // Seconds become frames at 60 a second, rounded to the nearest: 2.9 gives 174 and 1.0 / 60
    // gives exactly one. Without the added half, a product just below a whole number would lose a
    // frame.
    for (int frame = 0; frame < int(seconds * 60 + 0.5); ++frame) {
        controller.OnUpdate();
        RunFrames(1);
    }
}

} // namespace

TEST(DebuggerController, HoldingThreeSecondsOnAnEmptySpotTogglesThePanelOncePerHold)
{
    DebuggerController& controller = SuperUsersController();
    ASSERT_TRUE(SuperUser::IsSuperUser());
    DebugPanel& panel = DebugPanel::Instance();

    controller.input.pointerDown = true;
    // 174 frames stay short of the three seconds; the 12 that follow make 186 and cross it.
    Frames(controller, 2.9);
    EXPECT_FALSE(panel.IsVisible());
    Frames(controller, 0.2);
    EXPECT_TRUE(panel.IsVisible());
    const QString shot = qEnvironmentVariable("LETTARO_DEBUG_SHOT");
    if (!shot.isEmpty()) {
        panel.Hide();
        controller.InitDebuggerInfoPane();
        panel.Show();
        RunFrames(2);
        EXPECT_TRUE(Driver().Shot(shot));
    }
    Frames(controller, 4); // held on: no second toggle
    EXPECT_TRUE(panel.IsVisible());

    // Letting go ends the hold, and only then can a new one count. The second hold closes the
    // panel that the first one opened.
    controller.input.pointerDown = false;
    Frames(controller, 0.1);
    controller.input.pointerDown = true;
    Frames(controller, 3.1);
    EXPECT_FALSE(panel.IsVisible());

    // A press on a control does not count.
    controller.input.pointerDown = false;
    Frames(controller, 0.1);
    QObject button;
    controller.input.pointerDown = true;
    controller.input.pressedControl = &button;
    Frames(controller, 4);
    EXPECT_FALSE(panel.IsVisible());
}

TEST(DebuggerController, EveryFifthStrongShakeTogglesThePanel)
{
    DebuggerController& controller = SuperUsersController();
    const auto shake = [&](double strength, double gap) {
        controller.input.acceleration = QVector3D(0, float(strength), 0);
        Frames(controller, 1.0 / 60);
        Frames(controller, gap);
    };
    for (int index = 0; index < 4; ++index)
        shake(4.1, 0.25); // 16.8: too weak
    // Strength is judged by its square, and 25 is enough. Each round takes 1 + 3 frames, so all
    // six fit into 0.4 seconds and the minimum gap lets just two through.
    for (int index = 0; index < 6; ++index)
        shake(5, 0.05); // too close together: two count
    EXPECT_EQ(controller.ShakeCount(), 2);
    Frames(controller, 0.3);
    // Each round now takes 16 frames, about 0.27 seconds, which is far enough apart for all eight
    // to count: 2 + 8 = 10.
    for (int index = 0; index < 8; ++index)
        shake(5, 0.25);
    EXPECT_EQ(controller.ShakeCount(), 10);
    EXPECT_FALSE(DebugPanel::Instance().IsVisible()); // opened at five, closed at ten

    // On the desktop F9 stands in for a shake.
    for (int index = 0; index < 5; ++index) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F9, Qt::NoModifier);
        // The key goes to the stage's window, not into the input fields. Five presses bring the
        // count from 10 to 15, which toggles the panel open again.
        QCoreApplication::sendEvent(Stage::Window(), &press);
        Frames(controller, 0.25);
    }
    EXPECT_EQ(controller.ShakeCount(), 15);
    EXPECT_TRUE(DebugPanel::Instance().IsVisible());
}

TEST(DebuggerController, TheLogCopyIsColouredAndEmptiedPastItsLimit)
{
    DebuggerController controller;
    controller.OnLog("boom", "at here", "Error");
    EXPECT_TRUE(controller.ErrorLog().startsWith("<color=#ff6666><b>Error</b>: boom\nat here\n</color>\n"));
    controller.OnLog("careful", {}, "Warning");
    EXPECT_TRUE(controller.Log().contains("<color=yellow><b>Warning</b>: careful</color>\n"));
    const QString line = "<color=white><b>Log</b>: </color>\n";
    const qsizetype before = controller.Log().size();
    // The message length leaves room for the markup of its own entry, so the log ends exactly at
    // the limit, which is still allowed.
    controller.OnLog(QString(DebuggerController::MaxBufferLength - before - line.size(), 'x'), {}, "Log");
    EXPECT_EQ(controller.Log().size(), DebuggerController::MaxBufferLength);
    // Even an empty message adds its markup and crosses the limit. The whole log is dropped then,
    // this entry included.
    controller.OnLog("", {}, "Log");
    EXPECT_TRUE(controller.Log().isEmpty());
}

TEST(SuperUser, OtherBackendsAdmitOnlyListedPlayers)
{
    CorvaneConfig::Instance().SetEnvironment(CorvaneConfig::Environment::Beta);
    SuperUser::SetSuperUserStatus();
    EXPECT_FALSE(SuperUser::IsSuperUser()); // no list, no name
    CorvaneConfig::Instance().SetEnvironment(CorvaneConfig::Environment::Staging);
    SuperUser::SetSuperUserStatus();
    EXPECT_TRUE(SuperUser::IsSuperUser());
}

TEST(TripleTapCrash, ThreeQuickTapsCrashAndSlowOnesDoNot)
{
    TripleTapCrash element;
    // Taps 0.35 seconds apart do not add up. The wait after the last one also separates it from
    // the quick series below, which therefore starts at one.
    for (int tap = 0; tap < 3; ++tap) {
        EXPECT_NO_THROW(element.OnPointerDown());
        RunSeconds(0.35);
    }
    element.OnPointerDown();
    RunSeconds(0.25);
    element.OnPointerDown();
    RunSeconds(0.25);
    EXPECT_THROW(element.OnPointerDown(), Exception);
    // The count is cleared before the exception leaves the call, so the next tap starts a new
    // series.
    EXPECT_EQ(element.Taps(), 0);
}
