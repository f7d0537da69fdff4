/*
 * Carries out the file calls on the device through Qt and turns refusals into FileSystemError, so
 * callers need not check return values.
 */
#include "foundation/core/FileSystem.h"

#include "engine/core/Files.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

QFileInfo FileSystem::CreateDirectory(const QString& path)
{
    // mkpath also succeeds when the folder already exists, so repeated calls do no harm.
    if (!QDir().mkpath(path))
        throw FileSystemError("Could not create the folder " + path);
    return QFileInfo(path);
}

QStringList FileSystem::GetFiles(const QString& path, const QString& searchPattern, SearchOption searchOption)
{
    // Without this check a missing folder would look like an empty one.
    if (!QFileInfo(path).isDir())
        throw FileSystemError("There is no folder " + path);
    QStringList found;
    // Hidden files are listed too; folders never are, even when their names match the pattern.
    QDirIterator files(path, {searchPattern}, QDir::Files | QDir::Hidden,
                       searchOption == SearchOption::AllDirectories ? QDirIterator::Subdirectories
                                                                    : QDirIterator::NoIteratorFlags);
    while (files.hasNext())
        found.append(QFileInfo(files.next()).absoluteFilePath());
    // QDirIterator promises no order, so sorting gives callers the same list each time.
    found.sort();
    return found;
}

void FileSystem::FileDelete(const QString& path)
{
    QFile file(path);
    // Deleting a file that is not there is no failure.
    if (file.exists() && !file.remove())
        throw FileSystemError("Could not delete " + path + ": " + file.errorString());
}

QByteArray FileSystem::ReadAllBytesFromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileSystemError("Could not read " + path + ": " + file.errorString());
    return file.readAll();
}

void FileSystem::WriteAllBytesToFile(const QString& path, const QByteArray& bytes)
{
    // A write does not create folders: CreateDirectory has to come first.
    if (!QFileInfo(path).absoluteDir().exists())
        throw FileSystemError("There is no folder for " + path);
    if (!Files::Write(path, bytes))
        throw FileSystemError("Could not write " + path);
}
