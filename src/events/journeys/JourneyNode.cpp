/*
 * Draws one round of a journey as a node on its path and hands out the round's reward. Init
 * compares the node's round with the current one, lets the matching Configure method set the
 * visible parts and animation flags, and starts PlayAnims, which acts on those flags after the
 * scroll. On a rewarding round PlayAnims pauses until the reward flow ends: RewardPlayer gives the
 * reward, RoundRewarded notes that its popup closed, and RewardingRoundFlowComplete releases the
 * wait. The popup manager's dismiss events carry this flow, and the node raises them itself when
 * no popup appears.
 */
#include "events/journeys/JourneyNode.h"

#include "analytics/AnalyticsInterface.h"
#include "economy/progression/ProgressionManager.h"
#include "economy/rewards/LootBox.h"
#include "economy/rewards/RewardManager.h"
#include "economy/rewards/RewardUtil.h"
#include "engine/core/Enums.h"
#include "engine/core/Random.h"
#include "engine/core/Texts.h"
#include "engine/scene/Items.h"
#include "engine/scene/QmlType.h"
#include "events/journeys/JourneyPlayButton.h"
#include "events/journeys/JourneyPopups.h"
#include "events/journeys/JourneyRules.h"
#include "events/screens/EventCards.h"
#include "game/modes/records/JourneysEventConfiguration.h"
#include "match/session/MatchController.h"
#include "playerstate/profile/LocalProfileManager.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/home/DefaultModel.h"
#include "shell/popups/PopupManager.h"
#include "social/avatar/Avatar.h"

QML_TYPE(JourneyNode)

namespace {

constexpr int GemCurrencyId = 10;

} // namespace

const Global::JourneysConfig* JourneyNode::Entry() const
{
    // Null stands for a missing configuration as well as a round outside the list, so callers test
    // once. The pointer leads into the list owned by _config and must not be kept after that is
    // replaced.
    if (!_config || !_config->RoundConfigurations || _myRoundNumber < 0 ||
        _myRoundNumber >= _config->RoundConfigurations->size())
        return nullptr;
    return &(*_config->RoundConfigurations)[_myRoundNumber];
}

void JourneyNode::Init(JourneysTheme theme, std::shared_ptr<JourneysEventConfiguration> config, int myRoundNumber,
                       float scrollTime, float currentRoundAnimWaitTime, float completedRoundAnimWaitTime,
                       bool rewardingRound, bool displayCheckpoints)
{
    if (_button)
        _button->setEnabled(false);
    SetActive(true);
    _config = std::move(config);
    _myRoundNumber = myRoundNumber;
    _scrollTime = scrollTime;
    _currentRoundAnimWaitTime = currentRoundAnimWaitTime;
    _completedRoundAnimWaitTime = completedRoundAnimWaitTime;
    _rewardingRound = rewardingRound;
    _checkpointsActive = displayCheckpoints;
    PopupManager* popups = PopupManager::Instance();
    // Both events are needed: the first tells that the reward's own popup closed, the second that
    // no popup is left.
    if (_rewardingRound) {
        popups->OnLastPopupDismissed.Subscribe(this, &JourneyNode::RewardingRoundFlowComplete);
        popups->OnPopupDismissed.Subscribe(this, &JourneyNode::RoundRewarded);
    }
    _currentRound = _config ? _config->GetCurrentRoundNumber() : 0;
    const Global::JourneysConfig* entry = Entry();
    const auto data = UserStateUtil::Data();
    // All holders start hidden, because the node may have been drawn for another round before and
    // DisplayReward only switches holders on.
    Show(_gemHolder, false);
    Show(_lootboxHolder, false);
    Show(_cardPackHolder, false);
    Show(_tileHolder, false);
    if (entry && entry->DisplayReward) {
        // RewardPlayer records collected rounds in this list, so a reward already taken is not
        // offered again.
        const QList<int>* rewarded = data->EventRoundRewarded.find(_config->EventID());
        if (!rewarded || !rewarded->contains(_myRoundNumber))
            DisplayReward(entry->Rewards);
    }
    Show(_scoreTargetHolder, false);
    Show(_scoreHolder, false);
    Show(_versusObject, false);
    Show(_completeHolder, false);
    if (_myRoundNumber == _currentRound)
        ConfigureCurrentRound();
    else if (_myRoundNumber < _currentRound)
        ConfigurePreviousRound();
    else
        ConfigureFutureRound();
    if (entry && entry->NodeLocation != NodeLocation::Final && entry->NodeLocation != NodeLocation::Start) {
        // A score target is shown while it is still to be reached; rounds behind the current one
        // leave it hidden.
        if (entry->GamePlayType == GamePlayType::ScoreTarget && _myRoundNumber >= _currentRound) {
            Show(_scoreTargetHolder, true);
            SetText(_scoreTargetText, QString::number(entry->ScoreTarget));
        } else if (entry->GamePlayType == GamePlayType::Instant || entry->GamePlayType == GamePlayType::Bot) {
            Show(_opponentAvatar, true);
        }
    }
    // Only rounds against someone show the opponent; the final node is no round.
    Show(_opponentAvatar,
         entry && entry->NodeLocation != NodeLocation::Final &&
             (entry->GamePlayType == GamePlayType::Instant || entry->GamePlayType == GamePlayType::Bot));
    SetSprite(_nodeImage, ThemeSprite(theme));
    emit stateChanged();
    // Started last, because the routine works from the flags that the Configure methods have just
    // set.
    StartRoutine(PlayAnims());
}

