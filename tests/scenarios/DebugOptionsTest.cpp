#include "debug/DebugOptions.h"
#include "backend/commerce/WalletPersistedData.h"
#include "debug/DebugPanel.h"
#include "drive/Driver.h"
#include "economy/EconomyGameTesting.h"
#include "economy/money/MoneyManager.h"
#include "engine/scene/Items.h"
#include "engine/scene/Stage.h"
#include "scenarios/AtHome.h"
#include "shell/slides/SlidesScript.h"

// The debug panel's options over the real game: each runs, or says in the panel why it cannot; only the crash
// options end the game or raise on purpose.

namespace {

void CloseEverything()
{
    DismissPopups();
    while (SlidesScript::getInstance() && SlidesScript::getInstance()->CurrentScreen()) {
        SlidesScript::getInstance()->GoBack();
        RunSeconds(1);
    }
}

} // namespace

TEST(DebugOptions, EveryOptionRunsOrReportsWhyItCannot)
{
    ASSERT_TRUE(StartAtHome());
    DebugOptions& options = DebugOptions::Current();
    const QStringList raising = {"ForceCrash2", "ForceNonFatal"};
    QStringList reported;
    for (const DebugOptions::Option& option : DebugOptions::Options()) {
        if (option.name == "ForceCrash" || raising.contains(option.name))
            continue;
        const QString message = options.Run(option.name);
        if (!message.isEmpty())
            reported.append(message);
        RunSeconds(2);
        CloseEverything();
    }
    // Those waiting for screens still to come, or for test tiles the catalogue does not hold, say so.
    for (const QString& message : reported)
        EXPECT_TRUE(message.contains("does not exist yet") || message.contains("catalogue")) << message;

    ExpectedFaults faults;
    for (const QString& name : raising)
        EXPECT_FALSE(options.Run(name).isEmpty()) << name << " raises to the panel";
}

TEST(DebugOptions, GiveGemReachesTheServersWalletAndTheNumbersKeepTheirRanges)
{
    const QString profile = TemporaryFolder();
    ASSERT_TRUE(StartAtHome(profile));
    DebugOptions& options = DebugOptions::Current();
    const auto gems = MoneyManager::Instance()->DiamondWalletData();
    const qint64 before = gems->GetAmount();
    EXPECT_EQ(options.Run("GiveGem"), "");
    RunSeconds(2);
    EXPECT_EQ(gems->GetAmount(), before + 100);
    EXPECT_EQ(ServerGems(profile), before + 100) << "the server's wallet holds them";
    // The server agrees: spending them all leaves nothing, with no overdraft.
    EXPECT_EQ(options.Run("SpendAllGems"), "");
    RunSeconds(2);
    EXPECT_EQ(gems->GetAmount(), 0);
    EXPECT_EQ(ServerGems(profile), 0);

    options.Set("JourneysLevel", 45);
    EXPECT_EQ(options.Get("JourneysLevel"), 30);
    options.Set("MatchmakingRating", -5);
    EXPECT_EQ(options.Get("MatchmakingRating"), 0);
}

TEST(DebugOptions, ThePanelShowsAnOptionsFailureWhereItWasTapped)
{
    ASSERT_TRUE(StartAtHome());
    DebugPanel::Instance().Show();
    RunFrames(2);
    Driver driver;
    ASSERT_TRUE(driver.Tap("debugTabProgression"));
    RunFrames(2);
    ASSERT_TRUE(driver.Tap("debugTabPopupTest"));
    RunFrames(2);
    ASSERT_TRUE(driver.Tap("ShowLettaroBonusPopup"));
    RunFrames(2);
    auto* panel = FindBelow<DebugPanelScript>(Stage::At(Layer::Overlay));
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->Message().contains("does not exist yet")) << panel->Message();
    // The message pushes the list down: tap once it has settled.
    RunSeconds(0.5);
    ASSERT_TRUE(driver.Tap("ShowGenericMessage"));
    RunFrames(2);
    EXPECT_EQ(panel->Message(), "") << "an option that ran clears the message";
    ASSERT_TRUE(driver.Tap("debugClose"));
    RunFrames(2);
    EXPECT_FALSE(DebugPanel::Instance().IsVisible());
}
