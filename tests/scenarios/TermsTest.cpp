#include "app/Game.h"
#include "backend/CommonMethods.h"
#include "backend/Corvane.h"
#include "backend/UserMethods.h"
#include "drive/Driver.h"
#include "engine/core/Preferences.h"
#include "engine/scene/Stage.h"
#include "helpcenter/BrennCenter.h"
#include "helpcenter/BrennCenterSettings.h"
#include "scenarios/Phases.h"
#include "support/Testing.h"

#include <QFile>
#include <QImage>
#include <QQmlListReference>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTextDocumentFragment>

// The terms of service through the real game and its built-in server: a first launch shows them, and once they are
// accepted no later launch does.

namespace {

/// Counts the openings of the terms screen in this run.
int& TermsOpenings()
{
    static int openings = 0;
    return openings;
}

Corvane& Launch()
{
    Game::Start(Options{.profile = qEnvironmentVariable(PhaseProfile)}, QSize(750, 1334));
    BrennCenterTool::AbstractViewWrapper::OnWrapperOpened().Subscribe(
        Owner::Process(), [](BrennCenterTool::AbstractViewWrapper* wrapper, qint64, BrennCenterTool::Language) {
            if (qobject_cast<BrennCenterTool::TermsWrapper*>(wrapper))
                ++TermsOpenings();
        });
    Corvane* backend = Corvane::Existing();
    Require(backend, "The game should have made its backend");
    return *backend;
}

} // namespace

TEST(Terms, AFirstLaunchShowsTheTermsAndOnceAcceptedNoLaunchShowsThemAgain)
{
    const QString profile = TemporaryFolder();
    ASSERT_EQ(RunPhase("TermsPhase.FirstLaunch", profile), 0);
    EXPECT_TRUE(QImage(profile + "/terms.png").size() == QSize(750, 1334));
    ASSERT_EQ(RunPhase("TermsPhase.NextLaunch", profile), 0);
}

TEST(TermsPhase, FirstLaunch)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of Terms";
    Corvane& backend = Launch();
    Driver driver;
    ASSERT_TRUE(driver.Until("AcceptTerms", 30)) << driver.Look().toStdString();
    driver.Wait(0.5);
    const QString screen = driver.Look();
    EXPECT_TRUE(screen.contains("Before you play")) << screen;
    EXPECT_TRUE(screen.contains("Read the terms")) << screen;
    EXPECT_FALSE(backend.IsLoggedIn()); // no account until the terms are accepted
    ASSERT_TRUE(driver.Shot(qEnvironmentVariable(PhaseProfile) + "/terms.png"));
    // The terms ship with the game: they open over this screen, to be read in full, and back leads to it again.
    ASSERT_TRUE(driver.Tap("OpenTermsPage"));
    driver.Wait(1);
    auto* reader = Stage::Root()->findChild<QQuickItem*>("PageReader");
    ASSERT_TRUE(reader && reader->isVisible()) << driver.Look().toStdString();
    auto* text = Stage::Root()->findChild<QQuickItem*>("PageText");
    ASSERT_TRUE(text);
    const QString terms = QTextDocumentFragment::fromHtml(text->property("text").toString()).toPlainText();
    EXPECT_TRUE(terms.contains("every purchase is a test purchase")) << terms;
    EXPECT_TRUE(terms.contains("privacy notice")) << terms;
    EXPECT_FALSE(terms.contains("lettaro.example")) << terms;
    ASSERT_TRUE(driver.Shot(qEnvironmentVariable(PhaseProfile) + "/terms-page.png"));
    ASSERT_TRUE(driver.Tap("PageBack"));
    driver.Wait(1);
    EXPECT_FALSE(reader->isVisible());
    EXPECT_EQ(driver.Find("TermsAddress"), nullptr);
    EXPECT_TRUE(driver.Find("AcceptTerms"));

    // The back key cannot leave the terms; it answers by swelling the accept button.
    QQuickItem* accept = driver.Find("AcceptTerms");
    while (accept && QQmlListReference(accept, "transform").count() == 0)
        accept = accept->parentItem();
    ASSERT_TRUE(accept);
    QQmlListReference transforms(accept, "transform");
    driver.Back();
    RunFrames(8);
    EXPECT_GT(transforms.at(0)->property("xScale").toDouble(), 1.01) << "the accept button answers the back key";
    RunSeconds(2);
    EXPECT_NE(driver.Find("AcceptTerms"), nullptr) << "the terms stay until accepted";
    EXPECT_DOUBLE_EQ(transforms.at(0)->property("xScale").toDouble(), 1);

    ASSERT_TRUE(driver.Tap("AcceptTerms"));
    ASSERT_TRUE(RunUntil([&] { return backend.IsLoggedIn(); }, 30));
    EXPECT_TRUE(backend.Get<UserMethods>()->CorePlayerData().GetUsername().startsWith("auto_"));
    EXPECT_FALSE(BrennCenterTool::BrennCenter::IsOpen());
    auto* common = backend.Get<CommonMethods>();
    ASSERT_TRUE(RunUntil([&] { return common->SettingsAge().has_value(); }, 30));
    RunSeconds(2); // the acceptance reaches the server too
    EXPECT_EQ(TermsOpenings(), 1);
    EXPECT_TRUE(BrennCenterTool::BrennCenter::TermsOfService()->HasBeenAccepted());
}

TEST(TermsPhase, NextLaunch)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of Terms";
    Corvane& backend = Launch();
    // The name on the start-up screen wears the tiles' colour, as on every other screen, also under the spinner. (At
    // a first launch the terms cover it from the first frame that they are asked for.)
    RunFrames(1);
    const QImage start = Stage::Window()->grabWindow();
    EXPECT_EQ(start.pixelColor(150, 340).name(), "#ffe9b8");
    ASSERT_TRUE(RunUntil([&] { return backend.IsLoggedIn(); }, 30));
    auto* common = backend.Get<CommonMethods>();
    ASSERT_TRUE(RunUntil([&] { return common->SettingsAge().has_value(); }, 30));
    RunSeconds(2);
    EXPECT_EQ(TermsOpenings(), 0);
    EXPECT_EQ(Driver().Find("AcceptTerms"), nullptr);
    EXPECT_TRUE(BrennCenterTool::BrennCenter::TermsOfService()->HasBeenAccepted());
}
