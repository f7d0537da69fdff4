#include "engine/core/Files.h"
#include "scenarios/AtHome.h"
#include "server/EmbeddedServer.h"
#include "shell/connection/ConnectionManager.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QProcess>
#include <QStandardPaths>

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/stat.h>

// The game's own program on a profile folder it cannot use: one that cannot be made or written, or that another game
// has open. Each stops at once with a message that says what to do, and leaves the folder as it was.

namespace {

struct Launch {
    int exitCode = -1; ///< -1 when it crashed, or was still running after half a minute
    QString said;
};

/// Runs the game with these arguments and environment changes, as a user without the right to write where the file
/// permissions forbid it: the tests run as root, and root writes anywhere unless it gives that right up.
Launch RunGame(const QStringList& arguments, const QMap<QString, QString>& environment = {})
{
    QProcess game;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    variables.insert("QT_QPA_PLATFORM", "offscreen");
    for (const auto& [name, value] : environment.asKeyValueRange())
        if (value.isNull())
            variables.remove(name);
        else
            variables.insert(name, value);
    game.setProcessEnvironment(variables);
    game.setChildProcessModifier([] { prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0); });
    game.start(QCoreApplication::applicationDirPath() + "/lettaro", arguments);
    Launch launch;
    if (!game.waitForFinished(30'000)) {
        game.kill();
        game.waitForFinished();
    } else if (game.exitStatus() == QProcess::NormalExit) {
        launch.exitCode = game.exitCode();
    }
    launch.said = QString::fromUtf8(game.readAllStandardError());
    return launch;
}

/// Every file and folder below `folder`, each with its size.
QStringList Contents(const QString& folder)
{
    QStringList found;
    QDirIterator each(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (each.hasNext()) {
        each.next();
        found.append(each.filePath() + " " + QString::number(each.fileInfo().size()));
    }
    found.sort();
    return found;
}

/// Takes the write permissions off the folder and all it holds, or, with `writable`, gives them back.
void MakeReadOnly(const QString& folder, bool writable = false)
{
    QDirIterator each(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    QStringList paths{folder};
    while (each.hasNext())
        paths.append(each.next());
    for (const QString& path : paths)
        chmod(QFile::encodeName(path).constData(), (QFileInfo(path).isDir() ? 0555 : 0444) | (writable ? 0200 : 0));
}

} // namespace

TEST(ProfileFolder, OneThatCannotBeMadeOrWrittenStopsTheGameWithAMessage)
{
    // A profile that has played, with the built-in server's database in it, made read-only.
    const QString played = TemporaryFolder() + "/played";
    {
        EmbeddedServer server(played + "/server");
    }
    ASSERT_TRUE(Files::Write(played + "/settings.json", "{}"));
    MakeReadOnly(played);
    const QString empty = TemporaryFolder();
    MakeReadOnly(empty);
    // A profile that can be written, but whose server's database cannot: the game would play on and keep nothing.
    const QString readOnlyData = TemporaryFolder() + "/read-only-data";
    {
        EmbeddedServer server(readOnlyData + "/server");
    }
    for (const QFileInfo& stored : QDir(readOnlyData + "/server").entryInfoList(QDir::Files))
        chmod(QFile::encodeName(stored.filePath()).constData(), 0444);
    // A file where a folder should be: nothing can be made below it.
    const QString outside = TemporaryFolder();
    const QString file = outside + "/file";
    ASSERT_TRUE(Files::Write(file, "not a folder"));

    struct Case {
        const char* name;
        QStringList arguments;
        QMap<QString, QString> environment;
        QString watched; ///< named in the message, and left as it was
    };
    const QList<Case> cases = {
        {"a read-only profile that has played", {"--profile", played}, {}, played},
        {"an empty read-only profile", {"--profile", empty}, {}, empty},
        {"a profile whose server data is read-only", {"--profile", readOnlyData}, {}, readOnlyData + "/server/"},
        {"a profile below a file", {"--profile", file + "/profile"}, {}, file},
        {"a home folder that is a file", {}, {{"HOME", file}, {"XDG_DATA_HOME", QString()}}, file},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const QStringList before = Contents(outside) + Contents(each.watched);
        const Launch launch = RunGame(each.arguments, each.environment);
        EXPECT_EQ(launch.exitCode, 1) << launch.said;
        EXPECT_TRUE(launch.said.contains("--profile DIR")) << launch.said;
        EXPECT_TRUE(launch.said.contains(each.watched)) << launch.said;
        EXPECT_FALSE(launch.said.contains("SQLite")) << launch.said;
        EXPECT_EQ(Contents(outside) + Contents(each.watched), before);
    }
    MakeReadOnly(played, true);
    MakeReadOnly(empty, true);
    MakeReadOnly(readOnlyData, true);
}

TEST(ProfileFolder, ASecondGameOnAProfileInUseSaysSoAndLeavesTheFirstPlaying)
{
    const QString profile = Profile::Folder();
    ASSERT_TRUE(StartAtHome(profile));
    const auto clientFile = Files::Read(profile + "/server/client.json");
    ASSERT_TRUE(clientFile);
    const QStringList before = Contents(profile + "/server");

    const Launch second = RunGame({"--profile", profile});
    EXPECT_EQ(second.exitCode, 1) << second.said;
    EXPECT_TRUE(second.said.contains("open in another Lettaro")) << second.said;
    EXPECT_TRUE(second.said.contains("--profile DIR")) << second.said;

    // The first game's server is the one its address names, and it still answers.
    EXPECT_EQ(Files::Read(profile + "/server/client.json"), clientFile);
    RunSeconds(30); // several checks of the connection
    EXPECT_TRUE(Global::ConnectionManager::HasConnection());
    Driver driver;
    ASSERT_TRUE(driver.Tap("ShopTab"));
    RunSeconds(3);
    EXPECT_TRUE(Global::ConnectionManager::HasConnection());
    EXPECT_EQ(Files::Read(profile + "/server/client.json"), clientFile);
}

TEST(ProfileFolder, AGameWhoseServerCannotStartSaysSoAndEndsCleanly)
{
    // A folder where the server's database should be: the built-in server cannot open it, after the workers that
    // read the texts and the sound ahead have started.
    const QString profile = TemporaryFolder() + "/profile";
    ASSERT_TRUE(QDir().mkpath(profile + "/server/server.sqlite"));
    const Launch launch = RunGame({"--profile", profile});
    EXPECT_EQ(launch.exitCode, 1) << launch.said;
    EXPECT_TRUE(launch.said.startsWith("lettaro: The built-in game server cannot start")) << launch.said;

    // Under valgrind, what the program's own code does after that failure, down to its static objects' destruction,
    // touches no memory that is already freed. Qt's own reports of its threads are left aside.
    if (Sanitized)
        GTEST_SKIP() << "the address sanitizer watches this build's memory itself";
    const QString valgrind = QStandardPaths::findExecutable("valgrind");
    if (valgrind.isEmpty())
        GTEST_SKIP() << "no valgrind here";
    const QString suppressions = TemporaryFolder() + "/qt.supp";
    QString rules;
    for (const char* kind : {"Cond", "Value8", "Addr1", "Addr2", "Addr4", "Addr8", "Addr16", "Addr32"})
        for (const char* object : {"obj:*/libQt6*", "obj:*/lib*GL*", "obj:*/libLLVM*", "obj:*/*dri*", "obj:*"})
            if (QByteArray(object) != "obj:*" || QByteArray(kind) == "Cond")
                rules += QString("{\n  qt\n  Memcheck:%1\n  %2\n}\n").arg(kind, object);
    ASSERT_TRUE(Files::Write(suppressions, rules.toUtf8()));
    QProcess game;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    variables.insert("QT_QPA_PLATFORM", "offscreen");
    game.setProcessEnvironment(variables);
    game.start(valgrind, {"-q", "--error-exitcode=99", "--suppressions=" + suppressions,
                          QCoreApplication::applicationDirPath() + "/lettaro", "--profile", profile});
    ASSERT_TRUE(game.waitForFinished(240'000));
    const QString said = QString::fromUtf8(game.readAllStandardError());
    EXPECT_EQ(game.exitCode(), 1) << said.toStdString();
    EXPECT_FALSE(said.contains("Invalid read") || said.contains("Invalid write")) << said.toStdString();
}
