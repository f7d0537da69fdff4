/*
 * Fills a player's statistics page from server answers and the locally stored head-to-head
 * history. In StatsSlide, Init stores the player's identity, sets up the friend and match buttons
 * and sends the requests; each answer fills its own half, sets its received flag and calls
 * CheckEnableLoadingPanel, which reveals the page once both flags are set. The history is keyed by
 * the full user name, so identity must be stored before anything asks whether a rivalry exists.
 * StatsSlideLegacy gets its numbers through an event instead and shares the free functions that
 * compute pie shares, rates, graph points and tile letters.
 */
#include "social/stats/StatsSlide.h"

#include "analytics/AnalyticsInterface.h"
#include "economy/progression/LevelProgress.h"
#include "economy/rewards/RewardUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Texts.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Items.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/Scenes.h"
#include "game/dictionary/WordUtil.h"
#include "match/invites/GameInDifferentLanguagePopup.h"
#include "match/session/MatchController.h"
#include "multiplayer/RoomParticipant.h"
#include "multiplayer/adapter/MvBackend.h"
#include "playerstate/profile/LocalProfileManager.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "playerstate/stats/StatsManager.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/connection/ConnectionManager.h"
#include "shell/model/Model.h"
#include "shell/popups/PopupManager.h"
#include "shell/sound/AudioManager.h"
#include "shell/tutorial/TutorialManager.h"
#include "social/SocialScreens.h"
#include "social/avatar/Avatar.h"
#include "social/friends/FriendsListController.h"

#include <QVariantList>
#include <QVariantMap>

#include <algorithm>
#include <cmath>

QML_TYPE(StatsSlide, "StatsSlideScript")
QML_TYPE(StatsSlideLegacy, "StatsSlideLegacyScript")

using namespace SocialScreens;
using CorvaneApi::StatisticAggregationPeriod;

namespace StatsPage {

// The loss share comes first in the result, matching the field order of PieTargets. With 3 wins
// and 1 loss the total is 4, giving loss 0.25 and win 0.75. Equal counts, including 0 and 0, take
// the half-and-half defaults, which also keeps the division away from a zero total.
PieTargets PieChartTargets(qint64 wins, qint64 losses)
{
    if (wins == losses || wins + losses <= 0)
        return {};
    const double total = double(wins + losses);
    return {float(losses / total), float(wins / total)};
}

// Wins, losses and leaderboard matches together make the number of games. 3 bonuses over 10 wins,
// 4 leaderboard matches and 10 losses are 3 / 24, shown as "12.5%". The result is not capped, so
// more bonuses than games gives more than 100%.
QString TopBonusRate(qint64 achieved, qint64 wins, qint64 leaderboardMatches, qint64 losses)
{
    const qint64 games = wins + leaderboardMatches + losses;
    // The -1 marks "no games"; the negated comparison below turns it into "0%", as it would a
    // negative or NaN rate.
    const double rate = games > 0 ? double(achieved) / double(games) * 100.0 : -1;
    if (!(rate >= 0))
        return "0%";
    return QString::number(rate, 'f', 1) + "%";
}

// Walks the list backwards while x grows. For values 30, 20, 10 and a count of 3 the points are
// (0, 10), (1, 20), (2, 30). With only 30, 20 the index starts at 1 and is then held at 0, giving
// (0, 20), (1, 30), (2, 30). An empty list gives no points.
QList<QPointF> GraphPoints(const QList<double>& values, int count)
{
    QList<QPointF> points;
    if (values.isEmpty())
        return points;
    int index = std::min(int(values.size()) - 1, count - 1);
    for (int x = 0; x < count; ++x, --index)
        points.append({double(x), values.at(std::max(0, index))});
    return points;
}

// x is the lowest visible value and y the height of the view, not its top. For 200 and 260 the
// margin is max(50, 80) = 80, so the view starts at 120 and is 2 * 80 + 60 = 220 high, ending at
// 340. For 30 and 40 the margin is 50, the start is held at 0 and the height is 110.
QPointF GraphRange(const QList<double>& values)
{
    if (values.isEmpty())
        return {0, 100};
    const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
    const double margin = std::max(50.0, *lo * 0.4);
    return {std::max(0.0, *lo - margin), 2 * margin + (*hi - *lo)};
}

// The result has exactly one entry per tile, which ShowBestWord relies on when it indexes both
// lists together. "cat" on 5 tiles gives C, A, T and two empty strings; letters beyond the last
// tile are dropped.
QStringList BestWordLetters(const QString& word, int tiles)
{
    QStringList letters;
    for (int i = 0; i < tiles; ++i)
        letters.append(word.isEmpty() ? QString("-") : i < word.size() ? word.mid(i, 1).toUpper() : QString());
    return letters;
}

double ExperienceFill(qint64 xp, qint64 level)
{
    // The level is clamped while still 64 bits wide, so a huge server value cannot wrap when it is
    // narrowed to int.
    const int clamped = int(std::clamp<qint64>(level, 0, Economy::LevelProgress::MaxLevel()));
    const int needed = Economy::LevelProgress::ExpToNextLevel(clamped);
    // A level that needs no further experience shows a full bar, which also avoids dividing by
    // zero. 50 of 200 needed gives 0.25, and experience beyond the need stays at 1.
    return needed > 0 ? std::clamp(double(xp) / needed, 0.0, 1.0) : 1.0;
}

qint64 ValueOf(const CorvaneApi::StatisticEntry& entry)
{
    return entry.Null ? 0 : entry.Value;
}

} // namespace StatsPage

