/*
 * Checks the help centre on a real stage: opening and closing screens, navigating between views,
 * and the smaller elements and theme they use. Each test that needs a centre places it first,
 * since there is none until then. Interaction events are collected in lists to show what the
 * centre reported and how often. Frames are run where an object goes away later than the call that
 * removes it.
 */
#include "helpcenter/CentreTesting.h"

#include "engine/core/Application.h"
#include "engine/scene/Items.h"
#include "engine/scene/Lifecycle.h"
#include "helpcenter/BrennCenterSettings.h"

using namespace BrennCenterTool;

namespace {

/// A view of the navigation with a name.
class NamedModel : public IViewModel {
public:
    // The name is the one thing this model keeps, and it is enough to tell views apart in the
    // reported events. The id and the description are fixed, and their setters do nothing.
    explicit NamedModel(QString name) : _name(std::move(name)) {}
    qint64 Id() const override { return 0; }
    void SetId(qint64) override {}
    QString Name() const override { return _name; }
    void SetName(const QString& name) override { _name = name; }
    QString Description() const override { return {}; }
    void SetDescription(const QString&) override {}

private:
    QString _name;
};

// Two separate types are needed because the navigation finds a view to reuse by its type.
class ViewA : public ViewController {};
class ViewB : public ViewController {};

/// A screen of the centre, as the help centre and the data screens are.
class PlainWrapper : public AbstractViewWrapper {};

std::shared_ptr<IViewModel> Model(const QString& name)
{
    return std::make_shared<NamedModel>(name);
}

} // namespace

TEST(Centre, TheCentreIsOpenWhileAnyScreenIsAndGivesTheGameItsFrameRateBackOnce)
{
    BrennCenter& centre = PlaceCentre();
    QList<BrennCenterEventType> events;
    BrennCenter::OnInteraction().Subscribe(
        Owner::Process(), [&](const BrennCenter*, const BrennCenterEventArgs& args) { events.append(args.Type); });
    // The game's rate differs from the centre's, so that closing shows which of the two was saved.
    // The drag threshold too has to be read before anything opens.
    Application::SetTargetFrameRate(30);
    BrennCenterSettings::SetFrameRate(60);
    const double threshold = centre.DragThreshold();

    auto* terms = BrennCenter::TermsOfService();
    auto* tracking = BrennCenter::Tracking();
    terms->Open(5, Language::SV, QString("ann#1"));
    EXPECT_TRUE(BrennCenter::IsOpen());
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    EXPECT_EQ(BrennCenterSettings::Username, "ann#1"); // the name given to the screen reaches the settings
    EXPECT_EQ(BrennCenterSettings::UserId, 5);
    EXPECT_EQ(Localisation::GetCurrentLanguage(), Language::SV);
    tracking->Open(6, Language::EN_US, QString());
    terms->Open(5, Language::EN_US, QString()); // again while open: still one screen to close
    EXPECT_EQ(centre.OpenWrappers().size(), 2);

    // One screen is still open, so nothing is given back yet; that waits for the last one to
    // close.
    terms->Close();
    EXPECT_TRUE(BrennCenter::IsOpen());
    tracking->Close();
    EXPECT_FALSE(BrennCenter::IsOpen());
    EXPECT_EQ(Application::TargetFrameRate(), 30); // not the centre's own 60, saved by the second opening
    EXPECT_EQ(centre.DragThreshold(), threshold);
    // Three calls to Open and two to Close make one event of each kind, as the centre reports
    // itself and not its screens.
    EXPECT_EQ(events.count(BrennCenterEventType::BrennCenterOpen), 1);
    EXPECT_EQ(events.count(BrennCenterEventType::BrennCenterClose), 1);
}

