/*
 * Shows the claimed gift, offers to double it for a video and reports the collection to analytics.
 * The gift itself was paid before the popup opened, so the only payment made here is the second
 * half after a video. The claim button, the dismissal event and the popup's destruction all lead
 * to Claim, where _claimed lets just the first of them report. Outside award mode the popup only
 * displays the days.
 */
#include "economy/recurring/DailyRewardPopup.h"

#include "analytics/AnalyticsInterface.h"
#include "analytics/MagicTracker.h"
#include "economy/ads/AdManager.h"
#include "economy/recurring/DailyRewardController.h"
#include "economy/recurring/DailyRewardDayItem.h"
#include "economy/rewards/RewardManager.h"
#include "engine/core/Enums.h"
#include "engine/core/Texts.h"
#include "engine/scene/QmlType.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "shell/connection/ConnectionManager.h"
#include "shell/popups/PopupManager.h"
#include "shell/sound/AudioManager.h"

QML_TYPE(Economy::DailyRewardPopup, "DailyRewardPopup")

namespace Economy {

void DailyRewardPopup::Initialize(const QList<Global::EventReward>& rewards, int currentStreak,
                                  const DailyGiftTable& giftTable, const std::shared_ptr<MvPrivateUserStateData>& data,
                                  bool awardMode)
{
    _storedRewards = rewards;
    _data = data;
    _awardMode = awardMode;
    // The argument counts from 0, while the shown and reported streak counts from 1. With 6 passed
    // in, the text reads 7 and the reward index is 4.
    _currentStreak = currentStreak + 1;
    _currentStreakText->setProperty("text", QString::number(_currentStreak));
    _rewardIndex = DailyRewardController::RewardIndex(currentStreak);
    if (awardMode) {
        _continueBtnText->setProperty("text", Translate("claim_achievement"));
        if (AudioManager* audio = AudioManager::Instance())
            audio->PlaySound("DailyRewardClaimed");
    } else {
        _doubleVideoRewardBtn->setVisible(false);
        _continueBtnText->setProperty("text", Translate("continue_button"));
    }
    _dayItems = DailyRewardDayItem::LayOutDays(_dayRow, giftTable, currentStreak, awardMode);
    // Repeats the check from OnEnable, because the button also depends on _awardMode, which is
    // false until this method sets it.
    if (AdManager* ads = AdManager::Instance())
        CheckVideoAvailability(ads->AdAvailable());
}

void DailyRewardPopup::OnEnable()
{
    PopUp::OnEnable();
    if (AdManager* ads = AdManager::Instance()) {
        ads->VideoAvailabilityChanged.Subscribe(this, &DailyRewardPopup::CheckVideoAvailability);
        CheckVideoAvailability(ads->AdAvailable());
    }
    // A popup dismissed by any means grants what it holds before the counters are told.
    if (PopupManager* popups = PopupManager::Instance())
        popups->OnPopupDismissed.Subscribe(this, [this](PopupTypes) {
            if (IsDestroyed(this))
                Claim();
        });
}

void DailyRewardPopup::OnDisable()
{
    if (AdManager* ads = AdManager::Existing())
        ads->VideoAvailabilityChanged.Unsubscribe(this);
}

void DailyRewardPopup::OnDestroy()
{
    if (PopupManager* popups = PopupManager::Existing())
        popups->OnPopupDismissed.Unsubscribe(this);
    // Last chance to report a popup that went away without its button; after an earlier Claim this
    // does nothing.
    Claim();
}

void DailyRewardPopup::CheckVideoAvailability(bool videoAvailable)
{
    _doubleVideoRewardBtn->setVisible(_awardMode && videoAvailable && !_doubledReward);
}

void DailyRewardPopup::Button_DoubleDailyRewardClick()
{
    AdManager* ads = AdManager::Instance();
    // Availability is read again at the tap, as it can have changed since the button was shown.
    CheckVideoAvailability(ads->AdAvailable());
    if (!Global::ConnectionManager::HasConnectionElsePopup() || !ads->AdAvailable() || _doubledReward ||
        _storedRewards.isEmpty())
        return;
    SaveDataManager* saveData = SaveDataManager::Instance();
    auto watches = saveData->RewardedAdWatches();
    if (!watches)
        watches = std::make_shared<QList<RewardedAdUsage>>();
    // The watch is recorded before the video starts, so it counts even if the reward callback
    // never comes.
    AdManager::RecordAdUsage(*watches, RewardedAdType::DoubleDailyReward);
    saveData->SaveRewardedAdWatched(watches);
    const Global::EventReward& first = _storedRewards.first();
    // The popup can be gone by the time the video ends. The pointer is then null and no doubling
    // takes place.
    const QPointer<DailyRewardPopup> self = this;
    ads->PlayRewardedVideo("DoubledDailyReward", EnumName(first.Currency), first.Amount,
                           RewardedAdType::DoubleDailyReward, [self] {
                               if (self)
                                   self->DoubleDailyReward();
                           });
}

void DailyRewardPopup::DoubleDailyReward()
{
    // A second callback, or one that comes after the gift was reported, must not pay again.
    if (_doubledReward || _claimed)
        return;
    StartRoutine(DoubleDailyRewardSequence());
}

Routine DailyRewardPopup::DoubleDailyRewardSequence()
{
    // The gift doubles at once, and its second half is paid with the mark of the doubled claim, so that a game
    // stopped during the reveal keeps what the popup reports. The first half was paid with the claim.
    _doubledReward = true;
    // Later availability events keep the button hidden, since _doubledReward is already set.
    _doubleVideoRewardBtn->setVisible(false);
    // Copied before the amounts double: for a gift of 50, extra stays 50 and the stored reward
    // becomes 100, which matches the 50 paid with the claim plus the 50 paid here.
    const QList<Global::EventReward> extra = _storedRewards;
    for (auto& reward : _storedRewards)
        reward.Amount *= 2;
    if (_awardMode && _data)
        if (RewardManager* rewards = RewardManager::Existing()) {
            // The saved key lets LayOutDays show today's gift doubled when the days are laid out
            // again.
            SaveDataManager::Instance()->SaveDoubledDailyGiftClaim(DailyRewardDayItem::ClaimKey(*_data));
            rewards->AwardVariousDirect(extra, "DailyReward", AnalyticsInterface::GetNewLinkID(), _data, false);
        }
    // Only the reveal waits; the payment above has already been requested.
    co_await Seconds(0.75);
    if (_rewardIndex < _dayItems.size())
        _dayItems.at(_rewardIndex)->DoubleRewardUI();
}

void DailyRewardPopup::TryClaimAndDismiss()
{
    // Claim comes first, so the dismissal that follows finds _claimed set and reports nothing
    // more.
    Claim();
    PopupManager::Instance()->DismissPopup();
}

void DailyRewardPopup::Claim()
{
    if (!_awardMode || _claimed)
        return;
    // Set before the reports, so that Claim cannot run its reports twice.
    _claimed = true;
    if (!_data)
        return;
    // What the popup shows was paid before it opened, and its doubling when the video paid.
    const Global::EventReward first = _storedRewards.isEmpty() ? Global::EventReward() : _storedRewards.first();
    // The stored amounts are already doubled here, so a gift of 50 is reported as 100 in both
    // events. A doubled gift sends this event as well as the usual one.
    if (_doubledReward)
        AnalyticsInterface::OnDoubleDailyReward(EnumName(first.Currency), first.Amount);
    AnalyticsInterface::OnDailyRewardCollected(_currentStreak, first.Currency, first.Amount);
    Global::MagicTracker::DoMagicOnDailyReward(_currentStreak);
}

} // namespace Economy
