#pragma once

#include "engine/core/Faults.h"

#include <QByteArray>
#include <QFileInfo>
#include <QStringList>

/// What a failed file call throws, with the system's reason.
class FileSystemError : public Exception {
public:
    using Exception::Exception;
};

enum class SearchOption { TopDirectoryOnly, AllDirectories };

/// The file calls that a cache or store makes, so that a test can hand it other files.
class IFileSystem {
public:
    virtual ~IFileSystem() = default;

    /// Creates every missing folder on the way.
    virtual QFileInfo CreateDirectory(const QString& path) = 0;
    /// Full paths of the files whose names match the wildcard pattern, such as "*.png".
    virtual QStringList GetFiles(const QString& path, const QString& searchPattern, SearchOption searchOption) = 0;
    virtual void FileDelete(const QString& path) = 0;
    virtual QByteArray ReadAllBytesFromFile(const QString& path) = 0;
    /// Creates or replaces the file whole.
    virtual void WriteAllBytesToFile(const QString& path, const QByteArray& bytes) = 0;
};

/// The device's own files. Each call throws FileSystemError when the system refuses it.
class FileSystem : public IFileSystem {
public:
    QFileInfo CreateDirectory(const QString& path) override;
    QStringList GetFiles(const QString& path, const QString& searchPattern, SearchOption searchOption) override;
    void FileDelete(const QString& path) override;
    QByteArray ReadAllBytesFromFile(const QString& path) override;
    void WriteAllBytesToFile(const QString& path, const QByteArray& bytes) override;
};
