/*
 * Checks small helpers on literal input: which user-state names, types and batch sizes pass, which
 * numbers a seeded generator yields, how key-value lists become maps and back, and how the outcome
 * of an image request becomes a result. The tests share nothing and can run in any order.
 */
#include "connector/ImageUploadUtils.h"
#include "connector/wire/BrisolRandom.h"
#include "connector/wire/UserStateValidator.h"
#include "connector/wire/Utils.h"
#include "support/Testing.h"

TEST(Conventions, UserStateChecks)
{
    EXPECT_EQ(UserStateValidator::ValidateNamespace("user_state-1"), "user_state-1");
    EXPECT_TRUE(UserStateValidator::ValidateNamespace(QString()).isNull());
    // The letter a is accepted in the name above, so the first entry is refused for its length of
    // 26.
    for (const QString& bad : {QString(26, 'a'), QString("with space"), QString("")})
        EXPECT_THROW(UserStateValidator::ValidateNamespace(bad), std::invalid_argument) << bad;
    EXPECT_THROW(UserStateValidator::ValidateType(QString()), std::invalid_argument);
    EXPECT_EQ(UserStateValidator::ValidateType("progress"), "progress");

    EXPECT_NO_THROW(UserStateValidator::ValidateBatchSize(QList<int>(1)));
    // 1 and 8 are the ends of the accepted range, 0 and 9 their refused neighbours. The
    // parentheses matter: QList<int>(8) has eight elements, QList<int>{8} only one.
    EXPECT_NO_THROW(UserStateValidator::ValidateBatchSize(QList<int>(8)));
    EXPECT_THROW(UserStateValidator::ValidateBatchSize(QList<int>()), std::invalid_argument);
    EXPECT_THROW(UserStateValidator::ValidateBatchSize(QList<int>(9)), std::invalid_argument);
}

TEST(Conventions, TheSmallGeneratorRepeatsTheServersSequence)
{
    BrisolRandom random(0);
    // Seed 0 cancels the multiplication, so the first value is the bare increment.
    EXPECT_EQ(random.Next(), 1013904223);
    // LL keeps the product, about 1.7e15, in 64 bits; the modulus is 2^32, so the state wraps like
    // an unsigned 32-bit number.
    EXPECT_EQ(random.Next(), (1013904223LL * 1664525 + 1013904223) % 4294967296LL);
    EXPECT_THROW(random.NextInt(0), std::out_of_range);
    const double sample = BrisolRandom(7).NextSample();
    EXPECT_GE(sample, 0);
    EXPECT_LE(sample, 1);

    QList<int> list{1, 2, 3, 4, 5, 6};
    BrisolRandom(3).Shuffle(list);
    QList<int> again{1, 2, 3, 4, 5, 6};
    BrisolRandom(3).Shuffle(again);
    EXPECT_EQ(list, again);
    // Sorting must give back 1 to 6, so the shuffle neither lost nor doubled an element.
    std::ranges::sort(list);
    EXPECT_EQ(list, (QList<int>{1, 2, 3, 4, 5, 6}));
}

TEST(Conventions, KeyValueListsAndMaps)
{
    EXPECT_FALSE(wire::Utils::ToDictionary(std::nullopt).has_value());
    const auto map = wire::Utils::ToDictionary(QList<KeyValue>{{"a", "1"}, {"b", "2"}, {"a", "3"}});
    // For a repeated key the later pair wins: a is first 1, then 3.
    EXPECT_EQ(map->value("a"), "3");
    EXPECT_EQ(*wire::Utils::ToKeyValueArray(map), (QList<KeyValue>{{"a", "3"}, {"b", "2"}}));
    EXPECT_EQ(wire::Utils::GetUtcOffset(DateTime(2027, 3, 10, 12, 0, 0, DateTimeKind::Utc)),
              TimeSpan()); // tests run in UTC
}

TEST(Conventions, PictureFetchesByStatus)
{
    const auto done = [](HttpAnswer answer) { return Promise<HttpAnswer>::Resolved(std::move(answer)); };
    using Status = UserImageGetResult::ResultStatus;
    HttpAnswer unchanged{.status = 304};
    // The header is found under its lower-case name, and the quotes stay part of the cache key.
    unchanged.headers.insert("etag", "\"v7\"");
    const UserImageGetResult notModified = ImageUploadUtils::ParseDoneImageGet(done(unchanged));
    EXPECT_EQ(notModified.Status, Status::NOT_MODIFIED);
    EXPECT_EQ(notModified.CacheKey, "\"v7\"");
    EXPECT_TRUE(notModified.ProfileImage.isEmpty());

    HttpAnswer found{.status = 200, .body = "JPEG"};
    found.headers.insert("ETag", "v8");
    EXPECT_EQ(ImageUploadUtils::ParseDoneImageGet(done(found)).ProfileImage, "JPEG");
    EXPECT_EQ(ImageUploadUtils::ParseDoneImageGet(done({.status = 404})).Status, Status::NOT_FOUND);
    EXPECT_EQ(ImageUploadUtils::ParseDoneImageGet(done({.status = 503})).ErrorMessage, "status code 503 returned");
    EXPECT_EQ(ImageUploadUtils::ParseDoneImageGet(done({.failed = true, .errorMessage = "offline"})).ErrorMessage,
              "request object had an error: offline");
    // A default-constructed promise throws, whereas HTTP and transport failures come back as an
    // ErrorMessage.
    EXPECT_THROW(ImageUploadUtils::ParseDoneImageGet(Promise<HttpAnswer>()), std::invalid_argument);

    const QByteArray form = ImageUploadUtils::MultipartBody("XX", {{"policy", "p1"}, {"key", "k"}}, "IMG");
    EXPECT_EQ(form, "--XX\r\nContent-Disposition: form-data; name=\"policy\"\r\n\r\np1\r\n"
                    "--XX\r\nContent-Disposition: form-data; name=\"key\"\r\n\r\nk\r\n"
                    "--XX\r\nContent-Disposition: form-data; name=\"file\"; filename=\"\"\r\n"
                    "Content-Type: image/jpeg\r\n\r\nIMG\r\n--XX--\r\n");
}
