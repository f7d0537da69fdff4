/*
 * Checks the blur on a small drawn image, then SpriteBlurrer, which works through a list of
 * pictures over the first frames, keeps the results by key, and blurs a capture of the window for
 * its subscribers. The cached pictures are compared with BlurSettings applied directly to the same
 * rendered picture. The numbers of frames matter, because a result is only taken up a frame after
 * the work was handed out.
 */
#include "WidgetTesting.h"
#include "engine/assets/Pictures.h"
#include "engine/scene/Lifecycle.h"
#include "foundation/ui/images/SpriteBlurrer.h"
#include "support/Testing.h"

#include <QPainter>

TEST(Blur, KeepsTheSizeSoftensEdgesAndFollowsItsSettings)
{
    QImage sharp(40, 30, QImage::Format_RGB888);
    sharp.fill(Qt::black);
    // Columns 0 to 19 stay black and 20 to 39 turn white. The painter is a temporary, so painting
    // has ended before the image is read.
    QPainter(&sharp).fillRect(20, 0, 20, 30, Qt::white);

    const QImage blurred = BlurSettings().Apply(sharp);
    EXPECT_EQ(blurred.size(), sharp.size());
    EXPECT_EQ(blurred.format(), QImage::Format_RGB888);
    // Column 19 is the last black one, so a grey value there shows that white has spread across
    // the edge.
    const int edge = qRed(blurred.pixel(19, 15));
    EXPECT_GT(edge, 20);
    EXPECT_LT(edge, 235);
    EXPECT_EQ(qRed(blurred.pixel(0, 15)), 0); // far from the edge nothing changes

    // More iterations spread further; down-sampling keeps the size.
    const QImage wider = BlurSettings{0, 2.0f, 5}.Apply(sharp);
    // Column 14 lies six columns from the white half, so it gets lighter only as the blur reaches
    // further.
    EXPECT_GT(qRed(wider.pixel(14, 15)), qRed(blurred.pixel(14, 15)));
    EXPECT_EQ((BlurSettings{2, 2.0f, 1}.Apply(sharp).size()), sharp.size());
}

TEST(Blur, TheStartUpListTakesTwoFramesAPictureAndUsesDefaultsWhenAsked)
{
    auto* blurrer = Make<SpriteBlurrer>(R"(
        SpriteBlurrer {
            spritesCache: [
                SpriteBlurSettings { key: "ChapterBG_1"; sprite: "ui/glow"; spriteSize: Qt.size(64, 64); useDefaults: true; blurIterations: 9 },
                SpriteBlurSettings { key: "ChapterBG_2"; sprite: "ui/back"; spriteSize: Qt.size(32, 48); blurIterations: 1 },
                SpriteBlurSettings { key: "ChapterBG_3"; sprite: "ui/close"; spriteSize: Qt.size(48, 48) }
            ]
        })");
    EXPECT_EQ(SpriteBlurrer::Instance(), blurrer);
    EXPECT_EQ(blurrer->GetCachedSprite("ChapterBG_1"), nullptr);
    // A frame lays the first picture out; then each is drawn and handed to a worker, and taken a frame later.
    RunFrames(2);
    EXPECT_EQ(blurrer->GetCachedSprite("ChapterBG_1"), nullptr);
    RunFrames(1);
    ASSERT_TRUE(blurrer->GetCachedSprite("ChapterBG_1"));
    EXPECT_EQ(blurrer->GetCachedSprite("ChapterBG_3"), nullptr);
    // Seven frames in all: one for the layout and two for each of the three pictures.
    RunFrames(4);
    ASSERT_TRUE(blurrer->GetCachedSprite("ChapterBG_3"));
    EXPECT_EQ(blurrer->GetCachedSprite("ChapterBG_3")->Size(), QSize(48, 48));
    // The entry asks for 9 iterations but also for the defaults, and the defaults win.
    EXPECT_EQ(blurrer->GetCachedSprite("ChapterBG_1")->Image(),
              BlurSettings().Apply(Pictures::Render("ui/glow", {64, 64})));
    EXPECT_EQ(blurrer->GetCachedSprite("missing"), nullptr);

    // A second blurrer gives way to the first.
    auto* second = Make<SpriteBlurrer>("SpriteBlurrer {}");
    // The second one is already gone when Make returns, without a frame having run.
    EXPECT_TRUE(IsDestroyed(second));
    EXPECT_EQ(SpriteBlurrer::Instance(), blurrer);
}

TEST(Blur, CapturesTheWindowBlurredAndAnnouncesIt)
{
    auto* blurrer = Make<SpriteBlurrer>("SpriteBlurrer { captureBlurIterations: 1 }");
    TexturePtr announced;
    blurrer->OnScreenCapturedAndBlurred.Subscribe(blurrer, [&](const TexturePtr& t) { announced = t; });
    // Without a window there is nothing to capture, so subscribers hear nothing.
    blurrer->TriggerBlurredScreenCapture(nullptr);
    RunFrames(2);
    EXPECT_FALSE(announced);

    Stage::Open(QSize(375, 667));
    Make("Rectangle { width: 750; height: 600; color: \"#FF0000\" }");
    RunFrames();
    blurrer->TriggerBlurredScreenCapture(Stage::Window());
    RunFrames(2);
    ASSERT_TRUE(announced);
    EXPECT_EQ(announced, blurrer->BlurredScreenCap());
    // The size is compared with a real grab and not with 375 by 667, because a grab has the pixel
    // density of the screen.
    EXPECT_EQ(announced->Size(), Stage::Window()->grabWindow().size());
    EXPECT_GT(qRed(announced->Image().pixel(10, 10)), 200);
}

TEST(Blur, ARepeatedKeyEndsTheStartUpList)
{
    auto* blurrer = Make<SpriteBlurrer>(R"(
        SpriteBlurrer {
            spritesCache: [
                SpriteBlurSettings { key: "ChapterBG_1"; sprite: "ui/glow"; spriteSize: Qt.size(16, 16) },
                SpriteBlurSettings { key: "ChapterBG_1"; sprite: "ui/back"; spriteSize: Qt.size(16, 16) },
                SpriteBlurSettings { key: "ChapterBG_2"; sprite: "ui/close"; spriteSize: Qt.size(16, 16) }
            ]
        })");
    // More than the seven frames that three pictures would need, so the third is missing because
    // the list stopped, not for lack of time.
    RunFrames(10);
    ASSERT_TRUE(blurrer->GetCachedSprite("ChapterBG_1"));
    // The first picture under the key stays; the repeated entry does not replace it.
    EXPECT_EQ(blurrer->GetCachedSprite("ChapterBG_1")->Image(),
              BlurSettings().Apply(Pictures::Render("ui/glow", {16, 16})));
    EXPECT_EQ(blurrer->GetCachedSprite("ChapterBG_2"), nullptr);
}
