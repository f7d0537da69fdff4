#include "crosspromo/AssetManagerApi.h"

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Services.h"
#include "foundation/core/StringExtensions.h"
#include "platform/Http.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTimeZone>

#include <algorithm>

namespace CrossPromo {

namespace {

constexpr int DownloadTimeoutMilliseconds = 30000;
const QString OrderPrefix = "@";
const QRegularExpression GuidPattern(R"(\/[0-9a-f]{8}-[0-9a-f]{4}-[1-5][0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}\/)");

const QStringList ImageExtensions{"jpg", "jpeg", "png", "tga", "exr"};
const QStringList TextExtensions{"json", "txt", "html", "htm", "xml", "bytes", "csv", "yaml", "fnt"};

/// The age key of a cache file: the number after its last "@", or none for a file that is not one of ours.
std::optional<quint32> AgeKey(const QString& name)
{
    const qsizetype at = name.lastIndexOf(OrderPrefix);
    if (at < 0)
        return std::nullopt;
    const QString digits = name.mid(at + 1);
    if (digits.isEmpty() || !std::ranges::all_of(digits, [](QChar c) { return c.isDigit() && c.unicode() < 128; }))
        return std::nullopt;
    bool ok = false;
    const quint32 value = digits.toUInt(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

const char* ImageFormat(const QString& extension)
{
    if (extension == "jpg" || extension == "jpeg")
        return "JPEG";
    if (extension == "png")
        return "PNG";
    if (extension == "tga")
        return "TGA";
    return "EXR";
}

} // namespace

QStringList Extensions(FileType type)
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

// --- the files

QString DiskPersistence::Folder() const
{
    return Profile::Path(FolderPath);
}

DateTime DiskPersistence::OriginDateTimePoint()
{
    const QDateTime origin(QDate(2020, 1, 1), QTime(0, 0), QTimeZone::systemTimeZone());
    return DateTime::FromUnixMilliseconds(origin.toMSecsSinceEpoch());
}

void DiskPersistence::Init(const QString& folderPath, quint8 maxFiles, const QString& fileNameSearchRegex)
{
    FolderPath = folderPath;
    if (!QDir().mkpath(Folder()))
        throw AssetManagerException(
            Format("Error on Directory.CreateDirectory for sent in folderPath '{0}' in init(). Origin error: '{1}'",
                   folderPath, "the folder cannot be made"));
    FileNameSearchRegex = fileNameSearchRegex;
    MaxFiles = maxFiles;
    Trim();
}

void DiskPersistence::Trim()
{
    const QDir folder(Folder());
    if (!folder.exists())
        return;
    // Oldest first; the listing order among equal numbers.
    QList<std::tuple<quint32, qsizetype, QString>> numbered;
    for (const QString& name : folder.entryList(QDir::Files, QDir::NoSort))
        if (const auto key = AgeKey(name))
            numbered.append({*key, numbered.size(), name});
    std::ranges::sort(numbered);
    while (numbered.size() > MaxFiles)
        QFile::remove(folder.filePath(std::get<2>(numbered.takeFirst())));
}

QString DiskPersistence::ShortenAndSanitizeFileName(const QString& url, const QString& pattern)
{
    if (url.isEmpty())
        return {};
    QString text = url;
    text.replace("%2F", "/");
    if (!pattern.isEmpty()) {
        const QRegularExpressionMatch guid = GuidPattern.match(text);
        const QRegularExpressionMatch name = QRegularExpression(pattern).match(text);
        if (guid.hasMatch() && name.hasMatch())
            text = guid.captured(0).mid(1, guid.capturedLength(0) - 2) + "-" + name.captured(0);
        else if (name.hasMatch())
            text = name.captured(0);
    }
    text.replace(':', '-').replace('?', '+').replace('/', '_');
    static const QRegularExpression invalid(R"([\x00-\x1f<>"|*\\])");
    return text.split(invalid).join('_');
}

std::optional<QString> DiskPersistence::FindFile(const QString& url) const
{
    const QString prefix = StringExtensions::Escape(ShortenAndSanitizeFileName(url, FileNameSearchRegex));
    if (prefix.isEmpty())
        return std::nullopt;
    const QDir folder(Folder());
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name))
        if (name.startsWith(prefix))
            return folder.filePath(name);
    return std::nullopt;
}

