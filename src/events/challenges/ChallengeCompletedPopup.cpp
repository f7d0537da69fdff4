/*
 * Shows that an event is finished and, for a solo event, pays its rewards. Initialize stores the
 * configuration that the later steps read, writes the message and keeps it in step with the
 * language. Continuing and the back key both go through the virtual ContinueClick, so the solo
 * popup's payment runs on either path before DismissPopup closes it.
 */
#include "events/challenges/ChallengeCompletedPopup.h"

#include "analytics/AnalyticsInterface.h"
#include "economy/rewards/LootBox.h"
#include "economy/rewards/RewardManager.h"
#include "economy/rewards/RewardUtil.h"
#include "engine/core/Texts.h"
#include "engine/scene/QmlType.h"
#include "events/runtime/EventController.h"
#include "game/modes/records/SoloEventConfiguration.h"
#include "game/modes/util/EventUtil.h"
#include "shell/popups/PopupManager.h"
#include "shell/slides/SlidesScript.h"
#include "shell/sound/AudioManager.h"

QML_TYPE(ChallengeCompletedPopup)
QML_TYPE(SoloCompletedPopup)

void ChallengeCompletedPopup::OnCreate()
{
    // Both parts of the fanfare start together.
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySound("ChallengeComplete", 0, AudioSourceChannel::Primary);
        audio->PlaySound("ChallengeComplete", 1, AudioSourceChannel::Primary);
    }
}

void ChallengeCompletedPopup::Initialize(std::shared_ptr<EventConfigurationBase> config)
{
    _eventConfig = std::move(config);
    WriteMessage();
    Texts::OnLanguageChanged().Subscribe(this, [this] {
        if (_descriptionText)
            WriteMessage();
    });
    // With no controller at hand the refresh is skipped and the popup still works.
    if (EventController* events = EventController::Existing())
        events->RefreshEvents();
}

void ChallengeCompletedPopup::WriteMessage()
{
    if (!_eventConfig)
        return;
    // An event type without a case leaves this empty, which clears the description.
    QString text;
    switch (EventUtil::GetEventType(*_eventConfig)) {
    case MVEventType::Showdown:
        text = Translate("you_complete_showdown");
        break;
    case MVEventType::Blitz:
        text = Translate("you_complete_blitz");
        break;
    case MVEventType::Solo:
        text = Translate("you_complete_solo");
        break;
    case MVEventType::Journey:
        // The event's name is itself a translation key, so it is translated before it goes into
        // the sentence.
        text = Translate("you_complete_journey", Translate(_eventConfig->EventName));
        break;
    default:
        break;
    }
    _descriptionText->setProperty("text", text);
}

void ChallengeCompletedPopup::ContinueClick()
{
    DismissPopup();
}

void ChallengeCompletedPopup::DismissPopup()
{
    if (SlidesScript* slides = SlidesScript::getInstance())
        slides->GoBack();
    PopupManager::Instance()->DismissPopup();
}

void SoloCompletedPopup::Initialize(std::shared_ptr<EventConfigurationBase> config)
{
    // The base goes first because it stores the configuration that ConfigureRewardSprite reads.
    ChallengeCompletedPopup::Initialize(std::move(config));
    ConfigureRewardSprite();
}

void SoloCompletedPopup::ConfigureRewardSprite()
{
    // The cast gives null for an event that is not solo, and the picture is an optional property
    // of the template, so either may be missing.
    const auto solo = std::dynamic_pointer_cast<SoloEventConfiguration>(_eventConfig);
    if (!solo || !solo->EventRewards || !_rewardImage)
        return;
    for (const Global::EventReward& reward : *solo->EventRewards)
        if (Economy::RewardUtil::IsRewardLootboxType(reward)) {
            const auto box = Economy::RewardUtil::GetLootboxAndSetFromEventReward(reward);
            if (box && box->LootBox)
                _rewardImage->setProperty("name", box->LootBox->LootBoxImage);
            // The first loot box decides: with coins, box A and box B, only A is looked up, and
            // the search ends even if A has no box data.
            return;
        }
}

void SoloCompletedPopup::ContinueClick()
{
    const auto solo = std::dynamic_pointer_cast<SoloEventConfiguration>(_eventConfig);
    // Missing rewards become an empty list; the size test below comes first, so rewards[0] is not
    // read from it.
    const QList<Global::EventReward> rewards =
        solo ? solo->EventRewards.value_or(QList<Global::EventReward>()) : QList<Global::EventReward>();
    // A single box is the solo result screen's to pay, which it does whether or not this popup is ever seen; every
    // other final reward is paid here, once, by continue or the back key.
    const bool singleBox =
        rewards.size() == 1 && rewards[0].Amount == 1 && Economy::RewardUtil::IsRewardLootboxType(rewards[0]);
    // One box with an amount of 1 is left alone, while one box with an amount of 2, or a box
    // beside another reward, is paid here.
    if (solo && !singleBox && !_paid) {
        // Set before the award, so that a second continue only dismisses.
        _paid = true;
        RewardManager::Instance()->AwardVariousLootbox(rewards, "SoloCompleted", AnalyticsInterface::GetNewLinkID(),
                                                       nullptr, true, false);
    }
    DismissPopup();
}