void JourneyNode::ShowBotPicture()
{
    if (!_opponentAvatar || !_config)
        return;
    const auto profiles = LocalProfileManager::Instance();
    const auto user =
        profiles ? profiles->GetDisplayUserForRevealedBot(_config->GetOpponentAvatarIndex(_myRoundNumber)) : nullptr;
    if (user)
        _opponentAvatar->TrySetProfileImageFromDisplayUser(*user);
    else
        _opponentAvatar->SetToBlank();
}

void JourneyNode::ConfigureCurrentRound()
{
    const Global::JourneysConfig* entry = Entry();
    // The last node is left out: with 8 entries, index 7 gets no extra wait in PlayAnims.
    _playCurrentRoundAnim = _config && _myRoundNumber != int(_config->RoundConfigurations->size()) - 1;
    // Tells whether the player has only now arrived at this round, in which case its checkpoint
    // starts open and is closed by animation later.
    _justCompleted = _config && JourneyRules::JustCompleted(_config->EventID(), *UserStateUtil::Data(), _currentRound);
    ConfigureCheckpoint(_checkpointsActive, true, _justCompleted);
    Show(_roundNumberHolder, true);
    // Rounds are counted from 0 in the data and from 1 on the screen.
    SetText(_roundNumberText, QString::number(_myRoundNumber + 1));
    if (!entry)
        return;
    if (entry->GamePlayType == GamePlayType::Bot || entry->GamePlayType == GamePlayType::Instant)
        Show(_versusObject, true);
    // A bot's picture can be looked up before the round is played; for the other kinds the avatar
    // stays blank.
    if (entry->GamePlayType == GamePlayType::Bot)
        ShowBotPicture();
    else if (_opponentAvatar)
        _opponentAvatar->SetToBlank();
}

