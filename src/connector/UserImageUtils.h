#pragma once

#include "connector/ImageUploadUtils.h"
#include "connector/wire/records/privacy/UserImageUpload.h"

/// Uploads and fetches profile pictures with the answers of the user image calls.
namespace UserImageUtils {

/// Posts the picture to the address the server gave, with its form fields.
Promise<HttpAnswer> CreateProfileImageUploadWWW(Http& http, const UserImageUpload& profileImageUpload,
                                                const QByteArray& profileImage);
/// Sends the cache key, when there is one, so that an unchanged picture is not sent again.
Promise<HttpAnswer> CreateProfileImageGet(Http& http, const QString& url, const QString& cacheKey);
UserImageGetResult ParseDoneProfileImageGet(const Promise<HttpAnswer>& request);

} // namespace UserImageUtils
