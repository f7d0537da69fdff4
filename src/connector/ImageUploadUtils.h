#pragma once

#include "connector/wire/records/KeyValue.h"
#include "connector/wire/records/privacy/ImageUpload.h"
#include "connector/wire/records/privacy/UserImageGetResult.h"
#include "platform/Http.h"

#include <QByteArray>
#include <QList>
#include <QString>

/// Uploads and fetches profile pictures through the platform's HTTP client.
namespace ImageUploadUtils {

/// A multipart form: each parameter as a text field, in order, then the picture as the file field "file".
Promise<HttpAnswer> CreateProfileImageUpload(Http& http, const QString& url, const QList<KeyValue>& postParameters,
                                             const QByteArray& profileImage);
Promise<HttpAnswer> CreateImageUploadWWW(Http& http, const ImageUpload& imageUpload, const QByteArray& profileImage);
/// Sends the cache key, when there is one, as "If-None-Match".
Promise<HttpAnswer> CreateImageGet(Http& http, const QString& url, const QString& cacheKey);
/// The result of a finished fetch; throws std::invalid_argument for one still running.
UserImageGetResult ParseDoneImageGet(const Promise<HttpAnswer>& request);

/// The form body and its boundary, for CreateProfileImageUpload.
QByteArray MultipartBody(const QByteArray& boundary, const QList<KeyValue>& postParameters,
                         const QByteArray& profileImage);

} // namespace ImageUploadUtils
