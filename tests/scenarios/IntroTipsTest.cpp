#include "drive/Road.h"
#include "engine/core/Texts.h"
#include "engine/scene/Headless.h"
#include "engine/scene/Items.h"
#include "engine/scene/Stage.h"
#include "scenarios/AtHome.h"
#include "shell/hints/QuickTipController.h"

// The tip on the loading screen of a match: one of the list, and the next one at the next match.

namespace {

const QStringList RegularTips = {"intro_tip_body", "intro_tip_body_bonus", "intro_tip_body_squares",
                                 "intro_tip_body_swap", "intro_tip_body_rows"};

/// The index in the regular list of the one tip that the intro shows; -1 when it shows none, or more than one.
int TipShown()
{
    QQuickItem* tips = FindNamed(Stage::Root(), "quickTips");
    if (!tips || !tips->isVisible())
        return -1;
    QStringList shown;
    for (QQuickItem* tip : tips->childItems())
        if (tip->isVisible())
            shown.append(tip->property("text").toString());
    if (shown.size() != 1)
        return -1;
    for (int index = 0; index < RegularTips.size(); ++index)
        if (shown[0] == Translate(RegularTips[index]))
            return index;
    return -1;
}

/// From home, into a match's intro, and the tip it shows.
int TipOfTheNextIntro(Driver& driver)
{
    if (!driver.Tap("play"))
        return -2;
    driver.Wait(1);
    for (const char* choice : {"instantMatch", "randomMatch", "playAnyway"})
        if (driver.Tap(choice))
            break;
    if (!RunUntil([] { return Scenes::ActiveName() == "MatchIntro"; }, 20))
        return -3;
    RunSeconds(0.5);
    return TipShown();
}

} // namespace

TEST(IntroTips, EachMatchsLoadingScreenShowsTheNextTipOfTheList)
{
    ASSERT_TRUE(StartAtHome(false, true));
    Driver driver;
    const int first = TipOfTheNextIntro(driver);
    ASSERT_GE(first, 0);
    ASSERT_TRUE(Headless::RunUntil([] { return Road::OurHandIsReady(); }, 60));
    ASSERT_TRUE(driver.Tap("MenuButton"));
    RunSeconds(1);
    ASSERT_TRUE(driver.Tap("ResignButton"));
    ASSERT_TRUE(driver.Until("outro_home", 60));
    ASSERT_TRUE(HomeFromTheResultScreen(driver));
    const int second = TipOfTheNextIntro(driver);
    EXPECT_EQ(second, (first + 1) % int(RegularTips.size()));
    EXPECT_EQ(QuickTipController::TIP_NUM, second);
    if (const QByteArray folder = qgetenv("LETTARO_SHOTS"); !folder.isEmpty())
        driver.Shot(QString::fromLocal8Bit(folder) + "/intro-tip.png");
}
