#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "game/modes/assets/MorvaleEventBuilder.h"
#include "game/modes/util/EventUtil.h"
#include "support/Testing.h"

// The served calendar against a month of play: on whatever day of these years a player plays, some timed event is
// on at every hour, and every kind of event is on at some time within the next thirty days, a timed journey too.

namespace {

QString KindOf(const EventConfigurationBase& config)
{
    const MVEventType type = EventUtil::GetEventType(config);
    if (type == MVEventType::Journey && !config.NeverEnding)
        return "TimedJourney";
    return EnumName(type);
}

} // namespace

TEST(MonthCalendar, EveryKindOfEventIsOnWithinAMonthOfAnyDay)
{
    QList<EventConfig> events;
    const MorvaleEventBuilder served = MorvaleEventBuilder::FromTable("properties/EventConfiguration");
    for (const MorvaleEvent& event : served.EventData())
        events.append(event.EventConfig());

    // Which kinds are on in each three hours of five years and a month.
    const DateTime first(2025, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    const int years = 5;
    const int steps = (years * 365 + 30) * 8;
    QMap<QString, QList<bool>> on;
    for (const EventConfig& config : events)
        on[KindOf(*config)].resize(steps);
    Clock::Shift(first - Clock::UtcNow());
    for (int step = 0; step < steps; ++step) {
        bool timedEventOn = false;
        for (const EventConfig& config : events)
            if (config->EventConfigurationBase::IsActive()) {
                on[KindOf(*config)][step] = true;
                timedEventOn = timedEventOn || !config->NeverEnding;
            }
        ASSERT_TRUE(timedEventOn) << "no timed event is on at " << first.AddHours(3.0 * step).ToString().toStdString();
        Clock::Shift(TimeSpan::FromHours(3));
    }

    const QStringList kinds = {"Highscore", "Totaliser", "Showdown", "Blitz", "Solo", "Journey", "TimedJourney"};
    for (const QString& kind : kinds) {
        ASSERT_TRUE(on.contains(kind)) << kind.toStdString();
        const QList<bool>& times = on[kind];
        // The last step at which the kind was on, walked backwards: each day needs one within its next 30 days.
        int next = -1;
        for (int step = steps - 1; step >= 0; --step) {
            if (times[step])
                next = step;
            if (step % 8 == 0 && step < years * 365 * 8)
                ASSERT_TRUE(next >= 0 && next - step < 30 * 8) << kind.toStdString() << " is off for a month from "
                                                               << first.AddDays(step / 8).ToString().toStdString();
        }
    }
}
