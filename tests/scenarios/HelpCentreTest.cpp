#include "drive/Driver.h"
#include "economy/EconomyGameTesting.h"
#include "engine/core/Services.h"
#include "engine/core/Texts.h"
#include "helpcenter/BrennCenter.h"
#include "helpcenter/BrennCenterSettings.h"
#include "scenarios/AtHome.h"
#include "support/RecordingDesktop.h"

#include <QColor>
#include <QQuickItem>

// The help centre as a player reaches it from the settings, against the game's own server and its articles.

namespace {

/// The settings slide, open and settled.
bool OpenSettings(Driver& driver)
{
    if (!driver.Tap("settings") || !driver.Until("helpCentre", 5))
        return false;
    RunSeconds(1);
    return true;
}

} // namespace

TEST(HelpCentre, FromTheSettingsThroughCategorySectionArticleRatingSearchAndMail)
{
    const QString profile = TemporaryFolder();
    ASSERT_TRUE(StartAtHome(profile));
    const auto desktop = std::make_shared<RecordingDesktop>();
    Services::Provide<Desktop>(desktop);
    Driver driver;
    ASSERT_TRUE(OpenSettings(driver));
    ASSERT_TRUE(driver.Tap("helpCentre"));
    ASSERT_TRUE(driver.Until("Category_101", 10));
    EXPECT_TRUE(driver.Look().contains("Playing Lettaro"));
    // The rows wear the game's panels, on the game's ground.
    QQuickItem* row = driver.Find("Category_101");
    while (row && !row->property("background").value<QQuickItem*>())
        row = row->parentItem();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->property("background").value<QQuickItem*>()->property("color").value<QColor>(), QColor("#F6F3FF"));

    ASSERT_TRUE(driver.TapInTurn({"Category_101", "Section_201", "Article_301"}));
    ASSERT_TRUE(driver.Until("RateUseful", 5));
    EXPECT_TRUE(driver.Look().contains("A match of Lettaro has five rounds"));
    // The opened article comes up above the footer; a drag on its text scrolls it too.
    driver.Drag({375, 900}, {375, 400});
    RunSeconds(1);
    ASSERT_TRUE(driver.Tap("RateUseful"));
    EXPECT_TRUE(RunUntil(
        [&] { return ServerNumber(profile, "SELECT COUNT(*) FROM events WHERE name = 'HelpCenterRating'") == 1; }, 10))
        << "the server keeps the rating among the player's events";

    ASSERT_TRUE(driver.Tap("HelpSearch"));
    driver.Type("gems");
    ASSERT_TRUE(driver.Tap("HelpSearchGo"));
    RunSeconds(3);
    const QByteArray results = driver.Look();
    EXPECT_TRUE(results.contains("Results"));
    EXPECT_TRUE(results.contains("How do I get gems?"));

    // The game's own settings name no mailbox: the contact button opens the support page, which the page tests
    // read. A server's operator who gives a mailbox gets the mail, with this player's details in it.
    using BrennCenterTool::BrennCenterSettings;
    const QString shipped = BrennCenterSettings::SupportEmailAddress();
    BrennCenterSettings::SetSupportEmailAddress("help@lettaro.test");
    ASSERT_TRUE(driver.Tap("HelpContact"));
    RunSeconds(1);
    ASSERT_EQ(desktop->opened.size(), 1);
    EXPECT_TRUE(desktop->opened.first().startsWith("mailto:help@lettaro.test?subject=Lettaro support&body="));
    EXPECT_TRUE(desktop->opened.first().contains("Username%3A auto_"));

    // With nothing here to open a mail, the footer says where to write instead.
    desktop->opens = false;
    ASSERT_TRUE(driver.Tap("HelpContact"));
    RunSeconds(1);
    EXPECT_TRUE(driver.Look().contains("No mail program opened here. Write to us at help@lettaro.test"));
    EXPECT_EQ(desktop->opened.size(), 2);
    BrennCenterSettings::SetSupportEmailAddress(shipped);

    ASSERT_TRUE(driver.Tap("HelpDone"));
    RunSeconds(1);
    EXPECT_FALSE(BrennCenterTool::BrennCenter::IsOpen());
}

TEST(HelpCentre, TheArticleOnChestsNamesWhatTheShopSellsAsTheShopNamesIt)
{
    ASSERT_TRUE(StartAtHome());
    Driver driver;
    ASSERT_TRUE(OpenSettings(driver));
    ASSERT_TRUE(driver.Tap("helpCentre"));
    ASSERT_TRUE(driver.Until("Category_102", 10));
    ASSERT_TRUE(driver.TapInTurn({"Category_102", "Section_204", "Article_308"}));
    ASSERT_TRUE(driver.Until("RateUseful", 5));
    const QString article = QString::fromUtf8(driver.Look());
    // The shop sells card stacks for dust, under that name, and no card packs.
    EXPECT_TRUE(article.contains(Translate("shop_card_stacks_title"), Qt::CaseInsensitive)) << article.toStdString();
    EXPECT_FALSE(article.contains("card packs, and", Qt::CaseInsensitive)) << article.toStdString();
    EXPECT_FALSE(article.contains("one card at a time")) << article.toStdString();
}

TEST(HelpCentre, WithTheDeskDownTheCentreSaysSoAndLeadsBack)
{
    ASSERT_TRUE(StartAtHome());
    Driver driver;
    ASSERT_TRUE(OpenSettings(driver));
    using BrennCenterTool::BrennCenterSettings;
    const QString desk = BrennCenterSettings::HelpDeskBaseUrl();
    // Nothing answers on the discard port.
    BrennCenterSettings::SetHelpDeskBaseUrl("http://127.0.0.1:9/");
    ASSERT_TRUE(driver.Tap("helpCentre"));
    RunSeconds(2);
    EXPECT_TRUE(driver.Look().contains("Something went wrong. Please try again."));
    EXPECT_EQ(driver.Find("Category_101"), nullptr);
    if (qEnvironmentVariableIsSet("LETTARO_PROMO_SHOTS"))
        driver.Shot(qEnvironmentVariable("LETTARO_PROMO_SHOTS") + "/desk-down.png");
    ASSERT_TRUE(driver.Tap("HelpDone"));
    RunSeconds(1);
    EXPECT_FALSE(BrennCenterTool::BrennCenter::IsOpen());
    EXPECT_NE(driver.Find("helpCentre"), nullptr) << "back on the settings";

    // With the desk back, the centre opens on its categories again.
    BrennCenterSettings::SetHelpDeskBaseUrl(desk);
    ASSERT_TRUE(driver.Tap("helpCentre"));
    EXPECT_TRUE(driver.Until("Category_101", 10));
}
