#include "app/Launch.h"
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "support/Testing.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

// What a player meets before the window opens: the version on the terminal, and a display that is missing said in
// one line, by ./run before it installs or builds anything and by the game itself.

namespace {

struct Finished {
    int code = -1;
    QString out, err;
};

/// Runs the program with the environment less the variables that name a display, and then with those given.
Finished WithoutADisplay(const QString& program, const QStringList& arguments,
                         const QMap<QString, QString>& display = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    for (const auto& [name, value] : display.asKeyValueRange())
        environment.insert(name, value);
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

TEST(Launch, ADisplayThatCannotBeOpenedIsSaidInOneLine)
{
    // Displays that are named but that nothing answers: an X display with no server's socket, no Wayland socket of
    // that name.
    int number = 77;
    while (QFileInfo::exists(Format("/tmp/.X11-unix/X{0}", number)) ||
           QFileInfo::exists(Format("/tmp/.X{0}-lock", number)))
        ++number;
    const QString x = Format(":{0}", number);
    const QList<QMap<QString, QString>> displays = {
        {{"DISPLAY", x}},
        {{"DISPLAY", x}, {"WAYLAND_DISPLAY", "lettaro-no-such-display"}},
        {{"WAYLAND_DISPLAY", "lettaro-no-such-display"}},
    };
    for (const QMap<QString, QString>& display : displays) {
        const Finished run = WithoutADisplay(Game(), {}, display);
        SCOPED_TRACE(run.err.toStdString());
        EXPECT_EQ(run.code, 1) << "not an abort";
        EXPECT_EQ(run.err.trimmed().count('\n'), 0);
        EXPECT_TRUE(run.err.startsWith("lettaro: the display ")) << run.err;
        EXPECT_TRUE(run.err.contains("cannot be opened"));
        EXPECT_TRUE(run.err.contains(display.value("DISPLAY", display.value("WAYLAND_DISPLAY"))));
        EXPECT_FALSE(run.err.contains("Reinstalling"));
    }
}

TEST(Launch, RunBuildsTheProgramsThatTheReadmeNames)
{
    // ./run builds the target "play"; the README sends players to the server and the driver beside the game.
    const QString buildFolder = QCoreApplication::applicationDirPath() + "/..";
    QProcess query;
    query.start("ninja", {"-C", buildFolder, "-t", "query", "play"});
    ASSERT_TRUE(query.waitForFinished(30'000));
    const QString inputs = QString::fromUtf8(query.readAllStandardOutput());
    ASSERT_EQ(query.exitCode(), 0) << inputs.toStdString();
    for (const char* program : {"bin/lettaro\n", "bin/lettaro-server\n", "bin/lettaro-drive\n"})
        EXPECT_TRUE(inputs.contains(program)) << program << " is not built by ./run: " << inputs.toStdString();
}

TEST(Launch, TheWindowsIconIsDrawn)
{
    const QIcon icon = Launch::Icon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_GE(icon.availableSizes().size(), 4);
}

TEST(Launch, TheCommandsInstallOnlyWhatNoInstalledPackageProvides)
{
    // The package manager as the commands see it, on a machine that has everything packages.txt lists but one
    // name: that name is either provided by another installed package, as Debian 13's qt6-base-dev provides
    // libqt6opengl6-dev, or missing. apt-get only records that it was asked.
    const auto listed = Files::Read(LETTARO_SOURCE_ROOT "/packages.txt");
    ASSERT_TRUE(listed);
    QStringList packages;
    for (const QString& line : QString::fromUtf8(*listed).split('\n'))
        if (const QString name = line.section('#', 0, 0).trimmed(); !name.isEmpty())
            packages.append(name);
    ASSERT_TRUE(packages.contains("libqt6opengl6-dev") && packages.contains("qt6-base-dev"));

    for (const bool provided : {true, false}) {
        SCOPED_TRACE(provided ? "provided by another package" : "missing");
        const QString bin = TemporaryFolder();
        QString status;
        for (const QString& package : std::as_const(packages))
            if (package != "libqt6opengl6-dev")
                status +=
                    "installed\t" + package + "\t" +
                    (package == "qt6-base-dev" && provided ? "libqt6opengl6-dev (= 6.8.2), qt6-base-private-dev" : "") +
                    "\n";
        status += "config-files\tlibqt6opengl6-dev\t\n";
        ASSERT_TRUE(Files::Write(bin + "/status", status.toUtf8()));
        ASSERT_TRUE(Files::Write(bin + "/dpkg-query", "#!/bin/sh\ncat \"$(dirname \"$0\")/status\"\n"));
        ASSERT_TRUE(Files::Write(bin + "/apt-get", "#!/bin/sh\necho \"$*\" >> \"$(dirname \"$0\")/asked\"\n"));
        for (const char* tool : {"/dpkg-query", "/apt-get"})
            QFile::setPermissions(bin + tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QProcess commands;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("PATH", bin + ":" + environment.value("PATH"));
        commands.setProcessEnvironment(environment);
        commands.setWorkingDirectory(LETTARO_SOURCE_ROOT);
        commands.start("bash", {"-c", "source tools/common.sh && id() { echo 0; } && install_packages"});
        ASSERT_TRUE(commands.waitForFinished(30'000));
        const QString said = QString::fromUtf8(commands.readAllStandardError() + commands.readAllStandardOutput());
        EXPECT_EQ(commands.exitCode(), 0) << said.toStdString();
        const auto asked = Files::Read(bin + "/asked");
        if (provided) {
            EXPECT_FALSE(asked) << "installed again: " << asked.value_or("").toStdString();
        } else {
            ASSERT_TRUE(asked) << said.toStdString();
            EXPECT_TRUE(asked->contains("install") && asked->contains("libqt6opengl6-dev")) << asked->toStdString();
            EXPECT_EQ(said.count("libqt6opengl6-dev"), 1) << "only the missing one: " << said.toStdString();
        }
    }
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