void JourneyNode::ConfigurePreviousRound()
{
    const Global::JourneysConfig* entry = Entry();
    const auto data = UserStateUtil::Data();
    ConfigureCheckpoint(_checkpointsActive, true, false);
    Show(_completeHolder, true);
    const bool scoreTarget = entry && entry->GamePlayType == GamePlayType::ScoreTarget;
    // Played rounds against an opponent show the score in place of the number.
    Show(_roundNumberHolder, scoreTarget);
    SetText(_roundNumberText, QString::number(_myRoundNumber + 1));

    // Two marks tell whether a checkpoint lies between this finished round and the player's
    // position. With checkpoints switched off, the "after" mark is used.
    QQuickItem* mark = _completeAfterCheckpointImage;
    if (_checkpointsActive && _config) {
        const auto& rounds = *_config->RoundConfigurations;
        const bool justCompleted = JourneyRules::JustCompleted(_config->EventID(), *data, _currentRound);
        // On arrival at a new round the search stops one short of it, so that a checkpoint just
        // reached does not count until CheckpointComplete has swapped the mark.
        const int i = justCompleted ? _currentRound - 1 : _currentRound;
        bool checkpointBetween = false;
        // With a checkpoint at index 3 and the player at 5, round 2 looks at 5, 4 and 3 and finds
        // it, so it gets the "after" mark; round 4 looks at 5 alone and gets the "before" mark.
        for (int round = i; round > _myRoundNumber; --round)
            if (round < rounds.size() && rounds[round].IsCheckpoint)
                checkpointBetween = true;
        if ((_myRoundNumber < i && !checkpointBetween) || _myRoundNumber >= i)
            mark = _completeBeforeCheckpointImage;
    }
    Show(_completeBeforeCheckpointImage, mark == _completeBeforeCheckpointImage);
    Show(_completeAfterCheckpointImage, mark == _completeAfterCheckpointImage);
    // The round just finished hides its marks again, so that PlayAnims can bring them in after the
    // scroll.
    if (_config && _currentRound == _myRoundNumber + 1 &&
        JourneyRules::JustCompleted(_config->EventID(), *data, _currentRound)) {
        Show(_completeHolder, false);
        Show(_completeBeforeCheckpointImage, false);
        Show(_completeAfterCheckpointImage, false);
        _playCompletedRoundAnim = true;
    }
    if (_nodeImage)
        _nodeImage->setProperty("tint", _completedColorTint);
    if (!entry)
        return;
    if (entry->GamePlayType == GamePlayType::Instant) {
        Show(_scoreHolder, true);
        Show(_opponentAvatar, true);
        // Opponents are stored by event and round; a round with no stored name gets a blank
        // avatar.
        const auto* opponents = data->EventOpponents.find(_config->EventID());
        const QString name = opponents ? opponents->value(_myRoundNumber) : QString();
        if (_opponentAvatar) {
            if (name.isEmpty())
                _opponentAvatar->SetToBlank();
            else
                _opponentAvatar->SetProfileImageFromUsername(name);
        }
    } else if (entry->GamePlayType == GamePlayType::Bot) {
        ShowBotPicture();
    }
    if (entry->GamePlayType == GamePlayType::Instant || entry->GamePlayType == GamePlayType::Bot) {
        Show(_scoreHolder, true);
        const auto* scores = data->EventRoundScores.find(_config->EventID());
        // Both numbers are needed: stored values 12 and 9 read "12 - 9", while a missing or
        // shorter list hides the holder shown above.
        const QList<int>* both = scores ? scores->find(_myRoundNumber) : nullptr;
        if (both && both->size() >= 2)
            SetText(_scoreText, QString::number((*both)[0]) + " - " + QString::number((*both)[1]));
        else
            Show(_scoreHolder, false);
    }
}

void JourneyNode::ConfigureFutureRound()
{
    const Global::JourneysConfig* entry = Entry();
    // Not yet reached, so a checkpoint here is shown without either idle clip.
    ConfigureCheckpoint(_checkpointsActive, false, false);
    if (entry && entry->GamePlayType == GamePlayType::Bot)
        ShowBotPicture();
    else if (_opponentAvatar)
        _opponentAvatar->SetToBlank();
    Show(_roundNumberHolder, true);
    SetText(_roundNumberText, QString::number(_myRoundNumber + 1));
}

