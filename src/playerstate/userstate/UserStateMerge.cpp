/*
 * Builds one user-state record out of the device's copy and the server's, member by member. Two
 * tables pair stored member names with rules; MergePrivate and MergePublic hand their table to
 * MemberMerge, which applies the plain rules first and then those that read the merged record.
 * Many rules keep progress from either side: flags stay set, counters take the larger value,
 * collections are joined. Where mixing would give a state that neither side had, as with the daily
 * challenge or tracked stats due on different dates, one side is taken whole.
 */
#include "playerstate/userstate/UserStateMerge.h"

#include "playerstate/needs/PlayerStateShell.h"
#include "playerstate/userstate/MemberMerge.h"

#include <algorithm>

namespace UserStateMerge {

namespace {

using namespace MemberMerge;

/// Local's keys in local's order, then the keys only the server has; a key on both sides takes `both`.
template <class Key, class Value, class Both>
OrderedMap<Key, Value> Union(const OrderedMap<Key, Value>& local, const OrderedMap<Key, Value>& server, Both both)
{
    // The callback runs for shared keys alone and gets the device's value first, so it need not be
    // symmetric. With Larger, device {a: 1, b: 2} and server {c: 5, b: 4} give a: 1, b: 4, c: 5,
    // in that order.
    OrderedMap<Key, Value> merged;
    for (const auto& [key, value] : local) {
        const Value* other = server.find(key);
        merged.insert(key, other ? both(value, *other) : value);
    }
    for (const auto& [key, value] : server)
        if (!local.contains(key))
            merged.insert(key, value);
    return merged;
}

template <class Key, class Value>
OrderedMap<Key, Value> UnionLocalFirst(const OrderedMap<Key, Value>& local, const OrderedMap<Key, Value>& server)
{
    // On a shared key the server's value is dropped without a comparison; the server only fills
    // gaps.
    return Union(local, server, [](const Value& mine, const Value&) { return mine; });
}

/// Local's entries, then each of the server's that is not among them yet.
template <class T>
QList<T> ListUnion(const QList<T>& local, const QList<T>& server)
{
    // The check runs against the growing result, so repeats within the server's list are dropped
    // too, while repeats the device already had stay: [1, 1, 2] and [2, 3, 3] give [1, 1, 2, 3].
    QList<T> merged = local;
    for (const T& entry : server)
        if (!merged.contains(entry))
            merged.append(entry);
    return merged;
}

DateTime Later(const DateTime& local, const DateTime& server)
{
    return local > server ? local : server;
}

// The defaulted comparison goes through the members in the order they are declared, so year must
// stay before month and month before day. That way the last day of month 12 sorts below the first
// day of the next year.
struct CalendarDate {
    qint64 year = 0;
    qint64 month = 0;
    qint64 day = 0;

