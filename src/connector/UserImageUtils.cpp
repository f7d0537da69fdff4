/*
 * Forwards profile picture uploads, fetches and answer parsing to ImageUploadUtils, so the
 * handling of an exchange lives there; the upload only unpacks the server's record into its
 * address and form fields first.
 */
#include "connector/UserImageUtils.h"

namespace UserImageUtils {

Promise<HttpAnswer> CreateProfileImageUploadWWW(Http& http, const UserImageUpload& profileImageUpload,
                                                const QByteArray& profileImage)
{
    return ImageUploadUtils::CreateProfileImageUpload(http, profileImageUpload.url, profileImageUpload.postParameters,
                                                      profileImage);
}

Promise<HttpAnswer> CreateProfileImageGet(Http& http, const QString& url, const QString& cacheKey)
{
    return ImageUploadUtils::CreateImageGet(http, url, cacheKey);
}

UserImageGetResult ParseDoneProfileImageGet(const Promise<HttpAnswer>& request)
{
    return ImageUploadUtils::ParseDoneImageGet(request);
}

} // namespace UserImageUtils
