#include "drive/Road.h"
#include "engine/core/Enums.h"
#include "engine/core/Files.h"
#include "game/rules/MatchModel.h"
#include "scenarios/AtHome.h"
#include "shell/slides/SlidesScript.h"
#include "shell/tutorial/TutorialManager.h"

#include <QObject>

#include <csignal>
#include <unistd.h>

// The popups that explain the game to a new player come once each, and not all in the first matches after the
// guided game, also when the game is closed between matches. Each launch is a process of its own on one profile.

namespace {

// The bonus popup comes back on its own as a reminder to a player who has gone a few matches without the bonus.
const QList<PopupTypes> Explainers = {PopupTypes::HintMakeWords, PopupTypes::HintSubmitWords, PopupTypes::HintMakeSwaps,
                                      PopupTypes::HintLettaro};

QString PhaseFolder()
{
    return qEnvironmentVariable(PhaseProfile);
}

/// From the result screen home, past what the match brought, with nothing in front; true once there.
bool Home(Driver& driver)
{
    for (int tries = 0; tries < 20; ++tries) {
        DismissPopups();
        const SlidesScript* slides = SlidesScript::getInstance();
        if (Scenes::ActiveName() == "Default" && (!slides || slides->isEmpty()) && driver.Find("play"))
            return true;
        if (Scenes::ActiveName() == "Default")
            driver.Back();
        else
            driver.Tap("Home");
        RunSeconds(2);
    }
    return false;
}

/// Plays `matches` quick matches from home to their results and back, by autoplay, and gives the explainers shown
/// in each, by name.
QList<QStringList> PlayMatches(Driver& driver, int matches)
{
    QList<QStringList> shown;
    const QObject owner;
    PopupManager::Instance()->OnPopupDisplayed.Subscribe(&owner, [&shown](PopupTypes type) {
        if (Explainers.contains(type) && !shown.isEmpty())
            shown.last().append(EnumName(type));
    });
    for (int match = 0; match < matches; ++match) {
        shown.append(QStringList());
        // What the last match brought home comes first.
        bool dealt = false;
        for (int tries = 0; tries < 3 && !dealt; ++tries) {
            DismissPopups();
            driver.Tap("play");
            dealt = RunUntil(&Road::OurHandIsReady, 30);
        }
        EXPECT_TRUE(dealt) << driver.Look().toStdString();
        // Round by round, as a player who follows the hint that points at the bonus meter, which may come up in
        // the middle of a word.
        // Some quick matches are of a mode with fewer rows, and so fewer rounds.
        const int rounds = int(MatchMain::Model::getInstance().RoundMultipliers().size());
        int round = 0;
        QString error;
        for (int tries = 0; round < rounds && tries < 10; ++tries) {
            RunSeconds(1.5);
            if (TutorialManager::getInstance()->CurrentHandyHintRunning() == "LettaroMeter") {
                EXPECT_TRUE(driver.Tap("LettaroInfo"));
                RunSeconds(1);
            }
            driver.CloseWhatCovers();
            int played = 0;
            error = driver.Autoplay(1, played);
            round += played;
            if (error.startsWith("the match ended"))
                break;
        }
        EXPECT_EQ(round, rounds) << "rounds played in match " << match + 1 << ": " << error.toStdString();
        EXPECT_TRUE(Home(driver)) << driver.Look().toStdString();
    }
    PopupManager::Instance()->OnPopupDisplayed.Unsubscribe(&owner);
    return shown;
}

QString Listed(const QList<QStringList>& shown)
{
    QStringList matches;
    for (const QStringList& match : shown)
        matches.append("[" + match.join(' ') + "]");
    return matches.join(' ');
}

} // namespace

TEST(Explainers, EachComesOnceAndTheFirstMatchAfterTheGuideHasAtMostOne)
{
    const QString profile = TemporaryFolder();
    EXPECT_TRUE(RunKilledThenAgain("ExplainersPhase.TwoMatchesThenKilled", "ExplainersPhase.TwoMoreMatches", profile));
}

TEST(ExplainersPhase, TwoMatchesThenKilled)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of Explainers";
    ASSERT_TRUE(StartAtHome(PhaseFolder(), true));
    Driver driver;
    const QList<QStringList> shown = PlayMatches(driver, 2);
    EXPECT_LE(shown.value(0).size(), 1) << Listed(shown).toStdString();
    QStringList all;
    for (const QStringList& match : shown)
        all += match;
    EXPECT_EQ(all.size(), QSet<QString>(all.begin(), all.end()).size()) << Listed(shown).toStdString();
    ASSERT_TRUE(Files::Write(PhaseFolder() + "/explained", all.join(' ').toUtf8()));
    if (HasFailure())
        return;
    ::kill(::getpid(), SIGKILL);
}

TEST(ExplainersPhase, TwoMoreMatches)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of Explainers";
    ASSERT_TRUE(StartAtHome(PhaseFolder(), true));
    Driver driver;
    const QStringList before =
        QString::fromUtf8(Files::Read(PhaseFolder() + "/explained").value_or("")).split(' ', Qt::SkipEmptyParts);
    ASSERT_TRUE(before.contains("HintMakeSwaps")) << before.join(' ').toStdString();
    const QList<QStringList> shown = PlayMatches(driver, 2);
    for (const QStringList& match : shown)
        for (const QString& explainer : match)
            EXPECT_TRUE(explainer == "HintLettaro" || !before.contains(explainer))
                << explainer.toStdString() << " again: " << Listed(shown).toStdString();
}
