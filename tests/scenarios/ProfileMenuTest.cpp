#include "drive/Driver.h"
#include "scenarios/AtHome.h"

// The menu that the player's picture opens belongs to the home page: it goes when the player leaves for another
// tab, by the tab bar or the header's gem button, and does not stand over the shop.

TEST(ProfileMenu, LeavingHomeForAnotherTabClosesTheMenu)
{
    ASSERT_TRUE(StartAtHome());
    Driver driver;
    RunSeconds(2);
    const auto openTheMenu = [&] {
        if (!driver.Tap("HomeTab"))
            return false;
        RunSeconds(1);
        if (!driver.Tap("profilePicture"))
            return false;
        RunSeconds(0.5);
        return driver.Find("editName") != nullptr;
    };
    for (const char* away : {"ShopTab", "gemsShop", "EventsTab"}) {
        ASSERT_TRUE(openTheMenu()) << away;
        ASSERT_TRUE(driver.Tap(away)) << away;
        RunSeconds(1);
        EXPECT_FALSE(driver.Find("editName")) << away << " left the profile menu open";
        EXPECT_FALSE(driver.Find("Change name")) << away;
    }
    // At home its own button still closes it.
    ASSERT_TRUE(openTheMenu());
    ASSERT_TRUE(driver.Tap("closeProfileMenu"));
    RunSeconds(0.5);
    EXPECT_FALSE(driver.Find("editName"));
}