void JourneyNode::ConfigureCheckpoint(bool checkpointsEnabled, bool roundComplete, bool justCompleted)
{
    const Global::JourneysConfig* entry = Entry();
    if (!checkpointsEnabled) {
        Show(_checkpointHolder, false);
        return;
    }
    // Leaves the holder as it is on ordinary rounds.
    if (!entry || !entry->IsCheckpoint)
        return;
    Show(_checkpointHolder, true);
    if (roundComplete && justCompleted) {
        PlayNamedClip(_checkpointOpenIdleTrigger);
        // Remembered for AnimateCheckpoint, which plays the closing clip when the path asks for
        // it.
        _animateCheckpoint = true;
    } else if (roundComplete) {
        PlayNamedClip(_checkpointCloseIdleTrigger);
    }
}

void JourneyNode::PlayNamedClip(const QString& clip)
{
    if (!clip.isEmpty())
        PlayClip(clip);
}

void JourneyNode::DisplayReward(const QList<Global::EventReward>& rewards)
{
    // The node keeps a single reward for RewardPlayer. A chest, card pack or tile ends the search,
    // while gems let it go on, so a later entry that can be shown takes their place in _reward.
    for (const Global::EventReward& reward : rewards) {
        if (Economy::RewardUtil::IsRewardLootboxType(reward)) {
            const auto box = Economy::RewardUtil::GetLootboxAndSetFromEventReward(reward);
            if (!box || !box->LootBox)
                continue;
            _reward = reward;
            // Card packs pass the loot box test too and are told apart here, as they have a holder
            // and image of their own.
            if (Economy::RewardUtil::IsRewardCardPackType(reward)) {
                SetSprite(_cardPackImage, box->LootBox->LootBoxImage);
                Show(_cardPackHolder, true);
            } else {
                SetSprite(_rewardImage, box->LootBox->LootBoxImage);
                Show(_lootboxHolder, true);
            }
            return;
        }
        if (reward.Currency == Global::EventCurrencies::Gem) {
            SetupGemReward(reward);
            continue;
        }
        if (reward.Currency == Global::EventCurrencies::TileBack) {
            QString tileId = reward.ItemId;
            // An entry without an item id means the tile of the current journey, which is looked
            // up from the player's state and the level rewards.
            if (tileId.isEmpty()) {
                const auto tile = Economy::RewardUtil::GetCurrentBlastJourneysTile(
                    *UserStateUtil::Data(), Economy::ProgressionManager::Instance()->LevelRewards());
                if (tile)
                    tileId = tile->UnlockableID();
            }
            if (const auto tile = tileId.isEmpty() ? nullptr : Economy::RewardUtil::GetUnlockable(tileId)) {
                // The tile is granted when the node opens, as the journey's final tile is.
                _reward = Global::EventReward(Global::EventCurrencies::TileBack, 1, tileId);
                if (_rewardTileItem)
                    _rewardTileItem->Initialize(Economy::ProgressionRewardUnlockableContainer(*tile), nullptr, true);
                Show(_tileHolder, true);
                return;
            }
            // When no tile can be resolved, the node offers 25 gems instead.
            SetupGemReward(Global::EventReward(Global::EventCurrencies::Gem, 25));
            continue;
        }
    }
}

void JourneyNode::SetupGemReward(const Global::EventReward& reward)
{
    if (_gemHolder) {
        _gemHolder->Init(reward.Amount);
        _gemHolder->SetActive(true);
    }
    _reward = reward;
    // A random delay in tenths of a second, up to about one second, keeps neighbouring gem nodes
    // from moving in step.
    const double delay = Random::Shared().Range(0, 10) / 10.0;
    After(delay, [this] {
        // Tested again when the delay is over, since the gems may have been collected and hidden
        // by then.
        if (_gemHolder && !_gemIdleTrigger.isEmpty() && _gemHolder->isVisible())
            _gemHolder->PlayClip(_gemIdleTrigger);
    });
}