using namespace StatsPage;

namespace {

/// The classic tile design draws no picture of its own.
const QString ClassicBack = "tiles/classic";

// 0 stands for "no account", so callers can compare the result without a null check.
qint64 OwnUserId()
{
    UserMethods* account = Account();
    return account ? account->GetUserId() : 0;
}

/// The word-list code of the player's board language, as rooms name it.
QString BoardLanguage()
{
    // Without loaded user data or preferences the locale is `none`, and the dictionary lookup
    // decides which code that gives. AcceptChallenge compares the result with the invite's own
    // language parameter.
    const auto data = UserStateUtil::Data();
    const auto locale = data && data->Preferences ? data->Preferences->PlayerLocale : LocaleUtil::LOCALE::none;
    return WordUtil::GetDictionaryCodeAsString(WordUtil::GetDictionaryCodeForLocale(int(locale)));
}

/// The best-word tiles: the children of their row, in order.
QList<QPointer<QQuickItem>> TilesOf(QQuickItem* row)
{
    // Children without a `letter` property are skipped, so other items may sit in the row without
    // being counted as tiles. The guarded pointers turn null if a tile is destroyed later, hence
    // the null checks where they are used.
    QList<QPointer<QQuickItem>> tiles;
    if (row)
        for (QQuickItem* child : row->childItems())
            if (child->property("letter").isValid())
                tiles.append(child);
    return tiles;
}

// Writes letter, design and back picture to each tile but leaves visibility alone; the pages
// decide that afterwards from the word.
void ShowBestWord(const QList<QPointer<QQuickItem>>& tiles, const QString& word, const QString& design)
{
    const QStringList letters = BestWordLetters(word, int(tiles.size()));
    const auto tile = Economy::RewardUtil::GetUnlockable(design);
    // An empty `back` is passed for the classic material as well as for a design that has no
    // unlockable.
    const QString back = tile && tile->TilebackMaterial != ClassicBack ? tile->TilebackMaterial : QString();
    for (int i = 0; i < tiles.size(); ++i)
        if (tiles.at(i)) {
            tiles.at(i)->setProperty("letter", letters.at(i));
            tiles.at(i)->setProperty("design", design);
            tiles.at(i)->setProperty("back", back);
        }
}

/// The tile design of the best word: the one it was played with, and the player's own current one on their page.
QString BestWordDesign(const CorvaneApi::StatisticEntry& bestWord, bool ownPage)
{
    // The player's current tile is preferred on their own page; if none is set, the metadata is
    // read just as for anyone else.
    if (ownPage)
        if (const auto own = UserStateUtil::PublicData(); own && !own->CurrentTileback.isEmpty())
            return own->CurrentTileback;
    // Missing metadata and a missing key both end as an empty string, which falls back to the
    // classic design.
    const QString played = bestWord.Metadata ? bestWord.Metadata->value("equipped_tileback") : QString();
    return played.isEmpty() ? QString("TileBack_Classic") : played;
}

// Wraps each point in a QVariant, because the series map that SetGraph builds can hold only
// variants.
QVariantList ToVariant(const QList<QPointF>& points)
{
    QVariantList list;
    for (const QPointF& point : points)
        list.append(point);
    return list;
}

} // namespace

// The page.

bool StatsSlide::LocalPlayer() const
{
    return _userID == OwnUserId();
}

// Depends on `_username` being the full name that Init stores. InitializeRivalStats may add the
// missing record, so the answer can change from false to true while the page is loading.
bool StatsSlide::IsValidRivalry() const
{
    const auto versus = SaveDataManager::Instance()->VersusInfo();
    return versus && versus->contains(_username);
}

// The search is recursive through the item's descendants. A missing root and a missing part give
// the same logged error and a null result, so callers must check before using it directly.
QQuickItem* StatsSlide::Part(QQuickItem* root, const QString& name) const
{
    QQuickItem* part = root ? root->findChild<QQuickItem*>(name) : nullptr;
    if (!part)
        Log::Error("[StatsSlide] the template has no part {0}", name);
    return part;
}

void StatsSlide::SetStat(const QString& name, const QString& text)
{
    SetText(Part(_statTexts, name), text);
}

QString StatsSlide::StatText(const QString& name) const
{
    QQuickItem* text = Part(_statTexts, name);
    return text ? text->property("text").toString() : QString();
}

// The identity fields are set before the three Init calls at the end, since those and LocalPlayer
// read them. InitFriendship runs before InitRivalStats because `_isFriend` may be written into a
// new head-to-head record.
void StatsSlide::Init(const DisplayUser& displayUser, const QString& fromLocation)
{
    Show(_loadingPanel, true);
    SaveDataManager::Instance()->CheckValidateUserVersusEntry(&displayUser);

    _userID = displayUser.ID;
    // The head-to-head history knows players by their display name and tag.
    _username = displayUser.FullUsername();
    _displayName = displayUser.displayName;
    _userTag = displayUser.tag;
    _displayUser = displayUser;
    SetText(_playerName, _username);
    SetText(_headerText, Translate("stats_player_section_title", _displayName));

    // The buttons are bound by the template; the best-word tiles are gathered here.
    _bestWordTiles = TilesOf(_bestWordTilesRoot);

    if (_playerPicture)
        _playerPicture->TrySetProfileImageFromDisplayUser(displayUser);
    // The tiles stay hidden until CheckEnableLoadingPanel knows how many letters the best word
    // has.
    for (const auto& tile : _bestWordTiles)
        Show(tile, false);
    // Reset so that the fill animation started by InitializeRegularStats begins from an empty bar.
    if (_experienceBar)
        _experienceBar->setProperty("value", 0.0);
    Show(_rivalryHeader, false);
    Show(_rivalryHeaderShadow, false);

    InitFriendship();
    InitStats();
    InitRivalStats();

    if (LocalPlayer()) {
        AnalyticsInterface::OnStatsPageOpened(0, QString(), false);
    } else {
        // At this point the rivalry flag reflects only the stored history, as the rival statistics
        // have just been requested.
        AnalyticsInterface::OnStatsPageOpened(_userID, fromLocation, IsValidRivalry());
        if (TutorialManager* tutorial = TutorialManager::Instance())
            tutorial->UpdateHandyHint("RivalriesProfileContinued", 0, true, false, UserStateUtil::Data());
    }
}

