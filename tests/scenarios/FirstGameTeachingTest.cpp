#include "app/Game.h"
#include "drive/Road.h"
#include "engine/core/Texts.h"
#include "engine/scene/Headless.h"
#include "engine/scene/Items.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "match/screens/tutorial/LettaroFtueAnim.h"
#include "shell/popups/PopupManager.h"
#include "shell/tutorial/TutorialManager.h"
#include "support/Testing.h"

// A new player's first game as the road plays it: what it teaches besides the guide, and what it leaves out.

namespace {

bool Shown(Driver& driver, const QString& name)
{
    QQuickItem* item = driver.Find(name);
    return item && item->isVisible();
}

/// A part that takes no taps, by its objectName.
QQuickItem* Part(const QString& name)
{
    QQuickItem* item = FindNamed(Stage::Root(), name);
    return item && item->isVisible() ? item : nullptr;
}

void ShotIfAsked(Driver& driver, const char* name)
{
    if (const QByteArray folder = qgetenv("LETTARO_SHOTS"); !folder.isEmpty())
        driver.Shot(QString::fromLocal8Bit(folder) + "/" + name + ".png");
}

} // namespace

TEST(FirstGameTeaching, TheBoardsTipKeysItsSquaresAndTheGamesEndSpellsOutTheAllRowsBonus)
{
    Game::Start(Options{.profile = TemporaryFolder()}, {750, 1334});
    Road road(false);
    ASSERT_TRUE(road.GoTo(RoadStop::FirstGame)) << road.Met().toStdString();
    Driver& driver = road.driver();

    // The guided part, followed to where the player goes on alone; the pause menu is never offered.
    bool menuShown = false;
    for (int step = 0; step < 400 && TutorialManager::getInstance()->FunnelStep() != "ClickedContinueTavik"; ++step) {
        menuShown = menuShown || Shown(driver, "MenuButton");
        if (const auto stop = road.Where(); stop == RoadStop::FirstGame)
            road.Act(*stop);
        else
            driver.Wait(0.5);
    }
    ASSERT_EQ(TutorialManager::getInstance()->FunnelStep(), "ClickedContinueTavik");
    EXPECT_FALSE(menuShown) << "the pause menu's button showed in the guided game";

    // The board's tip, opened from its name, keys the four bonus squares.
    ASSERT_TRUE(Headless::RunUntil([] { return Road::OurHandIsReady() && !Road::Blocking(); }, 30));
    ASSERT_TRUE(driver.Tap("BoardInfo"));
    driver.Wait(0.5);
    ASSERT_NE(Part("BoardSquaresKey"), nullptr);
    const QString look = QString::fromUtf8(driver.Look());
    for (const char* square : {"Double letter", "Triple letter", "Double word", "Triple word"})
        EXPECT_TRUE(look.contains(square)) << square;
    ShotIfAsked(driver, "first-game-board-tip");
    driver.TapAt({10, 760});
    driver.Wait(0.5);
    EXPECT_FALSE(Shown(driver, "MenuButton"));

    // At the end the game spells out three words and counts up to the all-rows bonus.
    ASSERT_TRUE(road.GoTo(RoadStop::FirstGameDone)) << road.Met().toStdString();
    ASSERT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::TutorialComplete);
    auto* explanation = qobject_cast<LettaroFtueAnim*>(Part("FirstGameExplanation"));
    ASSERT_NE(explanation, nullptr);
    driver.Wait(2);
    const int midway = explanation->ScoreText().toInt();
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 184);
    driver.Wait(4);
    EXPECT_EQ(explanation->ScoreText(), "184");
    EXPECT_EQ(explanation->WordSix().join(""), "SMILES");
    EXPECT_TRUE(QString::fromUtf8(driver.Look()).contains(Translate("lettaro_ftue_title")));
    ShotIfAsked(driver, "first-game-done");

    // The next game is no tutorial: its pause menu is there.
    ASSERT_TRUE(road.GoTo(RoadStop::BotGame)) << road.Met().toStdString();
    ASSERT_TRUE(Headless::RunUntil([] { return Road::OurHandIsReady(); }, 60));
    EXPECT_TRUE(Shown(driver, "MenuButton"));
}
