/*
 * Finds online opponents of like strength and turns them into a short list of suggestions. Init
 * starts the work once, by fetching the player's rating; the answer runs UpdateJustForYou, which
 * announces the player, fetches their own statistics and asks for online players, and then sets
 * the time of the next run. The last two answers may come in either order: each is stored and
 * leads to ConfigureJustForYouItems, which needs both to build suggestions. Screens learn of a new
 * list through OnJustForYouRefresh and then read JustForYouItems.
 */
#include "social/friends/JustForYouController.h"

#include "backend/Corvane.h"
#include "backend/UserMethods.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/core/SerializableDateTime.h"
#include "game/dictionary/WordUtil.h"
#include "game/modes/util/StableSort.h"
#include "multiplayer/adapter/MvBackend.h"
#include "playerstate/clock/ServerTimeUtil.h"
#include "playerstate/profile/LocalProfileManager.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/stats/StatsManager.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/model/Model.h"
#include "social/SocialScreens.h"

#include <QSet>

#include <cmath>

namespace {

/// The presence that the announcement carries.
constexpr qint32 OnlineActivity = 1;

/// A found player's value of a statistic: 0 when the answer lacks it.
int ValueOf(const CorvaneApi::UserWithStatEntries& user, const QString& prefix)
{
    // Takes the first entry whose name has this prefix and skips entries without a name. A missing
    // statistic and a real 0 look the same to the caller; ConfigureNewItem drops both.
    for (const CorvaneApi::StatisticEntry& entry : user.StatisticEntries)
        if (entry.Name && entry.Name->Prefix == prefix)
            return entry.Value;
    return 0;
}

} // namespace

void JustForYouController::OnCreate()
{
    // The subscription stays until Init gets through, so a later clock update tries again when
    // classic games were not yet available.
    ServerTimeUtil::OnServerOffsetUpdated().Subscribe(this, [this] { Init(); });
    // Made by the first screen that lists suggestions, which may come after the server clock was set.
    Init();
}

void JustForYouController::OnUpdate()
{
    // The timer starts below 0 and is first set by UpdateJustForYou, so nothing runs here before
    // the first update. A run at 1000 seconds makes the next one due at 1300.
    if (_refreshTimer >= 0 && Clock::RealTime() >= _refreshTimer)
        UpdateJustForYou();
}

void JustForYouController::Init()
{
    // Read again on each call, before the early return, because the other public methods depend on
    // it even when the set-up goes no further.
    _allowJFY = Global::Model::getInstance().HasClassicGames();
    if (!_allowJFY || _initialised)
        return;
    // Set before the request goes out, so a second call cannot start another one while the answer
    // is pending.
    _initialised = true;
    ServerTimeUtil::OnServerOffsetUpdated().Unsubscribe(this);
    GetOurRanking();
}

void JustForYouController::GetOurRanking()
{
    const auto data = UserStateUtil::Data();
    const auto locale = data && data->Preferences ? data->Preferences->PlayerLocale : LocaleUtil::LOCALE::none;
    const QString code = WordUtil::GetDictionaryCodeAsString(WordUtil::GetDictionaryCodeForLocale(int(locale)));
    // The namespace is set before any request, since both the announcement and the search use it.
    // Players are thus matched only with others under the same dictionary code.
    _JFYNamespace = "JustForYou_" + code;
    UserMethods* account = SocialScreens::Account();
    if (!account)
        return;
    account
        ->RequestUserRanking(CorvaneApi::RankingOwner::FromUserId(account->CorePlayerData().GetUserId()),
                             RankingTemplateName(MvBackend::PvpRankingTemplateName), code)
        .Then(this,
              [this](const std::shared_ptr<RankingResponse>& answer) {
                  // An answer without a ranking leaves the earlier rating in place, 0 at first,
                  // and the update still runs with it.
                  if (answer && answer->Ranking)
                      _eloRanking = answer->Ranking->rating;
                  UpdateJustForYou();
              })
        .Catch(this, [] {});
}

// Runs one round of requests and sets the timer again, so a call from RefreshAll also puts off the
// next timed run by the full 300 seconds.
void JustForYouController::UpdateJustForYou()
{
    const auto data = UserStateUtil::Data();
    // Without a finished classic game there is nothing to compare, so no request is sent. The
    // event is still raised, because IsOKToDisplay is true for a count of 0 and screens need not
    // wait.
    if (!data || data->TotalClassicGamesPlayed <= 0) {
        OnJustForYouRefresh.Raise();
    } else {
        TestUpdateActivity();
        TestGetOurStats();
        FindUsers();
    }
    _refreshTimer = Clock::RealTime() + REFRESH_SECONDS;
}