// Shows at most one of the two friend buttons. Neither appears on the player's own page, without
// classic games, or when the other player's public data marks them as not playable; absent public
// data does not count as closed.
void StatsSlide::InitFriendship()
{
    const bool closed = !Global::Model::getInstance().HasClassicGames() ||
                        (_displayUser.publicWriteData && !_displayUser.publicWriteData->IsPlayable);
    if (closed || LocalPlayer()) {
        Show(_addFriendParent, false);
        Show(_removeFriendParent, false);
        return;
    }
    auto* friends = Global::FriendsListController::Instance();
    // Without a friends controller the player is treated as not a friend, so the add button is
    // shown.
    _isFriend = friends && friends->FriendUserIds().contains(_userID);
    Show(_removeFriendParent, _isFriend);
    Show(_addFriendParent, !_isFriend);
}

// The buttons are not touched until the answer arrives in AddFriendCallback. The guarded pointer
// drops the answer if the page has been destroyed in the meantime.
void StatsSlide::AddFriend()
{
    if (!Global::ConnectionManager::HasConnectionElsePopup())
        return;
    if (auto* friends = Global::FriendsListController::Instance())
        friends->SendFavouriteRequest(Global::FriendsListController::CreateUserNameFromBits(_displayName, _userTag),
                                      "StatsPageAdd", false, [self = QPointer(this)](bool success) {
                                          if (self)
                                              self->AddFriendCallback(success);
                                      });
}

// On failure the add button is shown again and `_isFriend` keeps its value; only success changes
// the flag and plays the sound.
void StatsSlide::AddFriendCallback(bool success)
{
    HideSpinner();
    Show(_addFriendParent, !success);
    Show(_removeFriendParent, success);
    if (success) {
        _isFriend = true;
        AudioManager::Play("AddFriend");
    }
}

// The spinner shown here is taken down by RemoveFriendCallback, on success and failure alike.
void StatsSlide::RemoveFriend()
{
    if (!Global::ConnectionManager::HasConnectionElsePopup())
        return;
    ShowSpinner();
    if (auto* friends = Global::FriendsListController::Instance())
        friends->RemoveFriend(_userID, _displayUser.username, [self = QPointer(this)](bool success) {
            if (self)
                self->RemoveFriendCallback(success);
        });
}

// A failed removal leaves `_isFriend` set and makes sure the remove button is visible, so the
// player can try again.
void StatsSlide::RemoveFriendCallback(bool success)
{
    HideSpinner();
    if (!success) {
        Show(_removeFriendParent, true);
        return;
    }
    _isFriend = false;
    Show(_removeFriendParent, false);
    Show(_addFriendParent, true);
    AudioManager::Play("RemoveFriend");
}

// Returns the first room against this player that is neither finished nor declined. Client bot
// rooms and rooms without an opponent are passed over before the user id is compared; no backend
// counts as no match.
std::shared_ptr<MvRoom> StatsSlide::RunningMatch() const
{
    MvBackend* backend = MvBackend::getInstance();
    if (!backend)
        return nullptr;
    for (const auto& room : backend->GetAllCurrentRooms()) {
        const RoundStatus status = room->GetStatus();
        if (status == RoundStatus::Finished || status == RoundStatus::Declined || room->IsClientBotRoom() ||
            !room->HasOpponent())
            continue;
        if (const auto opponent = room->GetOpponent(); opponent && opponent->UserId() == _userID)
            return room;
    }
    return nullptr;
}

// Works like RunningMatch but over the received invites, without looking at the room status.
std::shared_ptr<MvRoom> StatsSlide::ReceivedInvite() const
{
    MvBackend* backend = MvBackend::getInstance();
    if (!backend)
        return nullptr;
    for (const auto& room : backend->GetAllReceivedInvites()) {
        if (room->IsClientBotRoom() || !room->HasOpponent())
            continue;
        if (const auto opponent = room->GetOpponent(); opponent && opponent->UserId() == _userID)
            return room;
    }
    return nullptr;
}

// Shows the given button and hides the others, so two match actions are not offered together.
// Passing nullptr, as the player's own page does, hides them all.
void StatsSlide::ShowMatchButton(QQuickItem* button)
{
    for (QQuickItem* each :
         {_challengeButton.data(), _acceptButton.data(), _yourMoveButton.data(), _theirMoveButton.data()})
        Show(each, each == button);
}

