#pragma once

#include "crosspromo/Asset.h"
#include "crosspromo/DiskPersistence.h"
#include "engine/core/Json.h"

#include <QHash>
#include <QStringList>

#include <memory>

namespace CrossPromo {

/// Where a cache keeps its files, what it accepts and how many files it keeps.
struct AssetManagerConfig {
    static inline const QString Label = "AssetManager";
    static inline const QString AssetsFolder = "Assets";

    QString _folder;
    quint8 _maxFiles = 30;
    FileType _fileType = FileType::Images;

    /// "Assets" and the folder, below the profile.
    QString AssetManagerPath() const { return AssetsFolder + "/" + _folder; }

    void Members(JsonMembers& member)
    {
        member("_folder", _folder);
        member("_maxFiles", _maxFiles);
        member("_fileType", _fileType);
    }
};

namespace AssetManagerUtils {
/// The extensions a file type accepts, images before texts.
QStringList Extensions(FileType type);
QString FileTypeName(FileType type);
/// The pattern of a file name with one of the type's extensions; throws AssetManagerException for an unknown type.
QString FileNameSearchRegex(FileType type);
/// An asset of the kind that the address's extension names, or one failed at once for an address that is not
/// http or https or has no extension of the type.
AssetPtr CreateAsset(const QString& url, FileType fileType, const AssetHandlers& handlers);
} // namespace AssetManagerUtils

class IAssetManagerApi {
public:
    virtual ~IAssetManagerApi() = default;
    virtual bool HasInitializeError() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual const QString& InitializeError() const = 0;
    virtual void Init(const AssetManagerConfig& config) = 0;
    virtual void WarmupAssets(const QStringList& urls) = 0;
    /// The assets in address order, whatever their state; `callback` gets each once it is ready or failed, except
    /// those that another request is still downloading.
    virtual QList<AssetPtr> GetAssets(const QStringList& urls, const AssetCallback& callback) = 0;
    virtual AssetPtr GetAsset(const QString& url, const AssetCallback& callback) = 0;
    virtual void DeleteFromDiskOtherAssetsThan(const QStringList& urls) = 0;
};

/// Fetches pictures and texts by address, keeps every one in memory for the run and their bytes on disk across
/// runs.
class AssetManagerApi : public IAssetManagerApi {
public:
    AssetManagerApi();
    AssetManagerApi(std::shared_ptr<IAssetDownloader> downloader, std::shared_ptr<IDiskPersistence> disk,
                    QHash<QString, AssetPtr> memoryCache, AssetHandlers handlers);

    bool HasInitializeError() const override { return !_initializeError.isEmpty(); }
    bool IsInitialized() const override { return _initialized; }
    const QString& InitializeError() const override { return _initializeError; }

    void Init(const AssetManagerConfig& config) override
    {
        Init(config.AssetManagerPath(), config._fileType, config._maxFiles);
    }
    /// `folderPath` below the profile; nothing once initialised. A folder that cannot be made is InitializeError.
    void Init(const QString& folderPath, FileType fileType, quint8 maxFiles);

    void WarmupAssets(const QStringList& urls) override { GetAssets(urls, {}); }
    QList<AssetPtr> GetAssets(const QStringList& urls, const AssetCallback& callback) override;
    AssetPtr GetAsset(const QString& url, const AssetCallback& callback) override;
    void DeleteFromDiskOtherAssetsThan(const QStringList& urls) override;

private:
    bool GetFromDisk(const AssetPtr& asset);
    void DownloadAsset(const AssetPtr& asset, const AssetCallback& callback);

    std::shared_ptr<IAssetDownloader> _downloader;
    std::shared_ptr<IDiskPersistence> _disk;
    QHash<QString, AssetPtr> _memory;
    AssetHandlers _handlers;
    FileType _fileType = FileType::Images;
    QString _initializeError;
    bool _initialized = false;
};

} // namespace CrossPromo
