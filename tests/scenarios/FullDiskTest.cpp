#include "engine/core/Files.h"
#include "support/Testing.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <optional>

#include <unistd.h>

// The game's own programs on a real small file system that is full: a tmpfs, and ext4 in a loop image, whose
// blocks of a kilobyte leave SQLite's files with pages that a full disk cannot back. A profile closed normally and
// one left by a kill start again and play from what they hold, telling the player that nothing new is kept; a new
// profile says in one line that the disk is full, and stops.

namespace {

enum class Kind { Tmpfs, Ext4 };

const char* NameOf(Kind kind)
{
    return kind == Kind::Tmpfs ? "tmpfs" : "ext4";
}

struct Ran {
    int exitCode = -1; ///< -1 when it crashed, or had to be stopped
    QByteArray out;
    QByteArray err;
};

/// Runs one of the game's programs offscreen with these arguments and this input, and waits for its end.
Ran RunProgram(const QString& program, const QStringList& arguments, const QByteArray& input = {}, int seconds = 240)
{
    QProcess process;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    variables.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(variables);
    process.start(QCoreApplication::applicationDirPath() + "/" + program, arguments);
    Ran ran;
    if (!process.waitForStarted())
        return ran;
    process.write(input);
    process.closeWriteChannel();
    // The sanitizers' build runs several times slower.
    if (!process.waitForFinished(seconds * 1000 * (Sanitized ? 5 : 1))) {
        process.kill();
        process.waitForFinished();
    } else if (process.exitStatus() == QProcess::NormalExit) {
        ran.exitCode = process.exitCode();
    }
    ran.out = process.readAllStandardOutput();
    ran.err = process.readAllStandardError();
    return ran;
}

/// The driver's answers, one a line.
QList<QJsonObject> Answers(const QByteArray& out)
{
    QList<QJsonObject> answers;
    for (const QByteArray& line : out.split('\n'))
        if (!line.trimmed().isEmpty())
            answers.append(QJsonDocument::fromJson(line).object());
    return answers;
}

/// Every text that a `look` answer shows, one after the other.
QString TextsOf(const QJsonObject& look)
{
    QStringList texts;
    for (const QJsonValue& text : look["texts"].toArray())
        texts.append(text.toObject()["text"].toString());
    return texts.join(" | ");
}

/// A small file system of its own, mounted on a folder of the test's, unmounted when it goes however the test ends.
class SmallDisk {
public:
    SmallDisk(Kind kind, int mebibytes) : _mountPoint(TemporaryFolder() + "/disk")
    {
        QDir().mkpath(_mountPoint);
        if (geteuid() != 0) {
            refusal = "mounting a file system of its own needs root";
            return;
        }
        QStringList mount;
        if (kind == Kind::Tmpfs) {
            mount = {"-t", "tmpfs", "-o", QString("size=%1m").arg(mebibytes), "tmpfs", _mountPoint};
        } else {
            if (QStandardPaths::findExecutable("mkfs.ext4").isEmpty()) {
                refusal = "no mkfs.ext4 here";
                return;
            }
            _image = TemporaryFolder() + "/disk.img";
            QFile image(_image);
            if (!image.open(QIODevice::WriteOnly) || !image.resize(qint64(mebibytes) << 20)) {
                refusal = "no room for the disk's image";
                return;
            }
            image.close();
            if (const QString made = Run("mkfs.ext4", {"-q", "-F", _image}); !made.isNull()) {
                refusal = "mkfs.ext4 failed: " + made;
                return;
            }
            mount = {"-o", "loop", _image, _mountPoint};
        }
        if (const QString mounted = Run("mount", mount); !mounted.isNull()) {
            refusal = "this machine does not let the test mount a file system: " + mounted;
            return;
        }
        _mounted = true;
    }
    ~SmallDisk()
    {
        if (_mounted && !Run("umount", {_mountPoint}).isNull())
            (void)Run("umount", {"-l", _mountPoint});
        if (!_image.isEmpty())
            QFile::remove(_image);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    QString Path(const QString& relative) const { return _mountPoint + "/" + relative; }

    /// Copies the folder onto the disk as a copy that passes over blocks of zeros leaves it: with holes that a
    /// full disk cannot fill.
    void Copy(const QString& from, const QString& to) const
    {
        QDirIterator each(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (each.hasNext()) {
            const QString source = each.next();
            const QString target = to + "/" + QDir(from).relativeFilePath(source);
            QDir().mkpath(QFileInfo(target).absolutePath());
            QFile in(source), out(target);
            ASSERT_TRUE(in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly)) << target.toStdString();
            const QByteArray zeros(4096, '\0');
            for (QByteArray block = in.read(4096); !block.isEmpty(); block = in.read(4096))
                if (block.size() == zeros.size() && block == zeros)
                    ASSERT_TRUE(out.seek(out.pos() + block.size()));
                else
                    ASSERT_EQ(out.write(block), block.size()) << target.toStdString();
            ASSERT_TRUE(out.resize(in.size()));
            out.setPermissions(in.permissions());
        }
    }

    /// Writes until nothing more fits.
    void Fill() const
    {
        QFile filler(Path("filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        for (const int size : {1 << 16, 1 << 12, 1 << 9, 1}) {
            const QByteArray block(size, 'x');
            while (filler.write(block) == size) {
            }
        }
        filler.close();
        QFile probe(Path("probe"));
        ASSERT_FALSE(probe.open(QIODevice::WriteOnly) && probe.write(QByteArray(4096, 'x')) == 4096 && probe.flush())
            << "the disk is not full";
    }

    /// Empty when it was not mounted.
    QString refusal;

private:
    /// Null when the command succeeded, else what it said.
    static QString Run(const QString& command, const QStringList& arguments)
    {
        QProcess process;
        process.start(command, arguments);
        if (!process.waitForFinished(60'000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            return QString::fromUtf8(process.readAllStandardError()).trimmed() + " ";
        return {};
    }

    QString _mountPoint;
    QString _image;
    bool _mounted = false;
};

/// A profile played past the new player's road to home and closed normally: SQLite's side files are gone.
QString ClosedAtHome()
{
    static const QString profile = [] {
        const QString folder = TemporaryFolder() + "/at-home";
        QByteArray road;
        for (int step = 0; step < 30; ++step)
            road += "road 100\n";
        const Ran ran = RunProgram("lettaro-drive", {"--profile", folder, "--seed", "5"}, road + "until play 30\n");
        EXPECT_EQ(ran.exitCode, 0) << ran.err.toStdString();
        EXPECT_TRUE(Answers(ran.out).value(Answers(ran.out).size() - 1)["ok"].toBool()) << "not home";
        return folder;
    }();
    return profile;
}

/// That profile, then a match begun and the game killed in its second round: the database's log and its index
/// stay beside it.
QString KilledInAMatch()
{
    const QString folder = TemporaryFolder() + "/killed";
    for (QDirIterator each(ClosedAtHome(), QDir::Files, QDirIterator::Subdirectories); each.hasNext();) {
        const QString source = each.next();
        const QString target = folder + "/" + QDir(ClosedAtHome()).relativeFilePath(source);
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(source, target);
    }
    QProcess drive;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    variables.insert("QT_QPA_PLATFORM", "offscreen");
    drive.setProcessEnvironment(variables);
    drive.start(QCoreApplication::applicationDirPath() + "/lettaro-drive", {"--profile", folder, "--seed", "6"});
    EXPECT_TRUE(drive.waitForStarted());
    drive.write("until play 60\ntap play\nautoplay 1\nwait 1\n");
    int answered = 0;
    while (answered < 4 && drive.waitForReadyRead(Sanitized ? 600'000 : 120'000))
        answered += int(drive.readAll().count('\n'));
    EXPECT_EQ(answered, 4);
    drive.kill();
    drive.waitForFinished();
    EXPECT_TRUE(QFile::exists(folder + "/server/server.sqlite-wal")) << "the kill left no log";
    return folder;
}

/// What the player sees on a full disk, through the driver: the game reaches home, and Play says that the disk is
/// full, once a tap, with no match screen left waiting.
void PlaysOnAFullDisk(const QString& profile, const QString& shot)
{
    const Ran ran = RunProgram("lettaro-drive", {"--profile", profile},
                               "until play 90\ntap play\nwait 20\nlook\nshot " + shot.toUtf8() +
                                   "\ntap continue\nwait 2\ntap play\nwait 20\nlook\n");
    ASSERT_EQ(ran.exitCode, 0) << ran.err.toStdString();
    EXPECT_FALSE(ran.err.contains("cannot start")) << ran.err.toStdString();
    const QList<QJsonObject> answers = Answers(ran.out);
    ASSERT_EQ(answers.size(), 10) << ran.out.toStdString() << ran.err.toStdString();
    EXPECT_TRUE(answers[0]["ok"].toBool()) << "never home: " << ran.err.toStdString();
    for (const int look : {3, 9}) {
        const QJsonObject& seen = answers[look];
        SCOPED_TRACE(look);
        EXPECT_EQ(seen["scene"].toString(), "Default") << TextsOf(seen).toStdString();
        EXPECT_TRUE(TextsOf(seen).contains("disk is full")) << TextsOf(seen).toStdString();
        EXPECT_EQ(TextsOf(seen).count("disk is full"), 1) << TextsOf(seen).toStdString();
    }
}

} // namespace

class FullDisk : public testing::TestWithParam<Kind> {
protected:
    /// Mounts the disk of the test's kind, copies the profile onto it and fills it; skips the test where mounting is
    /// not allowed.
    void FillWith(const QString& prepared)
    {
        ASSERT_FALSE(HasFailure());
        disk.emplace(GetParam(), GetParam() == Kind::Tmpfs ? 8 : 16);
        if (!disk->refusal.isEmpty())
            GTEST_SKIP() << disk->refusal.toStdString();
        disk->Copy(prepared, disk->Path("profile"));
        disk->Fill();
    }

    /// Unmounted with the test, however it ends.
    std::optional<SmallDisk> disk;
};

TEST_P(FullDisk, AProfileClosedNormallyStartsOnItAndSaysThatNothingNewIsKept)
{
    FillWith(ClosedAtHome());
    if (IsSkipped() || HasFailure())
        return;
    PlaysOnAFullDisk(disk->Path("profile"), TemporaryFolder() + QString("/full-disk-%1.png").arg(NameOf(GetParam())));
}

TEST_P(FullDisk, AGameKilledAndItsDiskFilledStartsAgain)
{
    FillWith(KilledInAMatch());
    if (IsSkipped() || HasFailure())
        return;
    // The killed match comes back, or home does: either way a screen that plays, not a bus error.
    const Ran ran = RunProgram("lettaro-drive", {"--profile", disk->Path("profile")}, "wait 30\nlook\n");
    ASSERT_EQ(ran.exitCode, 0) << ran.err.toStdString();
    const QList<QJsonObject> answers = Answers(ran.out);
    ASSERT_EQ(answers.size(), 2) << ran.err.toStdString();
    EXPECT_NE(answers[1]["scene"].toString(), "Start") << TextsOf(answers[1]).toStdString();
    EXPECT_FALSE(ran.err.contains("cannot start")) << ran.err.toStdString();
}

TEST_P(FullDisk, ANewProfileOnItSaysInOneLineThatTheDiskIsFull)
{
    disk.emplace(GetParam(), GetParam() == Kind::Tmpfs ? 2 : 8);
    if (!disk->refusal.isEmpty())
        GTEST_SKIP() << disk->refusal.toStdString();
    disk->Fill();
    ASSERT_FALSE(HasFailure());
    // A failed start ended in an abort two times in three: each start must end alike.
    for (int start = 0; start < 3; ++start) {
        const QString profile = disk->Path("new" + QString::number(start));
        const Ran ran = RunProgram("lettaro", {"--profile", profile}, {}, 60);
        SCOPED_TRACE(start);
        EXPECT_EQ(ran.exitCode, 1) << ran.err.toStdString();
        EXPECT_EQ(ran.err.count('\n'), 1) << ran.err.toStdString();
        EXPECT_TRUE(ran.err.startsWith("lettaro: The disk is full")) << ran.err.toStdString();
        EXPECT_TRUE(ran.err.contains(profile.toUtf8())) << ran.err.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Disks, FullDisk, testing::Values(Kind::Tmpfs, Kind::Ext4),
                         [](const testing::TestParamInfo<Kind>& info) { return std::string(NameOf(info.param)); });
