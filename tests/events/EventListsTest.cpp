/*
 * Checks how event definitions are ranked, filtered and ordered, with no server involved. Versions
 * are compared on their own, then definitions are fed one by one to a fresh controller, and last a
 * whole configuration is split into active and inactive lists. The helpers take dates as day
 * offsets from the test's start time, so a negative start with a positive end means the event is
 * running now.
 */
#include "engine/core/Services.h"
#include "events/GameEventRuntime.h"
#include "events/runtime/EventController.h"
#include "events/runtime/EventVersions.h"
#include "support/Testing.h"

namespace {

// The event is already set up for use when it is returned; callers change what differs, such as
// theme, language or the never-ending flag, before handing it to the controller.
template <class T = LeaderboardEventConfiguration>
std::shared_ptr<T> Definition(const QString& name, const QString& minimumVersion, double startDays, double endDays)
{
    auto config = std::make_shared<T>();
    config->EventName = name;
    config->EventLength = EventLength::Weekly;
    config->MinimumVersion = minimumVersion;
    config->SetDates(TestStartTime.AddDays(startDays), TestStartTime.AddDays(endDays));
    config->SetUpForUseInGame();
    return config;
}

std::shared_ptr<JourneysEventConfiguration> Journey(const QString& name, JourneysTheme theme, double endDays)
{
    auto journey = Definition<JourneysEventConfiguration>(name, "", -1, endDays);
    journey->EventGameType = EventGameType::Journey;
    journey->Theme = theme;
    journey->NeverEnding = false;
    journey->RoundConfigurations = QList<Global::JourneysConfig>(3);
    return journey;
}

QStringList Names(const QList<EventConfig>& events)
{
    QStringList names;
    for (const EventConfig& config : events)
        names.append(config->EventName + (config->MinimumVersion.isEmpty() ? "" : "@" + config->MinimumVersion));
    return names;
}

} // namespace

TEST(EventVersions, DottedVersionsCompareFromTheLeft)
{
    struct Case {
        const char *a, *b;
        int sign;
    };
    // Parts compare as numbers, so 12 beats 5 although the text 1.12 sorts before 1.5. An extra
    // part ranks higher even when it is 0, and text that is no version ranks below 1.0. The
    // subtraction reduces the result to -1, 0 or 1, so only its sign is tested.
    for (const Case& row : {Case{"1.12", "1.5", 1}, Case{"1.2", "1.2.0", -1}, Case{"2.0", "2.0", 0},
                            Case{"1.4.2", "9.0", -1}, Case{"1.0.0.1", "1.0.0", 1}, Case{"beta", "1.0", -1}})
        EXPECT_EQ((EventVersions::Compare(row.a, row.b) > 0) - (EventVersions::Compare(row.a, row.b) < 0), row.sign)
            << row.a << " vs " << row.b;
    EXPECT_TRUE(EventVersions::Admits("", "1.4.2"));
    EXPECT_TRUE(EventVersions::Admits("1.4", "1.4.2"));
    EXPECT_FALSE(EventVersions::Admits("9.0", "1.4.2"));
    EXPECT_FALSE(EventVersions::Admits("soon", "1.4.2")) << "a minimum that is no version admits nothing";
    // A lone number is refused as well, although 1 is below 1.4.2.
    EXPECT_FALSE(EventVersions::Admits("1", "1.4.2"));
}

TEST(EventLists, OneTimedDefinitionPerIdSurvivesAndNeverEndingTwinsOfOneVersionStay)
{
    struct Case {
        const char* name;
        bool neverEnding;
        QStringList read;
        QStringList kept;
    };
    // An empty version ties with 1.0 for a timed event, so the one read later stays. For
    // never-ending events only twins of the same version are both kept; otherwise the higher one
    // remains.
    const QList<Case> cases{
        {"the highest version wins, read first", false, {"1.12", "1.5"}, {"Cup@1.12"}},
        {"the highest version wins, read last", false, {"1.5", "1.12"}, {"Cup@1.12"}},
        {"equal keys keep the later one", false, {"", "1.0"}, {"Cup@1.0"}},
        {"never-ending twins of one version", true, {"2.0", "2.0"}, {"Cup@2.0", "Cup@2.0"}},
        {"a never-ending one without version below a 2.0 twin", true, {"2.0", ""}, {"Cup@2.0"}},
        {"a newer never-ending one replaces an older", true, {"1.0", "2.0"}, {"Cup@2.0"}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        auto owned = std::make_unique<EventController>();
        EventController& controller = *owned;
        QList<EventConfig> read;
        for (const QString& version : row.read) {
            auto config = Definition("Cup", version, -1, 6);
            config->NeverEnding = row.neverEnding;
            read.append(config);
            controller.CheckForDuplicateEventsAndAddToAllEvents(config);
        }
        EXPECT_EQ(Names(controller.AllEvents()), row.kept);
        if (row.neverEnding && row.read == QStringList{"2.0", "2.0"})
            EXPECT_EQ(controller.AllEvents(), read) << "both definitions themselves stay, in reading order";
    }
}

TEST(EventLists, ActiveEventsEndingSoonestComeFirstBehindAHolidayJourney)
{
    Services::Provide<EventRuntime>(std::make_shared<GameEventRuntime>());
    EventController& controller = *EventController::Instance();
    auto english = Definition("LaterSameEnd", "", -1, 3);
    auto foreign = Definition("Foreign", "", 1, 3);
    // It starts in a day, so its language alone keeps it out of the inactive list.
    foreign->AvailableLanguages = DictionaryCode::de;
    EventsConfig config;
    config.EventData = {Journey("Garden", JourneysTheme::SkyGarden, 1),
                        Definition("SameEnd", "", -1, 3),
                        english,
                        Journey("Snow", JourneysTheme::Christmas, 9),
                        Definition("StartsLater", "", 2, 5),
                        Definition("StartsSooner", "", 1, 5),
                        foreign,
                        Journey("Snow", JourneysTheme::Christmas, 9)};
    config.EventData.append(english); // listed once
    controller.SetupActiveEvents(config);
    // By end day the order is Garden 1, SameEnd and LaterSameEnd 3, Snow 9, and equal ends keep
    // their reading order. One Christmas journey goes to the front whatever its end, while the
    // other Snow stays last, where day 9 puts it.
    EXPECT_EQ(Names(controller.ActiveEvents()), (QStringList{"Snow", "Garden", "SameEnd", "LaterSameEnd", "Snow"}));
    // Both end on day 5 and were read with the later start first, so this order comes from the
    // start dates, day 1 before day 2.
    EXPECT_EQ(Names(controller.InactiveEvents()), (QStringList{"StartsSooner", "StartsLater"}))
        << "an event in a language the player does not play is in neither list";
}
