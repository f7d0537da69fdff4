#include "drive/Road.h"
#include "multiplayer/adapter/MvBackend.h"
#include "scenarios/AtHome.h"
#include "shell/blockers/ScreenBlockerManager.h"

// Match after match, what the game keeps of the matches it played stays the same size: the finished matches that
// the server lists, and that the game holds with their whole log, are the newest few, however many were played that
// day.

namespace {

/// The rooms that the game holds from the server's list.
qsizetype RoomsHeld()
{
    return MvBackend::getInstance()->GetAllCurrentRooms().size();
}

/// Home with nothing in front of it that takes a tap.
bool HomeTakesTaps()
{
    const ScreenBlockerManager* blockers = ScreenBlockerManager::getInstance();
    return Scenes::ActiveName() == "Default" && blockers && !blockers->IsBlocking();
}

} // namespace

TEST(ManyMatches, TheFinishedMatchesHeldStopGrowing)
{
    ASSERT_TRUE(StartAtHome(true, true));
    Driver driver;
    QList<qsizetype> held;
    for (int match = 1; match <= 14; ++match) {
        SCOPED_TRACE(match);
        ASSERT_TRUE(RunUntil(&HomeTakesTaps, 30) && driver.Tap("play")) << driver.Look().toStdString();
        // A chest or a banner that opens over the match's start is closed as a player would.
        for (int second = 0; second < 60 && !RunUntil(&Road::OurHandIsReady, 1); ++second)
            driver.CloseWhatCovers();
        ASSERT_TRUE(Road::OurHandIsReady()) << driver.Look().toStdString();
        int played = 0;
        ASSERT_EQ(driver.Autoplay(-1, played), "");
        ASSERT_TRUE(HomeFromTheResultScreen(driver)) << driver.Look().toStdString();
        held.append(RoomsHeld());
    }
    // One more with each match until the newest ten, and no more after.
    EXPECT_EQ(held.mid(0, 3), (QList<qsizetype>{1, 2, 3}));
    EXPECT_EQ(held.mid(10), QList<qsizetype>(4, 10));
}
