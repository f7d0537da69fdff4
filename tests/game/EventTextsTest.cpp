/*
 * Covers what players read and see about events, such as ordinal suffixes, remaining time and
 * thumbnails, and the EventUtil rules that lean on stored player state: the generic theme and the
 * wait between showdown rounds. The text and thumbnail tests need no player. The other two provide
 * a FakePlayer, let EventUtil work on its records, and judge by the results and by what was saved.
 */
#include "FakeEventHost.h"
#include "game/modes/records/JourneysEventConfiguration.h"
#include "game/modes/records/LeaderboardEventConfiguration.h"
#include "game/modes/records/ShowdownEventConfiguration.h"
#include "game/modes/util/EventUtil.h"
#include "support/Testing.h"

TEST(EventTexts, OrdinalSuffixesFollowTheLastDigits)
{
    // 11, 12 and 13 take th, and so do 111 to 113, while 101 and 123 go by their last digit.
    const std::pair<int, const char*> cases[] = {{1, "st"},   {2, "nd"},   {3, "rd"},   {4, "th"},   {11, "th"},
                                                 {12, "th"},  {13, "th"},  {21, "st"},  {22, "nd"},  {101, "st"},
                                                 {111, "th"}, {112, "th"}, {113, "th"}, {123, "rd"}, {0, "th"}};
    for (const auto& [number, suffix] : cases) {
        EXPECT_EQ(EventUtil::GetNumberSuffix(number, false), suffix) << number;
        EXPECT_EQ(EventUtil::GetNumberSuffix(number, true), suffix) << number;
    }
    EXPECT_EQ(EventUtil::GetNumberSuffixRange(22), "nd");
    EXPECT_EQ(EventUtil::GetMonthNamesAsArray().size(), 12);
}

TEST(EventTexts, RemainingTimeShowsTheTwoLargestParts)
{
    // Leading parts that are zero are skipped, but a zero in second place stays. The rest is cut
    // off and not rounded: 5 hours, 7 minutes and 59 seconds show as 5h 7m.
    EXPECT_EQ(EventUtil::GetTimeRemainingText(TimeSpan(1, 0, 30, 0)), "1d 0h");
    EXPECT_EQ(EventUtil::GetTimeRemainingText(TimeSpan(0, 0, 45, 10)), "45m 10s");
    EXPECT_EQ(EventUtil::GetTimeRemainingText(TimeSpan(0, 5, 7, 59)), "5h 7m");
}

TEST(EventTexts, ThumbnailsFollowTheKind)
{
    LeaderboardEventConfiguration leaderboard;
    EXPECT_EQ(EventUtil::GetThumbIcon(leaderboard), "Textures/EventThumbs/Highscore");
    leaderboard.LeaderboardType = LeaderBoardTypes::None;
    EXPECT_FALSE(EventUtil::GetThumbIcon(leaderboard));
    ShowdownEventConfiguration blitz;
    blitz.EventGameType = EventGameType::Ladder;
    blitz.TimeLimitType = TimeLimitTypes::Game;
    EXPECT_EQ(EventUtil::GetThumbIcon(blitz), "Textures/EventThumbs/Blitz");
    JourneysEventConfiguration journey;
    journey.EventGameType = EventGameType::Journey;
    EXPECT_EQ(EventUtil::GetThumbIcon(journey), "Textures/EventThumbs/SkyGarden");
    journey.Theme = JourneysTheme::Ocean;
    EXPECT_EQ(EventUtil::GetThumbIcon(journey), "Textures/EventThumbs/Ocean");
    // A theme value without a picture gives no icon, although ThemeIsGeneric accepts this same 12.
    journey.Theme = JourneysTheme(12);
    EXPECT_FALSE(EventUtil::GetThumbIcon(journey));
    StandardEventConfiguration standard;
    standard.EventGameType = EventGameType::Standard;
    EXPECT_FALSE(EventUtil::GetThumbIcon(standard));
}

