/*
 * Pays out finished leaderboard events and shows the result, by two routes that share the helpers
 * at the top. On one, a completion popup works out the player's rank and bracket, and its claim
 * marks the room and opens a chest that grants the rewards and animates them. On the other, a home
 * page button opens a popup that claims one leaderboard or several at once and grants without a
 * chest. Both routes mark the room before they grant, since the claimed mark is what takes a room
 * off the list of claimable ones. The counters are told to count up as the popups close, not at
 * the moment of the grant.
 */
#include "events/screens/LeaderboardPopups.h"

#include "analytics/AnalyticsInterface.h"
#include "analytics/MagicTracker.h"
#include "economy/reveals/LootboxRewardItem.h"
#include "economy/rewards/RewardManager.h"
#include "economy/rewards/RewardUtil.h"
#include "economy/tiles/RevealSound.h"
#include "engine/core/Log.h"
#include "engine/core/Texts.h"
#include "engine/scene/Items.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/Templates.h"
#include "events/EventStatTransactions.h"
#include "events/runtime/EventController.h"
#include "events/runtime/LeaderboardManager.h"
#include "game/modes/records/LeaderboardEventConfiguration.h"
#include "game/modes/util/EventUtil.h"
#include "playerstate/stats/StatsManager.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/connection/ConnectionManager.h"
#include "shell/home/DefaultController.h"
#include "shell/home/ViewContainerScript.h"
#include "shell/model/Model.h"
#include "shell/popups/PopupManager.h"
#include "social/rating/RateGameController.h"

QML_TYPE(EventCompletedPopup)
QML_TYPE(LeaderboardChestPopUp)
QML_TYPE(LeaderboardCompleteBlast)
QML_TYPE(HomePageEventRewardsButton)

namespace {

// Does nothing while no event controller exists, so the popups can close without one.
void RefreshEvents()
{
    if (EventController* events = EventController::Existing())
        events->RefreshEvents();
}

// Null in three cases: no event controller, no event with this id, or an event that is not a
// leaderboard, which the cast turns into null. Callers treat these alike.
std::shared_ptr<LeaderboardEventConfiguration> LeaderboardOf(const QString& eventID)
{
    EventController* events = EventController::Existing();
    if (!events)
        return nullptr;
    return std::dynamic_pointer_cast<LeaderboardEventConfiguration>(
        EventUtil::GetEventFromID(eventID, events->AllEvents()));
}

// A null config is allowed, because dynamic_cast of a null pointer gives null. It then yields an
// empty list, as does a config without brackets, so callers can pass a config they have not
// checked.
QList<Global::LeaderboardConfig> BracketsOf(const EventConfigurationBase* config)
{
    const auto* leaderboard = dynamic_cast<const LeaderboardEventConfiguration*>(config);
    return leaderboard && leaderboard->LeaderboardConfigs ? *leaderboard->LeaderboardConfigs
                                                          : QList<Global::LeaderboardConfig>();
}

/// Marks the claim on the room and moves it to the claimed rooms; false without a room.
bool ClaimRoom(const QString& eventID)
{
    LeaderboardManager* leaderboards = LeaderboardManager::Instance();
    // The room is fetched before the claim is marked and held until the end, as MoveToRewarded
    // needs the room itself and not its id.
    const auto room = leaderboards->GetRoomFromID(eventID);
    if (!room) {
        Log::Error("could not find room to leave, id: {0}", eventID);
        return false;
    }
    Log::Info("Leave room proper, id: {0}", eventID);
    leaderboards->SetClaimedReward(eventID);
    if (EventController* events = EventController::Existing())
        events->MoveToRewarded(room);
    return true;
}

} // namespace

// Gathers the ids of the completed rooms in which the player has a state that is not yet marked as
// claimed. The home page button calls it again at each press, so it must go by the rooms' present
// state and keep no result of its own.
QStringList LeaderboardIdsToClaim()
{
    QStringList ids;
    EventController* events = EventController::Existing();
    if (!events)
        return ids;
    for (const auto& room : events->CompletedLeaderboardRooms()) {
        const auto state = LeaderboardManager::GetMyPlayerState(*room);
        const QString id = EventController::RoomEventId(*room);
        // A room whose event is no longer served has no brackets to pay: it waits, unclaimed.
        if (state && !state->ClaimedRewards && LeaderboardOf(id))
            ids.append(id);
    }
    return ids;
}