    // One zero part is enough to make the whole date count as absent, and MergeTrackedStat then
    // treats the record as undated.
    bool Complete() const { return year != 0 && month != 0 && day != 0; }
    auto operator<=>(const CalendarDate&) const = default;
};

CalendarDate ResetDate(const TrackedStatRecord& record)
{
    return {record.value("resetYear"), record.value("resetMonth"), record.value("resetDay")};
}

/// Per key of the server's record, the larger of the two values (-1 for a key local lacks).
TrackedStatRecord LargerPerServerKey(const TrackedStatRecord& local, const TrackedStatRecord& server)
{
    // Keys that only the device has are left out. Device {a: 3, b: 7} and server {a: 5, c: 1} give
    // {a: 5, c: 1}; MergeTrackedStat adds b back itself when neither record is dated.
    TrackedStatRecord merged;
    for (const auto& [key, value] : server)
        merged.insert(key, std::max(local.value(key, -1), value));
    return merged;
}

/// A goal's expiry as R holds it; the minimum when it has no valid date.
DateTime GoalDate(const MvPrivateUserStateData& merged, const QString& goal)
{
    const qint64 day = merged.GetTrackedStatData(goal, "resetDay");
    const qint64 month = merged.GetTrackedStatData(goal, "resetMonth");
    const qint64 year = merged.GetTrackedStatData(goal, "resetYear");
    // The checks come before the DateTime is built, so an impossible date such as day 31 of month
    // 2 ends up as the minimum. The minimum lets TimedGoal compare without a special case: a goal
    // with no date loses to a dated one.
    if (day <= 0 || month <= 0 || year <= 0 || year > 9999 || !QDate::isValid(int(year), int(month), int(day)))
        return DateTime::MinValue();
    return DateTime(int(year), int(month), int(day));
}

QString TimedGoal(const MvPrivateUserStateData& merged, const QString& local, const QString& server)
{
    // An empty name means that side has no goal, so the other side's goal is taken without looking
    // at dates.
    if (local == server)
        return local;
    if (local.isEmpty())
        return server;
    if (server.isEmpty())
        return local;
    // The goal that expires later wins, and a tie goes to the server, also when neither goal has a
    // date and both compare as the minimum. The dates come from the merged tracked stats, which
    // hold the keys of both sides, so both goals can be looked up there.
    return GoalDate(merged, server) >= GoalDate(merged, local) ? server : local;
}

// Splits a version into four numbers, or gives nothing when it has fewer than two parts, more than
// four, or a part that is not a number. 1.2 becomes 1, 2, 0, 0, while 1, 1.2b and 1.2.3.4.5 are
// refused.
std::optional<QList<int>> VersionParts(const QString& version)
{
    const QStringList parts = version.split('.');
    if (parts.size() < 2 || parts.size() > 4)
        return std::nullopt;
    QList<int> numbers;
    for (const QString& part : parts) {
        bool ok = false;
        numbers.append(part.toInt(&ok));
        if (!ok)
            return std::nullopt;
    }
    // Lists compare element by element and a shorter one sorts below a longer one with the same
    // start. The padding makes 1.2 and 1.2.0 equal.
    while (numbers.size() < 4)
        numbers.append(0);
    return numbers;
}

QList<CardStackData> MergeCardStacks(const QList<CardStackData>& local, const QList<CardStackData>& server)
{
    // Starts from the device's stacks and matches the server's by CardID. Stacks appended from the
    // server join the search, so a later server entry with the same ID updates the earlier one
    // instead of being added twice.
    QList<CardStackData> merged = local;
    for (const CardStackData& theirs : server) {
        bool known = false;
        for (CardStackData& mine : merged) {
            if (mine.CardID != theirs.CardID)
                continue;
            known = true;
            const auto mineDate = mine.StackUpdatedOn ? mine.StackUpdatedOn->Date() : std::nullopt;
            const auto theirDate = theirs.StackUpdatedOn ? theirs.StackUpdatedOn->Date() : std::nullopt;
            // The server's stack replaces values only when both dates can be read and its own is
            // strictly later. On a tie or a missing date the device's stack stays as it is, its
            // purchase flag included.
            if (!mineDate || !theirDate || *theirDate <= *mineDate)
                continue;
            // A later server stack cannot undo a purchase the device has recorded. Cost, amount,
            // currency and date move together, so they describe the same state of the stack.
            mine.Purchased = mine.Purchased || theirs.Purchased;
            mine.PurchaseCost = theirs.PurchaseCost;
            mine.AmountOfCards = theirs.AmountOfCards;
            mine.PurchaseCurrency = theirs.PurchaseCurrency;
            mine.StackUpdatedOn = theirs.StackUpdatedOn;
        }
        // Appending waits until the inner loop has ended, because growing the list inside it would
        // invalidate the loop's iterators.
        if (!known)
            merged.append(theirs);
    }
    return merged;
}

QList<SerializableDateTime> MergeResignations(const QList<SerializableDateTime>& local,
                                              const QList<SerializableDateTime>& server)
{
    // A resignation known to both sides must count once, so entries are compared by instant:
    // device [t1, t2] and server [t2, t3] give t1, t2, t3. The trimming comes last because it has
    // to see the joined list; either side alone could hold fewer resignations than both together.
    QList<SerializableDateTime> kept;
    QList<DateTime> instants;
    for (const QList<SerializableDateTime>* side : {&local, &server})
        for (const SerializableDateTime& date : *side) {
            const auto instant = date.Date();
            if (!instant || instants.contains(*instant))
                continue; // a resignation without a date cannot count towards a cooldown
            instants.append(*instant);
            kept.append(date);
        }
    return PlayerShell().RemoveExpiredAndExcessResignations(kept);
}

std::shared_ptr<LocalPreferences> MergePreferences(const MvPrivateUserStateData& local,
                                                   const MvPrivateUserStateData& server,
                                                   const MvPrivateUserStateData& merged)
{
    // A side without preferences takes part with default ones, so the result is not null. The side
    // modified later wins, and on a tie the device's does.
    const auto mine = local.Preferences ? local.Preferences : std::make_shared<LocalPreferences>();
    const auto theirs = server.Preferences ? server.Preferences : std::make_shared<LocalPreferences>();
    // This shares the winner's object and makes no copy: the values filled in below also show in
    // the record it came from, and the merged record points to the same object.
    auto chosen = mine->Modified < theirs->Modified ? theirs : mine;
    // The older setting on the record is carried into the preferences once. The flag travels with
    // the preferences, so later merges leave a choice made there alone.
    if (!chosen->MergedJFYChallenges) {
        chosen->ReceiveJFYChallenges = merged.ReceiveJFYChallenges;
        chosen->MergedJFYChallenges = true;
    }
    if (!chosen->MergedPlayerLocale) {
        // An unset locale is not copied over the one in the preferences, yet the step still counts
        // as done and is not tried again.
        if (merged.PlayerLocale != LocaleUtil::LOCALE::none)
            chosen->PlayerLocale = merged.PlayerLocale;
        chosen->MergedPlayerLocale = true;
    }
    return chosen;
}

// These return by value: auto drops the reference that std::max gives, so no result refers back
// into one of the copies.
const auto Larger = [](const auto& mine, const auto& theirs) { return std::max(mine, theirs); };
// A flag set on either side stays set, so clearing it on one side alone does not outlast the next
// merge.
const auto Either = [](bool mine, bool theirs) { return mine || theirs; };
const auto ServerValue = [](const auto&, const auto& theirs) { return theirs; };
const auto LocalValue = [](const auto& mine, const auto&) { return mine; };

/// The daily challenge moves as one group, from the side that changed it more often (equal: the server).
const MvPrivateUserStateData& ChallengeSide(const MvPrivateUserStateData& local, const MvPrivateUserStateData& server)
{
    return local.DailyChallengeEditCounter > server.DailyChallengeEditCounter ? local : server;
}

// Each rule picks the side from the two source counters, not from the merged one, so the group's
// rules can run in any order and still agree. With counters 4 on the device and 3 on the server,
// streaks, dates and the counter itself all come from the device. A new member of the group needs
// this rule too, or it could come from the other side.
template <class T>
std::pair<QString, MemberRule<MvPrivateUserStateData>> ChallengeRule(const char* name,
                                                                     T MvPrivateUserStateData::* member)
{
    return {name,
            {[member](const MvPrivateUserStateData& local, const MvPrivateUserStateData& server,
                      MvPrivateUserStateData& merged) { merged.*member = ChallengeSide(local, server).*member; }}};
}

QList<TileBucket> MergeBuckets(const QList<TileBucket>& local, const QList<TileBucket>& server)
{
    // When both sides have a bucket with the same TileCollectedID, the device's is kept whole and
    // the contents are not joined.
    QList<TileBucket> merged = local;
    for (const TileBucket& bucket : server)
        if (std::none_of(merged.begin(), merged.end(),
                         [&](const TileBucket& kept) { return kept.TileCollectedID == bucket.TileCollectedID; }))
            merged.append(bucket);
    return merged;
}

// The names must match the stored ones letter for letter, and they do not always follow the C++
// member: _timedSocial fills TimedGoalSocial. Merge walks the names of the record, so a rule under
// a misspelt name is not applied, and the member it was meant for is reported as having none.
const MemberRules<MvPrivateUserStateData>& PrivateRules()
{
    using R = MvPrivateUserStateData;
    static const MemberRules<R> rules{
        Rule("_tileAlbumOrderAndData", &R::TileAlbumOrderAndData,
             [](const QList<AlbumData>& mine, const QList<AlbumData>& theirs) {
                 // The list with more albums wins whole; with equal sizes the server's is taken.
                 return mine.size() > theirs.size() ? mine : theirs;
             }),
        Rule("_lootBoxes", &R::Lootboxes, ServerValue),
        Rule("_tutorialMigrationPhase", &R::TutorialMigrationPhase, Larger),
        Rule("_tilesMigrationPhase", &R::TilesMigrationPhase, ServerValue),
        Rule("_completedGameTutorial", &R::CompletedGameTutorial, Either),
        Rule("_completedCurrencyTutorial", &R::CompletedCurrencyTutorial, Either),
        Rule("_completedFirstChapterTutorial", &R::CompletedFirstChapterTutorial, Either),
        Rule("_claimedTutorialGems", &R::ClaimedTutorialGems, Either),
        Rule("_claimedTutorialTickets", &R::ClaimedTutorialTickets, Either),
        Rule("_claimedStarterCoinsNew", &R::ClaimedStarterCoinsNew, Either),
        Rule("_claimedFirstTileback", &R::ClaimedFirstTileback, Either),
        Rule("_claimedFirstCardPack", &R::ClaimedFirstCardPack, Either),
        Rule("_selectedLanguageFirstTime", &R::SelectedLanguageFirstTime, Either),
        Rule("_resettingTutorial", &R::ResettingTutorial, Either),
        Rule("_handyHints", &R::HandyHints,
             [](const auto& mine, const auto& theirs) { return Union(mine, theirs, MergeHint); }),
        Rule("_dailyRewardLastClaimDate", &R::DailyRewardLastClaimDate, BestDate),
        Rule("_dailyRewardNextClaimDate", &R::DailyRewardNextClaimDate, BestDate),
        Rule("_dailyRewardStreak", &R::DailyRewardStreak, Larger),
        Rule("_totalExp", &R::TotalExp, Larger),
        Rule("_currentLevel", &R::CurrentLevel, Larger),
        Rule("_currentExp", &R::CurrentExp, Larger),
        Rule("_lastLevelCashedOut", &R::LastLevelCashedOut, Larger),
        Rule("_genericTileBuckets", &R::GenericTileBuckets, MergeBuckets),
        Rule("_cardStacks", &R::CardStacks, MergeCardStacks),
        Rule("_cardStackResetDate", &R::CardStackResetDate, BestDate),
        Rule("_cardStacksManualRefreshAmount", &R::CardStacksManualRefreshAmount, Larger),
        Rule("_purchasedStarterPack", &R::PurchasedStarterPack, Either),
        Rule("_adFreeEndTime", &R::AdFreeEndTime, Later),
        Rule("_shownRepurchaseAdFree", &R::ShownRepurchaseAdFree, Either),
        Rule("_receivedAdFreeViaGemPack", &R::ReceivedAdFreeViaGemPack, Either),
        Rule("_purchasedAdFree", &R::PurchasedAdFree, Either),
        // The two goals read the reset dates of the tracked stats as merged.
        RuleAfterOthers<R>("_timedSocial",
                           [](const R& local, const R& server, R& merged) {
                               merged.TimedGoalSocial =
                                   TimedGoal(merged, local.TimedGoalSocial, server.TimedGoalSocial);
                           }),
        RuleAfterOthers<R>("_timedGoalGameplay",
                           [](const R& local, const R& server, R& merged) {
                               merged.TimedGoalGameplay =
                                   TimedGoal(merged, local.TimedGoalGameplay, server.TimedGoalGameplay);
                           }),
        Rule("_pvpChestValue", &R::PvPChestValue, Larger),
        Rule("_pvpChestLevel", &R::PvPChestLevel, Larger),
        Rule("_pvpChestResetDate", &R::PvPChestResetDate, BestDate),
        ChallengeRule("_dailyChallengeStreak", &R::DailyChallengeStreak),
        ChallengeRule("_dailyChallengeOldStreak", &R::DailyChallengeOldStreak),
        ChallengeRule("_dailyChallengeRePurchaseCount", &R::DailyChallengeRePurchaseCount),
        ChallengeRule("_dailyChallengeEditCounter", &R::DailyChallengeEditCounter),
        ChallengeRule("_dailyChallengeLastCompletedDate", &R::DailyChallengeLastCompletedDate),
        ChallengeRule("_dailyChallengeResetDate", &R::DailyChallengeResetDate),
        Rule("_receiveJFYChallenges", &R::ReceiveJFYChallenges, LocalValue),
        Rule("_justForYouSnoozeEnd", &R::JustForYouSnoozeEnd, LocalValue),
        Rule("_consecutiveJFYRejections", &R::ConsecutiveJFYRejections, Larger),
        Rule("_unlockables", &R::Unlockables,
             [](const auto& mine, const auto& theirs) { return Union(mine, theirs, Either); }),
        Rule("_shards", &R::Shards,
             [](const auto& mine, const auto& theirs) {
                 // The sign test comes first because a plain maximum of -1 and 5 would give 5 and
                 // reopen a completed shard. Without a negative value the larger count wins: 3 and
                 // 5 give 5.
                 return Union(mine, theirs, [](int a, int b) {
                     return a < 0 || b < 0 ? -1 : std::max(a, b); // a completed shard stays completed
                 });
             }),
        Rule("_unlockableUnlockDates", &R::UnlockableUnlockDates,
             [](const auto& mine, const auto& theirs) { return UnionLocalFirst(mine, theirs); }),
        Rule("_eventMatchesWon", &R::EventMatchesWon, Larger),
        Rule("_totalClassicGamesPlayed", &R::TotalClassicGamesPlayed, Larger),
        Rule("_currentWinStreak", &R::CurrentWinStreak, Larger),
        Rule("_uniqueFriendsMade", &R::UniqueFriendsMade, ListUnion<QString>),
        Rule("_playerLocale", &R::PlayerLocale,
             [](LocaleUtil::LOCALE mine, LocaleUtil::LOCALE theirs) {
                 // A locale set on the server wins over the device's. MergePreferences reads this
                 // result when it carries the locale over.
                 return theirs != LocaleUtil::LOCALE::none ? theirs : mine;
             }),
        Rule("_recentPvPScoresBlast", &R::RecentPvPScoresBlast,
             [](const auto& mine, const auto& theirs) { return Union(mine, theirs, ListUnion<int>); }),
        Rule("_trackedStats", &R::TrackedStats,
             [](const auto& mine, const auto& theirs) { return Union(mine, theirs, MergeTrackedStat); }),
        Rule("_lastUpdateNotesSeen", &R::LastUpdateNotesSeen,
             [](const QString& mine, const QString& theirs) { return mine.isEmpty() ? theirs : mine; }),
        Rule("_firstLaunchDate", &R::FirstLaunchDate, Later),
        Rule("_attributionEvents", &R::AttributionEvents, ListUnion<QString>),
        Rule("_attributionMigrated", &R::AttributionMigrated, Either),
        Rule("_seasonalBundlesRedeemed", &R::SeasonalBundlesRedeemed, ListUnion<QString>),
        // Reads the merged choice of challenges and language.
        RuleAfterOthers<R>("_preferences",
                           [](const R& local, const R& server, R& merged) {
                               merged.Preferences = MergePreferences(local, server, merged);
                           }),
        Rule("_totalGemsSpent", &R::TotalGemsSpent, Larger),
        Rule("_totalGamesPlayed", &R::TotalGamesPlayed, Larger),
        Rule("_totalTimesVisitedRewardsTab", &R::TotalTimesVisitedRewardsTab, Larger),
        Rule("_highestPlayedGameVersion", &R::HighestPlayedGameVersion, HigherVersion),
        Rule("_pvpVideosWatchedToday", &R::PvpVideosWatchedToday, Larger),
        Rule("_swapVideosResetDate", &R::SwapVideosResetDate, BestDate),
        Rule("_gemsPurchased", &R::GemsPurchased, Larger),
        Rule("_madePaidSwapOnDayZero", &R::MadePaidSwapOnDayZero, Either),
        Rule("_changedNameFromGuest", &R::ChangedNameFromGuest, Either),
        Rule("_completeEvents", &R::CompleteEvents, ListUnion<QString>),
        Rule("_eventCompletionAmounts", &R::EventCompletionAmounts,
             [](const auto& mine, const auto& theirs) { return Union(mine, theirs, Larger); }),
        Rule("_eventCompletionTimes", &R::EventCompletionTimes,
             [](const auto& mine, const auto& theirs) { return Union(mine, theirs, Later); }),
        Rule("_eventRoundCompletion", &R::EventRoundCompletion,
             [](const auto& mine, const auto& theirs) { return UnionLocalFirst(mine, theirs); }),
        Rule("_eventRoundRewarded", &R::EventRoundRewarded,
             [](const auto& mine, const auto& theirs) { return Union(mine, theirs, ListUnion<int>); }),
        Rule("_eventRoundsPlayed", &R::EventRoundsPlayed,
             [](const auto& mine, const auto& theirs) {
                 // The longer list is taken whole and the two are not joined: [1, 4] and [1, 2, 3]
                 // give [1, 2, 3]. With equal lengths the device's stays.
                 return Union(mine, theirs,
                              [](const QList<int>& a, const QList<int>& b) { return b.size() > a.size() ? b : a; });
             }),
        Rule("_eventOpponents", &R::EventOpponents,
             [](const auto& mine, const auto& theirs) { return Union(mine, theirs, UnionLocalFirst<int, QString>); }),
        Rule(
            "_eventRoundScores", &R::EventRoundScores,
            [](const auto& mine, const auto& theirs) { return Union(mine, theirs, UnionLocalFirst<int, QList<int>>); }),
        Rule("_journeyCompletions", &R::JourneyCompletions, ServerValue),
        Rule("_journeyNeverEndingOrder", &R::JourneyNeverEndingOrder, ServerValue),
        Rule("_journeysSeenTooltip", &R::JourneysSeenTooltip, ListUnion<QString>),
        Rule("_resignationDates", &R::ResignationDates, MergeResignations),
        Rule("_returnGiftDate", &R::ReturnGiftDate, Later),
    };
    return rules;
}

const MemberRules<MvPublicUserStateData>& PublicRules()
{
    using P = MvPublicUserStateData;
    static const MemberRules<P> rules{
        Rule("_currentTileback", &P::CurrentTileback,
             [](const QString& mine, const QString& theirs) {
                 // The classic tileback counts as no choice, so the server's value replaces it;
                 // with another tileback on the device, the server's is ignored.
                 return mine == P::ClassicTileback || mine.isEmpty() ? theirs : mine;
             }),
        Rule("_chatPermissionlevel", &P::ChatPermissionLevel,
             [](int mine, int theirs) { return mine == -1 ? theirs : mine; }),
        Rule("_isPlayable", &P::IsPlayable, LocalValue),
    };
    return rules;
}

} // namespace

std::shared_ptr<SerializableDateTime> BestDate(const std::shared_ptr<SerializableDateTime>& local,
                                               const std::shared_ptr<SerializableDateTime>& server)
{
    // Returns one of the two pointers, not a copy, so the merged record shares the date object
    // with its source. The result is null when both are null.
    if (!server)
        return local;
    const auto serverDate = server->Date();
    const auto localDate = local ? local->Date() : std::nullopt;
    // The later date wins and a tie goes to the server. If only one side has a readable date, that
    // side is taken; if neither has, the device's pointer is returned, which may be null.
    if (localDate && serverDate)
        return *localDate > *serverDate ? local : server;
    return serverDate ? server : local;
}

QString HigherVersion(const QString& local, const QString& server)
{
    if (local.isEmpty())
        return server;
    if (server.isEmpty())
        return local;
    // Versions compare as numbers, not as text: 1.10.0 ranks above 1.9.5, although as text it
    // would sort below.
    const auto mine = VersionParts(local);
    const auto theirs = VersionParts(server);
    // One unreadable version rules out a comparison, and the device's text is kept even if it is
    // the unreadable one.
    if (!mine || !theirs)
        return local;
    // Equal versions give the server's spelling: 1.2 on the device and 1.2.0 on the server give
    // 1.2.0.
    return *theirs >= *mine ? server : local;
}

HandyHintRecord MergeHint(const HandyHintRecord& local, const HandyHintRecord& server)
{
    // Starts from the device's hint, where a negative value means finished. Device {currentLevel:
    // 2, x: 4} and server {currentLevel: 3, x: 6} give currentLevel 3 and x 4, since only level
    // keys take the larger value and other shared keys keep the device's.
    HandyHintRecord merged = local;
    const int* level = merged.find("currentLevel");
    // Worked out before the loop, because the pointer leads into the map that the loop changes. A
    // finished level on the device turns every shared key into -1; a negative value on the server
    // affects its own key alone.
    const bool finished = level && *level < 0;
    for (const auto& [key, theirs] : server) {
        const int* mine = local.find(key);
        // A key the device lacks takes the server's value as it is, even when the device's hint is
        // finished.
        if (!mine)
            merged.insert(key, theirs);
        else if (finished || *mine < 0 || theirs < 0)
            merged.insert(key, -1);
        else if (key.contains("currentLevel"))
            merged.insert(key, std::max(*mine, theirs));
    }
    return merged;
}

TrackedStatRecord MergeTrackedStat(const TrackedStatRecord& local, const TrackedStatRecord& server)
{
    const CalendarDate mine = ResetDate(local);
    const CalendarDate theirs = ResetDate(server);
    // With two different dates the later record is taken whole, because joining them would put
    // progress from one period under the date of another. A record due on day 5 with progress 1
    // beats one due on day 4 with progress 9.
    if (mine.Complete() && theirs.Complete()) {
        if (mine > theirs)
            return local;
        if (theirs > mine)
            return server;
        // Equal dates mean the same period, so progress can be compared value by value.
        return LargerPerServerKey(local, server);
    }
    // A record with a complete date beats one without, whatever progress the undated one holds.
    if (theirs.Complete())
        return server;
    if (mine.Complete())
        return local;
    // With no date on either side nothing marks one record as newer, so no key is dropped: device
    // {a: 3, b: 1} and server {a: 5} give {a: 5, b: 1}.
    TrackedStatRecord merged = LargerPerServerKey(local, server);
    for (const auto& [key, value] : local)
        if (!server.contains(key))
            merged.insert(key, value);
    return merged;
}

std::shared_ptr<MvPrivateUserStateData> MergePrivate(const MvPrivateUserStateData& local,
                                                     const MvPrivateUserStateData& server)
{
    // The result is a new record, but members held by shared pointer, such as the preferences and
    // several dates, may still point to objects of the two sources.
    return MemberMerge::Merge(local, server, PrivateRules());
}

std::shared_ptr<MvPublicUserStateData> MergePublic(const MvPublicUserStateData& local,
                                                   const MvPublicUserStateData& server)
{
    return MemberMerge::Merge(local, server, PublicRules());
}

QList<QString> PrivateMembersWithoutRule()
{
    // Compares the table with the stored names of a default record. It needs no user data and
    // reports no fault, so the table can be checked without running a merge.
    return MemberMerge::WithoutRule(PrivateRules());
}

QList<QString> PublicMembersWithoutRule()
{
    return MemberMerge::WithoutRule(PublicRules());
}

} // namespace UserStateMerge
