#include "social/upload/ImageUploader.h"
#include "backend/UserMethods.h"
#include "playerstate/PlayerStateTesting.h"

#include <QImage>

namespace {

/// Left, middle and right (or top, middle and bottom) thirds in red, blue and green, the middle half the picture.
QImage Bands(int width, int height)
{
    QImage image(width, height, QImage::Format_RGBA8888);
    const bool wide = width > height;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double at = wide ? double(x) / width : double(y) / height;
            image.setPixelColor(x, y, at < 0.25 ? Qt::red : at < 0.75 ? Qt::blue : Qt::green);
        }
    return image;
}

/// The picture store's address takes a plain form post; everything else goes to the game's fake server.
class PictureStore : public Http {
public:
    explicit PictureStore(std::shared_ptr<Http> game) : _game(std::move(game)) {}
    QList<QByteArray> uploads;

    Promise<HttpAnswer> Post(const QUrl& url, const QByteArray& body, const HttpHeaders& headers, int timeout) override
    {
        if (!url.toString().endsWith("/pictures/upload"))
            return _game->Post(url, body, headers, timeout);
        uploads.append(body);
        return Promise<HttpAnswer>::Resolved(HttpAnswer{.status = 204});
    }
    Promise<HttpAnswer> Get(const QUrl& url, const HttpHeaders& headers, int timeout) override
    {
        return _game->Get(url, headers, timeout);
    }

private:
    std::shared_ptr<Http> _game;
};

/// The player on the fake server, which answers every step of an upload; "user/updateUser" as the test says.
struct Uploads {
    PlayerStateServer server;
    int pictures = 0;
    std::shared_ptr<PictureStore> store = std::make_shared<PictureStore>(server.server.http);

    Uploads()
    {
        server.server.On("user/imageUpload",
                         QByteArray(R"({"status":"OK","uploadId":"u1","url":"http://127.0.0.1:9/pictures/upload",)"
                                    R"("postParameters":[{"key":"policy","value":"p"}]})"));
        server.server.On("user/imageUploadComplete", QByteArray(R"({"status":"OK"})"));
        server.Start();
        Services::Provide<Http>(store);
        ImageUploader::OnPlayerChangedProfilePicture().Subscribe(Owner::Process(), [this] { ++pictures; });
    }
    ImageUploader& Uploader() { return *ImageUploader::Instance(); }
};

} // namespace

TEST(ImageUploader, CropsTheMiddleOfAWideOrTallPictureAndTurnsItByTheOrientation)
{
    for (const QSize source : {QSize(1024, 512), QSize(512, 1024)}) {
        const QImage cropped = ImageUploader::ResampleAndCrop(Bands(source.width(), source.height()), 0, 256, 256);
        ASSERT_EQ(cropped.size(), QSize(256, 256));
        // Offset 256 at scale 0.5: the crop sees only the blue middle.
        for (const QPoint at : {QPoint(0, 0), QPoint(255, 255), QPoint(0, 255), QPoint(128, 128)})
            EXPECT_EQ(cropped.pixelColor(at), QColor(Qt::blue)) << source.width() << at.x() << at.y();
    }
    // Orientations 2, 3, 6 and 7 swap the sides of a target that is not square; 1 turns the picture round.
    for (const int orientation : {2, 3, 6, 7})
        EXPECT_EQ(ImageUploader::ResampleAndCrop(Bands(300, 100), orientation, 60, 20).size(), QSize(20, 60));
    EXPECT_EQ(ImageUploader::ResampleAndCrop(Bands(300, 100), 4, 60, 20).size(), QSize(60, 20));
    const QImage turned = ImageUploader::ResampleAndCrop(Bands(400, 100), 1, 40, 10);
    EXPECT_EQ(turned.pixelColor(0, 0), QColor(Qt::green));
    EXPECT_EQ(turned.pixelColor(39, 9), QColor(Qt::red));
    // A picture of the size and upright, as a premade avatar is, is taken as it is, without sampling it again.
    const QImage premade = Bands(256, 256);
    const QImage taken = ImageUploader::ResampleAndCrop(premade, 0, 256, 256);
    EXPECT_EQ(taken, premade);
    EXPECT_EQ(taken.constBits(), premade.constBits()) << "the picture was sampled onto itself";
}

TEST(ImageUploader, APictureThatDoesNotDecodeIsNeverUploaded)
{
    Uploads uploads;
    const QString file = TemporaryFolder() + "/photo.jpg";
    ASSERT_TRUE(Files::Write(file, "these bytes are no picture"));
    CapturedLog log;
    uploads.Uploader().ImagePickerChoseImage(file, 0);
    uploads.Uploader().ImagePickerChoseImage(TemporaryFolder() + "/missing.jpg", 0);
    RunSeconds(1);
    EXPECT_EQ(uploads.pictures, 0);
    EXPECT_FALSE(uploads.Uploader().WaitingForUpload());
    EXPECT_TRUE(uploads.server.server.PostsTo("user/imageUpload").isEmpty());
    EXPECT_EQ(log.Text().count("Texture load failed"), 2);
}

TEST(ImageUploader, AnUploadMakesThePictureThePlayersOnceTheRecordSaysSo)
{
    Uploads uploads;
    uploads.server.server.On(
        "user/updateUser",
        BackendServer::Player(7, "Anna", R"("applicationAvatarUrl":"https://pictures.example/7.jpg")"));
    uploads.Uploader().UploadTextureDirectly(Texture::Make(Bands(512, 300)));
    EXPECT_EQ(uploads.pictures, 1); // shown at once
    ASSERT_TRUE(RunUntil([&] { return !uploads.Uploader().WaitingForUpload(); }));
    EXPECT_EQ(uploads.pictures, 2);
    ASSERT_EQ(uploads.store->uploads.size(), 1);
    EXPECT_TRUE(uploads.store->uploads.first().contains("\xFF\xD8\xFF")); // the JPEG
    EXPECT_EQ(uploads.server.server.PostsTo("user/imageUploadComplete").size(), 1);
    auto* user = Corvane::Instance()->Get<UserMethods>();
    EXPECT_EQ(user->CorePlayerData().Get()->_applicationAvatarUrl, "https://pictures.example/7.jpg");
}

TEST(ImageUploader, AFailedRecordUpdateIsAFailedUploadAndANewPickIsTakenAfterIt)
{
    Uploads uploads;
    uploads.server.server.Refuse("user/updateUser", "Not now");
    auto gallery = std::make_shared<DesktopPhotoDevice>();
    Services::Provide<PhotoDevice>(gallery);
    const QString photo = TemporaryFolder() + "/photo.png";
    ASSERT_TRUE(Bands(300, 300).save(photo));
    gallery->Offer(photo);
    CapturedLog log;
    uploads.Uploader().UploadTextureDirectly(Texture::Make(Bands(512, 300)));
    uploads.Uploader().SelectImage(); // ignored while the picture is on its way
    EXPECT_EQ(uploads.pictures, 1);
    ASSERT_TRUE(RunUntil([&] { return !uploads.Uploader().WaitingForUpload(); }));
    EXPECT_TRUE(log.Contains("Texture load failed"));
    EXPECT_EQ(uploads.pictures, 1); // never confirmed
    uploads.Uploader().SelectImage();
    EXPECT_EQ(uploads.pictures, 2);
    EXPECT_TRUE(uploads.Uploader().WaitingForUpload());
}
