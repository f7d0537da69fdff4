#include "economy/reveals/CurrencyChestPopup.h"

#include "analytics/AnalyticsInterface.h"

#include "economy/reveals/LootboxRewardItem.h"
#include "economy/reveals/OwedBoxes.h"
#include "economy/reveals/RevealGrant.h"
#include "economy/rewards/RewardManager.h"
#include "economy/rewards/RewardTerms.h"
#include "economy/rewards/RewardUtil.h"
#include "economy/tiles/RevealSound.h"
#include "engine/core/Log.h"
#include "engine/core/Texts.h"
#include "engine/scene/Items.h"
#include "engine/scene/QmlType.h"
#include "engine/scene/Templates.h"
#include "foundation/ui/widgets/MultiTextTitle.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/model/Model.h"
#include "shell/popups/PopupManager.h"

QML_TYPE(Economy::CurrencyChestPopup, "CurrencyChestPopup")

namespace Economy {

void CurrencyChestPopup::Initialize(const Rewards& rewards, std::shared_ptr<LootboxAndThemedSet> lootboxAndSet,
                                    const QString& fromLocation, const QString& linkID, bool autoOpen,
                                    bool storeMatchRewards)
{
    _storedRewards = rewards;
    if (_storedRewards.isEmpty()) {
        if (lootboxAndSet && lootboxAndSet->LootBox) {
            Rewards rolled = lootboxAndSet->LootBox->Roll(lootboxAndSet->ThemedSet);
            _storedRewards = RewardUtil::ValidateMergeRewardsList(rolled, *UserStateUtil::Data());
        } else {
            // Nothing to roll: the popup shows empty and closes like any other.
            Log::Error("[CurrencyChestPopup] No rewards and no box to roll, from {0}", fromLocation);
        }
    }
    _rewardObjects.clear();
    _autoOpen = autoOpen;
    _storeMatchRewards = storeMatchRewards;
    _fromLocation = fromLocation;
    _linkID = linkID;
    _lootboxAndSet = lootboxAndSet ? std::move(lootboxAndSet)
                                   : RewardUtil::GetLootboxAndSetFromID(RewardTerms::ID_STATIC_CURRENCY_CHEST_SILVER);
    // Kept until Grant pays it, so that a game stopped before offers it again.
    _owedKey =
        OwedBoxes::Keep(_lootboxAndSet, _storedRewards, fromLocation, linkID, autoOpen, storeMatchRewards, false);
    const bool hasAsset = _lootboxAndSet && _lootboxAndSet->LootBox;
    _popUpTitle->SetText(hasAsset ? _lootboxAndSet->LootBox->GetTranslatedName() : Translate("view_button_rewards"));

    auto* model = Templates::Create(_lootboxPopupPrefab.data(), _boxRootTransform);
    model->setProperty("picture", hasAsset
                                      ? _lootboxAndSet->LootBox->LootBoxImage
                                      : RewardUtil::RewardTable()->RewardSprites.value("SilverLootboxRewardSprite"));
    _lootboxPopupItem = FindBelow<LootboxPopupItem>(model);
    if (!_lootboxPopupItem)
        _lootboxPopupItem = qobject_cast<LootboxPopupItem*>(model);

    _itemPositions.clear();
    for (QQuickItem* position : _itemPositionsRoot->childItems()) {
        position->setVisible(false);
        _itemPositions.append(position);
    }
    // Every reward is granted; the tray shows as many as it has places for. Their items are made one a frame from
    // the next, hidden, long before the chest opens; opening or skipping makes what is still missing.
    for (int i = 0; i < _storedRewards.size() && i < _itemPositions.size(); ++i)
        _itemPositions[i]->setVisible(true);
    if (_storedRewards.size() > _itemPositions.size())
        Log::Warning("[CurrencyChestPopup] {0} rewards for {1} places", _storedRewards.size(), _itemPositions.size());
    // What its grant opens, such as a pack among its prizes, is made while it shows, so that the frame that opens or
    // closes it does not make it.
    RewardManager::PreparePopupsOf(_storedRewards);

    if (_autoOpen)
        After(1.5, [this] { OpenLootBox(); });
    else
        PlayClip("RewardBoxPopup_Appear");
    _initialized = true;
}

void CurrencyChestPopup::OnEnable()
{
    PopUp::OnEnable();
    if (!_initialized)
        return;
    // Hidden for a while (another popup in front, the layer hidden), the reveal stopped: it goes on from the prize
    // it had come to, to its end.
    if (_startedSequence) {
        if (!_finishedSequence)
            StartRoutine(LootBoxSequence());
        return;
    }
    if (_autoOpen)
        After(1.5, [this] { OpenLootBox(); });
    else
        PlayClip("RewardBoxPopup_Appear");
}

void CurrencyChestPopup::OnUpdate()
{
    if (_initialized)
        MakeRewardItems(_rewardObjects.size() + 1);
}

void CurrencyChestPopup::MakeRewardItems(qsizetype count)
{
    count = std::min({count, _storedRewards.size(), qsizetype(_itemPositions.size())});
    while (_rewardObjects.size() < count) {
        auto* item = Templates::Create<LootboxRewardItem>(_lootboxRewardItemPrefab.data(), _spawnParentTransform);
        item->Initialize(_storedRewards[_rewardObjects.size()]);
        item->setVisible(false);
        _rewardObjects.append(item);
    }
}

void CurrencyChestPopup::OnDestroy()
{
    // A chest that leaves unopened (every popup dismissed) still pays, once.
    if (_initialized && !_rewardsClaimed)
        Grant();
}

QString CurrencyChestPopup::BoxID() const
{
    if (!_lootboxAndSet)
        return {};
    return _lootboxAndSet->LootBox ? _lootboxAndSet->LootBox->LootboxID() : _lootboxAndSet->LootboxBackupID;
}

void CurrencyChestPopup::Grant()
{
    if (_rewardsClaimed)
        return;
    const auto data = UserStateUtil::Data();
    if (_lootboxAndSet && !_storedRewards.isEmpty()) {
        const QString boxID = BoxID();
        AnalyticsInterface::OnLootboxOpen(boxID, _storedRewards);
        AnalyticsInterface::OnCurrencyChestAwarded(_storedRewards, *_lootboxAndSet, _fromLocation, _linkID);
        if (_storeMatchRewards) {
            Rewards rest = _storedRewards;
            const auto gem = std::find_if(rest.begin(), rest.end(), [](const Global::EventReward& reward) {
                return reward.Currency == Global::EventCurrencies::Gem;
            });
            if (gem != rest.end()) {
                const Global::EventReward first = *gem;
                rest.erase(gem);
                RevealGrant::AwardVariousDirect({first}, boxID, _linkID, data);
            }
            SaveDataManager::Instance()->SaveLastMatchRewards(rest);
        } else {
            RevealGrant::AwardVariousDirect(_storedRewards, boxID, _linkID, data);
        }
    }
    UserStateUtil::WriteToDiskAndServer(data);
    OwedBoxes::Paid(_owedKey);
    _rewardsClaimed = true;
}

void CurrencyChestPopup::OpenLootBox()
{
    // Made before the grant, as they were with the popup: a card's fill starts from what the player held.
    MakeRewardItems(_storedRewards.size());
    Grant();
    if (IsActive() && !_startedSequence) {
        _startedSequence = true;
        StartRoutine(LootBoxSequence());
    }
}

QPointF CurrencyChestPopup::TrayPosition(int i) const
{
    QQuickItem* place = _itemPositions[i];
    auto* item = _rewardObjects[i].data();
    return _spawnParentTransform->mapFromItem(place, QPointF(place->width() / 2, place->height() / 2)) -
           QPointF(item->width() / 2, item->height() / 2);
}

Routine CurrencyChestPopup::LootBoxSequence()
{
    if (!_opened) {
        if (_lootboxPopupItem)
            _lootboxPopupItem->TriggerOpen();
        PlayClip("RewardBoxPopup_ControlOpen");
        co_await Seconds(0.5);
        _opened = true;
        const auto preferences = Global::Model::getInstance().localPreferences();
        if (!preferences || !preferences->MuteSound)
            PlayRevealSound(_lootOpenShineAudio);
        co_await Seconds(0.75);
    }

    for (int i = _revealed; i < _rewardObjects.size(); ++i) {
        LootboxRewardItem* item = _rewardObjects[i];
        // Each reward rises from the chest.
        SetCentre(item,
                  _spawnParentTransform->mapFromItem(
                      _boxRootTransform, QPointF(_boxRootTransform->width() / 2, _boxRootTransform->height() / 2)));
        item->setVisible(true);
        item->AnimationPlayEmerge();
        co_await Seconds(0.45);
        const Global::EventReward& reward = item->Reward();
        if (RewardUtil::IsRewardShardType(reward)) {
            const int emitCount = std::clamp(reward.Amount, 1, 10);
            item->AnimationPlayBloop(emitCount, 0.05);
            // One card a step, shown by the card's own bloop: the screen draws no particle systems.
            for (int p = 0; p < emitCount; ++p) {
                co_await Seconds(0.05);
                PlayRevealSound("LootBoxItemGetCard", AudioSourceChannel::Secondary, 1, 1 + 0.05 * p);
            }
            co_await Seconds(0.25);
        }
        if (reward.Currency == Global::EventCurrencies::Ticket)
            PlayRevealSound("LootBoxItemGetTicket");
        else if (reward.Currency == Global::EventCurrencies::XP)
            PlayRevealSound("LootBoxItemGetExp");
        else if (reward.Currency == Global::EventCurrencies::Gem)
            PlayRevealSound("LootBoxItemGetGem");
        item->AnimateToTray(TrayPosition(i));
        co_await Seconds(0.15);
        PlayRevealSound("LootBoxItemFallBack");
        _revealed = i + 1;
        co_await Seconds(0.2);
    }
    _finishedSequence = true;
}

void CurrencyChestPopup::SkipToEnd()
{
    StopAllRoutines();
    MakeRewardItems(_storedRewards.size());
    for (int i = 0; i < _rewardObjects.size(); ++i) {
        LootboxRewardItem* item = _rewardObjects[i];
        item->setVisible(true);
        item->GoToTrayInstant(TrayPosition(i));
        if (RewardUtil::IsRewardShardType(item->Reward()))
            item->FillBarInstant();
    }
    _finishedSequence = true;
    _skippedToEnd = true;
}

void CurrencyChestPopup::ClaimRewards()
{
    if (!_opened && !_finishedSequence) {
        // Before the chest opens, the button opens it.
        OpenLootBox();
        return;
    }
    if (!_finishedSequence && !_skippedToEnd)
        SkipToEnd();
    else
        PopupManager::Instance()->DismissPopup();
}

void CurrencyChestPopup::EscapeClicked()
{
    if (_opened)
        ClaimRewards();
    else
        OpenLootBox();
}

} // namespace Economy
