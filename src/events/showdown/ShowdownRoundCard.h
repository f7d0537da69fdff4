/*
 * Declares the card that presents a single ladder round and lets the player start it or pay to
 * shorten its wait. Init has to run first, because the other methods read the configurations it
 * stores. The state lives in the base class, while the arguments of Init are kept here so that
 * ReInit can repeat it when the wait ends.
 */
#pragma once

#include "events/showdown/RoundCardBase.h"
#include "game/modes/records/ShowdownConfig.h"
#include "match/results/MatchRewards.h"

#include <memory>
#include <optional>

class ShowdownEventConfiguration;

/// One round of a showdown: its number and difficulty, its rewards, and a play button, or the wait before it with
/// the gems that skip it.
class ShowdownRoundCard : public RoundCardBase {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* playButton MEMBER _playButton)
    Q_PROPERTY(QQuickItem* payGemsButton MEMBER _payGemsButton)
    Q_PROPERTY(QQuickItem* timeTilCanPlayNextRoundText MEMBER _timeTilCanPlayNextRoundText)
    Q_PROPERTY(QQuickItem* amountOfGemsToPlayNextRoundText MEMBER _amountOfGemsToPlayNextRoundText REQUIRED)
    Q_PROPERTY(QQuickItem* roundText MEMBER _roundText REQUIRED)
    Q_PROPERTY(QQuickItem* difficultyText MEMBER _difficultyText REQUIRED)
    Q_PROPERTY(MatchRewards* rewardsDisplay MEMBER _rewardsDisplay)
    Q_PROPERTY(QQuickItem* lockedTintImage MEMBER _lockedTintImage REQUIRED)
    Q_PROPERTY(QQuickItem* unlockedHierarchy MEMBER _unlockedHierarchy REQUIRED)
    Q_PROPERTY(QQuickItem* lockedHierarchy MEMBER _lockedHierarchy REQUIRED)
    Q_PROPERTY(QQuickItem* unavailableHierarchy MEMBER _unavailableHierarchy REQUIRED)
    Q_PROPERTY(QQuickItem* completedHierarchy MEMBER _completedHierarchy REQUIRED)

public:
    // roundNumber counts from 0, while the card's text shows it plus one. previousShowdownConfig
    // is empty for the first round. ignoreRewards leaves the rewards display as it is.
    void Init(std::shared_ptr<ShowdownEventConfiguration> eventConfig, const Global::ShowdownConfig& showdownConfig,
              std::optional<Global::ShowdownConfig> previousShowdownConfig, int roundNumber, QQuickItem* scrollRect,
              QQuickItem* contentHolder, bool animPreviousRound, QColor itemLockedColor, bool ignoreRewards);
    /// The wait before this round is over.
    bool CanPlayShowdown() const;

    void ConfigureState() override;
    // The four setups share one pattern, a single visible hierarchy; the locked one also starts
    // the countdown and sets the price.
    void SetupUnavailableState();
    void SetupUnlockedState();
    void SetupLockedState();
    void SetupCompletedState();

    using RoundCardBase::GetDifficultyText;
    // The using line above keeps the base's numeric overload visible, which this declaration would
    // otherwise hide.
    std::pair<QString, QColor> GetDifficultyText(ShowdownDifficulty difficulty) const;

    Q_INVOKABLE void PlayButtonClick();
    Q_INVOKABLE void OnSkipWaitClick();
    void RemoveWait();

    int RoundNumber() const { return _roundNumber; }
    int GemsToUnlock() const { return int(_gemsToUnlock); }

private:
    Routine CountdownTime();
    TimeSpan WaitLeft() const;
    float SkipPrice(TimeSpan waitLeft) const;
    void ReInit();

    // The play button, gem button, wait text and rewards display may be absent and are checked
    // before use; the other items are required and used unchecked.
    QPointer<QQuickItem> _playButton;
    QPointer<QQuickItem> _payGemsButton;
    QPointer<QQuickItem> _timeTilCanPlayNextRoundText;
    QPointer<QQuickItem> _amountOfGemsToPlayNextRoundText;
    QPointer<QQuickItem> _roundText;
    QPointer<QQuickItem> _difficultyText;
    QPointer<MatchRewards> _rewardsDisplay;
    QPointer<QQuickItem> _lockedTintImage;
    QPointer<QQuickItem> _unlockedHierarchy;
    QPointer<QQuickItem> _lockedHierarchy;
    QPointer<QQuickItem> _unavailableHierarchy;
    QPointer<QQuickItem> _completedHierarchy;
    QColor _itemLockedColour;

    Global::ShowdownConfig _showdownConfig;
    std::optional<Global::ShowdownConfig> _previousShowdownConfig;
    std::shared_ptr<ShowdownEventConfiguration> _eventConfig;
    int _roundNumber = 0;
    // Starts at 10 until SkipPrice gives the first real price; it is read as a whole number.
    float _gemsToUnlock = 10;
    QPointer<QQuickItem> _scrollRect;
    QPointer<QQuickItem> _contentHolder;
    bool _eventRoundComplete = false;
    // Init doesn't reset it, so it outlasts a ReInit and ends with the card.
    bool _hasSeenTimeoutWarning = false;
};
