#include "engine/core/Files.h"

#include "engine/core/Log.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace {

QString profileFolder;
std::atomic<bool> saidDiskFull = false;

/// A full disk is said once a run, for every write fails alike while it lasts; any other failure each time.
void ReportFailure(const QString& path, int error)
{
    if (Files::IsDiskFull(error)) {
        if (saidDiskFull.exchange(true))
            Log::Info("Could not write {0}: {1}", path, qt_error_string(error));
        else
            Log::Warning("The disk is full, so the game keeps nothing new until there is room: it plays on from the "
                         "files it has ({0} could not be written: {1})",
                         path, qt_error_string(error));
        return;
    }
    Log::Warning("Could not write {0}: {1}", path, qt_error_string(error));
}

} // namespace

bool Files::IsDiskFull(int error)
{
    // EFBIG: the file may grow no further, which is the same to the game.
    return error == ENOSPC || error == EDQUOT || error == EFBIG;
}

std::optional<QByteArray> Files::Read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    return file.error() == QFile::NoError ? std::optional(bytes) : std::nullopt;
}

bool Files::Write(const QString& path, const QByteArray& bytes, Access access)
{
    const QDir folder = QFileInfo(path).absoluteDir();
    QTemporaryFile file(folder.filePath(".writing-XXXXXX")); // starts with mode 0600
    const bool written = folder.mkpath(".") && file.open() && file.write(bytes) == bytes.size() && file.flush() &&
                         fdatasync(file.handle()) == 0 &&
                         (access == Access::OwnerOnly ||
                          file.setPermissions(file.permissions() | QFile::ReadGroup | QFile::ReadOther)) &&
                         std::rename(QFile::encodeName(file.fileName()), QFile::encodeName(path)) == 0;
    if (!written)
        ReportFailure(path, errno);
    file.setAutoRemove(!written);
    return written;
}

void Files::AppendLine(const QString& path, const QByteArray& line, qint64 maxBytes)
{
    const QFileInfo info(path);
    if (info.size() + line.size() >= maxBytes) {
        const QByteArray newer = Read(path).value_or("").right(maxBytes / 2);
        if (!Write(path, newer.mid(newer.indexOf('\n') + 1)))
            return;
    }
    QFile file(path);
    if (!info.absoluteDir().mkpath(".") || !file.open(QIODevice::Append) || file.write(line + '\n') < 0 ||
        !file.flush())
        ReportFailure(path, errno);
}

QString Profile::Folder()
{
    if (profileFolder.isEmpty())
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/lettaro";
    return profileFolder;
}

void Profile::SetFolder(const QString& folder)
{
    profileFolder = QDir(folder).absolutePath();
}

QString Profile::Path(const QString& relativePath)
{
    return Folder() + '/' + relativePath;
}

QString Resources::Path(const QString& relativePath)
{
    static const QString share = QDir::cleanPath(QFile::symLinkTarget("/proc/self/exe") + "/../../share/lettaro");
    return share + '/' + relativePath;
}

bool Resources::Exists(const QString& relativePath)
{
    return QFile::exists(Path(relativePath));
}

QByteArray Resources::Read(const QString& relativePath)
{
    const auto bytes = Files::Read(Path(relativePath));
    if (!bytes)
        throw Exception("Missing resource " + relativePath);
    return *bytes;
}
