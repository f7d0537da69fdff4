#include "drive/Driver.h"
#include "scenarios/AtHome.h"

// The menu that the player's picture opens belongs to the home page: it goes when the player leaves for another
// tab, by the tab bar or the header's gem button, and does not stand over the shop.

TEST(ProfileMenu, LeavingHomeForAnotherTabClosesTheMenu)
{
    ASSERT_TRUE(StartAtHome());
    Driver driver;
    RunSeconds(2);
    for (const char* away : {"ShopTab", "gemsShop", "EventsTab"}) {
        ASSERT_TRUE(driver.Tap("HomeTab"));
        RunSeconds(1);
        ASSERT_TRUE(driver.Tap("profilePicture"));
        RunSeconds(0.5);
        ASSERT_TRUE(driver.Find("editName")) << away;
        ASSERT_TRUE(driver.Tap(away)) << away;
        RunSeconds(1);
        EXPECT_FALSE(driver.Find("editName")) << away << " left the profile menu open";
        EXPECT_FALSE(driver.Find("Change name")) << away;
    }
    // At home it still opens and closes as before.
    ASSERT_TRUE(driver.Tap("HomeTab"));
    RunSeconds(1);
    ASSERT_TRUE(driver.Tap("profilePicture"));
    RunSeconds(0.5);
    EXPECT_TRUE(driver.Find("editName"));
    ASSERT_TRUE(driver.Tap("closeProfileMenu"));
    RunSeconds(0.5);
    EXPECT_FALSE(driver.Find("editName"));
}
