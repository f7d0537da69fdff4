/*
 * Compares a card's round with the event's current round and shows one of three layouts. Init
 * stores the round's data and picks the state; ConfigureState then applies the layout and marks
 * the card as configured. Each layout sets all three hierarchies and the button, so a card can
 * pass from any state to any other. A tap goes back to the slide, which handles the entry.
 */
#include "events/solo/SoloRoundCard.h"

#include "engine/scene/QmlType.h"
#include "events/solo/SoloEventSlide.h"
#include "game/modes/records/SoloEventConfiguration.h"
#include "playerstate/records/MvPrivateUserStateData.h"
#include "playerstate/userstate/UserStateUtil.h"

QML_TYPE(SoloRoundCard)

void SoloRoundCard::Init(SoloEventSlide* eventSlide, std::shared_ptr<SoloEventConfiguration> eventConfig,
                         const Global::SoloConfig& soloConfig, std::optional<Global::SoloConfig> previousSoloConfig,
                         int roundNumber, QQuickItem* scrollRect, QQuickItem* contentHolder, QColor itemLockedColor,
                         bool animPreviousRound)
{
    _itemLockedColour = itemLockedColor;
    // A card may be initialised again, and routines begun for its former round must not run on
    // over the new values.
    StopAllRoutines();
    _eventConfig = std::move(eventConfig);
    // Read through the member, since the parameter was moved from just above. The flag is stored
    // per event, not per round, and is false when the event has no entry.
    _eventRoundComplete = UserStateUtil::Data()->EventRoundCompletion.value(_eventConfig->EventID(), false);
    _configured = false;
    _roundNumber = roundNumber;
    _eventSlide = eventSlide;
    _soloConfig = soloConfig;
    _previousSoloConfig = std::move(previousSoloConfig);
    _scrollRect = scrollRect;
    _contentHolder = contentHolder;
    _roundText->setProperty("text", QString::number(roundNumber + 1));
    setProperty("targetScore", soloConfig.ScoreTarget);
    setProperty("checkpoint", soloConfig.IsCheckpoint);
    const auto [label, colour] = GetDifficultyText(float(soloConfig.ScoreTarget));
    _difficultyText->setProperty("text", label);
    _difficultyText->setProperty("color", colour);
    // With current round 3, card 2 is completed, card 3 unlocked and card 4 unavailable.
    const int current = _eventConfig->GetCurrentRoundNumber();
    _currentState = roundNumber < current   ? ShowdownCardState::completed
                    : roundNumber > current ? ShowdownCardState::unavailable
                                            : ShowdownCardState::unlocked;
    // The current card, and with animPreviousRound the one before it, keep _configured false and
    // their old layout until ConfigureState is called. With current round 3 those are cards 3 and
    // 2.
    if (roundNumber != current && !(animPreviousRound && roundNumber == current - 1))
        ConfigureState();
}

void SoloRoundCard::ConfigureState()
{
    switch (_currentState) {
    case ShowdownCardState::unavailable:
        SetupUnavailableState();
        break;
    case ShowdownCardState::unlocked:
    // Init never picks locked; should the state be set to it, the card looks and acts as unlocked.
    case ShowdownCardState::locked:
        SetupCurrentRoundState();
        break;
    case ShowdownCardState::completed:
        SetupCompletedState();
        break;
    }
    setProperty("upcoming", _currentState == ShowdownCardState::unavailable);
    _configured = true;
}

void SoloRoundCard::SetupUnavailableState()
{
    // An upcoming round shares this hierarchy with the current one; the disabled button and the
    // "upcoming" property tell them apart.
    _availableHierarchy->setVisible(true);
    _currentRoundHierarchy->setVisible(false);
    _completedHierarchy->setVisible(false);
    _playButton->setEnabled(false);
}

void SoloRoundCard::SetupCurrentRoundState()
{
    _availableHierarchy->setVisible(true);
    // The first round is entered from the slide's start button.
    _currentRoundHierarchy->setVisible(_roundNumber > 0);
    _completedHierarchy->setVisible(false);
    _playButton->setEnabled(true);
}

void SoloRoundCard::SetupCompletedState()
{
    _completedHierarchy->setVisible(true);
    _availableHierarchy->setVisible(false);
    _currentRoundHierarchy->setVisible(false);
    _playButton->setEnabled(false);
}

void SoloRoundCard::PlayButtonClick()
{
    if (_eventSlide)
        _eventSlide->PurchaseEventEntry();
}
