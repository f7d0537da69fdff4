#include "support/Testing.h"

#include <QCoreApplication>
#include <QProcess>

// The kill harness (tools/kills) on a short seeded run: the game and its server, each a real process on loopback,
// are killed at random moments of play and started again. Every restart reaches a playable screen, and nothing
// that the server had stored or the game had shown as done goes missing.

TEST(Kills, FifteenKillsOfTheGameOrItsServerLoseNothingAcknowledged)
{
    QProcess run;
    run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    run.start(QCoreApplication::applicationDirPath() + "/lettaro-kills",
              {"--kills", "15", "--seed", "5", "--work", TemporaryFolder()});
    // The harness tells a hang from a slow restart itself; under the sanitizers on a loaded machine its fifteen
    // restarts take several minutes, and ctest's own timeout bounds the whole.
    ASSERT_TRUE(run.waitForFinished(-1));
    const QByteArray figures = run.readAllStandardOutput().trimmed();
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.exitCode(), 0) << figures.toStdString();
    EXPECT_TRUE(figures.contains("\"kills\":15,")) << figures.toStdString();
    EXPECT_TRUE(figures.contains("\"recovered\":15,\"lost\":0,\"hangs\":0")) << figures.toStdString();
}
