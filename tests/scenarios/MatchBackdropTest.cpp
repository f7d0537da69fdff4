#include "app/Game.h"
#include "drive/Driver.h"
#include "economy/progression/ProgressionManager.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "match/scene/Controller.h"
#include "match/session/MatchController.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "scenarios/AtHome.h"
#include "scenarios/Phases.h"
#include "shell/home/DefaultController.h"
#include "support/PastTheTutorials.h"
#include "support/Taps.h"
#include "support/Testing.h"

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <cstdlib>

namespace {

/// The largest difference of any colour channel between two shots, within a band of rows.
int LargestDifference(const QImage& a, const QImage& b, int top, int bottom)
{
    int largest = 0;
    for (int y = top; y < bottom; y += 2)
        for (int x = 0; x < a.width(); x += 2) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            largest = std::max(
                {largest, std::abs(p.red() - q.red()), std::abs(p.green() - q.green()), std::abs(p.blue() - q.blue())});
        }
    return largest;
}

/// How much the change between two shots varies over a band of rows: the largest change of a pixel, less the
/// smallest, on the sum of its channels. An even wash changes every pixel alike.
int Unevenness(const QImage& a, const QImage& b, int top, int bottom)
{
    int largest = 0, smallest = 3 * 255;
    for (int y = top; y < bottom; y += 2)
        for (int x = 0; x < a.width(); x += 2) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            const int change =
                std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue());
            largest = std::max(largest, change);
            smallest = std::min(smallest, change);
        }
    return largest - smallest;
}

} // namespace

// The chapter's blurred picture behind a standard match is a faint wash of colour: on the tall screen, where the
// band between the tray and the buttons is widest, it leaves no smudge there.
TEST(MatchBackdrop, TheChaptersPictureLeavesNoSmudgeBehindTheTray)
{
    PastTheTutorialGames();
    Game::Start(Options{.profile = TemporaryFolder()}, {375, 846});
    AcceptTermsWhenShown();
    ASSERT_TRUE(RunUntil([] { return Default::Controller::getInstance() != nullptr; }, 60));
    RunSeconds(2);
    QQuickItem* backdrop = TheBackdropOfABotMatch();
    ASSERT_TRUE(backdrop);
    ASSERT_FALSE(backdrop->property("blurred").toUrl().isEmpty());

    // From under the tray to the top of the buttons, in the window's pixels.
    QQuickWindow* window = Stage::Window();
    const QImage with = window->grabWindow();
    backdrop->setVisible(false);
    const QImage without = window->grabWindow();
    backdrop->setVisible(true);
    const int top = int(with.height() * 0.70), bottom = int(with.height() * 0.82);
    const int difference = LargestDifference(with, without, top, bottom);
    EXPECT_LE(difference, 24) << "the backdrop changes the band under the tray by " << difference << " of 255";
    RecordProperty("difference", difference);
    // Nor is it a haze: alone on the screen, with the ground and the layers over it put away, it tints every
    // pixel about alike from the card down to the buttons.
    QList<QQuickItem*> over;
    for (QQuickItem* layer : backdrop->parentItem()->childItems())
        if (layer != backdrop && layer->isVisible()) {
            over.append(layer);
            layer->setVisible(false);
        }
    const QImage washed = window->grabWindow();
    backdrop->setVisible(false);
    const QImage bare = window->grabWindow();
    backdrop->setVisible(true);
    for (QQuickItem* layer : over)
        layer->setVisible(true);
    const int uneven = Unevenness(washed, bare, int(with.height() * 0.3), int(with.height() * 0.85));
    EXPECT_LE(uneven, 8) << "the backdrop is a haze behind the tray, uneven by " << uneven;
    Driver driver;
    Shot(driver, "match-backdrop-tall");
}
