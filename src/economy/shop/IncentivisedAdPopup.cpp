/*
 * Carries an offer of a small currency reward for a rewarded video from the first display to the
 * backend's confirmation. Init stores the ad type and the reward that the later steps read, so it
 * has to run before a click. WatchAdClick books the watch and starts the video, whose callback
 * RewardCurrency grants the reward, saves the user state and closes the popup. The refresh of the
 * screen behind it waits for the reward manager's RemoteItemsAwarded, and by then just the ad type
 * is still carried along.
 */
#include "economy/shop/IncentivisedAdPopup.h"

#include "analytics/AnalyticsInterface.h"
#include "economy/ads/AdManager.h"
#include "economy/rewards/RewardManager.h"
#include "economy/widgets/IconRewardItem.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Texts.h"
#include "engine/scene/QmlType.h"
#include "events/screens/EventSlide.h"
#include "events/solo/SoloEventSlide.h"
#include "match/scene/Controller.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/popups/PopupManager.h"
#include "shell/slides/SlidesScript.h"

#include <memory>

QML_TYPE(Economy::IncentivisedAdPopup, "IncentivisedAdPopup")

using Global::EventCurrencies;

namespace Economy {

// Ad types other than the two offers give a null string; WatchAdClick returns before it would pass
// one on.
QString IncentivisedAdPopup::RewardTypeOf(RewardedAdType adType)
{
    if (adType == RewardedAdType::ShopClose)
        return "GemsInGame";
    if (adType == RewardedAdType::Leaderboard)
        return "Ticket";
    return {};
}

void IncentivisedAdPopup::Init(RewardedAdType adType, EventCurrencies currency, int amount)
{
    _adType = adType;
    _reward = Global::EventReward(currency, amount);
    // The cast gives null when the QML item is of another type, and the icon is then left as it
    // is.
    if (auto* icon = qobject_cast<IconRewardItem*>(_rewardItem.data()))
        icon->Initialize(_reward, false, 0);
    AnalyticsInterface::OnRewardedVideoOffered(adType, currency, amount);
    if (adType == RewardedAdType::Leaderboard) {
        _title->setProperty("text", Translate(_fromLeaderboardAdTitle));
        _bodyText->setProperty("text", Translate(_fromLeaderboardAdBody));
        if (AdManager* ads = AdManager::Existing())
            ads->SaveAdOffered(adType);
    } else if (adType == RewardedAdType::ShopClose) {
        _title->setProperty("text", Translate(_fromShopAdTitle));
        _bodyText->setProperty("text", Translate(_fromShopAdBody));
    }
}

// The watch is recorded and saved before the video starts, so it counts from the click and does
// not depend on the video being finished. An ad type outside the two offers is still recorded, but
// plays nothing.
void IncentivisedAdPopup::WatchAdClick()
{
    SaveDataManager* saveData = SaveDataManager::Instance();
    const auto watches = saveData->RewardedAdWatches();
    AdManager::RecordAdUsage(*watches, _adType);
    saveData->SaveRewardedAdWatched(watches);
    if (_adType != RewardedAdType::ShopClose && _adType != RewardedAdType::Leaderboard)
        return;
    // The video ends long after this call returns. The guarded pointer turns null if the popup is
    // destroyed meanwhile, so the callback never touches a dead object.
    QPointer<IncentivisedAdPopup> self(this);
    AdManager::Instance()->PlayRewardedVideo(RewardTypeOf(_adType), ToText(_reward.Currency), _reward.Amount, _adType,
                                             [self] {
                                                 if (self)
                                                     self->RewardCurrency();
                                             });
}

void IncentivisedAdPopup::RewardCurrency()
{
    RewardManager* rewards = RewardManager::Instance();
    const auto data = UserStateUtil::Data();
    rewards->AwardVariousDirect({_reward}, ToText(_adType), AnalyticsInterface::GetNewLinkID(), data, true);
    UserStateUtil::WriteToDiskAndServer(data);
    if (_adType == RewardedAdType::ShopClose || _adType == RewardedAdType::Leaderboard) {
        // Owned by the reward manager: it runs after this popup is gone, and removes itself the first time.
        const RewardedAdType adType = _adType;
        // The handler needs its own handle to unsubscribe, but Subscribe returns that handle after
        // the handler is built. Both sides share this heap slot, which is filled in by the
        // assignment.
        auto subscription = std::make_shared<Subscription>(Subscription::None);
        *subscription = rewards->RemoteItemsAwarded.Subscribe(rewards, [subscription, adType] {
            RewardManager::Instance()->RemoteItemsAwarded.Unsubscribe(*subscription);
            OnRewardedCurrency(adType);
        });
    }
    // Dismissing acts on the current popup, so this check keeps another popup that has come to the
    // front from being closed instead.
    if (PopupManager::Instance()->CurrentPopup().popup == this)
        PopupManager::Instance()->DismissPopup();
}

void IncentivisedAdPopup::OnRewardedCurrency(RewardedAdType adType)
{
    Log::Info("[IncentivisedAdPopup] The {0} reward was confirmed", ToText(adType));
    if (adType == RewardedAdType::Leaderboard) {
        // The solo slide is no event slide: it shows its next fee again.
        const SlidesScript* slides = SlidesScript::getInstance();
        QQuickItem* current = slides ? slides->CurrentScreen() : nullptr;
        if (auto* solo = qobject_cast<SoloEventSlide*>(current))
            solo->SetupEntryCost(false);
        else if (auto* slide = qobject_cast<EventSlide*>(current))
            slide->RefreshEntry();
    } else if (adType == RewardedAdType::ShopClose) {
        if (MatchMain::Controller* match = MatchMain::Controller::getInstance())
            match->PopupPurchaseComplete();
    }
}

void IncentivisedAdPopup::ClosePopup()
{
    if (PopupManager::Instance()->CurrentPopup().popup == this)
        PopupManager::Instance()->DismissPopup();
}

} // namespace Economy
