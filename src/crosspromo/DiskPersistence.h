#pragma once

#include "engine/core/DateTime.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QStringList>

#include <optional>

namespace CrossPromo {

/// The cache's files, one per address; every name given is an address.
class IDiskPersistence {
public:
    virtual ~IDiskPersistence() = default;
    /// Throws AssetManagerException when the folder cannot be made.
    virtual void Init(const QString& folderPath, quint8 maxFiles, const QString& fileNameSearchRegex) = 0;
    virtual bool FileExists(const QString& fileName) const = 0;
    virtual std::optional<QByteArray> GetBytesFromFile(const QString& fileName) const = 0;
    virtual void SaveBytesToFile(const QString& fileName, const QByteArray& bytes) = 0;
    virtual void DeleteFile(const QString& fileName) = 0;
    virtual void DeleteOtherFilesThan(const QStringList& fileNames) = 0;
};

/// The files under the profile: each named by its address's short name, "@" and the seconds since 2020 began, and
/// at most MaxFiles of them, the oldest by that number going first. The short name never holds a folder, so an
/// address cannot move a file out of the cache folder.
class DiskPersistence : public IDiskPersistence {
public:
    void Init(const QString& folderPath, quint8 maxFiles, const QString& fileNameSearchRegex) override;
    bool FileExists(const QString& fileName) const override { return FindFile(fileName).has_value(); }
    std::optional<QByteArray> GetBytesFromFile(const QString& fileName) const override;
    void SaveBytesToFile(const QString& fileName, const QByteArray& bytes) override;
    void DeleteFile(const QString& fileName) override;
    void DeleteOtherFilesThan(const QStringList& fileNames) override;
    /// Keeps at most MaxFiles of the numbered files.
    void Trim();

    static QString ShortenAndSanitizeFileName(const QString& url, const QString& pattern);
    QString Folder() const;

    static inline const QString OrderPrefix = "@";
    /// A lower-case GUID folder in an address.
    static inline const QRegularExpression _guidRegexPattern{
        R"(\/[0-9a-f]{8}-[0-9a-f]{4}-[1-5][0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}\/)"};

    QString FolderPath;
    QString FileNameSearchRegex;
    quint8 MaxFiles = 30;
    /// Midnight as 2020 began on this device's clock.
    DateTime OriginDateTimePoint;

private:
    std::optional<QString> FindFile(const QString& url) const;
};

} // namespace CrossPromo
