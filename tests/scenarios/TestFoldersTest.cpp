#include "engine/core/Files.h"
#include "scenarios/Phases.h"
#include "support/Testing.h"

#include <QDir>
#include <QFileInfo>

#include <csignal>

// Tests clean up after themselves: a test's temporary folders go with it, also when it ends as a kill or a crash
// would, so that a run of the suite leaves nothing in the machine's temporary folder.

namespace {

/// The temporary folder that the phase made, as it wrote it down in the profile.
QString FolderOfThePhase(const QString& profile)
{
    return QString::fromUtf8(Files::Read(profile + "/folder").value_or(QByteArray()));
}

void WriteDownAFolder()
{
    const QString profile = qEnvironmentVariable(PhaseProfile);
    ASSERT_TRUE(Files::Write(profile + "/folder", TemporaryFolder().toUtf8()));
}

} // namespace

TEST(TestFolders, APhaseKilledOrCrashedLeavesNoFolderInTheMachinesTemporaryFolder)
{
    const QString killed = TemporaryFolder();
    ASSERT_EQ(RunPhase("TestFoldersPhase.Killed", killed), 0);
    ASSERT_NE(FolderOfThePhase(killed), "");
    EXPECT_FALSE(QFileInfo::exists(FolderOfThePhase(killed))) << FolderOfThePhase(killed);

    // A crash removes nothing: what it leaves lies in a folder of this test's, which goes with it.
    const QString crashed = TemporaryFolder();
    ASSERT_EQ(RunPhase("TestFoldersPhase.Crashed", crashed), -1);
    const QFileInfo left(FolderOfThePhase(crashed));
    ASSERT_TRUE(left.exists());
    EXPECT_NE(left.absoluteDir(), QDir(QDir::tempPath())) << left.filePath();
}

TEST(TestFoldersPhase, Killed)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of TestFolders";
    WriteDownAFolder();
    KillTheGame();
}

TEST(TestFoldersPhase, Crashed)
{
    if (!qEnvironmentVariableIsSet(PhaseProfile))
        GTEST_SKIP() << "a phase of TestFolders";
    WriteDownAFolder();
    std::fflush(nullptr);
    std::signal(SIGABRT, SIG_DFL);
    std::abort();
}
