/*
 * Orders a room's participants by score and fills the standings with them: ranks, names, scores
 * and payout slots. Leaderboard collects its rows once on creation; Init then takes the list index
 * as the place, so it expects players already in score order, which OrderedByScore provides. Each
 * kept row first gets its badge and rewards, then its player, and the view scrolls to the
 * logged-in player's row a frame later. Podium rows and payout panels both draw their rewards
 * through RewardSlots::Show.
 */
#include "events/screens/LeaderboardWidgets.h"

#include "backend/Corvane.h"
#include "economy/rewards/LootBox.h"
#include "economy/rewards/RewardUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Texts.h"
#include "engine/scene/Items.h"
#include "engine/scene/QmlType.h"
#include "game/modes/util/EventUtil.h"
#include "playerstate/profile/DisplayUser.h"
#include "playerstate/profile/LocalProfileManager.h"
#include "shell/slides/SlidesScript.h"
#include "social/avatar/Avatar.h"

#include <algorithm>

QML_TYPE(LeaderboardItem)
QML_TYPE(LeaderboardPodiumItem)
QML_TYPE(LeaderboardRewardPanel)
QML_TYPE(Leaderboard)

using Global::EventCurrencies;

// Gives 0 while there is no backend object or it has no queue executor, so callers need no null
// check.
qint64 LeaderboardSelfId()
{
    Corvane* corvane = Corvane::Existing();
    return corvane && corvane->QueueExecutor() ? corvane->QueueExecutor()->UserId : 0;
}

QList<LeaderboardParticipant> OrderedByScore(const MvEventRoom& room)
{
    const QList<LeaderboardParticipant> players = room.GetAllParticipants();
    // Indices are sorted instead of participants because std::sort is not stable: the index is
    // what remains of the room's order. Scores 50, 80, 50 give the order 1, 0, 2.
    QList<qsizetype> order;
    for (qsizetype at = 0; at < players.size(); ++at)
        order.append(at);
    // Equal scores keep the room's order.
    std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        return players[a].State.Score != players[b].State.Score ? players[a].State.Score > players[b].State.Score
                                                                : a < b;
    });
    QList<LeaderboardParticipant> ordered;
    for (qsizetype at : order)
        ordered.append(players[at]);
    return ordered;
}

namespace RewardSlots {

// The numbers are positions in the slot list set up in QML, so both must change together. BoxSlot
// is not returned here; Show picks it itself for boxes that get -1.
int SlotOf(EventCurrencies currency)
{
    switch (currency) {
    case EventCurrencies::CurrencyChestGold:
        return 0;
    case EventCurrencies::CurrencyChestSilver:
        return 1;
    case EventCurrencies::XP:
        return 2;
    case EventCurrencies::CraftingDust:
        return 3;
    case EventCurrencies::Ticket:
        return 4;
    case EventCurrencies::Gem:
        return 5;
    default:
        return -1;
    }
}

void Show(const QList<QQuickItem*>& slotItems, const QList<Global::EventReward>& rewards)
{
    // A row may be filled again with other rewards, so slots left over from the previous list have
    // to go first.
    for (QQuickItem* slot : slotItems)
        if (slot)
            slot->setVisible(false);
    int shown = 0;
    for (const Global::EventReward& reward : rewards) {
        // The limit counts rewards that were shown, not entries read: a reward without a slot is
        // passed over and leaves room for a later one.
        if (shown >= 3)
            break;
        int slot = SlotOf(reward.Currency);
        // Any other box shows in the box slot, as its own picture.
        QString picture;
        // Only currencies without a slot of their own get here, so the gold and silver chests keep
        // slots 0 and 1. If no box can be found for the reward, the slot stays -1 and the reward
        // is skipped.
        if (slot < 0 && Economy::RewardUtil::IsRewardLootboxType(reward))
            if (const auto box = Economy::RewardUtil::GetLootboxAndSetFromEventReward(reward); box && box->LootBox) {
                slot = BoxSlot;
                picture = box->LootBox->LootBoxImage;
            }
        // The slot list may be shorter than seven or hold null entries; with six items, for
        // example, slot 6 is out of range and other boxes are not shown.
        if (slot < 0 || slot >= slotItems.size() || !slotItems[slot])
            continue;
        if (!picture.isEmpty())
            slotItems[slot]->setProperty("picture", picture);
        slotItems[slot]->setVisible(true);
        slotItems[slot]->setProperty("amount", QString::number(reward.Amount));
        ++shown;
    }
}

} // namespace RewardSlots

