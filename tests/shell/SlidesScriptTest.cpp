/*
 * Drives the slide stack through a real scene and checks what the player would see after each
 * show, back, swipe or close. Each test opens a fresh "SlidesTest" scene, puts slides on the stack
 * from templates and runs the clock between steps, because showing and closing take time to
 * settle. Checks then read the current screen, the number of covered slides, the shared back
 * button or the order of the raised events.
 */
#include "shell/slides/SlidesScript.h"
#include "drive/Driver.h"
#include "economy/ads/AdManager.h"
#include "engine/core/Application.h"
#include "engine/scene/Items.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "events/showdown/ShowdownEventSlide.h"
#include "game/modes/records/EventConfigurationBase.h"
#include "shell/model/Model.h"
#include "shell/slides/SlideBase.h"
#include "support/Testing.h"

namespace {

// The scene has to be loaded before the instance is fetched, since the pointer is dereferenced
// without a check.
SlidesScript& OpenStack()
{
    Stage::Open(QSize(375, 667));
    Scenes::Load("SlidesTest");
    RunFrames(2);
    return *SlidesScript::getInstance();
}

QQmlComponent* Slide(const QString& name)
{
    return Templates::Load(name);
}

// Writes the three slide events into one list, so that a test can check their order across events
// and not just that each was raised.
struct Trace {
    QStringList events;

    explicit Trace(SlidesScript& slides)
    {
        slides.SlideLoaded.Subscribe(Owner::Process(), [this](SlideType type) { Add("loaded", type); });
        slides.SlideUnloaded.Subscribe(Owner::Process(), [this](SlideType type) { Add("unloaded", type); });
        slides.LastSlideUnloaded.Subscribe(Owner::Process(), [this] { events.append("last"); });
    }
    void Add(const char* what, SlideType type) { events.append(QString(what) + ' ' + EnumName(type)); }
};

} // namespace