void QueueLeaderboardCompletePopup(
    const std::shared_ptr<MvEventRoom>& room,
    const std::function<void(QQuickItem*, EventConfig, const QList<LeaderboardParticipant>&, const QString&)>&
        initialise)
{
    const QString id = EventController::RoomEventId(*room);
    const auto config = LeaderboardOf(id);
    // The popup's look follows the kind of leaderboard: without the event's record there is nothing to show.
    if (!config)
        return;
    // Leaderboards that add scores up get the totaliser look, and the rest get the best-score
    // look. The popup type stays LeaderboardComplete for both; only the look passed to Show
    // differs.
    const PopupTypes look = config->LeaderboardType == LeaderBoardTypes::AdditiveScore
                                ? PopupTypes::LeaderboardTotaliserScoreComplete
                                : PopupTypes::LeaderboardBestScoreComplete;
    const QList<LeaderboardParticipant> players = room->GetAllParticipants();
    PopupManager::Instance()->Show<EventCompletedPopup>(
        PopupTypes::LeaderboardComplete, [&](EventCompletedPopup& popup) { initialise(&popup, config, players, id); },
        false, look);
}

// The completion popup.

int EventCompletedPopup::RankOf(const QList<LeaderboardParticipant>& participants, qint64 self)
{
    // With nobody in the list the player counts as first.
    if (participants.isEmpty())
        return 1;
    QList<LeaderboardParticipant> ordered = participants;
    QList<qsizetype> order;
    for (qsizetype at = 0; at < ordered.size(); ++at)
        order.append(at);
    // Sorts positions in the list instead of the participants, highest score first. Equal scores
    // keep their list order through the comparison of positions, which also keeps the result
    // repeatable, since std::sort alone promises nothing for ties. Scores 50, 80, 80 give the
    // order 1, 2, 0.
    std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        return ordered[a].State.Score != ordered[b].State.Score ? ordered[a].State.Score > ordered[b].State.Score
                                                                : a < b;
    });
    int rank = 1;
    // Counts up until the player is met. With the order 1, 2, 0, a player at position 2 gets rank
    // 2 although the score ties with the first. A player who is not in the list falls through to
    // one past the end, here rank 4. An entry without a RoomParticipant takes up a rank but cannot
    // match.
    for (qsizetype at : order) {
        if (ordered[at].RoomParticipant && ordered[at].RoomParticipant->UserId() == self)
            return rank;
        ++rank;
    }
    return rank;
}

// Fills the popup in a fixed order: the rank comes first, because the description, the statistic
// and the choice of bracket all read it. The rank is worked out from the players handed in, not
// asked of the leaderboard manager. Nothing is granted here.
void EventCompletedPopup::Init(EventConfig eventConfig, const QList<LeaderboardParticipant>& leaderboardPlayers,
                               const QString& eventID)
{
    _eventConfig = std::move(eventConfig);
    _eventID = eventID;
    _titleText->setProperty("text", Translate(_eventConfig->EventName));
    _rank = RankOf(leaderboardPlayers, LeaderboardSelfId());
    _descriptionText->setProperty("text", Translate("event_complete_position",
                                                    QString::number(_rank) + EventUtil::GetNumberSuffix(_rank, false)));
    // The unique connection keeps a second Init from making one press call the slot twice.
    connect(_claimRewardBtn, SIGNAL(clicked()), this, SLOT(ContinueButtonClick()), Qt::UniqueConnection);
    // Without a stats manager the placing is not recorded, and the popup carries on as usual.
    if (StatsManager* stats = StatsManager::Existing()) {
        auto transaction = stats->TransactionToUpdateStats<LeaderboardCompletedStatTransaction>();
        auto& entries = transaction.GetStatTransaction();
        entries.LeaderboardHighestPlace = entries.LeaderboardHighestPlace + CorvaneApi::StatisticEntry::Create(_rank);
        transaction.Commit();
    }
    _rewards.clear();
    // Both ends of a bracket count: one for positions 4 to 10 pays ranks 4 and 10 but not 11. The
    // first bracket that fits wins, so overlapping ones are decided by their order. When none
    // fits, the rewards stay empty and hasRewards becomes false.
    if (_eventConfig->EventGameType == EventGameType::Leaderboard)
        for (const Global::LeaderboardConfig& bracket : BracketsOf(_eventConfig.get()))
            if (bracket.PayoutBestPosition <= _rank && _rank <= bracket.PayoutWorstPosition) {
                _rewards = bracket.Rewards;
                break;
            }
    RewardSlots::Show(_rewardSlots, _rewards);
    setProperty("hasRewards", !_rewards.isEmpty());
    PopupManager::Instance()->OnPopupDismissed.Subscribe(this, &EventCompletedPopup::CheckShowRateGame);
}