// A null displayUser means an unfilled place: the rank stays visible, while avatar, name and score
// are hidden and `points` is ignored. The user is kept for ViewProfile and ShowsPlayer.
void LeaderboardItem::ShowScore(int pos, const QString& points, bool isMe, std::shared_ptr<DisplayUser> displayUser,
                                bool allowProfileView)
{
    _displayUser = std::move(displayUser);
    _allowProfileView = allowProfileView;
    _activeHierarchy->setVisible(true);
    if (_posText)
        _posText->setProperty("text", QString::number(pos) + EventUtil::GetNumberSuffix(pos, true));
    if (_displayUser) {
        if (auto* avatar = qobject_cast<Avatar*>(_avatar.data()))
            avatar->TrySetProfileImageFromDisplayUser(*_displayUser);
        _nameText->setProperty("text", _displayUser->displayName);
        _scoreText->setProperty("text", points);
    } else {
        _avatar->setVisible(false);
        _nameText->setVisible(false);
        _scoreText->setVisible(false);
    }
    _bg->setVisible(isMe);
}

// Rewrites the rank alone. Unless ignoreHierarchy is set it also hides the row's active part,
// which ShowScore makes visible again.
void LeaderboardItem::UpdatePosition(int pos, bool ignoreHierarchy)
{
    if (!ignoreHierarchy)
        _activeHierarchy->setVisible(false);
    if (_posText)
        _posText->setProperty("text", QString::number(pos) + EventUtil::GetNumberSuffix(pos, true));
}

// Needs both permission and a user. Leaderboard::Init passes false for the permission, so clicks
// on its rows do nothing.
void LeaderboardItem::ViewProfile()
{
    if (!_allowProfileView || !_displayUser)
        return;
    Log::Info("View profile click");
    if (SlidesScript* slides = SlidesScript::getInstance())
        slides->ShowStats();
}

void LeaderboardPodiumItem::Configure(int position, const QList<Global::EventReward>& rewards, bool)
{
    QQuickItem* const badges[] = {_firstPosObj, _secondPosObj, _thirdPosObj};
    // The first three rows have their own badge and the rest share the last one. Row 0 takes the
    // first badge with the number 1; row 5 takes the shared badge with the number 6.
    QQuickItem* badge = position >= 0 && position < 3 ? badges[position] : _fourthPlusPosObj.data();
    const int number = position + 1;
    badge->setVisible(true);
    badge->setProperty("text", _showPositionSuffixes
                                   ? QString::number(number) + EventUtil::GetNumberSuffix(number, true)
                                   : QString::number(number));
    RewardSlots::Show(_rewardSlots, rewards);
}

QString LeaderboardRewardPanel::PlacesText(const Global::LeaderboardConfig& config)
{
    const int best = config.PayoutBestPosition;
    const int worst = config.PayoutWorstPosition;
    if (best == worst)
        return QString::number(best) + EventUtil::GetNumberSuffix(best, true) + " " + Translate("reward_panel_place");
    return QString::number(best) + EventUtil::GetNumberSuffixRange(best) + " - " + QString::number(worst) +
           EventUtil::GetNumberSuffixRange(worst) + " " + Translate("reward_panel_place");
}

void LeaderboardRewardPanel::Configure(const Global::LeaderboardConfig* config)
{
    // Without a bracket the panel keeps whatever it showed before.
    if (!config)
        return;
    _positionText->setProperty("text", PlacesText(*config));
    RewardSlots::Show(_rewardSlots, config->Rewards);
}

