/*
 * Checks the profile image upload and the conditional download without a network, using a fake
 * Http that records the request and answers at once with a preset reply.
 */
#include "connector/UserImageUtils.h"
#include "support/Testing.h"

namespace {

// Each call overwrites what the last one recorded, so check a request before sending the next; Get
// leaves body as it was.
class RecordingHttp : public Http {
public:
    QUrl url;
    QByteArray body;
    HttpHeaders headers;
    HttpAnswer answer;

    Promise<HttpAnswer> Post(const QUrl& to, const QByteArray& content, const HttpHeaders& sent, int) override
    {
        url = to;
        body = content;
        headers = sent;
        return Promise<HttpAnswer>::Resolved(HttpAnswer(answer));
    }
    Promise<HttpAnswer> Get(const QUrl& to, const HttpHeaders& sent, int) override
    {
        url = to;
        headers = sent;
        return Promise<HttpAnswer>::Resolved(HttpAnswer(answer));
    }
};

} // namespace

TEST(UserImageUtils, UploadsWhereTheServerSaysAndReadsTheFetch)
{
    RecordingHttp http;
    UserImageUpload upload;
    upload.url = "http://127.0.0.1/upload";
    upload.postParameters = {KeyValue("policy", "p-123")};
    UserImageUtils::CreateProfileImageUploadWWW(http, upload, "JPEGBYTES");
    EXPECT_EQ(http.url, QUrl("http://127.0.0.1/upload"));
    EXPECT_TRUE(http.body.contains("p-123"));
    EXPECT_TRUE(http.body.contains("JPEGBYTES"));

    // Must be set before the fetch, since Get resolves its promise with a copy of answer taken
    // during the call.
    http.answer.status = 304;
    http.answer.headers = {{"ETag", "v2"}};
    const auto fetch = UserImageUtils::CreateProfileImageGet(http, "http://127.0.0.1/me.jpg", "v1");
    EXPECT_EQ(http.headers.value("If-None-Match"), "v1");
    const UserImageGetResult result = UserImageUtils::ParseDoneProfileImageGet(fetch);
    EXPECT_EQ(result.Status, UserImageGetResult::ResultStatus::NOT_MODIFIED);
    // The new key is the reply's ETag, v2, even on a 304, not the v1 that was sent.
    EXPECT_EQ(result.CacheKey, "v2");
}
