/*
 * Serves assets by address from memory, then disk, then the network. Init must succeed first;
 * until then requests give an empty list and no callback. GetAssets makes a typed asset for a new
 * address, tries its file through the handler's Decode, and otherwise starts a download that ends
 * in the callback. Callers and the memory cache share one asset object, so a caller sees its
 * Status change when the download ends.
 */
#include "crosspromo/AssetManagerApi.h"

#include "engine/core/Format.h"
#include "foundation/core/StringExtensions.h"

namespace CrossPromo {

namespace {
const QStringList ImageExtensions{"jpg", "jpeg", "png", "tga", "exr"};
// "html" stands before "htm" because CreateAsset takes the first extension it finds, and ".html"
// also contains ".htm".
const QStringList TextExtensions{"json", "txt", "html", "htm", "xml", "bytes", "csv", "yaml", "fnt"};

// The result is a plain Asset of type Undefined. GetAssets does not put it in memory, so a later
// request for the address builds it anew.
AssetPtr Failed(const QString& url, const QString& message)
{
    auto asset = std::make_shared<Asset>();
    asset->Url = url;
    asset->Status = AssetStatus::Error;
    asset->ErrorMessage = message;
    return asset;
}
} // namespace

QStringList AssetManagerUtils::Extensions(FileType type)
{
    switch (type) {
    case FileType::Images:
        return ImageExtensions;
    case FileType::Texts:
        return TextExtensions;
    case FileType::Any:
        return ImageExtensions + TextExtensions;
    }
    return {};
}

QString AssetManagerUtils::FileTypeName(FileType type)
{
    switch (type) {
    case FileType::Images:
        return "Images";
    case FileType::Texts:
        return "Texts";
    case FileType::Any:
        return "Any";
    }
    return QString::number(int(type));
}

QString AssetManagerUtils::FileNameSearchRegex(FileType type)
{
    if (type != FileType::Any && type != FileType::Images && type != FileType::Texts)
        throw AssetManagerException(Format("FileNameSearchRegex not handled for fileType '{0}", int(type)));
    // Images give [\w-]+\.(?i)(jpg|jpeg|png|tga|exr), where (?i) lets the extension match in
    // either case.
    return R"([\w-]+\.(?i)()" + Extensions(type).join('|') + ")";
}

AssetPtr AssetManagerUtils::CreateAsset(const QString& url, FileType fileType, const AssetHandlers& handlers)
{
    if (!StringExtensions::IsValidUri(url))
        return Failed(url, "url is not valid: '" + url + "'");
    const QString lower = url.toLower();
    // Any leaves both flags true; a type that is ruled out gets an empty list below and so cannot
    // match.
    const bool images = fileType != FileType::Texts;
    const bool texts = fileType != FileType::Images;
    for (const auto& [type, extensions] : {std::pair{AssetType::Image, images ? ImageExtensions : QStringList()},
                                           std::pair{AssetType::Text, texts ? TextExtensions : QStringList()}}) {
        const std::shared_ptr<AssetHandler> handler = handlers.value(type);
        if (!handler)
            continue;
        // The extension need not end the address: "a.PNG?size=2" gives an image with the extension
        // "png". The list's lower-case spelling is stored, which ImageFormat depends on.
        for (const QString& extension : extensions)
            if (lower.contains("." + extension))
                return handler->CreateAsset(type, url, extension);
    }
    return Failed(url, Format("extension in url '{0}' is invalid for fileType '{1}", url, FileTypeName(fileType)));
}

AssetManagerApi::AssetManagerApi()
    : AssetManagerApi(std::make_shared<AssetDownloader>(), std::make_shared<DiskPersistence>(), {},
                      {{AssetType::Image, std::make_shared<ImageAssetHandler>()},
                       {AssetType::Text, std::make_shared<TextAssetHandler>()}})
{
}

AssetManagerApi::AssetManagerApi(std::shared_ptr<IAssetDownloader> downloader, std::shared_ptr<IDiskPersistence> disk,
                                 QHash<QString, AssetPtr> memoryCache, AssetHandlers handlers)
    : _downloader(std::move(downloader)),
      _disk(std::move(disk)),
      _memory(std::move(memoryCache)),
      _handlers(std::move(handlers))
{
}

void AssetManagerApi::Init(const QString& folderPath, FileType fileType, quint8 maxFiles)
{
    if (_initialized)
        return;
    // Clearing the old error lets Init be called again after a failure. The pattern is built
    // inside the try, so an unknown file type also becomes InitializeError.
    _initializeError.clear();
    _fileType = fileType;
    try {
        _disk->Init(folderPath, maxFiles, AssetManagerUtils::FileNameSearchRegex(fileType));
        _initialized = true;
    } catch (const AssetManagerException& error) {
        _initializeError = error.Message();
    }
}

// A file that is empty or cannot be decoded is deleted and false returned, so that GetAssets
// downloads the asset afresh. Only a decoded asset becomes Ready and enters memory.
bool AssetManagerApi::GetFromDisk(const AssetPtr& asset)
{
    const auto bytes = _disk->GetBytesFromFile(asset->Url);
    const std::shared_ptr<AssetHandler> handler = _handlers.value(asset->Type);
    QString error;
    if (!bytes || bytes->isEmpty() || !handler || !handler->Decode(*asset, *bytes, error)) {
        _disk->DeleteFile(asset->Url);
        return false;
    }
    asset->Status = AssetStatus::Ready;
    _memory.insert(asset->Url, asset);
    return true;
}

void AssetManagerApi::DownloadAsset(const AssetPtr& asset, const AssetCallback& callback)
{
    asset->Status = AssetStatus::Downloading;
    // Stored before the download starts, so that a second request for the address finds this asset
    // and starts no other download.
    _memory.insert(asset->Url, asset);
    const auto finished = [this, asset, callback](const QString& error) {
        // An empty error text stands for success. Bytes that the handler could not produce are not
        // saved, yet the asset is Ready for this run.
        if (error.isEmpty()) {
            asset->Status = AssetStatus::Ready;
            if (asset->Bytes && !asset->Bytes->isEmpty())
                _disk->SaveBytesToFile(asset->Url, *asset->Bytes);
        } else {
            // Forgotten, so that the next request tries again.
            asset->Status = AssetStatus::Error;
            asset->ErrorMessage = error;
            _memory.remove(asset->Url);
        }
        if (callback)
            callback(asset);
    };
    // The handler exists, because the asset was made by the one registered under its Type.
    _downloader->Download(asset, *_handlers.value(asset->Type))
        .Then(Owner::Process(), [finished] { finished({}); })
        .Catch(Owner::Process(), [finished](const std::exception& error) {
            const auto* known = dynamic_cast<const AssetManagerException*>(&error);
            finished(known ? known->Message() : "Unexpected error in internal promise within AssetManager");
        });
}

QList<AssetPtr> AssetManagerApi::GetAssets(const QStringList& urls, const AssetCallback& callback)
{
    QList<AssetPtr> result;
    if (HasInitializeError() || !_initialized)
        return result;
    // Repeats are dropped and first places kept: a, b, a gives two assets and at most one callback
    // for each.
    QStringList unique;
    for (const QString& url : urls)
        if (!unique.contains(url))
            unique.append(url);
    for (const QString& url : unique) {
        if (const AssetPtr known = _memory.value(url)) {
            result.append(known);
            // For an asset in memory or on disk, or one that failed at once, the callback runs
            // before GetAssets returns.
            if (known->Status != AssetStatus::Downloading && callback)
                callback(known);
            continue;
        }
        const AssetPtr asset = AssetManagerUtils::CreateAsset(url, _fileType, _handlers);
        result.append(asset);
        if (asset->Status == AssetStatus::Error) {
            if (callback)
                callback(asset);
            continue;
        }
        if (_disk->FileExists(url) && GetFromDisk(asset)) {
            if (callback)
                callback(asset);
        } else {
            DownloadAsset(asset, callback);
        }
    }
    return result;
}

AssetPtr AssetManagerApi::GetAsset(const QString& url, const AssetCallback& callback)
{
    const QList<AssetPtr> assets = GetAssets({url}, callback);
    // Null only when the manager is not initialised; a bad address still gives an asset, with
    // Status Error.
    return assets.isEmpty() ? nullptr : assets.first();
}

void AssetManagerApi::DeleteFromDiskOtherAssetsThan(const QStringList& urls)
{
    if (_initialized && !HasInitializeError())
        _disk->DeleteOtherFilesThan(urls);
}

} // namespace CrossPromo
