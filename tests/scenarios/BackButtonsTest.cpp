#include "drive/Road.h"
#include "engine/core/Format.h"
#include "engine/scene/Items.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "scenarios/AtHome.h"
#include "shell/slides/SlidesScript.h"

#include <QQuickWindow>

// Back is one button on every screen that has one, read from the screen: the same arrow on the same colour, of
// the same size in the same corner, on the slides, the events' slides and the journeys' map, the level tree, the
// help centre and the daily challenge's match, the one match that a player may leave by back.

namespace {

struct Back {
    QString icon;
    QColor color;
    QRectF place;
};

/// The back button that the screen shows: the slides', the level tree's, the help centre's or the match's.
std::optional<Back> BackShown()
{
    std::optional<Back> found;
    ForEachItem(Stage::Window()->contentItem(), [&](QQuickItem* item) {
        const QString name = item->objectName();
        if ((name == "back" || name == "level_tree_close" || name == "HelpBack" || name == "MatchBackButton") &&
            item->isVisible() && item->opacity() > 0)
            found = Back{item->property("icon").toString(), item->property("color").value<QColor>(), ScreenRect(item)};
    });
    return found;
}

QString Described(const Back& back)
{
    return Format("{0} on {1} at {2},{3} {4}x{5}", back.icon, back.color.name(), QString::number(back.place.x()),
                  QString::number(back.place.y()), QString::number(back.place.width()),
                  QString::number(back.place.height()));
}

} // namespace

TEST(BackButtons, EveryScreensBackButtonIsTheSameButton)
{
    ASSERT_TRUE(StartAtHomeIn({750, 1334}, true));
    Driver driver;
    QMap<QString, Back> seen;
    const auto read = [&](const QString& screen) {
        RunSeconds(2);
        DismissPopups();
        RunSeconds(1);
        const std::optional<Back> back = BackShown();
        EXPECT_TRUE(back.has_value()) << "no back button on " << qPrintable(screen) << "\n"
                                      << driver.Look().toStdString();
        if (back)
            seen[screen] = *back;
    };
    const auto leave = [&] {
        SlidesScript::getInstance()->CloseAllSlides();
        RunSeconds(2);
        DismissPopups();
    };

    SlidesScript::getInstance()->ShowSettings();
    read("settings");
    leave();
    SlidesScript::getInstance()->ShowTilesHub();
    read("tiles hub");
    leave();
    SlidesScript::getInstance()->ShowLevelTree();
    read("level tree");
    leave();
    for (const QString& title :
         {"DAILY TALLY", "THE LADDER", "LIGHTNING ROUND", "WORD SPRINT", "THE CLIMB", "journeyCard"}) {
        ASSERT_TRUE(driver.Tap("EventsTab"));
        RunSeconds(2);
        DismissPopups();
        ScrolledTo(driver, title);
        ASSERT_TRUE(driver.Tap(title)) << qPrintable(title);
        read(title);
        leave();
    }
    // The daily challenge's match, which its back button leaves for home.
    ASSERT_TRUE(driver.Tap("HomeTab"));
    RunSeconds(2);
    DismissPopups();
    ASSERT_TRUE(driver.Tap("dailyChallenge")) << driver.Look().toStdString();
    ASSERT_TRUE(RunUntil([] { return Road::OurHandIsReady() && !Road::Blocking(); }, 60))
        << driver.Look().toStdString();
    driver.CloseWhatCovers();
    read("daily challenge");
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/back-daily-challenge.png");
    ASSERT_TRUE(driver.Tap("MatchBackButton"));
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "Default" && !Road::Blocking(); }, 30));
    RunSeconds(2);
    DismissPopups();

    SlidesScript::getInstance()->ShowSettings();
    RunSeconds(2);
    ASSERT_TRUE(driver.Tap("helpCentre"));
    ASSERT_TRUE(driver.Until("Category_101", 10));
    ASSERT_TRUE(driver.Tap("Category_101"));
    read("help centre");

    ASSERT_TRUE(seen.contains("settings"));
    const Back& first = seen["settings"];
    for (auto it = seen.begin(); it != seen.end(); ++it) {
        std::printf("%s: %s\n", qPrintable(it.key()), qPrintable(Described(it.value())));
        EXPECT_EQ(it->icon, first.icon) << qPrintable(it.key());
        EXPECT_EQ(it->color, first.color) << qPrintable(it.key());
        EXPECT_EQ(it->place.size(), first.place.size()) << qPrintable(it.key());
        EXPECT_NEAR(it->place.left(), first.place.left(), 1) << qPrintable(it.key());
        EXPECT_NEAR(it->place.top(), first.place.top(), 1) << qPrintable(it.key());
    }
}