// Runs at the first popup dismissal after Init, whichever type it was, as the argument is ignored.
// It unsubscribes before anything else, so that later dismissals do not ask for a rating again.
void EventCompletedPopup::CheckShowRateGame(PopupTypes)
{
    PopupManager::Instance()->OnPopupDismissed.Unsubscribe(this);
    RateGameController::TryShowPopup();
}

// Marks the room and reports the claim, but pays nothing: the grant comes afterwards, in the
// chest's Initialize.
void EventCompletedPopup::LeaveRoomAndSetupCompletedEvent()
{
    ClaimRoom(_eventID);
    AnalyticsInterface::OnCollectLeaderboardReward(_eventConfig, _eventID, _rewards,
                                                   AnalyticsInterface::GetNewLinkID());
}

void EventCompletedPopup::ContinueButtonClick()
{
    // One claim a popup: a second press, or the back key, goes to the chest that the first opened.
    if (_claimed) {
        if (_chest)
            _chest->ClaimRewards();
        return;
    }
    // Set before the work starts, so that a press arriving later takes the branch above and cannot
    // claim the room twice.
    _claimed = true;
    _claimRewardBtn->setEnabled(false);
    LeaveRoomAndSetupCompletedEvent();
    const auto data = UserStateUtil::Data();
    // The merge is given a local copy, so _rewards keeps the bracket's own list whatever the merge
    // does to its argument.
    QList<Global::EventReward> rewards = _rewards;
    const QList<Global::EventReward> cleaned = Economy::RewardUtil::ValidateMergeRewardsList(rewards, *data);
    _chest = Templates::Create<LeaderboardChestPopUp>(_rewardPopup.data(), this);
    // This call grants the rewards at once, before the animation has shown any of them.
    _chest->Initialize(cleaned, this, _eventConfig, _eventID);
}

// The back key claims like the button does, so this key does not close the popup with the prize
// left behind.
void EventCompletedPopup::EscapeClicked()
{
    ContinueButtonClick();
}

void EventCompletedPopup::DismissPopup()
{
    // Can be reached from the chest and from ShowCompleteEventSlide; the flag keeps the counters
    // from being raised twice and the popup from being dismissed twice.
    if (_dismissed)
        return;
    _dismissed = true;
    // The chest granted without moving the counters: they count up now, from where the prize was claimed.
    RewardManager* rewards = RewardManager::Instance();
    // Raised before the popup is dismissed, because the button passed as the starting point
    // belongs to it. A popup closed without a claim raises nothing.
    if (_claimed && rewards->RewardUiUpdated.HasListeners())
        rewards->RewardUiUpdated.Raise(RewardLocation::LeaderboardComplete, _claimRewardBtn);
    PopupManager::Instance()->DismissPopup(this);
    RefreshEvents();
}

void EventCompletedPopup::ShowCompleteEventSlide()
{
    // Copied so that, once the popup is dismissed, the rest of the method reads none of its
    // members.
    const EventConfig config = _eventConfig;
    DismissPopup();
    if (Default::Controller* home = Default::Controller::getInstance())
        home->ShowEvent("EventPageComplete", false, true, config, "");
}

// The chest.

