#pragma once

#include "engine/core/Faults.h"
#include "engine/core/Promise.h"
#include "foundation/ui/images/Texture.h"

#include <QByteArray>
#include <QHash>
#include <QString>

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
    virtual ~Asset() = default;
    AssetType Type = AssetType::Undefined;
    QString Url;
    QString FileExtension;
    /// What goes to disk.
    std::optional<QByteArray> Bytes;
    AssetStatus Status = AssetStatus::Undefined;
    QString ErrorMessage;
};
using AssetPtr = std::shared_ptr<Asset>;
using AssetCallback = std::function<void(const AssetPtr&)>;

struct ImageAsset : Asset {
    TexturePtr Texture;
};

struct TextAsset : Asset {
    QString Text;
};

/// What one kind of asset needs: making it, checking it is that kind, reading its bytes and fetching it.
class AssetHandler {
public:
    virtual ~AssetHandler() = default;
    virtual AssetPtr CreateAsset(AssetType type, const QString& url, const QString& fileExtension) const = 0;
    virtual bool ValidateType(const Asset& asset, QString& errorMessage) const = 0;
    virtual bool Decode(Asset& asset, const QByteArray& bytes, QString& errorMessage) const = 0;
    /// Fetches the asset's address into it; fails with an AssetManagerException.
    virtual Promise<void> Download(const AssetPtr& asset) const = 0;
};

class ImageAssetHandler : public AssetHandler {
public:
    AssetPtr CreateAsset(AssetType type, const QString& url, const QString& fileExtension) const override;
    bool ValidateType(const Asset& asset, QString& errorMessage) const override;
    bool Decode(Asset& asset, const QByteArray& bytes, QString& errorMessage) const override;
    Promise<void> Download(const AssetPtr& asset) const override;
};

class TextAssetHandler : public AssetHandler {
public:
    AssetPtr CreateAsset(AssetType type, const QString& url, const QString& fileExtension) const override;
    bool ValidateType(const Asset& asset, QString& errorMessage) const override;
    bool Decode(Asset& asset, const QByteArray& bytes, QString& errorMessage) const override;
    Promise<void> Download(const AssetPtr& asset) const override;
};

using AssetHandlers = QHash<AssetType, std::shared_ptr<AssetHandler>>;

class IAssetDownloader {
public:
    virtual ~IAssetDownloader() = default;
    virtual Promise<void> Download(const AssetPtr& asset, const AssetHandler& handler) = 0;
};

/// Checks the asset against its handler, then lets the handler fetch it.
class AssetDownloader : public IAssetDownloader {
public:
    Promise<void> Download(const AssetPtr& asset, const AssetHandler& handler) override;
};

} // namespace CrossPromo
