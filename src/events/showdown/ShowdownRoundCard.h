#pragma once

#include "engine/scene/Node.h"
#include "game/modes/records/ShowdownConfig.h"

#include <QColor>

#include <functional>
#include <memory>
#include <optional>

class ShowdownEventConfiguration;

/// How a round card of a showdown or a solo event looks.
enum class ShowdownCardState {
    unavailable = 0, ///< a round after the current one
    unlocked = 1,    ///< the current round, playable now
    locked = 2,      ///< the current round, its wait still running
    completed = 3,   ///< a round already won
};

/// One round of a showdown: its number and difficulty, its rewards, and a play button, or the wait before it with
/// the gems that skip it.
class ShowdownRoundCard : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* playButton MEMBER _playButton)
    Q_PROPERTY(QQuickItem* payGemsButton MEMBER _payGemsButton)
    Q_PROPERTY(QQuickItem* timeTilCanPlayNextRoundText MEMBER _timeTilCanPlayNextRoundText)
    Q_PROPERTY(QQuickItem* amountOfGemsToPlayNextRoundText MEMBER _amountOfGemsToPlayNextRoundText REQUIRED)
    Q_PROPERTY(QQuickItem* roundText MEMBER _roundText REQUIRED)
    Q_PROPERTY(QQuickItem* difficultyText MEMBER _difficultyText REQUIRED)
    Q_PROPERTY(QQuickItem* rewardsDisplay MEMBER _rewardsDisplay)
    Q_PROPERTY(QQuickItem* lockedTintImage MEMBER _lockedTintImage REQUIRED)
    Q_PROPERTY(QQuickItem* unlockedHierarchy MEMBER _unlockedHierarchy REQUIRED)
    Q_PROPERTY(QQuickItem* lockedHierarchy MEMBER _lockedHierarchy REQUIRED)
    Q_PROPERTY(QQuickItem* unavailableHierarchy MEMBER _unavailableHierarchy REQUIRED)
    Q_PROPERTY(QQuickItem* completedHierarchy MEMBER _completedHierarchy REQUIRED)
    Q_PROPERTY(QString lockedAnimClip MEMBER _lockedAnimClip)
    Q_PROPERTY(QString unlockedAnimClip MEMBER _unlockedAnimClip)
    Q_PROPERTY(QString completedAnimClip MEMBER _completedAnimClip)
    Q_PROPERTY(float veryEasyUpperBound MEMBER _veryEasyUpperBound)
    Q_PROPERTY(float easyUpperBound MEMBER _easyUpperBound)
    Q_PROPERTY(float mediumUpperBound MEMBER _mediumUpperBound)
    Q_PROPERTY(float hardUpperBound MEMBER _hardUpperBound)
    Q_PROPERTY(QColor veryEasyColor MEMBER _veryEasyColor)
    Q_PROPERTY(QColor easyColor MEMBER _easyColor)
    Q_PROPERTY(QColor mediumColor MEMBER _mediumColor)
    Q_PROPERTY(QColor hardColor MEMBER _hardColor)
    Q_PROPERTY(QColor veryHardColor MEMBER _veryHardColor)

public:
    void Init(std::shared_ptr<ShowdownEventConfiguration> eventConfig, const Global::ShowdownConfig& showdownConfig,
              std::optional<Global::ShowdownConfig> previousShowdownConfig, int roundNumber, QQuickItem* scrollRect,
              QQuickItem* contentHolder, bool animPreviousRound, QColor itemLockedColor, bool ignoreRewards);
    /// Plays the look of the card's state; an unavailable card plays nothing and never calls back.
    void PlayStateAnimation(std::function<void()> finishedAnimAction = {});
    /// The wait before this round is over.
    bool CanPlayShowdown() const;

    void ConfigureState();
    void SetupUnavailableState();
    void SetupUnlockedState();
    void SetupLockedState();
    void SetupCompletedState();

    std::pair<QString, QColor> GetDifficultyText(float difficulty) const;
    std::pair<QString, QColor> GetDifficultyText(ShowdownDifficulty difficulty) const;

    Q_INVOKABLE void PlayButtonClick();
    Q_INVOKABLE void OnSkipWaitClick();
    void RemoveWait();
    /// Shows every state clip at its start.
    Q_INVOKABLE void ResetAnims();

    ShowdownCardState CurrentState() const { return _currentState; }
    int RoundNumber() const { return _roundNumber; }
    int GemsToUnlock() const { return int(_gemsToUnlock); }
    bool IsConfigured() const { return _configured; }

private:
    Routine CountdownTime();
    Routine PlayAnimation(QString clip, std::function<void()> finishedAnimAction);
    TimeSpan WaitLeft() const;
    float SkipPrice(TimeSpan waitLeft) const;
    /// The end-of-event warning, once per card: true when it was shown now and the tap goes no further.
    bool ShowTimeoutWarning();
    void StartMatch();
    void ReInit();

    QPointer<QQuickItem> _playButton;
    QPointer<QQuickItem> _payGemsButton;
    QPointer<QQuickItem> _timeTilCanPlayNextRoundText;
    QPointer<QQuickItem> _amountOfGemsToPlayNextRoundText;
    QPointer<QQuickItem> _roundText;
    QPointer<QQuickItem> _difficultyText;
    QPointer<QQuickItem> _rewardsDisplay;
    QPointer<QQuickItem> _lockedTintImage;
    QPointer<QQuickItem> _unlockedHierarchy;
    QPointer<QQuickItem> _lockedHierarchy;
    QPointer<QQuickItem> _unavailableHierarchy;
    QPointer<QQuickItem> _completedHierarchy;
    QString _lockedAnimClip = "Locked";
    QString _unlockedAnimClip = "Unlocked";
    QString _completedAnimClip = "Completed";
    float _veryEasyUpperBound = 20;
    float _easyUpperBound = 40;
    float _mediumUpperBound = 60;
    float _hardUpperBound = 80;
    QColor _veryEasyColor = QColor("#2FC26E");
    QColor _easyColor = QColor("#8CC63F");
    QColor _mediumColor = QColor("#F08A24");
    QColor _hardColor = QColor("#E5334B");
    QColor _veryHardColor = QColor("#9B2CC9");
    QColor _itemLockedColour;

    Global::ShowdownConfig _showdownConfig;
    std::optional<Global::ShowdownConfig> _previousShowdownConfig;
    std::shared_ptr<ShowdownEventConfiguration> _eventConfig;
    int _roundNumber = 0;
    float _gemsToUnlock = 10;
    ShowdownCardState _currentState = ShowdownCardState::unavailable;
    QPointer<QQuickItem> _scrollRect;
    QPointer<QQuickItem> _contentHolder;
    bool _configured = false;
    bool _eventRoundComplete = false;
    bool _hasSeenTimeoutWarning = false;
};