std::optional<QByteArray> DiskPersistence::GetBytesFromFile(const QString& url) const
{
    const auto path = FindFile(url);
    if (!path)
        return std::nullopt;
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

void DiskPersistence::SaveBytesToFile(const QString& url, const QByteArray& bytes)
{
    const auto seconds = quint32(std::max<qint64>(0, (Clock::UtcNow() - OriginDateTimePoint()).TotalSeconds()));
    const QString name = StringExtensions::Escape(ShortenAndSanitizeFileName(url, FileNameSearchRegex)) + OrderPrefix +
                         QString::number(seconds);
    QFile file(QDir(Folder()).filePath(name));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
    file.close();
    Trim();
}

void DiskPersistence::DeleteFile(const QString& url)
{
    if (const auto path = FindFile(url))
        QFile::remove(*path);
}

void DiskPersistence::DeleteOtherFilesThan(const QStringList& urls)
{
    QStringList kept;
    for (const QString& url : urls)
        kept.append(ShortenAndSanitizeFileName(url, FileNameSearchRegex));
    const QDir folder(Folder());
    for (const QString& name : folder.entryList(QDir::Files))
        if (!kept.contains(ShortenAndSanitizeFileName(folder.filePath(name), FileNameSearchRegex)))
            QFile::remove(folder.filePath(name));
}

// --- the cache

void AssetManagerApi::Init(const QString& folderPath, FileType fileType, quint8 maxFiles)
{
    if (_initialized)
        return;
    _initializeError.clear();
    _fileType = fileType;
    try {
        _disk.Init(folderPath, maxFiles, R"([\w-]+\.(?i)()" + Extensions(fileType).join('|') + ")");
        _initialized = true;
    } catch (const AssetManagerException& error) {
        _initializeError = QString::fromUtf8(error.what());
    }
}

AssetPtr AssetManagerApi::CreateAsset(const QString& url, FileType fileType)
{
    auto asset = std::make_shared<Asset>();
    asset->Url = url;
    if (!StringExtensions::IsValidUri(url)) {
        asset->Status = AssetStatus::Error;
        asset->ErrorMessage = "url is not valid: '" + url + "'";
        return asset;
    }
    const QString lower = url.toLower();
    for (const auto& [type, extensions] :
         {std::pair{AssetType::Image, ImageExtensions}, {AssetType::Text, TextExtensions}}) {
        if ((type == AssetType::Image && fileType == FileType::Texts) ||
            (type == AssetType::Text && fileType == FileType::Images))
            continue;
        for (const QString& extension : extensions)
            if (lower.contains("." + extension)) {
                asset->Type = type;
                asset->FileExtension = extension;
                return asset;
            }
    }
    asset->Status = AssetStatus::Error;
    asset->ErrorMessage = Format("extension in url '{0}' is invalid for fileType '{1}", url,
                                 fileType == FileType::Images  ? "Images"
                                 : fileType == FileType::Texts ? "Texts"
                                                               : "Any");
    return asset;
}

bool AssetManagerApi::Decode(const AssetPtr& asset, const QByteArray& bytes) const
{
    if (asset->Type == AssetType::Image) {
        QImage image;
        if (!image.loadFromData(bytes))
            return false;
        asset->Picture = Texture::Make(std::move(image));
        return true;
    }
    asset->Text = QString::fromUtf8(bytes);
    return true;
}

bool AssetManagerApi::GetFromDisk(const AssetPtr& asset)
{
    const auto bytes = _disk.GetBytesFromFile(asset->Url);
    if (!bytes || bytes->isEmpty() || !Decode(asset, *bytes)) {
        _disk.DeleteFile(asset->Url);
        return false;
    }
    asset->Status = AssetStatus::Ready;
    _memory.insert(asset->Url, asset);
    return true;
}

void AssetManagerApi::DownloadAsset(const AssetPtr& asset, const AssetCallback& callback)
{
    asset->Status = AssetStatus::Downloading;
    _memory.insert(asset->Url, asset);
    Services::Get<Http>()
        .Get(QUrl(asset->Url), HttpHeaders(), DownloadTimeoutMilliseconds)
        .Then(Owner::Process(), [this, asset, callback](const HttpAnswer& answer) {
            QString error;
            if (answer.failed || answer.status >= 400) {
                error = " Failed to download asset at '" + asset->Url + "' - Error: '" +
                        (answer.failed ? answer.errorMessage : "HTTP " + QString::number(answer.status)) + "'";
            } else if (asset->Type == AssetType::Image) {
                QImage image;
                if (!image.loadFromData(answer.body)) {
                    error = "Could not get texture content image asset after download finished for url: '" +
                            asset->Url + "'";
                } else {
                    QByteArray encoded;
                    QBuffer buffer(&encoded);
                    buffer.open(QIODevice::WriteOnly);
                    if (image.save(&buffer, ImageFormat(asset->FileExtension)))
                        asset->Bytes = encoded;
                    asset->Picture = Texture::Make(std::move(image));
                }
            } else {
                asset->Text = QString::fromUtf8(answer.body);
                asset->Bytes = asset->Text.toUtf8();
            }
            if (error.isEmpty()) {
                asset->Status = AssetStatus::Ready;
                if (asset->Bytes && !asset->Bytes->isEmpty())
                    _disk.SaveBytesToFile(asset->Url, *asset->Bytes);
            } else {
                // Forgotten, so that the next request tries again.
                asset->Status = AssetStatus::Error;
                asset->ErrorMessage = error;
                _memory.remove(asset->Url);
            }
            if (callback)
                callback(asset);
        });
}

QList<AssetPtr> AssetManagerApi::GetAssets(const QStringList& urls, const AssetCallback& callback)
{
    QList<AssetPtr> result;
    if (HasInitializeError() || !_initialized)
        return result;
    QStringList unique;
    for (const QString& url : urls)
        if (!unique.contains(url))
            unique.append(url);
    for (const QString& url : unique) {
        if (const AssetPtr known = _memory.value(url)) {
            result.append(known);
            if (known->Status != AssetStatus::Downloading && callback)
                callback(known);
            continue;
        }
        const AssetPtr asset = CreateAsset(url, _fileType);
        result.append(asset);
        if (asset->Status == AssetStatus::Error) {
            if (callback)
                callback(asset);
            continue;
        }
        if (_disk.FileExists(url) && GetFromDisk(asset)) {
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
    return assets.isEmpty() ? nullptr : assets.first();
}

void AssetManagerApi::DeleteFromDiskOtherAssetsThan(const QStringList& urls)
{
    if (_initialized && !HasInitializeError())
        _disk.DeleteOtherFilesThan(urls);
}

} // namespace CrossPromo
