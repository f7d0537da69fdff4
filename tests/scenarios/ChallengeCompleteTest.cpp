/*
 * Opens the completion popup through PopupManager for an event configuration built on the spot,
 * reads the screen and closes the popup with a Driver. Both tests need the game started at home
 * first, and let a second pass after opening or closing before they look at the popup type. One
 * test compares the messages of two showdown configurations, the other what follows the close,
 * which depends on the solo event's rewards.
 */
#include "drive/Driver.h"
#include "engine/core/Texts.h"
#include "game/modes/records/ShowdownEventConfiguration.h"
#include "game/modes/records/SoloEventConfiguration.h"
#include "scenarios/AtHome.h"
#include "shell/home/DefaultController.h"
#include "shell/popups/PopupManager.h"
#include "support/Testing.h"

// The popups that end a showdown, a Blitz and a solo event, over the real home scene.

namespace {

// The quotes are part of the search, so a longer text that merely contains this one does not
// match.
bool Shows(const QString& text)
{
    return Driver().Look().contains(("\"" + text + "\"").toUtf8());
}

std::shared_ptr<SoloEventConfiguration> Solo(QList<Global::EventReward> rewards)
{
    auto solo = std::make_shared<SoloEventConfiguration>();
    solo->EventGameType = EventGameType::Solo;
    solo->EventName = "Word Sprint";
    solo->EventRewards = rewards;
    return solo;
}

} // namespace

TEST(ChallengeComplete, EachKindSaysItsOwnMessageAndContinueOrBackClosesIt)
{
    ASSERT_TRUE(StartAtHome());
    auto showdown = std::make_shared<ShowdownEventConfiguration>();
    showdown->EventGameType = EventGameType::Ladder;
    // Copied from the showdown, so the round time limit is the one difference that can change the
    // message.
    auto blitz = std::make_shared<ShowdownEventConfiguration>(*showdown);
    blitz->TimeLimitType = TimeLimitTypes::Round;
    const struct {
        std::shared_ptr<EventConfigurationBase> config;
        QString key;
        bool byBack;
    } cases[] = {{showdown, "you_complete_showdown", false}, {blitz, "you_complete_blitz", true}};
    Driver driver;
    for (const auto& c : cases) {
        PopupManager::Instance()->ShowChallengeCompletePopup(c.config);
        RunSeconds(1);
        EXPECT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::ChallengeComplete);
        EXPECT_TRUE(Shows(Texts::Get(c.key))) << c.key;
        // The two ways of closing are split over the cases: the Blitz goes by Back, the showdown
        // by the button.
        if (c.byBack)
            driver.Back();
        else
            ASSERT_TRUE(driver.Tap("continue"));
        RunSeconds(1);
        EXPECT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::None) << c.key;
    }
}

TEST(ChallengeComplete, ASoloEventsSingleBoxIsLeftToTheResultScreenAndOtherRewardsArePaidHere)
{
    ASSERT_TRUE(StartAtHome());
    Driver driver;
    PopupManager::Instance()->ShowChallengeCompletePopup(
        Solo({Global::EventReward(Global::EventCurrencies::CurrencyChestGold, 1)}));
    RunSeconds(1);
    EXPECT_TRUE(Shows(Texts::Get("you_complete_solo")));
    ASSERT_TRUE(driver.Tap("continue"));
    RunSeconds(1);
    EXPECT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::None)
        << "the box was paid on the result screen";

    PopupManager::Instance()->ShowChallengeCompletePopup(
        Solo({Global::EventReward(Global::EventCurrencies::Gem, 25),
              Global::EventReward(Global::EventCurrencies::Ticket, 3)}));
    RunSeconds(1);
    driver.Back();
    RunSeconds(1);
    // The first check alone would also pass with the completion popup still open; the second rules
    // that out.
    EXPECT_NE(PopupManager::Instance()->CurrentPopupType(), PopupTypes::None) << "the rewards open their reveal";
    EXPECT_NE(PopupManager::Instance()->CurrentPopupType(), PopupTypes::ChallengeComplete);
}
