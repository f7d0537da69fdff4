#pragma once

#include "drive/Driver.h"
#include "engine/core/DateTime.h"
#include "engine/core/Random.h"
#include "shell/popups/PopupTypes.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

/// A month of daily play, as a player plays it: from the terms and the first games, then day after day the daily
/// challenge, a few matches, whatever events are live, the rewards to claim, the packs to open and the shop. All of
/// it by taps and the driver's autoplay on the real game; the clock moves on to the next morning between days. Needs
/// a running game on a new profile (Game::Start on a virtual clock).
namespace Month {

struct Plan {
    int days = 30;
    int matchesPerDay = 3;      ///< quick matches a day, besides the daily challenge and the events
    int eventMatchesPerDay = 2; ///< matches of each live leaderboard a day, as far as the event lets
    /// Matches of each ladder, solo climb and journey an evening at most: the player plays on while the event lets,
    /// and waits out a short lock (or skips it with gems to spare) until bedtime.
    int climbMatchesPerDay = 8;
    int seed = 1;  ///< of the player's own choices
    QString shots; ///< a folder for a picture of each day's home screen; none when empty
};

/// How often something was reached, and first on which day (1 is the first day; 0 never).
struct Tally {
    int firstDay = 0;
    int count = 0;
    qint64 amount = 0;
};

struct Day {
    int level = 0;
    int tiles = 0;
    int cards = 0;
    int dailyStreak = 0;
    qint64 gems = 0;
    qint64 tickets = 0;
    qint64 dust = 0;
};

struct Figures {
    QMap<QString, Tally> live;      ///< by event kind: days on which it was on in the evening
    QMap<QString, Tally> entered;   ///< by event kind: matches started
    QMap<QString, Tally> won;       ///< by event kind: matches that moved a ladder, climb or journey on
    QMap<QString, Tally> finished;  ///< by event kind: an occurrence played to its end
    QMap<QString, int> furthest;    ///< by event kind: the most rounds won in one occurrence
    QMap<QString, Tally> rounds;    ///< by ladder round, climb step or journey node ("Showdown 4"): matches played
    QMap<QString, Tally> roundsWon; ///< the same, won
    QMap<QString, Tally> rewards;   ///< by reward kind
    QMap<QString, Tally> spent;     ///< by currency
    QList<Day> days;
    int tilesInCatalogue = 0;
    int matches = 0;
    int stuck = 0; ///< times the player found nothing to do on a screen for a minute and had to press back
    QStringList stuckScreens;
};

/// The event kinds a month must reach, and the reward kinds.
QStringList EventKinds();
QStringList RewardKinds();

class Player {
public:
    explicit Player(Plan plan);

    /// Plays the whole plan; false when the game could not be played on (a fault, or a screen that would not let
    /// the player go).
    bool PlayTheMonth();
    const Figures& figures() const { return _figures; }
    /// What the month never reached, as "event entered Blitz" or "reward Chest"; empty when it reached every kind.
    /// With `everything`, also every box of the catalogue ("reward Box:Lootbox_ChestGold") and every ladder, solo
    /// climb and journey played to its end.
    QStringList Missing(bool everything = true) const;
    /// The figures as a table, a line each.
    QString Report() const;
    QString LastScreen() const;
    QString MatchState() const;
    QString Failure() const { return _failure; }

private:
    bool WalkTheRoad();
    bool Settle(double seconds = 300);
    bool ActOnScreen();
    void AnswerPopup(const QStringList& buttons);
    bool StartAndPlay(const QString& kind);
    bool PlayMatch();
    bool OpenEventsTab();
    bool PlayEvent(const QString& kind);
    bool PlayClimbs(const QStringList& kinds, const DateTime& until);
    void WaitAWhile(double minutes);
    bool ClaimOnRewardsTab();
    bool VisitShop();
    bool OpenTilesTab();
    void NextMorning();
    void ReadAnalytics();
    void Count(QMap<QString, Tally>& tallies, const QString& kind, qint64 amount = 1);
    void NoteMatchStart();
    void NoteFinishedEvents();
    void CloseDay();
    bool Fail(const QString& why);

    Plan _plan;
    Driver _driver;
    Figures _figures;
    int _day = 1;
    qint64 _analyticsSeen = 0; ///< lines of the analytics log already counted
    QString _lastAnalyticsLine;
    QMap<QString, bool> _completeBefore; ///< event ids whose completion is counted
    QMap<QString, int> _laps;            ///< never-ending journeys: the times round counted, by event id
    QString _failure;
    bool _inMatch = false;
    int _popupTries = 0; ///< taps on the popup in front since it came
    PopupTypes _popupInFront = PopupTypes::None;
    /// This morning's lost streak was bought back or started anew, so the challenge may be asked for again.
    bool _decidedStreak = false;
    int _experience = 0;
    Random _random;
};

} // namespace Month
