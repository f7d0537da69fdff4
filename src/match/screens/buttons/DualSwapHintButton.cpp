/*
 * Handles clicks on the swap and hint buttons, where two flags choose the reward and the way of
 * paying. A gem click passes its price straight to the match controller. A video click first
 * records the watch, then plays the ad, and the ad's callback makes the same controller call with
 * a cost of 0. Between enabling and disabling, a video button follows the ad manager's
 * availability event and fades when no video can be watched.
 */
#include "match/screens/buttons/DualSwapHintButton.h"

#include "analytics/AnalyticsInterface.h"
#include "analytics/MagicTracker.h"
#include "economy/ads/AdManager.h"
#include "engine/core/Clock.h"
#include "engine/scene/QmlType.h"
#include "game/rules/MatchModel.h"
#include "match/scene/Controller.h"
#include "playerstate/savedata/SaveDataManager.h"
#include "playerstate/userstate/UserStateUtil.h"
#include "shell/connection/ConnectionManager.h"
#include "shell/popups/PopupManager.h"
#include "shell/tutorial/TutorialManager.h"

QML_TYPE(MatchMain::DualSwapHintButton, "MatchDualSwapHintButton")

namespace MatchMain {

namespace {

bool CanWatchVideoSwap()
{
    // No ad manager counts as no video, so the button fades instead of failing.
    auto* ads = Economy::AdManager::Existing();
    return ads && ads->CanWatchRewardedAd(RewardedAdType::PvpVideoSwap);
}

} // namespace

void DualSwapHintButton::OnEnable()
{
    PricedButton::OnEnable();
    // Subscribed under this object as the key, which is what OnDisable uses to remove it.
    if (auto* ads = Economy::AdManager::Existing())
        ads->VideoAvailabilityChanged.Subscribe(this, [this](bool available) { CheckVideoAvailability(available); });
}

void DualSwapHintButton::OnDisable()
{
    if (auto* ads = Economy::AdManager::Existing())
        ads->VideoAvailabilityChanged.Unsubscribe(this);
    PricedButton::OnDisable();
}

void DualSwapHintButton::OnStart()
{
    auto* ads = Economy::AdManager::Existing();
    CheckVideoAvailability(ads && ads->AdAvailable());
}

// Gem buttons return at once and never fade here. A video button needs both a loaded ad and
// permission to watch; hint buttons ask with the same swap ad type.
void DualSwapHintButton::CheckVideoAvailability(bool videoAvailable)
{
    if (!_isVideoButton)
        return;
    FadeVideoButton(!(videoAvailable && CanWatchVideoSwap()));
}

void DualSwapHintButton::FadeVideoButton(bool fadeButtonOut)
{
    // Set before the signal, since stateChanged makes QML read the faded property again.
    _faded = fadeButtonOut;
    const QColor tint = fadeButtonOut ? _videoButtonFaded : _videoButtonColorNormal;
    for (QQuickItem* image : {_videoButtonBG.data(), _videoButtonIconBG.data()})
        if (image)
            image->setProperty("color", tint);
    emit stateChanged();
}

void DualSwapHintButton::UpdateButton(long long cost, long long diamondTotal)
{
    SetCost(cost, diamondTotal);
    auto* ads = Economy::AdManager::Existing();
    CheckVideoAvailability(ads && ads->AdAvailable());
    if (_containerObject) {
        const Model& model = Model::getInstance();
        ScoreLineData* row = Model::getInstance().GetFirstUnusedScoreLine(1);
        // With no open row, or with as many letters revealed as the row holds, there is nothing
        // left to hint and the container is hidden.
        const bool complete = !row || row->hintRevealCount() >= row->maxLetterCount();
        _containerObject->setVisible(model.matchState == Model::MatchState::active &&
                                     model.roundStage != Model::RoundStage::submitting && !complete);
    }
}

void DualSwapHintButton::Click()
{
    Model& model = Model::getInstance();
    if (model.lockState != Model::LockState::unlocked)
        return;
    if (!Global::ConnectionManager::HasConnectionElsePopup())
        return;
    if (_isDoubleClickProtected)
        return;
    // An empty tray leaves nothing to swap, except before the deal, when the tiles are still to
    // come.
    if (model.GetTrayTiles().isEmpty() && model.roundStage != Model::RoundStage::dealing)
        return;
    if (!_isVideoButton) {
        // A cost of -1 cannot be paid: the shop opens and no swap or hint is requested.
        if (_tempCost == -1) {
            PopupManager::Instance()->ShowShopPopup(false);
            Global::MagicTracker::DoMagicOnFailedSwap(false);
            return;
        }
        if (auto* controller = Controller::getInstance()) {
            if (_isSwapButton)
                controller->BonusSwapClick(_tempCost);
            else
                controller->BonusHintClick(_tempCost);
        }
        CheckAnalyticsAndHints();
        Protect();
        return;
    }
    if (CanWatchVideoSwap()) {
        AnalyticsInterface::OnRewardedVideoSwapOffered();
        WatchAdClick();
    }
}

// Counts the watch before the video starts. Swap and hint videos share one record: the first of
// either type is taken out, updated and appended again, and its type is the one passed to the ad
// manager.
void DualSwapHintButton::WatchAdClick()
{
    auto* saves = SaveDataManager::Instance();
    auto watches = saves->RewardedAdWatches();
    if (!watches)
        watches = std::make_shared<QList<RewardedAdUsage>>();
    RewardedAdUsage record;
    bool found = false;
    for (qsizetype i = 0; i < watches->size(); ++i) {
        const RewardedAdType type = (*watches)[i].AdType;
        if (type == RewardedAdType::PvpVideoSwap || type == RewardedAdType::DailyChallengeHint) {
            record = watches->takeAt(i);
            found = true;
            break;
        }
    }
    const DateTime now = Clock::Now();
    if (!found) {
        record.AdType = RewardedAdType::PvpVideoSwap;
        record.TimeWatched = std::make_shared<SerializableDateTime>(now);
        record.AmountWatched = 0;
    }
    // The count runs per local calendar day. Three watches yesterday become 0 and then 1; three
    // earlier today become 4.
    const auto last = record.TimeWatched ? record.TimeWatched->Date() : std::nullopt;
    if (last && last->ToLocalTime().ToQDate() < now.ToLocalTime().ToQDate())
        record.AmountWatched = 0;
    record.AmountWatched += 1;
    record.TimeWatched = std::make_shared<SerializableDateTime>(now);
    watches->append(record);
    saves->SaveRewardedAdWatched(watches);
    if (auto* ads = Economy::AdManager::Instance()) {
        // The button may be destroyed while the video plays; the guarded pointer is then null and
        // the callback does nothing.
        QPointer<DualSwapHintButton> self = this;
        ads->PlayRewardedVideo(_isSwapButton ? "FreeSwap" : "FreeHint", _isSwapButton ? "Swap" : "Hint", 1,
                               record.AdType, [self] {
                                   if (self)
                                       self->RewardVideoWatchedCallback();
                               });
    }
}

void DualSwapHintButton::RewardVideoWatchedCallback()
{
    StartRoutine(RewardVideoWatched());
}

Routine DualSwapHintButton::RewardVideoWatched()
{
    // Fades the button whatever the availability; the check at the end of the routine restores the
    // proper state.
    FadeVideoButton(true);
    co_await Seconds(0.4);
    if (auto* controller = Controller::getInstance()) {
        if (_isSwapButton)
            controller->BonusSwapClick(0);
        else
            controller->BonusHintClick(0);
    }
    CheckAnalyticsAndHints();
    if (const auto data = UserStateUtil::Data()) {
        // This count is what Controller::DualSwapAndHintsAvailable compares with the daily cap.
        data->PvpVideosWatchedToday += 1;
        UserStateUtil::WriteDataToDisk(data);
    }
    // Click ignores taps for the next half second while this is set.
    _isDoubleClickProtected = true;
    co_await RealSeconds(0.5);
    _isDoubleClickProtected = false;
    auto* ads = Economy::AdManager::Existing();
    CheckVideoAvailability(ads && ads->AdAvailable());
}

void DualSwapHintButton::CheckAnalyticsAndHints()
{
    if (!_isSwapButton)
        return;
    AnalyticsInterface::OnUseSwap(!_isVideoButton, RackLetters(), _isVideoButton);
    if (TutorialManager* tutorials = TutorialManager::getInstance()) {
        // An empty rack means that the whole hand was swapped, so the hint gets 1; with letters on
        // the rack it gets 0.
        const bool rackWasEmpty = RackLetters().isEmpty();
        tutorials->UpdateHandyHint("FullSwaps", rackWasEmpty ? 1 : 0, !rackWasEmpty, rackWasEmpty,
                                   UserStateUtil::Data());
    }
    Global::MagicTracker::DoMagicOnSwap(true, _isVideoButton);
}

} // namespace MatchMain