void Leaderboard::OnCreate()
{
    // Init works on this list, so it has an effect only after creation. The order in which the
    // rows are found becomes the order of the places.
    for (LeaderboardPodiumItem* row : FindAllBelow<LeaderboardPodiumItem>(_rowsHolder))
        _preSpawnedLeaderboardItems.append(row);
}

void Leaderboard::Init(const QList<LeaderboardParticipant>& players, int maxPeople,
                       const QList<Global::LeaderboardConfig>& leaderboard)
{
    const qint64 self = LeaderboardSelfId();
    QPointer<QQuickItem> own;
    // The loop header has no increment because removing a row moves the next one into index i.
    // With 10 rows and maxPeople 3, i stays at 3 while seven rows are removed.
    for (int i = 0; i < _preSpawnedLeaderboardItems.size();) {
        LeaderboardPodiumItem* row = _preSpawnedLeaderboardItems[i];
        if (i >= maxPeople) {
            // The rows come from the template's repeater, which owns them: an extra one is hidden, not destroyed.
            _preSpawnedLeaderboardItems.removeAt(i);
            if (row)
                row->setVisible(false);
            continue;
        }
        // A row that has been destroyed still uses up its index, so the rows after it keep their
        // places.
        if (!row) {
            ++i;
            continue;
        }
        // Configure counts rows from 0, while the reward lookup counts places from 1.
        row->Configure(i, EventUtil::GetLeaderboardRewardForPosition(i + 1, leaderboard), true);
        if (i < players.size()) {
            const LeaderboardParticipant& player = players[i];
            const bool isMe = player.RoomParticipant && player.RoomParticipant->UserId() == self;
            row->ShowScore(i + 1, QString::number(player.State.Score), isMe,
                           LocalProfileManager::GetDisplayUserFromEventRoomParticipant(player), false);
            if (isMe)
                own = row;
        } else {
            // Fewer players than rows: the place and its rewards remain on show, and the null user
            // hides the score, so the "0" is not seen.
            row->ShowScore(i + 1, "0", false, nullptr, false);
        }
        ++i;
    }
    // A player ranked below the last kept row has no row here, and the view is then not scrolled.
    if (own)
        StartRoutine(UpdateScrollPos(own, {}));
}

QPointF Leaderboard::GetSnapToPositionToBringChildIntoView(QQuickItem* scrollRect, QQuickItem* item)
{
    if (!scrollRect || !item)
        return {};
    QQuickItem* content = scrollRect->property("contentItem").value<QQuickItem*>();
    // Measured against the content item, the position does not depend on how far the view is
    // scrolled. An item 300 down the content gives y = -300.
    const QPointF at = item->mapToItem(content ? content : scrollRect, QPointF(0, 0));
    return {0 - at.x(), 0 - at.y()};
}

void Leaderboard::ScrollTo(QQuickItem* scrollRect, QQuickItem* item)
{
    if (!scrollRect || !item)
        return;
    // The snap position is a negative offset, so it is negated back into a distance from the
    // content's top.
    const double wanted = -GetSnapToPositionToBringChildIntoView(scrollRect, item).y();
    const double most = std::max(0.0, scrollRect->property("contentHeight").toDouble() - scrollRect->height());
    // Leaves a third of the view above the item, within the scrollable range. For an item at 900
    // in a view 600 high over content of 2000, contentY becomes 900 - 200 = 700, below the limit
    // of 1400; an item at 100 gives -100, clamped to 0. Content shorter than the view makes the
    // limit 0.
    scrollRect->setProperty("contentY", std::clamp(wanted - scrollRect->height() / 3, 0.0, most));
}

Routine Leaderboard::UpdateScrollPos(QPointer<QQuickItem> objToScrollTo, std::function<void()> afterScrollAction)
{
    // Init has just shown and hidden rows, so positions are measured a frame later, once the
    // layout could follow. If the target is destroyed meanwhile, its QPointer is null and ScrollTo
    // does nothing, but the follow-up action still runs.
    co_await NextFrame();
    ScrollTo(_leaderboardScrollRect, objToScrollTo);
    if (afterScrollAction)
        afterScrollAction();
}