// Sets up the rivalry half and requests its numbers. It can be called for any player: the own page
// takes the short way out and sends no request.
void StatsSlide::InitRivalStats()
{
    if (LocalPlayer()) {
        ShowMatchButton(nullptr);
        Show(_rivalryHeader, false);
        Show(_rivalryHeaderShadow, false);
        Show(_rivalStatsRoot, false);
        Show(_rivalBadgesRoot, false);
        // The own page has no rival answer to wait for, so this half counts as received and
        // readiness depends on the regular statistics alone.
        _receivedRivalStats = true;
        return;
    }

    // The room is kept for ContinueMatch. A received invite takes precedence over a running match
    // when the button is chosen, and the challenge button appears only when there is neither.
    _matchRoom = RunningMatch();
    if (ReceivedInvite())
        ShowMatchButton(_acceptButton);
    else if (!_matchRoom)
        ShowMatchButton(_challengeButton);
    else if (_matchRoom->GetStatus() == RoundStatus::WaitingForOpponent)
        ShowMatchButton(_theirMoveButton);
    else
        ShowMatchButton(_yourMoveButton);

    Show(_rivalStatsRoot, true);
    Show(_rivalBadgesRoot, true);
    if (const auto me = LocalProfileManager::GetLocalDisplayUser()) {
        if (_yourRivalPicture)
            _yourRivalPicture->TrySetProfileImageFromDisplayUser(*me);
        SetText(_yourRivalName, me->displayName);
    }
    if (_theirRivalPicture)
        _theirRivalPicture->TrySetProfileImageFromDisplayUser(_displayUser);
    // The header picture is looked up among the statistic texts by name. The cast gives null if
    // the item is missing or is not an Avatar, and the picture is then skipped.
    if (auto* header = qobject_cast<Avatar*>(Part(_statTexts, "headerOpponent")))
        header->TrySetProfileImageFromDisplayUser(_displayUser);
    SetText(_theirRivalName, _displayName);
    // Cleared before the request is sent, so that the flag set by the answer cannot be
    // overwritten, however early it arrives.
    _receivedRivalStats = false;
    StatsManager::Instance()->GetRivalStatsBundle(OwnUserId(), _userID, StatisticAggregationPeriod::Weekly,
                                                  [self = QPointer(this)](const RivalStatsBundle& bundle) {
                                                      if (self)
                                                          self->InitializeRivalStats(bundle);
                                                  });
}

void StatsSlide::ChallengePlayer()
{
    if (!Global::ConnectionManager::HasConnectionElsePopup())
        return;
    // Searched again rather than read from `_matchRoom`, because a match may have started since
    // the page was set up.
    if (RunningMatch()) {
        PopupManager::Instance()->ShowGenericPopup(Translate("error_message"), true);
        return;
    }
    if (MatchController* matches = MatchController::getInstance())
        matches->SendChallenge(std::make_shared<UserIdParticipant>(_userID), StartLocation::StatsScreen,
                               StartState::Regular);
}

void StatsSlide::AcceptChallenge()
{
    if (!Global::ConnectionManager::HasConnectionElsePopup())
        return;
    // The invite is looked up at the moment of the tap, as it may have gone since the button was
    // shown; in that case an error popup appears.
    const auto invite = ReceivedInvite();
    if (!invite) {
        PopupManager::Instance()->ShowGenericPopup(Translate("error_message"), true);
        return;
    }
    // An invite in the player's own board language is accepted at once. For any other language the
    // popup receives the invite and nothing is accepted here.
    if (invite->GetClientParameter("language") == BoardLanguage()) {
        if (MatchController* matches = MatchController::getInstance())
            matches->AcceptRoomInvite(invite, StartLocation::StatsScreen, StartState::Accept);
        return;
    }
    ShowGameInDifferentLanguagePopup(invite, StartLocation::StatsScreen);
}

// Rejoins the room found when InitRivalStats last ran for another player; without one the tap does
// nothing.
void StatsSlide::ContinueMatch()
{
    if (!_matchRoom)
        return;
    if (MatchController* matches = MatchController::getInstance())
        matches->RejoinRoom(_matchRoom, StartLocation::StatsScreen, StartState::Continue);
}

void StatsSlide::InitStats()
{
    Show(_playerStatsRoot, true);
    // Must come before the request: InitializeRegularStats sets the flag to true, and clearing it
    // afterwards could lose an answer that had already arrived.
    _receivedPlayerStats = false;
    StatsManager::Instance()->GetRegularStatsBundle(_userID, StatisticAggregationPeriod::Daily,
                                                    [self = QPointer(this)](const RegularStatsBundle& bundle) {
                                                        if (self)
                                                            self->InitializeRegularStats(bundle);
                                                    });
}

