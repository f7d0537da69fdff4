#include "WidgetTesting.h"
#include "engine/core/Services.h"
#include "engine/scene/Items.h"
#include "foundation/ui/controls/ButtonEx.h"
#include "foundation/ui/controls/ButtonScaler.h"
#include "foundation/ui/controls/PaginationContainer.h"
#include "foundation/ui/controls/TabSwipeController.h"
#include "foundation/ui/controls/TabbedMenuController.h"
#include "foundation/ui/controls/Tabs.h"
#include "foundation/ui/controls/ToggleSwitch.h"
#include "foundation/ui/neighbours/HomeTabs.h"
#include "foundation/ui/neighbours/UiSound.h"
#include "support/Testing.h"

namespace {

// Keeps the tags in the order they were played, so a test can check both which sounds came and
// their sequence.
class Heard : public UiSound {
public:
    QStringList tags;
    void PlaySound(const QString& tag) override { tags.append(tag); }
};

// Holds five views in order and starts on the third. ChangeToView records the request and also
// moves current, so a second swipe starts from where the first one ended.
class FakeTabs : public HomeTabs {
public:
    int current = 3;
    QList<int> order = {1, 2, 3, 4, 5};
    // Holds only views asked for through ChangeToView; a test that sets current directly leaves no
    // entry here.
    QList<int> changes;

    int CurrentView() const override { return current; }
    QList<int> GetViewsOrder() const override { return order; }
    void ChangeToView(int view) override
    {
        changes.append(view);
        current = view;
    }
};

class Widgets : public testing::Test {
protected:
    // GoogleTest makes a new fixture and calls this before each test, so every scene is built on a
    // freshly opened stage.
    void SetUp() override { Stage::Open(QSize(375, 667)); }
};

} // namespace

// The tint multiplies the graphic's own colour channel by channel. The face starts at (0.2, 0.4,
// 0.8) with alpha 1, so a white tint of alpha 0.5 halves its alpha and leaves its blue at 0.8.
TEST_F(Widgets, ButtonExTintsItsListedGraphicsByState)
{
    auto* button = Make<ButtonEx>(R"(
        ButtonEx {
            width: 200; height: 100
            area: area
            subGraphics: [face]
            subTexts: [caption]
            pressedColor: Qt.rgba(1, 1, 1, 0.5)
            Rectangle { id: face; anchors.fill: parent; color: Qt.rgba(0.2, 0.4, 0.8, 1) }
            Text { id: caption; text: "Go"; color: Qt.rgba(1, 1, 1, 0.8) }
            PointerArea { id: area; anchors.fill: parent }
        })");
    QQuickItem* face = FindBelow<QQuickItem>(button)->childItems()[0];
    // Kept before any press, because the release must bring back exactly this colour and not a
    // tint laid over a tint.
    const QColor faceColour = face->property("color").value<QColor>();
    RunFrames();
    Mouse(QEvent::MouseButtonPress, {100, 50});
    EXPECT_NEAR(face->property("color").value<QColor>().alphaF(), 0.5, 0.01);
    EXPECT_NEAR(face->property("color").value<QColor>().blueF(), faceColour.blueF(), 0.01);
    Mouse(QEvent::MouseButtonRelease, {100, 50});
    EXPECT_EQ(face->property("color").value<QColor>(), faceColour);

    button->setEnabled(false);
    // The disabled tint darkens by 0.78, so red goes from 0.2 to 0.156. The scene sets no disabled
    // colour, so this is the button's own default.
    EXPECT_NEAR(face->property("color").value<QColor>().redF(), 0.2 * 0.78, 0.01);
    // A state outside the enumeration gets a magenta tint: green drops from 0.4 to 0 while red and
    // blue stay at 0.2 and 0.8.
    button->DoStateTransition(ButtonEx::SelectionState(99));
    EXPECT_EQ(face->property("color").value<QColor>(), QColor::fromRgbF(0.2f, 0, 0.8f));

    // Without a listed picture nothing is tinted, labels or not.
    auto* plain = Make<ButtonEx>(R"(
        ButtonEx {
            area: area; subTexts: [caption]; pressedColor: "black"
            Text { id: caption; color: "white" }
            PointerArea { id: area; anchors.fill: parent }
        })");
    // Sets the state directly, without a pointer. A black tint would turn the white caption black,
    // so a caption still white shows that the tint was skipped.
    plain->DoStateTransition(ButtonEx::SelectionState::Pressed);
    EXPECT_EQ(FindBelow<QQuickItem>(plain)->childItems()[0]->property("color").value<QColor>(), QColor(Qt::white));
}

