#include "platform/ProfileFolder.h"

#include "engine/core/Faults.h"
#include "engine/core/Files.h"

#include <QDir>
#include <QDirIterator>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

/// The folders this process holds; their locks end with it, however it ends.
QSet<QString> held;

QString Reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

/// Throws when the disk is full and the folder holds nothing yet: a new player's files need room.
void NeedRoomForANewProfile(const QString& folder)
{
    if (!QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        return;
    throw Exception("The disk is full, and the new profile " + folder +
                    " needs room for the player's files: make room on that disk, or choose a folder on another one "
                    "with --profile DIR.");
}

/// Throws when no file can be made in the folder. A disk too full for a new file lets the game go on, from the
/// files the folder holds.
void ProbeWriting(const QString& folder, const QString& advice)
{
    QByteArray probe = QFile::encodeName(folder + "/.writing-probe-XXXXXX");
    const int file = mkstemp(probe.data());
    if (file >= 0) {
        // An empty file needs no room: a block of a file does.
        const QByteArray block(4096, '\0');
        const bool room = write(file, block.constData(), block.size()) == block.size();
        const int error = errno;
        close(file);
        unlink(probe.constData());
        if (!room && Files::IsDiskFull(error))
            NeedRoomForANewProfile(folder);
        return;
    }
    const int error = errno;
    if (Files::IsDiskFull(error))
        return NeedRoomForANewProfile(folder);
    throw Exception("The profile folder " + folder + " cannot be written (" + Reason(error) + "). " + advice);
}

/// Throws when a file or folder that the game keeps in the profile cannot be written: the game would play on and
/// keep nothing, its server refusing every change.
void ProbeContents(const QString& folder, const QString& advice)
{
    QDirIterator each(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                      QDirIterator::Subdirectories);
    while (each.hasNext()) {
        const QString path = each.next();
        const bool isFolder = each.fileInfo().isDir();
        if (access(QFile::encodeName(path).constData(), isFolder ? W_OK | X_OK : W_OK) == 0)
            continue;
        const int error = errno;
        if (error == ENOENT) // gone since it was listed
            continue;
        throw Exception(QString(isFolder ? "The folder " : "The file ") + path + " in the profile cannot be written (" +
                        Reason(error) + "). " + advice);
    }
}

/// Throws when another process holds the folder. The lock is on the folder itself, so that it needs no file.
void Lock(const QString& folder)
{
    if (held.contains(folder))
        return;
    const int handle = open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        throw Exception("The profile folder " + folder + " cannot be opened (" + Reason(errno) + ").");
    if (flock(handle, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        close(handle);
        if (error == EWOULDBLOCK)
            throw Exception("This profile is open in another Lettaro already: " + folder +
                            ". Play on in that window, or start this one with a profile of its own: --profile DIR.");
        throw Exception("The profile folder " + folder + " cannot be locked (" + Reason(error) + ").");
    }
    held.insert(folder); // the handle stays open, and with it the lock
}

} // namespace

void ProfileFolder::Claim(bool chosen)
{
    const QString folder = Profile::Folder();
    const QString advice = chosen ? "Choose a folder that can be written with --profile DIR."
                                  : "Keep the player's files in a folder that can be written with --profile DIR.";
    if (!QDir().mkpath(folder)) {
        const int error = errno;
        if (Files::IsDiskFull(error))
            NeedRoomForANewProfile(folder);
        if (chosen)
            throw Exception("The profile folder " + folder + " cannot be made (" + Reason(error) + "). " + advice);
        throw Exception("No folder for the player's files can be made in the home folder (" + folder + ": " +
                        Reason(error) + "). " + advice);
    }
    Lock(folder);
    ProbeWriting(folder, advice);
    ProbeContents(folder, advice);
}
