/*
 * Makes the texts, thumbnail paths, journey themes and waiting times that event screens show. Most
 * methods work from their arguments alone, building a translation key or a resource path. The
 * random theme and the showdown wait also depend on the stored player state, and choosing a theme
 * writes to it.
 */
#include "game/modes/util/EventUtil.h"

#include "engine/core/Random.h"
#include "engine/core/Texts.h"
#include "game/modes/EventPlayerState.h"
#include "game/modes/records/EventConfigurationBase.h"
#include "game/modes/records/JourneysEventConfiguration.h"
#include "game/modes/records/LeaderboardEventConfiguration.h"

#include <QLocale>

namespace EventUtil {

namespace {

/// "one", "two", "three" or "other", as English ordinals choose them: 1st, 2nd, 3rd, but 11th, 12th, 13th.
QString SuffixWord(int number)
{
    const QString digits = QString::number(number);
    const int last = digits.right(1).toInt();
    // The last two digits decide the exceptions: 21 ends in 1 and gives "one", but 111 ends in 11
    // and gives "other".
    const int lastTwo = digits.size() > 1 ? digits.right(2).toInt() : number;
    if (last == 1 && lastTwo != 11)
        return "one";
    if (last == 2 && lastTwo != 12)
        return "two";
    if (last == 3 && lastTwo != 13)
        return "three";
    return "other";
}

constexpr JourneysTheme GenericThemes[] = {JourneysTheme::SkyGarden, JourneysTheme::CityNight,
                                           JourneysTheme::CountryRoads, JourneysTheme::TuttiFrutti,
                                           JourneysTheme::CafeDreams};

} // namespace

// The number only selects the key and is not passed to the translation: 22 on a leaderboard looks
// up "number_suffix_leaderboard_two".
QString GetNumberSuffix(int number, bool forLeaderboard)
{
    return Translate("number_suffix_" + QString(forLeaderboard ? "leaderboard_" : "") + SuffixWord(number));
}

QString GetNumberSuffixRange(int number)
{
    return Translate("number_suffix_" + SuffixWord(number) + "_range");
}

QStringList GetMonthNamesAsArray()
{
    QStringList names;
    // Only the month of the date shows in the result; the first is a day that every month has. The
    // names follow the default locale.
    for (int month = 1; month <= 12; ++month)
        names.append(QLocale().toString(QDate(2015, month, 1), "MMMM"));
    return names;
}

QString GetTimeRemainingText(const TimeSpan& timeSpan)
{
    // The two largest useful units are shown: 1 day 3 hours drops the minutes, 2 hours 5 minutes
    // drops the seconds, and below an hour minutes and seconds remain.
    if (timeSpan.Days() != 0)
        return Translate("time_days_hours", timeSpan.Days(), timeSpan.Hours());
    if (timeSpan.Hours() <= 0)
        return Translate("time_minutes_seconds", timeSpan.Minutes(), timeSpan.Seconds());
    return Translate("time_hours_minutes", timeSpan.Hours(), timeSpan.Minutes());
}

std::optional<QString> GetThumbIcon(const EventConfigurationBase& config)
{
    // Indexed by the number of the theme, so the entries must stay in the order of JourneysTheme.
    // A theme outside the range up to Ocean gets no thumbnail.
    static const char* const ThemeThumbs[] = {"SkyGarden",    "SkyGarden",  "Birthday",   "CityNight",
                                              "CountryRoads", "Christmas",  "Valentines", "Easter",
                                              "TuttiFrutti",  "CafeDreams", "Summer",     "Ocean"};
    QString name;
    if (const auto* leaderboard = dynamic_cast<const LeaderboardEventConfiguration*>(&config);
        config.EventGameType == EventGameType::Leaderboard) {
        const auto type = leaderboard ? leaderboard->LeaderboardType : LeaderBoardTypes::None;
        name = type == LeaderBoardTypes::BestScore       ? "Highscore"
               : type == LeaderBoardTypes::AdditiveScore ? "Totaliser"
                                                         : "";
    } else if (IsShowdown(config)) {
        name = config.TimeLimitType != TimeLimitTypes::None ? "Blitz" : "Showdown";
    } else if (IsSolo(config)) {
        name = "Solo";
    } else if (const auto* journey = dynamic_cast<const JourneysEventConfiguration*>(&config); IsJourney(config)) {
        const int theme = journey ? int(journey->Theme) : 0;
        if (theme >= 0 && theme <= int(JourneysTheme::Ocean))
            name = ThemeThumbs[theme];
    }
    if (name.isEmpty())
        return std::nullopt;
    return "Textures/EventThumbs/" + name;
}

bool ThemeIsGeneric(JourneysTheme theme)
{
    switch (theme) {
    case JourneysTheme::Birthday:
    case JourneysTheme::Christmas:
    case JourneysTheme::Valentines:
    case JourneysTheme::Easter:
    case JourneysTheme::Summer:
    case JourneysTheme::Ocean:
        return false;
    // A new theme counts as generic until it is listed above, but GetRandomGenericTheme picks it
    // only once it is in GenericThemes too.
    default:
        return true;
    }
}

// The seed comes from the end time alone, so the first number drawn is the same for the same
// occurrence. The saved index is used as it is for any end time not later than the saved one.
JourneysTheme GetRandomGenericTheme(const DateTime& endTime)
{
    EventPlayerState& player = EventPlayer();
    int index = player.JourneyThemeIndex();
    if (endTime > player.JourneyThemeDateTime()) {
        // Every generic journey of one occurrence gets the same theme, and the next occurrence another one.
        Random generator(qint32(quint32(quint64(endTime.Ticks()) >> 16)));
        const int saved = index;
        index = generator.Range(0, 5);
        while (index == saved)
            index = generator.Range(0, 4);
        // Index and date must be saved together. Without the date, the next call for the same end
        // time would draw again and, avoiding the index just saved, return another theme.
        player.SaveJourneyThemeIndex(index);
        player.SaveJourneyDateTime(endTime);
    }
    return GenericThemes[index >= 0 && index < 5 ? index : 0];
}

TimeSpan GetTimeTilCanPlayShowdown(const EventConfigurationBase& eventConfig, float currentConfigDefeatWaitTime,
                                   float previousConfigVictoryWaitTime)
{
    const QString id = eventConfig.EventID();
    const auto lastPlayed = EventPlayer().EventCompletionTime(id);
    if (!lastPlayed)
        return {};
    const float wait =
        EventPlayer().EventRoundCompletion(id) ? previousConfigVictoryWaitTime : currentConfigDefeatWaitTime;
    const DateTime playable = lastPlayed->AddMinutes(wait);
    const DateTime serverTime = EventPlayer().ServerTime();
    // Cutting the server time to whole seconds keeps fractions out of the countdown when the
    // playable time has none: at 12:00:10.7, a wait until 12:00:30 gives 20 seconds. A wait that
    // has passed gives zero, not a negative span.
    const DateTime now = serverTime - TimeSpan::FromTicks(serverTime.Ticks() % TimeSpan::TicksPerSecond);
    return playable > now ? playable - now : TimeSpan();
}

int GetJourneyCompletionAmount(const QString& eventID)
{
    return EventPlayer().JourneyCompletions(eventID).value_or(0);
}

} // namespace EventUtil