TEST(Centre, ASecondCentreGivesWayAndWithoutOneTheCentreIsNone)
{
    EXPECT_EQ(BrennCenter::Instance(), nullptr);
    BrennCenter& first = PlaceCentre();
    CapturedLog log;
    Templates::Create<BrennCenter>(BrennCenter::TemplateName, Stage::At(Layer::Overlay));
    // The clone is gone only after some frames; the count below needs that.
    RunFrames(2);
    EXPECT_EQ(BrennCenter::Instance(), &first);
    EXPECT_TRUE(log.Contains("Clone BRENN Center instance destroyed"));
    EXPECT_EQ(FindAllBelow<BrennCenter>(Stage::At(Layer::Overlay)).size(), 1);
}

TEST(Centre, NavigationKeepsPoppedViewsAndClosesItsScreenAtTheRoot)
{
    PlaceCentre();
    auto* wrapper = Spawn<PlainWrapper>(Stage::At(Layer::Overlay));
    // The navigation sits below the wrapper because a pop at the root closes the screen it belongs
    // to.
    auto* navigation = Spawn<NavigationController>(wrapper);
    wrapper->Open(1, Language::EN_US, QString());
    QStringList shown;
    // Subscribing after Open keeps the opening itself out of `shown`, which is compared as a whole
    // below.
    BrennCenter::OnInteraction().Subscribe(
        Owner::Process(), [&](const BrennCenter*, const BrennCenterEventArgs& args) { shown.append(args.Element); });

    auto* a = navigation->Push<ViewA>(Model("Categories"));
    EXPECT_EQ(navigation->RootView(), a);
    auto* b = navigation->Push<ViewB>(Model("Sections"));
    EXPECT_FALSE(a->IsActive());
    navigation->Pop();
    // The current view is the last in the list. A popped view goes to the front, where it stays
    // hidden until a push of its type brings it back to the end.
    EXPECT_EQ(navigation->Views(), (QList<QPointer<ViewController>>{b, a}));
    EXPECT_TRUE(a->IsActive());
    EXPECT_FALSE(b->IsActive());

    EXPECT_EQ(navigation->Push<ViewB>(Model("Articles")), b); // rebuilt from the cache, not anew
    EXPECT_EQ(navigation->Views(), (QList<QPointer<ViewController>>{a, b}));
    EXPECT_EQ(b->Model->Name(), "Articles");
    EXPECT_EQ(navigation->Push<ViewB>(Model("Search")), b); // already current: shown again
    EXPECT_EQ(navigation->Views().size(), 2);
    EXPECT_FALSE(a->IsActive());
    // The second view_categories comes from Pop, which shows the earlier view again. The names are
    // those of the models in lower case, so the reused ViewB reports a new one each time.
    EXPECT_EQ(shown,
              (QStringList{"view_categories", "view_sections", "view_categories", "view_articles", "view_search"}));

    navigation->Pop();
    navigation->Pop(); // at the root: the screen closes and the stack stays
    EXPECT_FALSE(wrapper->IsActive());
    EXPECT_FALSE(BrennCenter::IsOpen());
    EXPECT_EQ(navigation->Views().size(), 2);

    // A QPointer turns null when its object is destroyed, which the plain pointer `b` does not. It
    // must be taken before the cache is cleared.
    const QPointer<ViewB> cached = b;
    navigation->ClearViewCache();
    RunFrames(1);
    EXPECT_TRUE(navigation->Views().isEmpty());
    EXPECT_TRUE(cached.isNull());
    wrapper->Open(1, Language::EN_US, QString());
    // With the cache empty this push builds a new view, and that view is now the root in place of
    // ViewA.
    auto* root = navigation->Push<ViewB>(Model("Again"));
    EXPECT_EQ(navigation->RootView(), root);
    EXPECT_EQ(navigation->Views().size(), 1);
}

