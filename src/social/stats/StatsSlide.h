#pragma once

#include "multiplayer/adapter/MvRoom.h"
#include "playerstate/profile/DisplayUser.h"
#include "playerstate/stats/StatRecords.h"
#include "shell/slides/SlideBase.h"

#include <QHash>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>

#include <functional>
#include <memory>

class Avatar;

/// What the statistics pages compute from the server's numbers, apart from the screen.
namespace StatsPage {

/// The pie's loss and win sections: half and half when wins and losses are equal, else each side's share.
struct PieTargets {
    float loss = 0.5F;
    float win = 0.5F;
};
PieTargets PieChartTargets(qint64 wins, qint64 losses);
/// The share of games with a top bonus, as "12.5%"; "0%" when no game was played.
QString TopBonusRate(qint64 achieved, qint64 wins, qint64 leaderboardMatches, qint64 losses);
/// `count` points at x = 0, 1, ... taken from index min(length - 1, count - 1) downwards, never below 0, so that the
/// oldest period comes first and a short list repeats its first entry.
QList<QPointF> GraphPoints(const QList<double>& values, int count);
/// The vertical view of a graph of these values: origin and size.
QPointF GraphRange(const QList<double>& values);
/// The letter on each of `tiles` tiles: the word's letters in upper case, and "-" on all of them without a word.
QStringList BestWordLetters(const QString& word, int tiles);
/// The experience bar's fill for the experience within a level index, the index held to the level table.
double ExperienceFill(qint64 xp, qint64 level);
/// An absent entry counts as 0.
qint64 ValueOf(const CorvaneApi::StatisticEntry& entry);

} // namespace StatsPage

/// One player's statistics page: level, experience, wins and losses, streaks, the best word, scores and event counts,
/// a graph of the average game score and, for another player, the rivalry with them: head-to-head wins, both sides'
/// statistics, a graph of both and three rivalry badges for either side, with the follow and match buttons. The page
/// stays behind its loading panel until both answers are in. The other player's numbers come from the server and are
/// read defensively: a missing entry is 0 and every index is held inside its list.
class StatsSlide : public SlideBase {
    Q_OBJECT
    Q_PROPERTY(Avatar* playerPicture MEMBER _playerPicture REQUIRED)
    Q_PROPERTY(QQuickItem* playerName MEMBER _playerName REQUIRED)
    Q_PROPERTY(QQuickItem* headerText MEMBER _headerText REQUIRED)
    Q_PROPERTY(QQuickItem* levelText MEMBER _levelText REQUIRED)
    /// A Bar: its `value` is set.
    Q_PROPERTY(QQuickItem* experienceBar MEMBER _experienceBar REQUIRED)
    Q_PROPERTY(QQuickItem* addFriendParent MEMBER _addFriendParent REQUIRED)
    Q_PROPERTY(QQuickItem* removeFriendParent MEMBER _removeFriendParent REQUIRED)
    Q_PROPERTY(QQuickItem* challengeButton MEMBER _challengeButton REQUIRED)
    Q_PROPERTY(QQuickItem* acceptButton MEMBER _acceptButton REQUIRED)
    Q_PROPERTY(QQuickItem* yourMoveButton MEMBER _yourMoveButton REQUIRED)
    Q_PROPERTY(QQuickItem* theirMoveButton MEMBER _theirMoveButton REQUIRED)
    Q_PROPERTY(QQuickItem* rivalryHeader MEMBER _rivalryHeader REQUIRED)
    Q_PROPERTY(QQuickItem* rivalryHeaderShadow MEMBER _rivalryHeaderShadow REQUIRED)
    Q_PROPERTY(QQuickItem* playerStatsRoot MEMBER _playerStatsRoot REQUIRED)
    Q_PROPERTY(QQuickItem* rivalStatsRoot MEMBER _rivalStatsRoot REQUIRED)
    Q_PROPERTY(QQuickItem* rivalBadgesRoot MEMBER _rivalBadgesRoot REQUIRED)
    Q_PROPERTY(QQuickItem* loadingPanel MEMBER _loadingPanel REQUIRED)
    /// A StatsPie: its `win` and `loss` shares are set.
    Q_PROPERTY(QQuickItem* pieChart MEMBER _pieChart REQUIRED)
    /// StatsGraphs: their `series`, `origin` and `size` are set.
    Q_PROPERTY(QQuickItem* graph MEMBER _graph REQUIRED)
    Q_PROPERTY(QQuickItem* rivalGraph MEMBER _rivalGraph REQUIRED)
    /// Its children are the best word's tiles, each with a `letter` and a `design`.
    Q_PROPERTY(QQuickItem* bestWordTiles MEMBER _bestWordTilesRoot REQUIRED)
    Q_PROPERTY(Avatar* yourRivalPicture MEMBER _yourRivalPicture REQUIRED)
    Q_PROPERTY(Avatar* theirRivalPicture MEMBER _theirRivalPicture REQUIRED)
    Q_PROPERTY(QQuickItem* yourRivalName MEMBER _yourRivalName REQUIRED)
    Q_PROPERTY(QQuickItem* theirRivalName MEMBER _theirRivalName REQUIRED)
    /// The statistic texts, by name: "wins", "rivalWinsYou", "winaroLevel" and so on (see the template).
    Q_PROPERTY(QQuickItem* statTexts MEMBER _statTexts REQUIRED)
    /// The badges' pictures and bars, by the same names as the texts: "winaroImage", "winaroBar" and so on.
    Q_PROPERTY(QQuickItem* badgeParts MEMBER _badgeParts REQUIRED)

public:
    /// The template of the page.
    static inline const QString STATS_FILE = "StatsSlide";

