#include "WidgetTesting.h"
#include "engine/core/Services.h"
#include "engine/scene/Items.h"
#include "engine/scene/Lifecycle.h"
#include "foundation/ui/carousel/ScrollSnapNew.h"
#include "foundation/ui/neighbours/SlideEvents.h"
#include "foundation/ui/neighbours/UiSound.h"
#include "support/Testing.h"

namespace {

class Carousel : public testing::Test {
protected:
    void SetUp() override
    {
        Stage::Open(QSize(375, 667));
        slides = &Services::Provide<SlideEvents>(std::make_shared<SlideEvents>());
    }

    void Build(int count, const QByteArray& settings = "")
    {
        carousel = Make<ScrollSnapNew>(R"(
            BannerCarousel { y: 300; width: 750; height: 400; )" +
                                       settings + " }");
        carousel->BannerSelected.Subscribe(carousel,
                                           [this](const BannerData& banner) { selected.append(banner.Name); });
        QList<BaseBanner*> banners;
        for (int i = 0; i < count; ++i)
            banners.append(Make<BaseBanner>(QByteArray("BaseBanner { width: 300; height: 300; objectName: \"b") +
                                            QByteArray::number(i) + "\"; tintImage: Rectangle { color: \"black\" } }"));
        carousel->AddBanners(banners);
        RunFrames();
    }

    QList<double> Xs() const
    {
        QList<double> xs;
        for (const BannerData& banner : carousel->Banners())
            xs.append(std::round(banner.LocalPos().x() * 100) / 100);
        return xs;
    }

    QString Centre() const { return carousel->GetClosestBannerToCenter().Name; }

    SlideEvents* slides = nullptr;
    ScrollSnapNew* carousel = nullptr;
    QStringList selected;
};

} // namespace

TEST_F(Carousel, LaysOutCentredOnTheSecondAndWrapsWhatIsOffScreen)
{
    Build(3);
    EXPECT_EQ(Xs(), (QList<double>{-285, 0, 285}));
    EXPECT_EQ(Centre(), "b1");

    Destroy(carousel);
    RunFrames();
    Build(5);
    // The two right-hand banners were off screen, so they moved round to the left.
    EXPECT_EQ(Xs(), (QList<double>{-285, 0, 285, -855, -570}));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(carousel->Banners()[i].Banner->_analyticsPosition, i);
}

TEST_F(Carousel, LooksFollowTheTable)
{
    Build(2, "sideBannerScaleFunction: 0.0015");
    ScrollSnapNew& c = *carousel;
    struct Case {
        double x, scale, tilt, tint;
    };
    for (const Case& test : {Case{200, 0.7, -4, (200 - 130) / 120.0 * 0.4}, Case{-250, 0.625, 5, 0.4},
                             Case{400, 0.5, -8, 0.4}, Case{100, 0.85, -2, 0}, Case{-400, 0.5, 8, 0.4}}) {
        BannerData left = c.Banners()[0];
        BannerData right = c.Banners()[1];
        left.SetLocalPos({-1000, left.LocalPos().y()});
        right.SetLocalPos({test.x, right.LocalPos().y()});
        // A drag step of nothing applies the looks where the banners stand.
        QMetaObject::invokeMethod(c.property("pointerArea").value<QObject*>(), "dragBegan", Q_ARG(QPointF, {}));
        QMetaObject::invokeMethod(c.property("pointerArea").value<QObject*>(), "dragMoved", Q_ARG(QPointF, {}));
        const BannerData& banner = c.Banners()[1];
        EXPECT_NEAR(banner.RectTransform->scale(), test.scale, 1e-6) << test.x;
        EXPECT_NEAR(banner.Rotation(), test.tilt, 1e-6) << test.x;
        EXPECT_NEAR(banner.Banner->TintColor().alphaF(), test.tint, 1e-2) << test.x;
        c.StopAnims();
    }
}

