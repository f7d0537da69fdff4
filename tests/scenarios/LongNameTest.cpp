#include "drive/Driver.h"
#include "engine/scene/Items.h"
#include "engine/scene/Stage.h"
#include "scenarios/AtHome.h"

#include <QQuickWindow>

// A name as long as the name field takes: the field shows that it stops there, and the welcome that follows the
// rename keeps the whole name on its ribbon.

TEST(LongName, TheFieldCountsToItsEndAndTheWelcomeStaysOnItsRibbon)
{
    ASSERT_TRUE(StartAtHome());
    Driver driver;
    ASSERT_TRUE(driver.Tap("profilePicture"));
    RunSeconds(0.5);
    ASSERT_TRUE(driver.Tap("editName"));
    ASSERT_TRUE(RunUntil(
        [] { return PopupManager::Instance()->CurrentPopupType() == PopupTypes::ProfileAvatarNamePicker; }, 10));
    RunSeconds(2);
    ASSERT_TRUE(driver.Tap("nameFieldBlocker"));
    RunSeconds(0.5);
    QQuickItem* input = Stage::Window()->activeFocusItem();
    ASSERT_NE(input, nullptr);
    input->setProperty("text", QString());
    driver.Type("Wordsmith Extraordinaire");
    RunFrames(2);
    // Twenty letters go in, and the field says that it holds all it takes.
    EXPECT_EQ(input->property("text").toString(), "Wordsmith Extraordin");
    EXPECT_TRUE(driver.Find("20/20")) << driver.Look().toStdString();

    ASSERT_TRUE(driver.Tap("useTypedName"));
    ASSERT_TRUE(RunUntil([&] { return driver.Find("claimReward") != nullptr; }, 10));
    RunSeconds(1);
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/welcome-long-name.png");
    QQuickItem* title = nullptr;
    for (QQuickItem* each : FindAllBelow<QQuickItem>(Stage::Root()))
        if (each->objectName() == "bannerTitle" && each->property("text").toString().contains("Wordsmith") &&
            each->isVisible())
            title = each;
    ASSERT_TRUE(title) << driver.Look().toStdString();
    const QRectF ribbon = ScreenRect(title->parentItem()->parentItem());
    const double painted = title->property("contentWidth").toDouble();
    const QRectF text = ScreenRect(title);
    const double left = text.center().x() - painted / 2;
    EXPECT_GE(left, ribbon.left()) << painted << " wide on a ribbon of " << ribbon.width();
    EXPECT_LE(left + painted, ribbon.right()) << painted << " wide on a ribbon of " << ribbon.width();
}