    void Init(const DisplayUser& displayUser, const QString& fromLocation);
    void InitFriendship();
    void InitStats();
    void InitRivalStats();
    void InitializeRegularStats(const RegularStatsBundle& bundle);
    void InitializeRivalStats(const RivalStatsBundle& bundle);
    void CheckEnableLoadingPanel();
    void InitRivalBadges(bool yourBadges);
    Q_INVOKABLE void ToggleBadges(bool yourBadges);
    Q_INVOKABLE void AddFriend();
    Q_INVOKABLE void RemoveFriend();
    void AddFriendCallback(bool success);
    void RemoveFriendCallback(bool success);
    Q_INVOKABLE void ChallengePlayer();
    Q_INVOKABLE void AcceptChallenge();
    Q_INVOKABLE void ContinueMatch();

    /// The page shows the player themself.
    bool LocalPlayer() const;
    /// The head-to-head history holds this player.
    bool IsValidRivalry() const;
    /// Both statistics answers have arrived.
    bool ReadyToDisplay() const { return _receivedPlayerStats && _receivedRivalStats; }
    bool DisplayingYourBadges() const { return _displayingYourBadges; }
    const QString& CachedBestWord() const { return _cachedBestWord; }
    /// The shown text of a statistic.
    QString StatText(const QString& name) const;

private:
    QQuickItem* Part(QQuickItem* root, const QString& name) const;
    void SetStat(const QString& name, const QString& text);
    void SetStat(const QString& name, qint64 value) { SetStat(name, QString::number(value)); }
    void ShowMatchButton(QQuickItem* button);
    void SetGraph(QQuickItem* graph, const QList<std::pair<QString, QList<QPointF>>>& curves,
                  const QList<double>& values);
    std::shared_ptr<MvRoom> RunningMatch() const;
    std::shared_ptr<MvRoom> ReceivedInvite() const;

    QPointer<Avatar> _playerPicture;
    QPointer<QQuickItem> _playerName;
    QPointer<QQuickItem> _headerText;
    QPointer<QQuickItem> _levelText;
    QPointer<QQuickItem> _experienceBar;
    QPointer<QQuickItem> _addFriendParent;
    QPointer<QQuickItem> _removeFriendParent;
    QPointer<QQuickItem> _challengeButton;
    QPointer<QQuickItem> _acceptButton;
    QPointer<QQuickItem> _yourMoveButton;
    QPointer<QQuickItem> _theirMoveButton;
    QPointer<QQuickItem> _rivalryHeader;
    QPointer<QQuickItem> _rivalryHeaderShadow;
    QPointer<QQuickItem> _playerStatsRoot;
    QPointer<QQuickItem> _rivalStatsRoot;
    QPointer<QQuickItem> _rivalBadgesRoot;
    QPointer<QQuickItem> _loadingPanel;
    QPointer<QQuickItem> _pieChart;
    QPointer<QQuickItem> _graph;
    QPointer<QQuickItem> _rivalGraph;
    QPointer<QQuickItem> _bestWordTilesRoot;
    QList<QPointer<QQuickItem>> _bestWordTiles;
    QPointer<Avatar> _yourRivalPicture;
    QPointer<Avatar> _theirRivalPicture;
    QPointer<QQuickItem> _yourRivalName;
    QPointer<QQuickItem> _theirRivalName;
    QPointer<QQuickItem> _statTexts;
    QPointer<QQuickItem> _badgeParts;