TEST_F(Widgets, ButtonsShrinkWhilePressedAndClickWithTheirSound)
{
    // The cast to a reference throws if the provided service is not the recording one, so heard
    // can be used without a null check.
    auto& heard = dynamic_cast<Heard&>(Services::Provide<UiSound>(std::make_shared<Heard>()));
    auto* root = Make(R"(
        Item {
            width: 750; height: 1334
            Rectangle {
                objectName: "next"; x: 100; y: 100; width: 300; height: 120; color: Theme.go
                PointerArea { id: nextArea; anchors.fill: parent }
                ButtonScaler { area: nextArea; animTime: 0.2; animCurve: [[0, 0.8], [1, 1]] }
            }
            Button {
                x: 100; y: 700; width: 300; height: 120; text: "Next"; sound: "TileTap"
                ButtonAudioScript {}
            }
            Button {
                objectName: "back"; x: 100; y: 400; width: 300; height: 120; text: "Back"
                ButtonAudioScript { isForwards: false }
            }
        })");
    QQuickItem* next = FindNamed(root, "next");
    RunFrames();
    EXPECT_DOUBLE_EQ(next->scale(), 1);

    // Pressed, then let go far off the button: it still springs back.
    Mouse(QEvent::MouseButtonPress, {250, 160});
    // Longer than the 0.2 seconds of animTime, so the shrink has ended and the scale rests on 0.8,
    // the first value of the curve.
    RunSeconds(0.3);
    EXPECT_NEAR(next->scale(), 0.8, 1e-6);
    Mouse(QEvent::MouseMove, {700, 1200});
    Mouse(QEvent::MouseButtonRelease, {700, 1200});
    // Half of animTime: the spring back is under way, near 0.9 if the curve runs straight between
    // its keys. The loose bounds on both sides prove movement without fixing the exact frame.
    RunSeconds(0.1);
    EXPECT_GT(next->scale(), 0.85);
    EXPECT_LT(next->scale(), 1);
    RunSeconds(0.2);
    EXPECT_DOUBLE_EQ(next->scale(), 1);
    EXPECT_TRUE(heard.tags.isEmpty()); // a press that was dragged away is no click

    // These are the centres of the back button (400 + 60) and the forward one (700 + 60), tapped
    // in that order. The forward button also names "TileTap", yet the tag heard is the one
    // ButtonAudioScript picks from isForwards, which counts as true when left out.
    TapOnStage({250, 460});
    TapOnStage({250, 760});
    EXPECT_EQ(heard.tags, (QStringList{"UIClickBackward", "UIClickForward"}));
}

