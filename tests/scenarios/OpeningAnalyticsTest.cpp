// The analytics batch is written again after each event, which the frame that makes a slide has no room for: the
// slides opened from home tell the analytics of their opening once, in a frame after the one that made them.

#include "drive/Driver.h"
#include "economy/progression/LevelTreeSlide.h"
#include "economy/tileshub/TilesHubSlide.h"
#include "engine/core/Services.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Items.h"
#include "engine/scene/Stage.h"
#include "platform/AnalyticsService.h"
#include "scenarios/AtHome.h"
#include "shell/settings/SettingsSlide.h"

namespace {

/// Keeps the names of the analytics events logged.
class NamesLogged : public AnalyticsService {
public:
    QStringList names;
    void LogEvent(const QString& name, const QList<AnalyticsParameter>& = {}) override { names.append(name); }
    void SetUserId(const QString&) override {}
    void SetUserProperty(const QString&, const QString&) override {}
    void SetCurrentScreen(const QString&, const QString&) override {}
    void SetAnalyticsCollectionEnabled(bool) override {}
};

} // namespace

TEST(OpeningAnalytics, TheSettingsTheTilesHubAndTheLevelTreeReportTheirOpeningOnceAfterTheFrameThatMadeThem)
{
    struct Case {
        const char* button;
        const char* event;
        std::function<QQuickItem*()> slide;
    };
    const QList<Case> cases = {
        {"settings", "SettingsPageOpen", [] { return FindBelow<SettingsSlide>(Stage::Root()); }},
        {"chapter", "OnProgressionTreeSlideOpened", [] { return FindBelow<Economy::LevelTreeSlide>(Stage::Root()); }},
        {"tiles", "TilesHubOpened", [] { return FindBelow<Economy::TilesHubSlide>(Stage::Root()); }},
    };
    ASSERT_TRUE(StartAtHome());
    DismissPopups();
    Driver driver;
    for (const Case& row : cases) {
        const auto logged = std::make_shared<NamesLogged>();
        Services::Provide<AnalyticsService>(logged);
        int frame = 0, made = -1, reported = -1;
        FrameLoop::TimeFrames([&](double, double) {
            ++frame;
            if (made < 0 && row.slide())
                made = frame;
            if (reported < 0 && logged->names.contains(row.event))
                reported = frame;
        });
        ASSERT_TRUE(driver.Tap(row.button)) << row.button;
        RunSeconds(1);
        FrameLoop::TimeFrames({});
        ASSERT_GT(made, 0) << row.button;
        EXPECT_GT(reported, made) << row.button;
        EXPECT_EQ(logged->names.count(row.event), 1) << row.button;
        driver.Back();
        RunSeconds(2);
        DismissPopups();
    }
}
