/*
 * Checks the layout helpers, from plain sums to items that react to the device's screen, to scenes
 * and to slides. The sums are called directly and compared with worked figures. The items are
 * built from QML snippets with `Make`, after the services they consult are in place, and are then
 * driven by frames, changes of visibility or raised events. Hiding an item and showing it again is
 * how these tests disable and enable it, which makes it look at its surroundings anew.
 */
#include "WidgetTesting.h"
#include "engine/core/Services.h"
#include "engine/scene/Items.h"
#include "engine/scene/Scenes.h"
#include "foundation/ui/layout/ColorExtensions.h"
#include "foundation/ui/layout/DeviceScreen.h"
#include "foundation/ui/layout/LayoutMath.h"
#include "foundation/ui/layout/NotchUpdater.h"
#include "foundation/ui/layout/Palette.h"
#include "foundation/ui/layout/PreserveSize.h"
#include "foundation/ui/layout/ResizeRawImageToParent.h"
#include "foundation/ui/layout/RoundedCorners.h"
#include "foundation/ui/layout/TabletBorderScaler.h"
#include "foundation/ui/layout/TagToPositionAdjuster.h"
#include "foundation/ui/layout/iPhoneXNotchController.h"
#include "foundation/ui/neighbours/SlideEvents.h"
#include "foundation/ui/neighbours/TutorialProgress.h"
#include "support/Testing.h"

namespace {

// The fields are public so that a test can change the device after the items exist. The starting
// safe area leaves 132 free at the top and 102 at the bottom, as 2436 - 132 - 2202 = 102.
class FakeScreen : public DeviceScreen {
public:
    QSizeF size = {1125, 2436};
    QRectF safe = {0, 132, 1125, 2202};
    QString model = "iPhone10,3";
    QSizeF Size() const override { return size; }
    QRectF SafeArea() const override { return safe; }
    QString Model() const override { return model; }
};

} // namespace

TEST(Layout, ScalesAndClampsSides)
{
    using RectTransformUtils::ClampRectSideSizeWithMargin;
    // The margin is a share of the side and comes off both ends, and the rest is held between 750
    // and 864. 1200 leaves 960 and is cut to 864, 1000 leaves 800 and stays, and 900 leaves 720
    // and is raised to 750.
    EXPECT_DOUBLE_EQ(ClampRectSideSizeWithMargin(1200, 864, 750, 0.1), 864);
    EXPECT_NEAR(ClampRectSideSizeWithMargin(1000, 864, 750, 0.1), 750 + 114 * (50.0 / 114), 1e-9);
    EXPECT_DOUBLE_EQ(ClampRectSideSizeWithMargin(900, 864, 750, 0.1), 750);

    using CanvasScalerUtils::GetScaleFactor;
    // The width is twice its reference and the height equals its own. A match of 0 takes the
    // width's ratio, 2. A match of 0.5 mixes the two as powers, giving the square root of 2 and
    // not the average 1.5.
    EXPECT_DOUBLE_EQ(GetScaleFactor(1125, 2436, 1125, 2436, 0.5), 1);
    EXPECT_DOUBLE_EQ(GetScaleFactor(2250, 2436, 1125, 2436, 0), 2);
    EXPECT_NEAR(GetScaleFactor(2250, 2436, 1125, 2436, 0.5), std::sqrt(2.0), 1e-12);

    // The match grows with width over height, from 0.65 for a tall phone to 1 at 768 by 1024. The
    // last case, a ratio of 0.66, lands halfway: 0.65 + 0.35 * 9 / 18 = 0.825.
    EXPECT_DOUBLE_EQ(TabletBorderScaler::MatchFor({1125, 2436}), 0.65);
    EXPECT_DOUBLE_EQ(TabletBorderScaler::MatchFor({768, 1024}), 1);
    EXPECT_NEAR(TabletBorderScaler::MatchFor({1000, 1515.15}), 0.65 + 0.35 * (43 - 34) / 18.0, 1e-3);
}

