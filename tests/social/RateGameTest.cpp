/*
 * Follows the prompt that asks for a rating: when it may be offered, how the stars respond and
 * where an answer leads. RateGameController decides from the player's state, the saved record of
 * earlier offers and the clock; RateGamePopup turns the chosen stars into a store link or a mail
 * to support. The fixture puts a qualifying player on the device, lets the server merge it, and
 * catches opened addresses in OpenedLinks. Pauses of days pass by shifting the clock, and the
 * shifts within a test add up.
 */
#include "drive/Driver.h"
#include "engine/core/Clock.h"
#include "engine/core/Services.h"
#include "engine/scene/Stage.h"
#include "helpcenter/BrennCenterSettings.h"
#include "platform/Desktop.h"
#include "playerstate/PlayerStateTesting.h"
#include "playerstate/records/LocaleUtil.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/popups/PopupManager.h"
#include "social/rating/RateGameController.h"
#include "social/rating/RateGamePopup.h"
#include "support/Testing.h"

#include <QDir>
#include <QUrl>

namespace {

/// Keeps what the game hands to the rest of the device.
class OpenedLinks : public Desktop {
public:
    QList<QUrl> opened;
    bool OpenUrl(const QUrl& url) override
    {
        // Kept in order and reported as opened, so the game carries on as if the store or the mail
        // program had come up.
        opened.append(url);
        return true;
    }
    void CopyToClipboard(const QString&) override {}
};

/// A merged player past the tutorial with `games` played and a streak of `streak`.
struct Rating {
    PlayerStateServer server;
    std::shared_ptr<OpenedLinks> links = std::make_shared<OpenedLinks>();

    // The defaults are the least that earns an offer: four games, as three are too few, and a
    // streak of one.
    explicit Rating(int games = 4, int streak = 1)
    {
        MvPrivateUserStateData record;
        record.CompletedGameTutorial = true;
        record.TotalGamesPlayed = games;
        record.CurrentWinStreak = streak;
        // The record has to be on the device before the server starts, so that it takes part in
        // the merge awaited below.
        PlayerStateServer::KeepOnDevice(record);
        server.Start();
        Require(RunUntil([&] { return server.Merged(); }), "The user states were never merged");
        Services::Provide<Desktop>(links);
        // As on a server whose operator gives a mailbox; the game ships with its support page instead.
        BrennCenterTool::BrennCenterSettings::SetSupportEmailAddress(Mailbox);
    }
    ~Rating() { BrennCenterTool::BrennCenterSettings::SetSupportEmailAddress(shippedAddress); }
    static inline const QString Mailbox = "help@lettaro.test";
    // Initialized before the constructor's body runs, so it holds the address from before the body
    // sets the mailbox. The destructor puts it back, since the setting is static and would
    // otherwise reach later tests.
    const QString shippedAddress = BrennCenterTool::BrennCenterSettings::SupportEmailAddress();
    bool Can() { return RateGameController::Instance()->CanRateGame(); }
    RateGamePopup* Popup()
    {
        // Gives null when the popup on show is of another kind, so callers check it before use.
        return qobject_cast<RateGamePopup*>(PopupManager::Instance()->CurrentPopup().popup.data());
    }
    /// Shows the prompt and answers it by tapping the stars in turn, then rate (or later when `rate` is false).
    void Answer(const QList<int>& stars, bool rate = true)
    {
        Driver driver;
        RateGameController::ShowPopup();
        // Gives the prompt time to come up before it is tapped; the wait at the end does the same
        // for its closing.
        RunSeconds(0.6);
        for (int star : stars)
            Require(driver.Tap("rateStar" + QString::number(star)), "No star");
        // The rate button is hidden until a star has been touched, so rating needs at least one
        // star in the list. Answering later works with an empty one.
        Require(driver.Tap(rate ? "rateGame" : "rateLater"), "No answer button");
        RunSeconds(0.6);
    }
    // Loaded again at each call, so it shows what the controller has saved by then.
    std::shared_ptr<RateGameData> Record() { return RateGameController::Load(); }
};

} // namespace

TEST(RateGame, TheFirstOfferNeedsTheTutorialMoreThanThreeGamesAndAWinningStreak)
{
    struct Case {
        int games;
        int streak;
        bool offered;
    };
    Rating rating;
    for (const Case& each : QList<Case>{{4, 1, true}, {3, 1, false}, {4, 0, false}, {40, 7, true}}) {
        // The merged state is changed in place, and CanRateGame sees the new values at its next
        // call without another merge.
        UserStateUtil::Data()->TotalGamesPlayed = each.games;
        UserStateUtil::Data()->CurrentWinStreak = each.streak;
        EXPECT_EQ(rating.Can(), each.offered) << each.games << " " << each.streak;
    }
    // The last row left 40 games and a streak of 7, which was offered, so the tutorial alone
    // decides here.
    UserStateUtil::Data()->CompletedGameTutorial = false;
    EXPECT_FALSE(rating.Can());
}