void LeaderboardChestPopUp::Initialize(const QList<Global::EventReward>& rewards, EventCompletedPopup* parent,
                                       EventConfig config, const QString& eventID)
{
    // Set before the other overload runs. ClaimRewards later looks at it to choose what to close:
    // the completion popup when there is one, otherwise the chest itself.
    _parentPopupEventCompleted = parent;
    Initialize(rewards, std::move(config), eventID);
}

// Lays out the items, grants and saves the rewards, and only then starts the animation. Since the
// grant does not wait for the sequence, skipping it or closing early costs the player nothing.
void LeaderboardChestPopUp::Initialize(const QList<Global::EventReward>& rewards, EventConfig config,
                                       const QString& eventID)
{
    _config = std::move(config);
    _storedRewards = rewards;
    _itemPositions.clear();
    // A QML Repeater is itself an item among its parent's children. The one named "repeater" is
    // left out, or it would be taken for a resting place and shift the places after it.
    for (QQuickItem* place : _itemPositionsRoot->childItems())
        if (place->objectName() != "repeater")
            _itemPositions.append(place);
    // Reward, item and place share one index, which RestingPlace relies on. Places can only run
    // out at the end, so the indices stay in step: with five rewards and three places, items 0 to
    // 2 are made and rewards 3 and 4 have none.
    for (int i = 0; i < _storedRewards.size(); ++i) {
        // Every reward is granted; only those with a resting place are shown.
        if (i >= _itemPositions.size())
            continue;
        auto* item =
            Templates::Create<Economy::LootboxRewardItem>(_lootboxRewardItemPrefab.data(), _spawnParentTransform);
        item->Initialize(_storedRewards[i]);
        _rewardObjects.append(item);
        item->setVisible(false);
        _itemPositions[i]->setVisible(true);
    }
    // The flag keeps a repeated Initialize from granting again. The player's data is written
    // straight after the grant, so the rewards do not wait in memory for the animation to end.
    if (!_rewardsClaimed) {
        _rewardsClaimed = true;
        const auto data = UserStateUtil::Data();
        RewardManager::Instance()->AwardVariousDirect(_storedRewards, "LeaderboardChest",
                                                      AnalyticsInterface::GetNewLinkID(), data, false);
        UserStateUtil::WriteToDiskAndServer(data);
    }
    AnalyticsInterface::OnEventRewardsCollected(_config, rewards, eventID, true);
    StartRoutine(LootBoxSequence());
}

// Gives the top-left corner that centres item i on place i. The place's centre is mapped into the
// spawn parent's coordinates, as the two need not share a parent, and then half the item's size is
// taken off: a centre at x 250 and an item 60 wide give x 220. The item must exist; both callers
// test it first.
QPointF LeaderboardChestPopUp::RestingPlace(int i) const
{
    QQuickItem* place = _itemPositions[i];
    QQuickItem* item = _rewardObjects[i];
    return _spawnParentTransform->mapFromItem(place, QPointF(place->width() / 2, place->height() / 2)) -
           QPointF(item->width() / 2, item->height() / 2);
}

