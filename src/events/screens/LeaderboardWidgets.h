#pragma once

#include "engine/scene/Node.h"
#include "game/modes/rewards/LeaderboardConfig.h"
#include "multiplayer/adapter/MvEventBackend.h"

#include <QPointF>

#include <functional>
#include <memory>

class DisplayUser;
class PlayerAvatar;

using LeaderboardParticipant = MultiplayerEventParticipant<MvEventPlayerState>;

/// The payout slotItems of a row or a bracket: a large box, a small box, experience, dust, tickets, gems and any
/// other box, in that order. Each slot item has an `amount` text; the last also a `picture`, the box's own.
namespace RewardSlots {

constexpr int BoxSlot = 6;

/// The slot of a currency, or -1 for one without a slot.
int SlotOf(Global::EventCurrencies currency);
/// Hides every slot, then shows at most three rewards that have one, in list order, with their amounts.
void Show(const QList<QQuickItem*>& slotItems, const QList<Global::EventReward>& rewards);

} // namespace RewardSlots

/// One row of the standings: the rank, the player and the score; the player's own row is highlighted.
class LeaderboardItem : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* posText MEMBER _posText)
    Q_PROPERTY(QQuickItem* nameText MEMBER _nameText REQUIRED)
    Q_PROPERTY(QQuickItem* scoreText MEMBER _scoreText REQUIRED)
    Q_PROPERTY(QQuickItem* bg MEMBER _bg REQUIRED)
    Q_PROPERTY(QQuickItem* activeHierarchy MEMBER _activeHierarchy REQUIRED)
    Q_PROPERTY(QQuickItem* avatar MEMBER _avatar REQUIRED)

public:
    void ShowScore(int pos, const QString& points, bool isMe, std::shared_ptr<DisplayUser> displayUser,
                   bool allowProfileView);
    void UpdatePosition(int pos, bool ignoreHierarchy);
    Q_INVOKABLE void ViewProfile();

    bool ShowsPlayer() const { return _displayUser != nullptr; }

protected:
    QPointer<QQuickItem> _posText;
    QPointer<QQuickItem> _nameText;
    QPointer<QQuickItem> _scoreText;
    QPointer<QQuickItem> _bg;
    QPointer<QQuickItem> _activeHierarchy;
    QPointer<QQuickItem> _avatar;
    std::shared_ptr<DisplayUser> _displayUser;
    bool _allowProfileView = true;
};

/// A row of the top three: also the place badge and the rewards of that place.
class LeaderboardPodiumItem : public LeaderboardItem {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* firstPosObj MEMBER _firstPosObj REQUIRED)
    Q_PROPERTY(QQuickItem* secondPosObj MEMBER _secondPosObj REQUIRED)
    Q_PROPERTY(QQuickItem* thirdPosObj MEMBER _thirdPosObj REQUIRED)
    Q_PROPERTY(QQuickItem* fourthPlusPosObj MEMBER _fourthPlusPosObj REQUIRED)
    Q_PROPERTY(QList<QQuickItem*> rewardSlots MEMBER _rewardSlots REQUIRED)
    Q_PROPERTY(bool showPositionSuffixes MEMBER _showPositionSuffixes)

public:
    /// `position` is the 0-based row; `active` is not used.
    void Configure(int position, const QList<Global::EventReward>& rewards, bool active);

private:
    QPointer<QQuickItem> _firstPosObj;
    QPointer<QQuickItem> _secondPosObj;
    QPointer<QQuickItem> _thirdPosObj;
    QPointer<QQuickItem> _fourthPlusPosObj;
    QList<QQuickItem*> _rewardSlots;
    bool _showPositionSuffixes = true;
};

/// One payout bracket among the rows: its places and its rewards.
class LeaderboardRewardPanel : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* positionText MEMBER _positionText REQUIRED)
    Q_PROPERTY(QList<QQuickItem*> rewardSlots MEMBER _rewardSlots REQUIRED)

public:
    void Configure(const Global::LeaderboardConfig* config);
    /// The bracket's label: "4th - 10th place" or "1st place".
    static QString PlacesText(const Global::LeaderboardConfig& config);

private:
    QPointer<QQuickItem> _positionText;
    QList<QQuickItem*> _rewardSlots;
};

/// A scrolling list of pre-placed podium rows, filled from a room's participants ordered by score.
class Leaderboard : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* rowsHolder MEMBER _rowsHolder REQUIRED)
    Q_PROPERTY(QQuickItem* leaderboardScrollRect MEMBER _leaderboardScrollRect REQUIRED)

public:
    void Init(const QList<LeaderboardParticipant>& players, int maxPeople,
              const QList<Global::LeaderboardConfig>& leaderboard);
    Routine UpdateScrollPos(QPointer<QQuickItem> objToScrollTo, std::function<void()> afterScrollAction);
    /// The content position that brings the item to the top of the scroll view.
    static QPointF GetSnapToPositionToBringChildIntoView(QQuickItem* scrollRect, QQuickItem* item);
    /// Scrolls the view (a Flickable) so that the item is in view.
    static void ScrollTo(QQuickItem* scrollRect, QQuickItem* item);

    const QList<QPointer<LeaderboardPodiumItem>>& Rows() const { return _preSpawnedLeaderboardItems; }

protected:
    void OnCreate() override;

private:
    QPointer<QQuickItem> _rowsHolder;
    QPointer<QQuickItem> _leaderboardScrollRect;
    QList<QPointer<LeaderboardPodiumItem>> _preSpawnedLeaderboardItems;
};

/// The logged-in player's user id.
qint64 LeaderboardSelfId();
/// The room's participants, highest score first; equal scores keep the room's order.
QList<LeaderboardParticipant> OrderedByScore(const MvEventRoom& room);