// Fills the player's own half of the page while it is still covered. If either list is empty the
// bundle is ignored and the received flag stays false, so the loading panel remains.
void StatsSlide::InitializeRegularStats(const RegularStatsBundle& bundle)
{
    if (bundle.RegularStats.isEmpty() || bundle.RegularStatsOverTime.isEmpty())
        return;
    _regularStatsBundle = bundle;
    const RegularStats& stats = bundle.RegularStats.first();

    // The level counts up and the bar fills over a second.
    const qint64 level = ValueOf(stats.Level);
    // The stored level is a zero-based index, so level 0 is shown as "1". ExperienceFill below
    // takes the raw index, not the shown number.
    const qint64 shownLevel = level + 1;
    // The running value is truncated, so 3.9 still reads "3" and the final level appears only when
    // the tween reaches its end.
    Tween::Value(this, 0, double(shownLevel), 1, [self = QPointer(this)](double value) {
        if (self)
            SetText(self->_levelText, QString::number(qint64(value)));
    });
    if (_experienceBar)
        Tween::Property(_experienceBar, "value", ExperienceFill(ValueOf(stats.Xp), level), 1);

    const qint64 wins = ValueOf(stats.TotalWins), losses = ValueOf(stats.TotalLosses);
    SetStat("wins", wins);
    SetStat("losses", losses);
    SetStat("winStreak", ValueOf(stats.Winstreak));
    SetStat("bestWordScore", ValueOf(stats.BestWord));
    SetStat("averageWordScore", ValueOf(stats.AverageWordScore));
    SetStat("averageGameScore", ValueOf(stats.AverageGameScore));
    SetStat("highestGameScore", ValueOf(stats.HighestGameScore));
    SetStat("topBonuses", ValueOf(stats.LettarosAchieved));
    SetStat("leaderboardMatches", ValueOf(stats.LeaderboardMatchesPlayed));
    SetStat("leaderboardHighestPlace", ValueOf(stats.LeaderboardHighestPlace));
    SetStat("journeyMatches", ValueOf(stats.JourneyMatchesPlayed));
    SetStat("journeyEvents", ValueOf(stats.JourneyEventsCompleted));

    // The pie starts empty and fills once the page is revealed.
    if (_pieChart) {
        _pieChart->setProperty("win", 0.0);
        _pieChart->setProperty("loss", 0.0);
    }
    // The targets are only stored here. CheckEnableLoadingPanel animates towards them, since a
    // tween started now could finish behind the loading panel.
    const PieTargets targets = PieChartTargets(wins, losses);
    _wlPieChartLossTarget = targets.loss;
    _wlPieChartWinTarget = targets.win;

    SetStat("topBonusRate",
            TopBonusRate(ValueOf(stats.LettarosAchieved), wins, ValueOf(stats.LeaderboardMatchesPlayed), losses));

    // Kept beyond this call because CheckEnableLoadingPanel uses the word's length to decide which
    // tiles to show. Absent metadata leaves it empty, which puts "-" on the tiles.
    _cachedBestWord = stats.BestWord.Metadata ? stats.BestWord.Metadata->value("word_submitted") : QString();
    ShowBestWord(_bestWordTiles, _cachedBestWord, BestWordDesign(stats.BestWord, LocalPlayer()));

    QList<double> averages;
    for (const RegularStats& period : bundle.RegularStatsOverTime)
        averages.append(double(ValueOf(period.AverageGameScore)));
    // The range is taken from the first three averages because those are the ones GraphPoints can
    // draw with a count of 3; with five periods, the last two do not stretch the view.
    SetGraph(_graph, {{"You", GraphPoints(averages, 3)}}, averages.mid(0, 3));

    // The flag has to be set before the check, which reads it through ReadyToDisplay.
    _receivedPlayerStats = true;
    CheckEnableLoadingPanel();
}

// Hands the graph its curves as a list of name and points maps. `values` serves only to compute
// the vertical view, so it should hold the numbers that the curves draw.
void StatsSlide::SetGraph(QQuickItem* graph, const QList<std::pair<QString, QList<QPointF>>>& curves,
                          const QList<double>& values)
{
    if (!graph)
        return;
    QVariantList series;
    for (const auto& [name, points] : curves)
        series.append(QVariantMap{{"name", name}, {"points", ToVariant(points)}});
    const QPointF range = GraphRange(values);
    graph->setProperty("origin", range.x());
    graph->setProperty("size", range.y());
    graph->setProperty("series", series);
}