// Plays the opening, then shows the items one after another. The first appears after 1.25 seconds,
// and one that is not of a shard type takes 1.25 seconds of waits: 0.5 to emerge, 0.15 until the
// landing sound and 0.6 after it.
Routine LeaderboardChestPopUp::LootBoxSequence()
{
    PlayClip("ChestOpenInstant");
    co_await Seconds(0.25);
    const auto preferences = Global::Model::getInstance().localPreferences();
    // Missing preferences count as not muted.
    if (!preferences || !preferences->MuteSound)
        Economy::PlayRevealSound(_lootOpenShineAudio);
    co_await Seconds(1.0);
    for (int i = 0; i < _rewardObjects.size(); ++i) {
        Economy::LootboxRewardItem* item = _rewardObjects[i];
        if (!item)
            continue;
        // Each item starts centred on the chest, using the same centre-to-corner sum as
        // RestingPlace.
        item->setPosition(_spawnParentTransform->mapFromItem(
                              _chestTransform, QPointF(_chestTransform->width() / 2, _chestTransform->height() / 2)) -
                          QPointF(item->width() / 2, item->height() / 2));
        item->setVisible(true);
        item->AnimationPlayEmerge();
        co_await Seconds(0.5);
        const Global::EventReward& reward = item->Reward();
        if (Economy::RewardUtil::IsRewardShardType(reward)) {
            // One tick per unit, held between 1 and 10, so that a large amount does not drag: 3
            // gives 3 ticks, 25 gives 10, and 0 still gives 1. The 0.05 passed to the item matches
            // the wait between sounds below. The pitch climbs by 0.05 a tick, from 1.0 to 1.45 at
            // the tenth.
            const int n = std::clamp(reward.Amount, 1, 10);
            item->AnimationPlayBloop(n, 0.05);
            double pitch = 1.0;
            for (int p = 0; p < n; ++p) {
                co_await Seconds(0.05);
                Economy::PlayRevealSound("LootBoxItemGetCard", AudioSourceChannel::Secondary, 1, pitch);
                pitch += 0.05;
            }
            co_await Seconds(0.25);
        }
        // Other currencies get no sound of their own here.
        if (reward.Currency == Global::EventCurrencies::Ticket)
            Economy::PlayRevealSound("LootBoxItemGetTicket");
        else if (reward.Currency == Global::EventCurrencies::XP)
            Economy::PlayRevealSound("LootBoxItemGetExp");
        else if (reward.Currency == Global::EventCurrencies::Gem)
            Economy::PlayRevealSound("LootBoxItemGetGem");
        item->AnimateToTray(RestingPlace(i));
        co_await Seconds(0.15);
        Economy::PlayRevealSound("LootBoxItemFallBack");
        co_await Seconds(0.6);
    }
    // Set only when the sequence runs to its end. Until then ClaimRewards takes a press as a wish
    // to skip.
    _finishedSequence = true;
}

void LeaderboardChestPopUp::SkipToEnd()
{
    // The sequence has to stop first, or it would resume after its wait and move items that have
    // already been put in their places.
    StopAllRoutines();
    for (int i = 0; i < _rewardObjects.size(); ++i) {
        Economy::LootboxRewardItem* item = _rewardObjects[i];
        if (!item)
            continue;
        item->setVisible(true);
        item->GoToTrayInstant(RestingPlace(i));
        // The skipped sequence would have filled the bar tick by tick, so shard rewards get it
        // filled here in one go.
        if (Economy::RewardUtil::IsRewardShardType(item->Reward()))
            item->FillBarInstant();
    }
    _finishedSequence = true;
    _skippedToEnd = true;
}

// The first press during the animation only skips to the end, and the next one closes. No reward
// is granted here, as Initialize has already done that.
void LeaderboardChestPopUp::ClaimRewards()
{
    if (!_finishedSequence && !_skippedToEnd) {
        SkipToEnd();
        return;
    }
    if (_closing)
        return;
    _closing = true;
    // Closing goes through the completion popup when there is one, because its DismissPopup also
    // raises the counters and refreshes the events.
    if (_parentPopupEventCompleted)
        _parentPopupEventCompleted->DismissPopup();
    else
        PopupManager::Instance()->DismissPopup(this);
}

// The home page's claim popup.

