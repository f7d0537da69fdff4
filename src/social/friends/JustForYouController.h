#pragma once

#include "backend/statistics/UserWithStatEntries.h"
#include "engine/core/Event.h"
#include "engine/scene/Singleton.h"
#include "playerstate/profile/DisplayUser.h"
#include "playerstate/stats/StatRecords.h"

#include <QStringList>

#include <memory>
#include <optional>

class SerializableDateTime;

/// One suggested opponent: who, why (a label key) and their value where the reason has one.
class JustForYouItem {
public:
    JustForYouItem() = default;
    JustForYouItem(QString itemID, std::shared_ptr<DisplayUser> opponent, QString labelID, int stat, int delta)
        : _itemID(std::move(itemID)),
          _opponent(std::move(opponent)),
          _labelID(std::move(labelID)),
          _stat(stat),
          _delta(delta)
    {
    }

    const QString& ItemID() const { return _itemID; }
    void SetItemID(const QString& id) { _itemID = id; }
    const std::shared_ptr<DisplayUser>& Opponent() const { return _opponent; }
    const QString& LabelID() const { return _labelID; }
    int Stat() const { return _stat; }
    int Delta() const { return _delta; }
    int BgNum() const { return _bgNum; }
    void SetBgNum(int number) { _bgNum = number; }

private:
    QString _itemID;
    std::shared_ptr<DisplayUser> _opponent;
    QString _labelID;
    int _stat = 0;
    int _delta = 0;
    int _bgNum = 1;
};

/// Suggests online players of like strength: it announces the player under a rating namespace of their language,
/// asks for up to ten online players near the player's rating with their statistics, and keeps at most one
/// suggestion for each reason and each player. It refreshes every five minutes while classic games are on.
class JustForYouController : public Singleton<JustForYouController> {
    Q_OBJECT

public:
    static constexpr double REFRESH_SECONDS = 300;
    static inline const QString JFY_LABEL_SIMILAR_AVERAGE_GAME_SCORE = "jfy_label_similar_average_game_score";
    static inline const QString JFY_LABEL_SIMILAR_HIGHEST_GAME_SCORE = "jfy_label_similar_highest_game_score";
    static inline const QString JFY_LABEL_SIMILAR_CURRENT_WIN_STREAK = "jfy_label_similar_current_win_streak";
    static inline const QString JFY_LABEL_SIMILAR_LETTARO_RATE = "jfy_label_similar_lettaro_rate";
    static inline const QString JFY_LABEL_PLAYS_AT_YOUR_PACE = "jfy_label_plays_at_your_pace";
    static inline const QString JFY_LABEL_SIMILAR_HIGHEST_WIN_STREAK = "jfy_label_similar_highest_win_streak";
    static inline const QString JFY_LABEL_SIMILAR_BEST_PVP_WORD_SCORE = "jfy_label_similar_best_pvp_word_score";
    static inline const QString JFY_LABEL_CURRENTLY_ONLINE = "jfy_label_currently_online";
    // The statistics that the online players are asked for.
    static inline const QString JFY_STAT_HIGHEST_GAME_SCORE = "highestgamescore";
    static inline const QString JFY_STAT_AVERAGE_GAME_SCORE = "averagegamescore";
    static inline const QString JFY_STAT_LETTAROS_ACHIEVED = "dicarosachieved";
    static inline const QString JFY_STAT_TOTAL_WINS = "totalwins";
    static inline const QString JFY_STAT_TOTAL_LOSSES = "totallosses";
    static inline const QString JFY_STAT_LEADERBOARD_MATCHES = "leaderboardmatchesplayed";
    static inline const QString JFY_STAT_WINSTREAK = "winstreak";
    static inline const QString JFY_STAT_HIGHEST_WINSTREAK = "highestwinstreak";
    static inline const QString JFY_STAT_PVP_BEST_WORD = "pvpbestword";
    static inline const QString JFY_STAT_LOGINS = "logins";

    static JustForYouController* GetInstance() { return Existing(); }

    Event<> OnJustForYouRefresh;

    void Init();
    void RefreshAll();
    void OptInStatusChanged();
    void UpdateJFYPreferences(bool receiveChallenges, std::shared_ptr<SerializableDateTime> snoozeEndTime);
    void LanguageChanged();
    bool IsOKToDisplay() const;
    const QList<JustForYouItem>& JustForYouItems() const { return _justForYouItems; }
    double EloRanking() const { return _eloRanking; }

    /// For the rebuild: the player's statistics and the players found.
    void InitializeRegularStats(const RegularStatsBundle& bundle);
    void FindUsersResponse(const QList<CorvaneApi::UserWithStatEntries>& users);
    /// One reason for one opponent, or none when their values are too far apart or either is 0.
    static std::optional<JustForYouItem> ConfigureNewItem(const QString& label,
                                                          const CorvaneApi::UserWithStatEntries& opponentStats,
                                                          const RegularStats& stats,
                                                          const QList<RegularStats>& statsOverTime,
                                                          const std::shared_ptr<DisplayUser>& displayUser);
    /// The rounded percentage of top bonuses among all matches; 0 without matches.
    static int LettaroRate(int achieved, int wins, int losses, int leaderboardMatches);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void GetOurRanking();
    void UpdateJustForYou();
    void TestUpdateActivity();
    void TestGetOurStats();
    void FindUsers();
    void ConfigureJustForYouItems();

    bool _allowJFY = true;
    double _eloRanking = 0;
    QString _JFYNamespace;
    bool _hasOptedIn = false;
    bool _initialised = false;
    /// When the pending refresh is due, on the real clock; below 0 while none is pending.
    double _refreshTimer = -1;
    std::optional<RegularStatsBundle> _regularStatsBundle;
    std::optional<QList<CorvaneApi::UserWithStatEntries>> _opponentsStats;
    bool _receivedUsersResponse = false;
    bool _receivedStatsResponse = false;
    QList<JustForYouItem> _justForYouItems;
    QStringList _labelsToDisplay{JFY_LABEL_SIMILAR_AVERAGE_GAME_SCORE, JFY_LABEL_SIMILAR_HIGHEST_GAME_SCORE,
                                 JFY_LABEL_SIMILAR_CURRENT_WIN_STREAK, JFY_LABEL_SIMILAR_LETTARO_RATE,
                                 JFY_LABEL_PLAYS_AT_YOUR_PACE,         JFY_LABEL_SIMILAR_HIGHEST_WIN_STREAK,
                                 JFY_LABEL_SIMILAR_BEST_PVP_WORD_SCORE};
};