// Reconciles the stored head-to-head record with the server's numbers, then shows the rivalry. All
// four lists must have an entry; otherwise nothing changes and the loading panel stays. The order
// matters: the record is settled and saved first, because the texts, the badges and the header
// read it afterwards.
void StatsSlide::InitializeRivalStats(const RivalStatsBundle& bundle)
{
    if (bundle.YourRivalStats.isEmpty() || bundle.YourRivalStatsOverTime.isEmpty() ||
        bundle.TheirRivalStats.isEmpty() || bundle.TheirRivalStatsOverTime.isEmpty())
        return;
    _rivalStatsBundle = bundle;
    const RivalStats& mine = bundle.YourRivalStats.first();
    const RivalStats& theirs = bundle.TheirRivalStats.first();
    const bool mineMigrated = ValueOf(mine.MigratedStatsBlast) > 0;
    const bool theirsMigrated = ValueOf(theirs.MigratedStatsBlast) > 0;

    auto versus = SaveDataManager::Instance()->VersusInfo();
    if (versus->contains(_username)) {
        // This is a copy, so the changes below take effect only when it is inserted again under
        // the same name.
        UserVersusInfo record = versus->value(_username);
        // The server has not yet taken over the player's wins, so the local count is sent up. Once
        // the marker is above 0 the server's count can instead correct the local one.
        if (ValueOf(mine.MigratedStatsBlast) < 1) {
            auto transaction =
                StatsManager::Instance()->TransactionToUpdateStats<WinMigrationRivalStatTransaction>(_userID);
            // The wins and the migration entry are filled in on one transaction and committed
            // together.
            WinMigrationRivalStatTransaction& entries = transaction.GetStatTransaction();
            entries.Wins = CorvaneApi::StatisticEntry::Create(record.YourWins);
            entries.MigratedStats = CorvaneApi::StatisticEntry::Create(1);
            // A failed commit is only logged, and the page goes on with the local record. The
            // handler uses no member of the page, so it may run after the page is gone.
            transaction.Commit().Catch(Owner::Process(), [](const std::exception& error) {
                Log::Warning("[StatsSlide] the head-to-head wins were not moved: {0}", QString::fromUtf8(error.what()));
            });
            Log::Info("<color=cyan>Migrating wins VS " + _username + " - " + QString::number(record.YourWins) +
                      "</color>");
        } else if (std::abs(record.YourWins - ValueOf(mine.Wins)) > 1) {
            // A difference of one is tolerated and the local count kept: 10 locally against 11 on
            // the server stays 10, while 12 on the server replaces it.
            record.YourWins = int(ValueOf(mine.Wins));
        }
        // The rival's count is corrected only once their side is migrated; before that, their
        // server entry may not include the wins known locally.
        if (theirsMigrated && std::abs(record.TheirWins - ValueOf(theirs.Wins)) > 1)
            record.TheirWins = int(ValueOf(theirs.Wins));
        versus->insert(_username, record);
    } else if (mineMigrated || theirsMigrated) {
        // The server knows this rivalry but the local history does not, so a record is built from
        // its numbers. A side that is not migrated keeps the record's default win count.
        UserVersusInfo record;
        record.ShowRematchTile = true;
        record.LastPlayedDate = std::make_shared<SerializableDateTime>(Clock::Now());
        record.UserID = _userID;
        record.AvatarURL = _displayUser.imageURL;
        record.IsFriend = _isFriend;
        if (mineMigrated)
            record.YourWins = int(ValueOf(mine.Wins));
        if (theirsMigrated)
            record.TheirWins = int(ValueOf(theirs.Wins));
        versus->insert(_username, record);
    }

    // Checked again because the branch above may just have added the record. If there is still
    // none, the rivalry parts are hidden, but the answer counts as received all the same.
    if (versus->contains(_username)) {
        SaveDataManager::Instance()->SaveUserVersusInfos(versus);
        const UserVersusInfo record = versus->value(_username);
        // The win counts come from the reconciled record, not straight from the server, so they
        // can differ from it by one. The other figures are the server's.
        SetStat("rivalWinsYou", record.YourWins);
        SetStat("rivalWinsThem", record.TheirWins);
        SetStat("headerWinsYou", record.YourWins);
        SetStat("headerWinsThem", record.TheirWins);
        SetStat("rivalHighestYou", ValueOf(mine.HighestScore));
        SetStat("rivalHighestThem", ValueOf(theirs.HighestScore));
        SetStat("rivalAverageYou", ValueOf(mine.AverageGameScore));
        SetStat("rivalAverageThem", ValueOf(theirs.AverageGameScore));
        SetStat("rivalLongestStreakYou", ValueOf(mine.HighestWinstreak));
        SetStat("rivalLongestStreakThem", ValueOf(theirs.HighestWinstreak));
        SetStat("rivalStreakYou", ValueOf(mine.CurrentWinstreak));
        SetStat("rivalStreakThem", ValueOf(theirs.CurrentWinstreak));
        SetStat("rivalTotalYou", ValueOf(mine.TotalScore));
        SetStat("rivalTotalThem", ValueOf(theirs.TotalScore));
        SetStat("rivalBonusesYou", ValueOf(mine.LettaroAchieved));
        SetStat("rivalBonusesThem", ValueOf(theirs.LettaroAchieved));

        // Both lists are cut to as many periods as the player's own, at most four; the rival's may be shorter.
        const int kept = int(std::min<qsizetype>(4, bundle.YourRivalStatsOverTime.size()));
        // With six periods of the player's own and two of the rival's, four are kept here and two
        // there. GraphPoints still makes four points for the rival: the second entry once, then
        // the first entry three times.
        QList<double> yours, theirsOverTime;
        for (const RivalStats& period : bundle.YourRivalStatsOverTime.mid(0, kept))
            yours.append(double(ValueOf(period.AverageGameScore)));
        for (const RivalStats& period : bundle.TheirRivalStatsOverTime.mid(0, kept))
            theirsOverTime.append(double(ValueOf(period.AverageGameScore)));
        // Both lists are joined for the range, so the two curves share one scale and can be
        // compared.
        SetGraph(_rivalGraph, {{"You", GraphPoints(yours, 4)}, {"Them", GraphPoints(theirsOverTime, 4)}},
                 yours + theirsOverTime);
        // Index 0 is the period that GraphPoints draws at the right-hand end. The text is cut to a
        // whole number.
        SetStat("rivalGraphYou", qint64(yours.value(0)));
        SetStat("rivalGraphThem", qint64(theirsOverTime.value(0)));
    } else {
        Show(_rivalStatsRoot, false);
        Show(_rivalBadgesRoot, false);
    }

    _receivedRivalStats = true;
    CheckEnableLoadingPanel();
}

// Called after each answer; the first call finds the other flag missing and returns, so the page
// opens on the second, whichever order they come in. The own page needs just the regular answer.
void StatsSlide::CheckEnableLoadingPanel()
{
    if (!ReadyToDisplay())
        return;
    // Calls InitRivalBadges directly, because ToggleBadges would return early when the player's
    // own side is already marked as displayed.
    InitRivalBadges(true);
    // Without a best word every tile is shown, each carrying "-". A five-letter word on eight
    // tiles shows the first five; the loop is bounded by the tiles, so a longer word is harmless.
    const int shown = _cachedBestWord.isEmpty() ? int(_bestWordTiles.size()) : int(_cachedBestWord.size());
    for (int i = 0; i < _bestWordTiles.size(); ++i)
        Show(_bestWordTiles.at(i), i < shown);
    Show(_loadingPanel, false);
    if (_pieChart) {
        Tween::Property(_pieChart, "win", double(_wlPieChartWinTarget), 0.35);
        Tween::Property(_pieChart, "loss", double(_wlPieChartLossTarget), 0.35);
    }
    // The header is withheld while the match scene is active, where the page can also be opened.
    // The rivalry test now sees a record that InitializeRivalStats may have added.
    if (IsValidRivalry() && !LocalPlayer() && Scenes::ActiveName() != "MatchMain") {
        Show(_rivalryHeader, true);
        Show(_rivalryHeaderShadow, true);
        PlayClip("RivalryHeaderAppear");
    }
}

