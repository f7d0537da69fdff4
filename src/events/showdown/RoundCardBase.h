#pragma once

#include "engine/scene/Node.h"

#include <QColor>

#include <functional>

/// How a round card of a showdown or a solo event looks.
enum class ShowdownCardState {
    unavailable = 0, ///< a round after the current one
    unlocked = 1,    ///< the current round, playable now
    locked = 2,      ///< the current round, its wait still running
    completed = 3,   ///< a round already won
};

/// What the round cards of the showdown and the solo event share: the state, its animation with a sound, and the
/// coloured difficulty label.
class RoundCardBase : public Node {
    Q_OBJECT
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
    /// Plays the look of the card's state; an unavailable card plays nothing and never calls back.
    void PlayStateAnimation(std::function<void()> finishedAnimAction = {});
    /// Applies the look of the state.
    virtual void ConfigureState() = 0;
    /// Shows every state clip at its start.
    Q_INVOKABLE void ResetAnims();

    /// The label of a difficulty value, by the card's bounds: very easy up to the first, very hard above the last.
    std::pair<QString, QColor> GetDifficultyText(float difficulty) const;

    ShowdownCardState CurrentState() const { return _currentState; }
    bool IsConfigured() const { return _configured; }

protected:
    Routine PlayAnimation(QString clip, std::function<void()> finishedAnimAction);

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
    ShowdownCardState _currentState = ShowdownCardState::unavailable;
    bool _configured = false;
};