// Announces the player to others at most once until LanguageChanged clears _hasOptedIn. A snooze
// end that is set takes precedence over the preference: before that time nothing is announced,
// whatever the preference says.
void JustForYouController::TestUpdateActivity()
{
    if (_hasOptedIn)
        return;
    const auto data = UserStateUtil::Data();
    if (!data || !data->Preferences)
        return;
    bool announce = false;
    if (data->JustForYouSnoozeEnd && data->JustForYouSnoozeEnd->Date()) {
        const DateTime now = ServerTimeUtil::GetServerTime();
        const DateTime reset = *data->JustForYouSnoozeEnd->Date();
        Log::Info("SNOOZE CHECK  now.Date.Value: {0}.  reset.Date.Value: {1}", now.ToString(), reset.ToString());
        if (now >= reset) {
            Log::Info("SNOOZE COMPLETE!");
            announce = true;
            // The snooze is over, so challenges are switched on again. The null end time clears
            // the stored snooze, and the call writes both changes to disk.
            if (!data->Preferences->ReceiveJFYChallenges)
                UpdateJFYPreferences(true, nullptr);
        }
    } else {
        announce = data->Preferences->ReceiveJFYChallenges;
    }
    Log::Info("JFY HAS OPTED IN THIS SESSION: {0}. OPT IN NOW?: {1}", _hasOptedIn ? "True" : "False",
              announce ? "True" : "False");
    if (!announce)
        return;
    _hasOptedIn = true;
    // The cast cuts off the fraction of the rating: 1523.7 is announced as 1523. FindUsers casts
    // in the same way, so both use the same number.
    if (UserMethods* account = SocialScreens::Account())
        account->RequestUpdatePlayerApplicationActivity(OnlineActivity, _JFYNamespace, qint64(_eloRanking), false);
}

void JustForYouController::TestGetOurStats()
{
    const auto data = UserStateUtil::Data();
    // With more than three games the stored statistics are kept for later rounds. With three or
    // fewer they are fetched each time, as one more game can still shift them a lot.
    if (_regularStatsBundle && data && data->TotalGamesPlayed > 3)
        return;
    // Until the new answer arrives the rebuild has no statistics of the player and gives an empty
    // list.
    _regularStatsBundle.reset();
    UserMethods* account = SocialScreens::Account();
    StatsManager* stats = StatsManager::Instance();
    if (!account || !stats)
        return;
    // The callback may run after this object is gone; the QPointer is then null and the answer is
    // dropped.
    QPointer<JustForYouController> self(this);
    stats->GetRegularStatsBundle(account->CorePlayerData().GetUserId(), CorvaneApi::StatisticAggregationPeriod::Weekly,
                                 [self](const RegularStatsBundle& bundle) {
                                     if (self)
                                         self->InitializeRegularStats(bundle);
                                 });
}

void JustForYouController::InitializeRegularStats(const RegularStatsBundle& bundle)
{
    // An answer that lacks either part is not stored, but it still counts as received below, so
    // that IsOKToDisplay does not wait for it forever.
    if (!bundle.RegularStats.isEmpty() && !bundle.RegularStatsOverTime.isEmpty()) {
        _regularStatsBundle = bundle;
        ConfigureJustForYouItems();
    }
    _receivedStatsResponse = true;
}

// Asks for up to ten players near the rating. Two requests are needed because the logins are
// compared by week and the other statistics over all time. A failure keeps the players of the last
// answer.
void JustForYouController::FindUsers()
{
    UserMethods* account = SocialScreens::Account();
    if (!account)
        return;
    CorvaneApi::OnlineUserStatisticsRequest allTime;
    for (const QString& name : {JFY_STAT_AVERAGE_GAME_SCORE, JFY_STAT_HIGHEST_GAME_SCORE, JFY_STAT_PVP_BEST_WORD,
                                JFY_STAT_LETTAROS_ACHIEVED, JFY_STAT_TOTAL_WINS, JFY_STAT_TOTAL_LOSSES,
                                JFY_STAT_LEADERBOARD_MATCHES, JFY_STAT_WINSTREAK, JFY_STAT_HIGHEST_WINSTREAK})
        allTime.StatisticNames.append(CorvaneApi::StatisticName::Of(name, QString()));
    allTime.StatisticAggregationPeriod = CorvaneApi::StatisticAggregationPeriod::AllTime;
    CorvaneApi::OnlineUserStatisticsRequest weekly;
    weekly.StatisticNames.append(CorvaneApi::StatisticName::Of(JFY_STAT_LOGINS, QString()));
    weekly.StatisticAggregationPeriod = CorvaneApi::StatisticAggregationPeriod::Weekly;
    account->RequestFindUsersOnline(_JFYNamespace, qint64(_eloRanking), {allTime, weekly}, 10)
        .Then(this, [this](const QList<CorvaneApi::UserWithStatEntries>& users) { FindUsersResponse(users); })
        .Catch(this, [] {});
}

