/*
 * Counts a player's resignation dates against a period that ends at the current server time, and
 * works out how long a block still lasts. The cleaning function sorts a copy of the dates, drops
 * the expired ones and trims the rest to the tracked number. The limit check counts whatever list
 * its caller passes, while the remaining time is read from the stored user state, whose first date
 * is taken as the oldest. The stored list therefore has to be in the order the cleaning function
 * returns; nothing here writes it back.
 */
#include "match/session/ResignCooldownUtils.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Texts.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/popups/PopupManager.h"

#include <algorithm>

namespace ResignCooldownUtils {

namespace {

// A date without a value becomes the smallest DateTime, so it sorts to the front and is dropped as
// expired instead of blocking the player.
DateTime DateOf(const SerializableDateTime& date)
{
    return date.Date().value_or(DateTime::MinValue());
}

} // namespace

QList<SerializableDateTime> RemoveExpiredAndExcessResignations(const ResignCooldownSettings& settings,
                                                               const QList<SerializableDateTime>* resignationsList,
                                                               bool& resignationsRemoved)
{
    resignationsRemoved = false;
    // A null list is logged and then treated as empty, so the caller gets an empty list and
    // resignationsRemoved stays false.
    if (!resignationsList)
        Log::Error("<color=cyan>[ResignCooldownUtils]:</color> Resignations list is null");
    QList<SerializableDateTime> sorted = resignationsList ? *resignationsList : QList<SerializableDateTime>();
    // The trimming below removes from the front, so the oldest date must come first. Equal ticks
    // fall back to the text, which gives a fixed order although std::sort is not stable.
    std::sort(sorted.begin(), sorted.end(), [](const SerializableDateTime& a, const SerializableDateTime& b) {
        const qint64 left = DateOf(a).Ticks(), right = DateOf(b).Ticks();
        return left != right ? left < right : a.DateString() < b.DateString();
    });
    const DateTime serverTime = ServerTimeUtil::GetServerTime();
    const DateTime cutOff = serverTime.AddHours(-settings.PeriodLengthHours);
    Log::Info("<color=cyan>[ResignCooldownUtils]:</color> System time {0} vs. Server time {1} UTC. Checking for "
              "resigns before {2} UTC",
              SerializableDateTime::ToCanonicalText(Clock::Now()), SerializableDateTime::ToCanonicalText(serverTime),
              SerializableDateTime::ToCanonicalText(cutOff));
    Log::Info("<color=cyan>[ResignCooldownUtils]:</color> Checking for dates before {0}",
              SerializableDateTime::ToCanonicalText(cutOff));
    const qsizetype before = sorted.size();
    sorted.removeIf([&](const SerializableDateTime& date) { return DateOf(date).Ticks() <= cutOff.Ticks(); });
    // A negative setting counts as zero; without the clamp the loop would go on to call
    // removeFirst on an empty list. With a setting of 3 and five dates left, the two oldest go.
    const qsizetype kept = std::max(0, settings.TrackedResignationsPerPeriod);
    while (sorted.size() > kept)
        sorted.removeFirst();
    // Comparing sizes is enough because the steps above only remove; a list that was merely
    // reordered does not count as changed.
    resignationsRemoved = sorted.size() != before;
    Log::Info("<color=cyan>[ResignCooldownUtils]:</color> {0} Resignations still within cooldown period, max "
              "allowed {1}",
              sorted.size(), settings.TrackedResignationsPerPeriod);
    return sorted;
}

QList<SerializableDateTime> RemoveExpiredAndExcessResignations(const ResignCooldownSettings& settings,
                                                               const QList<SerializableDateTime>* resignationsList)
{
    bool removed = false;
    return RemoveExpiredAndExcessResignations(settings, resignationsList, removed);
}

bool AreResignationsOverLimit(const ResignCooldownSettings& settings,
                              const QList<SerializableDateTime>& resignationsList)
{
    Log::Info("<color=cyan>[ResignCooldownUtils]:</color> {0} Resignations passed, max allowed {1}",
              resignationsList.size(), settings.TrackedResignationsPerPeriod);
    // Reaching the tracked number already counts as over the limit: with a setting of 3, the third
    // resignation blocks.
    return resignationsList.size() >= settings.TrackedResignationsPerPeriod;
}

TimeSpan GetSuspensionTimeRemaining(const ResignCooldownSettings& settings)
{
    const auto data = UserStateUtil::Data();
    // The test for an empty list is needed beside the size test, because a setting of zero would
    // otherwise let first() run on an empty list.
    if (!data || data->ResignationDates.isEmpty() ||
        data->ResignationDates.size() < settings.TrackedResignationsPerPeriod)
        return TimeSpan();
    const DateTime periodStart = ServerTimeUtil::GetServerTime().AddHours(-settings.PeriodLengthHours);
    // The oldest date leaves the period once the period's start reaches it. With a period of 24
    // hours, a server time of 12:00 and an oldest date of 15:00 yesterday, the start is 12:00
    // yesterday and 3 hours remain.
    return TimeSpan::FromTicks(DateOf(data->ResignationDates.first()).Ticks() - periodStart.Ticks());
}

void ShowSuspensionPopup(TimeSpan remaining)
{
    if (PopupManager* popups = PopupManager::Instance())
        popups->ShowGenericPopup(
            Translate("resignations_over_limit_popup_body", remaining.Hours(), remaining.Minutes()), false);
}

} // namespace ResignCooldownUtils
