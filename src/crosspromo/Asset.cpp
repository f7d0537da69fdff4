/*
 * Makes, checks, decodes and fetches the two kinds of asset, pictures and texts. AssetDownloader
 * checks an asset against its handler and passes it on; the handler GETs the address, fills the
 * typed content and leaves in Bytes what the manager then writes to disk. Bytes read back from
 * disk go through Decode instead, which fills the content but leaves Bytes alone. Status is not
 * touched here; the manager keeps it.
 */
#include "crosspromo/Asset.h"

#include "engine/core/Services.h"
#include "platform/Http.h"

#include <QBuffer>
#include <QImage>

namespace CrossPromo {

namespace {

constexpr int DownloadTimeoutMilliseconds = 30000;

// Expects a lower-case extension without its dot, as AssetManagerUtils::CreateAsset stores it. An
// extension not tested for, "exr" included, gives EXR.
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

/// The body of a GET, or a failure that names the address.
Promise<QByteArray> Fetch(const QString& url)
{
    return Services::Get<Http>()
        .Get(QUrl(url), HttpHeaders(), DownloadTimeoutMilliseconds)
        .Then(Owner::Process(), [url](const HttpAnswer& answer) {
            // Both a failed transfer and an HTTP error reject here, so the handlers get a body
            // only for a status below 400.
            if (answer.failed || answer.status >= 400)
                return Promise<QByteArray>::Rejected(AssetManagerException(
                    " Failed to download asset at '" + url + "' - Error: '" +
                    (answer.failed ? answer.errorMessage : "HTTP " + QString::number(answer.status)) + "'"));
            return Promise<QByteArray>::Resolved(answer.body);
        });
}

} // namespace

AssetPtr ImageAssetHandler::CreateAsset(AssetType type, const QString& url, const QString& fileExtension) const
{
    auto asset = std::make_shared<ImageAsset>();
    asset->Type = type;
    asset->Url = url;
    asset->FileExtension = fileExtension;
    return asset;
}

bool ImageAssetHandler::ValidateType(const Asset& asset, QString& errorMessage) const
{
    if (dynamic_cast<const ImageAsset*>(&asset))
        return true;
    errorMessage = "The asset of '" + asset.Url + "' is not an image";
    return false;
}

bool ImageAssetHandler::Decode(Asset& asset, const QByteArray& bytes, QString& errorMessage) const
{
    // The check must come before the static_cast below, which is undefined behaviour on another
    // kind of asset.
    if (!ValidateType(asset, errorMessage))
        return false;
    QImage image;
    if (!image.loadFromData(bytes)) {
        errorMessage = "The picture of '" + asset.Url + "' cannot be read";
        return false;
    }
    static_cast<ImageAsset&>(asset).Texture = Texture::Make(std::move(image));
    return true;
}

Promise<void> ImageAssetHandler::Download(const AssetPtr& asset) const
{
    return Fetch(asset->Url).Then(Owner::Process(), [asset](const QByteArray& body) {
        QImage image;
        if (!image.loadFromData(body))
            return Promise<void>::Rejected(AssetManagerException(
                "Could not get texture content image asset after download finished for url: '" + asset->Url + "'"));
        // Kept on disk in the format that its extension names.
        QByteArray encoded;
        QBuffer buffer(&encoded);
        buffer.open(QIODevice::WriteOnly);
        // A picture that cannot be encoded leaves Bytes unset: the download still succeeds, but
        // the manager saves nothing. Encoding comes before the image is moved into the texture.
        asset->Bytes = image.save(&buffer, ImageFormat(asset->FileExtension)) ? std::optional(encoded) : std::nullopt;
        static_cast<ImageAsset&>(*asset).Texture = Texture::Make(std::move(image));
        return Promise<void>::Resolved();
    });
}

AssetPtr TextAssetHandler::CreateAsset(AssetType type, const QString& url, const QString& fileExtension) const
{
    auto asset = std::make_shared<TextAsset>();
    asset->Type = type;
    asset->Url = url;
    asset->FileExtension = fileExtension;
    return asset;
}

bool TextAssetHandler::ValidateType(const Asset& asset, QString& errorMessage) const
{
    if (dynamic_cast<const TextAsset*>(&asset))
        return true;
    errorMessage = "The asset of '" + asset.Url + "' is not a text";
    return false;
}

bool TextAssetHandler::Decode(Asset& asset, const QByteArray& bytes, QString& errorMessage) const
{
    if (!ValidateType(asset, errorMessage))
        return false;
    static_cast<TextAsset&>(asset).Text = QString::fromUtf8(bytes);
    return true;
}

// The cast inside is unchecked and relies on AssetDownloader::Download having validated the asset
// first.
Promise<void> TextAssetHandler::Download(const AssetPtr& asset) const
{
    return Fetch(asset->Url).Then(Owner::Process(), [asset](const QByteArray& body) {
        auto& text = static_cast<TextAsset&>(*asset);
        text.Text = QString::fromUtf8(body);
        // Encoded again from the decoded text, so the disk gets valid UTF-8 even where the body
        // had invalid bytes, which QString replaces.
        text.Bytes = text.Text.toUtf8();
    });
}

Promise<void> AssetDownloader::Download(const AssetPtr& asset, const AssetHandler& handler)
{
    QString message;
    // An asset of the wrong kind is rejected before a request goes out.
    if (!handler.ValidateType(*asset, message))
        return Promise<void>::Rejected(AssetManagerException(message));
    return handler.Download(asset);
}

} // namespace CrossPromo
