#include "engine/scene/Items.h"
#include "engine/scene/Stage.h"
#include "scenarios/AtHome.h"

#include <QQuickItem>

// The home carousel's banner in front stands whole in the window and within the carousel's band, from the moment
// home arrives: never half off the screen, nor over the level bar above it.

namespace {

/// The banner nearest the carousel's middle, in the window's coordinates; empty when it holds none.
QRectF FrontBanner(const QQuickItem* carousel)
{
    const auto* holder = carousel->property("contentHolder").value<QQuickItem*>();
    QRectF front;
    double nearest = 1e9;
    for (const QQuickItem* banner : holder ? holder->childItems() : QList<QQuickItem*>()) {
        if (!banner->isVisible() || banner->width() <= 0)
            continue;
        const QRectF rect = ScreenRect(banner);
        const double distance = std::abs(rect.center().x() - ScreenRect(carousel).center().x());
        if (distance < nearest) {
            nearest = distance;
            front = rect;
        }
    }
    return front;
}

} // namespace

TEST(HomeCarousel, TheFrontBannerStandsWholeInTheWindowFromHomesArrival)
{
    ASSERT_TRUE(StartAtHome(true, true));
    Driver driver;
    ASSERT_TRUE(
        RunUntil([&] { return driver.Find("bannerCarousel") && driver.Find("bannerCarousel")->isVisible(); }, 20));
    const QQuickItem* carousel = driver.Find("bannerCarousel");
    // From the first moment it shows, through the seconds before it scrolls by itself.
    for (double waited = 0; waited < 2.5; waited += 0.5) {
        const QRectF front = FrontBanner(carousel);
        ASSERT_FALSE(front.isEmpty());
        const QRectF band = ScreenRect(carousel);
        EXPECT_GE(front.left(), -1) << "at " << waited << " s";
        EXPECT_LE(front.right(), Stage::Width + 1) << "at " << waited << " s";
        EXPECT_GE(front.top(), band.top() - 1) << "at " << waited << " s: over what is above the carousel";
        RunSeconds(0.5);
    }
}