// Fills the three badges for one side. It returns without touching the display flag on the own
// page or without a rivalry, after which the stored record can be read without a null check.
void StatsSlide::InitRivalBadges(bool yourBadges)
{
    if (LocalPlayer() || !IsValidRivalry())
        return;
    const UserVersusInfo record = SaveDataManager::Instance()->VersusInfo()->value(_username);
    const QList<RivalStats>& side = yourBadges ? _rivalStatsBundle.YourRivalStats : _rivalStatsBundle.TheirRivalStats;
    // A side without entries falls back to a default one rather than reading past an empty list.
    const RivalStats entry = side.isEmpty() ? RivalStats() : side.first();
    // The win badge uses the reconciled head-to-head record, while the other two use the server's
    // statistics for the chosen side.
    const std::pair<RivalryBadgeType, qint64> values[] = {
        {RivalryBadgeType::Winaro, yourBadges ? record.YourWins : record.TheirWins},
        {RivalryBadgeType::Lettaro, ValueOf(entry.LettaroAchieved)},
        {RivalryBadgeType::Scoraro, ValueOf(entry.TotalScore)},
    };
    // Indexed by the numeric value of RivalryBadgeType, so the order here must match the enum. The
    // names also prefix the template's part names, as in "winaroLevel" and "winaroBar".
    static const QString kinds[] = {"winaro", "lettaro", "scoraro"};
    const RivalryBadges& badges = StatsManager::Instance()->GetRivalryBadges();
    for (const auto& [type, value] : values) {
        const QString& kind = kinds[int(type)];
        const RivalryBadgeInfo info = badges.GetCurrentRivalryBadgeInfo(type, int(value));
        if (QQuickItem* image = Part(_badgeParts, kind + "Image"); image && info.Sprites)
            image->setProperty("name", info.Sprites->RivalryBadgeSmall);
        SetStat(kind + "Level", Translate("stats_rivalry_popup_level", QString::number(info.CurrentLevel)));
        // Stays at 1 for a maxed badge, whose text shows only the value. Otherwise 30 of 120 reads
        // "30/120" and fills 0.25; a threshold of 0 gives a full bar instead of a division by
        // zero.
        double fill = 1;
        if (info.BadgeMaxed()) {
            SetStat(kind + "Progress", Translate("stats_rivalry_badge_maxed", QString::number(info.CurrentValue)));
        } else {
            SetStat(kind + "Progress",
                    QString::number(info.CurrentValue) + "/" + QString::number(info.CurrentThreshold));
            fill = info.CurrentThreshold > 0 ? std::clamp(double(info.CurrentValue) / info.CurrentThreshold, 0.0, 1.0)
                                             : 1.0;
        }
        if (QQuickItem* bar = Part(_badgeParts, kind + "Bar"))
            bar->setProperty("value", fill);
    }
    _displayingYourBadges = yourBadges;
}

// Asking for the side already shown does nothing, so the clip is not replayed.
void StatsSlide::ToggleBadges(bool yourBadges)
{
    if (yourBadges == _displayingYourBadges)
        return;
    InitRivalBadges(yourBadges);
    // Set here as well because InitRivalBadges can return before setting it, and the flag must
    // still follow the clip that is played.
    _displayingYourBadges = yourBadges;
    PlayClip(yourBadges ? "BadgesToYours" : "BadgesToTheirs");
}

// The older page.

void StatsSlideLegacy::Init(const DisplayUser& displayUser)
{
    // Unlike StatsSlide, this page stores the plain user name without the tag.
    _userID = displayUser.ID;
    _username = displayUser.username;
    _displayName = displayUser.displayName;
    _userTag = displayUser.tag;
    SetText(_playerName, _username);
    Show(_loadingPanel, true);
    _bestWordTiles = TilesOf(_bestWordTilesRoot);
    InitFriends();
    // TimeOutSequence reads this flag to tell whether usable statistics came for the current
    // player.
    _receivedValidCallback = false;
    if (_playerPicture)
        _playerPicture->TrySetProfileImageFromDisplayUser(displayUser);
}

// On the player's own page only the name is refreshed and the friend buttons are left as they are.
// For others the friend list is searched by user id, and the name found there replaces the stored
// one, which RemoveFriend later sends.
void StatsSlideLegacy::InitFriends()
{
    if (_userID == OwnUserId()) {
        if (UserMethods* account = Account())
            _username = account->CorePlayerData().GetOrCreateNew()->_username;
        return;
    }
    Show(_acceptFriendParent, false);
    Show(_rejectFriendParent, false);
    bool isFriend = false;
    if (auto* friends = Global::FriendsListController::Instance())
        for (const CorePlayerData& each : friends->FriendList().Friends())
            if (each._userId == _userID) {
                _username = each._username;
                isFriend = true;
                break;
            }
    Show(_removeFriendParent, isFriend);
    Show(_addFriendParent, !isFriend);
}

