/*
 * Pays for the levels passed and shows what they brought, in two popups that share
 * LastLevelCashedOut as the marker of what has been paid. LevelUpPopup_Blast pays in Initialize:
 * it collects the unpaid rewards, moves the marker, hands the rewards to RewardManager and then
 * fills its view, so closing it pays nothing more. LevelUpPopup keeps the rewards it is given and
 * pays them in DismissPopup, then may open popups about new features. Both read the old marker
 * before moving it, since their refusal callbacks need it. Levels count from zero and are shown
 * plus one.
 */
#include "economy/progression/LevelUpPopup_Blast.h"

#include "analytics/AnalyticsInterface.h"
#include "economy/collection/TileEquipping.h"
#include "economy/progression/LevelProgress.h"
#include "economy/progression/ProgressionManager.h"
#include "economy/rewards/RewardManager.h"
#include "economy/rewards/RewardUtil.h"
#include "economy/widgets/TargetParticlesManager.h"
#include "engine/core/Texts.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/Templates.h"
#include "game/dictionary/PvpBoardDisplaySettings.h"
#include "game/modes/EventRuntime.h"
#include "game/modes/records/StandardEventConfiguration.h"
#include "game/modes/util/EventUtil.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/records/MvPublicUserStateData.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/model/Model.h"
#include "shell/popups/PopupManager.h"
#include "shell/popups/PopupsAhead.h"
#include "shell/sound/AudioManager.h"
#include "shell/tutorial/TutorialManager.h"
#include "social/profile/ProfileAvatarNamePicker.h"

#include <QQmlComponent>

QML_TYPE(Economy::LevelUpPopup_Blast, "LevelUpPopup_Blast")
QML_TYPE(Economy::LevelUpPopup, "LevelUpPopup")