TEST_F(Carousel, AShortDragMovesOneOnAndALongOneSnapsToTheBannerItBrings)
{
    Build(5);
    ASSERT_EQ(Centre(), "b1");
    float summed = 0;
    carousel->OnDragFinish.Subscribe(carousel, [&](float sum) { summed = sum; });

    DragOnStage({375, 500}, {335, 500}); // 40 units left
    EXPECT_NEAR(summed, -40, 0.5);
    RunSeconds(1);
    EXPECT_EQ(Centre(), "b2");
    EXPECT_NEAR(carousel->GetClosestBannerToCenter().LocalPos().x(), 0, 0.5);
    EXPECT_EQ(selected.last(), "b2");

    DragOnStage({375, 500}, {405, 500}); // a short drag right goes back one
    RunSeconds(1);
    EXPECT_EQ(Centre(), "b1");

    DragOnStage({600, 500}, {0, 500}, 20); // far enough that b3 is nearest the centre
    RunSeconds(2);
    EXPECT_EQ(Centre(), "b3");
    EXPECT_EQ(selected.last(), "b3");
    // Wrapping keeps a banner on each side of the centre.
    const QList<double> xs = Xs();
    EXPECT_TRUE(std::any_of(xs.begin(), xs.end(), [](double x) { return x < -200; }));
    EXPECT_TRUE(std::any_of(xs.begin(), xs.end(), [](double x) { return x > 200; }));
}

TEST_F(Carousel, OneBannerTakesNoDrag)
{
    Build(1);
    const QList<double> before = Xs();
    DragOnStage({375, 500}, {200, 500});
    RunSeconds(1);
    EXPECT_EQ(Xs(), before);
    EXPECT_TRUE(selected.isEmpty());
}

TEST_F(Carousel, ScrollsByItselfAfterTheStartDelayEveryFewSecondsAndStopsUnderASlide)
{
    Build(3, "autoScroll: true");
    RunSeconds(5.9);
    EXPECT_EQ(Centre(), "b1");
    RunSeconds(1.2);
    // Then on to the next banner every three seconds, round after round, for as long as it is left alone.
    const QStringList order{"b2", "b0", "b1"};
    for (int scroll = 0; scroll < 2 * order.size(); ++scroll) {
        EXPECT_EQ(Centre(), order[scroll % order.size()]) << scroll;
        RunSeconds(3);
    }

    // A slide over the home screen snaps aside and stops the timer; the last slide closing starts it again.
    slides->SlideLoaded.Raise(4);
    RunSeconds(2);
    const QString underSlide = Centre();
    RunSeconds(8);
    EXPECT_EQ(Centre(), underSlide);
    slides->LastSlideUnloaded.Raise();
    RunSeconds(7.1);
    EXPECT_NE(Centre(), underSlide);
}

TEST_F(Carousel, SortsByTheOrderListWithUnknownTagsFirst)
{
    carousel = Make<ScrollSnapNew>("BannerCarousel { width: 750; height: 400 }");
    QList<BaseBanner*> banners;
    for (const char* tag : {"shop", "event", "missing", "daily"})
        banners.append(Make<BaseBanner>(QByteArray("BaseBanner { width: 300; height: 300; objectName: \"") + tag +
                                        "\"; sortOrderTag: \"" + tag + "\" }"));
    carousel->AddBanners(banners, QStringList{"daily", "event", "shop"});
    QStringList order;
    for (const BannerData& banner : carousel->Banners())
        order.append(banner.Name);
    EXPECT_EQ(order, (QStringList{"missing", "daily", "event", "shop"}));

    carousel->RemoveBanner(banners[1]);
    EXPECT_TRUE(IsDestroyed(banners[1]));
    EXPECT_EQ(carousel->Banners().size(), 3);
    carousel->RemoveBanner(banners[1]); // no longer there: only laid out again
    EXPECT_EQ(carousel->Banners().size(), 3);
}

TEST_F(Carousel, AScriptedDragSoundsAsTheCentreChanges)
{
    class Heard : public UiSound {
    public:
        QStringList tags;
        void PlaySound(const QString& tag) override { tags.append(tag); }
    };
    auto& heard = dynamic_cast<Heard&>(Services::Provide<UiSound>(std::make_shared<Heard>()));
    Build(5);
    carousel->ScrollDrag(Curve::Linear(0, -40, 1, -40), 0.5, 10, "TileTap");
    RunSeconds(2);
    EXPECT_FALSE(carousel->IsDragging());
    EXPECT_FALSE(heard.tags.isEmpty());
    EXPECT_EQ(heard.tags.first(), "TileTap");
    EXPECT_NEAR(carousel->GetClosestBannerToCenter().LocalPos().x(), 0, 0.5);
}

TEST_F(Carousel, OnlyTheRecentStepsTellTheFlickDirection)
{
    Build(5);
    // Six steps of 10 to the left, then five of 5 to the right: the banner in the middle stays, and of the eleven
    // steps only the last six count, which sum to the right.
    Curve steps;
    steps.keys = {{0, -10}, {0.5f, -10}, {0.52f, 5}, {1, 5}};
    carousel->ScrollDrag(steps, 0.5, 11, "");
    RunSeconds(2);
    EXPECT_EQ(Centre(), "b0");
}