QPointF JourneyNode::GetAvatarPosition(QQuickItem* space) const
{
    // Without a marker the node's own centre is used. The cast only gives both branches the same
    // pointer type; the node is not changed.
    QQuickItem* spot = _avatarPositionObj ? _avatarPositionObj.data() : const_cast<JourneyNode*>(this);
    const QPointF centre = spot->mapToScene(QPointF(spot->width() / 2, spot->height() / 2));
    // With no target item the point stays in scene coordinates.
    return space ? space->mapFromScene(centre) : centre;
}

void JourneyNode::DisplayPlayButton()
{
    if (_playButton) {
        _playButton->SetActive(true);
        _playButton->DisplayPlayButton(_config);
    }
    Show(_currentRoundObject, true);
}

void JourneyNode::OpenRewardClick()
{
    if (_collectRewardAnimation && !_collectRewardAnimClip.isEmpty())
        _collectRewardAnimation->PlayClip(_collectRewardAnimClip);
    // The clip started above runs on its own; the routine waits out its length before giving
    // anything.
    StartRoutine(RewardPlayer());
}

Routine JourneyNode::RewardPlayer()
{
    if (_collectRewardAnimation && !_collectRewardAnimClip.isEmpty())
        co_await Seconds(_collectRewardAnimation->FindClip(_collectRewardAnimClip).Length());
    const QString linkID = AnalyticsInterface::GetNewLinkID();
    const auto data = UserStateUtil::Data();
    RewardManager* rewards = RewardManager::Instance();
    // Decides who ends the flow: a popup does so by closing, otherwise the dismiss events have to
    // be raised from here or PlayAnims would wait on.
    bool popupOpens = false;
    if (_reward && _reward->Currency == Global::EventCurrencies::Gem) {
        rewards->AwardVariousDirect({*_reward}, "JourneyNode", linkID, data, false);
        if (_gemHolder && !_gemCollectTrigger.isEmpty())
            _gemHolder->PlayClip(_gemCollectTrigger);
        rewards->RewardUiUpdated.Raise(RewardLocation::JourneysRound, _gemHolder.data());
        // The timer belongs to the process and can outlast the node, so it holds a guarded pointer
        // and does nothing if the node is gone.
        const QPointer<JourneyNode> self(this);
        // The gems fly to the wallet; the flow ends as a reward popup's would when they have landed.
        Routines::After(Owner::Process(), 1.2, [self] {
            if (self)
                self->ContinueGemRewardFlow(GemCurrencyId);
        });
    } else if (_reward && _reward->Currency == Global::EventCurrencies::TileBack) {
        // Read before the award, which would make the tile owned in either case. A tile the player
        // already had is taken to open no popup.
        const bool owned = data->Unlockables.value(_reward->ItemId, false);
        rewards->AwardSingleTilebackStandard(_reward->ItemId, "JourneyNode", linkID, true);
        popupOpens = !owned && PopupManager::Instance()->HasPopup();
    } else if (_reward) {
        rewards->AwardRollLootBox(Economy::RewardUtil::GetLootboxAndSetFromEventReward(*_reward), "JourneyNode", linkID,
                                  true, true);
        popupOpens = true;
    }
    if (_config) {
        // Creates the event's list on first use. The test keeps a round from being listed twice,
        // and Init reads this list to leave the reward out next time.
        QList<int>& rewarded = data->EventRoundRewarded[_config->EventID()];
        if (!rewarded.contains(_myRoundNumber))
            rewarded.append(_myRoundNumber);
        UserStateUtil::WriteToDiskAndServer(data);
    }
    // The gem holder is not hidden with the others, as its collect clip may still be playing;
    // OnGemPackCollected hides it.
    Show(_lootboxHolder, false);
    Show(_cardPackHolder, false);
    Show(_tileHolder, false);
    if (!popupOpens && (!_reward || _reward->Currency != Global::EventCurrencies::Gem)) {
        // Nothing to show (no reward, or a tile already owned): end the flow as the gems do.
        PopupManager* popups = PopupManager::Instance();
        // The order matters: RoundRewarded must set _rewardGiven on the first event, or
        // RewardingRoundFlowComplete ignores the second. The type has to be one that RoundRewarded
        // accepts.
        popups->OnPopupDismissed.Raise(PopupTypes::CurrencyChestPopup);
        popups->OnLastPopupDismissed.Raise(PopupTypes::None);
    }
}