TEST(Centre, ThePreloaderHidesItsErrorAfterFiveSecondsUnlessShownAgain)
{
    PlaceCentre();
    auto* preloader = Spawn<PreloaderElement>(Stage::At(Layer::Overlay));
    preloader->Show(PreloaderState::Error);
    EXPECT_EQ(preloader->CurrentState(), PreloaderState::Error);
    RunSeconds(4.9);
    EXPECT_TRUE(preloader->IsActive());
    // Showing another state calls off the pending hiding. One second on, 5.9 seconds have passed
    // since the error, and the preloader is still there. The next error starts five seconds of its
    // own.
    preloader->Show(PreloaderState::Loading);
    RunSeconds(1);
    EXPECT_TRUE(preloader->IsActive());
    preloader->Show(PreloaderState::Error);
    RunSeconds(5.1);
    EXPECT_FALSE(preloader->IsActive());
}

TEST(Centre, ElementsCollectAndAFooterShownForGoodStays)
{
    PlaceCentre();
    QPointer<FooterBarElement> first = Spawn<FooterBarElement>(Stage::At(Layer::Overlay));
    auto* second = Spawn<SpaceElement>(Stage::At(Layer::Overlay));
    // A footer shown with true ignores Hide until it is shown again with false.
    first->Show(true);
    first->Hide();
    EXPECT_TRUE(first->IsActive());
    first->Show(false);
    first->Hide();
    EXPECT_FALSE(first->IsActive());

    ElementCollection collection;
    collection.Add(first).Add(second).Remove(nullptr);
    EXPECT_EQ(collection.Count(), 2);
    // The element dies while the collection still holds it, so Clear has to cope with an entry
    // that is already gone. It destroys the others, which takes a frame to show in `first`.
    DestroyImmediately(second);
    collection.Clear();
    RunFrames(1);
    EXPECT_EQ(collection.Count(), 0);
    EXPECT_TRUE(first.isNull());

    BrennCenterTool::MemoryPersistence cache;
    cache.Put("a", 3);
    EXPECT_EQ(cache.Get<int>("a"), 3);
    EXPECT_EQ(cache.Get<int>("b", 7), 7);
    // A value comes back only as the type it was stored with: asking for the int as text throws
    // and does not convert. A missing key gives the default passed in.
    EXPECT_THROW(cache.Get<QString>("a"), std::bad_any_cast);
    EXPECT_TRUE(cache.Remove("a"));
    EXPECT_FALSE(cache.Contains("a"));
}

TEST(Centre, TheShippedThemeWearsTheGamesColoursAndWithoutItTheDefaultsHold)
{
    const BrennCenterTheme defaults;
    EXPECT_EQ(defaults.TextBackgroundColor(), BrennCenterTheme::PaleBlue);
    EXPECT_EQ(defaults.OverlayBackgroundColor(), BrennCenterTheme::DarkBlue);
    EXPECT_EQ(BrennCenterTheme::Load("content/centre/Themes/None.json"), nullptr);

    const auto shipped = BrennCenterTheme::Load();
    ASSERT_TRUE(shipped);
    const struct {
        QColor colour;
        QColor game;
    } cases[] = {
        {shipped->TextBackgroundColor(), QColor("#F6F3FF")},     // the panels
        {shipped->CategoryForegroundColor(), QColor("#2B2170")}, // the ink
        {shipped->TitleForegroundColor(), QColor("#FFFFFF")},    // titles on the ground
        {shipped->GenericButtonBackgroundColor(), QColor("#7B61FF")},
        {shipped->NavbarBackgroundColor(), QColor(Qt::transparent)}, // the ground shows through the bar
    };
    // The packed rgba values are compared because two QColor objects can differ in their inner
    // form and still be the same colour.
    for (const auto& c : cases)
        EXPECT_EQ(c.colour.rgba(), c.game.rgba()) << c.game.name(QColor::HexArgb).toStdString();
    EXPECT_EQ(shipped->TitleFontSize(), 60);
    EXPECT_EQ(BrennCenterSettings::Theme().TextBackgroundColor(), shipped->TextBackgroundColor())
        << "the centre paints with the shipped theme";
}
