/*
 * Builds the HTTP requests for profile pictures and turns a finished fetch into a result record.
 * Both upload functions end in one multipart post, whose boundary has to be the same in the header
 * and the body. For fetches, the ETag that ParseDoneImageGet returns as CacheKey can go into the
 * next CreateImageGet, which lets the server answer 304 instead of sending the picture again.
 */
#include "connector/ImageUploadUtils.h"

#include "connector/wire/Encryption.h"

#include <QUrl>

#include <stdexcept>

namespace ImageUploadUtils {

namespace {
// One minute, for uploads and fetches alike.
constexpr int TimeoutMilliseconds = 60000;
} // namespace

QByteArray MultipartBody(const QByteArray& boundary, const QList<KeyValue>& postParameters,
                         const QByteArray& profileImage)
{
    QByteArray body;
    for (const KeyValue& field : postParameters) {
        body += "--" + boundary + "\r\n";
        // The double line break ends the part's headers; the value starts right after it.
        body += "Content-Disposition: form-data; name=\"" + field.key.toUtf8() + "\"\r\n\r\n";
        body += field.value.toUtf8() + "\r\n";
    }
    body += "--" + boundary + "\r\n";
    body += "Content-Disposition: form-data; name=\"file\"; filename=\"\"\r\n";
    body += "Content-Type: image/jpeg\r\n\r\n";
    body += profileImage + "\r\n";
    // The "--" after the boundary marks the end of the whole form.
    body += "--" + boundary + "--\r\n";
    return body;
}

Promise<HttpAnswer> CreateProfileImageUpload(Http& http, const QString& url, const QList<KeyValue>& postParameters,
                                             const QByteArray& profileImage)
{
    // Random, so that the boundary is very unlikely to occur within the picture's bytes, where it
    // would end the part early.
    const QByteArray boundary = "----" + Encryption::ByteArrayToHexString(Encryption::SecuredRandom(12)).toLatin1();
    HttpHeaders headers;
    headers.insert("Content-Type", "multipart/form-data; boundary=" + QString::fromLatin1(boundary));
    return http.Post(QUrl(url), MultipartBody(boundary, postParameters, profileImage), headers, TimeoutMilliseconds);
}

Promise<HttpAnswer> CreateImageUploadWWW(Http& http, const ImageUpload& imageUpload, const QByteArray& profileImage)
{
    return CreateProfileImageUpload(http, imageUpload.url, imageUpload.postParameters, profileImage);
}

Promise<HttpAnswer> CreateImageGet(Http& http, const QString& url, const QString& cacheKey)
{
    HttpHeaders headers;
    // Tests for null and not for empty, so an empty but non-null key is still sent.
    if (!cacheKey.isNull())
        headers.insert("If-None-Match", cacheKey);
    return http.Get(QUrl(url), headers, TimeoutMilliseconds);
}

UserImageGetResult ParseDoneImageGet(const Promise<HttpAnswer>& request)
{
    using Status = UserImageGetResult::ResultStatus;
    if (request.IsPending())
        throw std::invalid_argument("the supplied www is not done");
    const HttpAnswer answer = request.Value();
    UserImageGetResult result;
    // Tested before the status, so a failed exchange is an error whatever status it carries.
    if (answer.failed) {
        result.Status = Status::ERROR;
        result.ErrorMessage = "request object had an error: " + answer.errorMessage;
    } else if (answer.status == 404) {
        result.Status = Status::NOT_FOUND;
        result.ErrorMessage = QString("status code %1 returned").arg(answer.status);
    } else if (answer.status == 304) {
        // ProfileImage stays unset here; the caller goes on using the picture it has.
        result.Status = Status::NOT_MODIFIED;
        result.CacheKey = answer.Header("ETag");
    } else if (answer.status == 200) {
        result.Status = Status::FOUND;
        result.ProfileImage = answer.body;
        result.CacheKey = answer.Header("ETag");
    } else {
        // Other success codes land here as well: 204 gives ERROR just as 500 does.
        result.Status = Status::ERROR;
        result.ErrorMessage = QString("status code %1 returned").arg(answer.status);
    }
    return result;
}

} // namespace ImageUploadUtils