namespace Economy {

QList<Global::EventReward> LevelUpPopup_Blast::UnpaidRewards(const MvPrivateUserStateData& data)
{
    QList<Global::EventReward> rewards;
    const QList<ProgressionLevel>& levels = LevelProgress::Levels();
    // Entry n is owed once the player has moved past level n: with LastLevelCashedOut 3 and
    // CurrentLevel 5, entries 3 and 4 are collected and 5 is not. A negative marker counts as 0,
    // and levels beyond the table add nothing.
    for (int level = std::max(0, data.LastLevelCashedOut); level < data.CurrentLevel && level < levels.size(); ++level)
        rewards.append(levels.at(level).Rewards);
    return rewards;
}

QList<Global::EventReward> LevelUpPopup_Blast::TakeUnpaidRewards(MvPrivateUserStateData& data)
{
    // The rewards must be read before the marker moves, because UnpaidRewards starts from it; in
    // the other order the list would be empty.
    QList<Global::EventReward> rewards = UnpaidRewards(data);
    // The maximum keeps the marker from going back when CurrentLevel is below it, which would make
    // paid levels count as unpaid again.
    data.LastLevelCashedOut = std::max(data.LastLevelCashedOut, data.CurrentLevel);
    return rewards;
}

// Takes the record as const, so preparing marks nothing as paid and Initialize can still collect
// the same rewards.
void LevelUpPopup_Blast::Prepare(const MvPrivateUserStateData& data)
{
    PopupsAhead::Prepare(PopupTypes::LevelUp_Blast);
    // A pack or chest among the rewards opens its popup as the level-up shows, and is made after it.
    RewardManager::PreparePopupsOf(UnpaidRewards(data));
}

void LevelUpPopup_Blast::Initialize(const std::optional<Global::EventReward>& observedReward, int cashoutLevel)
{
    TargetParticlesManager::Instance()->ClearAllFlyingParticles();
    _observedReward = observedReward;
    _cashoutLevel = cashoutLevel;
    _levelTable = &LevelProgress::Levels();
    const auto data = UserStateUtil::Data();
    // Always from the last level paid, whichever level the caller shows: so nothing is lost or paid twice.
    const int unpaidFrom = std::max(0, data->LastLevelCashedOut);
    // This call moves the marker, so unpaidFrom has to be read before it. The callback below
    // captures that number by value and not the popup, so it does not depend on the popup still
    // existing.
    _storedRewards = TakeUnpaidRewards(*data);
    RewardManager::Instance()->AwardVariousDirect(
        _storedRewards, "LevelUpBlast", AnalyticsInterface::GetNewLinkID(), data, false,
        [unpaidFrom] { ProgressionManager::Instance()->LevelRewardsRefused(unpaidFrom); });
    InitUI();
    PlayClip(_popupAppearAnim);
    After(0.45, [this] { PlayClip(_buttonFadeIn); }); // the buttons come in once the reward has landed
}

void LevelUpPopup_Blast::InitUI()
{
    // The level text and the tile item are not REQUIRED properties, so they may be null and are
    // checked, unlike the items used below without a check.
    if (_levelText)
        _levelText->setProperty("text", Translate("level_up_blast_level", UserStateUtil::Data()->CurrentLevel + 1));
    if (_tileReward)
        _tileReward->SetActive(false);
    if (_observedReward && _observedReward->Currency == Global::EventCurrencies::TileBack) {
        _rewardDescText->setVisible(true);
        _currencyReward->SetActive(false);
        _equipTileButton->setVisible(true);
        const auto tile = RewardUtil::GetUnlockable(_observedReward->ItemId);
        if (!tile)
            return;
        const ProgressionRewardUnlockableContainer container(*tile);
        _observedReward = Global::EventReward(Global::EventCurrencies::TileBack, container.UnlockableID());
        // Button_EquipTileClicked equips this id.
        _latestTileUnlock = container.UnlockableID();
        _rewardDescText->setProperty("text",
                                     Translate("tile_unlocked_full", container.TranslatedDisplayName()).toUpper());
        if (_tileReward) {
            _tileReward->Initialize(container, nullptr, true);
            _tileReward->SetActive(true);
        }
        return;
    }
    if (_observedReward) {
        _rewardDescText->setVisible(false);
        _currencyReward->SetActive(true);
        _equipTileButton->setVisible(false);
        _currencyReward->Initialize(_observedReward, true, _cashoutLevel);
        return;
    }
    _rewardDescText->setVisible(true);
    _currencyReward->SetActive(false);
    _equipTileButton->setVisible(false);
    // With no reward to show, the text tells what the level opens, and a later match wins: a mode
    // replaces the chapter text, and the daily challenge and then events are tried if no mode is
    // found. With no match the label becomes empty.
    QString text;
    // The chapter is looked up by zero-based index and the mode by a number one higher: a
    // _cashoutLevel of 4 gives reached 5 for the chapter and 6 for the mode. The chapter is
    // announced if reached is its first level.
    const int reached = _cashoutLevel + 1;
    const auto chapter = ProgressionManager::Instance()->GetChapterForLevel(reached);
    if (_cashoutLevel != 0 && chapter && chapter->LevelStartIndex == reached)
        text = Translate("level_up_blast_chapter_desc", ProgressionManager::Instance()->GetChapterIndex(chapter) + 1);
    if (const auto mode = EventUtil::GetInstantPvpConfigUnlockedAtLevel(_cashoutLevel + 2))
        text = Translate("mode_unlocked", Translate(LevelProgress::BoardDisplayOf(*mode).NameTranslationString()));
    else if (reached == LevelProgress::DailyChallengeUnlockLevel())
        text = Translate("mode_unlocked", Translate("dc_unlocked"));
    else if (reached == LevelProgress::EventsUnlockLevel())
        text = Translate("mode_unlocked", Translate("events_unlocked"));
    _rewardDescText->setProperty("text", text);
}

QString LevelUpPopup_Blast::Description() const
{
    // Empty while a currency reward is shown, because InitUI hides the label then. isVisible is
    // also false when a parent item is hidden.
    return _rewardDescText->isVisible() ? _rewardDescText->property("text").toString() : QString();
}

void LevelUpPopup_Blast::Close()
{
    // The continue button, escape and the equip button all end here, so a second press during the
    // animation must not start another Closing and dismiss twice.
    if (_closing)
        return;
    _closing = true;
    StartRoutine(Closing());
}

Routine LevelUpPopup_Blast::Closing()
{
    const Clip disappear = PlayClip(_popupDisappearAnim);
    co_await Seconds(disappear.Length());
    RewardManager::Instance()->RewardUiUpdated.Raise(RewardLocation::LevelUp, nullptr); // the counters count it
    PopupManager::Instance()->DismissPopup();
}

void LevelUpPopup_Blast::Button_EquipTileClicked()
{
    TileEquipping::Equip(_latestTileUnlock, _latestTileUnlock);
    if (TutorialManager* tutorials = TutorialManager::getInstance())
        tutorials->AddOrModifyCurrentStepConditions("TileUnlockEquipped");
    AudioManager::Play("EquipTile");
    Close();
}

void LevelUpPopup::Initialize(const QList<Global::EventReward>& rewards, int currentLevel)
{
    // Nothing is paid yet: the level and rewards are kept for DismissPopup.
    _level = currentLevel;
    _descriptionTest->setProperty("text", Translate("level_up_congratulations") + "\n" +
                                              Translate("level_up_reached_level", currentLevel + 1));
    _levelCoinText->setProperty("text", QString::number(currentLevel + 1));
    _storedRewards = rewards;
    for (const auto& reward : _storedRewards) {
        auto* icon = Templates::Create<IconRewardItem>(_rewardItemPrefab.data(), _rewardTransform);
        icon->Initialize(reward, false, 0);
    }
}

void LevelUpPopup::DismissPopup()
{
    // The flag is set before the award, so a repeated call cannot pay the same rewards again.
    if (!_rewardsClaimed) {
        _rewardsClaimed = true;
        const auto data = UserStateUtil::Data();
        const int unpaidFrom = std::max(0, data->LastLevelCashedOut);
        data->LastLevelCashedOut = _level;
        RewardManager::Instance()->AwardVariousDirect(
            _storedRewards, "LevelUp", AnalyticsInterface::GetNewLinkID(), data, false,
            [unpaidFrom] { ProgressionManager::Instance()->LevelRewardsRefused(unpaidFrom); });
        UserStateUtil::WriteDataToServer(data);
    }
    PopupManager* popups = PopupManager::Instance();
    popups->DismissPopup();
    const Global::Model& model = Global::Model::getInstance();
    if (model.IsBlast())
        return;
    QList<std::shared_ptr<EventConfigurationBase>> unlocked;
    // Required levels are compared with the number shown to the player: at _level 4, events that
    // require 5 are listed.
    for (const auto& event : EventsRuntime().AllEvents())
        if (event && event->GetRequiredLevel() == _level + 1)
            unlocked.append(event);
    const bool chatUnlock = _level == LevelProgress::ChatLevelRequired() && model.HasClassicGames();
    // Being a minimum and not an exact match, this holds at later level-ups too, until the player
    // has changed the guest name.
    const bool nameHint = _level >= model.onboardingSettings.NameChangeRecommendationLevel &&
                          !UserStateUtil::Data()->ChangedNameFromGuest;
    if (!unlocked.isEmpty() || chatUnlock)
        popups->ShowLevelFeatureUnlockedPopup(unlocked, chatUnlock);
    if (nameHint)
        ShowSuggestNameChangePopup();
}

} // namespace Economy
