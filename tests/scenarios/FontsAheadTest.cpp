// Laying text out at a size that the game's face was never loaded at costs about a millisecond a size: home loads
// the face at every size while it is idle, so that the slides' first frames load none.

#include "shell/slides/FontsAhead.h"
#include "drive/Driver.h"
#include "scenarios/AtHome.h"

#include <private/qfont_p.h>

namespace {

/// How many sizes and weights of the game's face this thread has loaded.
qsizetype FacesLoaded()
{
    qsizetype count = 0;
    const QFontCache* cache = QFontCache::instance();
    for (auto it = cache->engineCache.cbegin(); it != cache->engineCache.cend(); ++it)
        count += it.key().def.families.contains("Quicksand") ? 1 : 0;
    return count;
}

} // namespace

TEST(FontsAhead, HomeLoadsTheFaceWhileIdleSoThatOpeningTheSlidesLoadsNoSizeOfIt)
{
    ASSERT_TRUE(StartAtHome());
    DismissPopups();
    RunSeconds(5);
    for (const int size : FontsAhead::Sizes())
        for (const QFont::Weight weight : FontsAhead::Weights())
            EXPECT_TRUE(FontsAhead::IsLoaded(size, weight)) << size << " " << weight;
    Driver driver;
    for (const char* button : {"settings", "chapter", "tiles"}) {
        const qsizetype before = FacesLoaded();
        ASSERT_TRUE(driver.Tap(button)) << button;
        RunSeconds(2);
        EXPECT_EQ(FacesLoaded(), before) << button;
        driver.Back();
        RunSeconds(2);
        DismissPopups();
    }
}
