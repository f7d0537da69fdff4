/*
 * Starts the game at home in each test and runs options by name. The string that Run returns is
 * the verdict: empty means the option ran, anything else is its reason for not running. One test
 * sweeps the whole option list; the others follow single options to their effects, such as gem
 * counts in the game and on the server, the panel's message, or banners counted under the match
 * screen. Effects that need time are read after RunSeconds or RunFrames has moved the game on.
 */
#include "debug/DebugOptions.h"
#include "backend/commerce/WalletPersistedData.h"
#include "debug/DebugPanel.h"
#include "drive/Driver.h"
#include "economy/EconomyGameTesting.h"
#include "economy/money/MoneyManager.h"
#include "engine/scene/Items.h"
#include "engine/scene/Stage.h"
#include "game/rules/MatchModel.h"
#include "match/scene/Controller.h"
#include "match/screens/frame/TopCanvasScript.h"
#include "scenarios/AtHome.h"
#include "shell/slides/SlidesScript.h"

// The debug panel's options over the real game: each runs, or says in the panel why it cannot; only the crash
// options end the game or raise on purpose.

namespace {

// Popups go first, then the slides are walked back one screen at a time. The second after each
// GoBack lets the change happen before the loop asks again, and a missing SlidesScript simply ends
// it.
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
    // These two are held back for the end of the test; ForceCrash is skipped in the loop and not
    // run at all.
    const QStringList raising = {"ForceCrash2", "ForceNonFatal"};
    QStringList reported;
    for (const DebugOptions::Option& option : DebugOptions::Options()) {
        if (option.name == "ForceCrash" || raising.contains(option.name))
            continue;
        const QString message = options.Run(option.name);
        if (!message.isEmpty())
            reported.append(message);
        // What the option opened gets two seconds to come up before it is closed, so that the next
        // option does not start underneath it.
        RunSeconds(2);
        CloseEverything();
    }
    // Those waiting for a match or for screens still to come, or for test tiles the catalogue does not hold, say so.
    for (const QString& message : reported)
        EXPECT_TRUE(message.contains("does not exist yet") || message.contains("no match is open") ||
                    message.contains("catalogue"))
            << message;

    // Declared only here, so that its scope covers the two raising options and not the sweep
    // above.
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
    // The balance is read rather than assumed: starting from 40 gems, both the game's wallet and
    // the server's must show 140.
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

    // Values outside the range are not kept as given: 45 reads back as 30, and -5 as 0 below.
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
    // With no match open this option has to fail, which is what the test needs; in a match the
    // same option returns an empty message.
    ASSERT_TRUE(driver.Tap("ShowLettaroBonusPopup"));
    RunFrames(2);
    auto* panel = FindBelow<DebugPanelScript>(Stage::At(Layer::Overlay));
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->Message().contains("no match is open")) << panel->Message();
    // The message pushes the list down: tap once it has settled.
    RunSeconds(0.5);
    ASSERT_TRUE(driver.Tap("ShowGenericMessage"));
    RunFrames(2);
    EXPECT_EQ(panel->Message(), "") << "an option that ran clears the message";
    ASSERT_TRUE(driver.Tap("debugClose"));
    RunFrames(2);
    EXPECT_FALSE(DebugPanel::Instance().IsVisible());
}

TEST(DebugOptions, InAMatchTheBannerOptionsShowTheirBannersOnTheMatchScreen)
{
    ASSERT_TRUE(StartAtHome());
    Driver driver;
    // The order matters: the model is asked for its state only once the match scene is active and
    // its controller exists.
    const auto inMatch = [] {
        return Scenes::ActiveName() == "MatchMain" && MatchMain::Controller::getInstance() &&
               MatchMain::Model::getInstance().matchState == MatchMain::Model::MatchState::active;
    };
    // The play button takes taps once the home screen's start is over.
    for (int i = 0; i < 15 && Scenes::ActiveName() == "Default"; ++i) {
        // The tap's own result is ignored: one that comes too early is repeated, up to 15 times,
        // until the scene changes.
        driver.Tap("play");
        (void)RunUntil([] { return Scenes::ActiveName() != "Default"; }, 2);
    }
    ASSERT_TRUE(RunUntil(inMatch, 40));
    RunSeconds(3);
    auto* top = MatchMain::TopCanvasScript::getInstance();
    ASSERT_TRUE(top);
    const auto count = [top](const QString& name) {
        int found = 0;
        ForEachItem(top, [&](QQuickItem* item) { found += item->objectName() == name ? 1 : 0; });
        return found;
    };
    DebugOptions& options = DebugOptions::Current();
    const QList<std::pair<QString, QString>> banners = {{"ShowSkippedRound", "SkippedRoundBanner"},
                                                        {"ShowOutOfTime", "OutOfTimeBanner"},
                                                        {"ShowRoundIntro", "RoundIntro"},
                                                        {"ShowLettaroBonusPopup", "LettaroText"}};
    for (const auto& [option, banner] : banners) {
        // Counting before and after keeps a banner of the same name that already stands from
        // passing the check: 1 before must become 2.
        const int before = count(banner);
        EXPECT_EQ(options.Run(option), "") << option;
        RunFrames(2);
        EXPECT_EQ(count(banner), before + 1) << option;
    }
    DebugPanel::Instance().Show();
    RunFrames(2);
    EXPECT_EQ(options.Run("ShowLettaroBonusPopup"), "");
    // No frames run between Run and this check, so the panel must be hidden by the time Run
    // returns.
    EXPECT_FALSE(DebugPanel::Instance().IsVisible()) << "the bonus banner is shown with the panel out of the way";

    EXPECT_EQ(options.Run("ShowHintLettaroPopup"), "");
    RunSeconds(1);
    EXPECT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::HintLettaro);
}
