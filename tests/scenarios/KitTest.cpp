/*
 * Plays the KitGallery scene through a Driver and reads the scene's "clicks" property to tell
 * which presses reached the play button, first with the popup up and then with it hidden.
 */
#include "drive/Driver.h"
#include "engine/scene/Items.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "support/Testing.h"

#include <QImage>

namespace {

void OpenGallery()
{
    Stage::Open(QSize(375, 667));
    Scenes::Load("KitGallery");
    RunFrames(2);
}

} // namespace

TEST(Kit, EveryPressIsNamedAndAPopupCoversWhatIsBelow)
{
    OpenGallery();
    Driver driver;
    const QString screen = driver.Look();
    EXPECT_FALSE(screen.contains(R"("name":"")")) << screen;
    EXPECT_TRUE(screen.contains("Level 7!")) << screen;

    // The popup's dim takes the press that would reach the play button below it.
    driver.Tap("play");
    EXPECT_EQ(Scenes::Active()->property("clicks").toInt(), 0);
    EXPECT_TRUE(driver.Tap("collect"));

    // Pictures are written only when LETTARO_SHOTS names a folder; the checks run either way.
    const QByteArray folder = qgetenv("LETTARO_SHOTS");
    if (!folder.isEmpty())
        driver.Shot(QString::fromLocal8Bit(folder) + "/kit-popup.png");

    // Hidden directly, so the same tap on "play" that left the count at 0 now makes it 1.
    FindNamed(Scenes::Active(), "levelPopup")->setVisible(false);
    EXPECT_TRUE(driver.Tap("play"));
    EXPECT_EQ(Scenes::Active()->property("clicks").toInt(), 1);
    // A press that travels is a drag, not a tap.
    const QPointF play = ScreenCentre(driver.Find("play"));
    driver.Drag(play, play + QPointF(120, 0));
    // Still 1: the drag began on the button but ended 120 to its right.
    EXPECT_EQ(Scenes::Active()->property("clicks").toInt(), 1);
    if (!folder.isEmpty())
        driver.Shot(QString::fromLocal8Bit(folder) + "/kit.png");
    EXPECT_TRUE(driver.IsSound());
}
