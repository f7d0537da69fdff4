#include "drive/Road.h"
#include "scenarios/AtHome.h"

// The gems on the match's score card are the way to the shop in a match: a tap opens the shop over the board, and
// the match goes on under it.

namespace {

/// From home into a quick match, with the hand dealt; true once there.
bool InAMatch(Driver& driver)
{
    for (int tries = 0; tries < 3; ++tries) {
        DismissPopups();
        driver.Tap("play");
        if (RunUntil(&Road::OurHandIsReady, 30))
            return true;
    }
    return false;
}

} // namespace

TEST(MatchGems, TheGemCounterOfTheMatchOpensTheShopOverTheBoard)
{
    ASSERT_TRUE(StartAtHome());
    Driver driver;
    ASSERT_TRUE(InAMatch(driver)) << driver.Look().toStdString();
    driver.CloseWhatCovers();

    ASSERT_TRUE(driver.Tap("AddGems")) << driver.Look().toStdString();
    EXPECT_TRUE(RunUntil([] { return PopupManager::Instance()->CurrentPopupType() == PopupTypes::Shop; }, 5))
        << driver.Look().toStdString();
    EXPECT_EQ(Scenes::ActiveName(), "MatchMain");
}
