/*
 * Finds the active never-ending trail in the event list, works out the year of its last day, then
 * reads the events tab as JSON text until a line opens with the availability wording, and expects
 * that year in it.
 */
#include "debug/DebugOptions.h"
#include "drive/Driver.h"
#include "engine/core/Clock.h"
#include "engine/core/Texts.h"
#include "events/runtime/EventController.h"
#include "game/modes/records/JourneysEventConfiguration.h"
#include "scenarios/AtHome.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// The endless trail's card on the events tab, for a player whose events are open: the trail runs on for years, so
// the last day its card names comes with its year.

TEST(JourneyCardDate, ATrailThatRunsIntoAnotherYearNamesTheYearOfItsLastDay)
{
    ASSERT_TRUE(StartAtHome(true, true));
    DebugOptions::Current().GiveBiglyExp();
    RunSeconds(2);
    DismissPopups();
    std::shared_ptr<JourneysEventConfiguration> trail;
    for (const EventConfig& config : EventController::Instance()->AllEvents())
        if (auto journey = std::dynamic_pointer_cast<JourneysEventConfiguration>(config);
            journey && journey->NeverEnding && journey->IsActive())
            trail = journey;
    ASSERT_TRUE(trail);
    // An end at midnight belongs to the day before: 1 January 2031 at 00:00 less one second gives
    // 2030.
    const QString year = QString::number(trail->GetFinalEndDate().AddSeconds(-1).Year());
    // Were both years the same, the trail would not cross into another year and the check below
    // would not test that case.
    ASSERT_NE(year, QString::number(Clock::UtcNow().Year()));

    Driver driver;
    ASSERT_TRUE(driver.Tap("EventsTab"));
    RunSeconds(2);
    // Filled with an empty date, the translation leaves its fixed wording, used below as a prefix.
    const QString until = Translate("themed_set_availability_until", QString()).trimmed();
    QString shown;
    // Looks at most six times, dragging up 400 between looks to bring lower cards into view.
    for (int scroll = 0; scroll < 6 && shown.isEmpty(); ++scroll) {
        for (const QJsonValue& text : QJsonDocument::fromJson(driver.Look()).object().value("texts").toArray())
            if (text.toObject().value("text").toString().startsWith(until))
                shown = text.toObject().value("text").toString();
        if (shown.isEmpty()) {
            driver.Drag({375, 1000}, {375, 600});
            RunSeconds(1);
        }
    }
    ASSERT_FALSE(shown.isEmpty()) << "no card names the trail's last day";
    EXPECT_TRUE(shown.contains(year)) << shown.toStdString();
}