TEST(EventTexts, GenericThemesChangeOncePerOccurrence)
{
    FakePlayer& player = ProvidePlayer();
    EXPECT_TRUE(EventUtil::ThemeIsGeneric(JourneysTheme::CafeDreams));
    EXPECT_TRUE(EventUtil::ThemeIsGeneric(JourneysTheme(12)));
    EXPECT_FALSE(EventUtil::ThemeIsGeneric(JourneysTheme::Ocean));

    const DateTime end = At(2027, 3, 20);
    player.themeIndex = 4;
    // No theme date is saved yet, so the fake reports the day before its server time. That differs
    // from end and leads to a new draw, which saves both the index and the date.
    const JourneysTheme first = EventUtil::GetRandomGenericTheme(end);
    EXPECT_NE(first, JourneysTheme::CafeDreams) << "never the theme saved last";
    EXPECT_EQ(player.themeDate, end);
    for (int again = 0; again < 3; ++again)
        EXPECT_EQ(EventUtil::GetRandomGenericTheme(end), first) << "the same occurrence keeps its theme";

    QSet<JourneysTheme> seen;
    // Each week brings a new end date and so a new draw, which must differ from the index saved
    // before it. 40 draws give all five generic themes ample chance to turn up.
    for (int week = 1; week <= 40; ++week) {
        const int before = player.themeIndex;
        const JourneysTheme theme = EventUtil::GetRandomGenericTheme(end.AddDays(7 * week));
        EXPECT_NE(player.themeIndex, before);
        EXPECT_TRUE(EventUtil::ThemeIsGeneric(theme));
        seen.insert(theme);
    }
    EXPECT_EQ(seen.size(), 5);

    player.themeDate.reset();
    JourneysEventConfiguration journey;
    journey.SetDates(At(2027, 3, 1), At(2027, 3, 30));
    journey.Theme = JourneysTheme::Christmas;
    journey.SetUpForUseInGame();
    EXPECT_EQ(journey.Theme, JourneysTheme::Christmas);
    // The draw is random, so the test asks no more than that the theme is generic and the
    // journey's end date was saved.
    journey.Theme = JourneysTheme::SkyGarden;
    journey.SetUpForUseInGame();
    EXPECT_TRUE(EventUtil::ThemeIsGeneric(journey.Theme));
    EXPECT_EQ(player.themeDate, At(2027, 3, 30));
}

TEST(EventTexts, ARoundWaitsAfterADefeatOrAVictory)
{
    FakePlayer& player = ProvidePlayer();
    ShowdownEventConfiguration showdown;
    showdown.SetDates(At(2027, 3, 10), At(2027, 3, 11));
    player.now = At(2027, 3, 10, 10, 4, 30).AddMilliseconds(700);
    EXPECT_EQ(EventUtil::GetTimeTilCanPlayShowdown(showdown, 10, 60), TimeSpan()) << "never played";

    player.completionTimes[showdown.EventID()] = At(2027, 3, 10, 10);
    // After a defeat the wait is 10 minutes, here until 10:10. From 10:04:30.7 that is 5 minutes
    // and 29.3 seconds, yet the result is a full 5:30, so the milliseconds do not shorten it.
    EXPECT_EQ(EventUtil::GetTimeTilCanPlayShowdown(showdown, 10, 60), TimeSpan(0, 0, 5, 30));
    player.now = At(2027, 3, 10, 10, 10);
    EXPECT_EQ(EventUtil::GetTimeTilCanPlayShowdown(showdown, 10, 60), TimeSpan());
    // true marks a victory, which waits the longer 60 minutes: ten have passed, so 50 remain.
    player.roundCompletion[showdown.EventID()] = true;
    EXPECT_EQ(EventUtil::GetTimeTilCanPlayShowdown(showdown, 10, 60), TimeSpan(0, 0, 50, 0));

    player.journeyCompletions["J"] = 3;
    EXPECT_EQ(EventUtil::GetJourneyCompletionAmount("J"), 3);
    EXPECT_EQ(EventUtil::GetJourneyCompletionAmount("K"), 0);
}