// Tab indexes count from zero, so an initialTabIndex of 1 opens pageTwo before anything is tapped.
// Choosing a tab must update both entries: the old one loses its page, its background and its
// active text colour as the new one gains them.
TEST_F(Widgets, TheTabbedPanelShowsThePressedTab)
{
    auto* panel = Make<TabbedMenuController>(R"(
        TabbedMenuController {
            width: 750; height: 1334
            initialTabIndex: 1
            tabTextColorActive: "#ffffff"; tabTextColorInactive: "#808080"
            tabs: [
                TabItem { tabButton: one; tabContent: pageOne; bg: bgOne; tabText: textOne },
                TabItem { tabButton: two; tabContent: pageTwo; bg: bgTwo; tabText: textTwo }
            ]
            Button { id: one; x: 0; y: 0; width: 300; height: 100; Text { id: textOne } Item { id: bgOne } }
            Button { id: two; x: 400; y: 0; width: 300; height: 100; Text { id: textTwo } Item { id: bgTwo } }
            Item { id: pageOne; objectName: "pageOne" }
            Item { id: pageTwo; objectName: "pageTwo" }
        })");
    RunFrames();
    EXPECT_FALSE(FindNamed(panel, "pageOne")->isVisible());
    EXPECT_TRUE(FindNamed(panel, "pageTwo")->isVisible());
    // Falls inside button one, which covers x from 0 to 300 and y from 0 to 100.
    TapOnStage({150, 50});
    EXPECT_TRUE(FindNamed(panel, "pageOne")->isVisible());
    EXPECT_FALSE(FindNamed(panel, "pageTwo")->isVisible());
    EXPECT_EQ(panel->_tabs[0]->tabText->property("color").value<QColor>(), QColor("#ffffff"));
    EXPECT_EQ(panel->_tabs[1]->tabText->property("color").value<QColor>(), QColor("#808080"));
    EXPECT_FALSE(panel->_tabs[1]->BG->isVisible());
}

// The tab remembers the position and scale its icon and badge were declared with, which gives
// later animations a resting place to return to.
TEST_F(Widgets, ATabNotesWhereItsIconAndBadgeStart)
{
    auto* tab = Make<Tabs>(R"(
        Tabs {
            icon: icon; alert: badge; view: 5; positionTweenDuration: 0.4
            Item { id: icon; x: 12; y: 8; scale: 0.9 }
            Item { id: badge; x: 60; y: -4 }
        })");
    EXPECT_EQ(tab->InitialIconPosition(), QPointF(12, 8));
    EXPECT_DOUBLE_EQ(tab->InitialIconScale(), 0.9);
    EXPECT_EQ(tab->InitialAlertPosition(), QPointF(60, -4));
    EXPECT_EQ(tab->View(), 5);
    EXPECT_DOUBLE_EQ(tab->PositionTweenDuration(), 0.4);
    // The scene sets only the position duration, so this reads the default and shows that the two
    // durations are independent.
    EXPECT_DOUBLE_EQ(tab->ScaleTweenDuration(), 0.25);
}

// A swipe picks the neighbour of the current view in GetViewsOrder, and only if the drag goes
// further across than up or down. From view 3, a drag of 200 to the left and 20 down asks for 4,
// and one to the right then asks for 3.
TEST_F(Widgets, SwipingSidewaysChangesTheHomeTab)
{
    auto& tabs = dynamic_cast<FakeTabs&>(Services::Provide<HomeTabs>(std::make_shared<FakeTabs>()));
    Make(R"(
        Item {
            width: 750; height: 1334
            PointerArea { id: area; anchors.fill: parent }
            TabSwipeController { area: area }
        })");
    RunFrames();
    DragOnStage({400, 600}, {200, 620}); // left: the next tab
    EXPECT_EQ(tabs.changes, QList<int>{4});
    DragOnStage({400, 600}, {600, 600}); // right: back again
    EXPECT_EQ(tabs.changes, (QList<int>{4, 3}));
    DragOnStage({400, 400}, {430, 800}); // more up than across: nothing
    // Set behind the controller's back, so it has to ask CurrentView at each swipe for the cases
    // below to hold. View 1 has nothing before it, and view 0 is missing from the order.
    tabs.current = 1;
    DragOnStage({400, 600}, {600, 600}); // right on the first tab: nothing
    tabs.current = 0;
    DragOnStage({400, 600}, {200, 600}); // a view that is on no tab: nothing
    EXPECT_EQ(tabs.changes, (QList<int>{4, 3}));
}