void JustForYouController::FindUsersResponse(const QList<CorvaneApi::UserWithStatEntries>& users)
{
    _receivedUsersResponse = true;
    // An empty answer is stored too: it counts as an answer and leads to an empty list, unlike the
    // unset state before the first one.
    _opponentsStats = users;
    ConfigureJustForYouItems();
}

int JustForYouController::LettaroRate(int achieved, int wins, int losses, int leaderboardMatches)
{
    const int matches = wins + losses + leaderboardMatches;
    if (matches == 0)
        return 0;
    // Multiplying by 100.0f first keeps the division in floating point. 5 of 20 matches give 25,
    // and 1 of 8 gives 12.5, which lround rounds away from zero to 13.
    const float rate = 100.0f * float(achieved) / float(matches);
    return std::max(0, int(std::lround(rate)));
}

// Picks the two values that belong to the label, then keeps the pair only if they are close
// enough. The item gets no ID here; ConfigureJustForYouItems gives one to those it chooses.
std::optional<JustForYouItem>
JustForYouController::ConfigureNewItem(const QString& label, const CorvaneApi::UserWithStatEntries& opponentStats,
                                       const RegularStats& stats, const QList<RegularStats>& statsOverTime,
                                       const std::shared_ptr<DisplayUser>& displayUser)
{
    int theirs = 0;
    int mine = 0;
    bool streak = false;
    if (label == JFY_LABEL_SIMILAR_AVERAGE_GAME_SCORE) {
        theirs = ValueOf(opponentStats, JFY_STAT_AVERAGE_GAME_SCORE);
        mine = stats.AverageGameScore.Value;
    } else if (label == JFY_LABEL_SIMILAR_HIGHEST_GAME_SCORE) {
        theirs = ValueOf(opponentStats, JFY_STAT_HIGHEST_GAME_SCORE);
        mine = stats.HighestGameScore.Value;
    } else if (label == JFY_LABEL_SIMILAR_CURRENT_WIN_STREAK) {
        theirs = ValueOf(opponentStats, JFY_STAT_WINSTREAK);
        mine = stats.Winstreak.Value;
        streak = true;
    } else if (label == JFY_LABEL_SIMILAR_LETTARO_RATE) {
        theirs = LettaroRate(ValueOf(opponentStats, JFY_STAT_LETTAROS_ACHIEVED),
                             ValueOf(opponentStats, JFY_STAT_TOTAL_WINS), ValueOf(opponentStats, JFY_STAT_TOTAL_LOSSES),
                             ValueOf(opponentStats, JFY_STAT_LEADERBOARD_MATCHES));
        mine = LettaroRate(stats.LettarosAchieved.Value, stats.TotalWins.Value, stats.TotalLosses.Value,
                           stats.LeaderboardMatchesPlayed.Value);
    } else if (label == JFY_LABEL_PLAYS_AT_YOUR_PACE) {
        theirs = ValueOf(opponentStats, JFY_STAT_LOGINS);
        // Taken from the weekly list, because FindUsers asks for the opponents' logins by week as
        // well.
        mine = statsOverTime.isEmpty() ? 0 : statsOverTime.first().LoginsSuccessful.Value;
    } else if (label == JFY_LABEL_SIMILAR_HIGHEST_WIN_STREAK) {
        theirs = ValueOf(opponentStats, JFY_STAT_HIGHEST_WINSTREAK);
        mine = stats.HighestWinstreak.Value;
        streak = true;
    } else if (label == JFY_LABEL_SIMILAR_BEST_PVP_WORD_SCORE) {
        theirs = ValueOf(opponentStats, JFY_STAT_PVP_BEST_WORD);
        mine = stats.PvpBestWord.Value;
    } else {
        return std::nullopt;
    }
    // The check of the player's own value must come before the division below. For streaks an
    // opponent's value of 1 is dropped too, as a single win is hardly a streak.
    if (streak ? (theirs <= 1 || mine == 0) : (theirs == 0 || mine == 0))
        return std::nullopt;
    const int delta = std::abs(mine - theirs);
    // The gap is measured against the player's own value, and exactly a quarter still passes. With
    // 400 of their own, 300 is kept (100 / 400 = 0.25) and 299 is dropped; with 300 of their own,
    // 400 is dropped (0.33).
    if (float(delta) / float(mine) > 0.25f)
        return std::nullopt;
    return JustForYouItem(QString(), displayUser, label, theirs, delta);
}