void JourneyNode::ContinueGemRewardFlow(int currencyId)
{
    if (currencyId != GemCurrencyId)
        return;
    // Raises the same two events in the same order as RewardPlayer does when there is nothing to
    // show.
    PopupManager* popups = PopupManager::Instance();
    popups->OnPopupDismissed.Raise(PopupTypes::CurrencyChestPopup);
    popups->OnLastPopupDismissed.Raise(PopupTypes::None);
}

void JourneyNode::OnGemPackCollected()
{
    Show(_gemHolder, false);
}

void JourneyNode::RoundRewarded(PopupTypes popupType)
{
    // Other popups may close while the reward is pending; these four types are the ones that count
    // as the reward having been seen.
    if (popupType != PopupTypes::CurrencyChestPopup && popupType != PopupTypes::UnlockableChest &&
        popupType != PopupTypes::TileUnlockedPopup && popupType != PopupTypes::CardPackPopup)
        return;
    // Unsubscribing by owner also drops the tooltip handler this node may have on the same event,
    // so that one is added back below while it is still waited for.
    PopupManager::Instance()->OnPopupDismissed.Unsubscribe(Owner(this));
    if (_listeningToPopupDismiss)
        PopupManager::Instance()->OnPopupDismissed.Subscribe(this, &JourneyNode::ShowGameTypeTooltipAfterPopup);
    _rewardGiven = true;
}

void JourneyNode::RewardingRoundFlowComplete(PopupTypes)
{
    // The last popup may close before any reward was given, for instance an unrelated one; the
    // node then keeps listening.
    if (!_rewardGiven)
        return;
    PopupManager::Instance()->OnLastPopupDismissed.Unsubscribe(Owner(this));
    // This is the condition PlayAnims polls, so the current round's part of the animation goes on
    // from here.
    _rewardingRound = false;
}

bool JourneyNode::AnimateCheckpoint()
{
    // The result tells the caller whether a closing clip was started and is worth waiting for.
    if (!_animateCheckpoint)
        return false;
    PlayNamedClip(_checkpointCloseAnimTrigger);
    return true;
}

void JourneyNode::CheckpointComplete(float waitTime)
{
    StartRoutine(PlayCheckpointAnim(waitTime));
}

Routine JourneyNode::PlayCheckpointAnim(float waitTime)
{
    // The wait leaves time for the checkpoint to close; after it this round lies behind the
    // checkpoint, so its mark changes from "before" to "after".
    co_await Seconds(waitTime);
    Show(_completeHolder, true);
    Show(_completeBeforeCheckpointImage, false);
    Show(_completeAfterCheckpointImage, true);
    PlayNamedClip(_completeAfterCheckpointAnimClip);
}

void JourneyNode::SetNotPlayed()
{
    // Undoes what Init has drawn, so it has to be called after it: Init would show the round's
    // usual parts again.
    Show(_versusObject, false);
    Show(_scoreTargetHolder, false);
    Show(_completeHolder, false);
    Show(_scoreHolder, false);
    Show(_roundNumberHolder, true);
    if (_opponentAvatar)
        _opponentAvatar->SetToBlank();
    _notPlayed = true;
    if (_nodeImage)
        _nodeImage->setProperty("tint", QColor(Qt::transparent));
    emit stateChanged();
}

