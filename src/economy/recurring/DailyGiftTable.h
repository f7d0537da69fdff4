#pragma once

#include "engine/core/Json.h"
#include "game/modes/rewards/EventReward.h"

#include <QList>
#include <QString>

#include <optional>

namespace Economy {

/// One day of the daily gift: its label and what it gives.
struct DailyRewards {
    QString Day;
    QList<Global::EventReward> Rewards;

    void Members(JsonMembers& member)
    {
        member("Day", Day);
        member("Rewards", Rewards);
    }
};

/// The five days of the daily gift as the server sends them; every day from the fifth on gives the last entry.
struct DailyGiftTableSerializable {
    DailyGiftTableSerializable() : RewardsPerDay(5) {}

    QList<DailyRewards> RewardsPerDay;

    /// Labels the first four "Day 1" to "Day 4" and every later one "Day 5 Recurring".
    void UpdateDayNames();

    void Members(JsonMembers& member) { member("RewardsPerDay", RewardsPerDay); }
};

/// The daily gift's table: the shipped one (content/properties/NewDailyGifts.json) until the server's arrives.
struct DailyGiftTable {
    DailyGiftTableSerializable GiftsPerDay;
    /// The indented JSON of GiftsPerDay.
    QString ExportData;

    static DailyGiftTable BuiltIn();
    /// Takes the server's table; none (missing or unreadable) keeps the current one.
    void ImportTable(const std::optional<DailyGiftTableSerializable>& data);
    void ExportTable();
};

} // namespace Economy
