#include "backend/commerce/WalletPersistedData.h"
#include "drive/Driver.h"
#include "economy/money/MoneyManager.h"
#include "events/runtime/EventController.h"
#include "events/showdown/ShowdownEventSlide.h"
#include "events/showdown/ShowdownRoundCard.h"
#include "game/modes/records/ShowdownEventConfiguration.h"
#include "match/session/MatchController.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "scenarios/AtHome.h"
#include "shell/home/DefaultController.h"
#include "shell/popups/PopupManager.h"
#include "shell/slides/SlidesScript.h"
#include "support/Testing.h"

// The showdown's ladder on the real home scene: the cards' states after a win and a loss, the skip price and what
// a skip does, and the climb's end.

namespace {

/// The live showdown, as three rounds: a victory wait of 90, 120 and 60 minutes, a defeat wait of 10 minutes each.
/// It keeps the live one's id, so that the clean-up of old events leaves its progress alone.
std::shared_ptr<ShowdownEventConfiguration> Ladder()
{
    std::shared_ptr<ShowdownEventConfiguration> live;
    for (const EventConfig& config : EventController::Instance()->AllEvents())
        if (auto showdown = std::dynamic_pointer_cast<ShowdownEventConfiguration>(config);
            showdown && showdown->IsActive() && showdown->TimeLimitType == TimeLimitTypes::None)
            live = showdown;
    Require(live != nullptr, "the built-in events have a live showdown");
    auto showdown = std::make_shared<ShowdownEventConfiguration>(*live);
    QList<Global::ShowdownConfig> rounds(3);
    rounds[0].VictoryWaitTimeInMinutes = 90;
    rounds[1].VictoryWaitTimeInMinutes = 120;
    rounds[2].VictoryWaitTimeInMinutes = 60;
    rounds[2].DifficultyTag = ShowdownDifficulty::VeryHard;
    showdown->ShowdownConfigurations = rounds;
    return showdown;
}

/// Stores the result of the last match, played `minutesAgo`, as a finished match does.
void Played(const ShowdownEventConfiguration& config, int roundsWon, bool won, double minutesAgo)
{
    const auto data = UserStateUtil::Data();
    data->EventCompletionAmounts.insert(config.EventID(), roundsWon);
    data->EventRoundCompletion.insert(config.EventID(), won);
    data->EventCompletionTimes.insert(config.EventID(), ServerTimeUtil::GetServerTime().AddMinutes(-minutesAgo));
    UserStateUtil::WriteToDiskAndServer(data);
}

ShowdownEventSlide* Open(const std::shared_ptr<ShowdownEventConfiguration>& config)
{
    MatchController::SetEvent(config);
    SlidesScript::getInstance()->ShowShowdown("Test");
    RunSeconds(3);
    return qobject_cast<ShowdownEventSlide*>(SlidesScript::getInstance()->CurrentScreen());
}

QList<ShowdownCardState> States(ShowdownEventSlide* slide)
{
    QList<ShowdownCardState> states; // first round first
    for (ShowdownRoundCard* card : slide->Cards())
        states.prepend(card->CurrentState());
    return states;
}

} // namespace

TEST(ShowdownSlide, AWinLocksTheNextRoundForItsVictoryWaitAndTheSkipPriceCountsHoursAndMinutes)
{
    ASSERT_TRUE(StartAtHome());
    const auto ladder = Ladder();
    using S = ShowdownCardState;

    ShowdownEventSlide* slide = Open(ladder);
    ASSERT_TRUE(slide);
    EXPECT_EQ(States(slide), (QList<S>{S::unlocked, S::unavailable, S::unavailable})) << "never played";
    SlidesScript::getInstance()->GoBack();
    RunSeconds(1);

    Played(*ladder, 1, true, 0); // round 1 won just now: 90 minutes to wait
    slide = Open(ladder);
    ASSERT_TRUE(slide);
    EXPECT_EQ(States(slide), (QList<S>{S::completed, S::locked, S::unavailable}));
    ShowdownRoundCard* second = slide->Cards()[1];
    EXPECT_EQ(second->GemsToUnlock(), 15) << "1 h 30 min minus the seconds played: (29/60 + 1 + 0.1) x 10";
    EXPECT_TRUE(Driver().Look().contains("\"Very hard\""));

    // Too few gems: the shop, and the wait stays.
    const auto gems = MoneyManager::Instance()->DiamondWalletData();
    gems->SetAmount(3);
    second->OnSkipWaitClick();
    RunSeconds(1);
    EXPECT_NE(PopupManager::Instance()->CurrentPopupType(), PopupTypes::None);
    EXPECT_EQ(second->CurrentState(), S::locked);
    DismissPopups();

    // The running wait is round 1's 90 minutes, longer than both of round 2's (its victory wait is 120, its defeat
    // wait 10): the time moves back by the longest, and the round opens.
    gems->SetAmount(100);
    const int price = second->GemsToUnlock();
    const QString id = ladder->EventID();
    const DateTime played = UserStateUtil::Data()->EventCompletionTimes.value(id);
    // The open round's match starts at once, so the card is looked at before the next frame replaces the scene.
    second->OnSkipWaitClick();
    EXPECT_EQ(UserStateUtil::Data()->EventCompletionTimes.value(id), played.AddMinutes(-120));
    EXPECT_EQ(gems->GetAmount(), 100 - price);
    EXPECT_EQ(second->CurrentState(), S::unlocked);
    EXPECT_TRUE(second->CanPlayShowdown());
}

TEST(ShowdownSlide, ALossLocksTheSameRoundForItsDefeatWaitAndTheLastWinEndsTheClimb)
{
    ASSERT_TRUE(StartAtHome());
    const auto ladder = Ladder();
    using S = ShowdownCardState;
    Played(*ladder, 1, false, 4); // round 2 lost 4 minutes ago: 6 more minutes
    ShowdownEventSlide* slide = Open(ladder);
    ASSERT_TRUE(slide);
    EXPECT_EQ(States(slide), (QList<S>{S::completed, S::locked, S::unavailable}));
    EXPECT_EQ(slide->Cards()[1]->GemsToUnlock(), 1);
    RunSeconds(6 * 60);
    EXPECT_EQ(slide->Cards()[1]->CurrentState(), S::unlocked) << "the countdown opens the round at its end";
    SlidesScript::getInstance()->GoBack();
    RunSeconds(1);

    Played(*ladder, 3, true, 0);
    slide = Open(ladder);
    EXPECT_EQ(States(slide), (QList<S>{S::completed, S::completed, S::completed}));
    EXPECT_EQ(PopupManager::Instance()->CurrentPopupType(), PopupTypes::ChallengeComplete);
}
