/*
 * Holds the data of one round and the items that show it, switched by state. Init must run before
 * ConfigureState, which relies on the state and round number set there. The slide and the items
 * are held in QPointers, which read null once their object is destroyed, while the event
 * configuration is shared and stays alive with the card.
 */
#pragma once

#include "events/showdown/RoundCardBase.h"
#include "game/modes/records/SoloConfig.h"

#include <memory>
#include <optional>

class SoloEventConfiguration;
class SoloEventSlide;

/// One round of a solo event: its number and the difficulty of its score target. The current round's card
/// enters the round; solo rounds have no wait.
class SoloRoundCard : public RoundCardBase {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* playButton MEMBER _playButton REQUIRED)
    Q_PROPERTY(QQuickItem* roundText MEMBER _roundText REQUIRED)
    Q_PROPERTY(QQuickItem* difficultyText MEMBER _difficultyText REQUIRED)
    Q_PROPERTY(QQuickItem* currentRoundHierarchy MEMBER _currentRoundHierarchy REQUIRED)
    Q_PROPERTY(QQuickItem* availableHierarchy MEMBER _availableHierarchy REQUIRED)
    Q_PROPERTY(QQuickItem* completedHierarchy MEMBER _completedHierarchy REQUIRED)

public:
    void Init(SoloEventSlide* eventSlide, std::shared_ptr<SoloEventConfiguration> eventConfig,
              const Global::SoloConfig& soloConfig, std::optional<Global::SoloConfig> previousSoloConfig,
              int roundNumber, QQuickItem* scrollRect, QQuickItem* contentHolder, QColor itemLockedColor,
              bool animPreviousRound);
    // Applies the state that Init chose. Init calls it itself for most rounds, but leaves the
    // current round, and on request the one before, to a later call.
    void ConfigureState() override;
    void SetupUnavailableState();
    void SetupCurrentRoundState();
    void SetupCompletedState();
    Q_INVOKABLE void PlayButtonClick();

    float GemsToUnlock() const { return _gemsToUnlock; }
    bool EventRoundComplete() const { return _eventRoundComplete; }
    // The reference points into the card, so another Init changes what it reads.
    const Global::SoloConfig& Config() const { return _soloConfig; }
    const std::optional<Global::SoloConfig>& PreviousSoloConfig() const { return _previousSoloConfig; }
    int RoundNumber() const { return _roundNumber; }
    QQuickItem* ScrollRect1() const { return _scrollRect; }

private:
    // Not owned: a tap after the slide is gone does nothing.
    QPointer<SoloEventSlide> _eventSlide;
    Global::SoloConfig _soloConfig;
    std::optional<Global::SoloConfig> _previousSoloConfig;
    std::shared_ptr<SoloEventConfiguration> _eventConfig;
    // Counts from 0, while the card's text shows it plus one.
    int _roundNumber = 0;
    QPointer<QQuickItem> _playButton;
    QPointer<QQuickItem> _roundText;
    QPointer<QQuickItem> _difficultyText;
    QPointer<QQuickItem> _currentRoundHierarchy;
    QPointer<QQuickItem> _availableHierarchy;
    QPointer<QQuickItem> _completedHierarchy;
    QPointer<QQuickItem> _scrollRect;
    QPointer<QQuickItem> _contentHolder;
    QColor _itemLockedColour;
    // A copy taken in Init; later changes to the player's data show only after another Init.
    bool _eventRoundComplete = false;
    float _gemsToUnlock = 10;
};