// The flip belongs to the press alone. The release must leave the state as it is, or one tap would
// flip twice and end where it began.
TEST_F(Widgets, TheSwitchFlipsAsTheFingerGoesDown)
{
    auto* toggle = Make<ToggleSwitch>(R"(
        ToggleSwitch {
            width: 200; height: 100; area: area; onObject: on; offObject: off
            Item { id: on } Item { id: off }
            PointerArea { id: area; anchors.fill: parent }
        })");
    QQuickItem* on = toggle->childItems()[0];
    QQuickItem* off = toggle->childItems()[1];
    EXPECT_FALSE(on->isVisible());
    EXPECT_TRUE(off->isVisible());
    Mouse(QEvent::MouseButtonPress, {100, 50});
    EXPECT_TRUE(toggle->IsToggled());
    EXPECT_TRUE(on->isVisible());
    EXPECT_FALSE(off->isVisible());
    Mouse(QEvent::MouseButtonRelease, {100, 50});
    EXPECT_TRUE(toggle->IsToggled());
    // Setting the state from code has to swap the two objects as a press does.
    toggle->SetIsToggled(false);
    EXPECT_FALSE(on->isVisible());
    EXPECT_TRUE(off->isVisible());
}

// The index is held within 0 and the page count less one. With five pages, Previous at 0 stays at
// 0, GoToIndex(99) lands on 4 and Next at 4 stays there.
TEST_F(Widgets, PageDotsFollowThePageAndStopAtTheEnds)
{
    auto* pages = Make<PaginationContainer>("PageDots {}");
    pages->Initialize(5);
    RunSeconds(0.5);
    // Asserted, not just expected, because the lines below index into the list and would run past
    // its end if dots were absent.
    ASSERT_EQ(pages->Dots().size(), 5);
    // Reads the opacity of the dot's first child. Opacity changes over time, so the half-second
    // waits come before each group of calls to this.
    const auto lit = [&](int dot) { return pages->Dots()[dot]->childItems()[0]->property("opacity").toDouble() > 0.9; };
    EXPECT_TRUE(lit(0));
    EXPECT_FALSE(lit(1));
    pages->Previous();
    EXPECT_EQ(pages->CurrentIndex(), 0);
    pages->GoToIndex(99);
    EXPECT_EQ(pages->CurrentIndex(), 4);
    pages->Next();
    EXPECT_EQ(pages->CurrentIndex(), 4);
    pages->Previous();
    RunSeconds(0.5);
    EXPECT_EQ(pages->CurrentIndex(), 3);
    EXPECT_TRUE(lit(3));
    EXPECT_FALSE(lit(4));
    EXPECT_FALSE(lit(0));

    // Buttons that page on by a tap.
    auto* pager = Make(R"(
        Item {
            width: 750; height: 1334
            PageDots { id: dots; objectName: "dots"; y: 600; anchors.horizontalCenter: parent.horizontalCenter }
            Button { x: 0; y: 0; width: 300; height: 120; text: "<"; onClicked: dots.Previous() }
            Button { x: 400; y: 0; width: 300; height: 120; text: ">"; onClicked: dots.Next() }
        })");
    auto* tapped = FindBelow<PaginationContainer>(pager);
    tapped->Initialize(3);
    // Three taps on ">" with three pages give 1, 2 and 2 again: the last one meets the end and
    // does not wrap round.
    TapOnStage({550, 60});
    TapOnStage({550, 60});
    TapOnStage({550, 60});
    EXPECT_EQ(tapped->CurrentIndex(), 2);
    TapOnStage({150, 60});
    EXPECT_EQ(tapped->CurrentIndex(), 1);

    auto* single = Make<PaginationContainer>("PageDots { hideDotsOnSingleSlide: true }");
    single->Initialize(1);
    // The dot is still created and listed for a single page; only its visibility changes.
    EXPECT_FALSE(single->Dots()[0]->isVisible());
}