TEST(SlidesScript, SlidesStackAndGoBackInTurn)
{
    SlidesScript& slides = OpenStack();
    Trace trace(slides);
    slides.ShowSlideNoInit(Slide("FirstTestSlide"), SlideType::Settings);
    RunSeconds(0.5);
    // A QPointer turns null when its item is destroyed, which lets the checks below tell a hidden
    // slide from a deleted one.
    QPointer<QQuickItem> first = slides.CurrentScreen();
    EXPECT_EQ(first->objectName(), "FirstTestSlide");
    EXPECT_DOUBLE_EQ(first->x(), 0);
    EXPECT_TRUE(slides.GetBackButton()->isVisible());

    slides.ShowSlideNoInit(Slide("SecondTestSlide"), SlideType::Chat);
    RunSeconds(0.5);
    EXPECT_EQ(slides.CurrentSlideType(), SlideType::Chat);
    EXPECT_FALSE(first->isVisible());
    // Only covered slides count: with two open, Settings is stacked and Chat is current.
    EXPECT_EQ(slides.StackedCount(), 1);

    QPointer<QQuickItem> second = slides.CurrentScreen();
    Driver driver;
    EXPECT_TRUE(driver.Tap("back"));
    RunSeconds(0.5);
    // Going back destroys the slide that leaves, while the covered one returns as the same item,
    // not a new copy.
    EXPECT_TRUE(second.isNull());
    EXPECT_EQ(slides.CurrentScreen(), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_DOUBLE_EQ(first->x(), 0);

    driver.Back(); // the back key
    RunSeconds(0.5);
    EXPECT_TRUE(slides.isEmpty());
    // Covering Settings with Chat raises no unload for Settings; "last" follows the unload that
    // empties the stack.
    EXPECT_EQ(trace.events,
              (QStringList{"loaded Settings", "loaded Chat", "unloaded Chat", "unloaded Settings", "last"}));
    EXPECT_TRUE(driver.IsSound());
}

TEST(SlidesScript, ClosingAllSaysNothingOfTheLastAndASwipeRightGoesBack)
{
    SlidesScript& slides = OpenStack();
    Trace trace(slides);
    slides.ShowSlideNoInit(Slide("FirstTestSlide"), SlideType::Settings);
    slides.ShowSlideNoInit(Slide("SecondTestSlide"), SlideType::Chat);
    RunSeconds(0.5);
    slides.CloseAllSlides();
    RunSeconds(0.5);
    EXPECT_TRUE(slides.isEmpty());
    EXPECT_EQ(slides.StackedCount(), 0);
    EXPECT_FALSE(trace.events.contains("last"));
    EXPECT_FALSE(slides.GetBackButton()->isVisible());

    // A swipe back must go right and be mostly level: 10 down over 30 across passes, 25 down does
    // not, and leftward never does.
    EXPECT_TRUE(SlideBase::IsSwipeBack({30, 10}));
    EXPECT_FALSE(SlideBase::IsSwipeBack({30, 25}));
    EXPECT_FALSE(SlideBase::IsSwipeBack({-30, 0}));
    slides.ShowSlideNoInit(Slide("FirstTestSlide"), SlideType::Settings);
    RunSeconds(0.5);
    Driver driver;
    // 200 to the right and 20 down, well within the slope accepted above.
    driver.Drag({300, 700}, {500, 720});
    RunSeconds(0.5);
    EXPECT_TRUE(slides.isEmpty());
}

TEST(SlidesScript, AShowOfTheKindOnTopChangesNothingButTheLook)
{
    SlidesScript& slides = OpenStack();
    slides.ShowSlideNoInit(Slide("FirstTestSlide"), SlideType::TilesHub);
    RunSeconds(0.5);
    QQuickItem* top = slides.CurrentScreen();
    // Set beforehand so that the show below has a look to reset even though it opens nothing.
    slides.GetBackButton()->SetEventColor();
    slides.ShowTilesHub(); // its own template does not exist yet, and it is not needed
    EXPECT_EQ(slides.CurrentScreen(), top);
    EXPECT_FALSE(slides.GetBackButton()->IsEventLook());

    // While locked, a request for the level tree leaves the current slide in place.
    slides.LockLevelTree();
    slides.ShowLevelTree();
    EXPECT_EQ(slides.CurrentScreen(), top);
}

TEST(SlidesScript, ComingBackFromAnAdvertisementKeepsTheSlidesOnce)
{
    SlidesScript& slides = OpenStack();
    slides.ShowSlideNoInit(Slide("FirstTestSlide"), SlideType::Settings);
    RunSeconds(0.5);
    // The mark spares the slides for one return only. The first return clears it, so the second
    // closes them.
    Economy::AdManager::Instance()->SetJustWatchedAd(true);
    const auto awayAndBack = [] {
        Application::SetPaused(true);
        RunFrames(2);
        Application::SetPaused(false);
        RunSeconds(0.5);
    };
    awayAndBack();
    EXPECT_FALSE(slides.isEmpty());
    EXPECT_FALSE(Economy::AdManager::Instance()->JustWatchedAd());
    awayAndBack();
    EXPECT_TRUE(slides.isEmpty());
}

TEST(SlidesScript, OpeningAnEventClosesEverySlideFirstAndThenSetsTheEvent)
{
    SlidesScript& slides = OpenStack();
    slides.ShowSlideNoInit(Slide("FirstTestSlide"), SlideType::Settings);
    slides.ShowSlideNoInit(Slide("SecondTestSlide"), SlideType::Chat);
    RunSeconds(0.5);
    const auto event = std::make_shared<EventConfigurationBase>();
    slides.CloseSlidesAndOpenEvent("TilesAlbum", event);
    RunFrames(1);
    // The event is compared by pointer, so an empty configuration is enough to tell when it was
    // set.
    EXPECT_NE(Global::Model::getInstance().CurrentEventConfig(), event); // not while a slide is still up
    RunSeconds(0.5);
    EXPECT_TRUE(slides.isEmpty());
    EXPECT_EQ(Global::Model::getInstance().CurrentEventConfig(), event);
}

TEST(SlidesScript, EventSlidesOpenTheirTemplatesInTheEventLookAndGoingBackRestoresIt)
{
    SlidesScript& slides = OpenStack();
    // Looks the icon up on each call, so it reads the present state and not the one at the start.
    const auto icon = [&] { return slides.GetBackButton()->findChild<QQuickItem*>("back")->property("icon"); };
    slides.ShowShowdown("Test");
    RunSeconds(0.5);
    QQuickItem* showdown = slides.CurrentScreen();
    EXPECT_NE(qobject_cast<ShowdownEventSlide*>(showdown), nullptr);
    EXPECT_EQ(slides.CurrentSlideType(), SlideType::Showdown);
    EXPECT_TRUE(slides.GetBackButton()->IsEventLook());
    // The event look is the one back button: the same arrow on the same colour.
    EXPECT_EQ(icon(), "ui/back");

    // A different argument makes no difference: the kind on top decides, and the same item stays.
    slides.ShowShowdown("Again");
    EXPECT_EQ(slides.CurrentScreen(), showdown);
    slides.ShowBlitz("Test");
    RunSeconds(0.5);
    EXPECT_EQ(slides.CurrentSlideType(), SlideType::Blitz);
    // Both kinds use the same slide class, so only the slide type checked above tells them apart.
    EXPECT_NE(qobject_cast<ShowdownEventSlide*>(slides.CurrentScreen()), nullptr);

    slides.GoBack();
    RunSeconds(0.5);
    EXPECT_EQ(slides.CurrentScreen(), showdown);
    EXPECT_TRUE(slides.GetBackButton()->isVisible());
    // The slide returned to is an event slide too, so the look stays until the stack is empty.
    EXPECT_TRUE(slides.GetBackButton()->IsEventLook());
    slides.GoBack();
    RunSeconds(0.5);
    EXPECT_TRUE(slides.isEmpty());
    EXPECT_FALSE(slides.GetBackButton()->IsEventLook());
    EXPECT_EQ(icon(), "ui/back");
}