void JourneyNode::PlayClick()
{
    // The same click works on two pages, and the match is told which one it came from.
    const StartLocation location = Default::Model::getInstance().currentView() == Default::Model::View::events
                                       ? StartLocation::EventScreen
                                       : StartLocation::HomeScreen;
    MatchController::getInstance()->EventClicked(location, StartState::Random);
}

Routine JourneyNode::PlayAnims()
{
    // The path scrolls first; clips started earlier could play while the node is still out of
    // view.
    co_await Seconds(_scrollTime);
    if (_playCompletedRoundAnim) {
        co_await Seconds(_completedRoundAnimWaitTime);
        Show(_completeHolder, true);
        Show(_completeBeforeCheckpointImage, true);
        PlayNamedClip(_completeBeforeCheckpointAnimClip);
    }
    // Passes at once on nodes that give no reward. On a rewarding one it holds back the intro and
    // tooltip until the reward's popups are gone.
    co_await While([this] { return _rewardingRound; });
    if (_playCurrentRoundAnim)
        co_await Seconds(_currentRoundAnimWaitTime);
    if (!IsCurrent() || !_config)
        co_return;
    const auto data = UserStateUtil::Data();
    bool introShown = false;
    if (_checkpointsActive && !data->JourneysSeenTooltip.contains("CheckpointIntro")) {
        JourneyPopups::ShowCheckpointIntroPopup();
        // The intro shares this list with the game type names; an entry here means it is not shown
        // again.
        data->JourneysSeenTooltip.append("CheckpointIntro");
        UserStateUtil::WriteDataToDisk(data);
        introShown = true;
    }
    const Global::JourneysConfig* entry = Entry();
    if (!entry || entry->GamePlayType == GamePlayType::None)
        co_return;
    // Each game type is explained once, on the first node that brings it up, and not once per
    // round.
    if (data->JourneysSeenTooltip.contains(EnumName(entry->GamePlayType)))
        co_return;
    if (introShown) {
        // The tooltip has to wait until the intro popup closes. The flag lets RoundRewarded know
        // that this handler must survive its own unsubscribing.
        _listeningToPopupDismiss = true;
        PopupManager::Instance()->OnPopupDismissed.Subscribe(this, &JourneyNode::ShowGameTypeTooltipAfterPopup);
    } else {
        ShowGameTypeTooltip();
    }
}

void JourneyNode::ShowGameTypeTooltip()
{
    const Global::JourneysConfig* entry = Entry();
    if (!entry)
        return;
    const QString kind = EnumName(entry->GamePlayType);
    // The text key is built from the type's name in lower case, so Bot leads to
    // journeys_bot_tooltip; a new game type needs a text with a matching key.
    if (_tooltip)
        _tooltip->ShowToolTip(Translate("journeys_" + kind.toLower() + "_tooltip"));
    const auto data = UserStateUtil::Data();
    data->JourneysSeenTooltip.append(kind);
    UserStateUtil::WriteDataToDisk(data);
}

void JourneyNode::ShowGameTypeTooltipAfterPopup(PopupTypes)
{
    _listeningToPopupDismiss = false;
    // Dropping this handler by owner also removes RoundRewarded, which is put back below if the
    // reward is still to come; without it _rewardGiven would never be set.
    PopupManager::Instance()->OnPopupDismissed.Unsubscribe(Owner(this));
    if (_rewardingRound && !_rewardGiven)
        PopupManager::Instance()->OnPopupDismissed.Subscribe(this, &JourneyNode::RoundRewarded);
    ShowGameTypeTooltip();
}

void JourneyNode::Unsubscribe()
{
    if (PopupManager* popups = PopupManager::Instance()) {
        // By owner, so whichever handlers are attached at the moment go together.
        popups->OnPopupDismissed.Unsubscribe(Owner(this));
        popups->OnLastPopupDismissed.Unsubscribe(Owner(this));
    }
}

void JourneyNode::OnDisable()
{
    // Subscriptions are not renewed when the node is enabled again; a rewarding node gets them
    // back through Init.
    Unsubscribe();
}