void LeaderboardCompleteBlast::Init(const QStringList& allEventsToClaim,
                                    std::function<void(QList<Global::EventReward>)> onRewardsCalculated)
{
    OnRewardsCalculated = std::move(onRewardsCalculated);
    _allEventsToClaim = allEventsToClaim;
    // The first id is the one shown and the one that the single claim pays. Unlike at(0), value(0)
    // tolerates an empty list.
    _eventID = allEventsToClaim.value(0);
    _currentConfig = LeaderboardOf(_eventID);
    // From here on, a null config stands for nothing to pay. The title stays unset, the table is
    // not filled, and ClaimRewards closes without marking the room.
    if (_currentConfig && _currentConfig->EventGameType != EventGameType::Leaderboard)
        _currentConfig = nullptr;
    if (_currentConfig) {
        _eventTitleImage->setProperty("name", _currentConfig->LeaderboardType == LeaderBoardTypes::AdditiveScore
                                                  ? _eventTitleSpriteTotaliser
                                                  : _eventTitleSpriteHighscore);
        _eventNameText->setProperty("text", Translate(_currentConfig->EventName));
    }
    // A position of -1 means that the player has no rank, which pays nothing and is kept away from
    // the bracket lookup.
    const int rank = LeaderboardManager::Instance()->GetMyPosition(_eventID);
    _rewards = rank == -1 ? QList<Global::EventReward>()
                          : EventUtil::GetLeaderboardRewardForPosition(rank, BracketsOf(_currentConfig.get()));
    if (_currentConfig)
        if (const auto room = LeaderboardManager::Instance()->GetRoomFromID(_eventID))
            _leaderboard->Init(OrderedByScore(*room), _currentConfig->MaxPeopleInLeaderboard,
                               BracketsOf(_currentConfig.get()));
    connect(_claimRewardBtn, SIGNAL(clicked()), this, SLOT(ClaimRewards()), Qt::UniqueConnection);
    // Claiming everything makes sense only from two leaderboards up; with fewer, the single claim
    // button does the same job.
    if (_allEventsToClaim.size() < 2) {
        _claimAllRewardsBtn->setVisible(false);
    } else {
        _claimAllRewardsText->setProperty("text",
                                          Translate("blast_claim_all_leaderboards", int(_allEventsToClaim.size())));
        connect(_claimAllRewardsBtn, SIGNAL(clicked()), this, SLOT(ClaimAllRewards()), Qt::UniqueConnection);
    }
}

// Joins the lists without merging: 10 gems from one leaderboard and 20 from another stay two
// entries, in the order of the leaderboards.
QList<Global::EventReward>
LeaderboardCompleteBlast::CombineEventRewards(const QList<ClaimableLeaderboard>& completedLeaderboards)
{
    QList<Global::EventReward> combined;
    for (const ClaimableLeaderboard& entry : completedLeaderboards)
        combined.append(entry.EarntRewards);
    return combined;
}

void LeaderboardCompleteBlast::LeaveRoomAndSetupCompletedEvent()
{
    ClaimRoom(_eventID);
    AnalyticsInterface::OnCollectLeaderboardReward(_currentConfig, _eventID, _rewards,
                                                   AnalyticsInterface::GetNewLinkID());
}

void LeaderboardCompleteBlast::LeaveRoomsAndSetupCompletedEvents(
    const QList<ClaimableLeaderboard>& completedLeaderboards)
{
    QStringList claimed;
    QList<Global::EventReward> total;
    for (const ClaimableLeaderboard& entry : completedLeaderboards) {
        // The closing summary counts only the rooms that were found and marked, while the report
        // for a single event goes out for each entry.
        if (ClaimRoom(entry.EventID)) {
            claimed.append(entry.EventID);
            total.append(entry.EarntRewards);
        }
        AnalyticsInterface::OnCollectLeaderboardReward(entry.EventConfig, entry.EventID, entry.EarntRewards,
                                                       AnalyticsInterface::GetNewLinkID());
    }
    AnalyticsInterface::OnCollectMultipleLeaderboardRewards(claimed, total, AnalyticsInterface::GetNewLinkID());
}

void LeaderboardCompleteBlast::ClaimRewards()
{
    if (_claimed)
        return;
    // Shared with ClaimAllRewards, so that only one of the two buttons can pay, and only once.
    _claimed = true;
    if (!_currentConfig) {
        // Without the event's brackets a claim would pay nothing and close the room's prize for good.
        DismissPopup();
        return;
    }
    // The listener hears of the rewards before they are granted, so it can still see the state
    // from before the grant.
    if (OnRewardsCalculated)
        OnRewardsCalculated(_rewards);
    // The room is marked before the grant, and the refresh comes after both, so that the lists are
    // rebuilt from the claimed state.
    LeaveRoomAndSetupCompletedEvent();
    RewardManager::Instance()->AwardVariousDirect(_rewards, "LeaderboardReward", AnalyticsInterface::GetNewLinkID(),
                                                  UserStateUtil::Data(), false);
    Global::MagicTracker::DoMagicOnClaimLeaderboardReward(LeaderboardManager::Instance()->GetMyPosition(_eventID));
    RefreshEvents();
    DismissPopup();
}