// Rebuilds the whole list from the stored answers. While one of them is missing the list stays
// empty, but the event is raised all the same.
void JustForYouController::ConfigureJustForYouItems()
{
    _justForYouItems.clear();
    if (_regularStatsBundle && _opponentsStats && !_regularStatsBundle->RegularStats.isEmpty()) {
        const RegularStats& mine = _regularStatsBundle->RegularStats.first();
        const QList<RegularStats> weekly = _regularStatsBundle->RegularStatsOverTime;
        UserMethods* account = SocialScreens::Account();
        const QList<qint64> blocked = account ? account->CorePlayerData().GetBlockedUsers() : QList<qint64>();
        QHash<QString, QList<JustForYouItem>> byLabel;
        for (const CorvaneApi::UserWithStatEntries& found : std::as_const(*_opponentsStats)) {
            if (!found.User || blocked.contains(found.User->userId))
                continue;
            const auto user = LocalProfileManager::GetDisplayUserFromBriSolUser(*found.User);
            for (const QString& label : std::as_const(_labelsToDisplay))
                if (auto item = ConfigureNewItem(label, found, mine, weekly, user))
                    byLabel[label].append(*item);
        }
        // Puts the closest opponent first for each reason; the choice below takes the first one
        // still free.
        for (auto& items : byLabel)
            StableSort(items, [](const JustForYouItem& a, const JustForYouItem& b) { return a.Delta() < b.Delta(); });

        // Shuffles the member list itself, so the order varies between rebuilds. The order matters
        // beyond display: an earlier reason has first pick of the opponents. Range must leave out
        // its upper bound, or swapItemsAt would get an index past the end.
        Random& random = Random::Shared();
        for (int i = 0; i < _labelsToDisplay.size(); ++i)
            _labelsToDisplay.swapItemsAt(i, random.Range(i, int(_labelsToDisplay.size())));
        int background = random.Range(1, 4);
        int number = 1;
        QSet<qint64> chosen;
        for (const QString& label : std::as_const(_labelsToDisplay))
            for (JustForYouItem item : byLabel.value(label)) {
                // Each reason takes its closest opponent not yet chosen. If one player is closest
                // for two reasons, the second reason moves on to its next player, or gives nothing
                // when none is left.
                const qint64 id = item.Opponent() ? item.Opponent()->ID : 0;
                if (chosen.contains(id))
                    continue;
                chosen.insert(id);
                item.SetItemID("jfy" + QString::number(number));
                item.SetBgNum(background);
                _justForYouItems.append(item);
                ++number;
                // Cycles through 1, 2 and 3, so neighbouring suggestions differ: a start at 3
                // gives 3, 1, 2.
                background = background % 3 + 1;
                break;
            }
    }
    OnJustForYouRefresh.Raise();
}

// Stores the choice and the snooze end together and writes them to disk. A null end time clears an
// earlier snooze, so callers must pass the end again if it is to stay.
void JustForYouController::UpdateJFYPreferences(bool receiveChallenges,
                                                std::shared_ptr<SerializableDateTime> snoozeEndTime)
{
    const auto data = UserStateUtil::Data();
    if (!data)
        return;
    if (!data->Preferences)
        data->Preferences = std::make_shared<LocalPreferences>();
    data->Preferences->ReceiveJFYChallenges = receiveChallenges;
    data->Preferences->MarkModified();
    data->JustForYouSnoozeEnd = std::move(snoozeEndTime);
    UserStateUtil::WriteDataToDisk(data);
}

// Lets a new opt-in be announced at once instead of at the next timed refresh.
void JustForYouController::OptInStatusChanged()
{
    if (_allowJFY)
        TestUpdateActivity();
}

void JustForYouController::LanguageChanged()
{
    if (!_allowJFY)
        return;
    // Cleared so that the player is announced again under the namespace of the new language, which
    // GetOurRanking sets.
    _hasOptedIn = false;
    GetOurRanking();
}

void JustForYouController::RefreshAll()
{
    if (_allowJFY)
        UpdateJustForYou();
}

// True when there is nothing left to wait for: suggestions are off, both answers have come, or no
// classic game was played. It does not promise that the list has entries.
bool JustForYouController::IsOKToDisplay() const
{
    const auto data = UserStateUtil::Data();
    return !_allowJFY || (_receivedUsersResponse && _receivedStatsResponse) ||
           (data && data->TotalClassicGamesPlayed <= 0);
}
