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
