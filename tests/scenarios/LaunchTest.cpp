#include "app/Launch.h"
#include "engine/core/Application.h"
#include "support/Testing.h"

#include <QCoreApplication>
#include <QProcess>

// What a player meets before the window opens: the version on the terminal, and a display that is missing said in
// one line, by ./run before it installs or builds anything and by the game itself.

namespace {

struct Finished {
    int code = -1;
    QString out, err;
};

/// Runs the program with the environment less the variables that name a display.
Finished WithoutADisplay(const QString& program, const QStringList& arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(60'000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

QString Game()
{
    return QCoreApplication::applicationDirPath() + "/lettaro";
}

} // namespace

TEST(Launch, VersionAndHelpPrintWithoutADisplay)
{
    const Finished version = WithoutADisplay(Game(), {"--version"});
    EXPECT_EQ(version.code, 0) << version.err;
    EXPECT_EQ(version.out.trimmed(), "lettaro " + Application::Version());
    const Finished help = WithoutADisplay(Game(), {"--help"});
    EXPECT_EQ(help.code, 0) << help.err;
    EXPECT_TRUE(help.out.contains("--version")) << help.out;
}

TEST(Launch, WithoutADisplayTheGameAndRunSayItInOneLine)
{
    for (const auto& [program, arguments] :
         {std::pair{Game(), QStringList{}}, std::pair{QString(LETTARO_SOURCE_ROOT "/run"), QStringList{}}}) {
        const Finished run = WithoutADisplay(program, arguments);
        EXPECT_EQ(run.code, 1) << program;
        EXPECT_EQ(run.err.trimmed().count('\n'), 0) << run.err;
        EXPECT_TRUE(run.err.startsWith("lettaro: the game needs a display")) << run.err;
        EXPECT_TRUE(run.err.contains("lettaro-drive")) << "the driver plays without one: " << run.err;
        EXPECT_EQ(run.out, "") << "nothing was installed or built: " << run.out;
    }
}

TEST(Launch, TheWindowsIconIsDrawn)
{
    const QIcon icon = Launch::Icon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_GE(icon.availableSizes().size(), 4);
}

TEST(Launch, AGameClosedOnTheTermsEndsCleanly)
{
    // A new player who closes the game while the terms are up, before the start-up has taken what its workers read
    // ahead: those workers end among the exit handlers, after the list that they are kept in may have.
    for (int run = 0; run < 8; ++run) {
        QProcess drive;
        drive.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        drive.start(QCoreApplication::applicationDirPath() + "/lettaro-drive",
                    {"--profile", TemporaryFolder() + "/player" + QString::number(run), "--seed", "3"});
        ASSERT_TRUE(drive.waitForStarted());
        drive.write("wait 2\n");
        drive.closeWriteChannel();
        ASSERT_TRUE(drive.waitForFinished(300'000));
        const QByteArray err = drive.readAllStandardError();
        EXPECT_EQ(drive.exitStatus(), QProcess::NormalExit) << run << ": " << err.toStdString();
        EXPECT_EQ(drive.exitCode(), 0) << run << ": " << err.toStdString();
    }
}
