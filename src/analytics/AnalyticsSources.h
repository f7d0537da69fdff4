#pragma once

#include "backend/CorvaneConfig.h"
#include "game/modes/records/EventConfigurationBase.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

class MvPrivateUserStateData;
class MvRoom;

/// What the analytics events read of the rest of the game, in one place. Each answer is safe to ask for at any
/// time: without its source it is the neutral one.
namespace AnalyticsSources {

/// The private user state as stored, or a new one; reading it never reports a missing record, since that report is
/// an analytics event itself.
std::shared_ptr<MvPrivateUserStateData> QuietData();
/// The level as shown: the level index + 1.
int PlayerLevel();
/// The logged-in user's id; 0 before login.
qint64 LoggedInUserId();

/// The locally stored balance of a wallet.
qint64 WalletBalance(CorvaneConfig::CurrencyId currency);
qint64 GemBalance();
qint64 TicketBalance();
qint64 DustBalance();

/// The room of the current match report; null without one.
std::shared_ptr<MvRoom> CurrentRoom();
/// Whether the user is among the player's friends.
bool IsFriend(qint64 userId);
/// The number of friends; 0 without a friends list.
int FriendCount();

/// The leaderboard room of the configuration's running occurrence, as its event id and room id.
struct LeaderboardRoom {
    QString EventId;
    QString RoomId;
};
std::optional<LeaderboardRoom> GetLeaderboard(const EventConfigurationBase& config, bool eventFinished);
/// 1-based, -1 when unknown.
int GetMyPosition(const EventConfigurationBase& config, bool finishedGame);
int GetNewPosition(const EventConfigurationBase& config, int score, bool eventFinished);
/// -1 without a room.
int GetLeaderboardSize(const EventConfigurationBase& config, bool finishedGame);
int GetMyScore(const EventConfigurationBase& config, bool eventCompleted);

/// The total tutorial funnel step the player has reached.
int TutorialFunnelStepValue();

/// Whether the match screen is loaded.
bool MatchScreenLoaded();
/// The configuration of the finished-leaderboard popup on screen; null when none is on screen.
EventConfig LeaderboardCompletePopupConfig();
/// The configuration of the event slide on screen; null when the screen is no event slide.
EventConfig EventSlideConfig();
/// Whether a slide is on screen.
bool SlideShown();

/// Rounds the player completed in the event of that id (0 without an entry).
int RoundsCompleted(const QString& eventId);

/// Whole seconds since 1970 UTC; 0 for no date.
int SecondsSince1970(const std::optional<DateTime>& date);

} // namespace AnalyticsSources
