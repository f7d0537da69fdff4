/*
 * Walks the player through the rewards of several levels one at a time, then plays the level-up
 * animation and pays everything on dismissal. Two indices, for level and for reward within it,
 * mark the current position. A button press advances them and turns on ProceedToFadeOut, which
 * plays the fade-out clip; its end reaches OnRewardSequenceFinish, which shows the next reward or,
 * once ReadyToShowLevelSequence is on, starts the level-up clip. Initialize must run first, since
 * it sets the level table and the indices that the other steps read.
 */
#include "economy/progression/LevelUpPopup_BlastLEGACY.h"

#include "analytics/AnalyticsInterface.h"
#include "economy/collection/TileEquipping.h"
#include "economy/progression/LevelProgress.h"
#include "economy/progression/ProgressionManager.h"
#include "economy/rewards/RewardManager.h"
#include "economy/rewards/RewardUtil.h"
#include "economy/widgets/TargetParticlesManager.h"
#include "engine/core/Texts.h"
#include "engine/motion/Tween.h"
#include "engine/scene/QmlType.h"
#include "game/dictionary/PvpBoardDisplaySettings.h"
#include "game/modes/records/StandardEventConfiguration.h"
#include "game/modes/util/EventUtil.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/records/MvPublicUserStateData.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/popups/PopupManager.h"
#include "shell/sound/AudioManager.h"
#include "shell/tutorial/TutorialManager.h"

QML_TYPE(Economy::LevelUpPopup_BlastLEGACY, "LevelUpPopup_BlastLEGACY")