TEST(RateGame, EachAnswerStartsALongerPauseAndTheFourthAnswerEndsTheOffers)
{
    Stage::Open(QSize(750, 1334));
    Rating rating;
    // In hours: three, seven and fourteen days.
    const QList<double> pauses{72, 168, 336};
    for (int answer = 0; answer < 3; ++answer) {
        ASSERT_TRUE(rating.Can()) << answer;
        rating.Answer({2}); // too low for the store: a mail to support, and the prompt comes back
        EXPECT_EQ(rating.Record()->_amountOffered, answer + 1);
        EXPECT_FALSE(rating.Can());
        // Stops an hour short of the pause, then goes an hour past it. For the first pause that is
        // 71 hours, still refused, and 73, accepted by the check at the top of the next round or,
        // for the last pause, after the loop.
        Clock::Shift(TimeSpan::FromHours(pauses[answer] - 1));
        EXPECT_FALSE(rating.Can()) << answer;
        Clock::Shift(TimeSpan::FromHours(2));
    }
    ASSERT_TRUE(rating.Can());
    // Putting it off without a star counts as the fourth answer and ends the offers just as a
    // rating would.
    rating.Answer({}, false);
    Clock::Shift(TimeSpan::FromDays(400));
    EXPECT_FALSE(rating.Can());
    // One mail for each of the three low ratings; answering later opened nothing.
    EXPECT_EQ(rating.links->opened.size(), 3);
    for (const QUrl& link : rating.links->opened)
        EXPECT_TRUE(link.toString().startsWith("mailto:")) << link.toString();
    // The offers ended by their number, since a low rating does not mark the game as rated.
    EXPECT_FALSE(SaveDataManager::Instance()->RatedGame());
}

TEST(RateGame, StarsRateByTheRulesAndThreeOrMoreOpenTheStoreForGood)
{
    Stage::Open(QSize(750, 1334));
    Rating rating;
    Driver driver;
    RateGameController::ShowPopup();
    RunSeconds(0.6);
    RateGamePopup* popup = rating.Popup();
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->property("rateGameButton").value<QQuickItem*>()->isVisible());
    // Counts the stars that are lit, to hold the display against the rating the popup reports.
    auto lit = [&] {
        int count = 0;
        for (RateGameStar* star : popup->Stars())
            count += star->Activated() ? 1 : 0;
        return count;
    };
    struct Step {
        int star;
        int rating;
    };
    // An unlit star rates that many; the highest lit one lowers by one; a lower lit one rates that many.
    for (const Step& step : QList<Step>{{4, 4}, {4, 3}, {2, 2}, {5, 5}, {1, 1}, {1, 0}}) {
        ASSERT_TRUE(driver.Tap("rateStar" + QString::number(step.star)));
        EXPECT_EQ(popup->CurrentRating(), step.rating) << step.star;
        EXPECT_EQ(lit(), step.rating) << step.star;
    }
    // The button stays once a star has been touched, even though the rating is back at 0.
    EXPECT_TRUE(popup->property("rateGameButton").value<QQuickItem*>()->isVisible());
    // From 0 this gives 3, the lowest rating that leads to the store.
    ASSERT_TRUE(driver.Tap("rateStar3"));
    // The picture is taken only when a folder for pictures is set.
    if (!Shots().isEmpty())
        driver.Shot(Shots() + "/rate-game.png");
    ASSERT_TRUE(driver.Tap("rateGame"));
    RunSeconds(0.6);
    EXPECT_FALSE(PopupManager::Instance()->HasPopup());
    ASSERT_EQ(rating.links->opened.size(), 1);
    EXPECT_EQ(rating.links->opened[0], QUrl(RateGamePopup::_androidStoreLink));
    EXPECT_TRUE(SaveDataManager::Instance()->RatedGame());
    // Past the longest pause by far, so it is the rated mark and not a pause that refuses here.
    Clock::Shift(TimeSpan::FromDays(400));
    EXPECT_FALSE(rating.Can());
}

TEST(RateGame, AnOldOfferDateCountsAsOneOfferAtThatDate)
{
    Rating rating;
    // With an empty record the old date is all there is to go by. It counts as a first offer with
    // its pause of 72 hours: 71 hours later is too early, and two more make 73.
    SaveDataManager::Instance()->SaveOfferedRatedGame(Clock::Now().AddHours(-71));
    RateGameController::Save(RateGameData{});
    EXPECT_FALSE(rating.Can());
    Clock::Shift(TimeSpan::FromHours(2));
    EXPECT_TRUE(rating.Can());
}

TEST(RateGame, TheSupportMailCarriesTheGameTheVersionAndTheSubject)
{
    Rating rating;
    const QString link = RateGamePopup::SupportMailLink();
    EXPECT_TRUE(link.startsWith("mailto:" + Rating::Mailbox + "?subject=")) << link;
    // The colon is percent-encoded, and its hex digit may be written in either case.
    EXPECT_TRUE(link.contains("G%3aplumwright") || link.contains("G%3Aplumwright")) << link;

    // The language line names the language the player chose in the settings.
    const auto data = UserStateUtil::Data();
    // The preferences may be null, so they are created before the locale is set.
    if (!data->Preferences)
        data->Preferences = std::make_shared<LocalPreferences>();
    data->Preferences->PlayerLocale = LocaleUtil::LOCALE::sv;
    const QString body = QUrl::fromPercentEncoding(RateGamePopup::SupportMailLink().toUtf8());
    // The line breaks on both sides make sure that the whole line is "L:sv" and not the start of a
    // longer code.
    EXPECT_TRUE(body.contains("\n L:sv\n")) << body;
    data->Preferences->PlayerLocale = LocaleUtil::LOCALE::en_GB;
    EXPECT_TRUE(QUrl::fromPercentEncoding(RateGamePopup::SupportMailLink().toUtf8()).contains("\n L:en_GB\n"));

    // With the game's own settings, or with no valid address, a low rating leads to the support page that ships
    // with the game.
    for (const QString& address : {rating.shippedAddress, QString("not an address")}) {
        BrennCenterTool::BrennCenterSettings::SetSupportEmailAddress(address);
        EXPECT_EQ(RateGamePopup::SupportMailLink(), "page:support") << address;
    }
}