TEST(Layout, TheTabletScalerAndNotchesFollowTheScreen)
{
    // Provided before the items are made, since they already follow the screen by the time `Make`
    // returns.
    auto& screen = dynamic_cast<FakeScreen&>(Services::Provide<DeviceScreen>(std::make_shared<FakeScreen>()));
    auto* root = Make(R"(
        Item {
            CanvasScaler { id: scaler; matchWidthOrHeight: 0.3 }
            TabletBorderScaler { scaler: scaler }
            IPhoneXNotchController { notch: [notch] }
            Rectangle { id: notch; objectName: "notch"; visible: false; height: 60 }
            NotchUpdater { objectName: "moved"; y: 10; notchObj: notch }
        })");
    // The 0.3 written in the snippet has been overwritten with the match for a 1125 by 2436
    // screen.
    EXPECT_DOUBLE_EQ(FindBelow<CanvasScaler>(root)->matchWidthOrHeight, 0.65);
    EXPECT_TRUE(FindNamed(root, "notch")->isVisible());

    // The updater moves down by the notch's height while it shows, and back up when enabled without it.
    auto* moved = FindBelow<NotchUpdater>(root);
    moved->setVisible(false);
    moved->setVisible(true);
    // The item's own 10 plus the notch's 60.
    EXPECT_DOUBLE_EQ(moved->y(), 70);
    FindNamed(root, "notch")->setVisible(false);
    moved->setVisible(false);
    moved->setVisible(true);
    // Back at the starting place, so the earlier shift was undone and not added to.
    EXPECT_DOUBLE_EQ(moved->y(), 10);

    // A tablet with a short safe area shows no notch.
    screen.model = "iPad8,1";
    auto* notches = FindBelow<iPhoneXNotchController>(root);
    // The notch is shown by hand first, so that finding it hidden afterwards is the controller's
    // doing.
    FindNamed(root, "notch")->setVisible(true);
    notches->setVisible(false);
    notches->setVisible(true);
    EXPECT_FALSE(FindNamed(root, "notch")->isVisible());
}

TEST(Layout, PreserveSizeKeepsThePanelWithinTheSafeArea)
{
    auto& screen = dynamic_cast<FakeScreen&>(Services::Provide<DeviceScreen>(std::make_shared<FakeScreen>()));
    screen.safe = {0, 0, 1000, 2000};
    auto* root = Make(R"(
        CanvasScaler {
            referenceResolution: Qt.size(1000, 2000); matchWidthOrHeight: 0
            PreserveSize { objectName: "panel"; width: 10; height: 10 }
        })");
    RunFrames();
    QQuickItem* panel = FindNamed(root, "panel");
    // Both sides come to four fifths of the safe area, 1000 by 2000, whatever size the panel was
    // given.
    EXPECT_NEAR(panel->width(), 800, 1e-9);
    EXPECT_NEAR(panel->height(), 1600, 1e-9); // 2000 leaves 92 too little of its margin
    panel->setWidth(20);                      // a change of size lays it out again
    // No frame is run in between, so the new layout happens within the change of width itself.
    EXPECT_NEAR(panel->width(), 800, 1e-9);
}