namespace Economy {

void LevelUpPopup_BlastLEGACY::Initialize(int levelBefore, int levelNow)
{
    TargetParticlesManager::Instance()->ClearAllFlyingParticles();
    _levelTable = &LevelProgress::Levels();
    _levelBefore = levelBefore;
    _levelNow = levelNow;
    // Cleared first so that a second Initialize does not add to the earlier rewards. From
    // levelBefore 3 to levelNow 5, entries 3 and 4 are gathered, and the walk starts at level 3,
    // reward 0.
    _storedRewards.clear();
    for (int level = std::max(0, levelBefore); level < levelNow && level < _levelTable->size(); ++level)
        _storedRewards.append(_levelTable->at(level).Rewards);
    _currentLevelIndex = levelBefore;
    _currentRewardIndex = 0;
    // The bar stays empty during the walk; OnLevelUpSequenceFinish fills it.
    _xpBar->SetFill(0);
    InitRewardBasedOnIndices();
    PlayClip("RewardIn");
}

std::optional<Global::EventReward> LevelUpPopup_BlastLEGACY::CurrentReward() const
{
    // No value means either a level outside the table or one with no reward at this index. Callers
    // treat both alike, as nothing to hand over.
    if (_currentLevelIndex < 0 || _currentLevelIndex >= _levelTable->size())
        return std::nullopt;
    const auto& rewards = _levelTable->at(_currentLevelIndex).Rewards;
    if (_currentRewardIndex >= rewards.size())
        return std::nullopt;
    return rewards.at(_currentRewardIndex);
}

bool LevelUpPopup_BlastLEGACY::CurrentIsTileback() const
{
    const auto reward = CurrentReward();
    return reward && reward->Currency == Global::EventCurrencies::TileBack;
}

void LevelUpPopup_BlastLEGACY::InitRewardBasedOnIndices()
{
    // An index equal to _levelNow still passes, although that level's rewards are not among those
    // stored for payment: it can be shown as the next one to earn.
    if (_currentLevelIndex > _levelNow)
        return;
    InitializeNextLevelReward();
    for (QQuickItem* label : {_levelNumberText.data(), _xpBarLevelNumber.data()})
        label->setProperty("text", QString::number(_currentLevelIndex + 1));
    const bool tile = CurrentIsTileback();
    // The tile and icon items share the stage, so exactly one of them is made visible.
    _tileRewardItem->setVisible(tile);
    _iconRewardItem->setVisible(!tile);
}

void LevelUpPopup_BlastLEGACY::InitializeNextLevelReward()
{
    const auto reward = CurrentReward();
    if (reward && reward->Currency != Global::EventCurrencies::TileBack) {
        // The same reward goes to both the preview of the next level-up and the item being
        // presented.
        _nextLevelUpReward->Initialize(reward, false, _currentLevelIndex);
        _currencyRewardItem->Initialize(reward, false, _currentLevelIndex);
        _rewardTitle->SetText(Translate("level_up_blast_reward_title").toUpper());
        _rewardDesc->setVisible(false);
        _currencyRewardItem->SetActive(true);
        return;
    }
    if (reward) {
        const auto tile = RewardUtil::GetUnlockable(reward->ItemId);
        if (tile) {
            const ProgressionRewardUnlockableContainer container(*tile);
            _nextLevelUpRewardTile->Initialize(container, nullptr, true);
            _rewardTitle->SetText(Translate("tile_unlocked").toUpper());
            _rewardDesc->SetText(container.TranslatedDisplayName().toUpper());
            // Remembered for the equip button, because the indices will already have moved on when
            // EquipLatestTile runs.
            _latestTileUnlock = container.UnlockableID();
        }
        _rewardDesc->setVisible(true);
        _currencyRewardItem->SetActive(false);
        return;
    }
    // A level without rewards shows what it opens.
    _nextLevelUpReward->Initialize(std::nullopt, true, _currentLevelIndex);
    const auto chapter = ProgressionManager::Instance()->GetChapterForLevel(_currentLevelIndex);
    bool described = false;
    // The chapter is described at its first level: one with LevelStartIndex 10 is announced at
    // index 10 and not at 11. Index 0 is left out, so the opening chapter is not announced.
    if (_currentLevelIndex != 0 && chapter && chapter->LevelStartIndex == _currentLevelIndex) {
        _rewardTitle->SetText(Translate("level_up_blast_reward_title").toUpper());
        _rewardDesc->SetText(
            Translate("level_up_blast_chapter_desc", ProgressionManager::Instance()->GetChapterIndex(chapter) + 1));
        described = true;
    }
    // The loop does not stop at a match, so a mode replaces the chapter text, and of several modes
    // for this level the last one is shown.
    for (const auto& mode : EventUtil::GetListOfAllInstantPvpConfigs()) {
        if (!mode || mode->GetRequiredLevel() != _currentLevelIndex)
            continue;
        _rewardTitle->SetText(Translate("level_up_blast_reward_title").toUpper());
        _rewardDesc->SetText(Translate(LevelProgress::BoardDisplayOf(*mode).NameTranslationString()));
        described = true;
    }
    if (described) {
        _rewardDesc->setVisible(true);
        _currencyRewardItem->SetActive(false);
    }
}

void LevelUpPopup_BlastLEGACY::IncrementRewardIndices()
{
    ++_currentRewardIndex;
    // A level with two rewards goes from (3, 0) to (3, 1) and then to (4, 0). A level without
    // rewards, or outside the table, counts as 0 and so still takes one step of its own, which
    // lets the popup show what it opens.
    const int count = _currentLevelIndex >= 0 && _currentLevelIndex < _levelTable->size()
                          ? int(_levelTable->at(_currentLevelIndex).Rewards.size())
                          : 0;
    if (_currentRewardIndex >= count) {
        ++_currentLevelIndex;
        _currentRewardIndex = 0;
    }
}

void LevelUpPopup_BlastLEGACY::SetSwitch(const QString& name, bool on)
{
    _switches[name] = on;
    // Turning on this one switch has an effect; other names are just recorded. Turning it off
    // plays nothing.
    if (name == ProceedToFadeOut && on)
        PlayClip("RewardOut"); // its end calls OnRewardSequenceFinish
}

void LevelUpPopup_BlastLEGACY::Button_ContinueClicked()
{
    // The position moves before the check, so AllLevelsDone judges what follows the reward just
    // seen.
    IncrementRewardIndices();
    _equipTileButton->setVisible(false);
    if (AllLevelsDone()) {
        // The first press that finds the levels done turns the switch on and fades out the last
        // reward. A later press finds it on and closes the popup.
        if (Switch(ReadyToShowLevelSequence)) {
            DismissPopup();
            return;
        }
        _switches[ReadyToShowLevelSequence] = true;
    }
    SetSwitch(ProceedToFadeOut, true);
}

void LevelUpPopup_BlastLEGACY::EquipLatestTile()
{
    TileEquipping::Equip(_latestTileUnlock, _latestTileUnlock);
    if (TutorialManager* tutorials = TutorialManager::getInstance())
        tutorials->AddOrModifyCurrentStepConditions("TileUnlockEquipped");
    AudioManager::Play("EquipTile");
}

void LevelUpPopup_BlastLEGACY::Button_EquipTileClicked()
{
    IncrementRewardIndices();
    // Safe after the increment, because the id to equip changes in InitializeNextLevelReward and
    // not with the indices.
    EquipLatestTile();
    _equipTileButton->setVisible(false);
    if (AllLevelsDone())
        _switches[ReadyToShowLevelSequence] = true;
    SetSwitch(ProceedToFadeOut, true);
}

void LevelUpPopup_BlastLEGACY::OnRewardSequenceFinish()
{
    _switches[ProceedToFadeOut] = false;
    // The last reward has faded out, so the level-up clip takes the place of another RewardIn.
    if (Switch(ReadyToShowLevelSequence)) {
        _iconRewardItem->setVisible(false);
        _tileRewardItem->setVisible(false);
        PlayClip(_levelUpClip);
        return;
    }
    InitRewardBasedOnIndices();
    // The items are refilled before this clip brings them in, so the previous reward does not
    // reappear.
    PlayClip("RewardIn");
}

void LevelUpPopup_BlastLEGACY::OnRewardSequenceStall()
{
    // Offered for a tile reward alone; both button handlers hide it again as soon as they are
    // pressed.
    _equipTileButton->setVisible(CurrentIsTileback());
}

void LevelUpPopup_BlastLEGACY::OnLevelUpAnimBurst()
{
    // The labels jump to the level reached, counted from one: a _levelNow of 5 reads 6.
    for (QQuickItem* label : {_levelNumberText.data(), _xpBarLevelNumber.data()})
        label->setProperty("text", QString::number(_levelNow + 1));
}

void LevelUpPopup_BlastLEGACY::OnLevelUpSequenceFinish()
{
    const auto data = UserStateUtil::Data();
    const int required = LevelProgress::ExpToNextLevel(data->CurrentLevel);
    // The share of the next level already earned: 30 of 120 fills the bar to 0.25. The cast avoids
    // integer division, and a requirement of 0 or less gives a full bar instead of a division by
    // zero.
    const double target = required > 0 ? double(data->CurrentExp) / required : 1;
    // The tween calls back over later frames, and the QPointer turns null if the bar is destroyed
    // meanwhile.
    const QPointer<FillableBar> bar(_xpBar);
    Tween::Value(this, 0, target, 1, [bar](double value) {
        if (bar)
            bar->SetFill(value);
    }).Ease(QEasingCurve::Linear);
    InitRewardBasedOnIndices();
}

void LevelUpPopup_BlastLEGACY::DismissPopup()
{
    // Payment happens once, however often this is called. The marker is moved and the award made
    // before the record is written, so the write comes after both.
    if (!_rewardsClaimed) {
        _rewardsClaimed = true;
        const auto data = UserStateUtil::Data();
        data->LastLevelCashedOut = _levelNow;
        RewardManager::Instance()->AwardVariousDirect(_storedRewards, "LevelUpBlast",
                                                      AnalyticsInterface::GetNewLinkID(), data, false);
        UserStateUtil::WriteDataToServer(data);
    }
    PopupManager::Instance()->DismissPopup(this);
}

} // namespace Economy