void LeaderboardCompleteBlast::ClaimAllRewards()
{
    if (_claimed)
        return;
    _claimed = true;
    QList<ClaimableLeaderboard> entries;
    for (const QString& id : std::as_const(_allEventsToClaim)) {
        const auto config = LeaderboardOf(id);
        // A leaderboard without its event is left out altogether, so its room is not marked and
        // its prize stays open.
        if (!config)
            continue;
        const int rank = LeaderboardManager::Instance()->GetMyPosition(id);
        // A leaderboard without a rank still gets an entry, with no rewards. Its room is therefore
        // marked too and is not offered again.
        entries.append({rank == -1 ? QList<Global::EventReward>()
                                   : EventUtil::GetLeaderboardRewardForPosition(rank, BracketsOf(config.get())),
                        config, id});
    }
    const QList<Global::EventReward> combined = CombineEventRewards(entries);
    if (OnRewardsCalculated)
        OnRewardsCalculated(combined);
    LeaveRoomsAndSetupCompletedEvents(entries);
    RewardManager::Instance()->AwardVariousDirect(combined, "LeaderboardRewards", AnalyticsInterface::GetNewLinkID(),
                                                  UserStateUtil::Data(), false);
    RefreshEvents();
    DismissPopup();
}

void LeaderboardCompleteBlast::DismissPopup()
{
    PopupManager::Instance()->DismissPopup(this);
}

// The home page's claim button.

void HomePageEventRewardsButton::Init(const QStringList& eventsToReward)
{
    // Called again by ButtonClick with the shortened list, so that the number shown follows what
    // is left.
    _eventsToReward = eventsToReward;
    _notificationText->setProperty("text", QString::number(eventsToReward.size()));
}

void HomePageEventRewardsButton::ButtonClick()
{
    // Only what is still to claim: offline no refresh sorts the rooms again after a claim, and the ids the button
    // was given would be paid a second time.
    const QStringList unclaimed = LeaderboardIdsToClaim();
    // Only removes ids and adds none: a button given A, B and C while B, C and D are unclaimed
    // keeps B and C. D has to wait for an Init with a newer list.
    _eventsToReward.removeIf([&](const QString& id) { return !unclaimed.contains(id); });
    Init(_eventsToReward);
    if (_eventsToReward.isEmpty()) {
        setVisible(false);
        return;
    }
    // Locked only after the empty case has returned, because the unlocking is left to
    // AnimateRewards, which runs only when a popup was shown.
    if (ViewContainerScript* views = ViewContainerScript::getInstance())
        views->LockView();
    // The popup keeps the callback and may outlive the button. The guarded pointer turns null when
    // the button is destroyed, and the call is then dropped.
    QPointer<HomePageEventRewardsButton> self(this);
    PopupManager::Instance()->ShowLeaderboardCompleteBlastPopup(_eventsToReward,
                                                                [self](QList<Global::EventReward> rewards) {
                                                                    if (self)
                                                                        self->RewardsCalculated(rewards);
                                                                });
    PopupManager::Instance()->OnLastPopupDismissed.Subscribe(this, &HomePageEventRewardsButton::AnimateRewards);
}

// Runs once, when the last popup has gone. Unsubscribing first keeps later popups, which have
// nothing to do with a claim, from unlocking the view and moving the counters again.
void HomePageEventRewardsButton::AnimateRewards(PopupTypes)
{
    PopupManager::Instance()->OnLastPopupDismissed.Unsubscribe(this);
    if (ViewContainerScript* views = ViewContainerScript::getInstance())
        views->UnlockView();
    RewardManager* rewards = RewardManager::Instance();
    if (rewards->RewardUiUpdated.HasListeners())
        rewards->RewardUiUpdated.Raise(RewardLocation::LeaderboardComplete, this);
}

void HomePageEventRewardsButton::OnEnable()
{
    // Made each time the button is enabled and undone in OnDisable; the unique flag covers a
    // second enabling without a disabling in between.
    connect(_button, SIGNAL(clicked()), this, SLOT(ButtonClick()), Qt::UniqueConnection);
}

void HomePageEventRewardsButton::OnDisable()
{
    disconnect(_button, SIGNAL(clicked()), this, SLOT(ButtonClick()));
}