// Subscribes the handlers that OnDisable removes again, so the two must stay matched. Friend
// results reach the page through these events, so one raised while it is disabled does not change
// the buttons.
void StatsSlideLegacy::OnEnable()
{
    _statsReceivedCallback.Subscribe(this, &StatsSlideLegacy::StatsReceivedCallback);
    _addFriendCallback.Subscribe(this, &StatsSlideLegacy::AddFriendCallback);
    _removeFriendCallback.Subscribe(this, &StatsSlideLegacy::RemoveFriendCallback);
    AnalyticsInterface::OnPageOpened("StatsPage");
}

void StatsSlideLegacy::OnDisable()
{
    _statsReceivedCallback.Unsubscribe(this);
    _addFriendCallback.Unsubscribe(this);
    _removeFriendCallback.Unsubscribe(this);
}

// The result is raised as an event rather than handled directly, so AddFriendCallback runs by way
// of the subscription made in OnEnable.
void StatsSlideLegacy::AddFriend()
{
    if (!Global::ConnectionManager::HasConnectionElsePopup())
        return;
    if (auto* friends = Global::FriendsListController::Instance())
        friends->SendFavouriteRequest(Global::FriendsListController::CreateUserNameFromBits(_displayName, _userTag),
                                      "StatsPageAdd", false, [self = QPointer(this)](bool success) {
                                          if (self)
                                              self->_addFriendCallback.Raise(success);
                                      });
}

void StatsSlideLegacy::AddFriendCallback(bool success)
{
    Show(_addFriendParent, !success);
    Show(_removeFriendParent, success);
}

void StatsSlideLegacy::RemoveFriend()
{
    if (!Global::ConnectionManager::HasConnectionElsePopup())
        return;
    ShowSpinner();
    if (auto* friends = Global::FriendsListController::Instance())
        friends->RemoveFriend(_userID, _username, [self = QPointer(this)](bool success) {
            if (self)
                self->_removeFriendCallback.Raise(success);
        });
}

// Exactly one of the two buttons ends up visible: add after a successful removal, remove after a
// failed one.
void StatsSlideLegacy::RemoveFriendCallback(bool success)
{
    HideSpinner();
    Show(_addFriendParent, success);
    Show(_removeFriendParent, !success);
}

void StatsSlideLegacy::HandleError(const QString& error)
{
    HideSpinner();
    Log::Error("ERROR - " + error);
}

// Waits six seconds, then swaps the loading panel for the error panel unless StatsReceivedCallback
// has marked a valid answer by then.
Routine StatsSlideLegacy::TimeOutSequence()
{
    co_await Seconds(6);
    if (_receivedValidCallback)
        co_return;
    Show(_errorPanel, true);
    Show(_loadingPanel, false);
}

// A name missing from the template is not logged here, unlike in StatsSlide.
void StatsSlideLegacy::SetStat(const QString& name, qint64 value)
{
    SetText(_statTexts ? _statTexts->findChild<QQuickItem*>(name) : nullptr, QString::number(value));
}

QString StatsSlideLegacy::StatText(const QString& name) const
{
    QQuickItem* text = _statTexts ? _statTexts->findChild<QQuickItem*>(name) : nullptr;
    return text ? text->property("text").toString() : QString();
}

// If either pointer is null, only the loading panel is hidden. The valid flag then stays false, so
// a running TimeOutSequence still brings up the error panel.
void StatsSlideLegacy::StatsReceivedCallback(const StatsMap* data, const MetaMap* meta)
{
    if (data && meta) {
        _receivedValidCallback = true;
        // A key missing from the map reads as 0. The lambda captures by reference and is used only
        // within this call.
        const auto value = [&](const QString& key) { return data->value(key, 0); };
        const qint64 level = value("level");
        // The level is a zero-based index here too: the text shows it plus one, while the bar
        // takes the raw index.
        SetText(_levelText, QString::number(level + 1));
        if (_experienceBar)
            _experienceBar->setProperty("value", ExperienceFill(value("xp"), level));
        const qint64 wins = value("totalwins"), losses = value("totallosses");
        SetStat("totalwins", wins);
        SetStat("totallosses", losses);
        const PieTargets targets = PieChartTargets(wins, losses);
        if (_pieChart) {
            // Starts at once from whatever the pie currently shows; this page has no separate
            // reveal step to wait for.
            Tween::Property(_pieChart, "win", double(targets.win), 0.2);
            Tween::Property(_pieChart, "loss", double(targets.loss), 0.2);
        }
        // Each key names both the statistic in the map and the text item that shows it, so
        // renaming one side breaks the pair.
        for (const char* key : {"winstreak", "bestword", "averagewordscore", "averagegamescore", "dicarosachieved",
                                "leaderboardmatchesplayed", "leaderboardhighestplace", "showdownmatchesplayed",
                                "showdownscompleted", "solomatchesplayed", "soloeventscompleted"})
            SetStat(key, value(key));
        const QString word = meta->value("bestword").value("word_submitted");
        const auto own = UserStateUtil::PublicData();
        ShowBestWord(_bestWordTiles, word,
                     own && !own->CurrentTileback.isEmpty() ? own->CurrentTileback : QString("TileBack_Classic"));
        // Visibility follows the letters just written: "cat" on five tiles leaves three visible,
        // while without a word every tile carries "-" and stays visible.
        for (const auto& tile : _bestWordTiles)
            Show(tile, tile && !tile->property("letter").toString().isEmpty());
        SetText(_statTexts ? _statTexts->findChild<QQuickItem*>("topBonusRate") : nullptr,
                TopBonusRate(value("dicarosachieved"), wins, value("leaderboardmatchesplayed"), losses));
    }
    Show(_loadingPanel, false);
}
