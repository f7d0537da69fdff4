#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Faults.h"
#include "engine/core/Promise.h"
#include "foundation/ui/images/Texture.h"

#include <QHash>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace CrossPromo {

class AssetManagerException : public Exception {
public:
    using Exception::Exception;
};

enum class AssetType { Undefined = 0, Image = 1, Text = 2 };
enum class AssetStatus { Undefined = 0, Downloading = 1, Ready = 2, Error = 3 };
enum class FileType { Any = 0, Images = 1, Texts = 2 };

/// A remote picture or text by its address.
struct Asset {
    AssetType Type = AssetType::Undefined;
    QString Url;
    QString FileExtension;
    std::optional<QByteArray> Bytes;
    AssetStatus Status = AssetStatus::Undefined;
    QString ErrorMessage;
    TexturePtr Picture; ///< an image's decoded picture
    QString Text;       ///< a text's content
};
using AssetPtr = std::shared_ptr<Asset>;
using AssetCallback = std::function<void(const AssetPtr&)>;

/// The extensions a file type accepts, images before texts.
QStringList Extensions(FileType type);

/// The cache's files: one per address, named by its short name, "@" and the seconds since 2020 began, and at most
/// MaxFiles of them, the oldest by that number going first.
class DiskPersistence {
public:
    /// Throws AssetManagerException when the folder cannot be made.
    void Init(const QString& folderPath, quint8 maxFiles, const QString& fileNameSearchRegex);

    bool FileExists(const QString& url) const { return FindFile(url).has_value(); }
    std::optional<QByteArray> GetBytesFromFile(const QString& url) const;
    void SaveBytesToFile(const QString& url, const QByteArray& bytes);
    void DeleteFile(const QString& url);
    void DeleteOtherFilesThan(const QStringList& urls);
    /// Keeps at most MaxFiles of the numbered files.
    void Trim();

    static QString ShortenAndSanitizeFileName(const QString& url, const QString& pattern);
    QString Folder() const;
    static DateTime OriginDateTimePoint();

    QString FolderPath;
    QString FileNameSearchRegex;
    quint8 MaxFiles = 30;

private:
    std::optional<QString> FindFile(const QString& url) const;
};

/// Fetches pictures and texts by address, keeps every one in memory for the run and their bytes on disk across
/// runs.
class AssetManagerApi {
public:
    /// `folderPath` below the profile; nothing once initialised. A folder that cannot be made is InitializeError.
    void Init(const QString& folderPath, FileType fileType, quint8 maxFiles);

    bool IsInitialized() const { return _initialized; }
    bool HasInitializeError() const { return !_initializeError.isEmpty(); }
    const QString& InitializeError() const { return _initializeError; }

    void WarmupAssets(const QStringList& urls) { GetAssets(urls, {}); }
    /// The assets in address order, whatever their state; `callback` gets each once it is ready or failed, except
    /// those that another request is still downloading.
    QList<AssetPtr> GetAssets(const QStringList& urls, const AssetCallback& callback);
    AssetPtr GetAsset(const QString& url, const AssetCallback& callback);
    void DeleteFromDiskOtherAssetsThan(const QStringList& urls);

    DiskPersistence& Disk() { return _disk; }
    static AssetPtr CreateAsset(const QString& url, FileType fileType);

private:
    bool Decode(const AssetPtr& asset, const QByteArray& bytes) const;
    bool GetFromDisk(const AssetPtr& asset);
    void DownloadAsset(const AssetPtr& asset, const AssetCallback& callback);

    DiskPersistence _disk;
    QHash<QString, AssetPtr> _memory;
    FileType _fileType = FileType::Images;
    QString _initializeError;
    bool _initialized = false;
};

} // namespace CrossPromo
