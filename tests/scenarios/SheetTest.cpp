#include "sheet/ContactSheet.h"
#include "sheet/Tour.h"

#include "app/Game.h"
#include "support/Testing.h"

#include <QFileInfo>
#include <QImage>

// The contact-sheet tour on a new profile, cut short after a few screens: each shot is a picture of the whole
// window, and the sheet lays them out in a grid with their names.

TEST(Sheet, AShortTourShootsTheFirstScreensAndLaysThemOutOnASheet)
{
    const QString folder = TemporaryFolder();
    Game::Start(Options{.profile = folder + "/profile"}, {750, 1692});
    Tour tour(folder + "/shots", 4);
    ASSERT_TRUE(tour.Play());
    ASSERT_EQ(tour.shots().size(), 4);
    EXPECT_EQ(tour.shots()[0].name, "road: Terms");
    for (const SheetShot& shot : tour.shots())
        EXPECT_EQ(QImage(shot.file).size(), QSize(750, 1692)) << shot.file.toStdString();

    const QString sheet = folder + "/sheet.png";
    ASSERT_TRUE(ContactSheet::Draw(tour.shots(), "Four screens", sheet, 3));
    const QImage drawn(sheet);
    // Three thumbnails a row, so two rows, each taller than it is wide as the window is.
    EXPECT_GT(drawn.height(), 2 * drawn.width() / 3 * 1692 / 750);
    EXPECT_FALSE(ContactSheet::Draw({{"gone", folder + "/none.png"}}, "Nothing", folder + "/empty.png"));
    EXPECT_FALSE(QFileInfo::exists(folder + "/empty.png"));
}

// The whole tour: every screen it means to reach is reached, the moments of a match, the popups of a queue, each
// step of a hint and each kind of event's match among them.
TEST(Sheet, TheWholeTourReachesEveryScreenItMeansTo)
{
    const QString folder = TemporaryFolder();
    Game::Start(Options{.profile = folder + "/profile"}, {750, 1334});
    Tour tour(folder + "/shots");
    ASSERT_TRUE(tour.Play());
    EXPECT_TRUE(tour.missed().isEmpty()) << tour.missed().join("\n").toStdString();

    QStringList names;
    for (const SheetShot& shot : tour.shots())
        names.append(shot.name);
    const auto reached = [&](const QString& start) {
        return std::count_if(names.begin(), names.end(), [&](const QString& name) { return name.startsWith(start); });
    };
    for (const QString& name :
         {"road: Rewards, hint ShopDust, step 1", "road: Rewards, hint ShopDust, step 2",
          "a locked tile at home, tapped (1)", "the name field, full", "the welcome after a rename",
          "the chest screen mid-match", "the Lettaro bonus explained", "a skipped round", "a skipped round, settled",
          "popup LevelUp_Blast", "popup CardPackPopup", "popup CurrencyChestPopup", "home, advanced",
          "daily challenge match", "daily challenge result", "help article", "gem shop", "level tree"})
        EXPECT_GE(reached(name), 1) << name.toStdString() << " in\n" << names.join("\n").toStdString();
    // Two chests of one queue are each shot.
    EXPECT_GE(reached("popup CurrencyChestPopup 2"), 1) << names.join("\n").toStdString();

    // Each event that can be entered is played: its intro, its board and its result, a journey's among them.
    QStringList slides, played;
    for (const QString& name : names) {
        if (name.startsWith("event slide "))
            slides.append(name.mid(12));
        if (name.startsWith("event ") && name.endsWith(" match"))
            played.append(name.mid(6, name.size() - 12));
    }
    EXPECT_GE(played.size(), 4) << names.join("\n").toStdString();
    for (const QString& event : played) {
        EXPECT_TRUE(slides.contains(event)) << event.toStdString();
        EXPECT_EQ(reached("event " + event + " intro"), 1) << event.toStdString();
        EXPECT_EQ(reached("event " + event + " result"), 2) << event.toStdString();
    }
    EXPECT_TRUE(std::any_of(played.begin(), played.end(), [](const QString& e) {
        return e.startsWith("journeyCard:");
    })) << played.join(", ").toStdString();
}