    qint64 _userID = 0;
    QString _username;
    QString _userTag;
    QString _displayName;
    DisplayUser _displayUser;
    bool _isFriend = false;
    bool _receivedPlayerStats = false;
    bool _receivedRivalStats = false;
    bool _displayingYourBadges = true;
    QString _cachedBestWord;
    RegularStatsBundle _regularStatsBundle;
    RivalStatsBundle _rivalStatsBundle;
    float _wlPieChartWinTarget = 0;
    float _wlPieChartLossTarget = 0;
    std::shared_ptr<MvRoom> _matchRoom;
};

/// The older statistics page, which reads a flat map of statistics with the best word's metadata beside it.
class StatsSlideLegacy : public SlideBase {
    Q_OBJECT
    Q_PROPERTY(Avatar* playerPicture MEMBER _playerPicture REQUIRED)
    Q_PROPERTY(QQuickItem* playerName MEMBER _playerName REQUIRED)
    Q_PROPERTY(QQuickItem* levelText MEMBER _levelText REQUIRED)
    Q_PROPERTY(QQuickItem* experienceBar MEMBER _experienceBar REQUIRED)
    Q_PROPERTY(QQuickItem* addFriendParent MEMBER _addFriendParent REQUIRED)
    Q_PROPERTY(QQuickItem* removeFriendParent MEMBER _removeFriendParent REQUIRED)
    Q_PROPERTY(QQuickItem* acceptFriendParent MEMBER _acceptFriendParent REQUIRED)
    Q_PROPERTY(QQuickItem* rejectFriendParent MEMBER _rejectFriendParent REQUIRED)
    Q_PROPERTY(QQuickItem* pendingFriendParent MEMBER _pendingFriendParent REQUIRED)
    Q_PROPERTY(QQuickItem* errorPanel MEMBER _errorPanel REQUIRED)
    Q_PROPERTY(QQuickItem* loadingPanel MEMBER _loadingPanel REQUIRED)
    Q_PROPERTY(QQuickItem* pieChart MEMBER _pieChart REQUIRED)
    Q_PROPERTY(QQuickItem* bestWordTiles MEMBER _bestWordTilesRoot REQUIRED)
    Q_PROPERTY(QQuickItem* statTexts MEMBER _statTexts REQUIRED)

public:
    using StatsMap = QHash<QString, qint64>;
    using MetaMap = QHash<QString, QHash<QString, QString>>;

    void Init(const DisplayUser& displayUser);
    void InitFriends();
    void InitStats() { _receivedValidCallback = false; }
    void StatsReceivedCallback(const StatsMap* data, const MetaMap* meta);
    Q_INVOKABLE void AddFriend();
    Q_INVOKABLE void RemoveFriend();
    void AddFriendCallback(bool success);
    void RemoveFriendCallback(bool success);
    void HandleError(const QString& error);
    Routine TimeOutSequence();

    QString StatText(const QString& name) const;
    bool ReceivedValidCallback() const { return _receivedValidCallback; }

    /// Raised with the statistics once they are read; nothing reads them in this version of the game.
    Event<const StatsMap*, const MetaMap*> _statsReceivedCallback;
    Event<bool> _addFriendCallback;
    Event<bool> _removeFriendCallback;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetStat(const QString& name, qint64 value);

    QPointer<Avatar> _playerPicture;
    QPointer<QQuickItem> _playerName;
    QPointer<QQuickItem> _levelText;
    QPointer<QQuickItem> _experienceBar;
    QPointer<QQuickItem> _addFriendParent;
    QPointer<QQuickItem> _removeFriendParent;
    QPointer<QQuickItem> _acceptFriendParent;
    QPointer<QQuickItem> _rejectFriendParent;
    QPointer<QQuickItem> _pendingFriendParent;
    QPointer<QQuickItem> _errorPanel;
    QPointer<QQuickItem> _loadingPanel;
    QPointer<QQuickItem> _pieChart;
    QPointer<QQuickItem> _bestWordTilesRoot;
    QList<QPointer<QQuickItem>> _bestWordTiles;
    QPointer<QQuickItem> _statTexts;

    bool _receivedValidCallback = false;
    qint64 _userID = 0;
    QString _username;
    QString _displayName;
    QString _userTag;
};