TEST(Layout, ARawPictureFitsItsParentsWidthOrHeight)
{
    // The picture is twice as wide as it is high. Fitting the width of 400 gives a height of 200.
    // Fitting the height of 300 gives a width of 600, which is wider than the parent.
    for (const auto& [scaleTo, expected] :
         {std::pair{"Width", QSizeF(400, 200)}, std::pair{"Height", QSizeF(600, 300)}}) {
        auto* root = Make(QByteArray(R"(
            Item {
                width: 400; height: 300
                Item { id: picture; objectName: "picture"; implicitWidth: 200; implicitHeight: 100 }
                ResizeRawImageToParent { rawImage: picture; scaleTo: ResizeRawImageToParent.)") +
                          scaleTo + " } }");
        RunFrames();
        EXPECT_EQ(FindNamed(root, "picture")->size(), expected) << scaleTo;
    }
}

TEST(Layout, RoundedCornersKeepTheirShapesFigures)
{
    auto* corners =
        Make<RoundedCorners>("RoundedCorners { width: 200; height: 100; radiuses: Qt.vector4d(10, 20, 30, 40) }");
    EXPECT_EQ(corners->halfSize, QVector4D(100, 50, 0, 0));
    // 0.7071068 is the cosine of 45 degrees, so these are half extents measured along the
    // diagonals. Each uses one pair of opposite corners: 10 and 30 here, for about 91.92, and 20
    // and 40 below, for about 84.85.
    const double halfWidth = (200 * 0.7071068 + (10 + 30 - 100) * -0.7071068) * 0.5;
    const double halfHeight = (200 * 0.7071068 + (100 - 40 - 20) * 0.7071068) * 0.5;
    EXPECT_NEAR(corners->rect2props.z(), halfWidth, 1e-4);
    EXPECT_NEAR(corners->rect2props.w(), halfHeight, 1e-4);
    const double eg = (200 - 10 - 20) * 0.7071068;
    // With these figures the sum is 10 - 100 + 85 + 65 - 60 = 0, and the one for y is 50 + 85 - 65
    // - 60 = 10. The tolerance is needed because QVector4D stores floats while the sums here are
    // doubles.
    EXPECT_NEAR(corners->rect2props.x(), 10 - 100 + 0.7071068 * eg + 0.7071068 * halfWidth - 0.7071068 * halfHeight,
                1e-3);
    EXPECT_NEAR(corners->rect2props.y(), 50 + 0.7071068 * eg - 0.7071068 * halfWidth - 0.7071068 * halfHeight, 1e-3);
    corners->setWidth(300);
    // The figures follow a change of width at once, without a frame.
    EXPECT_EQ(corners->halfSize, QVector4D(150, 50, 0, 0));
}

TEST(Layout, ColoursParseAndTakeAlpha)
{
    // Unlike every colour expected from a valid text, so a fallback cannot pass for a parsed
    // result.
    const QColor fallback(1, 2, 3);
    struct Case {
        const char* text;
        QColor colour;
    };
    // Alpha comes last, unlike in QColor's own eight-digit form, where it comes first. Short forms
    // double each digit, so a final 8 becomes 0x88. Names ignore case, and five digits, unknown
    // names or letters beyond F give the fallback.
    for (const Case& test :
         {Case{"#F00", QColor(255, 0, 0)}, Case{"#F008", QColor(255, 0, 0, 0x88)},
          Case{"#26358C", BrennPalette::DarkBlue}, Case{"#26358C80", QColor(38, 53, 140, 128)},
          Case{"orange", QColor(255, 165, 0)}, Case{"Grey", QColor(128, 128, 128)}, Case{"", fallback},
          Case{"#12345", fallback}, Case{"rainbow", fallback}, Case{"#GG0000", fallback}})
        EXPECT_EQ(ColorExtensions::TryParseAsColor(test.text, fallback), test.colour) << test.text;
    // Not compared exactly, because QColor keeps its channels as integers and 0.5 is rounded.
    EXPECT_NEAR(ColorExtensions::SetAlpha(BrennPalette::Pink, 0.5).alphaF(), 0.5, 1e-3);
    EXPECT_EQ(ColorExtensions::SetAlpha(BrennPalette::Pink, 0.5).red(), 244);
}

TEST(Layout, ThePointerMovesOntoItsTargetWhenItsSceneOrSlideComes)
{
    auto* slides = &Services::Provide<SlideEvents>(std::make_shared<SlideEvents>());
    auto* root = Make(R"(
        Item {
            width: 750; height: 1334
            Item { x: 100; y: 100; TagToPositionAdjuster { objectName: "pointer"; width: 20; height: 20; objectTagToFind: "PlayButton"; sceneToFindObjectOn: "Default"; slideToFindObjectOn: 7 } }
        })");
    auto* pointer = FindBelow<TagToPositionAdjuster>(root);
    // Must exist before the frames run, or the message would be missed.
    CapturedLog log;
    RunFrames(2);
    EXPECT_TRUE(log.Contains("[TagToPositionAdjuster]: Couldn't find object with tag - PlayButton"));
    EXPECT_FALSE(pointer->IsAdjusted());

    // The tagged item's centre is 400 + 50 by 900 + 25, the point the pointer has to reach.
    SetTag(Make(R"(Item { x: 400; y: 900; width: 100; height: 50 })"), "PlayButton");
    slides->SlideLoaded.Raise(7); // not subscribed yet: the home scene has not come
    RunSeconds(1);
    EXPECT_FALSE(pointer->IsAdjusted());
    Scenes::OnActiveSceneChanged().Raise("Start", "Default");
    // The scene is right now, but the pointer waits for slide 7, so another slide must not move
    // it.
    slides->SlideLoaded.Raise(3);
    RunSeconds(1);
    EXPECT_FALSE(pointer->IsAdjusted());
    slides->SlideLoaded.Raise(7);
    // The move comes with a delay, which these two checks place between 0.3 and 0.5 seconds after
    // the slide.
    RunSeconds(0.3);
    EXPECT_FALSE(pointer->IsAdjusted());
    RunSeconds(0.2);
    EXPECT_TRUE(pointer->IsAdjusted());
    // Compared on the screen, because the pointer's parent is offset by 100 each way and its own x
    // and y would differ.
    EXPECT_EQ(ScreenCentre(pointer), QPointF(450, 925));

    // Once the first chapter's tutorial is done it stays put.
    class Done : public TutorialProgress {
        bool CompletedFirstChapterTutorial() const override { return true; }
    };
    // Provided only now, as the first half needs the tutorial still open.
    Services::Provide<TutorialProgress>(std::make_shared<Done>());
    auto* later = Make<TagToPositionAdjuster>("TagToPositionAdjuster { objectTagToFind: \"PlayButton\" }");
    RunFrames(3);
    EXPECT_FALSE(later->IsAdjusted());
    // Asking by hand moves the pointer even though the tutorial is done.
    later->TriggerRepositionManual("PlayButton");
    RunFrames(2);
    EXPECT_TRUE(later->IsAdjusted());
}
